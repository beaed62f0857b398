// The request driver: a phrase prepared from its text, then spoken by the
// stages in a fixed order over the context.
#include "engine/request.h"

#include <climits>
#include <cstring>

#include "pronunciation/pronounce_phrase.h"
#include "prosody/phrase_intonation.h"
#include "prosody/word_stress.h"
#include "synthesis/unit_sequencer.h"

namespace orvena {
namespace {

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
// arithmetic. Every position of the three tracks starts from them.
void apply_settings(engine_context &context, phrase_settings settings, int32_t count)
{
    context.volume_level = clamp16(low16(wrapping_mul32(settings.volume, 15) / 100), 0, 15);
    context.current_pitch = clamp16(low16(settings.pitch), -10, 10);
    const int16_t rate = clamp16(low16(settings.rate), -10, 10);

    const int16_t pitch_value = static_cast<int16_t>(3 * context.current_pitch - 2);
    for (int32_t i = 0; i <= count; ++i) {
        context.rate_track[i] = rate;
        context.pitch_track[i] = pitch_value;
        context.amplitude_track[i] = context.volume_level;
    }
}

// Word stress and the end contour, then, with a melody, the melody, which
// lays the whole pitch track anew (the contour's lengthening of a
// question's end stays).
void apply_prosody(engine_context &context, const byte *letter_string, int32_t count, phrase_melody *melody)
{
    if (melody == nullptr) {
        apply_word_stress(context, letter_string, context.phoneme_string, count);
        apply_phrase_intonation(context, context.phoneme_string, count);
        return;
    }
    stressed_vowels stressed;
    apply_word_stress(context, letter_string, context.phoneme_string, count, &stressed);
    apply_phrase_intonation(context, context.phoneme_string, count);
    apply_phrase_melody(context, letter_string, context.phoneme_string, count, stressed, *melody);
}

} // namespace

void prepare_phrase(prepared_phrase &phrase, const char *text)
{
    byte phrase_buffer[phrase_buffer_size];
    const extracted_phrase extracted = extract_phrase(phrase_buffer, reinterpret_cast<const byte *>(text));
    phrase.taken = extracted.taken;
    phrase.terminator = extracted.terminator;
    // The bytes taken are reported as an int; a phrase behind more bytes
    // than an int can count cannot be walked to, so it is not spoken.
    phrase.speakable = false;
    if (extracted.taken > static_cast<std::size_t>(INT_MAX))
        return;
    fold_to_lower_case(phrase_buffer);
    if (make_letter_string(phrase.letter_string, phrase_buffer) == 0)
        return;
    const void *end = std::memchr(phrase.letter_string, 0, static_cast<std::size_t>(longest_letter_string) + 1);
    phrase.speakable = end != nullptr;
}

spoken_phrase speak_phrase(engine_context &context, const prepared_phrase &phrase, phrase_settings settings,
                           phrase_melody *melody, const pronunciation_request *pronounce)
{
    context.phrase_terminator = phrase.terminator;
    int32_t count = letters_to_phonemes(phrase.letter_string, context.phoneme_string, phrase.terminator);
    if (count == -1)
        return {false, nullptr, 0};
    if (pronounce != nullptr)
        count = pronounce_phrase(phrase.letter_string, context.phoneme_string, count, pronounce->dictionary);
    context.has_phoneme_string = true;
    context.phoneme_count = count;

    apply_settings(context, settings, count);
    apply_prosody(context, phrase.letter_string, count, melody);

    // The samples follow the room for a WAV header, so that speak()'s
    // image is the output as it stands.
    context.output_position = header_elements;
    sequence_units(context, context.phoneme_string, count);
    return {true, context.output.samples + header_elements,
            static_cast<uint32_t>(context.output_position - header_elements)};
}

uint64_t sample_of_element(unsigned int element, uint64_t sample_count)
{
    const uint64_t sample = element < static_cast<unsigned int>(header_elements) ? 0 : element - header_elements;
    return sample < sample_count ? sample : sample_count;
}

} // namespace orvena
