// Numbers: cardinals and what they count, decimals, ranges and fractions,
// scores, phone numbers and groups of digits.
#include "normaliser/reading.h"

#include <cstring>
#include <initializer_list>

namespace orvena {
namespace reading {

// ---- numbers ------------------------------------------------------------


// A number written at i: digits, groups of three after blanks or stops
// (1 250 000, 1.250.000), a decimal fraction after a comma (3,5).
bool read_value(const view &v, std::size_t i, number_value &out)
{
    if (!v.value(i, out.whole) || v.leading_zero(i))
        return false;
    out.tokens = 1;
    out.fraction = false;
    // Groups of three: every group after the first must be three digits.
    if (v.digits(i) <= 3 && (v.blank(i + 1) || v.other(i + 1, U'.')) && v.digits(i + 2) == 3) {
        const bool blanks = v.blank(i + 1);
        std::size_t k = i;
        uint64_t whole = out.whole;
        std::size_t groups = 1;
        while ((blanks ? v.blank(k + 1) : v.other(k + 1, U'.')) && v.number(k + 2)) {
            uint64_t g = 0;
            if (v.digits(k + 2) != 3 || !v.value(k + 2, g))
                break;
            whole = whole * 1000 + g;
            k += 2;
            ++groups;
        }
        // A blank and more digits after them: no thousands, but groups.
        const bool more = blanks && v.blank(k + 1) && v.number(k + 2);
        const bool dotted_time = !blanks && groups == 2 && v.other(k + 1, U'.') ;
        const bool phone = blanks && v.digits(i) == 3 && groups >= 3;
        if (!more && !phone && !dotted_time && groups >= 2 && whole <= largest_number_read) {
            out.whole = whole;
            out.tokens = k - i + 1;
        }
    }
    const std::size_t after = i + out.tokens;
    if (v.other(after, U',') && v.number(after + 1) && v.digits(after + 1) <= 6) {
        uint64_t d = 0;
        if (v.value(after + 1, d)) {
            out.fraction = true;
            out.decimals = d;
            out.decimal_digits = v.digits(after + 1);
            out.fraction_token = after + 1;
            out.tokens += 2;
        }
    }
    return true;
}

// Digits read one value a group, as phone numbers are read: leading zeros
// as "zero".
void add_group_reading(word_buffer &out, const view &v, std::size_t i)
{
    std::size_t k = 0;
    while (k + 1 < v.length(i) && v.ch(i, k).value == U'0') {
        out.add("zero");
        ++k;
    }
    char32_t digits[longest_token];
    for (std::size_t d = k; d < v.length(i); ++d)
        digits[d - k] = v.ch(i, d).value;
    uint64_t value = 0;
    if (parse_number(digits, v.length(i) - k, value))
        add_cardinal(out, value, gram_case::nominative, gender::masculine);
}

void add_decimals(word_buffer &out, const number_value &nv, const view &v)
{
    if (nv.decimal_digits == 1 && nv.decimals == 5) {
        out.add("i pół");
        return;
    }
    out.add("przecinek");
    add_group_reading(out, v, nv.fraction_token);
}

void add_number(word_buffer &out, const number_value &nv, const view &v, gram_case c, gender g)
{
    if (nv.fraction && nv.whole == 1 && nv.decimal_digits == 1 && nv.decimals == 5) {
        // One and a half: półtora, półtorej before a feminine noun.
        out.add(g == gender::feminine ? "półtorej" : "półtora");
        return;
    }
    add_cardinal(out, nv.whole, c, nv.fraction ? gender::masculine : g);
    if (nv.fraction)
        add_decimals(out, nv, v);
}

std::size_t phone_rule(text_normaliser &n, const view &v, std::size_t from, std::size_t sign)
{
    // Groups of digits after single blanks, or after hyphens, as written
    // (607 890 123, 12 345 67 89, 601-234-567).
    const bool hyphens = v.other(from + 1, U'-');
    std::size_t k = from;
    std::size_t groups = 1;
    while ((hyphens ? v.other(k + 1, U'-') : v.blank(k + 1)) && v.number(k + 2) && v.digits(k + 2) <= 4) {
        k += 2;
        ++groups;
    }
    if (groups < 2 && sign == none)
        return 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    if (sign != none)
        out.add(v.other(sign, U'+') ? "plus" : "minus");
    for (std::size_t g = from; g <= k; g += 2)
        add_group_reading(out, v, g);
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(sign != none ? sign : from), v.end(k));
    return k + 1;
}

// The unit after the number whose tokens end before after, with or
// without a blank; nullptr where none is (or r. and w. of years and
// centuries, which are read as ordinals).
static const unit *unit_of_count(const view &v, const number_value &nv, std::size_t after, std::size_t &unit_start,
                                 std::size_t &unit_tokens)
{
    unit_tokens = 0;
    unit_start = v.blank(after) ? after + 1 : after;
    const unit *u = unit_at(v, unit_start, unit_tokens);
    if (u == nullptr && unit_start != after) {
        unit_start = after;
        u = unit_at(v, after, unit_tokens);
    }
    if (u != nullptr && std::strcmp(u->written, "r.") == 0 && (nv.whole < 1000 || nv.fraction))
        u = nullptr;  // years are read as ordinals
    if (u != nullptr && std::strcmp(u->written, "w.") == 0)
        u = nullptr;
    if (u != nullptr && std::strcmp(u->written, "K") == 0 && unit_start == after)
        u = nullptr;  // "4K" is no temperature; kelvins stand apart ("400 K")
    return u;
}

// The noun the number counts, lower case: the word after it, or the noun
// after an adjective between them ("2 nowe karetki"); false where no word
// follows or an abbreviation does ("3 lok. 5").
static bool counted_noun(const view &v, std::size_t after, char *noun, std::size_t size)
{
    if (!next_word(v, after - 1, noun, size))
        return false;
    std::size_t w = v.word_after(after - 1);
    // "u 1 na 10 pacjentów": the noun after the second number.
    if (std::strcmp(noun, "na") == 0 && v.blank(w + 1) && v.number(w + 2) &&
        v.blank(w + 3) && v.lower_word(w + 4)) {
        w += 4;
        v.text(w, noun, size);
    }
    // "przez 1 lub więcej osób": the noun after "lub więcej".
    if ((std::strcmp(noun, "lub") == 0 || std::strcmp(noun, "albo") == 0) && v.blank(w + 1) &&
        (v.is(w + 2, "więcej") || v.is(w + 2, "mniej")) && v.blank(w + 3) && v.lower_word(w + 4)) {
        w += 4;
        v.text(w, noun, size);
    }
    std::size_t abbreviation_taken = 0;
    if (abbreviation_at(v, w, abbreviation_taken) != nullptr && v.other(w + 1, U'.'))
        return false;
    const std::size_t nl = std::strlen(noun);
    const bool adjectival = nl > 3 && !is_noun_of_list(noun) &&
                            (noun[nl - 1] == 'e' || std::strcmp(noun + nl - 3, "ych") == 0 ||
                             std::strcmp(noun + nl - 3, "ich") == 0 || std::strcmp(noun + nl - 3, "ymi") == 0 ||
                             std::strcmp(noun + nl - 3, "imi") == 0);
    if (adjectival && v.word_after(w) != none && v.lower_word(v.word_after(w)) && v.length(v.word_after(w)) > 2 &&
        !is_year_word(noun))
        v.text(v.word_after(w), noun, size);
    return true;
}

// The case a number with its unit or noun is read in.
static gram_case count_case(text_normaliser &n, const view &v, const number_value &nv, const unit *u,
                            const char *&agreeing, std::size_t after)
{
    const bool counted = nv.fraction || nv.whole != 1;
    reading_context x = number_context(n, agreeing, counted);
    gram_case c = x.wanted;
    if (!x.governed && u != nullptr && std::strcmp(x.governor, "#") == 0 && n.joined_form.set &&
        n.joined_form.unit) {
        // A measure in a smaller unit after another: "ok. 2 godz. 30 min."
        // "około dwóch godzin trzydziestu minut".
        c = n.joined_form.c;
        x.governed = true;
        x.joined = true;
    }
    if (!x.governed && !nv.fraction && u == nullptr && v.word_after(after - 1) != none &&
        v.lower_word(v.word_after(after - 1)))
        c = case_shown_by_noun(nv.whole, agreeing, c);
    if (u != nullptr && x.governed && !x.joined) {
        // The unit's own case is what the preposition governs: the
        // ambiguous ones (na, o, po, za) count in the accusative, w in the
        // locative ("w 100°C" "w stu stopniach") except for spans of time.
        const bool time_unit = std::strcmp(u->written, "h") == 0 || std::strncmp(u->written, "min", 3) == 0 ||
                               std::strcmp(u->written, "s") == 0 || std::strcmp(u->written, "sek.") == 0 ||
                               std::strcmp(u->written, "godz.") == 0;
        const bool w = std::strcmp(x.governor, "w") == 0 || std::strcmp(x.governor, "we") == 0;
        const word_form as_unit{w && !time_unit ? gram_case::locative : gram_case::accusative, u->noun_gender,
                                counted, true};
        case_after_preposition(x.governor, as_unit, c);
    }
    if (u == nullptr && !x.governed && names_a_part(x.governor)) {
        agreeing = nullptr;
        c = gram_case::nominative;
    }
    // One thing as the object of a verb: "przyjmować 1 tabl." "jedną tabletkę".
    if (!x.governed && nv.whole == 1 && !nv.fraction && takes_accusative(x.governor))
        c = gram_case::accusative;
    return c;
}

// Children are counted with the collective numeral (dwoje dzieci).
static bool add_children(word_buffer &out, const number_value &nv, const char *noun, gram_case c)
{
    if (std::strcmp(noun, "dzieci") != 0 || nv.fraction || nv.whole < 2 || nv.whole > 12 ||
        (c != gram_case::nominative && c != gram_case::accusative))
        return false;
    static constexpr const char *collective[] = {"dwoje", "troje", "czworo", "pięcioro", "sześcioro",
                                                 "siedmioro", "ośmioro", "dziewięcioro", "dziesięcioro",
                                                 "jedenaścioro", "dwanaścioro"};
    out.add(collective[nv.whole - 2]);
    return true;
}

// A number and what it counts: the unit after it, the noun, the case the
// words in front of it give.
std::size_t count_rule(text_normaliser &n, const view &v, std::size_t sign)
{
    const std::size_t i = sign != none ? sign + 1 : 0;
    number_value nv;
    if (!read_value(v, i, nv))
        return 0;
    const std::size_t after = i + nv.tokens;
    std::size_t unit_start = after, unit_tokens = 0;
    const unit *u = unit_of_count(v, nv, after, unit_start, unit_tokens);
    // "12 m. 7" in an address: the flat.
    const bool flat = u != nullptr && std::strcmp(u->written, "m") == 0 && v.other(unit_start + unit_tokens, U'.') &&
                      v.blank(unit_start + unit_tokens + 1) && v.number(unit_start + unit_tokens + 2);
    // "(45 l.)" after a person: the age, "lat".
    const bool age = u != nullptr && std::strcmp(u->written, "l") == 0 && std::strcmp(before(n, 0), "(") == 0 &&
                     v.other(unit_start + unit_tokens, U'.') && v.other(unit_start + unit_tokens + 1, U')');
    char noun[longest_token * 4 + 8] = "";
    const bool has_noun = u == nullptr && counted_noun(v, after, noun, sizeof noun);
    const char *agreeing = has_noun ? noun : nullptr;
    gram_case c = count_case(n, v, nv, u, agreeing, after);
    gender g = u != nullptr ? u->noun_gender : gender_counted(nv.whole, agreeing);
    if (nv.fraction && nv.whole == 1 && nv.decimal_digits == 1 && nv.decimals == 5 && agreeing != nullptr &&
        form_of_word(agreeing).word_gender == gender::feminine)
        g = gender::feminine;  // "1,5 szklanki" "półtorej szklanki"
    if (nv.whole == 1 && !nv.fraction && c == gram_case::locative && agreeing != nullptr &&
        form_of_word(agreeing).word_gender == gender::feminine)
        g = gender::feminine;  // "w 1 porcji" "w jednej porcji"
    const std::size_t next = v.word_after(after - 1);
    if (nv.whole == 1 && !nv.fraction && agreeing != nullptr && next != none &&
        (v.is(next, "lub") || v.is(next, "albo")))
        g = names_feminine(agreeing) ? gender::feminine : g;  // "1 lub więcej osób"
    if (g == gender::masculine_animate && c == gram_case::nominative)
        c = gram_case::accusative;  // "mam 1 brata": the form is the object's

    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    if (sign != none)
        out.add(v.other(sign, U'+') ? "plus" : "minus");
    std::size_t taken = after;
    if (flat || age) {
        add_number(out, nv, v, gram_case::nominative, gender::masculine);
        out.add(flat ? "mieszkania" : "lat");
        taken = unit_start + unit_tokens + 1;
    } else if (u != nullptr) {
        taken = add_measure(out, v, nv, *u, c, g, unit_start, unit_tokens);
    } else if (nv.whole >= 1000 && nv.whole <= 9999 && !nv.fraction && has_noun && is_year_word(noun)) {
        // A year before "rok": an ordinal in the case of "rok".
        const gram_case yc = year_case(n, noun);
        add_ordinal(out, static_cast<uint32_t>(nv.whole), yc, gender::masculine, false);
    } else if (!(has_noun && add_children(out, nv, noun, c))) {
        add_number(out, nv, v, c, g);
    }
    if (!out.fits)
        return 0;
    if (!write_words(n, words, v.start(sign != none ? sign : i), v.end(taken - 1)))
        return taken;
    remember_form(n, false, c, g, false, u != nullptr && !flat && !age);
    // The stop of a unit written with one ends a sentence where one ends.
    if (u != nullptr && v.other(taken - 1, U'.') && sentence_ends_after(v, taken - 1))
        copy_char(n, U'.', v.end(taken - 1) - 1, 1);
    return taken;
}

// A score: 3:1 "trzy do jednego".
std::size_t score_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    uint64_t b = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    const bool colon = v.other(i + 1, U':');
    if (colon && v.number(i + 2) && v.digits(i) <= 2 && v.digits(i + 2) == 1 && v.value(i + 2, b) &&
        !v.other(i + 3, U':')) {
        add_cardinal(out, a, gram_case::nominative, gender::masculine);
        out.add("do");
        if (b == 0)
            out.add("zera");
        else
            add_cardinal(out, b, gram_case::genitive, gender::masculine);
        write_words(n, words, v.start(0), v.end(i + 2));
        return i + 3;
    }
    return 0;
}

