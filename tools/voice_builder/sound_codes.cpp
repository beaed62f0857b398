/*
 * Answers questions about a sound code from two tables indexed by the code and from fixed code
 * ranges. The range predicates feed kind_of, which sorts each code into one storage kind, while
 * lead_in_for tests ranges of its own. Nothing here changes after start-up, so calls may come in
 * any order. A renumbered code needs both tables and the ranges changed together.
 */
#include "sound_codes.h"

#include <utility>

namespace voice_builder {

namespace {

const std::string espeak_names[sound_code_count] = {
    "_",   "a",  "E",  "E~", "i",  "O",  "O~", "u",  "y",  "b",  "d",
    "g",   "",   "dz", "dz;", "dZ", "v",  "z",  "Z;", "Z",  "p",  "t",
    "k",   "",   "ts", "ts;", "tS", "f",  "s",  "S;", "S",  "x",  "j",
    "l",   "w",  "R",  "m",  "n",  "n^", "",   "",   ""};

const char *const labels[sound_code_count] = {
    "pause", "a",  "e",  "e~", "i",  "o",  "o~", "u",  "y",  "b",  "d",
    "g",     "-",  "dz", "dz'", "dz.", "w", "z",  "z'", "z.", "p",  "t",
    "k",     "-",  "c",  "c'", "cz", "f",  "s",  "s'", "sz", "ch", "j",
    "l",     "l/", "r",  "m",  "n",  "n'", "closure", "voice bar", "lead-in"};

// Compared in both directions. "Q" is no code's own name, so the last pair only lets "Q" pass for
// x.
const std::pair<const char *, const char *> voicing_counterparts[] = {
    {"b", "p"}, {"d", "t"}, {"g", "k"}, {"dz", "ts"}, {"dz;", "ts;"}, {"dZ", "tS"},
    {"v", "f"}, {"z", "s"}, {"Z;", "S;"}, {"Z", "S"}, {"Q", "x"}};

} // namespace

bool is_vowel(int code) { return code >= 1 && code <= 8; }
bool is_voiced_fricative(int code) { return code >= 16 && code <= 19; }
bool is_voiceless_fricative(int code) { return code >= 27 && code <= 31; }

// The ranges leave out 12 and 23, the unused codes between the groups.
bool is_stop_or_affricate(int code)
{
    return (code >= 9 && code <= 11) || (code >= 13 && code <= 15) ||
           (code >= 20 && code <= 22) || (code >= 24 && code <= 26);
}

bool is_lead_in(int code) { return code >= 39 && code <= 41; }

sound_kind kind_of(int code)
{
    if (is_vowel(code) || is_voiced_fricative(code) || (code >= 32 && code <= 38) ||
        code == lead_in_voiced)
        return sound_kind::voiced;
    if (is_voiceless_fricative(code))
        return sound_kind::noise;
    if (code == code_pause || code == lead_in_voiceless_stop || code == lead_in_voiceless)
        return sound_kind::silence;
    if (is_stop_or_affricate(code))
        return sound_kind::release;
    // Reached by 12, 23 and numbers outside the table.
    return sound_kind::none;
}

int lead_in_for(int code)
{
    if (code >= 20 && code <= 22)
        return lead_in_voiceless_stop;
    if ((code >= 9 && code <= 11) || (code >= 13 && code <= 15))
        return lead_in_voiced;
    // Affricates 24 to 26 and voiceless fricatives 27 to 31 share one lead-in.
    if (code >= 24 && code <= 31)
        return lead_in_voiceless;
    return -1;
}

// Unchecked index: the code must be 0 to 41.
const std::string &espeak_phoneme(int code) { return espeak_names[code]; }

bool espeak_phoneme_matches(const std::string &reported, int code)
{
    const std::string &own = espeak_names[code];
    // Without this, an empty report would equal the empty name of a lead-in.
    if (own.empty())
        return false;
    if (reported == own)
        return true;
    for (const auto &[voiced, voiceless] : voicing_counterparts) {
        if ((own == voiced && reported == voiceless) || (own == voiceless && reported == voiced))
            return true;
    }
    // espeak-ng reports some palatalised variants with a trailing ';'
    return reported.size() > 1 && reported.back() == ';' &&
           reported.substr(0, reported.size() - 1) == own;
}

// Accepts any number, so it can go into messages: 30 gives "sz (30)", 42 gives "?".
std::string code_label(int code)
{
    if (code < 0 || code >= sound_code_count)
        return "?";
    return std::string(labels[code]) + " (" + std::to_string(code) + ")";
}

} // namespace voice_builder
