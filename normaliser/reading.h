// What the rules of the normaliser share: the view of the tokens a rule
// reads, the output, the words read last, and each room's readers. Only
// the normaliser's own sources include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "normaliser/number_words.h"
#include "normaliser/text_normaliser.h"
#include "normaliser/word_tables.h"
#include "text/input_decoding.h"
#include "normaliser/spoken_forms.h"

namespace orvena {
namespace reading {

constexpr std::size_t none = static_cast<std::size_t>(-1);

inline bool is_letter(char32_t c)
{
    // the soft hyphen and zero-width joiners stay inside a word
    return is_latin_letter(c) || c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2060;
}
inline bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
inline bool is_space(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0xA0 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}
inline bool is_upper(char32_t c) { return lower_letter(c) != c; }

inline token_kind kind_of(char32_t c)
{
    if (is_letter(c))
        return token_kind::word;
    if (is_digit(c))
        return token_kind::number;
    if (is_space(c))
        return token_kind::space;
    return token_kind::other;
}

inline bool is_vowel_byte(const char *word)
{
    for (const char *p = word; *p != '\0'; ++p)
        if (std::strchr("aeiouy", *p) != nullptr)
            return true;
    return std::strstr(word, "ą") != nullptr || std::strstr(word, "ę") != nullptr || std::strstr(word, "ó") != nullptr;
}

// The tokens a rule may read: the head and the complete tokens after it.
struct view {
    text_normaliser &n;
    std::size_t count;
    bool at_end;  // the text (or the element) ends after the last of them

