// Books, compressed formats, chapters and batches, as a user runs them:
// every format decodes with ffmpeg and sox to the length of the WAV of the
// same text, a book becomes chapter files and a playlist, a batch goes on
// past the files that fail and leaves nothing of them behind.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "../documents/epub_builder.h"
#include "run_command.h"
#include "shell_output.h"
#include "voice_fixture.h"

using namespace orvena_test;

namespace {

const unsigned int ordinary_user = 65534;  // nobody

// About twenty seconds of speech.
const char *const long_text =
    "Litwo! Ojczyzno moja! ty jesteś jak zdrowie. Ile cię trzeba cenić, ten tylko się dowie, kto cię "
    "stracił. Dziś piękność twą w całej ozdobie widzę i opisuję, bo tęsknię po tobie. Panno Święta, co "
    "jasnej bronisz Częstochowy i w Ostrej świecisz Bramie!";

// Seconds of audio a decoder makes of the file, resampled to 14000 Hz mono.
double ffmpeg_seconds(const std::string &path)
{
    const std::string pcm = shell_output("ffmpeg -v error -i '" + path + "' -f s16le -ac 1 -ar 14000 - 2>/dev/null");
    return static_cast<double>(pcm.size()) / 2 / 14000;
}
double sox_seconds(const std::string &path)
{
    const std::string pcm = shell_output("sox '" + path + "' -t raw -e signed -b 16 -c 1 - rate 14000 2>/dev/null");
    return static_cast<double>(pcm.size()) / 2 / 14000;
}

bool sox_reads(const char *format)
{
    return shell_output(std::string("sox --help-format ") + format + " 2>&1").find("Cannot find") ==
           std::string::npos;
}

std::vector<std::string> sorted_entries(const std::string &directory)
{
    std::vector<std::string> names = directory_entries(directory);
    std::sort(names.begin(), names.end());
    return names;
}

void make_book(const std::string &path, const std::vector<std::pair<std::string, std::string>> &chapters)
{
    std::vector<epub_chapter_file> files;
    std::vector<std::pair<std::string, std::string>> toc;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const std::string name = "c" + std::to_string(i) + ".xhtml";
        files.push_back({name, xhtml_page("<h1>" + chapters[i].first + "</h1><p>" + chapters[i].second + "</p>")});
        toc.push_back({name, chapters[i].first});
    }
    write_zip(path, epub_entries("Moja książka", "Anna Nowak", files, toc));
}

TEST(CommandFormats, EachFormatDecodesToTheLengthOfTheWav)
{
    const std::string dir = make_temp_dir();
    const command_result wav = run_orvena({"-o", dir + "/speech.wav", long_text});
    ASSERT_EQ(wav.status, 0) << wav.err;
    const double seconds = ffmpeg_seconds(dir + "/speech.wav");
    ASSERT_GT(seconds, 10.0);
    const uint64_t wav_size = read_file(dir + "/speech.wav").size();

    struct format_case {
        const char *file;
        const char *sox_format;      // what sox must know to read it
        const char *ffprobe_codec;
        double most_share_of_wav;    // the file's size against the WAV's
    };
    const std::vector<format_case> cases = {
        {"speech.opus", "opus", "opus", 0.15}, {"speech.ogg", "vorbis", "vorbis", 0.2},
        {"speech.mp3", "mp3", "mp3", 0.2},     {"speech.flac", "flac", "flac", 0.9},
    };
    for (const format_case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir + "/" + c.file;
        const command_result r = run_orvena({"-o", path, "--title", "Inwokacja", "--author", "Adam Mickiewicz", long_text});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_LT(static_cast<double>(read_file(path).size()), c.most_share_of_wav * static_cast<double>(wav_size));
        EXPECT_NEAR(ffmpeg_seconds(path), seconds, seconds / 100);
        if (sox_reads(c.sox_format))
            EXPECT_NEAR(sox_seconds(path), seconds, seconds / 100);
        else
            std::printf("sox cannot read %s here: only ffmpeg decoded it\n", c.sox_format);
        const std::string probe = shell_output("ffprobe -v error -show_entries stream=codec_name:stream_tags:format_tags "
                                               "-of default=nw=1 '" + path + "'");
        EXPECT_NE(probe.find(std::string("codec_name=") + c.ffprobe_codec), std::string::npos) << probe;
        EXPECT_NE(probe.find("Inwokacja"), std::string::npos) << probe;
        EXPECT_NE(probe.find("Adam Mickiewicz"), std::string::npos) << probe;
    }

    // An SSML document too, its pauses kept.
    const std::string ssml = std::string("<speak>") + long_text + "<break time=\"2s\"/>Koniec.</speak>";
    ASSERT_EQ(run_orvena({"--ssml", "-o", dir + "/ssml.wav", ssml}).status, 0);
    const command_result spoken = run_orvena({"--ssml", "-o", dir + "/ssml.opus", ssml});
    ASSERT_EQ(spoken.status, 0) << spoken.err;
    const double ssml_seconds = ffmpeg_seconds(dir + "/ssml.wav");
    EXPECT_GT(ssml_seconds, seconds + 2);
    EXPECT_NEAR(ffmpeg_seconds(dir + "/ssml.opus"), ssml_seconds, ssml_seconds / 100);

    // --format overrides the extension, --bitrate sets the size.
    command_result r = run_orvena({"-o", dir + "/forced.bin", "--format", "opus", "--bitrate", "12k", long_text});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(shell_output("ffprobe -v error -show_entries stream=codec_name '" + dir + "/forced.bin'").find("opus"),
              std::string::npos);
    EXPECT_LT(read_file(dir + "/forced.bin").size(), read_file(dir + "/speech.opus").size() * 3 / 4);
    r = run_orvena({"-o", dir + "/x.opus", "--bitrate", "fast", long_text});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--bitrate takes"), std::string::npos) << r.err;
    r = run_orvena({"-o", dir + "/x.opus", "--format", "aac", long_text});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--format takes"), std::string::npos) << r.err;
}

