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

// What a group at a position reads as: the letters it takes, its reading
// (NUL-terminated) and its group bit; 0 letters for none.
struct group_match {
    int32_t letters;
    char reading[8];
    uint32_t group;
};

group_match match(int32_t letters, const char *reading, uint32_t group)
{
    group_match m{letters, {}, group};
    std::memcpy(m.reading, reading, std::strlen(reading) + 1);
    return m;
}

constexpr group_match no_match{0, {}, 0};

// The word being respelt, with what is known of it as a whole.
struct foreign_word {
    const byte *letters;
    int32_t length;
    bool foreign;   // it holds a group no Polish word has
    int32_t stein;  // where -stein starts, -1 for none

    byte operator[](int32_t i) const { return i >= 0 && i < length ? letters[i] : 0; }
    bool at(int32_t i, const char *group) const { return orvena::at(letters, length, i, group); }
};

// Italian spelling: cci before a vowel as cz ("focaccia", "Boccaccio"),
// cci at the end or before n, m as czi ("Gucci", "Puccini"), ggi before a
// vowel as dż ("Baggio", "arpeggio"), cch and gh before i, e as k, g
// ("gnocchi", "Boccherini", "spaghetti", "Lamborghini"; not "Hughes",
// "egghead", "leghemoglobina").
group_match italian_group_at(const foreign_word &w, int32_t i)
{
    const byte after = w[i + 3];
    if (w.at(i, "cci") && !w.at(0, "vacc") && !w.at(0, "occ") && !w.at(0, "cocc")) {
        if (after != 0 && is_vowel_letter(after) && after != 'y')
            return match(3, "cz", foreign_italian_spelling);
        if (after == 0 || after == 'n' || after == 'm')
            return match(3, "czi", foreign_italian_spelling);
    }
    if (w.at(i, "ggi") && after != 0 && is_vowel_letter(after) && after != 'y' && after != 'i')
        return match(3, "d\xBF", foreign_italian_spelling);
    if (w.at(i, "cch") && (after == 'i' || after == 'e'))
        return match(3, "k", foreign_italian_spelling);
    const byte next_but_one = w[i + 2];
    if (w.at(i, "gh") && (next_but_one == 'i' || next_but_one == 'e') && i > 0 && w[i - 1] != 'u' &&
        w[i - 1] != 'g' && !w.at(i + 2, "ea") && !w.at(i + 2, "emo"))
        return match(2, "g", foreign_italian_spelling);
    return no_match;
}

// German spelling: -stein and its ei, tsch at the end or before e, sch at
// the end, tzsch, tz.
group_match german_group_at(const foreign_word &w, int32_t i)
{
    const byte c = w[i], next = w[i + 1];
    if (w.stein >= 0 && i == w.stein)
        return match(5, "sztajn", foreign_german_spelling);
    if (w.stein >= 0 && c == 'e' && next == 'i')
        return match(2, "aj", foreign_german_spelling);
    if (c == 't' && w.at(i, "tsch") && (i + 4 == w.length || w[i + 4] == 'e'))
        return match(4, "cz", foreign_german_spelling);
    if (c == 's' && i + 3 == w.length && w.at(i, "sch") && i > 0 && w[i - 1] != 'w')
        return match(3, "sz", foreign_german_spelling);
    if (c == 't' && w.at(i, "tzsch"))
        return match(5, "cz", foreign_german_spelling);
    if (c == 't' && next == 'z')
        return match(2, "c", foreign_german_spelling);
    return no_match;
}

// Letters no Polish word has together: sh, th, ph, a final ck, c as k, wh
// at the start, y as j.
group_match letter_group_at(const foreign_word &w, int32_t i)
{
    const byte c = w[i], next = w[i + 1];
    // eks-, dys-, trans- before h: "ekshumacja", "dysharmonia".
    const bool after_prefix = i > 0 && (w[i - 1] == 'k' || w[i - 1] == 'y' || w[i - 1] == 'n');
    if (c == 's' && next == 'h' && !after_prefix)
        return match(2, "sz", foreign_letters);
    if ((c == 't' || c == 'p') && next == 'h')
        return match(2, c == 't' ? "t" : "f", foreign_letters);
    if (c == 'c' && next == 'k' && i + 2 == w.length)
        return match(2, "k", foreign_letters);
    // In a word with another foreign group: "Cardiff", "cotta", "Jackson".
    if (w.foreign && c == 'c' && (next == 'a' || next == 'o' || next == 'u' || next == 'k'))
        return match(next == 'k' ? 2 : 1, "k", foreign_letters);
    // No Polish word has c before l or r but "kanclerz".
    if (c == 'c' && (next == 'l' || next == 'r') && !(i > 0 && w[i - 1] == 'n'))
        return match(1, "k", foreign_letters);
    if (i == 0 && c == 'w' && next == 'h') {
        const char l[2] = {static_cast<char>(l_stroke), 0};
        return match(2, l, foreign_letters);
    }
    if (c == 'y' && is_vowel_letter(next) && next != 'y' && (i == 0 || is_vowel_letter(w[i - 1])))
        return match(1, "j", foreign_letters);
    if (c == 'y' && i > 0 && is_vowel_letter(w[i - 1]) && w[i - 1] != 'y')
        return match(1, "j", foreign_letters);
    return no_match;
}

