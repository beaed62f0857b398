// The speech both time scalers are measured on: bench/sentences.txt spoken
// by the library at rate 0 (the voice from ORVENA_DATA, else voices/default/ of the
// checkout), and libsonic driven as a stream the way the library's own
// scaler is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvena_bench {

// The sentences, one string per line.
const std::vector<std::string> &bench_sentences();

// text spoken whole at rate 0.
std::vector<int16_t> speak_at_rate_0(const std::string &text);

// input through the library's scaler, and through libsonic (pitch 1, rate 1,
// speed = speed_permille / 1000), handed over in parts of part samples.
std::vector<int16_t> scale_with_orvena(const std::vector<int16_t> &input, uint32_t speed_permille,
                                       std::size_t part);
std::vector<int16_t> scale_with_sonic(const std::vector<int16_t> &input, uint32_t speed_permille,
                                      std::size_t part);

} // namespace orvena_bench
