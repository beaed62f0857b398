// The names of chapter files, the playlist and the formats by name and
// extension.
#include <gtest/gtest.h>

#include "cli/chapter_files.h"
#include "cli/output_format.h"

using namespace orvena_cli;
using orvena_encoding::audio_format;

namespace {

TEST(ChapterFileNames, AreSafeWhateverTheTitleHolds)
{
    struct name_case {
        std::size_t number, count;
        std::string title;
        std::string name;
    };
    const std::vector<name_case> cases = {
        {1, 12, "Początek", "01 Początek.opus"},
        {7, 150, "Siódmy", "007 Siódmy.opus"},
        {3, 9, "a/b\\c", "03 a-b-c.opus"},
        {4, 9, "linia\nnowa\ttab\x01\x7F", "04 linia nowa tab.opus"},
        {5, 9, "  ../../etc  ", "05 ..-..-etc.opus"},
        {6, 9, "", "06 Rozdział 6.opus"},
        {8, 9, "\x02\x03", "08 Rozdział 8.opus"},
        {9, 9, "koniec...", "09 koniec.opus"},
    };
    for (const name_case &c : cases)
        EXPECT_EQ(chapter_file_name(c.number, c.count, c.title, ".opus"), c.name) << c.title;

    // A long title is cut at a whole character, well within 255 bytes.
    std::string long_title;
    for (int i = 0; i < 100; ++i)
        long_title += "ż";
    const std::string name = chapter_file_name(1, 2, long_title, ".flac");
    EXPECT_LT(name.size(), 200u);
    EXPECT_EQ(name.substr(name.size() - 7), "ż.flac");
}

TEST(BatchFileNames, TakeTheNameWithoutDirectoryOrExtension)
{
    EXPECT_EQ(batch_file_name("teksty/rozdział.1.txt", ".mp3"), "rozdział.1.mp3");
    EXPECT_EQ(batch_file_name("książka.epub", ".opus"), "książka.opus");
    EXPECT_EQ(batch_file_name(".ukryty", ".opus"), ".ukryty.opus");
    EXPECT_EQ(batch_file_name("katalog/", ".opus"), "speech.opus");
}

TEST(Playlist, ListsTheChaptersInOrderWithTheirLengths)
{
    EXPECT_EQ(playlist_text("Książka", "Autor", {{"01 A.opus", "A", 61.4}, {"02 B.opus", "B\nzłamane", 2.5}}),
              "#EXTM3U\n#PLAYLIST:Książka\n#EXTINF:61,Autor - A\n01 A.opus\n#EXTINF:3,Autor - B złamane\n"
              "02 B.opus\n");
    EXPECT_EQ(playlist_text("", "", {{"01 A.mp3", "A", 1}}), "#EXTM3U\n#EXTINF:1,A\n01 A.mp3\n");
}

TEST(OutputFormats, FollowTheNameOrTheExtension)
{
    struct format_case {
        const char *text;
        bool by_name;
        bool known;
        audio_format format;
    };
    const std::vector<format_case> cases = {
        {"opus", true, true, audio_format::opus},     {"OGG", true, true, audio_format::vorbis},
        {"vorbis", true, true, audio_format::vorbis}, {"aac", true, false, audio_format::wav},
        {"a/b.MP3", false, true, audio_format::mp3},  {"x.flac", false, true, audio_format::flac},
        {"x.oga", false, true, audio_format::vorbis}, {"x.wav", false, true, audio_format::wav},
        {"x.txt", false, false, audio_format::wav},   {"dir.opus/x", false, false, audio_format::wav},
    };
    for (const format_case &c : cases) {
        audio_format format = audio_format::wav;
        EXPECT_EQ(c.by_name ? format_named(c.text, format) : format_of_file(c.text, format), c.known) << c.text;
        if (c.known)
            EXPECT_EQ(format, c.format) << c.text;
    }
    EXPECT_STREQ(file_extension(audio_format::vorbis), ".ogg");
}

} // namespace
