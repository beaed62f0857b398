#include <cstdlib>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "voice/data_directory.h"
#include "platform/library_location.h"

namespace {

std::string directory_with(const char *value)
{
    if (value == nullptr)
        unsetenv("ORVENA_DATA");
    else
        setenv("ORVENA_DATA", value, 1);
    char out[256];
    EXPECT_TRUE(orvena::data_directory(out, sizeof out));
    return out;
}

} // namespace

TEST(DataDirectory, EnvironmentFirstThenTheInstalledVoice)
{
    EXPECT_EQ(ORVENA_EXPECTED_DATA_DIR, directory_with(nullptr));
    EXPECT_EQ(ORVENA_EXPECTED_DATA_DIR, directory_with(""));
    EXPECT_EQ("/srv/voice/", directory_with("/srv/voice"));
    EXPECT_EQ("/srv/voice/", directory_with("/srv/voice/"));
    EXPECT_EQ("voice/", directory_with("voice"));
}

TEST(DataDirectory, RefusesWhatDoesNotFit)
{
    setenv("ORVENA_DATA", std::string(300, 'd').c_str(), 1);
    char out[256];
    EXPECT_FALSE(orvena::data_directory(out, sizeof out));
    char exact[302];
    EXPECT_TRUE(orvena::data_directory(exact, sizeof exact));
    EXPECT_EQ(std::string(300, 'd') + "/", exact);
}

// Here the engine's code is linked into the test program itself, so its file
// is the program's.
TEST(LibraryLocation, NamesTheDirectoryOfTheFileHoldingTheCode)
{
    char program[1024];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    ASSERT_GT(length, 0);
    program[length] = '\0';
    char directory[1024];
    ASSERT_TRUE(orvena::library_directory(directory, sizeof directory));
    char *resolved = realpath(directory, nullptr);
    ASSERT_NE(nullptr, resolved);
    const std::string expected = std::string(program).substr(0, std::string(program).rfind('/'));
    EXPECT_EQ(expected, resolved);
    free(resolved);
    EXPECT_EQ('/', directory[std::string(directory).size() - 1]);

    char tiny[2];
    EXPECT_FALSE(orvena::library_directory(tiny, sizeof tiny));
}
