// Dates and times: days, months and years, decades, hours and spans of hours.
#include "normaliser/reading.h"

#include <cstring>
#include <initializer_list>

namespace orvena {
namespace reading {

bool is_month(const char *lower_word, uint32_t &month)
{
    for (uint32_t m = 0; m < 12; ++m)
        if (std::strcmp(month_genitive(m + 1), lower_word) == 0) {
            month = m + 1;
            return true;
        }
    return false;
}

bool is_year_word(const char *w)
{
    return std::strcmp(w, "roku") == 0 || std::strcmp(w, "rok") == 0 || std::strcmp(w, "rokiem") == 0;
}

// Whether token i (after a blank) is rok, roku or rokiem.
bool year_word_at(const view &v, std::size_t i)
{
    if (!v.blank(i - 1) || !v.word(i))
        return false;
    char w[64];
    v.text(i, w, sizeof w);
    return is_year_word(w);
}

// The case of a year from the word after it or the preposition in front.
gram_case year_case(const text_normaliser &n, const char *year_word)
{
    if (is_conjunction(before(n, 0)) && n.joined_form.set && !n.joined_form.ordinal && !n.joined_form.noun)
        return n.joined_form.c;  // "w 1903 i 1911 r."
    if (std::strcmp(year_word, "rok") == 0)
        return gram_case::nominative;
    if (std::strcmp(year_word, "rokiem") == 0)
        return gram_case::instrumental;
    // A year is never a place: after "na" it is the accusative ("budżet na
    // 2025 r." "na dwa tysiące dwudziesty piąty rok").
    if (std::strcmp(before(n, 0), "na") == 0)
        return gram_case::nominative;
    const word_form roku{gram_case::locative, gender::masculine, false, true};
    gram_case c = gram_case::genitive;
    if (case_after_preposition(before(n, 0), roku, c) &&
        (c == gram_case::locative || c == gram_case::genitive || c == gram_case::accusative))
        return c == gram_case::accusative ? gram_case::nominative : c;
    return gram_case::genitive;
}

const char *roku_in(gram_case c)
{
    switch (c) {
    case gram_case::nominative:
    case gram_case::accusative:
        return "rok";
    case gram_case::instrumental:
        return "rokiem";
    case gram_case::dative:
        return "rokowi";
    default:
        return "roku";
    }
}

// A date of numbers: day, month and year.
bool add_date(word_buffer &out, uint64_t day, uint64_t month, uint64_t year)
{
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999)
        return false;
    add_ordinal(out, static_cast<uint32_t>(day), gram_case::genitive, gender::masculine, false);
    out.add(month_genitive(static_cast<uint32_t>(month)));
    add_ordinal(out, static_cast<uint32_t>(year), gram_case::genitive, gender::masculine, false);
    return true;
}

// What stands in front of a time: a preposition, or godz.
bool time_context(const text_normaliser &n, gram_case &c)
{
    if (n.has_carry) {
        c = n.carry;
        return true;
    }
    const char *p = before(n, 0);
    // Joined to a time read before it: "o 9.00 i 15.30".
    if (is_conjunction(p) && n.joined_form.set && n.joined_form.ordinal && n.joined_form.g == gender::feminine &&
        std::strcmp(before(n, 1), "#") == 0) {
        c = n.joined_form.c;
        return true;
    }
    static constexpr const char *time_words[] = {"o", "od", "do", "po", "przed", "około", "ok", "między", "na",
                                                 "godz", "godzina", "godzinie", "godziny", "godzinę", "a", "przy",
                                                 "z", "ze"};
    for (const char *w : time_words)
        if (std::strcmp(p, w) == 0) {
            if (std::strcmp(p, "a") == 0) {
                // "między 13:00 a 14:00"
                if (std::strcmp(before(n, 2), "między") != 0 && std::strcmp(before(n, 3), "między") != 0)
                    return false;
                c = gram_case::instrumental;
                return true;
            }
            const word_form hour{gram_case::locative, gender::feminine, false, true};
            if (!case_after_preposition(p, hour, c))
                c = gram_case::nominative;
            if (std::strcmp(p, "na") == 0)
                c = gram_case::accusative;
            if (std::strcmp(p, "z") == 0 || std::strcmp(p, "ze") == 0)
                c = gram_case::genitive;  // "z 14:30", the time something is from
            return true;
        }
    return false;
}

void add_time(word_buffer &out, uint64_t hour, const view &v, std::size_t minutes, gram_case c)
{
    // Midnight is the twenty-fourth hour ("0:30" "dwudziesta czwarta trzydzieści").
    add_ordinal(out, hour == 0 ? 24 : static_cast<uint32_t>(hour), c, gender::feminine, false);
    uint64_t m = 0;
    if (v.value(minutes, m) && m != 0)
        add_group_reading(out, v, minutes);
}

std::size_t year_rule(text_normaliser &n, const view &v, std::size_t i, gram_case c, bool add_roku)
{
    uint64_t year = 0;
    if (!v.value(i, year) || year < 1 || year > 9999 || v.leading_zero(i))
        return 0;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    add_ordinal(out, static_cast<uint32_t>(year), c, gender::masculine, false);
    std::size_t taken = i + 1;
    bool stop_after = false;
    if (v.blank(i + 1) && v.is(i + 2, "r") && v.other(i + 3, U'.')) {
        out.add(roku_in(c));
        taken = i + 4;
        stop_after = sentence_ends_after(v, i + 3);
    } else if (add_roku && !year_word_at(v, i + 2)) {
        out.add(roku_in(c));
    }
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(taken - 1));
    if (stop_after)
        copy_char(n, U'.', v.end(taken - 1) - 1, 1);
    return taken;
}

