#include "pronunciation/lexicon.h"

#include <cstring>

#include "pronunciation/lexicon_tables.h"
#include "pronunciation/phoneme_notation.h"
#include "text/character_codes.h"

namespace orvena {

const char *lexicon_reading_utf8(const char *word)
{
    std::size_t low = 0, high = lexicon_entry_count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = std::strcmp(lexicon_entries[middle].word, word);
        if (order == 0)
            return lexicon_entries[middle].reading;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return nullptr;
}

lexicon_form lexicon_reading(const byte *word, int32_t length, byte out[lexicon_reading_size])
{
    static_assert(longest_sound_reading < lexicon_reading_size, "room for the sounds and their NUL");
    if (length <= 0 || length > longest_lexicon_word)
        return lexicon_form::none;
    char key[longest_lexicon_word * 4 + 1];
    std::size_t used = 0;
    for (int32_t i = 0; i < length; ++i)
        used += encode_utf8(cp1250_to_unicode(word[i]), key + used);
    key[used] = '\0';
    const char *reading = lexicon_reading_utf8(key);
    if (reading == nullptr)
        return lexicon_form::none;
    if (reading[0] == '/') {
        const std::size_t n = std::strlen(reading);
        const notation_result r = n >= 2 ? read_sound_labels(reading + 1, n - 2, out) : notation_result{false, 0, ""};
        if (!r.ok)
            return lexicon_form::none;
        out[r.count] = 0;
        return lexicon_form::sounds;
    }
    // The readings are Polish letters and "-" (a test checks every entry),
    // of one or two UTF-8 bytes each.
    int32_t k = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(reading); *p != 0 && k + 1 < lexicon_reading_size;) {
        char32_t c = *p++;
        if (c >= 0xC0 && (*p & 0xC0) == 0x80)
            c = ((c & 0x1F) << 6) | (*p++ & 0x3F);
        // ó is u, as in the letter strings of the text.
        const int b = c == U'\u00F3' ? 'u' : cp1250_byte_of(c);
        if (b <= 0)
            return lexicon_form::none;
        out[k++] = static_cast<byte>(b);
    }
    out[k] = 0;
    return lexicon_form::spelling;
}

} // namespace orvena
