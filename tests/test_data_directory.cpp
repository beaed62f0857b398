#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/data_directory.h"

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
