// Small voice databases written by the tests themselves into a temporary
// directory: no shipped binaries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvena_test {

constexpr int32_t pool_size = 244870;
constexpr int32_t units = 5292;

struct fixture_voice {
    std::vector<int16_t> sample_pool = std::vector<int16_t>(pool_size, 8);
    std::vector<int32_t> unit_start = std::vector<int32_t>(units, 0);
    std::vector<int16_t> unit_transitions = std::vector<int16_t>(units, 0);
    std::vector<int16_t> unit_length = std::vector<int16_t>(units, 0);
    std::vector<int16_t> unit_period = std::vector<int16_t>(units, 0);
};

// Every unit valid: unit u owns 100 samples of its own, a period of 98 and
// two crossfade periods; sample i of unit u is 8 + ((u * 7 + i) % 64) - 32.
fixture_voice make_recognisable_voice();

// A valid voice that takes every path of the unit join: stored lengths
// from 0 to 1500 (long units of 600 and more included), periods from 1 to
// 1999, crossfade counts from -3 to 12, a pool of noise. The same seed
// gives the same voice.
fixture_voice make_varied_voice(uint32_t seed);

// A fresh empty directory under the system's temporary directory,
// removed with everything in it when the process ends.
std::string make_temp_dir();

// Writes the five files into dir (which must exist). Returns dir with a
// trailing slash.
std::string write_voice(const fixture_voice &voice, const std::string &dir);

// Writes the recognisable voice into a fresh directory and points
// ORVENA_DATA at it. Returns the directory.
std::string install_fixture_voice();

// Removes the five files, whichever of them exist, and the directory.
void remove_voice_dir(const std::string &dir);

// Writes bytes bytes of data as the file at path, replacing it.
void write_raw_file(const std::string &path, const void *data, std::size_t bytes);

// The five file names in their read order.
extern const char *const voice_file_names[5];

} // namespace orvena_test
