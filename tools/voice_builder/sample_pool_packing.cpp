/*
 * Appends unit material to the pool and returns where it starts, reusing earlier samples when the
 * key is known or when a period closely matches a stored one. Matching compares shape by the dot
 * product of unit-length vectors and loudness by RMS, both taken after the bias is removed.
 */
#include "sample_pool_packing.h"

#include <cmath>

namespace voice_builder {

int32_t add_material(pool_packing &pool, const std::string &key, const std::vector<int16_t> &values,
                     material kind)
{
    // A known key wins without its values being compared, so a key must stand for one content.
    const auto known = pool.by_key.find(key);
    if (known != pool.by_key.end())
        return known->second;
    std::vector<double> v(values.size());
    double energy = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        v[i] = values[i] - stored_bias;
        energy += v[i] * v[i];
    }
    const double rms = std::sqrt(energy / static_cast<double>(values.size())) + 1e-9;
    const double norm = rms * std::sqrt(static_cast<double>(values.size()));
    for (double &x : v)
        x /= norm;
    // A share_correlation of 1 or more turns sharing off.
    if (kind == material::period && pool.share_correlation < 1.0) {
        int best = -1;
        double best_c = -2;
        for (std::size_t k = 0; k < pool.periods.size(); ++k) {
            const auto &p = pool.periods[k];
            if (p.unit_vector.size() != v.size())
                continue;
            double c = 0;
            for (std::size_t i = 0; i < v.size(); ++i)
                c += v[i] * p.unit_vector[i];
            if (c > best_c) {
                best_c = c;
                best = static_cast<int>(k);
            }
        }
        // Only the best-correlated period of equal length is tested for level. At 1 dB, an RMS of
        // 112 against 100 passes (0.98 dB) and 113 does not (1.06 dB).
        if (best >= 0 && best_c >= pool.share_correlation &&
            std::fabs(20.0 * std::log10(rms / pool.periods[static_cast<std::size_t>(best)].rms)) <
                pool.share_level_db) {
            const int32_t start = pool.periods[static_cast<std::size_t>(best)].start;
            pool.by_key[key] = start;
            ++pool.shared_periods;
            return start;
        }
    }
    const int32_t start = static_cast<int32_t>(pool.stored.size());
    pool.stored.insert(pool.stored.end(), values.begin(), values.end());
    pool.by_key[key] = start;
    auto &b = pool.blocks[kind];
    b.first += 1;
    b.second += static_cast<long>(values.size());
    if (kind == material::period)
        pool.periods.push_back({start, rms, std::move(v)});
    return start;
}

} // namespace voice_builder