// Whether the number stands behind a word that names a number to dial
// ("tel.", "numer", "faks:").
bool after_dial_word(const text_normaliser &n)
{
    static constexpr const char *dial_words[] = {"tel", "telefon", "telefonu", "infolinia", "infolinii", "numer",
                                                 "numerem", "numeru", "nr", "fax", "faks", "kom", "komórka", ":"};
    for (const char *w : dial_words)
        if (std::strcmp(before(n, 0), w) == 0 ||
            (std::strcmp(before(n, 0), ".") == 0 && std::strcmp(before(n, 1), w) == 0))
            return true;
    return false;
}

// Three or more groups joined by hyphens are a phone number, never a range
// (601-234-567, 12-345-67-89); so are two behind a word that names one. A
// postal code (00-950, 31-072 Kraków) is read as written too.
std::size_t hyphenated_groups_rule(text_normaliser &n, const view &v, uint64_t)
{
    if (!v.other(1, U'-') || !v.number(2) || v.digits(0) > 4 || v.digits(2) > 4)
        return 0;
    const bool three = v.other(3, U'-') && v.number(4);
    const bool postal = v.digits(0) == 2 && v.digits(2) == 3 && !v.other(3, U'-') &&
                        (v.leading_zero(0) || (v.blank(3) && v.first_upper(4)));
    if (!three && !postal && !after_dial_word(n))
        return 0;
    return phone_rule(n, v, 0, none);
}

