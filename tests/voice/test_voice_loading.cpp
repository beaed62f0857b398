// Loading the voice: five files read in full, in order, retried by every
// request until they are all there; a voice whose units reach outside the
// sample pool is refused like a missing file.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "core/engine_context.h"
#include "voice/voice_loading.h"
#include "voice_fixture.h"
#include "test_context.h"

static orvena::engine_context &engine = orvena_test::default_engine();
using orvena_test::fixture_voice;
using orvena_test::voice_file_names;

namespace {

class VoiceLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        voice = orvena_test::make_recognisable_voice();
        dir = orvena_test::write_voice(voice, orvena_test::make_temp_dir());
        setenv("ORVENA_DATA", dir.c_str(), 1);
        engine.database_loaded = 0;  // when several tests share a process
    }
    void TearDown() override { orvena_test::remove_voice_dir(dir); }

    std::string path(int file) const { return dir + voice_file_names[file]; }

    // The fixture's file in read order as raw bytes.
    std::vector<unsigned char> file_bytes(int file) const
    {
        const void *data = nullptr;
        std::size_t size = 0;
        switch (file) {
        case 0: data = voice.sample_pool.data(); size = voice.sample_pool.size() * 2; break;
        case 1: data = voice.unit_start.data(); size = voice.unit_start.size() * 4; break;
        case 2: data = voice.unit_transitions.data(); size = voice.unit_transitions.size() * 2; break;
        case 3: data = voice.unit_length.data(); size = voice.unit_length.size() * 2; break;
        default: data = voice.unit_period.data(); size = voice.unit_period.size() * 2; break;
        }
        const auto *bytes = static_cast<const unsigned char *>(data);
        return std::vector<unsigned char>(bytes, bytes + size);
    }

    void write_sized(int file, std::size_t size) const
    {
        std::vector<unsigned char> bytes = file_bytes(file);
        bytes.resize(size, 0x5A);
        orvena_test::write_raw_file(path(file), bytes.data(), bytes.size());
    }

    // Whether the engine's table for the file holds exactly the fixture.
    bool table_holds_fixture(int file) const
    {
        const orvena::voice_database &v = engine.voice;
        const void *tables[5] = {v.sample_pool, v.unit_start, v.unit_transitions, v.unit_length,
                                 v.unit_period};
        const std::vector<unsigned char> expected = file_bytes(file);
        return std::memcmp(tables[file], expected.data(), expected.size()) == 0;
    }

    void rewrite_units() const { orvena_test::write_voice(voice, dir); }

    fixture_voice voice;
    std::string dir;
};

constexpr std::size_t file_sizes[5] = {489740, 21168, 10584, 10584, 10584};

} // namespace

TEST_F(VoiceLoading, CompleteFilesFillEveryTable)
{
    orvena::load_voice_database(engine);
    EXPECT_EQ(1, engine.database_loaded);
    EXPECT_EQ(ORVENA_LOAD_OK, orvena_load_status());
    for (int file = 0; file < 5; ++file)
        EXPECT_TRUE(table_holds_fixture(file)) << voice_file_names[file];
}

TEST_F(VoiceLoading, LongerFilesLoadAndTheirExtraBytesAreIgnored)
{
    for (int file = 0; file < 5; ++file)
        write_sized(file, file_sizes[file] + 1 + 100 * static_cast<std::size_t>(file));
    orvena::load_voice_database(engine);
    EXPECT_EQ(1, engine.database_loaded);
    for (int file = 0; file < 5; ++file)
        EXPECT_TRUE(table_holds_fixture(file)) << voice_file_names[file];
}

// A missing or short file stops the load there: the tables before it are
// filled, database_loaded stays 0. Once the file is right, the next
// attempt loads everything.
TEST_F(VoiceLoading, MissingOrShortFileStopsTheLoadAtThatFile)
{
    for (int file = 0; file < 5; ++file) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(testing::Message() << voice_file_names[file]
                                            << (missing ? " missing" : " short"));
            if (missing)
                std::remove(path(file).c_str());
            else
                write_sized(file, file_sizes[file] - 1);
            std::memset(&engine.voice, 0, sizeof engine.voice);

            orvena::load_voice_database(engine);
            EXPECT_EQ(0, engine.database_loaded);
            EXPECT_EQ(missing ? ORVENA_LOAD_MISSING : ORVENA_LOAD_SHORT, orvena_load_status());
            EXPECT_EQ(path(file), orvena_load_file());
            for (int earlier = 0; earlier < file; ++earlier)
                EXPECT_TRUE(table_holds_fixture(earlier)) << voice_file_names[earlier];
            for (int later = file + 1; later < 5; ++later)
                EXPECT_FALSE(table_holds_fixture(later)) << voice_file_names[later];
            rewrite_units();
        }
    }
    orvena::load_voice_database(engine);
    EXPECT_EQ(1, engine.database_loaded);
}

