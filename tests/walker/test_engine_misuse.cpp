// An engine used as a careless or hostile host would: calls while a stream
// is open, calls from the engine's own callbacks, from a second thread,
// destroy at the wrong moment, NULL arguments, files that are not files.
// Each is refused with a status and a message that says what happened, and
// the call that holds the engine goes on as if nothing had come.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <orvena/orvena_text.h>

#include "speech_capture.h"

namespace fs = std::filesystem;
using namespace orvena_test;

namespace {

struct engine_deleter {
    void operator()(orvena_engine *engine) const { orvena_engine_destroy(engine); }
};
using engine_ptr = std::unique_ptr<orvena_engine, engine_deleter>;

engine_ptr voiced_engine()
{
    engine_ptr engine(orvena_engine_create());
    EXPECT_EQ(ORVENA_OK, orvena_engine_load_voice(engine.get(), shipped_voice_dir().c_str()))
        << orvena_engine_message(engine.get());
    return engine;
}

// An engine in memory of the caller's.
struct caller_memory {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(orvena_engine_size() + 64);
    orvena_engine *make_engine()
    {
        void *aligned = bytes.data() + (64 - reinterpret_cast<uintptr_t>(bytes.data()) % 64);
        return orvena_engine_init(aligned, orvena_engine_size());
    }
};

bool contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// A directory of its own, removed at the end; open to every user, so that a
// check run as an unprivileged user reaches what lies in it.
struct scratch_directory {
    fs::path root;
    scratch_directory()
    {
        std::string pattern = (fs::temp_directory_path() / "orvena-misuse.XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::permissions(root, fs::perms::all);
    }
    ~scratch_directory()
    {
        std::error_code ignored;
        for (const auto &entry : fs::recursive_directory_iterator(root, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }
    scratch_directory(const scratch_directory &) = delete;
    scratch_directory &operator=(const scratch_directory &) = delete;
};

// What check returns, computed as a user without privileges: root reads a
// file whatever its permissions, so as root the check runs in a child
// process that has given its privileges up first.
std::string as_unprivileged(const std::function<std::string()> &check)
{
    if (geteuid() != 0)
        return check();
    int link[2];
    if (pipe(link) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(link[0]);
        std::string result = "cannot give up root";
        if (setgid(65534) == 0 && setuid(65534) == 0)
            result = check();
        const ssize_t written = write(link[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    close(link[1]);
    std::string result;
    char part[512];
    for (ssize_t got; (got = read(link[0], part, sizeof part)) > 0;)
        result.append(part, static_cast<std::size_t>(got));
    close(link[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return result;
}

const std::string two_sentences = "Ala ma kota. Kot ma psa.";

} // namespace

// While a stream is open, every other text, voice or dictionary is refused,
// and the stream goes on to speak exactly what it was given.
TEST(EngineMisuse, AnOpenStreamRefusesEveryOtherCallAndKeepsItsText)
{
    const capture whole = speak_whole(shipped_engine(), two_sentences);
    ASSERT_EQ(ORVENA_OK, whole.status);
    const std::string voice = shipped_voice_dir();
    const std::string dictionary = std::string(ORVENA_SOURCE_DIR) + "/tests/data/normaliser_sentences.tsv";
    capture intruder;
    capture_speech other(intruder);
    struct {
        const char *call;
        std::function<int(orvena_engine *)> make;
    } cases[] = {
        {"orvena_speak_text", [&](orvena_engine *e) { return orvena_speak_text(e, "Pies.", 5, &other.speech); }},
        {"orvena_stream_begin", [&](orvena_engine *e) { return orvena_stream_begin(e, &other.speech); }},
        {"orvena_engine_load_voice", [&](orvena_engine *e) { return orvena_engine_load_voice(e, voice.c_str()); }},
        {"orvena_engine_load_voice", [](orvena_engine *e) { return orvena_engine_load_voice(e, "/nonexistent/"); }},
        {"orvena_engine_load_default_voice", [](orvena_engine *e) { return orvena_engine_load_default_voice(e); }},
        {"orvena_engine_load_voice_from_memory",
         [](orvena_engine *e) {
             const char byte = 0;
             const void *const data[5] = {&byte, &byte, &byte, &byte, &byte};
             const size_t sizes[5] = {1, 1, 1, 1, 1};
             return orvena_engine_load_voice_from_memory(e, data, sizes);
         }},
        {"orvena_engine_load_named_voice",
         [](orvena_engine *e) {
             return orvena_engine_load_named_voice(e, (std::string(ORVENA_SOURCE_DIR) + "/voices").c_str(), "ala");
         }},
        {"orvena_engine_load_dictionary",
         [](orvena_engine *e) { return orvena_engine_load_dictionary(e, "kot\tpies\n", 9); }},
        {"orvena_engine_load_dictionary_file",
         [&](orvena_engine *e) { return orvena_engine_load_dictionary_file(e, dictionary.c_str()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.call);
        intruder = capture();
        const engine_ptr engine = voiced_engine();
        capture streamed;
        capture_speech mine(streamed);
        ASSERT_EQ(ORVENA_OK, orvena_stream_begin(engine.get(), &mine.speech));
        ASSERT_EQ(ORVENA_OK, orvena_stream_write(engine.get(), two_sentences.data(), 15));
        EXPECT_EQ(ORVENA_ERROR_BUSY, c.make(engine.get()));
        const std::string message = orvena_engine_message(engine.get());
        EXPECT_TRUE(contains(message, std::string(c.call) + ": a stream is")) << message;
        EXPECT_TRUE(contains(message, "orvena_stream_end")) << message;
        ASSERT_EQ(ORVENA_OK, orvena_stream_write(engine.get(), two_sentences.data() + 15, two_sentences.size() - 15))
            << orvena_engine_message(engine.get());
        EXPECT_EQ(ORVENA_OK, orvena_stream_end(engine.get())) << orvena_engine_message(engine.get());
        EXPECT_EQ(streamed.audio, whole.audio);
        EXPECT_EQ(streamed.events, whole.events);
        EXPECT_TRUE(intruder.audio.empty() && intruder.events.empty());
        EXPECT_EQ(ORVENA_ERROR_ARGUMENT, orvena_stream_end(engine.get()));
        EXPECT_STREQ("orvena_stream_end: no stream has been begun", orvena_engine_message(engine.get()));
        // Once the stream has ended, the engine takes other calls again.
        EXPECT_NE(ORVENA_ERROR_BUSY, c.make(engine.get())) << orvena_engine_message(engine.get());
    }
}

namespace {

// A speech whose callbacks capture what they are given and, at the first
// event, make one call of their own on the engine that calls them.
struct nesting {
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    orvena_engine *engine = nullptr;
    std::function<int(orvena_engine *)> call;
    int status = 1000;
    std::string message;
    bool called = false;
    capture heard;

    nesting()
    {
        speech.user = this;
        speech.on_audio = [](void *user, const short *samples, size_t count) {
            auto &self = *static_cast<nesting *>(user);
            self.heard.audio.insert(self.heard.audio.end(), samples, samples + count);
            return 0;
        };
        speech.on_event = [](void *user, const orvena_event *e) {
            auto &self = *static_cast<nesting *>(user);
            self.heard.events.push_back({e->type, e->text_offset, e->text_length, e->first_sample, e->end_sample,
                                         e->name});
            if (!self.called) {
                self.called = true;
                self.status = self.call(self.engine);
                self.message = orvena_engine_message(self.engine);
            }
            return 0;
        };
    }
    nesting(const nesting &) = delete;
    nesting &operator=(const nesting &) = delete;
};

// How the engine is made to call a callback: one call, or a stream whose
// first phrase is heard in its write or only at its end.
enum class running { speak_text, stream_write, stream_end };

int run(running how, orvena_engine *engine, nesting &n)
{
    if (how == running::speak_text)
        return orvena_speak_text(engine, two_sentences.data(), two_sentences.size(), &n.speech);
    int status = orvena_stream_begin(engine, &n.speech);
    if (status != ORVENA_OK)
        return status;
    if (how == running::stream_write) {
        // Enough text behind the first sentence for it to be spoken now.
        std::string text = two_sentences;
        while (text.size() < 2000)
            text += " " + two_sentences;
        status = orvena_stream_write(engine, text.data(), text.size());
        if (status != ORVENA_OK || !n.called) {
            orvena_stream_end(engine);
            return status != ORVENA_OK ? status : -1000;
        }
    } else {
        status = orvena_stream_write(engine, two_sentences.data(), two_sentences.size());
        if (status != ORVENA_OK || n.called)
            return -1000;
    }
    return orvena_stream_end(engine);
}

const char *running_name(running how)
{
    return how == running::speak_text ? "orvena_speak_text" : how == running::stream_write ? "orvena_stream_write"
                                                                                             : "orvena_stream_end";
}

} // namespace

// A callback may not call its own engine: whatever it calls is refused as
// busy with a message naming both calls, and the walk it is called from
// goes on untouched.
TEST(EngineMisuse, ACallbackCallingItsOwnEngineIsRefusedAndTheWalkGoesOn)
{
    const std::string voice = shipped_voice_dir();
    orvena_speech other = ORVENA_SPEECH_DEFAULTS;
    struct {
        const char *call;
        std::function<int(orvena_engine *)> make;
    } calls[] = {
        {"orvena_speak_text", [&](orvena_engine *e) { return orvena_speak_text(e, "Pies.", 5, &other); }},
        {"orvena_stream_begin", [&](orvena_engine *e) { return orvena_stream_begin(e, &other); }},
        {"orvena_stream_write", [](orvena_engine *e) { return orvena_stream_write(e, "Pies.", 5); }},
        {"orvena_stream_end", [](orvena_engine *e) { return orvena_stream_end(e); }},
        {"orvena_engine_load_voice", [&](orvena_engine *e) { return orvena_engine_load_voice(e, voice.c_str()); }},
        {"orvena_engine_load_dictionary", [](orvena_engine *e) { return orvena_engine_load_dictionary(e, "", 0); }},
    };
    for (const running how : {running::speak_text, running::stream_write, running::stream_end}) {
        nesting plain;
        plain.call = [](orvena_engine *) { return 0; };
        const engine_ptr reference = voiced_engine();
        plain.engine = reference.get();
        ASSERT_EQ(ORVENA_OK, run(how, reference.get(), plain));
        for (const auto &c : calls) {
            SCOPED_TRACE(std::string(c.call) + " from a callback of " + running_name(how));
            const engine_ptr engine = voiced_engine();
            nesting n;
            n.engine = engine.get();
            n.call = c.make;
            EXPECT_EQ(ORVENA_OK, run(how, engine.get(), n)) << orvena_engine_message(engine.get());
            EXPECT_EQ(ORVENA_ERROR_BUSY, n.status);
            EXPECT_EQ(std::string(c.call) + " was called from a callback of " + running_name(how) +
                          ": a callback may not call its own engine",
                      n.message);
            EXPECT_EQ(n.heard.audio, plain.heard.audio);
            EXPECT_EQ(n.heard.events, plain.heard.events);
            // The refusal was the callback's: the call's own result stands.
            EXPECT_STREQ("", orvena_engine_message(engine.get()));
        }
    }
}

namespace {

// A callback that destroys its engine at its calls-th call, then counts
// what comes after.
struct destroying {
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    orvena_engine *engine = nullptr;
    long calls = 0;
    long destroy_at = 1;
    long after = 0;

    static int count(destroying &self)
    {
        if (self.calls >= self.destroy_at)
            ++self.after;
        if (++self.calls == self.destroy_at)
            orvena_engine_destroy(self.engine);
        return 0;
    }
    destroying()
    {
        speech.user = this;
        speech.on_audio = [](void *user, const short *, size_t) { return count(*static_cast<destroying *>(user)); };
        speech.on_event = [](void *user, const orvena_event *) { return count(*static_cast<destroying *>(user)); };
    }
};

} // namespace

// Destroy from the engine's own callback is deferred: the call stops there,
// returns ORVENA_STOPPED, and the engine ends as it returns. An engine in
// the caller's memory is not freed and may be used again.
TEST(EngineMisuse, DestroyFromItsOwnCallbackStopsTheCallAndEndsTheEngine)
{
    std::string long_text;
    while (long_text.size() < 2000)
        long_text += two_sentences + " ";
    // The call the callback runs in: orvena_speak_text, a stream's write or
    // its end.
    const std::function<int(destroying &)> calls[] = {
        [&](destroying &d) { return orvena_speak_text(d.engine, long_text.data(), long_text.size(), &d.speech); },
        [&](destroying &d) {
            if (orvena_stream_begin(d.engine, &d.speech) != ORVENA_OK)
                return -1000;
            return orvena_stream_write(d.engine, long_text.data(), long_text.size());
        },
        [&](destroying &d) {
            if (orvena_stream_begin(d.engine, &d.speech) != ORVENA_OK ||
                orvena_stream_write(d.engine, two_sentences.data(), two_sentences.size()) != ORVENA_OK)
                return -1000;
            return orvena_stream_end(d.engine);
        },
    };
    for (const long at : {1L, 2L, 7L}) {
        for (std::size_t k = 0; k < std::size(calls); ++k) {
            SCOPED_TRACE(std::to_string(k) + ", destroyed at callback " + std::to_string(at));
            destroying d;
            d.destroy_at = at;
            d.engine = voiced_engine().release();
            EXPECT_EQ(ORVENA_STOPPED, calls[k](d));
            EXPECT_EQ(0, d.after);
        }
        caller_memory memory;
        destroying d;
        d.destroy_at = at;
        d.engine = memory.make_engine();
        ASSERT_EQ(ORVENA_OK, orvena_engine_load_voice(d.engine, shipped_voice_dir().c_str()));
        EXPECT_EQ(ORVENA_STOPPED, calls[0](d));
        EXPECT_EQ(0, d.after);
        EXPECT_EQ(speak_whole(d.engine, two_sentences).audio, speak_whole(shipped_engine(), two_sentences).audio);
    }
}

// A stream left open at destroy is dropped: no callback, nothing left over
// (AddressSanitizer checks the memory); an engine in the caller's memory
// takes a new stream afterwards.
TEST(EngineMisuse, DestroyWithAStreamLeftOpenIsClean)
{
    std::string text;
    while (text.size() < 3000)
        text += two_sentences + " ";
    capture heard;
    capture_speech speech(heard);
    orvena_engine *engine = voiced_engine().release();
    ASSERT_EQ(ORVENA_OK, orvena_stream_begin(engine, &speech.speech));
    ASSERT_EQ(ORVENA_OK, orvena_stream_write(engine, text.data(), text.size()));
    const std::size_t calls = heard.audio.size() + heard.events.size();
    orvena_engine_destroy(engine);
    EXPECT_EQ(calls, heard.audio.size() + heard.events.size());

    caller_memory memory;
    engine = memory.make_engine();
    ASSERT_EQ(ORVENA_OK, orvena_engine_load_voice(engine, shipped_voice_dir().c_str()));
    ASSERT_EQ(ORVENA_OK, orvena_stream_begin(engine, &speech.speech));
    ASSERT_EQ(ORVENA_OK, orvena_stream_write(engine, text.data(), 100));
    orvena_engine_destroy(engine);
    EXPECT_EQ(ORVENA_OK, speak_whole(engine, two_sentences).status);
}

// A NULL argument is refused with a message about that call, not the
// message some earlier call left.
TEST(EngineMisuse, ARefusedArgumentSaysWhatWasRefused)
{
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    struct {
        const char *call;
        std::function<int(orvena_engine *)> make;
        const char *says;
    } cases[] = {
        {"load_voice", [](orvena_engine *e) { return orvena_engine_load_voice(e, nullptr); }, "no voice directory"},
        {"load_voice_from_memory",
         [](orvena_engine *e) { return orvena_engine_load_voice_from_memory(e, nullptr, nullptr); }, "no voice data"},
        {"load_voice_from_memory, one file",
         [](orvena_engine *e) {
             const char byte = 0;
             const void *const data[5] = {&byte, &byte, nullptr, &byte, &byte};
             const size_t sizes[5] = {1, 1, 1, 1, 1};
             return orvena_engine_load_voice_from_memory(e, data, sizes);
         },
         "no voice data"},
        {"load_named_voice", [](orvena_engine *e) { return orvena_engine_load_named_voice(e, nullptr, nullptr); },
         "no voice name"},
        {"load_dictionary", [](orvena_engine *e) { return orvena_engine_load_dictionary(e, nullptr, 4); },
         "no dictionary text"},
        {"load_dictionary_file", [](orvena_engine *e) { return orvena_engine_load_dictionary_file(e, nullptr); },
         "no dictionary file"},
        {"speak_text, no speech", [](orvena_engine *e) { return orvena_speak_text(e, "Ala", 3, nullptr); },
         "no speech description"},
        {"speak_text, no text", [&](orvena_engine *e) { return orvena_speak_text(e, nullptr, 3, &speech); },
         "no text"},
        {"stream_begin", [](orvena_engine *e) { return orvena_stream_begin(e, nullptr); }, "no speech description"},
        {"stream_write", [](orvena_engine *e) { return orvena_stream_write(e, nullptr, 3); }, "no stream"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.call);
        const engine_ptr engine = voiced_engine();
        EXPECT_EQ(ORVENA_ERROR_DICTIONARY, orvena_engine_load_dictionary(engine.get(), "k0t\tpies", 8));
        ASSERT_TRUE(contains(orvena_engine_message(engine.get()), "line 1"));
        EXPECT_EQ(ORVENA_ERROR_ARGUMENT, c.make(engine.get()));
        EXPECT_TRUE(contains(orvena_engine_message(engine.get()), c.says)) << orvena_engine_message(engine.get());
    }
    // And with a stream open, a write without its text.
    const engine_ptr engine = voiced_engine();
    ASSERT_EQ(ORVENA_OK, orvena_stream_begin(engine.get(), &speech));
    EXPECT_EQ(ORVENA_ERROR_ARGUMENT, orvena_stream_write(engine.get(), nullptr, 3));
    EXPECT_STREQ("no text was given", orvena_engine_message(engine.get()));
    EXPECT_EQ(ORVENA_NOTHING_TO_SPEAK, orvena_stream_end(engine.get()));
}

// The dictionary file loader names the real reason, and never waits on a
// FIFO or reads a device that does not end.
TEST(EngineMisuse, ADictionaryFileThatCannotBeReadSaysWhy)
{
    scratch_directory scratch;
    const fs::path fifo = scratch.root / "fifo";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0666));
    const fs::path huge = scratch.root / "huge.txt";
    {
        std::ofstream out(huge, std::ios::binary);
        const std::string comment = "# " + std::string(1000, 'x') + "\n";
        for (int i = 0; i < 5 * 1024; ++i)
            out << comment;
    }
    const fs::path locked = scratch.root / "locked.txt";
    std::ofstream(locked) << "kot\tpies\n";
    fs::permissions(locked, fs::perms::none);

    struct {
        std::string path;
        int status;
        const char *says;
    } cases[] = {
        {scratch.root.string(), ORVENA_ERROR_ARGUMENT, "it is a directory, not a regular file"},
        {fifo.string(), ORVENA_ERROR_ARGUMENT, "it is a FIFO, not a regular file"},
        {"/dev/zero", ORVENA_ERROR_ARGUMENT, "it is a device, not a regular file"},
        {(scratch.root / "absent.txt").string(), ORVENA_ERROR_ARGUMENT, "there is no such file"},
        {(scratch.root / "absent" / "x.txt").string(), ORVENA_ERROR_ARGUMENT, "there is no such file"},
        {(huge / "x.txt").string(), ORVENA_ERROR_ARGUMENT, "a part of its path is not a directory"},
        {huge.string(), ORVENA_ERROR_DICTIONARY, "it is longer than 4 MiB"},
    };
    const engine_ptr engine = voiced_engine();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.status, orvena_engine_load_dictionary_file(engine.get(), c.path.c_str()));
        const std::string message = orvena_engine_message(engine.get());
        EXPECT_TRUE(contains(message, c.path + ": " + c.says)) << message;
    }
    const std::string refused = as_unprivileged([&] {
        orvena_engine *e = orvena_engine_create();
        const int status = orvena_engine_load_dictionary_file(e, locked.c_str());
        std::string result = std::to_string(status) + " " + orvena_engine_message(e);
        orvena_engine_destroy(e);
        return result;
    });
    EXPECT_EQ(std::to_string(ORVENA_ERROR_ARGUMENT) + " cannot open the dictionary " + locked.string() +
                  ": permission denied",
              refused);
}

// A voice whose directory cannot be read is listed, and refused by name, as
// one that cannot be read, and why.
TEST(EngineMisuse, AnUnreadableVoiceDirectorySaysItCannotBeRead)
{
    scratch_directory scratch;
    const fs::path voice = scratch.root / "zamknieta";
    fs::create_directories(voice);
    std::ofstream(voice / "voice.txt") << "name=zamknieta\ngender=female\nsource=x\nlicence=x\n";
    fs::permissions(voice, fs::perms::none);
    const std::string seen = as_unprivileged([&] {
        orvena_voice_info info[2];
        const int found = orvena_list_voices(scratch.root.c_str(), info, 2);
        orvena_engine *e = orvena_engine_create();
        const int status = orvena_engine_load_named_voice(e, scratch.root.c_str(), "zamknieta");
        std::string result = std::to_string(found) + "|" + (found > 0 ? info[0].problem : "") + "|" +
                             std::to_string(status) + "|" + orvena_engine_message(e);
        orvena_engine_destroy(e);
        return result;
    });
    EXPECT_EQ("1|its description voice.txt cannot be read: permission denied|" + std::to_string(ORVENA_ERROR_VOICE) +
                  "|voice \"zamknieta\": its description voice.txt cannot be read: permission denied",
              seen);
}

// Control characters in SSML attributes: a clear error at the character;
// a tab or line break in a value reads as a blank.
TEST(EngineMisuse, ControlCharactersInSsmlAttributesAreAnErrorOrABlank)
{
    struct {
        std::string document;
        std::size_t offset;
    } refused[] = {
        {"<speak>Ala<mark name=\"a\x07" "b\"/> ma</speak>", 23},
        {"<speak>Ala<break time=\"1\x1bs\"/> ma</speak>", 24},
        {"<speak><prosody rate=\"\x01\">Ala</prosody></speak>", 22},
        {"<speak xml:lang=\"pl\x0c\">Ala</speak>", 19},
        {"<speak><sub alias=\"k\x0bt\">kot</sub></speak>", 20},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.document);
        const capture spoken = speak_whole(shipped_engine(), c.document, ORVENA_INPUT_UTF8, ORVENA_SSML);
        EXPECT_EQ(ORVENA_ERROR_SSML, spoken.status);
        EXPECT_TRUE(spoken.audio.empty() && spoken.events.empty());
        EXPECT_EQ(c.offset, orvena_engine_error_offset(shipped_engine()));
        EXPECT_TRUE(contains(orvena_engine_message(shipped_engine()), "control character in an attribute value"));
    }
    for (const std::string blank : {"\t", "\n", "\r"}) {
        const capture spoken = speak_whole(shipped_engine(), "<speak>Ala<mark name=\"a" + blank + "b\"/> ma</speak>",
                                           ORVENA_INPUT_UTF8, ORVENA_SSML);
        ASSERT_EQ(ORVENA_OK, spoken.status);
        const std::vector<captured_event> marks = spoken.of_type(ORVENA_EVENT_MARK);
        ASSERT_EQ(1u, marks.size());
        EXPECT_EQ("a b", marks[0].name);
    }
    // One given by a reference stays what it is.
    const capture spoken = speak_whole(shipped_engine(), "<speak>Ala<mark name=\"a&#9;b\"/> ma</speak>",
                                       ORVENA_INPUT_UTF8, ORVENA_SSML);
    ASSERT_EQ(1u, spoken.of_type(ORVENA_EVENT_MARK).size());
    EXPECT_EQ("a\tb", spoken.of_type(ORVENA_EVENT_MARK)[0].name);
}

namespace {

// A call on its own engine in another thread, held inside its first
// callback until the test lets it go.
struct held_call {
    orvena_engine *engine;
    std::mutex lock;
    std::condition_variable changed;
    bool inside = false;
    bool released = false;
    long calls = 0;
    long calls_when_released = -1;
    std::vector<int16_t> audio;
    int status = 1000;
    std::thread thread;

    explicit held_call(orvena_engine *e, const std::string &text) : engine(e)
    {
        thread = std::thread([this, text] {
            orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
            speech.user = this;
            speech.on_audio = [](void *user, const short *samples, size_t count) {
                auto &self = *static_cast<held_call *>(user);
                self.audio.insert(self.audio.end(), samples, samples + count);
                self.arrive();
                return 0;
            };
            speech.on_event = [](void *user, const orvena_event *) {
                static_cast<held_call *>(user)->arrive();
                return 0;
            };
            status = orvena_speak_text(engine, text.data(), text.size(), &speech);
        });
        std::unique_lock<std::mutex> held(lock);
        changed.wait(held, [this] { return inside; });
    }
    void arrive()
    {
        std::unique_lock<std::mutex> held(lock);
        ++calls;
        if (!inside) {
            inside = true;
            changed.notify_all();
            changed.wait(held, [this] { return released; });
        }
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> held(lock);
            released = true;
            calls_when_released = calls;
        }
        changed.notify_all();
    }
    int join()
    {
        thread.join();
        return status;
    }
};

} // namespace

// A second thread calling an engine while a call runs on it is refused at
// once, each call with a message of its own on that thread, and the call
// running is not disturbed.
TEST(EngineMisuse, ASecondThreadIsRefusedAtOnceWhileACallRuns)
{
    const std::string text = "Dzień dobry. " + two_sentences;
    const engine_ptr engine = voiced_engine();
    held_call running(engine.get(), text);
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    const std::string voice = shipped_voice_dir();
    struct {
        const char *call;
        std::function<int()> make;
    } cases[] = {
        {"orvena_speak_text", [&] { return orvena_speak_text(engine.get(), "Ala", 3, &speech); }},
        {"orvena_stream_begin", [&] { return orvena_stream_begin(engine.get(), &speech); }},
        {"orvena_stream_write", [&] { return orvena_stream_write(engine.get(), "Ala", 3); }},
        {"orvena_stream_end", [&] { return orvena_stream_end(engine.get()); }},
        {"orvena_engine_load_voice", [&] { return orvena_engine_load_voice(engine.get(), voice.c_str()); }},
        {"orvena_engine_load_default_voice", [&] { return orvena_engine_load_default_voice(engine.get()); }},
        {"orvena_engine_load_dictionary", [&] { return orvena_engine_load_dictionary(engine.get(), "", 0); }},
        {"orvena_engine_load_dictionary_file",
         [&] { return orvena_engine_load_dictionary_file(engine.get(), "/nonexistent"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(ORVENA_ERROR_BUSY, c.make());
        EXPECT_EQ(std::string(c.call) + ": the engine is busy with orvena_speak_text in another thread",
                  orvena_engine_message(engine.get()));
        EXPECT_EQ(0u, orvena_engine_error_offset(engine.get()));
    }
    running.release();
    EXPECT_EQ(ORVENA_OK, running.join());
    EXPECT_EQ(running.audio, speak_whole(shipped_engine(), text).audio);
    // The engine is free again, for this thread too.
    EXPECT_EQ(ORVENA_OK, speak_whole(engine.get(), text).status);
}

// Two threads racing for one engine: each call is spoken whole or refused
// at once, never both run, never one waits.
TEST(EngineMisuse, TwoThreadsRacingForOneEngineEachSpeakOrAreRefused)
{
    const std::string text = "Ala ma kota.";
    const std::vector<int16_t> alone = speak_whole(shipped_engine(), text).audio;
    const engine_ptr engine = voiced_engine();
    std::atomic<int> ready{0};
    int spoken[2] = {0, 0}, refused[2] = {0, 0};
    bool wrong[2] = {false, false};
    constexpr int rounds = 60;
    const auto racer = [&](int me) {
        for (int round = 0; round < rounds; ++round) {
            // Both threads start each round together.
            ready.fetch_add(1);
            while (ready.load() < 2 * (round + 1)) {
            }
            const capture c = speak_whole(engine.get(), text);
            if (c.status == ORVENA_OK && c.audio == alone)
                ++spoken[me];
            else if (c.status == ORVENA_ERROR_BUSY && c.audio.empty() && c.events.empty() &&
                     contains(orvena_engine_message(engine.get()), "in another thread"))
                ++refused[me];
            else
                wrong[me] = true;
        }
    };
    std::thread a(racer, 0), b(racer, 1);
    a.join();
    b.join();
    EXPECT_FALSE(wrong[0] || wrong[1]);
    EXPECT_EQ(2 * rounds, spoken[0] + spoken[1] + refused[0] + refused[1]);
    EXPECT_GE(spoken[0] + spoken[1], rounds);
}

// Destroy from another thread while a call runs is deferred to the end of
// that call, which stops at its next callback.
TEST(EngineMisuse, DestroyFromAnotherThreadEndsTheEngineWhenItsCallReturns)
{
    std::string text;
    while (text.size() < 2000)
        text += two_sentences + " ";
    held_call running(voiced_engine().release(), text);
    orvena_engine_destroy(running.engine);
    running.release();
    EXPECT_EQ(ORVENA_STOPPED, running.join());
    EXPECT_EQ(running.calls_when_released, running.calls);
}
