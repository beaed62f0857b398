#include "text/ipa_spelling.h"

namespace orvena {
namespace {

struct ipa_sound {
    char32_t first, second;  // second 0 for a symbol of one character
    const char32_t *spelling;
    const char32_t *before_vowel = nullptr;  // ć, ś, ź, dź, ń: c, s, z, dz, n and the vowel's i
};

constexpr char32_t combining_tilde = 0x0303;

// Two-character symbols first: affricates (the tie bar already passed
// over) and nasal vowels.
constexpr ipa_sound sounds[] = {
    {U't', U'ʂ', U"cz"}, {U'd', U'ʐ', U"dż"}, {U't', U'ɕ', U"ć", U"c"},  {U'd', U'ʑ', U"dź", U"dz"}, {U't', U's', U"c"},
    {U'd', U'z', U"dz"}, {U't', U'ʃ', U"cz"}, {U'd', U'ʒ', U"dż"}, {U'ɛ', combining_tilde, U"ę"},
    {U'ɔ', combining_tilde, U"ą"}, {U'e', combining_tilde, U"ę"}, {U'o', combining_tilde, U"ą"},
    {U'w', combining_tilde, U"ł"}, {U'j', combining_tilde, U"j"},
    {U'ʂ', 0, U"sz"}, {U'ʃ', 0, U"sz"}, {U'ʐ', 0, U"ż"}, {U'ʒ', 0, U"ż"}, {U'ɕ', 0, U"ś", U"s"}, {U'ʑ', 0, U"ź", U"z"},
    {U'ɲ', 0, U"ń", U"n"},  {U'x', 0, U"ch"}, {U'ɣ', 0, U"ch"}, {U'ç', 0, U"ch"}, {U'h', 0, U"ch"}, {U'ɨ', 0, U"y"},
    {U'ɛ', 0, U"e"},  {U'ɔ', 0, U"o"},  {U'w', 0, U"ł"},  {U'v', 0, U"w"},  {U'ŋ', 0, U"n"},  {U'ɡ', 0, U"g"},
    {U'ɾ', 0, U"r"},  {U'ʎ', 0, U"l"},  {U'ɫ', 0, U"ł"},  {U'ə', 0, U"e"},  {U'ɐ', 0, U"a"},  {U'æ', 0, U"e"},
    {U'ʊ', 0, U"u"},  {U'ɪ', 0, U"i"},  {U'ʌ', 0, U"a"},  {U'ɒ', 0, U"o"},  {U'ɑ', 0, U"a"},  {U'a', 0, U"a"},
    {U'e', 0, U"e"},  {U'i', 0, U"i"},  {U'o', 0, U"o"},  {U'u', 0, U"u"},  {U'y', 0, U"i"},  {U'b', 0, U"b"},
    {U'd', 0, U"d"},  {U'f', 0, U"f"},  {U'g', 0, U"g"},  {U'j', 0, U"j"},  {U'k', 0, U"k"},  {U'l', 0, U"l"},
    {U'm', 0, U"m"},  {U'n', 0, U"n"},  {U'p', 0, U"p"},  {U'r', 0, U"r"},  {U's', 0, U"s"},  {U't', 0, U"t"},
    {U'z', 0, U"z"},  {U'c', 0, U"k"},  {U'ɟ', 0, U"g"},  {U' ', 0, U" "},
};

bool is_passed_over(char32_t c)
{
    return c == U'ˈ' || c == U'ˌ' || c == U'ː' || c == U'.' || c == 0x0361 || c == 0x035C || c == U'‿';
}

bool is_vowel_symbol(char32_t c)
{
    for (char32_t v : U"aeiouyɛɔɨəɐæʊɪʌɒɑ")
        if (c == v && v != 0)
            return true;
    return false;
}

} // namespace

std::size_t ipa_to_polish_spelling(const char32_t *ipa, std::size_t count, char32_t *out, std::size_t capacity)
{
    // The symbols without the marks passed over.
    char32_t symbols[1024];
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (is_passed_over(ipa[i]))
            continue;
        if (n == sizeof symbols / sizeof symbols[0])
            return 0;
        symbols[n++] = ipa[i];
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < n;) {
        if (symbols[i] == U'ʲ') {
            // Softness before a vowel is the i of Polish spelling.
            if (i + 1 < n && is_vowel_symbol(symbols[i + 1]) && symbols[i + 1] != U'i') {
                if (length == capacity)
                    return 0;
                out[length++] = U'i';
            }
            ++i;
            continue;
        }
        const ipa_sound *found = nullptr;
        for (const ipa_sound &s : sounds) {
            if (s.first == symbols[i] && (s.second == 0 || (i + 1 < n && s.second == symbols[i + 1]))) {
                found = &s;
                break;
            }
        }
        if (found == nullptr)
            return 0;
        i += found->second == 0 ? 1 : 2;
        // ć, ś, ź, dź, ń before a vowel are spelled ci, si, zi, dzi, ni.
        const bool softened = found->before_vowel != nullptr && i < n && is_vowel_symbol(symbols[i]);
        for (const char32_t *p = softened ? found->before_vowel : found->spelling; *p != 0; ++p) {
            if (length == capacity)
                return 0;
            out[length++] = *p;
        }
        if (softened && symbols[i] != U'i') {
            if (length == capacity)
                return 0;
            out[length++] = U'i';
        }
    }
    return length;
}

} // namespace orvena
