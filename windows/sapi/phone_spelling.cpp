#include "phone_spelling.h"

#include <stddef.h>
#include <wchar.h>

namespace orvena_sapi {

namespace {

constexpr wchar_t tie = 0x0361;
constexpr wchar_t tie_below = 0x035C;
constexpr wchar_t palatalised = 0x02B2;  // ʲ
constexpr wchar_t glide = 0x006A;        // j

enum class sound { vowel, consonant };

struct phone_entry {
    wchar_t phones[4];              // ended by 0 where shorter
    const wchar_t *spelling;
    sound kind;
    const wchar_t *before_vowel;    // a soft consonant's spelling before a vowel
};

// The phones of Polish and their spelling, a phone written the way a
// Polish word would write it: a soft consonant as ś, ć, ń before another
// consonant or at the end, as si, ci, ni before a vowel; j between a
// consonant and a vowel as i (pies, Maria), except where an i would soften
// the consonant (pasja); ʐ after d as rz, since dż is an affricate (drzewo). Where the set has
// a sound and its nasal or affricate form, both are here and the longer
// one is taken.
constexpr phone_entry phone_table[] = {
    {{0x0061}, L"a", sound::vowel, nullptr},                    // a
    {{0x0251}, L"a", sound::vowel, nullptr},                    // ɑ
    {{0x0250}, L"a", sound::vowel, nullptr},                    // ɐ
    {{0x025B}, L"e", sound::vowel, nullptr},                    // ɛ
    {{0x0065}, L"e", sound::vowel, nullptr},                    // e
    {{0x0259}, L"e", sound::vowel, nullptr},                    // ə
    {{0x0069}, L"i", sound::vowel, nullptr},                    // i
    {{0x0268}, L"y", sound::vowel, nullptr},                    // ɨ
    {{0x026A}, L"y", sound::vowel, nullptr},                    // ɪ
    {{0x0254}, L"o", sound::vowel, nullptr},                    // ɔ
    {{0x006F}, L"o", sound::vowel, nullptr},                    // o
    {{0x0075}, L"u", sound::vowel, nullptr},                    // u
    {{0x028A}, L"u", sound::vowel, nullptr},                    // ʊ
    {{0x025B, 0x0303}, L"\u0119", sound::vowel, nullptr},       // ɛ̃ ę
    {{0x0065, 0x0303}, L"\u0119", sound::vowel, nullptr},       // ẽ ę
    {{0x025B, 0x0077, 0x0303}, L"\u0119", sound::vowel, nullptr}, // ɛw̃ ę
    {{0x0254, 0x0303}, L"\u0105", sound::vowel, nullptr},       // ɔ̃ ą
    {{0x006F, 0x0303}, L"\u0105", sound::vowel, nullptr},       // õ ą
    {{0x0254, 0x0077, 0x0303}, L"\u0105", sound::vowel, nullptr}, // ɔw̃ ą
    {{0x0070}, L"p", sound::consonant, nullptr},
    {{0x0062}, L"b", sound::consonant, nullptr},
    {{0x0074}, L"t", sound::consonant, nullptr},
    {{0x0064}, L"d", sound::consonant, nullptr},
    {{0x006B}, L"k", sound::consonant, nullptr},
    {{0x0067}, L"g", sound::consonant, nullptr},
    {{0x0261}, L"g", sound::consonant, nullptr},                // ɡ
    {{0x0063}, L"k", sound::consonant, L"ki"},           // c, as in kiedy
    {{0x025F}, L"g", sound::consonant, L"gi"},           // ɟ, as in gips
    {{0x0066}, L"f", sound::consonant, nullptr},
    {{0x0076}, L"w", sound::consonant, nullptr},                // v
    {{0x0073}, L"s", sound::consonant, nullptr},
    {{0x007A}, L"z", sound::consonant, nullptr},
    {{0x0282}, L"sz", sound::consonant, nullptr},               // ʂ
    {{0x0283}, L"sz", sound::consonant, nullptr},               // ʃ
    {{0x0290}, L"\u017C", sound::consonant, nullptr},           // ʐ ż
    {{0x0292}, L"\u017C", sound::consonant, nullptr},           // ʒ ż
    {{0x0255}, L"\u015B", sound::consonant, L"si"},           // ɕ ś
    {{0x0291}, L"\u017A", sound::consonant, L"zi"},           // ʑ ź
    {{0x0078}, L"ch", sound::consonant, nullptr},               // x
    {{0x0263}, L"ch", sound::consonant, nullptr},               // ɣ
    {{0x00E7}, L"ch", sound::consonant, L"chi"},          // ç, as in chiński
    {{0x0068}, L"h", sound::consonant, nullptr},
    {{0x0266}, L"h", sound::consonant, nullptr},                // ɦ
    {{0x006D}, L"m", sound::consonant, nullptr},
    {{0x006E}, L"n", sound::consonant, nullptr},
    {{0x014B}, L"n", sound::consonant, nullptr},                // ŋ, as in bank
    {{0x0272}, L"\u0144", sound::consonant, L"ni"},           // ɲ ń
    {{0x006C}, L"l", sound::consonant, nullptr},
    {{0x0077}, L"\u0142", sound::consonant, nullptr},           // w ł
    {{0x0072}, L"r", sound::consonant, nullptr},
    {{0x027E}, L"r", sound::consonant, nullptr},                // ɾ
    {{0x006A}, L"j", sound::consonant, nullptr},
    {{0x0074, tie, 0x0073}, L"c", sound::consonant, nullptr},   // t͡s
    {{0x0064, tie, 0x007A}, L"dz", sound::consonant, nullptr},  // d͡z
    {{0x0074, tie, 0x0282}, L"cz", sound::consonant, nullptr},  // t͡ʂ
    {{0x0074, tie, 0x0283}, L"cz", sound::consonant, nullptr},  // t͡ʃ
    {{0x0064, tie, 0x0290}, L"d\u017C", sound::consonant, nullptr}, // d͡ʐ dż
    {{0x0064, tie, 0x0292}, L"d\u017C", sound::consonant, nullptr}, // d͡ʒ dż
    {{0x0074, tie, 0x0255}, L"\u0107", sound::consonant, L"ci"},  // t͡ɕ ć
    {{0x0064, tie, 0x0291}, L"d\u017A", sound::consonant, L"dzi"}, // d͡ʑ dź
    {{0x02A6}, L"c", sound::consonant, nullptr},                // ʦ
    {{0x02A3}, L"dz", sound::consonant, nullptr},               // ʣ
    {{0x02A7}, L"cz", sound::consonant, nullptr},               // ʧ
    {{0x02A4}, L"d\u017C", sound::consonant, nullptr},          // ʤ
    {{0x02A8}, L"\u0107", sound::consonant, L"ci"},           // ʨ
    {{0x02A5}, L"d\u017A", sound::consonant, L"dzi"},          // ʥ
};

// Whether an i behind a consonant's spelling would spell a soft consonant
// (s and si).
bool softened_by_i(const wchar_t *spelling)
{
    const size_t length = wcslen(spelling);
    for (const phone_entry &entry : phone_table)
        if (entry.before_vowel != nullptr && wcslen(entry.before_vowel) == length + 1 &&
            wcsncmp(entry.before_vowel, spelling, length) == 0)
            return true;
    return false;
}

// The two ties are one mark.
wchar_t as_matched(wchar_t phone) { return phone == tie_below ? tie : phone; }

// How many phones from phones the entry takes, or 0.
size_t match_length(const phone_entry &entry, const wchar_t *phones)
{
    size_t length = 0;
    for (; length < 4 && entry.phones[length] != 0; ++length)
        if (as_matched(phones[length]) != entry.phones[length])
            return 0;
    return length;
}

// Marks of stress, length and syllables, word and group boundaries, and
// diacritics: nothing to spell on their own.
bool passed_over(wchar_t phone)
{
    return phone == L' ' || phone == L'.' || phone == L'|' || phone == 0x2016 ||
           (phone >= 0x02B0 && phone <= 0x02FF) || (phone >= 0x0300 && phone <= 0x036F);
}

// The phone table's longest entry for the phones from phones on, and how
// many phones it takes; nullptr where none matches.
const phone_entry *longest_phone(const wchar_t *phones, size_t &taken_length)
{
    const phone_entry *taken = nullptr;
    taken_length = 0;
    for (const phone_entry &entry : phone_table) {
        const size_t length = match_length(entry, phones);
        if (length > taken_length) {
            taken = &entry;
            taken_length = length;
        }
    }
    return taken;
}

// A spelling as it is written: the last consonant, where its spelling
// starts, and whether a palatalisation mark followed it; the consonant in
// front of it.
struct spelling_state {
    std::wstring &spelling;
    const phone_entry *consonant = nullptr;
    const phone_entry *previous = nullptr;
    size_t consonant_start = 0;
    bool palatal_mark = false;
};

void add_consonant(spelling_state &s, const phone_entry *taken)
{
    const bool after_d = s.consonant != nullptr && wcscmp(s.consonant->spelling, L"d") == 0;
    s.previous = s.consonant;
    s.consonant = taken;
    s.consonant_start = s.spelling.size();
    s.palatal_mark = false;
    s.spelling += after_d && wcscmp(taken->spelling, L"\u017C") == 0 ? L"rz" : taken->spelling;
}

void add_vowel(spelling_state &s, const phone_entry *taken)
{
    const phone_entry *consonant = s.consonant;
    // A vowel after a soft consonant: the consonant's i, which is the
    // vowel when it is an i.
    if (consonant != nullptr && (consonant->before_vowel != nullptr || s.palatal_mark)) {
        if (consonant->before_vowel != nullptr) {
            s.spelling.resize(s.consonant_start);
            s.spelling += consonant->before_vowel;
        } else {
            s.spelling += L'i';
        }
        if (taken->spelling[0] != L'i')
            s.spelling += taken->spelling;
    } else {
        if (consonant != nullptr && consonant->phones[0] == glide && consonant->phones[1] == 0 &&
            s.previous != nullptr && !softened_by_i(s.previous->spelling))
            s.spelling[s.consonant_start] = L'i';
        s.spelling += taken->spelling;
    }
    s.consonant = nullptr;
    s.previous = nullptr;
    s.palatal_mark = false;
}

} // namespace

bool spell_phones(const wchar_t *phones, std::wstring &spelling)
{
    spelling.clear();
    if (phones == nullptr)
        return false;
    spelling_state state{spelling};
    for (size_t at = 0; phones[at] != 0;) {
        if (phones[at] == palatalised) {
            state.palatal_mark = state.consonant != nullptr;
            ++at;
            continue;
        }
        size_t taken_length = 0;
        const phone_entry *taken = longest_phone(phones + at, taken_length);
        at += taken_length;
        if (taken == nullptr) {
            if (!passed_over(phones[at])) {
                spelling.clear();
                return false;
            }
            ++at;
        } else if (taken->kind == sound::consonant) {
            add_consonant(state, taken);
        } else {
            add_vowel(state, taken);
        }
    }
    return !spelling.empty();
}

} // namespace orvena_sapi
