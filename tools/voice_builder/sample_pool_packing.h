// Packing unit material into the sample pool. Pool entry 0 is a stored
// zero shared by every silence; single periods that are near-identical to
// one already stored (correlation and level) share its samples.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace voice_builder {

constexpr int32_t pool_capacity = 244870;
constexpr int16_t stored_bias = 8;

enum class material { period, noise, release };

struct pool_packing {
    std::vector<int16_t> stored{stored_bias};  // stored values, bias included
    double share_correlation = 0.985;
    double share_level_db = 1.0;
    int shared_periods = 0;
    std::map<std::string, int32_t> by_key;
    std::map<material, std::pair<int, long>> blocks;  // count and samples by kind

    struct period_entry {
        int32_t start;
        double rms;
        std::vector<double> unit_vector;
    };
    std::vector<period_entry> periods;
};

// Stores values (bias included) under key; the same key returns the same
// start. Periods may be shared with a near-identical stored period.
int32_t add_material(pool_packing &pool, const std::string &key, const std::vector<int16_t> &values,
                     material kind);

} // namespace voice_builder