// Times: 18:30, and 7.15 after a word that asks for a time.
std::size_t time_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    uint64_t b = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    // The case the words in front give the hour; a stop between hour and
    // minutes makes a time only after such a word.
    gram_case tc = gram_case::nominative;
    const bool asked_for = time_context(n, tc);
    const bool colon = v.other(i + 1, U':');
    if ((colon || (v.other(i + 1, U'.') && asked_for)) && v.number(i + 2) && v.digits(i + 2) == 2 &&
        v.digits(i) <= 2 && v.value(i + 2, b) && a <= 24 && b <= 59 && !(v.other(i + 3, U'.') && v.number(i + 4)) &&
        !(v.other(i + 3, U':') && v.number(i + 4)) &&
        // "do 12.03." with its second stop is a day and a month
        !(!colon && b >= 1 && b <= 12 && a >= 1 && v.other(i + 3, U'.') && !n.has_carry &&
          std::strcmp(before(n, 0), "o") != 0)) {
        // A span of time: "10:00-18:00" "od dziesiątej do osiemnastej".
        uint64_t until = 0, until_minutes = 0;
        if ((v.other(i + 3, U'-') || v.other(i + 3, 0x2013)) && v.value(i + 4, until) && v.digits(i + 4) <= 2 &&
            until <= 24 && v.other(i + 5, U':') && v.digits(i + 6) == 2 && v.value(i + 6, until_minutes) &&
            until_minutes <= 59) {
            if (std::strcmp(before(n, 0), "od") != 0)
                out.add("od");
            add_time(out, a, v, i + 2, gram_case::genitive);
            out.add("do");
            add_time(out, until, v, i + 6, gram_case::genitive);
            n.has_carry = false;
            write_words(n, words, v.start(0), v.end(i + 6));
            return i + 7;
        }
        add_time(out, a, v, i + 2, asked_for ? tc : gram_case::nominative);
        n.has_carry = false;
        write_words(n, words, v.start(0), v.end(i + 2));
        remember_form(n, true, asked_for ? tc : gram_case::nominative, gender::feminine, false);
        return i + 3;
    }
    // With seconds: "14:38:29" "czternasta trzydzieści osiem i dwadzieścia
    // dziewięć sekund", "0:00:05" "dwudziesta czwarta i pięć sekund".
    uint64_t seconds = 0;
    if (colon && v.digits(i) <= 2 && a <= 24 && v.number(i + 2) && v.digits(i + 2) == 2 && v.value(i + 2, b) &&
        b <= 59 && v.other(i + 3, U':') && v.number(i + 4) && v.digits(i + 4) == 2 && v.value(i + 4, seconds) &&
        seconds <= 59 && !(v.other(i + 5, U':') && v.number(i + 6))) {
        add_time(out, a, v, i + 2, asked_for ? tc : gram_case::nominative);
        if (seconds != 0) {
            out.add("i");
            add_cardinal(out, seconds, gram_case::nominative, gender::feminine);
            char form[40];
            form_of(second_forms, static_cast<std::size_t>(noun_after_number(seconds, gram_case::nominative)), form,
                    sizeof form);
            out.add(form);
        }
        n.has_carry = false;
        write_words(n, words, v.start(0), v.end(i + 4));
        return i + 5;
    }
    return 0;
}

