// The request driver: one call of speak runs the whole pipeline in a fixed
// order over the engine state.
#include <cstring>

#include <orvena/orvena.h>

#include "engine/engine_state.h"
#include "engine/voice_loading.h"
#include "engine/wav_image.h"
#include "phonetics/rule_matcher.h"
#include "prosody/phrase_intonation.h"
#include "prosody/word_stress.h"
#include "synthesis/unit_sequencer.h"
#include "text/phrase_extraction.h"

namespace orvena {
namespace {

constexpr int32_t longest_phrase = 500;

int16_t clamp16(int16_t value, int16_t low, int16_t high)
{
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return value;
}

// Settings are kept as the low 16 bits of the arguments, read as signed
// and clamped; volume is scaled to 0..15 first, in wrapping 32-bit
// arithmetic.
void apply_settings(int32_t rate, int32_t pitch, int32_t volume, int32_t count)
{
    engine.volume_level = low16(wrapping_mul32(volume, 15) / 100);
    engine.current_rate = low16(rate);
    engine.current_pitch = low16(pitch);
    engine.volume_level = clamp16(engine.volume_level, 0, 15);
    engine.current_rate = clamp16(engine.current_rate, -10, 10);
    engine.current_pitch = clamp16(engine.current_pitch, -10, 10);

    const int16_t pitch_value = static_cast<int16_t>(3 * engine.current_pitch - 2);
    for (int32_t i = 0; i <= count; ++i) {
        engine.rate_track[i] = engine.current_rate;
        engine.pitch_track[i] = pitch_value;
        engine.amplitude_track[i] = engine.volume_level;
    }
}

} // namespace
} // namespace orvena

using namespace orvena;

extern "C" int speak(const char *text, int rate, int pitch, int volume)
{
    engine.input_consumed = 0;
    engine.phoneme_count = -1;
    if (text == nullptr)
        return -1;

    if (engine.database_loaded == 0)
        load_voice_database();
    if (engine.database_loaded != 1)
        return -1;

    byte phrase_buffer[phrase_buffer_size];
    byte letter_string[letter_string_size];

    engine.input_position = 0;
    const int32_t taken = extract_phrase(phrase_buffer, reinterpret_cast<const byte *>(text));
    engine.input_consumed = engine.input_position;
    if (taken == 0)
        return -1;
    fold_to_lower_case(phrase_buffer);
    if (std::strlen(reinterpret_cast<const char *>(phrase_buffer)) > longest_phrase)
        return -1;
    if (make_letter_string(letter_string, phrase_buffer) == 0)
        return -1;
    const int32_t count = letters_to_phonemes(letter_string, engine.phoneme_string);
    if (count == -1)
        return -1;
    engine.phoneme_count = count;

    // From here on the request always succeeds.
    apply_settings(rate, pitch, volume, count);
    apply_word_stress(letter_string, engine.phoneme_string, count);
    apply_phrase_intonation(engine.phoneme_string, count);

    engine.output_position = header_elements;
    sequence_units(engine.phoneme_string, count);

    write_wav_header(sygnal_wyj);
    patch_wav_sizes(engine.output_position, sygnal_wyj);
    wielkosc_sygn = static_cast<unsigned int>(engine.output_position);
    return 0;
}
