// Speeding speech up without changing its pitch: the library's time scaler
// against libsonic on the engine's speech of bench/sentences.txt, at 2, 3
// and 5 times, handed over in parts of 1400 samples (a tenth of a second).
// "speech_s" is seconds of input speech per CPU second; "length" is the
// output's length over input / speed.
#include <benchmark/benchmark.h>

#include "time_scale_speech.h"

namespace {

constexpr std::size_t part = 1400;

const std::vector<int16_t> &speech()
{
    static const std::vector<int16_t> audio = [] {
        std::string text;
        for (const std::string &line : orvena_bench::bench_sentences())
            text += line + "\n";
        return orvena_bench::speak_at_rate_0(text);
    }();
    return audio;
}

template <std::vector<int16_t> (*scale)(const std::vector<int16_t> &, uint32_t, std::size_t)>
void BM_time_scale(benchmark::State &state)
{
    const std::vector<int16_t> &input = speech();
    const auto speed = static_cast<uint32_t>(state.range(0));
    std::size_t produced = 0;
    for (auto _ : state) {
        const std::vector<int16_t> out = scale(input, speed, part);
        produced = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["speech_s"] = benchmark::Counter(static_cast<double>(input.size()) / 14000.0,
                                                    benchmark::Counter::kIsIterationInvariantRate);
    state.counters["length"] = static_cast<double>(produced) * speed / 1000.0 / static_cast<double>(input.size());
}

void BM_time_scale_orvena(benchmark::State &state) { BM_time_scale<orvena_bench::scale_with_orvena>(state); }
void BM_time_scale_sonic(benchmark::State &state) { BM_time_scale<orvena_bench::scale_with_sonic>(state); }

BENCHMARK(BM_time_scale_orvena)->Arg(2000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_time_scale_sonic)->Arg(2000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
