#include "walker/ssml_speech.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "normaliser/readers.h"
#include "text/input_decoding.h"
#include "normaliser/spoken_forms.h"
#include "text/ssml_reader.h"
#include "walker/character_feed.h"
#include "walker/engine.h"
#include "walker/input_feed.h"

namespace orvena {
namespace {

bool pull_character(void *source, decoded_char &out) { return static_cast<char_source *>(source)->next(out); }

int16_t rounded(double value, double low, double high)
{
    // Written as a negated test so that a NaN becomes low as well. The logarithm of a negative
    // ratio arrives here as one, and it must not reach lround.
    if (!(value > low))
        value = low;
    if (value > high)
        value = high;
    return static_cast<int16_t>(std::lround(value));
}

// Engine rate steps for a speed: +10 is twice as fast.
double rate_steps(double multiple) { return multiple > 0 ? 10.0 * std::log2(multiple) : -10.0; }

// Engine pitch steps for a frequency ratio: each step takes 3 samples off
// the voice's period of 100 samples at step 0.
double pitch_steps(double ratio) { return ratio > 0 ? (100.0 - 100.0 / ratio) / 3.0 : -10.0; }

// Doubling this to 280 Hz makes pitch_steps give (100 - 50) / 3 = 16.7, which the callers then
// limit to their own range.
constexpr double base_frequency = 140.0;  // Hz at pitch step 0

// The frequency ratio of a number of pitch steps: pitch_steps turned round.
double step_ratio(double steps) { return 100.0 / (100.0 - 3.0 * steps); }

// The pitch levels x-low to x-high in engine steps.
constexpr int16_t pitch_level_steps[5] = {-8, -4, 0, 4, 8};

// values runs from x-low to x-high. A level without a case takes the middle one, so callers that
// want something else for default_level or silent test for it first.
int16_t level_value(ssml_level level, const int16_t (&values)[5])
{
    switch (level) {
    case ssml_level::x_low: return values[0];
    case ssml_level::low: return values[1];
    case ssml_level::high: return values[3];
    case ssml_level::x_high: return values[4];
    default: return values[2];
    }
}

// The melody's width for a prosody range: levels from 40 to 180 %, a
// change in percent, or in semitones (or Hz at the voice's pitch) added
// to the usual 5 semitones; 0 where the range is absent.
int16_t range_percent(const ssml_prosody_value &range)
{
    constexpr double usual_semitones = 5.0;
    static constexpr int16_t levels[5] = {40, 70, 100, 140, 180};
    switch (range.kind) {
    case ssml_value_kind::level:
        return range.level == ssml_level::default_level ? int16_t{100} : level_value(range.level, levels);
    case ssml_value_kind::relative_percent:
        // The floor is 1 and not 0, because 0 is the answer for an absent range. A change of -100
        // therefore gives 1.
        return rounded(100.0 + range.number, 1, 300);
    case ssml_value_kind::semitones:
        // +5 semitones double the usual 5 and give 200; -5 would give 0 and is held at 1.
        return rounded(100.0 * (usual_semitones + range.number) / usual_semitones, 1, 300);
    case ssml_value_kind::hertz:
        // The change in Hz is first turned into semitones at 140 Hz: +20 Hz is 2.31 semitones, and
        // 7.31 out of 5 gives 146.
        return rounded(100.0 * (usual_semitones + 12.0 * std::log2((base_frequency + range.number) / base_frequency)) /
                           usual_semitones,
                       1, 300);
    case ssml_value_kind::absolute:
        // The number is the full width in Hz, laid evenly around 140. A width of 40 runs from 120
        // to 160 Hz, which is 4.98 semitones and so 100 percent. From 280 Hz on the lower edge
        // would reach zero, so it is held at 1 Hz to keep the division and the logarithm defined.
        return rounded(100.0 * 12.0 * std::log2((base_frequency + range.number / 2) /
                                                 (base_frequency > range.number / 2 ? base_frequency - range.number / 2
                                                                                    : 1.0)) /
                           usual_semitones,
                       1, 300);
    default:
        return 0;
    }
}

// Eighths of a semitone for a frequency ratio; none is below any voice.
double eighths_of(double ratio)
{
    // An octave, ratio 2, is 8 x 12 = 96 eighths. Zero and negative ratios have no usable
    // logarithm and take the lowest offset.
    return ratio > 0 ? 8.0 * 12.0 * std::log2(ratio) : -static_cast<double>(farthest_contour_offset);
}

// A contour's pitch target as a move of the melody: relative targets move
// it from the pitch it is laid around, absolute ones and the levels stand
// against the voice's pitch at step 0, where prosody pitch puts them.
int16_t contour_offset(const ssml_prosody_value &pitch)
{
    // A pitch that is absent or at its default level leaves this at 0, which does not move the
    // melody. The level high is 4 steps, a ratio of 100 / 88, and comes to 17.7 eighths before
    // rounding.
    double eighths = 0.0;
    switch (pitch.kind) {
    case ssml_value_kind::level:
        if (pitch.level != ssml_level::default_level)
            eighths = eighths_of(step_ratio(level_value(pitch.level, pitch_level_steps)));
        break;
    case ssml_value_kind::semitones: eighths = 8.0 * pitch.number; break;
    case ssml_value_kind::hertz: eighths = eighths_of((base_frequency + pitch.number) / base_frequency); break;
    case ssml_value_kind::relative_percent: eighths = eighths_of(1.0 + pitch.number / 100.0); break;
    case ssml_value_kind::absolute: eighths = eighths_of(pitch.number / base_frequency); break;
    default: break;
    }
    return rounded(eighths, -farthest_contour_offset, farthest_contour_offset);
}

pitch_contour contour_of(const ssml_contour &contour)
{
    static_assert(ssml_most_contour_points <= static_cast<std::size_t>(contour_capacity),
                  "the melody takes every point the reader hands out");
    pitch_contour c{};
    // Positions are stored in tenths of the reader's unit, so 25 becomes 250, and values outside 0
    // to 1000 are drawn in to the nearest end.
    for (std::size_t k = 0; k < contour.count; ++k)
        c.points[k] = {rounded(10.0 * contour.points[k].position, 0, 1000), contour_offset(contour.points[k].pitch)};
    c.count = static_cast<int32_t>(contour.count);
    return c;
}

// What a prosody element does to the settings.
prosody_change prosody_of(const ssml_item &item)
{
    // A mode of 1 goes with a value that stands by itself, a mode of 2 with one that is relative.
    // Zeroing the whole change first leaves the mode at 0 wherever an attribute is absent or at
    // its default level.
    prosody_change c{};
    const ssml_prosody_value &rate = item.rate;
    if (rate.kind == ssml_value_kind::level && rate.level != ssml_level::default_level) {
        static constexpr int16_t levels[5] = {-10, -5, 0, 5, 10};
        c.rate_mode = 1;
        c.rate = level_value(rate.level, levels);
    } else if (rate.kind == ssml_value_kind::absolute) {
        c.rate_mode = 1;
        // A rate of 2 gives +10 and one of 0.5 gives -10, so anything faster or slower than that
        // is held at the ends.
        c.rate = rounded(rate_steps(rate.number), -10, 10);
    } else if (rate.kind == ssml_value_kind::relative_percent) {
        c.rate_mode = 2;
        // A relative change may span 20 steps, the full distance between the absolute ends -10 and
        // +10. +50 percent is 10 x log2(1.5) = 5.85, stored as 6.
        c.rate = rounded(rate_steps(1.0 + rate.number / 100.0), -20, 20);
    }

    const ssml_prosody_value &pitch = item.pitch;
    if (pitch.kind == ssml_value_kind::level && pitch.level != ssml_level::default_level) {
        c.pitch_mode = 1;
        c.pitch = level_value(pitch.level, pitch_level_steps);
    } else if (pitch.kind == ssml_value_kind::absolute) {
        c.pitch_mode = 1;
        // 154 Hz is a ratio of 1.1, which is (100 - 90.9) / 3 = 3.03 and so step 3.
        c.pitch = rounded(pitch_steps(pitch.number / base_frequency), -10, 10);
    } else if (pitch.kind == ssml_value_kind::semitones) {
        c.pitch_mode = 2;
        // The steps are even in period and not in semitones, so up and down differ before
        // rounding: +2 semitones are 3.64 steps, -2 are -4.08.
        c.pitch = rounded(pitch_steps(std::pow(2.0, pitch.number / 12.0)), -20, 20);
    } else if (pitch.kind == ssml_value_kind::hertz) {
        c.pitch_mode = 2;
        c.pitch = rounded(pitch_steps((base_frequency + pitch.number) / base_frequency), -20, 20);
    } else if (pitch.kind == ssml_value_kind::relative_percent) {
        c.pitch_mode = 2;
        c.pitch = rounded(pitch_steps(1.0 + pitch.number / 100.0), -20, 20);
    }

    c.range_percent = range_percent(item.range);
    c.contour = contour_of(item.contour);

    const ssml_prosody_value &volume = item.volume;
    if (volume.kind == ssml_value_kind::level && volume.level != ssml_level::default_level) {
        static constexpr int16_t levels[5] = {20, 45, 70, 85, 100};
        c.volume_mode = 1;
        // level_value has no case for silent and would give the middle value 70, so silence is
        // picked out before the call.
        c.volume = volume.level == ssml_level::silent ? int16_t{0} : level_value(volume.level, levels);
    } else if (volume.kind == ssml_value_kind::absolute) {
        c.volume_mode = 1;
        c.volume = rounded(volume.number, 0, 100);
    } else if (volume.kind == ssml_value_kind::decibels) {
        c.volume_mode = 2;
        // Relative volume is kept as a percentage factor: +6 dB gives 200 and -6 dB gives 50. The
        // ceiling of 10000 is a hundredfold gain and still fits in int16_t.
        c.volume = rounded(100.0 * std::pow(10.0, volume.number / 20.0), 0, 10000);
    } else if (volume.kind == ssml_value_kind::relative_percent) {
        c.volume_mode = 2;
        c.volume = rounded(100.0 + volume.number, 0, 10000);
    }
    return c;
}

// The values are listed in the member order of prosody_change, so reordering its members changes
// what these lines mean. A level without a case returns zeros, but take_item still pushes that
// frame, so the end of the element has one to remove.
prosody_change emphasis_of(ssml_emphasis level)
{
    switch (level) {
    case ssml_emphasis::strong: return {2, 2, 0, -2, 2, 0, 180, 0, {}};
    case ssml_emphasis::moderate: return {2, 2, 0, -1, 1, 0, 140, 0, {}};
    case ssml_emphasis::reduced: return {2, 2, 2, 1, -1, 85, 50, 0, {}};
    default: return {};
    }
}

// A break's length when its element gives no time.
uint32_t strength_milliseconds(ssml_strength strength)
{
    switch (strength) {
    case ssml_strength::none: return 0;
    case ssml_strength::x_weak: return 100;
    case ssml_strength::weak: return 250;
    case ssml_strength::strong: return 700;
    case ssml_strength::x_strong: return 1000;
    default: return 400;
    }
}

// Knows only the basic Latin and the Polish capitals; other characters come back as they are. It
// serves the lookup in letter_name, and the character itself is added unchanged when no name is
// found.
char32_t lower_case(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    switch (c) {
    case U'Ą': return U'ą';
    case U'Ć': return U'ć';
    case U'Ę': return U'ę';
    case U'Ł': return U'ł';
    case U'Ń': return U'ń';
    case U'Ó': return U'ó';
    case U'Ś': return U'ś';
    case U'Ź': return U'ź';
    case U'Ż': return U'ż';
    default: return c;
    }
}

bool is_digit_char(char32_t c) { return c >= U'0' && c <= U'9'; }

// The text of a say-as element that is read as a whole (ordinal, date).
struct collected_text {
    char32_t characters[64];
    std::size_t count;
    std::size_t offset, end;  // the span of what was collected
    bool overflowed;
};

// Lives for the second pass only, while the prosody frames themselves are kept in the engine's
// walk.
struct ssml_walk {
    orvena_engine &engine;
    ssml_interpretation say_as = ssml_interpretation::unknown;
    bool in_say_as = false;
    char say_as_format[16] = "";
    collected_text collected{};
    char32_t alias[ssml_longest_value] = {};
    std::size_t alias_length = 0;
    std::size_t sub_offset = 0;
    int32_t pushed[ssml_deepest_nesting] = {};  // per open element: prosody frames it pushed
    int32_t depth = 0;
};

bool push_change(ssml_walk &w, const prosody_change &change)
{
    text_walk &walk = w.engine.walk;
    if (!flush_walk(w.engine, go_on_without_pause))
        return false;
    if (walk.prosody_count < prosody_depth)
        walk.prosody[walk.prosody_count++] = change;
    return true;
}

bool pop_change(ssml_walk &w)
{
    text_walk &walk = w.engine.walk;
    if (!flush_walk(w.engine, go_on_without_pause))
        return false;
    if (walk.prosody_count > 0)
        --walk.prosody_count;
    return true;
}

// Digits as numbers in their own words, one word a digit.
bool add_digit_words(ssml_walk &w, char32_t c, std::size_t offset, std::size_t length)
{
    char word[16];
    std::snprintf(word, sizeof word, "%s ", digit_word(static_cast<unsigned>(c - U'0')));
    return add_words(w.engine, word, offset, length);
}

// A character of a say-as element, by its interpretation.
bool add_say_as_character(ssml_walk &w, const decoded_char &c)
{
    switch (w.say_as) {
    case ssml_interpretation::characters: {
        if (is_digit_char(c.value))
            return add_digit_words(w, c.value, c.offset, c.length);
        const char *name = letter_name(lower_case(c.value));
        if (name == nullptr)
            return add_character(w.engine, c.value, c.offset, c.length);
        char word[32];
        std::snprintf(word, sizeof word, "%s ", name);
        return add_words(w.engine, word, c.offset, c.length);
    }
    case ssml_interpretation::digits:
        if (is_digit_char(c.value))
            return add_digit_words(w, c.value, c.offset, c.length);
        return add_character(w.engine, c.value, c.offset, c.length);
    // "+48 22-33" goes into the walk as "plus 48,22,33": digits pass unchanged, and separators
    // become commas.
    case ssml_interpretation::telephone:
        // Its groups are read as numbers, with a pause between them.
        if (c.value == U' ' || c.value == U'-' || c.value == U'.' || c.value == U'/' || c.value == U'(' ||
            c.value == U')')
            return add_character(w.engine, U',', c.offset, c.length);
        if (c.value == U'+')
            return add_words(w.engine, "plus ", c.offset, c.length);
        return add_character(w.engine, c.value, c.offset, c.length);
    case ssml_interpretation::ordinal:
    case ssml_interpretation::date: {
        // Nothing is spoken yet: the reading depends on the whole text, so speak_collected does it
        // when the element ends.
        collected_text &t = w.collected;
        if (t.count == 0)
            t.offset = c.offset;
        // The end moves on even when the buffer is full, so the span still covers the whole text
        // of the element.
        t.end = c.offset + c.length;
        if (t.count < sizeof t.characters / sizeof t.characters[0])
            t.characters[t.count++] = c.value;
        else
            t.overflowed = true;
        return true;
    }
    default:
        return add_character(w.engine, c.value, c.offset, c.length);
    }
}

// Reads what an ordinal or date element collected; what cannot be read
// that way is spoken as it stands.
bool speak_collected(ssml_walk &w)
{
    collected_text &t = w.collected;
    if (t.count == 0)
        return true;
    // The normaliser's readers, the words running text has for them.
    char words[256];
    const bool read = !t.overflowed && read_as(w.say_as == ssml_interpretation::ordinal ? given_kind::ordinal
                                                                                       : given_kind::date,
                                               t.characters, t.count, w.say_as_format, words, sizeof words);
    bool ok = true;
    if (read) {
        char padded[260];
        std::snprintf(padded, sizeof padded, "%s ", words);
        ok = add_words(w.engine, padded, t.offset, t.end - t.offset);
    } else {
        // The characters collected lost their own spans; they share the span.
        for (std::size_t i = 0; i < t.count && ok; ++i)
            ok = add_character(w.engine, t.characters[i], t.offset, t.end - t.offset);
    }
    t.count = 0;
    t.overflowed = false;
    return ok;
}

// A break: the phrase before it ends without a pause of its own, and the
// break's silence follows.
bool take_pause(orvena_engine &engine, const ssml_item &item)
{
    const uint32_t ms = item.break_timed ? item.break_milliseconds : strength_milliseconds(item.strength);
    if (!item.break_timed && item.strength == ssml_strength::none)
        return true;
    return flush_walk(engine, go_on_without_pause) &&
           speak_silence(engine, static_cast<uint64_t>(ms) * ORVENA_SAMPLE_RATE / 1000);
}

bool start_say_as(ssml_walk &w, const ssml_item &item)
{
    if (!flush_walk(w.engine, go_on_without_pause))
        return false;
    w.in_say_as = true;
    w.say_as = item.interpretation;
    write_utf8(item.text, item.text_length, w.say_as_format, sizeof w.say_as_format);
    w.collected.count = 0;
    return true;
}

bool start_sub(ssml_walk &w, const ssml_item &item)
{
    if (!flush_walk(w.engine, go_on_without_pause))
        return false;
    w.alias_length = item.text_length < ssml_longest_value ? item.text_length : ssml_longest_value;
    std::memcpy(w.alias, item.text, w.alias_length * sizeof(char32_t));
    w.sub_offset = item.offset;
    return true;
}

bool end_sub(ssml_walk &w, const ssml_item &item)
{
    // The alias stands for the whole element.
    const std::size_t length = item.offset + item.length - w.sub_offset;
    for (std::size_t i = 0; i < w.alias_length; ++i)
        if (!add_character(w.engine, w.alias[i], w.sub_offset, length))
            return false;
    return flush_walk(w.engine, go_on_without_pause);
}

bool take_mark(orvena_engine &engine, const ssml_item &item)
{
    char name[mark_name_capacity];
    write_utf8(item.text, item.text_length, name, sizeof name);
    return add_mark(engine, name);
}

bool take_item(ssml_walk &w, const ssml_item &item)
{
    orvena_engine &engine = w.engine;
    switch (item.kind) {
    case ssml_item_kind::text:
        if (w.in_say_as)
            return add_say_as_character(w, {item.character, item.offset, item.length});
        return feed_character(engine, item.character, item.offset, item.length);
    case ssml_item_kind::paragraph_start:
    case ssml_item_kind::paragraph_end:
    case ssml_item_kind::sentence_start:
    case ssml_item_kind::sentence_end:
        // A sentence ends here, with the fall of a full stop where its
        // text has no punctuation of its own.
        if (!flush_walk(engine, '.'))
            return false;
        engine.walk.sentence_pending = true;
        return true;
    case ssml_item_kind::pause:
        return take_pause(engine, item);
    case ssml_item_kind::prosody_start:
        return push_change(w, prosody_of(item));
    case ssml_item_kind::emphasis_start:
        return push_change(w, emphasis_of(item.emphasis));
    case ssml_item_kind::prosody_end:
    case ssml_item_kind::emphasis_end:
        return pop_change(w);
    case ssml_item_kind::say_as_start:
        return start_say_as(w, item);
    case ssml_item_kind::say_as_end:
        w.in_say_as = false;
        return speak_collected(w) && flush_walk(engine, go_on_without_pause);
    case ssml_item_kind::sub_start:
        return start_sub(w, item);
    case ssml_item_kind::sub_end:
        return end_sub(w, item);
    case ssml_item_kind::mark:
        return take_mark(engine, item);
    default:
        return true;
    }
}

// The reader and the walk live in the engine's own room, for one call or
// for a whole stream.
struct ssml_pass {
    ssml_reader reader;
    ssml_walk walk;
    ssml_item item;
    ssml_cut_finder finder;
    int input;
    std::size_t unit_size;
    std::size_t offset;  // input units handed to the reader so far
};
static_assert(sizeof(ssml_pass) <= ssml_storage_size, "the engine keeps room for the SSML reader");
static_assert(ssml_carry_size >= 2 * (ssml_longest_markup + 256), "the carry holds the longest markup");

constexpr std::size_t carry_units_of(std::size_t unit_size) { return ssml_carry_size / unit_size; }

// The pass begin_ssml_stream made in the engine's room.
ssml_pass &pass_of(orvena_engine &engine)
{
    return *std::launder(reinterpret_cast<ssml_pass *>(engine.ssml_storage));
}

int ssml_fault(orvena_engine &engine, const ssml_error &error)
{
    std::snprintf(engine.message, sizeof engine.message, "malformed SSML at offset %zu: %s", error.offset,
                  error.message != nullptr ? error.message : "");
    engine.error_offset = error.offset;
    return ORVENA_ERROR_SSML;
}

int encoding_fault(orvena_engine &engine, int input, std::size_t offset)
{
    std::snprintf(engine.message, sizeof engine.message, "the text is not valid %s at offset %zu",
                  input == ORVENA_INPUT_UTF16 ? "UTF-16" : "UTF-8", offset);
    engine.error_offset = offset;
    return ORVENA_ERROR_ENCODING;
}

// Reads count units, which end where the reader stands between items (or
// at the end of the document, when last), speaking their items.
int read_part(orvena_engine &engine, ssml_pass &pass, const unsigned char *units, std::size_t count, bool last)
{
    char_source source(units, count, encoding_of(pass.input), pass.offset);
    pass.reader.resume(&source, last);
    while (pass.reader.next(pass.item))
        if (!take_item(pass.walk, pass.item))
            return ORVENA_STOPPED;
    pass.offset += count;
    if (source.failed())
        return encoding_fault(engine, pass.input, source.error_offset());
    if (pass.reader.error() != nullptr) {
        const int status = ssml_fault(engine, *pass.reader.error());
        // What came before the fault is heard before the call says so.
        if (!flush_normaliser(engine) || !flush_walk(engine, 0))
            return ORVENA_STOPPED;
        return status;
    }
    return ORVENA_OK;
}

uint32_t unit_at(const unsigned char *units, std::size_t i, std::size_t unit_size)
{
    if (unit_size == 1)
        return units[i];
    uint16_t unit;
    std::memcpy(&unit, units + 2 * i, 2);
    return unit;
}

// The most units of count, counted from the start, that end at the end
// of a character.
std::size_t whole_characters(const unsigned char *units, std::size_t count, int input)
{
    const std::size_t size = unit_size(input);
    std::size_t n = count;
    for (std::size_t back = 0; n > 0 && back < 4; ++back) {
        const uint32_t u = unit_at(units, n - 1, size);
        if (input == ORVENA_INPUT_UTF8 ? u < 0x80 : input == ORVENA_INPUT_UTF16 ? !(u >= 0xD800 && u <= 0xDBFF) : true)
            return n;
        if (input == ORVENA_INPUT_UTF8 && u >= 0xC0)
            return n - 1;  // the lead of a character the part cuts
        --n;
    }
    return count;  // no boundary near the end: malformed, the decoder says so
}

// No cut came for longer than any markup may be: the units waiting are
// handed on as they are, up to a character's end, and the reader finds a
// tag or reference too long (or, in text without ASCII, reads it on).
int hand_on_uncut(orvena_engine &engine, ssml_pass &pass, const unsigned char *units, std::size_t count,
                  std::size_t &handed)
{
    handed = whole_characters(units, count, pass.input);
    pass.finder.restart();
    return read_part(engine, pass, units, handed, false);
}

} // namespace

int speak_ssml(orvena_engine &engine, const void *text, std::size_t length, int input, bool lenient)
{
    if (!lenient) {
        // First the whole document is checked: nothing is spoken of a
        // malformed one.
        char_source source(text, length, encoding_of(input), 0);
        auto *check = new (engine.ssml_storage) ssml_reader(pull_character, &source);
        ssml_item item;
        while (check->next(item)) {
        }
        const ssml_error *error = check->error();
        const int status = error != nullptr ? ssml_fault(engine, *error) : ORVENA_OK;
        check->~ssml_reader();
        if (status != ORVENA_OK)
            return status;
    }
    begin_ssml_stream(engine, input, lenient);
    ssml_pass &pass = pass_of(engine);
    const int status = read_part(engine, pass, static_cast<const unsigned char *>(text), length, true);
    pass.~ssml_pass();
    return status;
}

void begin_ssml_stream(orvena_engine &engine, int input, bool lenient)
{
    new (engine.ssml_storage) ssml_pass{
        ssml_reader(pull_character, nullptr, lenient ? ssml_reading::lenient : ssml_reading::strict),
        ssml_walk{engine}, {}, {}, input, unit_size(input), 0};
    pass_of(engine).reader.more_input_comes();
    engine.ssml_carry_length = 0;
}

// Adds one unit to the carry, handing on the carry's first piece when the
// carry is full.
int carry_unit(orvena_engine &engine, ssml_pass &pass, const unsigned char *unit)
{
    const std::size_t size = pass.unit_size;
    unsigned char *carry = engine.ssml_carry;
    std::size_t &carried = engine.ssml_carry_length;  // units
    if (carried == carry_units_of(size)) {
        std::size_t handed = 0;
        const int status = hand_on_uncut(engine, pass, carry, carried, handed);
        if (status != ORVENA_OK)
            return status;
        std::memmove(carry, carry + handed * size, (carried - handed) * size);
        carried -= handed;
    }
    std::memcpy(carry + carried * size, unit, size);
    ++carried;
    return ORVENA_OK;
}

// Reads the units of a part from first up to end, if there are any.
int read_units(orvena_engine &engine, ssml_pass &pass, const unsigned char *units, std::size_t first,
               std::size_t end)
{
    if (end <= first)
        return ORVENA_OK;
    return read_part(engine, pass, units + first * pass.unit_size, end - first, false);
}

// Units wait in the engine's carry only from the last cut to the end of a
// part; what lies between two cuts of one part is read where it is.
int write_ssml_stream(orvena_engine &engine, const void *text, std::size_t count)
{
    ssml_pass &pass = pass_of(engine);
    const std::size_t size = pass.unit_size;
    const std::size_t capacity = carry_units_of(size);
    const auto *units = static_cast<const unsigned char *>(text);
    unsigned char *carry = engine.ssml_carry;
    std::size_t &carried = engine.ssml_carry_length;  // units
    std::size_t from = 0;      // units of this part not yet read nor carried
    std::size_t last_cut = 0;  // the last cut found in this part, from on
    for (std::size_t i = 0; i < count; ++i) {
        const bool cut = pass.finder.cut_before(unit_at(units, i, size));
        if (carried > 0 && !cut) {
            const int status = carry_unit(engine, pass, units + i * size);
            if (status != ORVENA_OK)
                return status;
            from = last_cut = i + 1;
            continue;
        }
        if (carried > 0) {
            const int status = read_part(engine, pass, carry, carried, false);
            carried = 0;
            from = last_cut = i;
            if (status != ORVENA_OK)
                return status;
        }
        if (cut) {
            last_cut = i;
        } else if (i + 1 - last_cut >= capacity) {
            std::size_t handed = 0;
            int status = read_units(engine, pass, units, from, last_cut);
            if (status == ORVENA_OK)
                status = hand_on_uncut(engine, pass, units + last_cut * size, i + 1 - last_cut, handed);
            if (status != ORVENA_OK)
                return status;
            from = last_cut = last_cut + handed;
        }
    }
    if (carried > 0)
        return ORVENA_OK;
    const int status = read_units(engine, pass, units, from, last_cut);
    if (status != ORVENA_OK)
        return status;
    std::memcpy(carry, units + last_cut * size, (count - last_cut) * size);
    carried = count - last_cut;
    return ORVENA_OK;
}

int end_ssml_stream(orvena_engine &engine)
{
    ssml_pass &pass = pass_of(engine);
    const int status = read_part(engine, pass, engine.ssml_carry, engine.ssml_carry_length, true);
    engine.ssml_carry_length = 0;
    pass.~ssml_pass();
    return status;
}

} // namespace orvena