    // A token past the ones read so far is empty, as is its first
    // character: the rings still hold what earlier texts left there, which
    // must not decide how this one is read.
    const norm_token &token(std::size_t i) const
    {
        static constexpr norm_token no_token{0, 0, token_kind::word};
        return has(i) ? n.tokens[(n.token_head + i) & (normaliser_token_ring - 1)] : no_token;
    }
    const norm_char &ch(std::size_t i, std::size_t k) const
    {
        static constexpr norm_char no_char{0, 0, 0};
        return has(i) ? n.chars[(token(i).first + k) & (normaliser_char_ring - 1)] : no_char;
    }
    bool has(std::size_t i) const { return i < count; }
    token_kind kind(std::size_t i) const { return token(i).kind; }
    bool word(std::size_t i) const { return has(i) && kind(i) == token_kind::word; }
    bool number(std::size_t i) const { return has(i) && kind(i) == token_kind::number; }
    bool space(std::size_t i) const { return has(i) && kind(i) == token_kind::space; }
    bool other(std::size_t i, char32_t c) const
    {
        return has(i) && kind(i) == token_kind::other && ch(i, 0).value == c;
    }
    // A single blank (no line break) between tokens.
    bool blank(std::size_t i) const
    {
        if (!space(i))
            return false;
        for (std::size_t k = 0; k < token(i).count; ++k)
            if (ch(i, k).value == U'\n' || ch(i, k).value == U'\r')
                return false;
        return token(i).count <= 3;
    }
    std::size_t length(std::size_t i) const { return token(i).count; }
    // The token as UTF-8, lower case when asked; "" past the tokens read.
    void text(std::size_t i, char *out, std::size_t size, bool lower = true) const
    {
        std::size_t used = 0;
        if (has(i)) {
            for (std::size_t k = 0; k < token(i).count && used + 5 < size; ++k) {
                const char32_t c = ch(i, k).value;
                if (c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2060)
                    continue;
                used += encode_utf8(lower ? lower_letter(c) : c, out + used);
            }
        }
        out[used] = '\0';
    }
    bool all_upper(std::size_t i) const
    {
        for (std::size_t k = 0; k < token(i).count; ++k)
            if (!is_upper(ch(i, k).value))
                return false;
        return true;
    }
    bool first_upper(std::size_t i) const { return word(i) && is_upper(ch(i, 0).value); }
    bool lower_word(std::size_t i) const { return word(i) && !is_upper(ch(i, 0).value); }
    // Whether the word equals text (lower case).
    bool is(std::size_t i, const char *lower) const
    {
        char t[longest_token * 4 + 8];
        text(i, t, sizeof t);
        return std::strcmp(t, lower) == 0;
    }
    bool value(std::size_t i, uint64_t &v) const
    {
        if (!number(i))
            return false;
        char32_t digits[longest_token];
        const std::size_t c = length(i);
        for (std::size_t k = 0; k < c; ++k)
            digits[k] = ch(i, k).value;
        return parse_number(digits, c, v);
    }
    std::size_t digits(std::size_t i) const { return number(i) ? length(i) : 0; }
    bool leading_zero(std::size_t i) const { return number(i) && length(i) > 1 && ch(i, 0).value == U'0'; }
    std::size_t start(std::size_t i) const { return ch(i, 0).offset; }
    std::size_t end(std::size_t i) const
    {
        const norm_char &c = ch(i, token(i).count - 1);
        return c.offset + c.length;
    }
    // The word after token i and a blank, or none.
    std::size_t word_after(std::size_t i) const { return blank(i + 1) && word(i + 2) ? i + 2 : none; }
};

// The tokens from i as one string (blanks as one blank), with where each
// token ends in it; at most max_tokens tokens.
struct joined {
    char text[96];
    std::size_t ends[12];  // end in text of token i + k
    std::size_t count;
};

struct number_value {
    uint64_t whole;
    bool fraction;        // a decimal fraction follows
    uint64_t decimals;
    std::size_t decimal_digits;
    std::size_t tokens;   // tokens it takes
    std::size_t fraction_token;
};

// context.cpp
// What governs a reading and the form it wants: the words in front (a
// preposition, a verb or a noun, and the word before it), the case, gender
// and number they ask for, and whether they decided it.
struct reading_context {
    const char *governor;         // the word read last, lower case ("#" a number, "" none)
    const char *before_governor;  // the word before it ("zgodnie" of "zgodnie z")
    gram_case wanted;
    gender wanted_gender;
    bool plural;
    bool governed;  // the words in front decided the case
    bool joined;    // it takes the form of the reading "i", "lub", "oraz" join it to
};
bool is_conjunction(const char *word);
// Whether the word names a numbered part of a law ("art", "ust", "§"), so
// that the number after it counts nothing ("pkt 2 ustawy" "punkt dwa").
bool names_a_part(const char *word);
// Keeps the case a noun written short was read in ("ul. Kościuszki i ul.
// Mickiewicza").
void remember_noun_form(text_normaliser &n, gram_case c);
// Keeps the form a number (ordinal false) or an ordinal was read in, for the
// one joined to it; unit: a number with its unit ("2 godz." before "30 min.").
void remember_form(text_normaliser &n, bool ordinal, gram_case c, gender g, bool plural, bool unit = false);
// A cardinal counting what next names (nullptr: nothing after it); counted:
// it is not one.
reading_context number_context(const text_normaliser &n, const char *next, bool counted);
// An ordinal before its noun ("w 3. klasie", "XVI i XVII w.").
reading_context ordinal_context(const text_normaliser &n, const char *noun);
// A noun written short ("w ust. 6", "zgodnie z art. 7", "na rogu ul.
// Lipowej"): a preposition that governs two cases takes its locative
// (instrumental for "z"), next the word after it, lower case.
reading_context noun_context(const text_normaliser &n, const char *next);

// tokens.cpp
// The word read k words back, lower case ("#" a number).
const char *before(const text_normaliser &n, std::size_t k);
bool put(text_normaliser &n, char32_t c, std::size_t offset, std::size_t length);
// Words written by a rule, standing for input [from, to); a blank keeps
// them apart from letters or digits on either side.
bool write_words(text_normaliser &n, const char *utf8, std::size_t from, std::size_t to);
bool copy_token(text_normaliser &n, const view &v, std::size_t i);
bool copy_char(text_normaliser &n, char32_t c, std::size_t offset, std::size_t length);
void remember(text_normaliser &n, const char *word);
// Whether a sentence ends after token i: the text ends, or a capital
// begins the next word after a blank or a line break.
bool sentence_ends_after(const view &v, std::size_t i);
void join_tokens(const view &v, std::size_t i, bool lower, joined &j);
// Tokens a written form takes from the joined string, 0 when it does not
// match there ending on a token's end.
std::size_t match_length(const joined &j, const char *written);
// The next word after the number's tokens and a blank, lower case.
bool next_word(const view &v, std::size_t i, char *out, std::size_t size);

// numbers.cpp
// A number written at i: digits, groups of three after blanks or stops
// (1 250 000, 1.250.000), a decimal fraction after a comma (3,5).
bool read_value(const view &v, std::size_t i, number_value &out);
// Digits read one value a group, as phone numbers are read: leading zeros
// as "zero".
void add_group_reading(word_buffer &out, const view &v, std::size_t i);
void add_decimals(word_buffer &out, const number_value &nv, const view &v);
void add_number(word_buffer &out, const number_value &nv, const view &v, gram_case c, gender g);
std::size_t phone_rule(text_normaliser &n, const view &v, std::size_t from, std::size_t sign);
// A number and what it counts: the unit after it, the noun, the case the
// words in front of it give.
std::size_t count_rule(text_normaliser &n, const view &v, std::size_t sign);
// A score: 3:1 "trzy do jednego".
std::size_t score_rule(text_normaliser &n, const view &v, uint64_t a);
// Whether the number stands behind a word that names a number to dial
// ("tel.", "numer", "faks:").
bool after_dial_word(const text_normaliser &n);
// Three or more groups joined by hyphens are a phone number, never a range
// (601-234-567, 12-345-67-89); so are two behind a word that names one. A
// postal code (00-950, 31-072 Kraków) is read as written too.
std::size_t hyphenated_groups_rule(text_normaliser &n, const view &v, uint64_t);
// Whether a unit follows the number at i, after a blank or straight.
bool unit_after(const view &v, std::size_t i);
// Ranges and fractions: 2-3, 10–15, 1/2, 12/4.
std::size_t range_rule(text_normaliser &n, const view &v, uint64_t a);
std::size_t number_rule(text_normaliser &n, const view &v);
// The hour after godz.: "o godz. 15" "o godzinie piętnastej".
std::size_t hour_after_godz(text_normaliser &n, const view &v, uint64_t a);
// A power: "2^10" "dwa do potęgi dziesiątej".
std::size_t power_rule(text_normaliser &n, const view &v, uint64_t a);
// Sizes and times: "20 x 30 cm" "dwadzieścia na", "3 x dziennie" "trzy razy".
std::size_t dimension_rule(text_normaliser &n, const view &v, uint64_t a);

// dates_times.cpp
// "rok" in case c.
const char *roku_in(gram_case c);
bool is_month(const char *lower_word, uint32_t &month);
bool is_year_word(const char *w);
// Whether token i (after a blank) is rok, roku or rokiem.
bool year_word_at(const view &v, std::size_t i);
// The case of a year from the word after it or the preposition in front.
gram_case year_case(const text_normaliser &n, const char *year_word);
// A date of numbers: day, month and year.
bool add_date(word_buffer &out, uint64_t day, uint64_t month, uint64_t year);
// What stands in front of a time: a preposition, or godz.
bool time_context(const text_normaliser &n, gram_case &c);
void add_time(word_buffer &out, uint64_t hour, const view &v, std::size_t minutes, gram_case c);
std::size_t year_rule(text_normaliser &n, const view &v, std::size_t i, gram_case c, bool add_roku);
// Times: 18:30, and 7.15 after a word that asks for a time.
std::size_t time_rule(text_normaliser &n, const view &v, uint64_t a);
// The hour after "o" standing alone: "o 12" "o dwunastej".
std::size_t hour_after_o_rule(text_normaliser &n, const view &v, uint64_t a);
// The day before "dnia": "do 10 dnia miesiąca".
std::size_t day_before_dnia_rule(text_normaliser &n, const view &v, uint64_t a);
// Writes a date read up to token end with "roku" after it (an "r."
// written there read as it); returns the tokens taken.
std::size_t write_dated(text_normaliser &n, const view &v, word_buffer &out, std::size_t end);
// Dates: 24.12.2026, 24/12/2026, 2026-12-24.
std::size_t numeric_date_rule(text_normaliser &n, const view &v, uint64_t a);
// A day before a month written as a word: its ordinal in the
// genitive; so too the first day of a span ("od 5 do 10 maja").
std::size_t day_before_month_rule(text_normaliser &n, const view &v, uint64_t a);
// A year after a month, after "w" or with r./roku after it.
std::size_t year_after_month_rule(text_normaliser &n, const view &v, uint64_t a);
// A year after rok: "rok 2000" "rok dwutysięczny", "w roku 1410".
std::size_t year_after_rok_rule(text_normaliser &n, const view &v, uint64_t a);
// The first of two years before one "r." ("w 1903 i 1911 r.", "od 1618 do 1648 r.").
std::size_t joined_years_rule(text_normaliser &n, const view &v, uint64_t a);
// The decades: "w latach 90."
std::size_t decade_rule(text_normaliser &n, const view &v, uint64_t a);
// Whether numbers here are hours (after days, "w godz.", "czynne").
bool hours_context(const text_normaliser &n);
// A span of whole hours where the context tells they are hours.
std::size_t hour_span_rule(text_normaliser &n, const view &v, uint64_t a);

// ordinals.cpp
// The ending of "3-ci", "3-go", "2-giej": the form of the ordinal.
bool ordinal_suffix(const char *s, gram_case &c, gender &g, bool &plural);
// Ordinals: "15. urodziny", "3-ci".
std::size_t ordinal_rule(text_normaliser &n, const view &v, uint64_t a);
uint32_t roman_value(const char *s);
std::size_t roman_rule(text_normaliser &n, const view &v);
// An ordinal after the noun it numbers: "z peronu 3" "z peronu trzeciego".
std::size_t ordinal_after_noun_rule(text_normaliser &n, const view &v, uint64_t a);

// abbreviations.cpp
// The longest abbreviation written at token i; its token count in taken.
const abbreviation *abbreviation_at(const view &v, std::size_t i, std::size_t &taken, bool nested = false);
// Writes the adjective or noun form of an abbreviation.
void abbreviation_words(const abbreviation &a, gram_case c, gender g, bool plural, word_buffer &out);
// Whether the abbreviation names a numbered part of a law or a text.
bool numbers_a_part(const char *written);
std::size_t abbreviation_rule(text_normaliser &n, const view &v);
// The noun an ordinal agrees with at token i (none: ""), lower case: the
// word, or for a noun written short the form the preposition in front asks
// for ("w II poł." "połowie").
void noun_for_ordinal(const text_normaliser &n, const view &v, std::size_t i, char *out, std::size_t size);
void add_spelled(word_buffer &out, const view &v, std::size_t i, bool joined);
std::size_t acronym_rule(text_normaliser &n, const view &v);
std::size_t word_rule(text_normaliser &n, const view &v);
// Codes and formulas read sign by sign (H2SO4, S8, 5G, NaCl).
std::size_t code_rule(text_normaliser &n, const view &v);
std::size_t formula_rule(text_normaliser &n, const view &v);

// units_symbols.cpp
// The longest unit written at token i; its token count in taken.
const unit *unit_at(const view &v, std::size_t i, std::size_t &taken);
// The unit written exactly so (one of the table's).
const unit *unit_written(const char *written);
bool is_scale_unit(const unit &u);
// The tokens of a face of chat at the head (":)", "<3"), 0 where there is none.
std::size_t face_length(const view &v);
// A currency's code before its number: "EUR 50" "pięćdziesiąt euro".
std::size_t currency_first_rule(text_normaliser &n, const view &v);
// What a unit is counted by after "/" at i ("mg/kg" "na kilogram"); the
// tokens taken to there.
std::size_t add_per_unit(word_buffer &out, const view &v, std::size_t i, bool money);
// A number with its unit or currency in case c ("cztery złote pięćdziesiąt
// groszy", "trzy i pół kilograma", "pięć milionów złotych"); returns the
// tokens taken, the unit's included.
std::size_t add_measure(word_buffer &out, const view &v, const number_value &nv, const unit &u, gram_case c, gender g,
                        std::size_t unit_start, std::size_t unit_tokens);
std::size_t symbol_rule(text_normaliser &n, const view &v);

// addresses.cpp
bool is_top_level(const char *lower);
bool is_part(const view &v, std::size_t i);
// A separator at i joining two parts of an address.
bool joins_parts(const view &v, std::size_t i);
void add_part(word_buffer &out, const view &v, std::size_t i);
std::size_t address_rule(text_normaliser &n, const view &v);

} // namespace reading
} // namespace orvena