// Whether a unit follows the number at i, after a blank or straight.
bool unit_after(const view &v, std::size_t i)
{
    std::size_t taken = 0;
    return unit_at(v, v.blank(i + 1) ? i + 2 : i + 1, taken) != nullptr;
}

// A span of years: "w latach 1939–1945" "w latach tysiąc dziewięćset
// trzydziestym dziewiątym, czterdziestym piątym", otherwise "od ... do
// ..." as ordinals. Returns the tokens taken.
static std::size_t year_span(text_normaliser &n, const view &v, uint64_t a, uint64_t b, word_buffer &out, char *words,
                             std::size_t size)
{
    const char *p = before(n, 0);
    if (std::strncmp(p, "lat", 3) == 0) {
        const gram_case lc = std::strcmp(p, "latach") == 0 ? gram_case::locative
                             : std::strcmp(p, "lata") == 0 ? gram_case::nominative
                                                            : gram_case::genitive;
        add_ordinal(out, static_cast<uint32_t>(a), lc, gender::masculine, false);
        write_words(n, words, v.start(0), v.end(0));
        copy_char(n, U',', v.start(1), v.end(1) - v.start(1));
        out = make_buffer(words, size);
        add_ordinal(out, static_cast<uint32_t>(b), lc, gender::masculine, false);
        write_words(n, words, v.start(2), v.end(2));
        return 3;
    }
    if (std::strcmp(p, "od") != 0)
        out.add("od");
    add_ordinal(out, static_cast<uint32_t>(a), gram_case::genitive, gender::masculine, false);
    out.add("do");
    add_ordinal(out, static_cast<uint32_t>(b), gram_case::genitive, gender::masculine, false);
    return 0;
}