// The hour after "o" standing alone: "o 12" "o dwunastej".
// Whether the hour stands alone: the sentence or a clause ends after it,
// or a word follows that cannot be counted ("o 8 rano", "o 19 pod kinem").
static bool hour_stands_alone(const view &v)
{
    if (!v.has(1) || (v.kind(1) == token_kind::other && !v.number(2) && !v.other(1, U'%')))
        return true;
    if (!v.blank(1))
        return false;
    for (const char *w : {"rano", "wieczorem", "w", "i", "a", "po", "lub", "albo", "pod", "przed", "przy", "u", "koło",
                          "obok", "jutro", "dziś", "dzisiaj"})
        if (v.is(2, w))
            return true;
    // A verb of the first person after it, never a noun the number counts
    // ("jutro o 7 wstaję", "o 8 zaczynamy").
    char next[longest_token * 4 + 8];
    if (!v.lower_word(2))
        return false;
    v.text(2, next, sizeof next);
    const std::size_t length = std::strlen(next);
    for (const char *ending : {"ę", "amy", "emy", "imy", "ymy"}) {
        const std::size_t e = std::strlen(ending);
        if (length > e + 1 && std::strcmp(next + length - e, ending) == 0)
            return true;
    }
    return false;
}

// The hour after "o" standing alone: "o 12" "o dwunastej"; so too after
// "po", "przed", "około" where the sentence or a clause ends after it
// ("zadzwoń po 17", "będę ok. 22"), and after "od", "do" where the words
// before tell of hours ("czynna od 8.").
std::size_t hour_after_o_rule(text_normaliser &n, const view &v, uint64_t a)
{
    if (a > 24 || v.digits(0) > 2 || !hour_stands_alone(v))
        return 0;
    const char *p = before(n, 0);
    const bool listed = n.in_hour_list && (std::strcmp(p, ",") == 0 || is_conjunction(p));
    const bool at_end = !v.has(1) || ((v.other(1, U'.') || v.other(1, U',') || v.other(1, U'!') || v.other(1, U'?') ||
                                       v.other(1, U';')) && !v.number(2));
    gram_case c = gram_case::locative;
    if (std::strcmp(p, "o") == 0 || listed) {
        c = gram_case::locative;
    } else if (at_end && (std::strcmp(p, "po") == 0 || std::strcmp(p, "przed") == 0)) {
        c = std::strcmp(p, "po") == 0 ? gram_case::locative : gram_case::instrumental;
    } else if ((at_end && (std::strcmp(p, "około") == 0 || std::strcmp(p, "ok") == 0)) ||
               ((std::strcmp(p, "od") == 0 || std::strcmp(p, "do") == 0) && hours_context(n))) {
        c = gram_case::genitive;
    } else {
        return 0;
    }
    char words[128];
    word_buffer out = make_buffer(words, sizeof words);
    add_ordinal(out, a == 0 ? 24 : static_cast<uint32_t>(a), c, gender::feminine, false);
    write_words(n, words, v.start(0), v.end(0));
    n.in_hour_list = true;
    return 1;
}

// The day before "dnia": "do 10 dnia miesiąca".
std::size_t day_before_dnia_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char noun[longest_token * 4 + 8] = "";
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    if (a >= 1 && a <= 31 && next_word(v, i, noun, sizeof noun) &&
        (std::strcmp(noun, "dnia") == 0 || std::strcmp(noun, "dniu") == 0 || std::strcmp(noun, "dzień") == 0 ||
         std::strcmp(noun, "dniem") == 0)) {
        const gram_case dc = noun[3] == 'a' ? gram_case::genitive : noun[3] == 'u' ? gram_case::locative
                             : noun[3] == 'e' ? gram_case::instrumental : gram_case::nominative;
        add_ordinal(out, static_cast<uint32_t>(a), dc, gender::masculine, false);
        write_words(n, words, v.start(0), v.end(i));
        return i + 1;
    }
    return 0;
}

