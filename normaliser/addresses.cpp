// Web and e-mail addresses.
#include "normaliser/reading.h"

#include <cstring>

namespace orvena {
namespace reading {

// ---- addresses -----------------------------------------------------------------

bool is_top_level(const char *lower)
{
    static constexpr const char *domains[] = {"pl", "com", "eu", "org", "net", "info", "de", "uk", "io", "tv",
                                              "biz", "gov", "edu", "fr", "it", "cz", "sk", "ru", "ua", "us",
                                              "me", "co", "app", "dev", "shop", "online", "es", "nl", "be",
                                              "at", "ch", "se", "no", "dk", "fi", "lt", "hu"};
    for (const char *d : domains)
        if (std::strcmp(d, lower) == 0)
            return true;
    return false;
}

// The marks that join the parts of an address, by their names.
const char *separator_name(char32_t c)
{
    switch (c) {
    case U'.':
    case U'@':
    case U'/':
    case U'-':
    case U'_':
    case U'~':
    case U':':
        return punctuation_name(c);
    default:
        return nullptr;
    }
}

bool is_part(const view &v, std::size_t i) { return v.word(i) || v.number(i); }

// A separator at i joining two parts of an address.
bool joins_parts(const view &v, std::size_t i)
{
    return v.has(i) && v.kind(i) == token_kind::other && separator_name(v.ch(i, 0).value) != nullptr &&
           is_part(v, i + 1);
}

void add_part(word_buffer &out, const view &v, std::size_t i)
{
    char lower[longest_token * 4 + 8];
    v.text(i, lower, sizeof lower);
    if (v.number(i)) {
        add_group_reading(out, v, i);
        return;
    }
    if (const word_reading *w = find_written(address_words, address_word_count, lower)) {
        out.add(w->reading);
        return;
    }
    if (!is_vowel_byte(lower) || v.length(i) <= 2)
        add_spelled(out, v, i, false);
    else
        out.add(lower);
}

std::size_t address_rule(text_normaliser &n, const view &v)
{
    std::size_t i = 0;
    if (!n.in_address) {
        if (!is_part(v, 0) || !(joins_parts(v, 1) || v.other(1, U':')))
            return 0;
        // http:// and https:// are not read.
        bool scheme = false;
        if ((v.is(0, "http") || v.is(0, "https")) && v.other(1, U':') && v.other(2, U'/') && v.other(3, U'/') &&
            is_part(v, 4)) {
            scheme = true;
            i = 4;
        }
        // Parts joined by separators, with an @ or a stop before a domain.
        std::size_t k = i;
        bool at = false, dotted = false, domain = false;
        while (joins_parts(v, k + 1)) {
            const char32_t s = v.ch(k + 1, 0).value;
            at = at || s == U'@';
            if (s == U'.') {
                dotted = true;
                char lower[longest_token * 4 + 8];
                v.text(k + 2, lower, sizeof lower, false);
                domain = domain || is_top_level(lower);
            }
            k += 2;
        }
        const bool www = v.is(i, "www") && dotted;
        if (!(at && dotted) && !(dotted && domain) && !www && !scheme)
            return 0;
        if (!at && !www && !scheme && !domain)
            return 0;
        if (scheme)
            i = 4;
    }
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    std::size_t k = i;
    if (n.in_address && !is_part(v, 0)) {
        if (!joins_parts(v, 0)) {
            n.in_address = false;
            return 0;
        }
        out.add(separator_name(v.ch(0, 0).value));
        k = 1;
    }
    add_part(out, v, k);
    while (joins_parts(v, k + 1) && out.used < 400) {
        out.add(separator_name(v.ch(k + 1, 0).value));
        k += 2;
        add_part(out, v, k);
    }
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(k));
    // Parts may follow beyond what was read.
    n.in_address = !v.has(k + 1) || (!v.has(k + 2) && v.kind(k + 1) == token_kind::other) ||
                   (v.has(k + 1) && joins_parts(v, k + 1) && !v.has(k + 3));
    return k + 1;
}

} // namespace reading
} // namespace orvena