// Something other than a regular file in a voice file's place is neither
// read nor waited on (a FIFO without a writer would block an open); it is
// named for what it is, and speak() fails as for a missing file.
TEST_F(VoiceLoading, ADirectoryOrFifoInAFilesPlaceIsNamedAndNeverWaitedOn)
{
    struct stand_in {
        const char *kind;
        int (*make)(const char *path);
    };
    const stand_in cases[] = {
        {"a directory", [](const char *p) { return mkdir(p, 0755); }},
        {"a FIFO", [](const char *p) { return mkfifo(p, 0644); }},
    };
    for (const stand_in &c : cases) {
        for (const int file : {0, 3}) {
            SCOPED_TRACE(testing::Message() << c.kind << " for " << voice_file_names[file]);
            ASSERT_EQ(0, std::remove(path(file).c_str()));
            ASSERT_EQ(0, c.make(path(file).c_str())) << std::strerror(errno);

            orvena::load_voice_database(engine);
            EXPECT_EQ(0, engine.database_loaded);
            EXPECT_EQ(ORVENA_LOAD_NOT_A_FILE, orvena_load_status());
            EXPECT_EQ(path(file), orvena_load_file());
            EXPECT_STREQ(c.kind, engine.last_load.kind);
            EXPECT_EQ(-1, speak("ma", 0, 0, 100));

            ASSERT_EQ(0, ::remove(path(file).c_str()));
            rewrite_units();
        }
    }
    orvena::load_voice_database(engine);
    EXPECT_EQ(1, engine.database_loaded);
}

TEST_F(VoiceLoading, UnitsOutsideThePoolAreRefused)
{
    struct {
        int32_t start;
        int16_t length;
        bool valid;
    } cases[] = {
        {0, 0, true},
        {244869, 1, true},
        {244870 - 32767, 32767, true},
        {244870, 0, true},          // no samples to read
        {2147483647, 0, true},
        {0, -5, true},
        {244870, 1, false},
        {244860, 11, false},
        {2147483647, 1, false},     // must not wrap round to a small end
        {2147483647, 32767, false},
        {-1, 0, false},
        {-1, 1, false},
        {-2147483647 - 1, 100, false},
    };
    const int32_t unit = 653;  // the pair (5, 7), segment 2
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        fixture_voice broken = voice;
        broken.unit_start[unit] = c.start;
        broken.unit_length[unit] = c.length;
        orvena_test::write_voice(broken, dir);

        orvena::load_voice_database(engine);
        EXPECT_EQ(c.valid ? 1 : 0, engine.database_loaded);
        if (!c.valid) {
            EXPECT_EQ(ORVENA_LOAD_INVALID_UNIT, orvena_load_status());
            EXPECT_EQ(unit, orvena_load_unit());
        }
        engine.database_loaded = 0;
    }
    rewrite_units();
    orvena::load_voice_database(engine);
    EXPECT_EQ(1, engine.database_loaded);
}

// Every request retries from the first file until the load succeeds;
// after that no file is read again.
TEST_F(VoiceLoading, RequestsRetryUntilTheVoiceIsComplete)
{
    std::remove(path(1).c_str());
    EXPECT_EQ(-1, speak("ma", 0, 0, 100));
    EXPECT_EQ(0, engine.database_loaded);
    EXPECT_EQ(voice.sample_pool[100], engine.voice.sample_pool[100]);

    // The next request reads the pool file again, and stops again.
    voice.sample_pool[100] = 1234;
    orvena_test::write_raw_file(path(0), voice.sample_pool.data(), voice.sample_pool.size() * 2);
    EXPECT_EQ(-1, speak("ma", 0, 0, 100));
    EXPECT_EQ(0, engine.database_loaded);
    EXPECT_EQ(1234, engine.voice.sample_pool[100]);

    rewrite_units();
    speak("ma", 0, 0, 100);
    EXPECT_EQ(1, engine.database_loaded);
    EXPECT_TRUE(table_holds_fixture(0));

    for (int file = 0; file < 5; ++file)
        std::remove(path(file).c_str());
    speak("ma", 0, 0, 100);
    EXPECT_EQ(1, engine.database_loaded);
    EXPECT_TRUE(table_holds_fixture(0));
}

TEST(UnitNumbering, PairsAndSegments)
{
    EXPECT_EQ(0, orvena::unit_index(0, 0, 0));
    EXPECT_EQ(653, orvena::unit_index(5, 7, 2));
    EXPECT_EQ(5291, orvena::unit_index(41, 41, 2));
}
