#include "pronunciation/pronounce_phrase.h"

#include <algorithm>
#include <cstring>

#include "core/engine_context.h"
#include "phonetics/phoneme_codes.h"
#include "phonetics/rule_matcher.h"
#include "pronunciation/diphthongs.h"
#include "pronunciation/foreign_spelling.h"
#include "pronunciation/lexicon.h"
#include "pronunciation/phoneme_classes.h"
#include "pronunciation/postlexical_rules.h"
#include "pronunciation/prefix_boundary.h"
#include "pronunciation/prepositions.h"
#include "text/character_codes.h"

namespace orvena {
namespace {

constexpr byte blank = ' ';
constexpr byte read_apart = '-';
constexpr byte e_ogonek = 0xEA;  // ę in Windows-1250
constexpr byte a_ogonek = 0xB9;  // ą
// A terminator that ends a conversion with word boundaries, not a pause.
constexpr byte no_pause = 0x1A;
// The most prepositions of a phrase read with the next word; any more are
// read as other words.
constexpr int32_t max_joined_boundaries = 64;

struct phrase_writer {
    byte codes[phoneme_capacity + 1];
    // Kept from the first word spelled with ę or ą on; before it, none is.
    bool nasal[phoneme_capacity + 1];
    bool any_nasal = false;
    // The word boundaries behind a preposition read with the next word.
    int32_t joined[max_joined_boundaries];
    int32_t joined_count = 0;
    int32_t n = 0;
    bool fits = true;

    void mark(int32_t length, bool nasal_word)
    {
        if (nasal_word && !any_nasal) {
            std::fill(nasal, nasal + n, false);
            any_nasal = true;
        }
        if (any_nasal)
            std::fill(nasal + n, nasal + n + length, nasal_word);
    }

    void add(byte code, bool nasal_word)
    {
        if (n >= phoneme_capacity) {
            fits = false;
            return;
        }
        mark(1, nasal_word);
        codes[n++] = code;
    }

