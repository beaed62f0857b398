// Writes the audio behind the time-scale pictures into a directory, as raw
// 16-bit mono samples at 14000 per second: two sentences of
// bench/sentences.txt at rate 0 (original.raw), and through the library's
// scaler and libsonic at 3 and 5 times (orvena-3.raw, sonic-3.raw, ...).
//
// Usage: orvena_time_scale_audio DIRECTORY
#include <cstdio>
#include <fstream>
#include <string>

#include "time_scale_speech.h"

namespace {

bool write(const std::string &path, const std::vector<int16_t> &samples)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(samples.data()),
               static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvena_time_scale_audio DIRECTORY\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<std::string> &lines = orvena_bench::bench_sentences();
    const std::vector<int16_t> original = orvena_bench::speak_at_rate_0(lines.at(3) + " " + lines.at(4));
    bool written = write(dir + "/original.raw", original);
    for (uint32_t times : {3u, 5u}) {
        const std::string suffix = "-" + std::to_string(times) + ".raw";
        written = written && write(dir + "/orvena" + suffix, orvena_bench::scale_with_orvena(original, times * 1000u, 1400));
        written = written && write(dir + "/sonic" + suffix, orvena_bench::scale_with_sonic(original, times * 1000u, 1400));
    }
    if (!written) {
        std::fprintf(stderr, "orvena_time_scale_audio: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
