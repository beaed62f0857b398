// The standard output of a shell command line, for tests that read the
// engine's files back with other programs (sox, ffmpeg, Python).
#pragma once

#include <cstdio>
#include <string>

namespace orvena_test {

// All the command wrote to its standard output; "" when it could not be
// started.
inline std::string shell_output(const std::string &command)
{
    std::string out;
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    char part[65536];
    std::size_t got = 0;
    while ((got = std::fread(part, 1, sizeof part, pipe)) > 0)
        out.append(part, got);
    pclose(pipe);
    return out;
}

} // namespace orvena_test
