#include "pronunciation/user_dictionary.h"

#include <cstring>

#include "pronunciation/phoneme_notation.h"
#include "text/input_decoding.h"

namespace orvena {
namespace {

uint32_t hash_of(const char *word)
{
    uint32_t h = 2166136261u;
    for (const char *p = word; *p != '\0'; ++p) {
        h ^= static_cast<unsigned char>(*p);
        h *= 16777619u;
    }
    return h;
}

dictionary_result fault(user_dictionary &d, std::size_t line, const char *why)
{
    clear_dictionary(d);
    return {false, line, why};
}

constexpr char sounds_mark = '/';

// The stored reading of a word, as written or as "/" and sound codes.
const char *stored_reading(const user_dictionary &d, const char *lower_word)
{
    if (d.count == 0)
        return nullptr;
    uint32_t slot = hash_of(lower_word) & (dictionary_slots - 1);
    while (d.slots[slot] != 0) {
        const char *word = d.text + d.word_at[d.slots[slot] - 1];
        if (std::strcmp(word, lower_word) == 0)
            return word + std::strlen(word) + 1;
        slot = (slot + 1) & (dictionary_slots - 1);
    }
    return nullptr;
}

// Whether a reading of one word, followed from entry to entry, comes back
// to word.
bool leads_back(const user_dictionary &d, const char *word, const char *reading, std::size_t length)
{
    char current[longest_dictionary_word * 4 + 1];
    for (std::size_t step = 0; step <= d.count; ++step) {
        if (length == 0 || length > longest_dictionary_word * 4 || std::memchr(reading, ' ', length) != nullptr)
            return false;
        std::memcpy(current, reading, length);
        current[length] = '\0';
        // The reading as the normaliser looks it up: lower case.
        char lower[longest_dictionary_word * 4 + 1];
        std::size_t lower_length = 0;
        char_source letters(current, length, input_encoding::utf8);
        decoded_char c;
        while (letters.next(c) && lower_length + 4 < sizeof lower)
            lower_length += encode_utf8(lower_letter(c.value), lower + lower_length);
        lower[lower_length] = '\0';
        if (std::strcmp(lower, word) == 0)
            return step > 0;
        const char *next = stored_reading(d, lower);
        if (next == nullptr || next[0] == sounds_mark)
            return false;
        reading = next;
        length = std::strlen(next);
    }
    return true;
}

// The word of a line (before its tab), lower case, into word: letters
// only. nullptr, or why it is refused.
const char *read_word(const char *text, std::size_t length, char *word, std::size_t &word_length)
{
    word_length = 0;
    std::size_t letters = 0;
    char_source source(text, length, input_encoding::utf8);
    decoded_char c;
    while (source.next(c)) {
        if (!is_latin_letter(c.value))
            return "the word must be letters only";
        if (++letters > longest_dictionary_word)
            return "the word is longer than 40 letters";
        word_length += encode_utf8(lower_letter(c.value), word + word_length);
    }
    word[word_length] = '\0';
    if (word_length == 0)
        return "the word is empty";
    return nullptr;
}

// The reading of word (after the tab): letters and blanks, or sounds
// between slashes, which are stored as their codes in sounds behind the
// mark (reading then points there). nullptr, or why it is refused.
const char *read_reading(const user_dictionary &d, const char *word, const char *&reading, std::size_t &reading_length,
                         unsigned char *sounds)
{
    if (reading_length > 0 && reading[0] == sounds_mark) {
        if (reading_length < 2 || reading[reading_length - 1] != sounds_mark)
            return "a reading in sounds must end with '/'";
        const notation_result r = read_sound_labels(reading + 1, reading_length - 2, sounds + 1);
        if (!r.ok)
            return r.why;
        sounds[0] = sounds_mark;
        reading = reinterpret_cast<const char *>(sounds);
        reading_length = r.count + 1;
        return nullptr;
    }
    char_source words(reading, reading_length, input_encoding::utf8);
    decoded_char c;
    bool any = false;
    while (words.next(c)) {
        if (!is_latin_letter(c.value) && c.value != U' ')
            return "the reading must be letters and blanks, or sounds between slashes";
        any = any || c.value != U' ';
    }
    if (!any)
        return "the reading is empty";
    if (stored_reading(d, word) == nullptr && leads_back(d, word, reading, reading_length))
        return "the reading leads back to the word through other entries (circular)";
    return nullptr;
}

// A new word and its reading, stored and indexed.
void store_entry(user_dictionary &d, const char *word, std::size_t word_length, const char *reading,
                 std::size_t reading_length)
{
    uint32_t slot = hash_of(word) & (dictionary_slots - 1);
    while (d.slots[slot] != 0)
        slot = (slot + 1) & (dictionary_slots - 1);
    d.word_at[d.count] = static_cast<uint32_t>(d.used);
    d.slots[slot] = static_cast<uint16_t>(d.count + 1);
    ++d.count;
    std::memcpy(d.text + d.used, word, word_length + 1);
    d.used += word_length + 1;
    std::memcpy(d.text + d.used, reading, reading_length);
    d.text[d.used + reading_length] = '\0';
    d.used += reading_length + 1;
}

} // namespace

void clear_dictionary(user_dictionary &d)
{
    d.used = 0;
    d.count = 0;
    std::memset(d.slots, 0, sizeof d.slots);
}

dictionary_result add_dictionary_line(user_dictionary &d, const char *text, std::size_t length, std::size_t line)
{
    if (length > 0 && text[length - 1] == '\r')
        --length;
    std::size_t bad = 0;
    if (first_malformed_unit(text, length, input_encoding::utf8, bad))
        return fault(d, line, "the line is not valid UTF-8");
    if (length == 0 || text[0] == '#')
        return {true, 0, ""};
    const char *tab = static_cast<const char *>(std::memchr(text, '\t', length));
    if (tab == nullptr)
        return fault(d, line, "a line must be a word, a tab and its reading");
    char word[longest_dictionary_word * 4 + 1];
    std::size_t word_length = 0;
    if (const char *why = read_word(text, static_cast<std::size_t>(tab - text), word, word_length))
        return fault(d, line, why);
    const char *reading = tab + 1;
    std::size_t reading_length = static_cast<std::size_t>(text + length - reading);
    unsigned char sounds[longest_sound_reading + 2];
    if (const char *why = read_reading(d, word, reading, reading_length, sounds))
        return fault(d, line, why);
    if (d.count == dictionary_entries || d.used + word_length + reading_length + 2 > dictionary_storage)
        return fault(d, line, "the dictionary is full (64 KiB of entries, at most 4096)");
    // The first entry of a word holds.
    if (stored_reading(d, word) == nullptr)
        store_entry(d, word, word_length, reading, reading_length);
    return {true, 0, ""};
}

dictionary_result load_dictionary(user_dictionary &d, const char *text, std::size_t length)
{
    clear_dictionary(d);
    std::size_t line = 1;
    for (std::size_t at = 0; at < length; ++line) {
        std::size_t end = at;
        while (end < length && text[end] != '\n')
            ++end;
        const dictionary_result r = add_dictionary_line(d, text + at, end - at, line);
        if (!r.ok)
            return r;
        at = end + 1;
    }
    return {true, 0, ""};
}

const char *dictionary_reading(const user_dictionary &d, const char *lower_word)
{
    const char *reading = stored_reading(d, lower_word);
    return reading == nullptr || reading[0] == sounds_mark ? nullptr : reading;
}

const unsigned char *dictionary_sounds(const user_dictionary &d, const char *lower_word)
{
    const char *reading = stored_reading(d, lower_word);
    return reading == nullptr || reading[0] != sounds_mark ? nullptr
                                                           : reinterpret_cast<const unsigned char *>(reading + 1);
}

} // namespace orvena
