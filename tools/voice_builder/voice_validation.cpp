#include "voice_validation.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sample_pool_packing.h"
#include "sound_codes.h"

namespace voice_builder {

namespace {

// The period the join produces for a unit at a pitch value.
int produced_period(int period, int pitch)
{
    const int p = period - pitch;
    return p < period / 2 ? period / 2 : p;
}

// The failures found, the first 40 of them listed.
struct failures {
    std::vector<std::string> listed;
    void add(const std::string &s)
    {
        if (listed.size() < 40)
            listed.push_back(s);
        else if (listed.size() == 40)
            listed.push_back("(more failures not listed)");
    }
};

void check_file_sizes(const validation_input &in, failures &bad)
{
    if (in.file_sizes == nullptr)
        return;
    for (std::size_t f = 0; f < 5; ++f)
        if ((*in.file_sizes)[f] != voice_file_list[f].bytes)
            bad.add(std::string(voice_file_list[f].name) + ": " + std::to_string((*in.file_sizes)[f]) +
                    " bytes, expected " + std::to_string(voice_file_list[f].bytes));
}

void check_pool_peak(const voice_tables &v, failures &bad, std::vector<std::string> &notes)
{
    int peak = 0;
    for (int16_t s : v.sample_pool)
        peak = std::max(peak, std::abs(static_cast<int>(s) - stored_bias));
    if (peak * stressed_amplitude > 32767)
        bad.add("pool peak " + std::to_string(peak) + " overflows at the stressed amplitude");
    notes.push_back("pool peak " + std::to_string(peak) + " (x" + std::to_string(stressed_amplitude) +
                    " = " + std::to_string(peak * stressed_amplitude) + ")");
}

// One unit: inside the pool, its transitions in range, and at every pitch
// a period the join can play, a long unit read flat.
void check_unit(const voice_tables &v, int u, failures &bad)
{
    const std::size_t k = static_cast<std::size_t>(u);
    const long s = v.unit_start[k];
    const int L = v.unit_length[k], P = v.unit_period[k], N = v.unit_transitions[k];
    const std::string name = "unit " + std::to_string(u);
    if (s < 0 || L < 1 || s + L > pool_capacity)
        bad.add(name + " reads outside the pool (" + std::to_string(s) + " + " + std::to_string(L) + ")");
    if (N < 0 || N > most_transitions)
        bad.add(name + ": " + std::to_string(N) + " transitions");
    for (int pitch = lowest_pitch_value; pitch <= highest_pitch_value; ++pitch) {
        const int T = produced_period(P, pitch);
        if (T < 1 || T >= 2000) {
            bad.add(name + ": period " + std::to_string(T) + " at pitch value " + std::to_string(pitch));
            break;
        }
        // stored stretches are read flat from a moving offset only while
        // longer than the period: keep that at every pitch
        if (L >= 600 && L <= T) {
            bad.add(name + ": long unit of " + std::to_string(L) + " read enveloped at pitch value " +
                    std::to_string(pitch));
            break;
        }
    }
}

void check_units(const voice_tables &v, failures &bad, std::vector<std::string> &notes)
{
    int long_units = 0, min_n = 99, max_n = -99, min_p = 9999, max_p = -9999;
    for (int u = 0; u < unit_total; ++u) {
        const std::size_t k = static_cast<std::size_t>(u);
        const int L = v.unit_length[k], P = v.unit_period[k], N = v.unit_transitions[k];
        check_unit(v, u, bad);
        min_n = std::min(min_n, N);
        max_n = std::max(max_n, N);
        min_p = std::min(min_p, P);
        max_p = std::max(max_p, P);
        if (L >= 600)
            ++long_units;
    }
    notes.push_back("periods " + std::to_string(min_p) + ".." + std::to_string(max_p) + ", transitions " +
                    std::to_string(min_n) + ".." + std::to_string(max_n) + ", long units " +
                    std::to_string(long_units));
}

// A release is heard once, as a full period: never in segment 0 (a rate of
// 6 or more leaves out the join that plays it), and the unit before it
// fades it in during at most its first crossfade period, which has the
// release at weight 0.
void check_releases(const validation_input &in, const voice_tables &v, failures &bad)
{
    if (in.material.empty())
        return;
    for (int u = 0; u < unit_total; ++u) {
        if (in.material[static_cast<std::size_t>(u)] != "release")
            continue;
        if (u % 3 == 0)
            bad.add("unit " + std::to_string(u) + ": a release in segment 0");
        else if (v.unit_transitions[static_cast<std::size_t>(u - 1)] > 1)
            bad.add("unit " + std::to_string(u) + ": the unit before a release has " +
                    std::to_string(v.unit_transitions[static_cast<std::size_t>(u - 1)]) + " transitions");
    }
}

void check_rendered_pairs(const validation_input &in, failures &bad, std::vector<std::string> &notes)
{
    if (in.produced == nullptr || in.rendered.empty())
        return;
    int missing = 0;
    for (const auto &[p, n] : *in.produced) {
        if (p.first > 41 || p.second > 41)
            continue;
        if (!in.rendered[static_cast<std::size_t>(unit_number(p.first, p.second, 0))]) {
            ++missing;
            bad.add("pair " + code_label(p.first) + " " + code_label(p.second) + " (" + std::to_string(n) +
                    " times) is not rendered");
        }
    }
    notes.push_back("pairs the rules produce: " + std::to_string(in.produced->size()) +
                    ", not rendered: " + std::to_string(missing));
}

} // namespace

bool read_unit_descriptions(const std::string &path, validation_input &in)
{
    std::ifstream units(path);
    if (!units)
        return false;
    std::string line;
    while (std::getline(units, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t'))
            f.push_back(cell);
        if (f.size() < 10)
            throw std::runtime_error("units.txt: short line");
        in.rendered.push_back(f[8] == "rendered" ? 1 : 0);
        in.material.push_back(f[9]);
    }
    if (in.rendered.size() != static_cast<std::size_t>(unit_total))
        throw std::runtime_error("units.txt does not describe every unit");
    return true;
}

std::vector<std::string> validate_voice(const validation_input &in, std::vector<std::string> &notes)
{
    failures bad;
    const voice_tables &v = *in.tables;
    check_file_sizes(in, bad);
    check_pool_peak(v, bad, notes);
    check_units(v, bad, notes);
    check_releases(in, v, bad);
    check_rendered_pairs(in, bad, notes);
    return bad.listed;
}

} // namespace voice_builder
