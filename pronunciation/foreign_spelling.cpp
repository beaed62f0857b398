#include "pronunciation/foreign_spelling.h"

#include <cstring>

namespace orvena {
namespace {

constexpr byte l_stroke = 0xB3;  // ł in Windows-1250
constexpr byte a_ogonek = 0xB9;
constexpr byte e_ogonek = 0xEA;

bool is_vowel_letter(byte b)
{
    return b == 'a' || b == 'e' || b == 'i' || b == 'o' || b == 'u' || b == 'y' || b == a_ogonek || b == e_ogonek;
}

bool is_consonant_letter(byte b) { return b >= 'a' && b <= 'z' && !is_vowel_letter(b); }

bool is_single_sounded_double(byte b)
{
    return b == 'l' || b == 'r' || b == 't' || b == 'p' || b == 'f' || b == 'g' || b == 'b';
}

bool at(const byte *word, int32_t length, int32_t i, const char *group)
{
    const auto n = static_cast<int32_t>(std::strlen(group));
    return i >= 0 && i + n <= length && std::memcmp(word + i, group, static_cast<std::size_t>(n)) == 0;
}

bool ends_with(const byte *word, int32_t length, const char *group)
{
    return at(word, length, length - static_cast<int32_t>(std::strlen(group)), group);
}

// Where -stein starts, behind a consonant or at the start of the word
// ("Einstein", "Steinberg", but "cysteina"), -1 for none.
int32_t stein_at(const byte *word, int32_t length)
{
    for (int32_t i = 0; i + 5 <= length; ++i)
        if (at(word, length, i, "stein") && (i == 0 || is_consonant_letter(word[i - 1])))
            return i;
    return -1;
}

// Whether the oo at i is followed by one or two consonants that end the word
// ("Bloom", "Hollywood", "Facebook"; not "zoo", "Alkinoos", "kooperacja").
bool final_oo_at(const byte *word, int32_t length, int32_t i)
{
    if (!at(word, length, i, "oo") || ends_with(word, length, "oos"))
        return false;
    const int32_t rest = length - (i + 2);
    if (rest < 1 || rest > 2)
        return false;
    for (int32_t j = i + 2; j < length; ++j)
        if (!is_consonant_letter(word[j]))
            return false;
    return true;
}

// Whether the word holds a group of the letters no Polish word has; the
// vowels ee, oo and a final y are read the foreign way only beside one.
bool has_foreign_group(const byte *word, int32_t length)
{
    if (ends_with(word, length, "ck") || at(word, length, 0, "wh") || stein_at(word, length) >= 0)
        return true;
    for (int32_t i = 0; i + 1 < length; ++i) {
        const byte c = word[i], next = word[i + 1];
        if ((c == 't' || c == 'p') && next == 'h')
            return true;
        if (c == 's' && next == 'h' && !(i > 0 && (word[i - 1] == 'k' || word[i - 1] == 'y' || word[i - 1] == 'n')))
            return true;
        if (c == next && is_single_sounded_double(c))
            return true;
        if (c == 't' && next == 'z')
            return true;
    }
    return false;
}

// One look for the letters every group holds, so that most words are
// passed over at once.
bool might_respell(const byte *word, int32_t length)
{
    if (length >= 2 && word[0] == 'm' && word[1] == 'c')
        return true;
    for (int32_t i = 0; i < length; ++i) {
        const byte c = word[i];
        if (c == 'h' || c == 'y')
            return true;
        if (i + 1 < length) {
            const byte next = word[i + 1];
            if ((c == next && is_single_sounded_double(c)) || (c == 't' && next == 'z') ||
                (c == 'e' && next == 'a' && i + 2 < length && word[i + 2] == 'u') || (c == 'e' && next == 'i'))
                return true;
            if (c == 'c' && next == 'k' && i + 2 == length)
                return true;
            if ((c == 'c' && next == 'c') || (c == 'g' && next == 'h') || (c == 'c' && (next == 'l' || next == 'r')) ||
                (c == 'o' && next == 'o') || (c == 's' && next == 's' && i + 2 == length) ||
                (c == 'o' && next == 'u' && i + 2 == length) ||
                (c == 'g' && next == 'u' && i + 2 < length && word[i + 2] == 'e'))
                return true;
        }
    }
    return false;
}

// Italian spelling: cci before a vowel as cz ("focaccia", "Boccaccio"),
// cci at the end or before n, m as czi ("Gucci", "Puccini"), ggi before a
// vowel as dż ("Baggio", "arpeggio"), cch and gh before i, e as k, g
// ("gnocchi", "Boccherini", "spaghetti", "Lamborghini"; not "Hughes",
// "egghead", "leghemoglobina"). The count of letters read and the reading,
// 0 for none.
int32_t italian_group_at(const byte *word, int32_t length, int32_t i, const char **reading)
{
    const byte after = i + 3 < length ? word[i + 3] : 0;
    if (at(word, length, i, "cci") && !at(word, length, 0, "vacc") && !at(word, length, 0, "occ") &&
        !at(word, length, 0, "cocc")) {
        if (after != 0 && is_vowel_letter(after) && after != 'y') {
            *reading = "cz";
            return 3;
        }
        if (after == 0 || after == 'n' || after == 'm') {
            *reading = "czi";
            return 3;
        }
    }
    if (at(word, length, i, "ggi") && after != 0 && is_vowel_letter(after) && after != 'y' && after != 'i') {
        *reading = "d\xBF";
        return 3;
    }
    if (at(word, length, i, "cch") && (after == 'i' || after == 'e')) {
        *reading = "k";
        return 3;
    }
    const byte next_but_one = i + 2 < length ? word[i + 2] : 0;
    if (at(word, length, i, "gh") && (next_but_one == 'i' || next_but_one == 'e') && i > 0 && word[i - 1] != 'u' &&
        word[i - 1] != 'g' && !at(word, length, i + 2, "ea") && !at(word, length, i + 2, "emo")) {
        *reading = "g";
        return 2;
    }
    return 0;
}

} // namespace

bool respell_foreign(const byte *word, int32_t length, byte *out, int32_t size, uint32_t *groups)
{
    if (groups != nullptr)
        *groups = 0;
    if (!might_respell(word, length))
        return false;
    uint32_t fired = 0;
    const bool foreign = has_foreign_group(word, length);
    const int32_t stein = stein_at(word, length);
    int32_t k = 0;
    for (int32_t i = 0; i < length; ++i) {
        if (k + 8 >= size)
            return false;
        const byte c = word[i];
        const byte next = i + 1 < length ? word[i + 1] : 0;
        // eks-, dys-, trans- before h: "ekshumacja", "dysharmonia".
        const bool after_prefix = i > 0 && (word[i - 1] == 'k' || word[i - 1] == 'y' || word[i - 1] == 'n');
        auto put = [&](const char *s, int32_t skip, uint32_t group) {
            for (const char *p = s; *p != 0; ++p)
                out[k++] = static_cast<byte>(*p);
            i += skip;
            fired |= group;
        };
        const char *italian = nullptr;
        if (const int32_t letters = italian_group_at(word, length, i, &italian); letters > 0) {
            put(italian, letters - 1, foreign_italian_spelling);
        } else if (stein >= 0 && i == stein) {
            put("sztajn", 4, foreign_german_spelling);
        } else if (stein >= 0 && c == 'e' && next == 'i') {
            put("aj", 1, foreign_german_spelling);
        } else if (c == 't' && at(word, length, i, "tsch") && (i + 4 == length || word[i + 4] == 'e')) {
            put("cz", 3, foreign_german_spelling);
        } else if (c == 's' && i + 3 == length && at(word, length, i, "sch") && i > 0 && word[i - 1] != 'w') {
            put("sz", 2, foreign_german_spelling);
        } else if (c == 't' && at(word, length, i, "tzsch")) {
            put("cz", 4, foreign_german_spelling);
        } else if (c == 't' && next == 'z') {
            put("c", 1, foreign_german_spelling);
        } else if (c == 's' && next == 'h' && !after_prefix) {
            put("sz", 1, foreign_letters);
        } else if ((c == 't' || c == 'p') && next == 'h') {
            put(c == 't' ? "t" : "f", 1, foreign_letters);
        } else if (c == 'c' && next == 'k' && i + 2 == length) {
            put("k", 1, foreign_letters);
        } else if (foreign && c == 'c' && (next == 'a' || next == 'o' || next == 'u' || next == 'k')) {
            // In a word with another foreign group: "Cardiff", "cotta", "Jackson".
            put("k", next == 'k' ? 1 : 0, foreign_letters);
        } else if (c == 'c' && (next == 'l' || next == 'r') && !(i > 0 && word[i - 1] == 'n')) {
            // No Polish word has c before l or r but "kanclerz".
            put("k", 0, foreign_letters);
        } else if (c == 's' && next == 's' && i + 2 == length) {
            put("s", 1, foreign_double_consonant);
        } else if (i == 0 && c == 'w' && next == 'h') {
            out[k++] = l_stroke;
            ++i;
            fired |= foreign_letters;
        } else if (c == 'y' && is_vowel_letter(next) && next != 'y' && (i == 0 || is_vowel_letter(word[i - 1]))) {
            put("j", 0, foreign_letters);
        } else if (c == 'y' && i > 0 && is_vowel_letter(word[i - 1]) && word[i - 1] != 'y') {
            put("j", 0, foreign_letters);
        } else if (c == next && is_single_sounded_double(c)) {
            // A final lly, bby: "Kelly", "lobby".
            const bool final_y = i + 3 == length && word[i + 2] == 'y' && (c == 'l' || c == 'b');
            out[k++] = c;
            if (final_y)
                out[k++] = 'i';
            i += final_y ? 2 : 1;
            fired |= foreign_double_consonant | (final_y ? foreign_english_spelling : 0u);
        } else if (c == 'e' && at(word, length, i, "eigh")) {
            put("ej", 3, foreign_english_spelling);
        } else if (c == 'i' && at(word, length, i, "ight")) {
            put("aj", 2, foreign_english_spelling);
        } else if (i == 0 && c == 'm' && next == 'c' && length > 3 && word[2] != 'h' && word[2] != 'e') {
            put("mak", word[2] == 'c' || word[2] == 'k' ? 2 : 1, foreign_english_spelling);
        } else if ((foreign || final_oo_at(word, length, i)) && c == 'o' && next == 'o') {
            put("u", 1, foreign_english_spelling);
        } else if (foreign && c == 'e' && next == 'e' && !(i >= 2 && word[i - 2] == 'n' && word[i - 1] == 'i')) {
            put("i", 1, foreign_english_spelling);
        } else if (c == 'o' && next == 'u' && i + 2 == length && i > 0 && word[i - 1] != 'k' &&
                   !(i > 1 && (word[i - 1] == 'h' || word[i - 1] == 'z') && (word[i - 2] == 'z' || word[i - 2] == 'c'))) {
            // A final ou: "Pompidou", "Winnetou"; not the Chinese "Hangzhou",
            // "Lanczou", "Yingkou".
            put("u", 1, foreign_french_spelling);
        } else if (c == 'g' && at(word, length, i, "gue") && i + 3 < length &&
                   !(i > 0 && word[i - 1] == 'n' && word[i + 3] == 'n')) {
            // gue before a letter: "Miguel", "Rodriguez", "Marguerite"; not "unguent".
            put("g", 1, foreign_french_spelling);
        } else if (c == 'e' && at(word, length, i, "eau") && (i + 3 == length || (i + 5 == length && word[i + 3] == 'k' && word[i + 4] == 's'))) {
            // eaux arrives as eauks.
            put("o", i + 3 == length ? 2 : 4, foreign_french_spelling);
        } else {
            out[k++] = c;
        }
    }
    out[k] = 0;
    if (groups != nullptr)
        *groups = fired;
    return fired != 0;
}

} // namespace orvena