// Whether a span of numbers is said "od ... do ...": after a noun naming
// a measure it gives ("w wieku 18–65 lat", "w temp. 2–8°C") or a verb that
// states one ("wynosiła 50–100 nm"); not after "w ciągu 2–3 dni".
static bool span_with_od(const char *word)
{
    for (const char *w : {"wieku", "temperaturze", "temperatury", "temp"})
        if (std::strcmp(word, w) == 0)
            return true;
    return std::strncmp(word, "wynosi", 6) == 0 || std::strncmp(word, "wynosz", 6) == 0;
}

// A span of two numbers: "3–4 razy" "trzy do czterech razy", "w wieku
// 18–65 lat" "od osiemnastu do sześćdziesięciu pięciu lat". Where a unit
// follows the second, the first is read here and the second with its unit
// by the count after "do". Returns the tokens taken.
static std::size_t number_span(text_normaliser &n, const view &v, uint64_t a, uint64_t b, word_buffer &out)
{
    const std::size_t wn = v.word_after(2);
    char nn[longest_token * 4 + 8] = "";
    if (wn != none)
        v.text(wn, nn, sizeof nn);
    if (b == 0 && a < 20 && !unit_after(v, 2)) {
        // Nothing is counted down to none: "2–0" is a score, "dwa do zera".
        add_cardinal(out, a, gram_case::nominative, gender::masculine);
        out.add("do");
        out.add("zera");
        return 3;
    }
    const bool with_od = span_with_od(before(n, 0));
    reading_context x = number_context(n, wn != none ? nn : nullptr, true);
    if (with_od) {
        out.add("od");
        x.wanted = gram_case::genitive;
    }
    number_value second;
    std::size_t unit_start = 3, unit_tokens = 0;
    const unit *u = read_value(v, 2, second) && second.tokens == 1 ? unit_of_count(v, second, 3, unit_start, unit_tokens)
                                                                    : nullptr;
    add_cardinal(out, a, x.wanted, u != nullptr ? u->noun_gender : gender_counted(a, wn != none ? nn : nullptr));
    out.add("do");
    if (u != nullptr)
        return add_measure(out, v, second, *u, gram_case::genitive, u->noun_gender, unit_start, unit_tokens);
    add_cardinal(out, b, gram_case::genitive, gender_counted(b, wn != none ? nn : nullptr));
    return 3;
}