// A double consonant said once: a final ss, and ll, rr, tt, pp, ff, gg, bb
// (a final lly, bby as li, bi: "Kelly", "lobby").
group_match double_consonant_at(const foreign_word &w, int32_t i)
{
    const byte c = w[i], next = w[i + 1];
    if (c == 's' && next == 's' && i + 2 == w.length)
        return match(2, "s", foreign_double_consonant);
    if (c != next || !is_single_sounded_double(c))
        return no_match;
    const char single[2] = {static_cast<char>(c), 0};
    if (i + 3 == w.length && w[i + 2] == 'y' && (c == 'l' || c == 'b')) {
        const char with_i[3] = {static_cast<char>(c), 'i', 0};
        return match(3, with_i, foreign_double_consonant | foreign_english_spelling);
    }
    return match(2, single, foreign_double_consonant);
}

// English spelling: eigh, ight, Mc at the start, oo and ee.
group_match english_group_at(const foreign_word &w, int32_t i)
{
    const byte c = w[i], next = w[i + 1];
    if (c == 'e' && w.at(i, "eigh"))
        return match(4, "ej", foreign_english_spelling);
    if (c == 'i' && w.at(i, "ight"))
        return match(3, "aj", foreign_english_spelling);
    if (i == 0 && c == 'm' && next == 'c' && w.length > 3 && w[2] != 'h' && w[2] != 'e')
        return match(w[2] == 'c' || w[2] == 'k' ? 3 : 2, "mak", foreign_english_spelling);
    if ((w.foreign || final_oo_at(w.letters, w.length, i)) && c == 'o' && next == 'o')
        return match(2, "u", foreign_english_spelling);
    if (w.foreign && c == 'e' && next == 'e' && !(i >= 2 && w[i - 2] == 'n' && w[i - 1] == 'i'))
        return match(2, "i", foreign_english_spelling);
    return no_match;
}

// French (and Spanish) spelling: a final ou, gue before a letter, a final
// eau or eaux.
group_match french_group_at(const foreign_word &w, int32_t i)
{
    const byte c = w[i], next = w[i + 1];
    // A final ou: "Pompidou", "Winnetou"; not the Chinese "Hangzhou",
    // "Lanczou", "Yingkou".
    if (c == 'o' && next == 'u' && i + 2 == w.length && i > 0 && w[i - 1] != 'k' &&
        !(i > 1 && (w[i - 1] == 'h' || w[i - 1] == 'z') && (w[i - 2] == 'z' || w[i - 2] == 'c')))
        return match(2, "u", foreign_french_spelling);
    // gue before a letter: "Miguel", "Rodriguez", "Marguerite"; not "unguent".
    if (c == 'g' && w.at(i, "gue") && i + 3 < w.length && !(i > 0 && w[i - 1] == 'n' && w[i + 3] == 'n'))
        return match(2, "g", foreign_french_spelling);
    // eaux arrives as eauks.
    if (c == 'e' && w.at(i, "eau") && (i + 3 == w.length || (i + 5 == w.length && w[i + 3] == 'k' && w[i + 4] == 's')))
        return match(i + 3 == w.length ? 3 : 5, "o", foreign_french_spelling);
    return no_match;
}

// The groups in the order they are tried at each letter: the first that
// matches is read.
using group_reader = group_match (*)(const foreign_word &, int32_t);
constexpr group_reader group_readers[] = {italian_group_at, german_group_at,  letter_group_at,
                                          double_consonant_at, english_group_at, french_group_at};

group_match group_at(const foreign_word &w, int32_t i)
{
    for (const group_reader read : group_readers)
        if (const group_match m = read(w, i); m.letters > 0)
            return m;
    return no_match;
}

} // namespace

bool respell_foreign(const byte *word, int32_t length, byte *out, int32_t size, uint32_t *groups)
{
    if (groups != nullptr)
        *groups = 0;
    if (!might_respell(word, length))
        return false;
    const foreign_word w{word, length, has_foreign_group(word, length), stein_at(word, length)};
    uint32_t fired = 0;
    int32_t k = 0;
    for (int32_t i = 0; i < length; ++i) {
        if (k + 8 >= size)
            return false;
        const group_match m = group_at(w, i);
        if (m.letters == 0) {
            out[k++] = word[i];
            continue;
        }
        for (const char *p = m.reading; *p != 0; ++p)
            out[k++] = static_cast<byte>(*p);
        i += m.letters - 1;
        fired |= m.group;
    }
    out[k] = 0;
    if (groups != nullptr)
        *groups = fired;
    return fired != 0;
}

} // namespace orvena