// Writes a date read up to token end (not taken) with "roku" after it: the
// "r." written after the year is read as it, a "roku" or "r" written out is
// left to be read; returns the tokens taken.
std::size_t write_dated(text_normaliser &n, const view &v, word_buffer &out, std::size_t end)
{
    if (v.blank(end) && v.is(end + 1, "r") && v.other(end + 2, U'.')) {
        out.add("roku");
        write_words(n, out.text, v.start(0), v.end(end + 2));
        if (sentence_ends_after(v, end + 2))
            copy_char(n, U'.', v.end(end + 2) - 1, 1);
        return end + 3;
    }
    if (!(v.blank(end) && (v.is(end + 1, "roku") || v.is(end + 1, "r"))))
        out.add("roku");
    write_words(n, out.text, v.start(0), v.end(end - 1));
    return end;
}

// Dates: 24.12.2026, 24/12/2026, 2026-12-24.
std::size_t numeric_date_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    uint64_t b = 0;
    uint64_t c3 = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    // A day and a month without the year, each stop written: "do 31.01."
    // "do trzydziestego pierwszego stycznia".
    if (v.other(i + 1, U'.') && v.number(i + 2) && v.digits(i) <= 2 && v.digits(i + 2) == 2 &&
        v.other(i + 3, U'.') && !v.number(i + 4) && v.value(i + 2, b) && a >= 1 && a <= 31 && b >= 1 && b <= 12) {
        add_ordinal(out, static_cast<uint32_t>(a), gram_case::genitive, gender::masculine, false);
        out.add(month_genitive(static_cast<uint32_t>(b)));
        write_words(n, words, v.start(0), v.end(i + 3));
        if (sentence_ends_after(v, i + 3))
            copy_char(n, U'.', v.end(i + 3) - 1, 1);
        return i + 4;
    }
    for (const char32_t sep : {U'.', U'/', U'-'}) {
        if (v.other(i + 1, sep) && v.number(i + 2) && v.other(i + 3, sep) && v.number(i + 4) &&
            v.value(i + 2, b) && v.value(i + 4, c3)) {
            bool ok = false;
            if (v.digits(i) <= 2 && v.digits(i + 2) <= 2 && v.digits(i + 4) == 4)
                ok = add_date(out, a, b, c3);
            else if (sep == U'-' && v.digits(i) == 4 && v.digits(i + 2) == 2 && v.digits(i + 4) == 2)
                ok = add_date(out, c3, b, a);
            if (ok)
                return write_dated(n, v, out, i + 5);
            out = make_buffer(words, sizeof words);
        }
    }
    return 0;
}

// A month in Roman numerals after the day at i ("24–26 XII").
static bool roman_month_after(const view &v, std::size_t i, uint32_t &month)
{
    const std::size_t w = v.word_after(i);
    if (w == none || !v.all_upper(w))
        return false;
    char roman[16];
    v.text(w, roman, sizeof roman, false);
    month = roman_value(roman);
    return month >= 1 && month <= 12;
}