    void add_range(const byte *from, int32_t length, bool nasal_word)
    {
        if (length <= 0)
            return;
        if (n + length > phoneme_capacity) {
            fits = false;
            return;
        }
        mark(length, nasal_word);
        std::memcpy(codes + n, from, static_cast<std::size_t>(length));
        n += length;
    }
};

// The sounds of letters (part of a reading) as the rules convert them on
// their own, without the word boundary and end markers; a pause the rules
// put at either end of a part inside the word is left out.
bool add_converted(phrase_writer &w, const byte *letters, int32_t length, bool first, bool last, bool nasal)
{
    byte part[longest_lexicon_word * 2 + 2];
    if (length <= 0 || length > longest_lexicon_word * 2)
        return false;
    std::memcpy(part, letters, static_cast<std::size_t>(length));
    part[length] = blank;
    part[length + 1] = 0;
    byte sounds[phoneme_capacity + 1];
    const int32_t count = letters_to_phonemes(part, sounds, no_pause);
    if (count < 0)
        return false;
    int32_t from = 1, to = 1;
    while (to < count && sounds[to] != word_boundary_marker)
        ++to;
    if (!first)
        while (from < to && sounds[from] == pause_marker)
            ++from;
    if (!last)
        while (to > from && sounds[to - 1] == pause_marker)
            --to;
    for (int32_t i = from; i < to; ++i)
        w.add(sounds[i], nasal);
    return true;
}

bool add_reading(phrase_writer &w, const byte *reading, bool nasal)
{
    const auto length = static_cast<int32_t>(std::strlen(reinterpret_cast<const char *>(reading)));
    int32_t start = 0;
    for (int32_t i = 0; i <= length; ++i) {
        if (i == length || reading[i] == read_apart) {
            if (!add_converted(w, reading + start, i - start, start == 0, i == length, nasal))
                return false;
            start = i + 1;
        }
    }
    return true;
}

// The caller's sounds for a word, lead-ins put in as the rules put them.
void add_sounds(phrase_writer &w, const byte *sounds, bool nasal)
{
    for (const byte *s = sounds; *s != 0; ++s) {
        if (const byte lead = lead_in_of(*s))
            w.add(lead, nasal);
        w.add(*s, nasal);
    }
}

// The rules that respell a word the lexicon and the foreign spelling rules
// do not read, the first that applies taken.
struct word_rule {
    bool (*respell)(const byte *word, int32_t length, byte *out, int32_t size);
    uint32_t source;
};
constexpr word_rule word_rules[] = {
    {respell_prefix_boundary, source_prefix_rule},
    {respell_diphthongs, source_diphthong_rule},
};

// Whether the sounds from..to of the phrase's conversion of a word spelled
// with w start with the f the letter rules write behind a voiceless word end
// ("sad wiśniowy": t f); the word read alone starts with w, which passes no
// voicing back and takes none across a word boundary.
bool starts_with_devoiced_w(const byte *word, int32_t length, const byte *sounds, int32_t from, int32_t to)
{
    if (length < 2 || word[0] != 'w')
        return false;
    int32_t i = from;
    while (i < to && !is_spoken_sound(sounds[i]))
        ++i;
    if (i == to || sounds[i] != code_f)
        return false;
    // The f of w before a voiceless obstruent is the word's own ("wszystko").
    ++i;
    while (i < to && !is_spoken_sound(sounds[i]))
        ++i;
    return i == to || !is_voiceless_obstruent(sounds[i]);
}

bool add_word_alone(phrase_writer &w, const byte *word, int32_t length, bool nasal)
{
    byte letters[lexicon_reading_size];
    if (length >= lexicon_reading_size)
        return false;
    std::memcpy(letters, word, static_cast<std::size_t>(length));
    letters[length] = 0;
    return add_reading(w, letters, nasal);
}

const byte *dictionary_sounds_of(const user_dictionary *dictionary, const byte *word, int32_t length)
{
    if (dictionary == nullptr || dictionary->count == 0 || length > static_cast<int32_t>(longest_dictionary_word))
        return nullptr;
    char key[longest_dictionary_word * 4 + 1];
    std::size_t used = 0;
    for (int32_t i = 0; i < length; ++i)
        used += encode_utf8(cp1250_to_unicode(word[i]), key + used);
    key[used] = '\0';
    return dictionary_sounds(*dictionary, key);
}

bool holds_nasal_letter(const byte *word, int32_t length)
{
    for (int32_t i = 0; i < length; ++i)
        if (word[i] == e_ogonek || word[i] == a_ogonek)
            return true;
    return false;
}

// Reads the word by the first source that has it, in this order: the
// user's dictionary, the lexicon, a lexicon word with a Polish ending, a
// preposition read with the word after it (word_follows), foreign spelling,
// the word rules. false when none reads it; joins tells a preposition
// joined to the next word.
bool read_by_source(phrase_writer &w, const byte *word, int32_t length, const user_dictionary *dictionary,
                    bool word_follows, bool nasal, uint32_t &changed, bool &joins)
{
    byte reading[lexicon_reading_size];
    if (const byte *sounds = dictionary_sounds_of(dictionary, word, length)) {
        add_sounds(w, sounds, nasal);
        changed |= source_user_dictionary;
        return true;
    }
    if (const lexicon_form form = lexicon_reading(word, length, reading); form != lexicon_form::none) {
        if (form == lexicon_form::sounds)
            add_sounds(w, reading, nasal);
        const bool read = form == lexicon_form::sounds || add_reading(w, reading, nasal);
        if (read)
            changed |= source_lexicon;
        return read;
    }
    if (lexicon_inflected_reading(word, length, reading)) {
        const bool read = add_reading(w, reading, nasal);
        if (read)
            changed |= source_inflected_lexicon_rule;
        return read;
    }
    if (const byte *own = word_follows ? preposition_sounds(word, length) : nullptr;
        own != nullptr && w.joined_count < max_joined_boundaries) {
        add_sounds(w, own, nasal);
        changed |= source_preposition_rule;
        joins = true;
        return true;
    }
    if (uint32_t groups = 0; respell_foreign(word, length, reading, lexicon_reading_size, &groups)) {
        const bool read = add_reading(w, reading, nasal);
        if (read)
            changed |= groups << foreign_source_shift;
        return read;
    }
    for (const word_rule &rule : word_rules) {
        if (rule.respell(word, length, reading, lexicon_reading_size)) {
            const bool read = add_reading(w, reading, nasal);
            if (read)
                changed |= rule.source;
            return read;
        }
    }
    return false;
}

// Writes the phrase anew with the readings of its words; false when the
// words and the word boundaries of the conversion do not pair up or the
// result would not fit.
bool read_words(const byte *letter_string, const byte *phoneme_string, int32_t count,
                const user_dictionary *dictionary, phrase_writer &w, uint32_t &changed)
{
    w.add(phoneme_string[0], false);
    int32_t p = 1;       // the phoneme string behind the previous boundary
    int32_t start = 0;   // the letters of the word
    for (int32_t t = 0; letter_string[t] != 0; ++t) {
        if (letter_string[t] != blank)
            continue;
        int32_t boundary = p;
        while (boundary < count - 1 && phoneme_string[boundary] != word_boundary_marker)
            ++boundary;
        if (boundary >= count - 1)
            return false;
        const byte *word = letter_string + start;
        const int32_t length = t - start;
        const bool nasal = holds_nasal_letter(word, length);
        bool joins = false;
        bool read = length > 0 &&
                    read_by_source(w, word, length, dictionary, letter_string[t + 1] != 0, nasal, changed, joins);
        if (!read && starts_with_devoiced_w(word, length, phoneme_string, p, boundary)) {
            read = add_word_alone(w, word, length, nasal);
            if (read)
                changed |= source_word_start_w_rule;
        }
        if (!read)
            w.add_range(phoneme_string + p, boundary - p, nasal);
        if (joins)
            w.joined[w.joined_count++] = w.n;
        w.add(word_boundary_marker, false);
        p = boundary + 1;
        start = t + 1;
    }
    // What is left is the end markers.
    if (count - p != 1)
        return false;
    for (int32_t i = p; i <= count; ++i)
        w.add(phoneme_string[i], false);
    return w.fits;
}

} // namespace

int32_t pronounce_phrase(const byte *letter_string, byte *phoneme_string, int32_t count,
                         const user_dictionary *dictionary, uint32_t *changed)
{
    if (changed != nullptr)
        *changed = 0;
    if (count < 2 || count >= phoneme_capacity)
        return count;
    uint32_t fired = 0;
    phrase_writer w;
    const bool *nasal = nullptr;
    bool joined[phoneme_capacity + 1];
    const bool *joined_boundaries = nullptr;
    if (read_words(letter_string, phoneme_string, count, dictionary, w, fired)) {
        if (fired != 0) {
            std::memcpy(phoneme_string, w.codes, static_cast<std::size_t>(w.n));
            count = w.n - 1;
            phoneme_string[count + 1] = phoneme_terminator;
        }
        nasal = w.any_nasal ? w.nasal : nullptr;
        if (w.joined_count > 0) {
            std::fill(joined, joined + count + 1, false);
            for (int32_t k = 0; k < w.joined_count; ++k)
                joined[w.joined[k]] = true;
            joined_boundaries = joined;
        }
    } else {
        fired = 0;
    }
    uint32_t rules = 0;
    count = apply_postlexical_rules(phoneme_string, count, nasal, &rules, joined_boundaries);
    if (changed != nullptr)
        *changed = fired | rules;
    return count;
}

} // namespace orvena