// A fraction: the numerator feminine, the denominator an ordinal counted
// by it ("jedna druga", "dwie trzecie", "pięć ósmych"); a half, and a
// quarter of something ("1/4 łyżeczki" "ćwierć łyżeczki").
static void add_fraction(const view &v, uint64_t a, uint64_t b, bool genitive, word_buffer &out)
{
    const noun_slot slot = noun_after_number(a, gram_case::nominative);
    const bool quarter = a == 1 && b == 4 && v.word_after(2) != none && v.lower_word(v.word_after(2));
    if (a == 1 && b == 2) {
        out.add("pół");
        return;
    }
    if (quarter) {
        out.add("ćwierć");
        return;
    }
    if (genitive) {
        // "do 1/8 finału" "do jednej ósmej", "z 2/3 głosów" "dwóch trzecich".
        add_cardinal(out, a, gram_case::genitive, gender::feminine);
        add_ordinal(out, static_cast<uint32_t>(b), gram_case::genitive, gender::feminine, a != 1);
        return;
    }
    add_cardinal(out, a, gram_case::nominative, gender::feminine);
    if (slot == noun_slot::nominative_singular)
        add_ordinal(out, static_cast<uint32_t>(b), gram_case::nominative, gender::feminine, false);
    else if (slot == noun_slot::nominative_plural)
        add_ordinal(out, static_cast<uint32_t>(b), gram_case::nominative, gender::feminine, true);
    else
        add_ordinal(out, static_cast<uint32_t>(b), gram_case::genitive, gender::feminine, true);
}

