// orvena-voice-builder: builds, validates and evaluates a voice from an
// espeak-ng source voice (the default voice's one unless told).
//
//   orvena-voice-builder build OUTDIR [--word-list FILE] [--phrases N]
//                                     [--source-voice FILE --period SAMPLES] [--pairs FILE] [--write-pairs FILE]
//   orvena-voice-builder validate VOICEDIR [--word-list FILE] [--phrases N]
//   orvena-voice-builder evaluate VOICEDIR OUTDIR [--source-voice FILE --period SAMPLES] [--no-pictures]
//                                     [--phrase TEXT]
//
// --period is the source voice's glottal period in samples at 14000 Hz: a
// whole number, which the source's F0 must match within 0.1 Hz.
// build: --pairs reads a census written earlier by --write-pairs instead of
// counting again; --share sets the correlation at which periods are shared;
// --voiced-fricative-periods stores voiced fricatives as single periods;
// --short-voiced-releases cuts the releases of b d g behind the burst's
// first period. A voice that misses the pitch-following target at any
// setting is written but fails its build.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "espeak_source.h"
#include "evaluation.h"
#include "engine_speech.h"
#include "pair_census.h"
#include "pitch_following.h"
#include "unit_design.h"
#include "voice_validation.h"

#ifndef VOICE_BUILDER_ESPEAK_VOICE
#define VOICE_BUILDER_ESPEAK_VOICE "espeak-voice/plklatt1"
#endif

using namespace voice_builder;

namespace {

struct arguments {
    std::string command, first, second;
    std::string word_list = "/usr/share/dict/polish";
    std::string source_voice = VOICE_BUILDER_ESPEAK_VOICE;
    int period = 100;  // the default voice's source: 140 Hz
    std::string pairs, write_pairs;
    long phrases = 200000;
    double share = 0.985;
    bool voiced_fricative_periods = false;
    bool short_voiced_releases = false;
    bool pictures = true;
    std::string phrase;
};

int usage()
{
    std::fprintf(stderr,
                 "usage: orvena-voice-builder build OUTDIR [--word-list FILE] [--phrases N]\n"
                 "                                  [--source-voice FILE --period SAMPLES] [--pairs FILE] [--write-pairs FILE]\n"
                 "                                  [--share CORRELATION] [--voiced-fricative-periods]\n"
                 "                                  [--short-voiced-releases]\n"
                 "       orvena-voice-builder validate VOICEDIR [--word-list FILE] [--phrases N]\n"
                 "       orvena-voice-builder evaluate VOICEDIR OUTDIR [--source-voice FILE --period SAMPLES] [--no-pictures]\n"
                 "                                  [--phrase TEXT]\n");
    return 2;
}

bool parse(int argc, char **argv, arguments &a)
{
    if (argc < 3)
        return false;
    a.command = argv[1];
    int positional = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string s = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::runtime_error(s + " needs a value");
            return argv[++i];
        };
        if (s == "--word-list")
            a.word_list = value();
        else if (s == "--phrases")
            a.phrases = std::stol(value());
        else if (s == "--source-voice")
            a.source_voice = value();
        else if (s == "--period")
            a.period = std::stoi(value());
        else if (s == "--pairs")
            a.pairs = value();
        else if (s == "--write-pairs")
            a.write_pairs = value();
        else if (s == "--share")
            a.share = std::stod(value());
        else if (s == "--voiced-fricative-periods")
            a.voiced_fricative_periods = true;
        else if (s == "--short-voiced-releases")
            a.short_voiced_releases = true;
        else if (s == "--phrase")
            a.phrase = value();
        else if (s == "--no-pictures")
            a.pictures = false;
        else if (positional == 0 && s[0] != '-')
            a.first = s, ++positional;
        else if (positional == 1 && s[0] != '-')
            a.second = s, ++positional;
        else
            return false;
    }
    return !a.first.empty();
}

