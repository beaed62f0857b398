// The request driver: one request runs the whole pipeline in a fixed order
// over the context.
#include "engine/request.h"

#include <climits>
#include <cstring>

#include "core/wav_image.h"
#include "phonetics/rule_matcher.h"
#include "pronunciation/pronounce_phrase.h"
#include "prosody/phrase_intonation.h"
#include "prosody/word_stress.h"
#include "synthesis/unit_sequencer.h"
#include "text/phrase_extraction.h"

namespace orvena {
namespace {

constexpr std::size_t longest_phrase = 500;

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
void apply_settings(engine_context &context, int32_t rate, int32_t pitch, int32_t volume, int32_t count)
{
    context.volume_level = clamp16(low16(wrapping_mul32(volume, 15) / 100), 0, 15);
    context.current_rate = clamp16(low16(rate), -10, 10);
    context.current_pitch = clamp16(low16(pitch), -10, 10);

    const int16_t pitch_value = static_cast<int16_t>(3 * context.current_pitch - 2);
    for (int32_t i = 0; i <= count; ++i) {
        context.rate_track[i] = context.current_rate;
        context.pitch_track[i] = pitch_value;
        context.amplitude_track[i] = context.volume_level;
    }
}

} // namespace

int speak_request(engine_context &context, const char *text, int32_t rate, int32_t pitch, int32_t volume,
                  phrase_melody *melody, const pronunciation_request *pronounce)
{
    context.input_consumed = 0;
    context.has_phoneme_string = false;
    if (text == nullptr || context.database_loaded != 1)
        return -1;

    byte phrase_buffer[phrase_buffer_size];
    byte letter_string[letter_string_size];

    const extracted_phrase phrase = extract_phrase(phrase_buffer, reinterpret_cast<const byte *>(text));
    context.input_consumed = phrase.taken;
    context.phrase_terminator = phrase.terminator;
    // The bytes taken are reported as an int; a phrase behind more bytes
    // than an int can count cannot be walked to, so it is refused.
    if (phrase.taken > static_cast<std::size_t>(INT_MAX))
        return -1;
    fold_to_lower_case(phrase_buffer);
    if (std::strlen(reinterpret_cast<const char *>(phrase_buffer)) > longest_phrase)
        return -1;
    if (make_letter_string(letter_string, phrase_buffer) == 0)
        return -1;
    int32_t count = letters_to_phonemes(letter_string, context.phoneme_string, phrase.terminator);
    if (count == -1)
        return -1;
    if (pronounce != nullptr)
        count = pronounce_phrase(letter_string, context.phoneme_string, count, pronounce->dictionary);
    context.has_phoneme_string = true;
    context.phoneme_count = count;

    // From here on the request always succeeds.
    apply_settings(context, rate, pitch, volume, count);
    if (melody == nullptr) {
        apply_word_stress(context, letter_string, context.phoneme_string, count);
        apply_phrase_intonation(context, context.phoneme_string, count);
    } else {
        // The plain contour's lengthening of a question's end stays; the
        // melody then lays the whole pitch track anew.
        stressed_vowels stressed;
        apply_word_stress(context, letter_string, context.phoneme_string, count, &stressed);
        apply_phrase_intonation(context, context.phoneme_string, count);
        apply_phrase_melody(context, letter_string, context.phoneme_string, count, stressed, *melody);
    }

    context.output_position = header_elements;
    sequence_units(context, context.phoneme_string, count);

    write_wav_header(context.output.samples);
    patch_wav_sizes(context.output_position, context.output.samples);
    *context.output.size = static_cast<unsigned int>(context.output_position);
    return 0;
}

} // namespace orvena