// A count per unit written without a unit of its own: "tętno 88/min"
// "osiemdziesiąt osiem na minutę".
static std::size_t rate_rule(text_normaliser &n, const view &v, uint64_t a)
{
    std::size_t unit_tokens = 0;
    const unit *per = v.other(1, U'/') ? unit_at(v, 2, unit_tokens) : nullptr;
    if (per == nullptr || is_scale_unit(*per) || !v.word(2))
        return 0;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    add_cardinal(out, a, gram_case::nominative, gender::masculine);
    const std::size_t end = add_per_unit(out, v, 1, false);
    if (end <= 1 || !out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(end - 1));
    return end;
}

// Ranges and fractions: 2-3, 10–15, 1/2, 12/4.
std::size_t range_rule(text_normaliser &n, const view &v, uint64_t a)
{
    uint64_t b = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    const bool dash = v.other(1, U'-') || v.other(1, 0x2013) || v.other(1, 0x2014);
    if (!(dash || v.other(1, U'/')) || !v.number(2) || !v.value(2, b) || v.leading_zero(2) || v.other(3, U'-') ||
        v.other(3, U'/'))
        return 0;
    const bool years = v.digits(0) == 4 && v.digits(2) == 4 && a >= 1000 && a <= 2199 && b >= 1000 && b <= 2199 && a < b;
    std::size_t taken = 3;
    if (dash && years) {
        if (const std::size_t written = year_span(n, v, a, b, out, words, sizeof words))
            return written;
    } else if (dash) {
        taken = number_span(n, v, a, b, out);
    } else if (unit_after(v, 2)) {
        // Two measures of one unit: "140/90 mm Hg" "sto czterdzieści na
        // dziewięćdziesiąt milimetrów słupa rtęci"; the second is read
        // with its unit.
        add_cardinal(out, a, gram_case::nominative, gender::masculine);
        out.add("na");
        if (!out.fits)
            return 0;
        write_words(n, words, v.start(0), v.end(1));
        return 2;
    } else if (b >= 2 && b <= 10 && a < b && !(n.after_name && n.joined_form.set && n.joined_form.noun)) {
        // (after a street's name the house and the flat: "ul. Polna 3/5")
        bool governed = false;
        const bool genitive = case_in_front(before(n, 0), nullptr, true, governed, before(n, 1)) ==
                                  gram_case::genitive && governed;
        add_fraction(v, a, b, genitive, out);
    } else {
        add_cardinal(out, a, gram_case::nominative, gender::masculine);
        out.add("łamane przez");
        add_cardinal(out, b, gram_case::nominative, gender::masculine);
    }
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(taken - 1));
    return taken;
}

