// Ordinals ("15. urodziny", "3-ci", "5-letni") and Roman numerals.
#include "normaliser/reading.h"

#include <cstring>

namespace orvena {
namespace reading {

// The ending of "3-ci", "3-go", "2-giej": the form of the ordinal.
bool ordinal_suffix(const char *s, gram_case &c, gender &g, bool &plural)
{
    struct entry {
        const char *ending;
        gram_case c;
        gender g;
        bool plural;
    };
    static constexpr entry entries[] = {
        {"ci", gram_case::nominative, gender::masculine, false}, {"gi", gram_case::nominative, gender::masculine, false},
        {"szy", gram_case::nominative, gender::masculine, false}, {"ty", gram_case::nominative, gender::masculine, false},
        {"my", gram_case::nominative, gender::masculine, false}, {"y", gram_case::nominative, gender::masculine, false},
        {"go", gram_case::genitive, gender::masculine, false}, {"ego", gram_case::genitive, gender::masculine, false},
        {"mu", gram_case::dative, gender::masculine, false}, {"emu", gram_case::dative, gender::masculine, false},
        {"ej", gram_case::genitive, gender::feminine, false}, {"ciej", gram_case::genitive, gender::feminine, false},
        {"giej", gram_case::genitive, gender::feminine, false}, {"a", gram_case::nominative, gender::feminine, false},
        {"cia", gram_case::nominative, gender::feminine, false}, {"ga", gram_case::nominative, gender::feminine, false},
        {"ą", gram_case::accusative, gender::feminine, false}, {"cią", gram_case::accusative, gender::feminine, false},
        {"e", gram_case::nominative, gender::neuter, false}, {"cie", gram_case::nominative, gender::neuter, false},
        {"m", gram_case::locative, gender::masculine, false}, {"ym", gram_case::locative, gender::masculine, false},
        {"im", gram_case::locative, gender::masculine, false}, {"cim", gram_case::locative, gender::masculine, false},
        {"ch", gram_case::genitive, gender::masculine, true}, {"ych", gram_case::genitive, gender::masculine, true},
    };
    for (const entry &e : entries)
        if (std::strcmp(e.ending, s) == 0) {
            c = e.c;
            g = e.g;
            plural = e.plural;
            return true;
        }
    return false;
}


// Ordinals: "15. urodziny", "3-ci".
std::size_t ordinal_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char noun[longest_token * 4 + 8] = "";
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    if (v.other(i + 1, U'.') && a >= 1 && a <= 999999 && v.blank(i + 2) && v.lower_word(i + 3)) {
        v.text(i + 3, noun, sizeof noun);
        gram_case oc;
        gender og;
        bool plural;
        ordinal_agreement(before(n, 0), noun, oc, og, plural);
        add_ordinal(out, static_cast<uint32_t>(a), oc, og, plural);
        write_words(n, words, v.start(0), v.end(i + 1));
        return i + 2;
    }
    if (v.other(i + 1, U'-') && v.lower_word(i + 2) && v.length(i + 2) <= 4 && a >= 1 && a <= 999999) {
        v.text(i + 2, noun, sizeof noun);
        gram_case oc;
        gender og;
        bool plural;
        if (ordinal_suffix(noun, oc, og, plural)) {
            add_ordinal(out, static_cast<uint32_t>(a), oc, og, plural);
            write_words(n, words, v.start(0), v.end(i + 2));
            return i + 3;
        }
    }
    // A compound adjective: "5-letni" "pięcioletni", "2-pokojowe" "dwupokojowe".
    if (v.other(i + 1, U'-') && v.lower_word(i + 2) && v.length(i + 2) >= 4 && a >= 1 && a <= 1000) {
        v.text(i + 2, noun, sizeof noun);
        if (add_compound_prefix(out, static_cast<uint32_t>(a))) {
            out.join(noun);
            if (out.fits) {
                write_words(n, words, v.start(0), v.end(i + 2));
                return i + 3;
            }
        }
    }
    return 0;
}

// ---- Roman numerals --------------------------------------------------------

uint32_t roman_value(const char *s)
{
    auto digit = [](char c) -> uint32_t {
        switch (c) {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        case 'C': return 100;
        case 'D': return 500;
        case 'M': return 1000;
        default: return 0;
        }
    };
    uint32_t total = 0;
    const std::size_t n = std::strlen(s);
    if (n == 0 || n > 15)
        return 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t d = digit(s[i]);
        if (d == 0)
            return 0;
        const uint32_t next = i + 1 < n ? digit(s[i + 1]) : 0;
        total = d < next ? total - d : total + d;
    }
    if (total == 0 || total > 3999)
        return 0;
    // Only the canonical spelling counts.
    static constexpr struct {
        uint32_t value;
        const char *text;
    } parts[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                 {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    char canonical[32];
    std::size_t used = 0;
    uint32_t rest = total;
    for (const auto &p : parts)
        while (rest >= p.value && used + 3 < sizeof canonical) {
            for (const char *t = p.text; *t != '\0'; ++t)
                canonical[used++] = *t;
            rest -= p.value;
        }
    canonical[used] = '\0';
    return std::strcmp(canonical, s) == 0 ? total : 0;
}

// "wiek" in case c.
static const char *century_in(gram_case c)
{
    return c == gram_case::nominative || c == gram_case::accusative ? "wiek"
           : c == gram_case::instrumental                            ? "wiekiem"
                                                                     : "wieku";
}

// After a name (Bolesław I), not after a capitalised preposition (Po I wojnie).
static bool after_name(const text_normaliser &n)
{
    gram_case unused;
    return n.after_name &&
           !case_after_preposition(before(n, 0), word_form{gram_case::nominative, gender::masculine, false, false}, unused);
}

// The value of the Roman numeral at the head where it is read as one: a
// single letter only in front of wiek or w., after a name or after a noun
// that counts with numerals.
static uint32_t roman_numeral_at(const text_normaliser &n, const view &v)
{
    if (!v.word(0) || !v.all_upper(0) || v.length(0) > 12)
        return 0;
    char t[64];
    v.text(0, t, sizeof t, false);
    const uint32_t value = roman_value(t);
    if (value == 0 || find_written(acronyms, acronym_count, t) != nullptr)
        return 0;
    if (v.length(0) > 1 || (v.blank(1) && v.is(2, "w") && v.other(3, U'.')) || counts_with_roman(before(n, 0)))
        return value;
    if (after_name(n))
        return value;
    char noun[longest_token * 4 + 8];
    if (v.word_after(0) == none || !v.lower_word(v.word_after(0)))
        return 0;
    v.text(v.word_after(0), noun, sizeof noun);
    return std::strncmp(noun, "wiek", 4) == 0 || std::strncmp(noun, "wojn", 4) == 0 ||
                   std::strncmp(noun, "piętr", 6) == 0 || std::strncmp(noun, "klas", 4) == 0
               ? value
               : 0;
}

// The case of a century ("w XVIII w." locative, "XVIII w." genitive), or
// the one it is joined to ("w XVI i XVII w.").
static gram_case century_case(const text_normaliser &n, bool &governed)
{
    gram_case c = gram_case::genitive;
    if (n.joined_form.set && n.joined_form.ordinal && is_conjunction(before(n, 0))) {
        governed = true;
        return n.joined_form.c;
    }
    const word_form wieku{gram_case::locative, gender::masculine, false, true};
    governed = case_after_preposition(before(n, 0), wieku, c);
    return governed ? c : gram_case::genitive;
}

// The first of two numerals before one "w." (XIII i XIV w., XIII–XIV w.)
// takes the case the second does; joined by a dash they are a span ("od
// trzynastego do czternastego wieku"; after a preposition both in its
// case, "w trzynastym, czternastym wieku"). Returns the tokens taken.
static std::size_t century_pair(text_normaliser &n, const view &v, uint32_t value, word_buffer &out)
{
    char second[16] = "";
    const bool joined_by_word = v.blank(1) && (v.is(2, "i") || v.is(2, "lub") || v.is(2, "albo")) && v.blank(3) &&
                                v.word(4) && v.all_upper(4);
    const bool joined_by_dash = (v.other(1, U'-') || v.other(1, 0x2013)) && v.word(2) && v.all_upper(2);
    const std::size_t second_at = joined_by_word ? 4 : 2;
    if (!joined_by_word && !joined_by_dash)
        return 0;
    v.text(second_at, second, sizeof second, false);
    if (roman_value(second) == 0 || !v.blank(second_at + 1) || !v.is(second_at + 2, "w") ||
        !v.other(second_at + 3, U'.'))
        return 0;
    bool governed = false;
    const gram_case c = century_case(n, governed);
    if (!joined_by_dash) {
        add_ordinal(out, value, c, gender::masculine, false);
        remember_form(n, true, c, gender::masculine, false);
        return 1;
    }
    const bool span = !governed || std::strcmp(before(n, 0), "od") == 0;
    if (span && std::strcmp(before(n, 0), "od") != 0)
        out.add("od");
    const gram_case wc = span ? gram_case::genitive : c;
    add_ordinal(out, value, wc, gender::masculine, false);
    if (span)
        out.add("do");
    add_ordinal(out, roman_value(second), wc, gender::masculine, false);
    out.add(century_in(wc));
    return 6;
}

// After the noun it numbers: the noun's form (rozdział IV "czwarty", na
// zjeździe XII "dwunastym"), with the preposition in front of the noun.
static void add_roman_after_noun(const text_normaliser &n, uint32_t value, word_buffer &out)
{
    const char *p = before(n, 0);
    const word_form f = form_of_word(p);
    gram_case c = f.grammatical_case;
    gender g = f.word_gender;
    word_form as_locative = f;
    as_locative.grammatical_case = gram_case::locative;
    gram_case governed;
    if (case_after_preposition(before(n, 1), as_locative, governed))
        c = governed;
    else if (c == gram_case::locative || (f.plural && c == gram_case::nominative))
        c = gram_case::nominative;
    if (f.plural && !plural_only(p))
        g = gender::feminine;  // części, klasy: a feminine singular
    add_ordinal(out, value, c, g, false);
}

// After a name (Jan Paweł II, Zygmunt III Waza), in the name's case:
// "Kazimierza III Wielkiego", "Jana Pawła II", "Janem Pawłem II".
static void add_roman_after_name(const text_normaliser &n, const view &v, uint32_t value, word_buffer &out)
{
    const char *p = before(n, 0);
    const std::size_t pl = std::strlen(p);
    const std::size_t after = v.word_after(0);
    char next_name[longest_token * 4 + 8] = "";
    if (after != none && v.first_upper(after))
        v.text(after, next_name, sizeof next_name);
    const std::size_t nl = std::strlen(next_name);
    const bool next_genitive = nl > 3 && std::strcmp(next_name + nl - 3, "ego") == 0;
    const bool name_a = pl > 2 && p[pl - 1] == 'a';
    const std::size_t bl = std::strlen(before(n, 1));
    gram_case nc = gram_case::nominative;
    if (next_genitive || (name_a && nl > 2 && (next_name[nl - 1] == 'a' || next_name[nl - 1] == 'y')) ||
        (name_a && bl > 2 && before(n, 1)[bl - 1] == 'a' && nl == 0))
        nc = gram_case::genitive;
    else if (pl > 3 && std::strcmp(p + pl - 3, "owi") == 0)
        nc = gram_case::dative;
    else if (pl > 3 && std::strcmp(p + pl - 2, "em") == 0)
        nc = gram_case::instrumental;
    add_ordinal(out, value, nc, gender::masculine, false);
}

// An ordinal before its noun ("II wojna", "na II piętrze", "w II poł.").
static void add_roman_before_noun(text_normaliser &n, const view &v, uint32_t value, word_buffer &out)
{
    char noun[longest_token * 4 + 8] = "";
    noun_for_ordinal(n, v, v.word_after(0), noun, sizeof noun);
    const reading_context x = ordinal_context(n, noun);
    add_ordinal(out, value, x.wanted, x.wanted_gender, x.plural);
    remember_form(n, true, x.wanted, x.wanted_gender, x.plural);
    n.joined_form.noun_ahead = true;
}

std::size_t roman_rule(text_normaliser &n, const view &v)
{
    const uint32_t value = roman_numeral_at(n, v);
    if (value == 0)
        return 0;
    const char *p = before(n, 0);
    const bool has_noun = v.word_after(0) != none && v.lower_word(v.word_after(0));
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    std::size_t taken = 1;
    if (const std::size_t pair = century_pair(n, v, value, out)) {
        taken = pair;
    } else if (v.blank(1) && v.is(2, "w") && v.other(3, U'.')) {
        bool governed = false;
        const gram_case c = century_case(n, governed);
        add_ordinal(out, value, c, gender::masculine, false);
        out.add(century_in(c));
        remember_form(n, true, c, gender::masculine, false);
        taken = 4;
    } else if (std::strcmp(p, "nr") == 0 || std::strncmp(p, "numer", 5) == 0) {
        // A number's name: "sala nr IV" "numer cztery".
        add_cardinal(out, value, gram_case::nominative, gender::masculine);
    } else if (counts_with_roman(p)) {
        add_roman_after_noun(n, value, out);
    } else if (has_noun && !(v.length(0) == 1 && after_name(n))) {
        add_roman_before_noun(n, v, value, out);
    } else {
        add_roman_after_name(n, v, value, out);
    }
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(taken - 1));
    if (taken > 1 && sentence_ends_after(v, taken - 1))
        copy_char(n, U'.', v.end(taken - 1) - 1, 1);
    return taken;
}


// An ordinal after the noun it numbers: "z peronu 3" "z peronu trzeciego",
// "na tor 2" "na tor drugi", "przy peronie 1" "przy peronie pierwszym",
// "rozdziału 4" "rozdziału czwartego".
std::size_t ordinal_after_noun_rule(text_normaliser &n, const view &v, uint64_t a)
{
    static constexpr struct {
        const char *word;
        gram_case c;
    } nouns[] = {{"peron", gram_case::nominative}, {"peronu", gram_case::genitive},
                 {"peronie", gram_case::locative}, {"peronem", gram_case::instrumental},
                 {"tor", gram_case::nominative},   {"toru", gram_case::genitive},
                 {"torze", gram_case::locative},   {"torem", gram_case::instrumental},
                 {"rozdział", gram_case::nominative}, {"rozdziału", gram_case::genitive},
                 {"rozdziale", gram_case::locative}, {"rozdziałem", gram_case::instrumental}};
    if (a < 1 || a > 99 || (v.other(1, U'.') && v.number(2)) || v.other(1, U',') || v.other(1, U'-') ||
        v.other(1, U'/'))
        return 0;
    for (const auto &e : nouns)
        if (std::strcmp(before(n, 0), e.word) == 0) {
            char words[128];
            word_buffer out = make_buffer(words, sizeof words);
            add_ordinal(out, static_cast<uint32_t>(a), e.c, gender::masculine, false);
            if (!out.fits)
                return 0;
            write_words(n, words, v.start(0), v.end(0));
            return 1;
        }
    return 0;
}

} // namespace reading
} // namespace orvena