TEST(CommandBooks, ABookBecomesChapterFilesAndAPlaylist)
{
    const std::string dir = make_temp_dir();
    make_book(dir + "/book.epub", {{"Początek", "Ala ma kota."},
                                   {"Tytuł z / ukośnikiem\x01", "Kot ma Alę."},
                                   {"Koniec", "I to już wszystko."}});
    const command_result r = run_orvena({"--chapters", "-f", dir + "/book.epub", "-o", dir + "/out/"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sorted_entries(dir + "/out"),
              (std::vector<std::string>{"01 Początek.opus", "02 Tytuł z - ukośnikiem.opus", "03 Koniec.opus",
                                        "playlist.m3u8"}));
    const std::string playlist = read_file(dir + "/out/playlist.m3u8");
    EXPECT_EQ(playlist.rfind("#EXTM3U\n", 0), 0u) << playlist;
    const std::size_t first = playlist.find("\n01 Początek.opus\n");
    const std::size_t second = playlist.find("\n02 Tytuł z - ukośnikiem.opus\n");
    const std::size_t third = playlist.find("\n03 Koniec.opus\n");
    EXPECT_TRUE(first < second && second < third && third != std::string::npos) << playlist;
    EXPECT_NE(playlist.find("#EXTINF:2,Anna Nowak - Początek\n"), std::string::npos) << playlist;
    const std::string probe = shell_output("ffprobe -v error -show_entries stream_tags -of default=nw=1 '" + dir +
                                           "/out/03 Koniec.opus'");
    EXPECT_NE(probe.find("TITLE=Koniec"), std::string::npos) << probe;
    EXPECT_NE(probe.find("ALBUM=Moja książka"), std::string::npos) << probe;
    EXPECT_NE(probe.find("ARTIST=Anna Nowak"), std::string::npos) << probe;
    for (const char *name : {"01 Początek.opus", "03 Koniec.opus"})
        EXPECT_GT(ffmpeg_seconds(dir + "/out/" + name), 0.5) << name;

    // The whole book in one file: the chapters marked in its comments.
    const command_result one = run_orvena({"-f", dir + "/book.epub", "-o", dir + "/book.flac"});
    ASSERT_EQ(one.status, 0) << one.err;
    const std::string tags = shell_output("ffprobe -v error -show_entries format_tags -of default=nw=1 '" + dir +
                                          "/book.flac'");
    EXPECT_NE(tags.find("TITLE=Moja książka"), std::string::npos) << tags;
    const std::string marks = shell_output("ffprobe -v error -show_chapters -of csv '" + dir + "/book.flac'");
    EXPECT_EQ(marks.rfind("chapter,1,1/1000,0,0.000000,", 0), 0u) << marks;
    EXPECT_EQ(std::count(marks.begin(), marks.end(), '\n'), 3) << marks;
    EXPECT_NE(marks.find(",Koniec\n"), std::string::npos) << marks;
    // MP3 as ID3 chapter frames, the last ending where the speech ends.
    ASSERT_EQ(run_orvena({"-f", dir + "/book.epub", "-o", dir + "/book.mp3"}).status, 0);
    const std::string mp3_marks = shell_output("ffprobe -v error -show_chapters -of csv '" + dir + "/book.mp3'");
    EXPECT_EQ(mp3_marks.rfind("chapter,0,1/1000,0,0.000000,", 0), 0u) << mp3_marks;
    EXPECT_EQ(std::count(mp3_marks.begin(), mp3_marks.end(), '\n'), 3) << mp3_marks;
    EXPECT_NE(mp3_marks.find(",Tytuł z / ukośnikiem\n"), std::string::npos) << mp3_marks;
    EXPECT_NEAR(ffmpeg_seconds(dir + "/book.mp3"), ffmpeg_seconds(dir + "/book.flac"), 0.2);

    // Markdown and HTML are read the same way.
    write_file(dir + "/notes.md", "# Notatki\n\n## Raz\n\nPierwsza.\n\n## Dwa\n\nDruga.\n");
    write_file(dir + "/page.html", "<html><body><h2>Raz</h2><p>Pierwsza.</p><h2>Dwa</h2><p>Druga.</p></body></html>");
    for (const char *input : {"notes.md", "page.html"}) {
        SCOPED_TRACE(input);
        const std::string out = dir + "/" + input + "-chapters";
        const command_result c = run_orvena({"--chapters", "--format", "mp3", "-f", dir + "/" + input, "-o", out});
        ASSERT_EQ(c.status, 0) << c.err;
        const std::vector<std::string> names = sorted_entries(out);
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names[0].rfind("01 ", 0), 0u);
        EXPECT_EQ(names[2], "playlist.m3u8");
    }
}