// The ordinal a numbered part of a law gives its case to: "w ust. 6" "w
// ustępie szóstym"; not before a decimal fraction or a stop inside a
// sentence. Number at the head, unsigned.
static std::size_t ordinal_of_part(text_normaliser &n, const view &v, uint64_t a)
{
    if (!n.has_ordinal_carry || a < 1 || a > 999999 || (v.other(1, U'.') && !sentence_ends_after(v, 1)) ||
        (v.other(1, U',') && v.number(2)))
        return 0;
    n.has_ordinal_carry = false;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    if (!add_ordinal(out, static_cast<uint32_t>(a), n.ordinal_carry, n.ordinal_carry_gender, false) || !out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(0));
    return 1;
}

// The readings of an unsigned number by what stands around it, tried in turn.
static std::size_t number_in_context(text_normaliser &n, const view &v, uint64_t a)
{
    using rule = std::size_t (*)(text_normaliser &, const view &, uint64_t);
    static constexpr rule rules[] = {ordinal_of_part,      hour_span_rule,      time_rule,
                                     score_rule,           hour_after_o_rule,   joined_years_rule,
                                     day_before_dnia_rule, numeric_date_rule,   day_before_month_rule,
                                     year_after_month_rule, year_after_rok_rule, decade_rule,
                                     ordinal_rule,         ordinal_after_noun_rule, hyphenated_groups_rule,
                                     rate_rule,            range_rule,           power_rule,          dimension_rule,
                                     hour_after_godz};
    for (const rule r : rules)
        if (const std::size_t taken = r(n, v, a))
            return taken;
    return 0;
}

// The hour after godz.: "o godz. 15" "o godzinie piętnastej".
std::size_t hour_after_godz(text_normaliser &n, const view &v, uint64_t a)
{
    if (!n.has_carry || a > 24 || v.digits(0) > 2)
        return 0;
    char words[128];
    word_buffer out = make_buffer(words, sizeof words);
    add_ordinal(out, a == 0 ? 24 : static_cast<uint32_t>(a), n.carry, gender::feminine, false);
    n.has_carry = false;
    write_words(n, words, v.start(0), v.end(0));
    return 1;
}

// Groups of digits read as written: after a word that names a number to
// dial, with a leading zero, or groups that are no amount (groups of
// thousands with a fraction or a unit are an amount, whatever stands in
// front: "Saldo: 3 456,78 PLN"); three groups of three after a
// three-digit start are a phone number.
static std::size_t digit_groups(text_normaliser &n, const view &v, std::size_t i, std::size_t sign)
{
    number_value amount;
    std::size_t amount_unit = 0;
    const bool is_amount = read_value(v, i, amount) && amount.tokens > 1 &&
                           (amount.fraction || unit_at(v, i + amount.tokens + 1, amount_unit) != nullptr);
    const bool dialled = after_dial_word(n) && !is_amount;
    if (v.leading_zero(i) ||
        (v.blank(i + 1) && v.number(i + 2) && (dialled || !(v.digits(i) <= 3 && v.digits(i + 2) == 3)))) {
        if (const std::size_t taken = phone_rule(n, v, i, sign))
            return taken;
    }
    if (v.leading_zero(i))
        return none;
    if (v.digits(i) == 3 && v.blank(i + 1) && v.digits(i + 2) == 3 && v.blank(i + 3) && v.digits(i + 4) == 3)
        return phone_rule(n, v, i, sign);
    return 0;
}

