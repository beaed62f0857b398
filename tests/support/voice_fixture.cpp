#include "voice_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace orvena_test {

const char *const voice_file_names[5] = {"daneshort.bin", "adrlong.bin", "intershort.bin",
                                         "dlugkaj.bin", "lenkaj.bin"};

fixture_voice make_recognisable_voice()
{
    fixture_voice voice;
    for (int32_t u = 0; u < units; ++u) {
        const int32_t start = (u * 100) % (pool_size - 100);
        voice.unit_start[static_cast<size_t>(u)] = start;
        voice.unit_length[static_cast<size_t>(u)] = 100;
        voice.unit_period[static_cast<size_t>(u)] = 98;
        voice.unit_transitions[static_cast<size_t>(u)] = 2;
        for (int32_t i = 0; i < 100; ++i)
            voice.sample_pool[static_cast<size_t>(start + i)] =
                static_cast<int16_t>(8 + ((u * 7 + i) % 64) - 32);
    }
    return voice;
}

fixture_voice make_varied_voice(uint32_t seed)
{
    uint32_t state = seed * 2654435761u + 1u;
    const auto next = [&state](uint32_t range) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state % range;
    };
    fixture_voice voice;
    for (auto &sample : voice.sample_pool)
        sample = static_cast<int16_t>(static_cast<int32_t>(next(8001)) - 4000);
    for (int32_t u = 0; u < units; ++u) {
        const auto k = static_cast<size_t>(u);
        const int32_t length = next(4) == 0 ? 600 + static_cast<int32_t>(next(901))
                                            : static_cast<int32_t>(next(400));
        voice.unit_length[k] = static_cast<int16_t>(length);
        voice.unit_start[k] = static_cast<int32_t>(next(static_cast<uint32_t>(pool_size - length + 1)));
        voice.unit_period[k] = static_cast<int16_t>(next(16) == 0 ? 1900 + next(100) : 1 + next(300));
        voice.unit_transitions[k] = static_cast<int16_t>(static_cast<int32_t>(next(16)) - 3);
    }
    return voice;
}

namespace {

// The directories this process made, removed with all they hold when it
// ends; a forked child that exits leaves its parent's alone.
struct made_directories {
    std::mutex lock;
    std::vector<std::string> paths;
    pid_t owner = getpid();
};

made_directories &directories()
{
    static made_directories *made = [] {
        auto *m = new made_directories;
        std::atexit([] {
            made_directories &d = directories();
            if (getpid() != d.owner)
                return;
            std::error_code ignored;
            for (const std::string &path : d.paths)
                std::filesystem::remove_all(path, ignored);
        });
        return m;
    }();
    return *made;
}

} // namespace

std::string make_temp_dir()
{
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/orvena-test-XXXXXX";
    made_directories &made = directories();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    const std::lock_guard<std::mutex> hold(made.lock);
    made.paths.push_back(pattern);
    return pattern;
}

void write_raw_file(const std::string &path, const void *data, std::size_t bytes)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + path);
    const bool written = bytes == 0 || std::fwrite(data, 1, bytes, file) == bytes;
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path);
}

void remove_voice_dir(const std::string &dir)
{
    std::string slash = dir;
    if (slash.empty() || slash.back() != '/')
        slash += '/';
    for (const char *name : voice_file_names)
        std::remove((slash + name).c_str());
    rmdir(dir.c_str());
}

namespace {

template <typename T>
void write_file(const std::string &path, const std::vector<T> &values)
{
    write_raw_file(path, values.data(), values.size() * sizeof(T));
}

} // namespace

std::string write_voice(const fixture_voice &voice, const std::string &dir)
{
    std::string slash = dir;
    if (slash.empty() || slash.back() != '/')
        slash += '/';
    write_file(slash + voice_file_names[0], voice.sample_pool);
    write_file(slash + voice_file_names[1], voice.unit_start);
    write_file(slash + voice_file_names[2], voice.unit_transitions);
    write_file(slash + voice_file_names[3], voice.unit_length);
    write_file(slash + voice_file_names[4], voice.unit_period);
    return slash;
}

std::string install_fixture_voice()
{
    // The engine keeps the voice it loaded, so the files may go when the
    // test process ends.
    static std::string installed;
    if (!installed.empty())
        remove_voice_dir(installed);
    else
        std::atexit([] { remove_voice_dir(installed); });
    installed = write_voice(make_recognisable_voice(), make_temp_dir());
    setenv("ORVENA_DATA", installed.c_str(), 1);
    return installed;
}

} // namespace orvena_test
