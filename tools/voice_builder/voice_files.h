// The five voice files: plain little-endian arrays, no header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace voice_builder {

constexpr int32_t unit_total = 42 * 42 * 3;

struct voice_tables {
    std::vector<int16_t> sample_pool = std::vector<int16_t>(244870, 8);
    std::vector<int32_t> unit_start = std::vector<int32_t>(unit_total, 0);
    std::vector<int16_t> unit_transitions = std::vector<int16_t>(unit_total, 0);
    std::vector<int16_t> unit_length = std::vector<int16_t>(unit_total, 1);
    std::vector<int16_t> unit_period = std::vector<int16_t>(unit_total, 2);
};

struct voice_file {
    const char *name;
    std::size_t bytes;
};
// In the engine's read order.
extern const voice_file voice_file_list[5];

void write_voice_files(const voice_tables &v, const std::string &directory);
// Throws when a file is missing; a file of the wrong size is read as far
// as it goes and reported by the validation.
voice_tables read_voice_files(const std::string &directory, std::vector<std::size_t> &sizes);

inline int unit_number(int left, int right, int segment) { return (left * 42 + right) * 3 + segment; }

} // namespace voice_builder
