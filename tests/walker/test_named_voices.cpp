// Voices by name: the repository's voices listed and loaded by name, and
// voices directories holding broken voices beside sound ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "speech_capture.h"

namespace fs = std::filesystem;
using orvena_test::capture;
using orvena_test::speak_whole;

namespace {

const std::string repository_voices = std::string(ORVENA_SOURCE_DIR) + "/voices/";

std::vector<orvena_voice_info> listed(const std::string &directory, int &found, std::size_t capacity = 16)
{
    std::vector<orvena_voice_info> voices(capacity);
    found = orvena_list_voices(directory.c_str(), voices.data(), voices.size());
    voices.resize(found < 0 ? 0 : std::min<std::size_t>(capacity, static_cast<std::size_t>(found)));
    return voices;
}

struct engine_deleter {
    void operator()(orvena_engine *engine) const { orvena_engine_destroy(engine); }
};
using engine_ptr = std::unique_ptr<orvena_engine, engine_deleter>;

// A voices directory of its own, removed at the end.
struct voices_directory {
    fs::path root;
    voices_directory()
    {
        std::string pattern = (fs::temp_directory_path() / "orvena-voices.XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    ~voices_directory() { fs::remove_all(root); }
    voices_directory(const voices_directory &) = delete;
    voices_directory &operator=(const voices_directory &) = delete;

    // A copy of a repository voice under name, its description replaced
    // when description is not "-".
    fs::path add(const std::string &name, const std::string &description, const std::string &from = "ala")
    {
        const fs::path dir = root / name;
        fs::create_directories(dir);
        for (const char *file : {"daneshort.bin", "adrlong.bin", "intershort.bin", "dlugkaj.bin", "lenkaj.bin"})
            fs::copy_file(repository_voices + from + "/" + file, dir / file);
        if (description != "-")
            std::ofstream(dir / "voice.txt", std::ios::binary) << description;
        return dir;
    }
};

std::string described(const std::string &name, const std::string &gender = "female")
{
    return "name=" + name + "\ngender=" + gender + "\nsource=a test\nlicence=GPL-3.0-or-later\n";
}

} // namespace

TEST(NamedVoices, TheRepositoryHoldsTheDefaultVoiceAndAla)
{
    int found = 0;
    const std::vector<orvena_voice_info> voices = listed(repository_voices, found);
    ASSERT_EQ(found, 2);
    EXPECT_STREQ(voices[0].name, "ala");
    EXPECT_STREQ(voices[0].gender, "female");
    EXPECT_STREQ(voices[1].name, "default");
    EXPECT_STREQ(voices[1].gender, "male");
    for (const orvena_voice_info &voice : voices) {
        EXPECT_STREQ(voice.problem, "") << voice.name;
        EXPECT_STREQ(voice.language, "pl");
        EXPECT_STREQ(voice.licence, "GPL-3.0-or-later");
        EXPECT_NE(std::string(voice.source).find("espeak-ng"), std::string::npos);
        EXPECT_EQ(std::string(voice.directory), repository_voices + voice.name + "/");
    }
}

TEST(NamedVoices, AVoiceLoadedByNameSpeaksAsItsDirectoryDoes)
{
    for (const char *name : {"default", "ala"}) {
        engine_ptr by_name(orvena_engine_create()), by_directory(orvena_engine_create());
        ASSERT_EQ(orvena_engine_load_named_voice(by_name.get(), repository_voices.c_str(), name), ORVENA_OK)
            << orvena_engine_message(by_name.get());
        ASSERT_EQ(orvena_engine_load_voice(by_directory.get(), (repository_voices + name).c_str()), ORVENA_OK);
        const capture a = speak_whole(by_name.get(), "Ala ma kota, a kot ma Alę.");
        const capture b = speak_whole(by_directory.get(), "Ala ma kota, a kot ma Alę.");
        ASSERT_EQ(a.status, ORVENA_OK);
        EXPECT_EQ(a.audio, b.audio) << name;
    }
    // The two voices are not the same voice.
    engine_ptr ala(orvena_engine_create()), fallback(orvena_engine_create());
    orvena_engine_load_named_voice(ala.get(), repository_voices.c_str(), "ala");
    orvena_engine_load_named_voice(fallback.get(), repository_voices.c_str(), "default");
    EXPECT_NE(speak_whole(ala.get(), "Dzień dobry.").audio, speak_whole(fallback.get(), "Dzień dobry.").audio);
}

TEST(NamedVoices, BrokenVoicesAreNamedWithTheirReasonAndTheOthersStillWork)
{
    struct broken {
        std::string name, description, reason;
    };
    const std::vector<broken> cases = {
        {"nodesc", "-", "it has no description (voice.txt)"},
        {"noequals", described("noequals") + "just words\n", "voice.txt, line 5: not key=value"},
        {"nolicence", "name=nolicence\ngender=male\nsource=x\n", "names no licence"},
        {"other", described("someone"), "calls it \"someone\""},
        {"robot", described("robot", "robot"), "the gender \"robot\" is not male, female or neutral"},
        {"empty", "name=empty\ngender=\nsource=x\nlicence=y\n", "line 2: the gender is empty"},
        {"long", described("long") + "source=" + std::string(400, 'x') + "\n", ""},  // the first source holds
        {"toolong", "source=" + std::string(400, 'x') + "\n" + described("toolong"), "line 1: the source is too long"},
        {"nul", std::string("name=nul\n\0gender=male\n", 22) + "source=x\nlicence=y\n", "line 2: a NUL byte"},
        {"windows", "name=windows\r\ngender=male\r\nsource=x\r\nlicence=y\r\n# a comment\r\n\r\n", ""},
    };
    voices_directory voices;
    for (const broken &c : cases)
        voices.add(c.name, c.description);
    voices.add("good", described("good"));
    fs::create_directories(voices.root / "desc-dir" / "voice.txt");
    std::ofstream(voices.root / "README.txt") << "not a voice\n";
    fs::create_directories(voices.root / ".hidden");

    int found = 0;
    const std::vector<orvena_voice_info> list = listed(voices.root.string(), found);
    ASSERT_EQ(found, static_cast<int>(cases.size()) + 2);  // good and desc-dir; not the file or .hidden
    for (const broken &c : cases) {
        SCOPED_TRACE(c.name);
        const auto it = std::find_if(list.begin(), list.end(), [&](const orvena_voice_info &v) { return v.name == c.name; });
        ASSERT_NE(it, list.end());
        engine_ptr engine(orvena_engine_create());
        const int status = orvena_engine_load_named_voice(engine.get(), voices.root.c_str(), c.name.c_str());
        if (c.reason.empty()) {
            EXPECT_STREQ(it->problem, "");
            EXPECT_EQ(status, ORVENA_OK) << orvena_engine_message(engine.get());
            continue;
        }
        EXPECT_NE(std::string(it->problem).find(c.reason), std::string::npos) << it->problem;
        EXPECT_EQ(status, ORVENA_ERROR_VOICE);
        const std::string message = orvena_engine_message(engine.get());
        EXPECT_EQ(message.rfind("voice \"" + c.name + "\": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(speak_whole(engine.get(), "Ala").status, ORVENA_ERROR_NO_VOICE);
    }
    const auto desc_dir = std::find_if(list.begin(), list.end(), [](const orvena_voice_info &v) { return std::string(v.name) == "desc-dir"; });
    ASSERT_NE(desc_dir, list.end());
    EXPECT_STREQ(desc_dir->problem, "its description voice.txt is a directory");

    engine_ptr engine(orvena_engine_create());
    EXPECT_EQ(orvena_engine_load_named_voice(engine.get(), voices.root.c_str(), "good"), ORVENA_OK);
    EXPECT_EQ(speak_whole(engine.get(), "Ala ma kota.").status, ORVENA_OK);
}

TEST(NamedVoices, VoiceFilesThatFailTheLoadAreNamed)
{
    voices_directory voices;
    const fs::path damaged = voices.add("damaged", described("damaged"));
    fs::resize_file(damaged / "lenkaj.bin", 100);
    engine_ptr engine(orvena_engine_create());
    ASSERT_EQ(orvena_engine_load_named_voice(engine.get(), repository_voices.c_str(), "default"), ORVENA_OK);
    EXPECT_EQ(orvena_engine_load_named_voice(engine.get(), voices.root.c_str(), "damaged"), ORVENA_ERROR_VOICE);
    EXPECT_EQ(std::string(orvena_engine_message(engine.get())),
              "voice \"damaged\": the voice file " + (damaged / "lenkaj.bin").string() + " is too short");
    EXPECT_EQ(speak_whole(engine.get(), "Ala").status, ORVENA_ERROR_NO_VOICE);

    EXPECT_EQ(orvena_engine_load_named_voice(engine.get(), voices.root.c_str(), "absent"), ORVENA_ERROR_VOICE);
    EXPECT_EQ(std::string(orvena_engine_message(engine.get())),
              "voice \"absent\": there is no voice of that name in " + voices.root.string() + "/");
}

TEST(NamedVoices, ANameIsNeverAPath)
{
    engine_ptr engine(orvena_engine_create());
    for (const std::string &name : std::vector<std::string>{"", "../voices/ala", "ala/", "/", "..", ".", "-ala", "ala ma", "al\xC4\x85",
                                   "C:ala", std::string(33, 'a')}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(orvena_engine_load_named_voice(engine.get(), repository_voices.c_str(), name.c_str()),
                  ORVENA_ERROR_ARGUMENT);
        EXPECT_NE(std::string(orvena_engine_message(engine.get())).find("is not a voice name"), std::string::npos);
    }
    EXPECT_EQ(orvena_engine_load_named_voice(engine.get(), repository_voices.c_str(), nullptr), ORVENA_ERROR_ARGUMENT);
    EXPECT_EQ(orvena_engine_load_named_voice(nullptr, repository_voices.c_str(), "ala"), ORVENA_ERROR_ARGUMENT);
}

TEST(NamedVoices, AShortListKeepsTheFirstNamesAndCountsThemAll)
{
    voices_directory voices;
    for (const char *name : {"delta", "alfa", "echo", "charlie", "bravo"})
        voices.add(name, described(name));
    int found = 0;
    const std::vector<orvena_voice_info> three = listed(voices.root.string(), found, 3);
    EXPECT_EQ(found, 5);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_STREQ(three[0].name, "alfa");
    EXPECT_STREQ(three[1].name, "bravo");
    EXPECT_STREQ(three[2].name, "charlie");
    EXPECT_EQ(orvena_list_voices(voices.root.c_str(), nullptr, 0), 5);
    EXPECT_EQ(orvena_list_voices((voices.root / "absent").c_str(), nullptr, 0), ORVENA_ERROR_ARGUMENT);
}

TEST(NamedVoices, TheLibrarysVoicesDirectoryFollowsOrvenaVoices)
{
    voices_directory voices;
    voices.add("solo", described("solo"));
    ASSERT_EQ(setenv("ORVENA_VOICES", voices.root.c_str(), 1), 0);
    char directory[1024];
    EXPECT_EQ(orvena_voices_directory(directory, sizeof directory), ORVENA_OK);
    EXPECT_EQ(std::string(directory), voices.root.string() + "/");
    EXPECT_EQ(orvena_voices_directory(directory, 4), ORVENA_ERROR_ARGUMENT);
    int found = 0;
    std::vector<orvena_voice_info> list(4);
    found = orvena_list_voices(nullptr, list.data(), list.size());
    EXPECT_EQ(found, 1);
    EXPECT_STREQ(list[0].name, "solo");
    engine_ptr engine(orvena_engine_create());
    EXPECT_EQ(orvena_engine_load_named_voice(engine.get(), nullptr, "solo"), ORVENA_OK);
    unsetenv("ORVENA_VOICES");
}