// Each bad input is refused with a message naming it, and nothing of it is
// left behind.
TEST(CommandBooks, RefusesBadBooksLeavingNothingBehind)
{
    const std::string dir = make_temp_dir();
    write_file(dir + "/broken.epub", "PK\x03\x04 no more");
    std::vector<zip_entry> encrypted = epub_entries("T", "A", {{"a.xhtml", xhtml_page("<p>Tekst.</p>")}}, {});
    encrypted.push_back({"META-INF/encryption.xml",
                         "<encryption xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData>"
                         "<enc:EncryptionMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#aes256-cbc\"/>"
                         "</enc:EncryptedData></encryption>"});
    write_zip(dir + "/encrypted.epub", encrypted);
    write_zip(dir + "/bomb.epub",
              epub_entries("T", "A", {{"a.xhtml", xhtml_page("<p>" + std::string(64u << 20, ' ') + "a</p>")}}, {}));
    struct bad_case {
        const char *file;
        const char *message;
    };
    for (const bad_case &c : {bad_case{"broken.epub", "is not a readable EPUB"},
                              bad_case{"encrypted.epub", "is encrypted (DRM)"},
                              bad_case{"bomb.epub", "refused as a ZIP bomb"}}) {
        SCOPED_TRACE(c.file);
        const command_result r = run_orvena({"--chapters", "-f", dir + "/" + c.file, "-o", dir + "/out/"});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(file_exists(dir + "/out")) << "the directory made for it stays";
        const command_result single = run_orvena({"-f", dir + "/" + c.file, "-o", dir + "/one.opus"});
        EXPECT_EQ(single.status, 2);
        EXPECT_FALSE(file_exists(dir + "/one.opus"));
    }
    EXPECT_EQ(sorted_entries(dir), (std::vector<std::string>{"bomb.epub", "broken.epub", "encrypted.epub"}));
}