// A day before a month written as a word: its ordinal in the
// genitive; so too the first day of a span ("od 5 do 10 maja").
std::size_t day_before_month_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char noun[longest_token * 4 + 8] = "";
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    uint32_t month = 0;
    uint64_t second_day = 0;
    const bool span = a >= 1 && a <= 31 && v.blank(i + 1) && v.is(i + 2, "do") && v.blank(i + 3) &&
                      v.value(i + 4, second_day) && second_day <= 31 && next_word(v, i + 4, noun, sizeof noun) &&
                      is_month(noun, month);
    const bool dashed = a >= 1 && a <= 31 && (v.other(i + 1, U'-') || v.other(i + 1, 0x2013)) &&
                        v.value(i + 2, second_day) && second_day <= 31 && next_word(v, i + 2, noun, sizeof noun) &&
                        (is_month(noun, month) || roman_month_after(v, i + 2, month));
    if (span || dashed) {
        if (dashed && std::strcmp(before(n, 0), "od") != 0)
            out.add("od");
        add_ordinal(out, static_cast<uint32_t>(a), gram_case::genitive, gender::masculine, false);
        std::size_t last = dashed ? i + 2 : i;
        if (dashed) {
            out.add("do");
            add_ordinal(out, static_cast<uint32_t>(second_day), gram_case::genitive, gender::masculine, false);
            if (!is_month(noun, month)) {
                out.add(month_genitive(month));  // "24–26 XII" "... grudnia"
                last = v.word_after(i + 2);
            }
        }
        write_words(n, words, v.start(0), v.end(last));
        return last + 1;
    }
    // A month in Roman numerals between the day and the year: "11 XI 1918".
    uint64_t year = 0;
    if (a >= 1 && a <= 31 && v.word_after(i) == i + 2 && v.all_upper(i + 2) && v.blank(i + 3) &&
        v.digits(i + 4) == 4 && v.value(i + 4, year)) {
        char roman[16];
        v.text(i + 2, roman, sizeof roman, false);
        const uint32_t m = roman_value(roman);
        if (m >= 1 && m <= 12 && add_date(out, a, m, year))
            return write_dated(n, v, out, i + 5);
        out = make_buffer(words, sizeof words);
    }
    if (a >= 1 && a <= 31 && next_word(v, i, noun, sizeof noun) && is_month(noun, month)) {
        // The day agrees with "dniem" in front ("z dniem 1 lipca" "z dniem
        // pierwszym lipca"); after "po" it is in the locative, after
        // "przed" in the instrumental ("po pierwszym stycznia"), else in
        // the genitive ("w dniu 14 marca" "w dniu czternastego marca").
        const char *p = before(n, 0);
        const gram_case dc = std::strcmp(p, "dniem") == 0 || std::strcmp(p, "przed") == 0 ? gram_case::instrumental
                             : std::strcmp(p, "po") == 0                                   ? gram_case::locative
                                                                                           : gram_case::genitive;
        add_ordinal(out, static_cast<uint32_t>(a), dc, gender::masculine, false);
        write_words(n, words, v.start(0), v.end(i));
        return i + 1;
    }
    return 0;
}

// A year after a month, after "w" or with r./roku after it.
std::size_t year_after_month_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    uint32_t unused = 0;
    if (is_month(before(n, 0), unused) && a >= 1 && v.digits(i) == 4)
        return year_rule(n, v, i, gram_case::genitive, false);
    if (a >= 1000 && a <= 2999 && v.blank(i + 1) && v.is(i + 2, "r") && v.other(i + 3, U'.'))
        return year_rule(n, v, i, year_case(n, "roku"), false);
    if (a >= 1000 && a <= 2199 && v.digits(i) == 4 &&
        (std::strcmp(before(n, 0), "w") == 0 || std::strcmp(before(n, 0), "we") == 0) && !v.other(i + 1, U'%') &&
        !v.other(i + 1, U',') &&
        !(v.blank(i + 1) && v.word(i + 2) && !year_word_at(v, i + 2) && !v.first_upper(i + 2)))
        return year_rule(n, v, i, gram_case::locative, false);
    return 0;
}

// A year after rok: "rok 2000" "rok dwutysięczny", "w roku 1410".
std::size_t year_after_rok_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    if (a >= 1000 && a <= 2999 && v.digits(i) == 4 &&
        (is_year_word(before(n, 0)) || std::strcmp(before(n, 0), "r") == 0)) {
        gram_case yc = std::strcmp(before(n, 0), "rok") == 0      ? gram_case::nominative
                       : std::strcmp(before(n, 0), "rokiem") == 0 ? gram_case::instrumental
                       : std::strcmp(before(n, 1), "w") == 0      ? gram_case::locative
                                                                  : gram_case::genitive;
        add_ordinal(out, static_cast<uint32_t>(a), yc, gender::masculine, false);
        write_words(n, words, v.start(0), v.end(i));
        return i + 1;
    }
    return 0;
}

// The first of two years before one "r." ("w 1903 i 1911 r." "w tysiąc
// dziewięćset trzecim i tysiąc dziewięćset jedenastym roku", "od 1618 do
// 1648 r." "od tysiąc sześćset osiemnastego do ..."): in the case of the
// year after it; the second takes it from the first.
std::size_t joined_years_rule(text_normaliser &n, const view &v, uint64_t a)
{
    if (v.digits(0) != 4 || a < 1000 || a > 2199 || !v.blank(1) || !v.word(2) || !v.blank(3) || v.digits(4) != 4 ||
        !v.blank(5) || !v.is(6, "r") || !v.other(7, U'.'))
        return 0;
    char joining[16];
    v.text(2, joining, sizeof joining);
    const bool to = std::strcmp(joining, "do") == 0 && std::strcmp(before(n, 0), "od") == 0;
    if (!to && !is_conjunction(joining))
        return 0;
    const gram_case c = to ? gram_case::genitive : year_case(n, "roku");
    char words[128];
    word_buffer out = make_buffer(words, sizeof words);
    add_ordinal(out, static_cast<uint32_t>(a), c, gender::masculine, false);
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(0));
    remember_form(n, false, c, gender::masculine, false);
    return 1;
}

