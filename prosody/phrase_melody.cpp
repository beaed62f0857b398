#include "prosody/phrase_melody.h"

#include <cstring>

#include "phonetics/phoneme_codes.h"
#include "prosody/melody_tables.h"
#include "prosody/word_lists.h"

namespace orvena {
namespace {

constexpr byte blank = ' ';
// Neighbouring pairs differ by at most a semitone and a half, so a
// glide is heard as a glide, not as a step.
constexpr int32_t largest_step = 12;
// Far beyond any voice's range: the search for the range stops there.
constexpr int32_t farthest_reach = 4 * eighths_per_octave;
// Syllables of a sentence counted at most (a text without a full stop is
// one sentence).
constexpr int32_t longest_counted_sentence = 100000;
// Vowel periods shorter than this cannot carry a melody.
constexpr int32_t shortest_vowel_period = 16;

// The positions of a phrase's vowels, in order.
struct phrase_vowels {
    int16_t positions[phoneme_capacity + 1];
    int32_t count;
};

void find_vowels(const byte *phoneme_string, int32_t count, phrase_vowels &vowels)
{
    int32_t n = 0;
    for (int32_t i = 0; i <= count; ++i) {
        vowels.positions[n] = static_cast<int16_t>(i);
        n += is_vowel_code(phoneme_string[i]) ? 1 : 0;
    }
    vowels.count = n;
}

// The words of a phrase: in the letter string, and as spans of the phoneme
// string between boundary markers, each with the vowel word stress would
// pick in it on its own: the penultimate one, or the only one; 0 when the
// word has none.
constexpr int32_t word_capacity = phoneme_capacity / 2 + 1;
struct phrase_words {
    int16_t letter_start[word_capacity];
    int16_t letter_length[word_capacity];
    int32_t letters;
    int16_t phoneme_end[word_capacity];  // the last position of each word
    int16_t main_vowel[word_capacity];
    int16_t vowel_count[word_capacity];
    int32_t phonemes;
};

void find_words(const byte *letter_string, const byte *phoneme_string, int32_t count, const phrase_vowels &vowels,
                phrase_words &words)
{
    words.letters = 0;
    const int32_t n = static_cast<int32_t>(std::strlen(reinterpret_cast<const char *>(letter_string)));
    for (int32_t t = 0; t < n && words.letters < word_capacity;) {
        while (t < n && letter_string[t] == blank)
            ++t;
        const int32_t start = t;
        while (t < n && letter_string[t] != blank)
            ++t;
        if (t > start) {
            words.letter_start[words.letters] = static_cast<int16_t>(start);
            words.letter_length[words.letters] = static_cast<int16_t>(t - start);
            ++words.letters;
        }
    }
    // A span of pause markers alone is no word.
    words.phonemes = 0;
    bool in_word = false;
    for (int32_t p = 0; p <= count; ++p) {
        const bool boundary = phoneme_string[p] == word_boundary_marker;
        in_word = in_word || is_sound_code(phoneme_string[p]);
        if (in_word && (boundary || p == count) && words.phonemes < word_capacity) {
            words.phoneme_end[words.phonemes++] = static_cast<int16_t>(boundary ? p - 1 : p);
            in_word = false;
        }
    }
    // Every position up to the last word's end belongs to a word.
    int32_t v = 0;
    for (int32_t k = 0; k < words.phonemes; ++k) {
        const int32_t first = v;
        while (v < vowels.count && vowels.positions[v] <= words.phoneme_end[k])
            ++v;
        const int32_t before = v - first >= 2 ? vowels.positions[v - 2] : 0;
        const int32_t last = v - first >= 1 ? vowels.positions[v - 1] : 0;
        words.main_vowel[k] = static_cast<int16_t>(before != 0 ? before : last);
        words.vowel_count[k] = static_cast<int16_t>(v - first);
    }
}

// Whether word (length bytes) is an entry of list, whole. Only the places
// where its first letter stands are looked at.
bool is_entry(const word_list &list, const byte *word, int32_t length)
{
    if (length <= 0 || ((list.first_letters[filtered_length(length)][word[0] >> 5] >> (word[0] & 31u)) & 1u) == 0)
        return false;
    const byte *const end = list.entries + list.length;
    for (const byte *at = list.entries; at < end;) {
        const auto *found = static_cast<const byte *>(std::memchr(at, word[0], static_cast<std::size_t>(end - at)));
        if (found == nullptr)
            return false;
        if (found > list.entries && found[-1] == '$' && found + length < end && found[length] == '$' &&
            std::memcmp(found, word, static_cast<std::size_t>(length)) == 0)
            return true;
        at = found + 1;
    }
    return false;
}

bool word_is(const byte *letter_string, const phrase_words &words, int32_t k, const word_list &list)
{
    if (k < 0 || k >= words.letters)
        return false;
    return is_entry(list, letter_string + words.letter_start[k], words.letter_length[k]);
}

// The word a sentence starts with, once the conjunctions in front of it
// are passed over; -1 when there is none.
int32_t first_word(const byte *letter_string, const phrase_words &words)
{
    int32_t k = 0;
    while (k < words.letters && word_is(letter_string, words, k, opening_words))
        ++k;
    return k < words.letters ? k : -1;
}

// What a sentence is, from the byte that ends it and whether its first
// word asks for something.
sentence_kind kind_of(byte sentence_end, bool opens_with_question_word)
{
    if (sentence_end != '?')
        return sentence_kind::statement;
    return opens_with_question_word ? sentence_kind::word_question : sentence_kind::yes_no_question;
}

phrase_ending ending_of(byte terminator, sentence_kind kind)
{
    switch (terminator) {
    case 0:
    case '.':
        return phrase_ending::statement;
    case '!':
        return phrase_ending::exclamation;
    case '?':
        return kind == sentence_kind::word_question ? phrase_ending::word_question : phrase_ending::yes_no_question;
    case ',':
    case ';':
    case ':':
    case '-':
        return phrase_ending::continuation;
    default:
        return phrase_ending::open;
    }
}

// The word a position belongs to (positions between words count to the
// word after them).
int32_t word_at(const phrase_words &words, int32_t position)
{
    int32_t k = 0;
    while (k < words.phonemes && words.phoneme_end[k] < position)
        ++k;
    return k;
}

int32_t main_vowel_of_word(const phrase_words &words, int32_t k)
{
    return k >= 0 && k < words.phonemes ? words.main_vowel[k] : 0;
}

// Accents and range are taken between none and three times the usual.
int16_t within_percent(int16_t percent) { return percent < 0 ? int16_t{0} : percent > 300 ? int16_t{300} : percent; }

int32_t scaled(int32_t value, int32_t percent) { return value * percent / 100; }

int32_t between(int32_t from, int32_t to, int32_t step, int32_t steps)
{
    return steps == 0 ? to : from + (to - from) * step / steps;
}

// u[i] = between(from, to, i - origin, steps) for i from first to last,
// where 0 <= i - origin <= steps and from and to are 16-bit values: one
// division for the whole line, not one for each position. Then
// |to - from| * (i - origin) stays below 2^26 and steps below 2^10, so
// the reciprocal 2^40 / steps rounded up gives every truncated quotient
// exactly, and no product leaves 64 bits.
void draw_line(int16_t *u, int32_t first, int32_t last, int32_t origin, int32_t from, int32_t to, int32_t steps)
{
    if (first > last)
        return;
    if (steps == 0) {
        for (int32_t i = first; i <= last; ++i)
            u[i] = static_cast<int16_t>(to);
        return;
    }
    const int32_t rise = to - from;
    const auto size = static_cast<uint64_t>(rise < 0 ? -rise : rise);
    const uint64_t reciprocal = reciprocal_for_division(static_cast<uint64_t>(steps), 40);
    for (int32_t i = first; i <= last; ++i) {
        const auto q = static_cast<int32_t>((size * static_cast<uint64_t>(i - origin) * reciprocal) >> 40);
        u[i] = static_cast<int16_t>(from + (rise < 0 ? -q : q));
    }
}

// 65536 times 2 to the power u / 96, for u from 0 to farthest_reach.
int64_t ratio_of(int32_t u)
{
    return static_cast<int64_t>(octave_ratios[u % eighths_per_octave]) << (u / eighths_per_octave);
}

// The period u eighths of a semitone above (below, when negative) base,
// rounded, for 0 < base <= 2000 and |u| at most farthest_reach. Above the
// base the period is base * 2^16 over the ratio 2^(u / 96) * 2^16; its
// numerator n stays below 2^28, and n over the ratio octave_ratios[k]
// shifted up by o octaves is (n >> o) over octave_ratios[k], which the
// table's reciprocal gives without a division.
int32_t period_at(int32_t base, int32_t u)
{
    if (u >= 0) {
        const int32_t octaves = u / eighths_per_octave;
        const int32_t k = u % eighths_per_octave;
        const auto numerator = static_cast<uint64_t>(base) * 65536u + static_cast<uint64_t>(ratio_of(u) / 2);
        return static_cast<int32_t>(((numerator >> octaves) * octave_reciprocals.values[k]) >>
                                    octave_reciprocal_shift);
    }
    return static_cast<int32_t>((static_cast<uint64_t>(base) * static_cast<uint64_t>(ratio_of(-u)) + 32768) >> 16);
}

// The pitch values the voice takes with its vowels heard at their pitch:
// inside the validated range, and the period never cut to half its length.
struct pitch_window {
    int32_t vowel_period;
    int32_t base_period;
    int32_t lowest_u, highest_u;  // the melody's reach below and above the base
};

bool search_window(const engine_context &context, pitch_window &w)
{
    const int32_t base_value = 3 * context.current_pitch - 2;
    const int32_t highest = w.vowel_period - w.vowel_period / 2 < highest_melody_pitch
                                ? w.vowel_period - w.vowel_period / 2
                                : highest_melody_pitch;
    if (w.vowel_period < shortest_vowel_period || w.vowel_period >= period_capacity + lowest_melody_pitch ||
        base_value > highest || base_value < lowest_melody_pitch)
        return false;
    w.base_period = w.vowel_period - base_value;
    // The periods fall as u rises: the highest u whose pitch value stays
    // at most highest, the lowest whose value stays at least the lowest.
    int32_t low = 0, high = farthest_reach;
    while (low < high) {
        const int32_t mid = (low + high + 1) / 2;
        if (w.vowel_period - period_at(w.base_period, mid) <= highest)
            low = mid;
        else
            high = mid - 1;
    }
    w.highest_u = low;
    low = -farthest_reach;
    high = 0;
    while (low < high) {
        const int32_t mid = low + (high - low) / 2;
        if (w.vowel_period - period_at(w.base_period, mid) >= lowest_melody_pitch)
            high = mid;
        else
            low = mid + 1;
    }
    w.lowest_u = high;
    return true;
}

bool find_window(const engine_context &context, melody_window &known, pitch_window &w)
{
    w.vowel_period = context.voice.unit_period[unit_index(code_a, code_a, 1)];
    w.base_period = w.vowel_period - (3 * context.current_pitch - 2);
    if (known.vowel_period != w.vowel_period || known.pitch != context.current_pitch) {
        w.lowest_u = w.highest_u = 0;
        known.vowel_period = w.vowel_period;
        known.pitch = context.current_pitch;
        known.usable = search_window(context, w);
        known.lowest_u = w.lowest_u;
        known.highest_u = w.highest_u;
    }
    w.lowest_u = known.lowest_u;
    w.highest_u = known.highest_u;
    return known.usable;
}

// Lays the contour of positions 0 to count into the window: narrowed when
// it is wider, then moved inside.
void fit_into(int16_t *u, int32_t count, const pitch_window &w)
{
    int32_t low = u[0], high = u[0];
    for (int32_t i = 1; i <= count; ++i) {
        low = u[i] < low ? u[i] : low;
        high = u[i] > high ? u[i] : high;
    }
    const int32_t room = w.highest_u - w.lowest_u;
    if (high - low > room) {
        for (int32_t i = 0; i <= count; ++i)
            u[i] = static_cast<int16_t>(u[i] * room / (high - low));
        low = low * room / (high - low);
        high = low + room;
    } else if (low >= w.lowest_u && high <= w.highest_u) {
        return;  // inside already, as a melody mostly is
    }
    int32_t shift = 0;
    if (high > w.highest_u)
        shift = w.highest_u - high;
    if (low + shift < w.lowest_u)
        shift = w.lowest_u - low;
    for (int32_t i = 0; i <= count; ++i) {
        const int32_t v = u[i] + shift;
        u[i] = static_cast<int16_t>(v < w.lowest_u ? w.lowest_u : v > w.highest_u ? w.highest_u : v);
    }
}

// Whether the word is an entry of one of word stress's lists of words
// that lean on a neighbour, whole.
constexpr word_list prepositions = listed(preposition_list, preposition_list_length);
constexpr word_list clitics = listed(clitic_list, clitic_list_length);

bool leans_on_neighbour(const byte *letter_string, const phrase_words &words, int32_t k)
{
    return word_is(letter_string, words, k, prepositions) || word_is(letter_string, words, k, clitics);
}

// The accents of the phrase: the height at the stressed vowel of every
// accented word (0 elsewhere). A word that leans on a neighbour, or a
// conjunction or particle, carries none, nor does a word of one syllable
// right before an accented first syllable. Where the letter words and the
// phoneme words are not the same words (a reading the rules split or
// joined), word stress's own vowels are taken, one to a word.
void place_accents(const byte *letter_string, int32_t count, const stressed_vowels &stressed,
                   const phrase_words &words, const ending_shape &shape, const phrase_melody &melody,
                   int32_t question_word_vowel, int16_t *accent)
{
    for (int32_t i = 0; i <= count; ++i)
        accent[i] = 0;
    const auto height = static_cast<int16_t>(scaled(shape.accent, melody.accent_percent));
    if (words.letters == words.phonemes) {
        for (int32_t k = 0; k < words.phonemes; ++k) {
            if (leans_on_neighbour(letter_string, words, k) || word_is(letter_string, words, k, unaccented_words))
                continue;
            const int32_t v = main_vowel_of_word(words, k);
            if (v > 0)
                accent[v] = height;
        }
        // Two accents on neighbouring syllables are not both heard: a word
        // of one syllable standing right before an accented first
        // syllable gives its accent up ("masz DZIsiaj"). The stress of a
        // word falls on its first syllable when it has two.
        for (int32_t k = 0; k + 1 < words.phonemes; ++k)
            if (words.vowel_count[k] == 1 && words.vowel_count[k + 1] == 2 && accent[words.main_vowel[k + 1]] != 0)
                accent[words.main_vowel[k]] = 0;
    } else {
        int32_t last_word = -1;
        for (int32_t s = 0; s < stressed.count; ++s) {
            const int32_t v = stressed.positions[s];
            const int32_t k = v > 0 && v <= count ? word_at(words, v) : last_word;
            if (k != last_word)
                accent[v] = height;
            last_word = k;
        }
    }
    // A sentence's first accent is its highest: on the question word
    // that opens it (question_word_vowel, 0 when none), or else on its
    // first accented word.
    int32_t first = question_word_vowel;
    for (int32_t i = 0; i <= count && first == 0 && melody.sentence_start; ++i)
        if (accent[i] != 0)
            first = i;
    if (first > 0)
        accent[first] = static_cast<int16_t>(scaled(shape.first_accent, melody.accent_percent));
}

// The contour in eighths of a semitone for the pair at every position. A
// pair is heard from the middle of its left sound to the middle of its
// right one, so a vowel at v is heard in the pairs at v - 1 and v.
void plan_contour(const phrase_vowels &phrase, int32_t count, const int16_t *accent, const ending_shape &shape,
                  const phrase_melody &melody, int16_t *u)
{
    const int16_t *vowels = phrase.positions;
    const int32_t vowel_count = phrase.count;
    int32_t nucleus = -1;  // the vowel index of the last accent
    for (int32_t k = 0; k < vowel_count; ++k)
        nucleus = accent[vowels[k]] != 0 ? k : nucleus;
    if (nucleus < 0)
        nucleus = vowel_count >= 2 ? vowel_count - 2 : vowel_count - 1;

    int16_t targets[phoneme_capacity + 1];
    int32_t nucleus_line = 0;
    for (int32_t k = 0; k < vowel_count; ++k) {
        int32_t line = shape.line_start - shape.line_slope * (melody.syllables + k);
        line = line < shape.line_floor ? shape.line_floor : line;
        if (k == nucleus)
            nucleus_line = line;
        targets[k] = static_cast<int16_t>(line + (shape.glides && k == nucleus ? shape.nucleus : accent[vowels[k]]));
    }

    // Between vowels the contour runs straight from one target to the
    // next; before the first vowel it holds the first target, behind the
    // last one the last.
    // u holds the value at each position first, then the pair's mean.
    for (int32_t i = 0; i <= vowels[0]; ++i)
        u[i] = targets[0];
    for (int32_t k = 0; k + 1 < vowel_count; ++k)
        draw_line(u, vowels[k] + 1, vowels[k + 1], vowels[k], targets[k], targets[k + 1], vowels[k + 1] - vowels[k]);
    for (int32_t i = vowels[vowel_count - 1] + 1; i <= count; ++i)
        u[i] = targets[vowel_count - 1];
    for (int32_t i = 0; i < count; ++i)
        u[i] = static_cast<int16_t>((u[i] + u[i + 1]) / 2);

    // The end glides from the last accented vowel to the second half of
    // the last vowel, and stays there. A fall leaves the top in the
    // vowel's first half, so the peak is heard on the stressed syllable
    // and the fall after it; a rise leaves the low vowel whole and goes
    // up over what follows. A rise onto a last syllable that is also the
    // last accented one starts just behind the vowel before it, so the
    // rise is heard across the syllable.
    if (shape.glides) {
        const int32_t end = shape.end + (shape.end_on_line ? nucleus_line : 0);
        const int32_t earliest = nucleus > 0 ? vowels[nucleus - 1] : 0;
        const bool rises = end > targets[nucleus];
        int32_t from = rises ? vowels[nucleus] : vowels[nucleus] - 2;
        from = from > earliest ? from : earliest;
        if (rises && nucleus == vowel_count - 1 && nucleus > 0)
            from = earliest + 1;
        const int32_t to = vowels[vowel_count - 1];
        draw_line(u, from, to, from, targets[nucleus], end, to - from);
        for (int32_t i = to + 1 > from ? to + 1 : from; i <= count; ++i)
            u[i] = static_cast<int16_t>(end);
    }
}

// The melody widened or narrowed by range_percent.
void widen(int16_t *u, int32_t count, int32_t range_percent)
{
    if (range_percent == 100)
        return;
    for (int32_t i = 0; i <= count; ++i)
        u[i] = static_cast<int16_t>(scaled(u[i], range_percent));
}

int32_t within_contour(int32_t offset)
{
    return offset < -farthest_contour_offset  ? -farthest_contour_offset
           : offset > farthest_contour_offset ? farthest_contour_offset
                                               : offset;
}

// The contour's move at a position of the phrase, in thousandths of it.
int32_t contour_offset(const pitch_contour &contour, int32_t count, int32_t permille)
{
    const contour_point *p = contour.points;
    if (permille <= p[0].permille)
        return within_contour(p[0].offset);
    for (int32_t k = 1; k < count; ++k)
        if (permille <= p[k].permille)
            return between(within_contour(p[k - 1].offset), within_contour(p[k].offset), permille - p[k - 1].permille,
                           p[k].permille - p[k - 1].permille);
    return within_contour(p[count - 1].offset);
}

// The contour laid over the melody, unwidened: its targets are heights
// the text asked for, not part of the melody's own width. Positions run
// across this phrase from its first pair (0) to its last (1000), also
// where the element that set the contour takes only part of the phrase or
// goes on into the next phrases: each phrase it covers follows the whole
// contour.
void follow_contour(const pitch_contour &contour, int16_t *u, int32_t count)
{
    const int32_t points = contour.count < contour_capacity ? contour.count : contour_capacity;
    if (points <= 0)
        return;
    for (int32_t i = 0; i <= count; ++i)
        u[i] = static_cast<int16_t>(u[i] + contour_offset(contour, points, count > 0 ? i * 1000 / count : 0));
}

// No pair heard differs from the one heard before it by more than
// largest_step. The pair in front of a word boundary is not heard: the
// sequencer joins across the boundary with the value at the boundary
// marker, so it takes the value of the pair heard next. Written as
// selections, not branches: whether a pair is heard follows the words.
void limit_steps(const byte *phoneme_string, int16_t *u, int32_t count)
{
    if (count <= 0)
        return;
    const auto unheard = [phoneme_string](int32_t i) {
        return phoneme_string[i + 1] == word_boundary_marker && phoneme_string[i] != word_boundary_marker;
    };
    int32_t heard = u[0];  // the value of the pair heard last
    for (int32_t i = 1; i <= count; ++i) {
        int32_t v = u[i];
        v = v > heard + largest_step ? heard + largest_step : v;
        v = v < heard - largest_step ? heard - largest_step : v;
        const bool skipped = i < count && unheard(i);
        heard = skipped ? heard : v;
        u[i] = static_cast<int16_t>(skipped ? u[i] : v);
    }
    for (int32_t i = count - 1; i > 0; --i)
        u[i] = unheard(i) ? u[i + 1] : u[i];
}

} // namespace

void apply_phrase_melody(engine_context &context, const byte *letter_string, const byte *phoneme_string,
                         int32_t count, const stressed_vowels &stressed, phrase_melody &melody)
{
    if (count < 0)
        return;
    melody.accent_percent = within_percent(melody.accent_percent);
    melody.range_percent = within_percent(melody.range_percent);
    if (count > phoneme_capacity - 1)
        count = phoneme_capacity - 1;
    phrase_vowels vowels;
    find_vowels(phoneme_string, count, vowels);
    phrase_words words;
    find_words(letter_string, phoneme_string, count, vowels, words);
    const int32_t opening = first_word(letter_string, words);
    const bool opens_with_question_word = word_is(letter_string, words, opening, question_words);
    if (melody.sentence_start) {
        melody.syllables = 0;
        melody.kind = kind_of(melody.sentence_end, opens_with_question_word);
    }
    // A question word or "czy" opening a later part of a sentence decides
    // that part's melody.
    sentence_kind kind = melody.kind;
    if (context.phrase_terminator == '?') {
        if (opens_with_question_word)
            kind = sentence_kind::word_question;
        else if (kind == sentence_kind::statement || word_is(letter_string, words, opening, yes_no_words))
            kind = sentence_kind::yes_no_question;
    }
    const int32_t question_word_vowel =
        kind == sentence_kind::word_question && opens_with_question_word ? main_vowel_of_word(words, opening) : 0;
    const phrase_ending ending = ending_of(context.phrase_terminator, kind);
    const ending_shape &shape = shape_of(ending);

    const int32_t vowel_count = vowels.count;
    pitch_window window;
    if (vowel_count > 0 && find_window(context, melody.window, window)) {
        int16_t accent[phoneme_capacity + 1];
        int16_t u[phoneme_capacity + 1];
        place_accents(letter_string, count, stressed, words, shape, melody, question_word_vowel, accent);
        plan_contour(vowels, count, accent, shape, melody, u);
        widen(u, count, melody.range_percent);
        follow_contour(melody.contour, u, count);
        limit_steps(phoneme_string, u, count);
        fit_into(u, count, window);
        for (int32_t i = 0; i <= count; ++i)
            context.pitch_track[i] = static_cast<int16_t>(window.vowel_period - period_at(window.base_period, u[i]));
    }
    // Far past the declination's floor the count needs to go no further.
    melody.syllables = melody.syllables < longest_counted_sentence ? melody.syllables + vowel_count
                                                                      : longest_counted_sentence;
    melody.sentence_start = false;
}

} // namespace orvena