TEST(CommandBatch, ThreadsConvertEveryFileAndGoOnPastTheOnesThatFail)
{
    const std::string dir = make_temp_dir();
    mkdir((dir + "/a").c_str(), 0755);
    mkdir((dir + "/b").c_str(), 0755);
    write_file(dir + "/a/tekst.txt", "Pierwszy tekst.");
    write_file(dir + "/b/tekst.txt", "Drugi tekst o tej samej nazwie.");
    write_file(dir + "/trzeci.md", "# Trzeci\n\nTekst.\n");
    write_file(dir + "/pusty.txt", "... !!! ...");
    write_file(dir + "/zepsuty.epub", "nie zip");
    const command_result r =
        run_orvena({"--batch", "-j", "3", "-o", dir + "/out/", dir + "/a/tekst.txt", dir + "/zepsuty.epub",
                    dir + "/b/tekst.txt", dir + "/brak.txt", dir + "/trzeci.md", dir + "/pusty.txt"});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(sorted_entries(dir + "/out"), (std::vector<std::string>{"tekst-2.opus", "tekst.opus", "trzeci.opus"}));
    for (const char *name : {"tekst.opus", "tekst-2.opus", "trzeci.opus"})
        EXPECT_GT(ffmpeg_seconds(dir + "/out/" + name), 0.3) << name;
    // The first "tekst" is a's, whichever engine finished first.
    EXPECT_LT(ffmpeg_seconds(dir + "/out/tekst.opus"), ffmpeg_seconds(dir + "/out/tekst-2.opus"));
    for (const char *named : {"zepsuty.epub", "brak.txt", "pusty.txt", "b/tekst.txt", "3 of 6 files failed"})
        EXPECT_NE(r.err.find(named), std::string::npos) << named << " in " << r.err;

    // Without a progress bar on a pipe; with one on a terminal.
    EXPECT_EQ(r.err.find('%'), std::string::npos) << r.err;
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "Zdanie numer " + std::to_string(i) + " tej długiej próby, która trwa dość długo. ";
    write_file(dir + "/long.txt", many);
    const command_result shown = run_orvena_on_terminal({"--batch", "-o", dir + "/bar/", dir + "/long.txt"});
    EXPECT_EQ(shown.status, 0) << shown.out;
    EXPECT_NE(shown.out.find("100%"), std::string::npos) << shown.out;
}

TEST(CommandBatch, RefusesWhatItCannotDoBeforeSpeaking)
{
    struct usage_case {
        std::vector<std::string> arguments;
        const char *message;
    };
    const std::vector<usage_case> cases = {
        {{"--batch", "a.txt"}, "--batch needs -o DIR/ and the files to speak"},
        {{"--batch", "-o", "out/"}, "--batch needs -o DIR/ and the files to speak"},
        {{"--batch", "-o", "out/", "-f", "a.txt", "b.txt"}, "--batch takes its files as arguments"},
        {{"--chapters", "-f", "a.txt"}, "--chapters needs a directory"},
        {{"-j", "2", "-o", "x.opus", "Tak."}, "-j goes with --batch"},
        {{"--batch", "-j", "0", "-o", "out/", "a.txt"}, "-j takes a whole number from 1"},
        {{"--chapters", "--ssml", "-f", "a.txt", "-o", "out/"}, "--chapters reads books and texts, not SSML"},
        {{"--words", "w.vtt", "-o", "x.opus", "Tak."}, "--words, --phonemes and --print-text go only with"},
        {{"-o", "dir/", "--format", "mp3", "Tak."}, "names a directory"},
    };
    for (const usage_case &c : cases) {
        const command_result r = run_orvena(c.arguments);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(CommandBatch, AFullDiskFailsOnlyTheFilesThatDoNotFit)
{
    const std::string dir = make_temp_dir();
    write_file(dir + "/krotki.txt", "Tak.");
    std::string longer;
    for (int i = 0; i < 20; ++i)
        longer += long_text;
    write_file(dir + "/dlugi.txt", longer);
    // A file may grow to 40 KB only, as on a disk that is nearly full.
    const command_result r = run_orvena_after(
        [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{40000, 40000};
            setrlimit(RLIMIT_FSIZE, &limit);
        },
        {"--batch", "-j", "2", "-o", dir + "/out/", dir + "/dlugi.txt", dir + "/krotki.txt"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("dlugi.txt"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    EXPECT_EQ(sorted_entries(dir + "/out"), (std::vector<std::string>{"krotki.opus"}));
}

TEST(CommandBatch, RefusesAnOutputDirectoryItCannotWrite)
{
    if (geteuid() != 0) {
        std::printf("a directory's permissions do not bind root; run as root to cover them as nobody\n");
        return;
    }
    const std::string dir = make_temp_dir();
    chmod(dir.c_str(), 0755);
    write_file(dir + "/tekst.txt", "Tekst.");
    chmod((dir + "/tekst.txt").c_str(), 0644);
    mkdir((dir + "/closed").c_str(), 0555);
    const command_result r = run_orvena_as_user(ordinary_user, {"--batch", "-o", dir + "/closed/", dir + "/tekst.txt"},
                                                {"TMPDIR=" + dir});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("cannot write in " + dir + "/closed"), std::string::npos) << r.err;
    EXPECT_TRUE(directory_entries(dir + "/closed").empty());
    const command_result chapters = run_orvena_as_user(
        ordinary_user, {"--chapters", "-f", dir + "/tekst.txt", "-o", dir + "/closed/new/"}, {"TMPDIR=" + dir});
    EXPECT_EQ(chapters.status, 2);
    EXPECT_NE(chapters.err.find("cannot make the directory"), std::string::npos) << chapters.err;
}

} // namespace