// Digits joined by stops or commas that are no number: each part read,
// the marks named.
static std::size_t marked_digits(text_normaliser &n, const view &v)
{
    if (!(v.other(1, U'.') || v.other(1, U',')) || !v.number(2) || (v.other(1, U',') && v.digits(2) <= 6) ||
        (v.other(1, U'.') && v.digits(0) <= 3 && v.digits(2) == 3))
        return 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    std::size_t k = 0;
    while (v.number(k) && k + 2 < v.count && (v.other(k + 1, U'.') || v.other(k + 1, U',')) && v.number(k + 2) &&
           out.used < 400) {
        add_group_reading(out, v, k);
        out.add(v.other(k + 1, U'.') ? "kropka" : "przecinek");
        k += 2;
    }
    add_group_reading(out, v, k);
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(k));
    return k + 1;
}

std::size_t number_rule(text_normaliser &n, const view &v)
{
    std::size_t sign = none;
    std::size_t i = 0;
    if (v.other(0, U'-') || v.other(0, U'+') || v.other(0, 0x2212)) {
        // No sign after a number, nor a hyphen straight after a word (COVID-19).
        if (!v.number(1) || std::strcmp(before(n, 0), "#") == 0 || (n.last_alnum && v.other(0, U'-')))
            return 0;
        sign = 0;
        i = 1;
    }
    if (!v.number(i) || v.digits(i) > 12)
        return 0;  // over twelve digits: read digit by digit as written
    uint64_t a = 0;
    const bool has_a = v.value(i, a);
    if (sign == none && has_a)
        if (const std::size_t taken = number_in_context(n, v, a))
            return taken;
    const std::size_t groups = digit_groups(n, v, i, sign);
    if (groups == none)
        return 0;
    if (groups > 0)
        return groups;
    if (sign == none)
        if (const std::size_t taken = marked_digits(n, v))
            return taken;
    return count_rule(n, v, sign);
}


// A power: "2^10" "dwa do potęgi dziesiątej".
std::size_t power_rule(text_normaliser &n, const view &v, uint64_t a)
{
    uint64_t b = 0;
    if (!v.other(1, U'^') || !v.value(2, b) || b < 1 || b > 999999)
        return 0;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    add_cardinal(out, a, gram_case::nominative, gender::masculine);
    out.add("do potęgi");
    add_ordinal(out, static_cast<uint32_t>(b), gram_case::genitive, gender::feminine, false);
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(2));
    return 3;
}

// Sizes and times: "20 x 30 cm" "dwadzieścia na trzydzieści centymetrów",
// "3 x dziennie" "trzy razy dziennie". The number after the "x" is read
// on its own.
std::size_t dimension_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const bool blanks = v.blank(1) && v.is(2, "x") && v.blank(3);
    const bool joined = v.is(1, "x") && v.number(2);
    if (!blanks && !joined)
        return 0;
    const std::size_t x = blanks ? 2 : 1;
    const bool times = blanks && v.word(4) && !v.first_upper(4);
    if (!times && !v.number(x + (blanks ? 2 : 1)))
        return 0;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    add_cardinal(out, a, gram_case::nominative, times ? gender::masculine : gender::masculine);
    out.add(times ? "razy" : "na");
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(x));
    return x + 1;
}

} // namespace reading
} // namespace orvena
