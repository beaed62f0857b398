// The voice loader and synthesis against arbitrary voice files. The input
// describes five files as edits of a valid voice:
//   bytes 0-4  one per file: below 0xC0 the file has its exact size,
//              otherwise its size is off by (byte - 0xE0) bytes
//   byte 5, 6  rate and pitch of the request (-10 to 10)
//   byte 7     which phrase is spoken
//   then 8-byte edits: table (byte % 5; bit 0x80 writes the value into
//   every entry of the table), entry (3 bytes), value (4 bytes, truncated
//   to the table's element type)
// The loader must refuse a short file and a unit outside the pool; a
// loaded voice must give a well-formed image, and quickly (the fuzzer's
// timeout catches a hostile voice that makes a request slow).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <orvena/orvena.h>

#include "core/engine_context.h"
#include "output_contract.h"
#include "voice_fixture.h"

namespace {

using orvena_test::fixture_voice;

fixture_voice base;
fixture_voice voice;
std::string directory;
orvena_test::exported_snapshot before;

const char *const phrases[] = {
    "Ala ma kota, a kot ma psa.",
    "Czy wiesz, kt\xF3ry jest dzi\x9C dzie\xF1?", // Czy wiesz, który jest dziś dzień?
    "123456789012345",
    "Za\xBF\xF3\xB3\xE6 g\xEAsi\xB9 ja\x9F\xF1.",   // Zażółć gęślą jaźń.
};

uint32_t read_u32(const uint8_t *p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

int16_t low16_of(uint32_t bits)
{
    const uint32_t low = bits & 0xFFFFu;
    return static_cast<int16_t>(low >= 0x8000u ? static_cast<int32_t>(low) - 0x10000 : static_cast<int32_t>(low));
}

int32_t signed32_of(uint32_t bits)
{
    return bits >= 0x80000000u ? static_cast<int32_t>(bits - 0x80000000u) + INT32_MIN : static_cast<int32_t>(bits);
}

template <typename T>
void edit(std::vector<T> &table, bool every, uint32_t entry, T value)
{
    if (every)
        std::fill(table.begin(), table.end(), value);
    else
        table[entry % table.size()] = value;
}

template <typename T>
void write_file(const std::string &name, const std::vector<T> &table, int32_t size_change)
{
    static const unsigned char padding[64] = {0x5A};
    const size_t full = table.size() * sizeof(T);
    const size_t written = size_change < 0 ? full - static_cast<size_t>(-size_change) : full;
    std::FILE *file = std::fopen((directory + name).c_str(), "wb");
    if (file == nullptr)
        std::abort();
    if (std::fwrite(table.data(), 1, written, file) != written)
        std::abort();
    if (size_change > 0 && std::fwrite(padding, 1, static_cast<size_t>(size_change), file) != static_cast<size_t>(size_change))
        std::abort();
    std::fclose(file);
}

// Every unit's stored material lies inside the pool (a length of 0 or less
// reads nothing).
bool units_inside_pool(const fixture_voice &v, bool strict)
{
    for (size_t u = 0; u < v.unit_start.size(); ++u) {
        const int64_t start = v.unit_start[u];
        const int64_t length = v.unit_length[u];
        if (start < 0)
            return false;
        if (strict && length < 0)
            return false;
        if (length > 0 && start + length > orvena_test::pool_size)
            return false;
    }
    return true;
}

[[noreturn]] void violation(const std::string &what)
{
    std::fprintf(stderr, "voice contract violated: %s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    base = orvena_test::make_varied_voice(7);
    directory = orvena_test::make_temp_dir() + "/";
    std::atexit([] { orvena_test::remove_voice_dir(directory); });
    setenv("ORVENA_DATA", directory.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 8)
        return -1;
    int32_t size_change[5];
    bool short_file = false;
    for (int i = 0; i < 5; ++i) {
        size_change[i] = data[i] < 0xC0 ? 0 : static_cast<int32_t>(data[i]) - 0xE0;
        short_file = short_file || size_change[i] < 0;
    }
    const int rate = static_cast<int>(data[5] % 21) - 10;
    const int pitch = static_cast<int>(data[6] % 21) - 10;
    const char *phrase = phrases[data[7] % (sizeof phrases / sizeof phrases[0])];

    voice = base;
    for (size_t at = 8; at + 8 <= size; at += 8) {
        const bool every = (data[at] & 0x80u) != 0;
        const uint32_t entry = static_cast<uint32_t>(data[at + 1]) | (static_cast<uint32_t>(data[at + 2]) << 8) |
                               (static_cast<uint32_t>(data[at + 3]) << 16);
        const uint32_t value = read_u32(data + at + 4);
        switch (data[at] % 5) {
        case 0: edit(voice.sample_pool, every, entry, low16_of(value)); break;
        case 1: edit(voice.unit_start, every, entry, signed32_of(value)); break;
        case 2: edit(voice.unit_transitions, every, entry, low16_of(value)); break;
        case 3: edit(voice.unit_length, every, entry, low16_of(value)); break;
        default: edit(voice.unit_period, every, entry, low16_of(value)); break;
        }
    }
    write_file(orvena_test::voice_file_names[0], voice.sample_pool, size_change[0]);
    write_file(orvena_test::voice_file_names[1], voice.unit_start, size_change[1]);
    write_file(orvena_test::voice_file_names[2], voice.unit_transitions, size_change[2]);
    write_file(orvena_test::voice_file_names[3], voice.unit_length, size_change[3]);
    write_file(orvena_test::voice_file_names[4], voice.unit_period, size_change[4]);

    orvena::default_context.database_loaded = 0;
    orvena_test::take_snapshot(before);
    const int result = speak(phrase, rate, pitch, 100);
    const bool loaded = orvena::default_context.database_loaded == 1;

    if (short_file && loaded)
        violation("a voice with a short file was loaded");
    if (loaded && !units_inside_pool(voice, false))
        violation("a voice with a unit outside the pool was loaded");
    if (!short_file && units_inside_pool(voice, true) && !loaded)
        violation("a valid voice was refused");
    if (!loaded && result != -1)
        violation("a request without a voice returned " + std::to_string(result));
    if (loaded && result != 0)
        violation("a loaded voice did not speak a phrase of letters");
    const std::string problems = orvena_test::check_request(result, before, 100);
    if (!problems.empty())
        violation(problems);
    return 0;
}
