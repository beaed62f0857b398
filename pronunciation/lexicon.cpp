#include "pronunciation/lexicon.h"

#include <cstring>

#include "pronunciation/lexicon_tables.h"
#include "pronunciation/phoneme_notation.h"
#include "text/character_codes.h"

namespace orvena {
namespace {

// A power of two, twice the entries it may hold.
constexpr std::size_t index_slots = 2 * most_lexicon_entries;

uint32_t hash_of(const byte *letters, int32_t length)
{
    uint32_t h = 2166136261u;
    for (int32_t i = 0; i < length; ++i) {
        h ^= letters[i];
        h *= 16777619u;
    }
    return h;
}

// The entries by the hash of their words in Windows-1250, made once: entry
// + 1 in each slot, 0 for none.
struct lexicon_index {
    uint16_t slots[index_slots];

    lexicon_index() : slots{}
    {
        for (std::size_t e = 0; e < lexicon_entry_count && e < most_lexicon_entries; ++e) {
            byte word[longest_lexicon_word + 1];
            int32_t length = 0;
            for (const unsigned char *p = reinterpret_cast<const unsigned char *>(lexicon_entries[e].word);
                 *p != 0 && length < longest_lexicon_word;) {
                char32_t c = *p++;
                if (c >= 0xC0 && (*p & 0xC0) == 0x80)
                    c = ((c & 0x1F) << 6) | (*p++ & 0x3F);
                const int b = cp1250_byte_of(c);
                word[length++] = static_cast<byte>(b > 0 ? b : 0);
            }
            uint32_t slot = hash_of(word, length) & (index_slots - 1);
            while (slots[slot] != 0)
                slot = (slot + 1) & (index_slots - 1);
            slots[slot] = static_cast<uint16_t>(e + 1);
        }
    }
};

// Whether the UTF-8 entry word spells the Windows-1250 letters.
bool spells(const char *entry, const byte *word, int32_t length)
{
    const auto *p = reinterpret_cast<const unsigned char *>(entry);
    for (int32_t i = 0; i < length; ++i) {
        if (*p == 0)
            return false;
        char32_t c = *p++;
        if (c >= 0xC0 && (*p & 0xC0) == 0x80)
            c = ((c & 0x1F) << 6) | (*p++ & 0x3F);
        if (cp1250_byte_of(c) != word[i])
            return false;
    }
    return *p == 0;
}

const char *find_entry(const byte *word, int32_t length)
{
    static const lexicon_index index;
    uint32_t slot = hash_of(word, length) & (index_slots - 1);
    while (index.slots[slot] != 0) {
        const lexicon_entry &e = lexicon_entries[index.slots[slot] - 1];
        if (spells(e.word, word, length))
            return e.reading;
        slot = (slot + 1) & (index_slots - 1);
    }
    return nullptr;
}

} // namespace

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

namespace {

// The endings of the Polish cases that text puts on a foreign name or word
// ("Mozartem", "Pucciniego", "Lennonie"), longest first, ó as u.
constexpr const char *case_endings[] = {"owi", "iem", "ego", "emu", "ami", "ach", "uw", "em", "om", "ie", "a", "u", "y"};
// A stem shorter than this is not looked for: it would stand for too many
// Polish words.
constexpr int32_t shortest_inflected_stem = 5;

bool is_consonant_before_ie(byte b)
{
    return b == 'p' || b == 'b' || b == 'm' || b == 'f' || b == 'w' || b == 'n' || b == 's' || b == 'z';
}

} // namespace

bool lexicon_inflected_reading(const byte *word, int32_t length, byte out[lexicon_reading_size])
{
    if (length <= shortest_inflected_stem || length > longest_lexicon_word)
        return false;
    for (const char *ending : case_endings) {
        const auto n = static_cast<int32_t>(std::strlen(ending));
        const int32_t stem = length - n;
        if (stem < shortest_inflected_stem || std::memcmp(word + stem, ending, static_cast<std::size_t>(n)) != 0)
            continue;
        if (ending[0] == 'i' && ending[1] == 'e' && !is_consonant_before_ie(word[stem - 1]))
            continue;
        if (lexicon_reading(word, stem, out) != lexicon_form::spelling)
            continue;
        // The reading must end in the stem's last letter, so the ending
        // follows a letter that is read ("Renault" reno has no "Renaulta"),
        // and must respell the stem: the entries of Polish words (the prefix
        // words, read as they are or apart) take no ending.
        const auto k = static_cast<int32_t>(std::strlen(reinterpret_cast<const char *>(out)));
        if (k == 0 || out[k - 1] != word[stem - 1] || k + n >= lexicon_reading_size ||
            (k == stem && std::memcmp(out, word, static_cast<std::size_t>(stem)) == 0) ||
            std::memchr(out, '-', static_cast<std::size_t>(k)) != nullptr)
            return false;
        std::memcpy(out + k, ending, static_cast<std::size_t>(n) + 1);
        return true;
    }
    return false;
}

lexicon_form lexicon_reading(const byte *word, int32_t length, byte out[lexicon_reading_size])
{
    static_assert(longest_sound_reading < lexicon_reading_size, "room for the sounds and their NUL");
    if (length <= 0 || length > longest_lexicon_word)
        return lexicon_form::none;
    const char *reading = find_entry(word, length);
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