// The decades: "w latach 90."
std::size_t decade_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    const char *p = before(n, 0);
    // "l." is "lata" in the case the preposition in front governs ("w l. 80.").
    const bool short_form = std::strcmp(p, "l") == 0 && v.other(i + 1, U'.');
    // "lat 50. i 60.": the second in the form of the first.
    const bool joined = is_conjunction(p) && n.joined_form.set && n.joined_form.ordinal && n.joined_form.plural;
    if ((std::strncmp(p, "lat", 3) == 0 || short_form || joined) && (a % 10 == 0) && a >= 10 && a <= 2990) {
        gram_case lc = gram_case::genitive;
        if (joined)
            lc = n.joined_form.c;
        else if (short_form && (std::strcmp(before(n, 1), "w") == 0 || std::strcmp(before(n, 1), "we") == 0))
            lc = gram_case::locative;
        else if (std::strcmp(p, "latach") == 0)
            lc = gram_case::locative;
        else if (std::strcmp(p, "lata") == 0)
            lc = gram_case::nominative;
        else if (std::strcmp(p, "latami") == 0)
            lc = gram_case::instrumental;
        else if (std::strcmp(p, "latom") == 0)
            lc = gram_case::dative;
        add_ordinal(out, static_cast<uint32_t>(a), lc, gender::masculine, true);
        remember_form(n, true, lc, gender::masculine, true);
        std::size_t taken = i + 1;
        const bool stop = v.other(i + 1, U'.');
        if (stop)
            ++taken;
        write_words(n, words, v.start(0), v.end(taken - 1));
        // Not before a Roman numeral of the century ("w l. 80. XX w.").
        if (stop && sentence_ends_after(v, taken - 1) && !(v.word(taken + 1) && v.all_upper(taken + 1)))
            copy_char(n, U'.', v.end(taken - 1) - 1, 1);
        return taken;
    }
    return 0;
}


// Whether numbers here are hours: after days ("pn.–pt. 9–21"), after "w
// godz." before a span, or after "czynne", "otwarte".
bool hours_context(const text_normaliser &n)
{
    if (n.hours_ahead)
        return true;
    static constexpr const char *open_words[] = {"czynne", "czynny", "czynna", "otwarte", "otwarty", "otwarta",
                                                 "nieczynne", "nieczynny", "nieczynna"};
    for (std::size_t k = 0; k < 3; ++k)
        for (const char *w : open_words)
            if (std::strcmp(before(n, k), w) == 0)
                return true;
    return false;
}

// A span of whole hours where the context tells they are hours: "9–21",
// "od 10 do 18" "od dziewiątej do dwudziestej pierwszej".
std::size_t hour_span_rule(text_normaliser &n, const view &v, uint64_t a)
{
    if (a > 24 || v.digits(0) > 2 || !hours_context(n))
        return 0;
    uint64_t b = 0;
    std::size_t last = 0;
    const bool from = std::strcmp(before(n, 0), "od") == 0;
    if ((v.other(1, U'-') || v.other(1, 0x2013)) && v.value(2, b) && v.digits(2) <= 2 && !v.other(3, U':') &&
        !v.other(3, U'-') && !(v.other(3, U'.') && v.number(4)))
        last = 2;
    else if (from && v.blank(1) && v.is(2, "do") && v.blank(3) && v.value(4, b) && v.digits(4) <= 2 &&
             !v.other(5, U':') && !(v.other(5, U'.') && v.number(6)))
        last = 4;
    if (last == 0 || b > 24 || v.word_after(last) != none)
        return 0;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    if (!from)
        out.add("od");
    add_ordinal(out, a == 0 ? 24 : static_cast<uint32_t>(a), gram_case::genitive, gender::feminine, false);
    out.add("do");
    add_ordinal(out, b == 0 ? 24 : static_cast<uint32_t>(b), gram_case::genitive, gender::feminine, false);
    if (!out.fits)
        return 0;
    n.hours_ahead = false;
    write_words(n, words, v.start(0), v.end(last));
    return last + 1;
}

} // namespace reading
} // namespace orvena
