// The source voice: espeak-ng's Polish with a Klatt source at a monotone
// pitch chosen so that one glottal period is a whole number of samples at
// 14000 Hz (the default voice: 140 Hz, 100 samples).
//
// espeak-ng finds voices only inside a data directory, so the source opens
// a private one in a temporary directory: links to every entry of the
// system's espeak-ng data plus the voice file under voices/test/.
#pragma once

#include <string>
#include <vector>

#include "signal_tools.h"

namespace voice_builder {


struct phoneme_event {
    double position;   // sample at 14000 Hz
    std::string name;  // espeak-ng phoneme mnemonic
};

struct rendering {
    signal samples;                     // 14000 Hz
    std::vector<phoneme_event> events;  // in time order
};

// Opens espeak-ng with the voice file, whose glottal period is period
// samples at 14000 Hz. Throws on failure, and when a source voice was
// opened before in this process (espeak-ng started a second time after
// espeak_Terminate never finishes a synthesis).
void open_source_voice(const std::string &voice_file, int period);
void close_source_voice();

// The glottal period of the source voice opened last, in samples at
// 14000 Hz, and its fundamental frequency.
int glottal_period();
double source_f0_hz();

// espeak-ng's version string and its system data directory.
std::string source_version();

// Renders espeak-ng phoneme input ("t'ata", without the [[ ]]). A rate of
// 0 keeps espeak-ng's default speed (175 words a minute).
rendering render_phonemes(const std::string &phonemes, int rate_wpm = 0);

// Renders text (UTF-8) through espeak-ng's own Polish rules.
rendering render_text(const std::string &text);

// The fundamental frequency of a sustained vowel of the source, in Hz,
// measured over many periods at 22050 Hz.
double measure_source_f0();

} // namespace voice_builder