pair_counts census(const arguments &a, bar_stop_counts &bars)
{
    if (!a.pairs.empty())
        return read_pair_counts(a.pairs, &bars);
    census_options o;
    o.word_list = a.word_list;
    o.random_phrases = a.phrases;
    long converted = 0;
    pair_counts counts = count_rule_pairs(o, converted, &bars);
    std::printf("census: %ld phrases converted, %zu distinct pairs\n", converted, counts.size());
    return counts;
}

int report(const std::vector<std::string> &bad, const std::vector<std::string> &notes)
{
    for (const auto &n : notes)
        std::printf("  %s\n", n.c_str());
    if (bad.empty()) {
        std::printf("validation: ok\n");
        return 0;
    }
    for (const auto &b : bad)
        std::printf("  FAIL %s\n", b.c_str());
    std::printf("validation: %zu failures\n", bad.size());
    return 1;
}

int build(const arguments &a)
{
    open_source_voice(a.source_voice, a.period);
    std::printf("source: espeak-ng %s, a glottal period of %d samples\n", source_version().c_str(), a.period);
    const double f0 = measure_source_f0();
    std::printf("source F0: %.3f Hz\n", f0);
    if (std::fabs(f0 - source_f0_hz()) > 0.1) {
        std::printf("refused: the source's F0 is not within 0.1 Hz of %.3f Hz\n", source_f0_hz());
        close_source_voice();
        return 1;
    }
    bar_stop_counts bars;
    const pair_counts counts = census(a, bars);
    if (!a.write_pairs.empty())
        write_pair_counts(counts, a.write_pairs, &bars);
    design_options options;
    options.bar_stop = commonest_bar_stops(bars);
    options.share_correlation = a.share;
    options.voiced_fricative_stretches = !a.voiced_fricative_periods;
    options.short_voiced_releases = a.short_voiced_releases;
    designed_voice v = design_voice(counts, options, [](const std::string &s) { std::printf("%s\n", s.c_str()); });
    close_source_voice();

    validation_input in;
    in.tables = &v.tables;
    in.produced = &counts;
    for (const voice_unit &u : v.units) {
        in.rendered.push_back(u.rendered ? 1 : 0);
        in.material.push_back(u.material);
    }
    std::vector<std::string> notes;
    const std::vector<std::string> bad = validate_voice(in, notes);
    if (report(bad, notes) != 0) {
        std::printf("refused: the voice is not written\n");
        return 1;
    }
    std::filesystem::create_directories(a.first);
    write_voice_files(v.tables, a.first);
    std::ofstream(a.first + "/units.txt") << describe_units(v);
    std::printf("voice written to %s\n", a.first.c_str());
    // A voice that does not follow the pitch at every setting fails its build.
    use_voice(a.first);
    if (!print_pitch_following(measure_pitch_following(""), source_f0_hz())) {
        std::printf("refused: the voice misses the pitch-following target\n");
        return 1;
    }
    return 0;
}

int validate(const arguments &a)
{
    std::vector<std::size_t> sizes;
    const voice_tables t = read_voice_files(a.first, sizes);
    validation_input in;
    in.tables = &t;
    in.file_sizes = &sizes;
    pair_counts counts;
    if (read_unit_descriptions(a.first + "/units.txt", in)) {
        bar_stop_counts bars;
        counts = census(a, bars);
        in.produced = &counts;
    } else {
        std::printf("no units.txt: checking the tables only\n");
    }
    std::vector<std::string> notes;
    return report(validate_voice(in, notes), notes);
}

} // namespace

int main(int argc, char **argv)
{
    arguments a;
    try {
        if (!parse(argc, argv, a))
            return usage();
        if (a.command == "build")
            return build(a);
        if (a.command == "validate")
            return validate(a);
        if (a.command == "evaluate") {
            if (a.second.empty())
                return usage();
            evaluation_options o;
            o.voice_directory = a.first;
            o.output_directory = a.second;
            o.pictures = a.pictures;
            o.phrase = a.phrase;
            open_source_voice(a.source_voice, a.period);
            const int r = evaluate_voice(o);
            close_source_voice();
            return r;
        }
        return usage();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "orvena-voice-builder: %s\n", e.what());
        close_source_voice();
        return 1;
    }
}
