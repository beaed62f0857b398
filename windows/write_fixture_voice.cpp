// Writes the tests' synthetic voice into a directory, for hosts that run
// outside the unit tests (the Windows build under Wine reads it from its
// fixed data directory).
#include <cstdio>
#include <exception>

#include "voice_fixture.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    try {
        orvena_test::write_voice(orvena_test::make_recognisable_voice(), argv[1]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
