#include "text/phrase_extraction.h"

#include "text/character_sets.h"
#include "text/number_reading.h"

namespace orvena {
namespace {

constexpr int32_t longest_extracted_phrase = 499;
static_assert(longest_extracted_phrase + 2 == phrase_buffer_size, "the phrase, its closing blank and the NUL");
// The most letters make_letter_string copies: the letter string's room,
// its NUL aside. (The matcher takes fewer: see longest_letter_string.)
constexpr int32_t letters_copied_at_most = letter_string_size - 1;

constexpr byte blank = 0x20;
constexpr byte letter_u = 0x75;
constexpr byte small_o_acute = 0xF3; // ó
constexpr byte capital_o_acute = 0xD3; // Ó

// The nine Polish capitals with diacritics and their lower-case letters.
struct case_pair {
    byte capital;
    byte lower;
};
constexpr case_pair polish_capitals[] = {
    {0xA5, 0xB9}, // Ą ą
    {0xC6, 0xE6}, // Ć ć
    {0xCA, 0xEA}, // Ę ę
    {0xA3, 0xB3}, // Ł ł
    {0xD1, 0xF1}, // Ń ń
    {0xD3, 0xF3}, // Ó ó
    {0x8C, 0x9C}, // Ś ś
    {0x8F, 0x9F}, // Ź ź
    {0xAF, 0xBF}, // Ż ż
};

} // namespace

extracted_phrase extract_phrase(byte *phrase_buffer, const byte *text)
{
    // The text is read only up to the end of its first phrase, never to its
    // end: a caller walking a long text phrase by phrase pays for each
    // phrase once. No set holds the NUL, so every loop stops at the end.
    const byte *rest = text;
    std::size_t taken = 0;
    int32_t copied = 0;

    while (rest[taken] != 0 && !is_number_start(rest[taken]) && !is_phrase_letter(rest[taken]))
        ++taken;

    bool at_end = false;
    if (rest[taken] == 0) {
        // Nothing left to speak: the text's own NUL counts as taken.
        phrase_buffer[0] = 0;
        copied = 1;
        taken = taken + 1;
        at_end = true;
    } else if (is_number_start(rest[taken])) {
        phrase_buffer[copied++] = rest[taken++];
        while (copied < longest_extracted_phrase && is_digit_byte(rest[taken]))
            phrase_buffer[copied++] = rest[taken++];
    } else {
        while (copied < longest_extracted_phrase && is_phrase_letter(rest[taken])) {
            const byte b = rest[taken++];
            // ó is spoken exactly like u, so it is stored as u.
            phrase_buffer[copied++] = (b == small_o_acute || b == capital_o_acute) ? letter_u : b;
        }
    }

    phrase_buffer[copied] = blank;
    phrase_buffer[copied + 1] = 0;
    return {taken, at_end ? byte{0} : rest[taken]};
}

byte *fold_to_lower_case(byte *buffer)
{
    for (byte *p = buffer; *p != 0; ++p) {
        if (*p >= 'A' && *p <= 'Z') {
            *p = static_cast<byte>(*p + 0x20);
            continue;
        }
        for (const case_pair &pair : polish_capitals) {
            if (*p == pair.capital) {
                *p = pair.lower;
                break;
            }
        }
    }
    return buffer;
}

int32_t make_letter_string(byte *letter_string, const byte *phrase)
{
    if (phrase[0] == 0 || is_number_start(phrase[0]))
        return read_number(letter_string, phrase);

    int32_t copied = 0;
    letter_string[0] = 0;
    while (copied < letters_copied_at_most && is_lower_letter(phrase[copied])) {
        letter_string[copied] = phrase[copied];
        ++copied;
        letter_string[copied] = 0;
    }
    return copied;
}

} // namespace orvena
