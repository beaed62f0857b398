// speak with arbitrary text and settings against a valid voice. The first
// 12 bytes are rate, pitch and volume (little-endian 32-bit, missing bytes
// read as 0); the rest, NUL-terminated, is the text. Every call is checked
// against the contract of the exported objects, and a successful request
// is repeated: the same input must give the same image whatever request
// came before it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "output_contract.h"
#include "voice_fixture.h"

namespace {

orvena_test::exported_snapshot before;
std::vector<char> text;

int32_t read_i32(const uint8_t *data, size_t size, size_t offset)
{
    uint32_t bits = 0;
    for (size_t k = 0; k < 4; ++k)
        if (offset + k < size)
            bits |= static_cast<uint32_t>(data[offset + k]) << (8 * k);
    return bits >= 0x80000000u ? static_cast<int32_t>(bits - 0x80000000u) + INT32_MIN
                               : static_cast<int32_t>(bits);
}

[[noreturn]] void violation(const std::string &what, int32_t rate, int32_t pitch, int32_t volume)
{
    std::fprintf(stderr, "contract violated (rate %d, pitch %d, volume %d): %s\n", rate, pitch, volume,
                 what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A shipped voice can be fuzzed against instead: ORVENA_FUZZ_VOICE names its directory.
    const char *shipped = std::getenv("ORVENA_FUZZ_VOICE");
    if (shipped != nullptr && *shipped != '\0')
        setenv("ORVENA_DATA", shipped, 1);
    else {
        static std::string directory;
        directory = orvena_test::write_voice(orvena_test::make_varied_voice(1), orvena_test::make_temp_dir());
        std::atexit([] { orvena_test::remove_voice_dir(directory); });
        setenv("ORVENA_DATA", directory.c_str(), 1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int32_t rate = read_i32(data, size, 0);
    const int32_t pitch = read_i32(data, size, 4);
    const int32_t volume = read_i32(data, size, 8);
    const size_t header = size < 12 ? size : 12;
    text.assign(reinterpret_cast<const char *>(data) + header, reinterpret_cast<const char *>(data) + size);
    text.push_back('\0');

    orvena_test::take_snapshot(before);
    const int result = speak(text.data(), rate, pitch, volume);
    const std::string problems = orvena_test::check_request(result, before, volume);
    if (!problems.empty())
        violation(problems, rate, pitch, volume);

    // What the extensions report of the request.
    const int consumed = orvena_input_consumed();
    if (consumed < 0 || static_cast<size_t>(consumed) > std::strlen(text.data()) + 1)
        violation("input consumed " + std::to_string(consumed), rate, pitch, volume);
    const int count = orvena_phoneme_count();
    if (result == 0 && (count < 0 || count > 999))
        violation("phoneme count " + std::to_string(count) + " after success", rate, pitch, volume);
    if (count >= 0) {
        const unsigned char *codes = orvena_phoneme_string();
        for (int i = 0; i <= count; ++i)
            if (codes[i] > 43)
                violation("phoneme code " + std::to_string(codes[i]) + " at " + std::to_string(i), rate, pitch,
                          volume);
        if (codes[count + 1] != 0xFF)
            violation("no terminator behind the phoneme string", rate, pitch, volume);
    }

    if (result == 0) {
        const uint64_t first = orvena_test::hash_exported_objects();
        if (speak(text.data(), rate, pitch, volume) != 0)
            violation("the same request failed the second time", rate, pitch, volume);
        if (orvena_test::hash_exported_objects() != first)
            violation("the same request gave a different image the second time", rate, pitch, volume);
    }
    return 0;
}
