/*
 * Spells numbers as Polish words by cutting them into groups of three digits and taking each
 * part's form from constant tables. A cardinal goes group by group through add_group, with
 * scale_form giving the thousand, million or milliard word between them. An ordinal keeps its
 * front part as a nominative cardinal and inflects only the rest, through add_adjective. The words
 * collect in a word_buffer that make_buffer sets up first. Once a piece does not fit, fits turns
 * false and later pieces are dropped, so a caller can add everything and test fits once at the
 * end.
 */
#include "normaliser/number_words.h"

#include <cstring>

namespace orvena {
namespace {

// A cardinal word in the forms it takes: the nominative, the genitive
// (also the dative and locative of all but two, three and four, and the
// form that counts men) and the instrumental.
struct cardinal_word {
    // In the tables of these rows the index is the digit, and a digit that says nothing has empty
    // strings. word_buffer::add drops an empty word, so add_group can add the hundreds and the
    // tens without testing them for zero.
    const char *nominative, *genitive, *instrumental;
};

constexpr cardinal_word units[] = {
    {"", "", ""},
    {"jeden", "jednego", "jednym"},
    {"dwa", "dwóch", "dwoma"},
    {"trzy", "trzech", "trzema"},
    {"cztery", "czterech", "czterema"},
    {"pięć", "pięciu", "pięcioma"},
    {"sześć", "sześciu", "sześcioma"},
    {"siedem", "siedmiu", "siedmioma"},
    {"osiem", "ośmiu", "ośmioma"},
    {"dziewięć", "dziewięciu", "dziewięcioma"},
};
// The index is the last two digits less ten, so ten itself is the first row and 14 is teens[4],
// "czternaście".
constexpr cardinal_word teens[] = {
    {"dziesięć", "dziesięciu", "dziesięcioma"},
    {"jedenaście", "jedenastu", "jedenastoma"},
    {"dwanaście", "dwunastu", "dwunastoma"},
    {"trzynaście", "trzynastu", "trzynastoma"},
    {"czternaście", "czternastu", "czternastoma"},
    {"piętnaście", "piętnastu", "piętnastoma"},
    {"szesnaście", "szesnastu", "szesnastoma"},
    {"siedemnaście", "siedemnastu", "siedemnastoma"},
    {"osiemnaście", "osiemnastu", "osiemnastoma"},
    {"dziewiętnaście", "dziewiętnastu", "dziewiętnastoma"},
};
// The first two rows are empty because a tens digit of 0 is silent and 10 to 19 come whole from
// teens.
constexpr cardinal_word tens[] = {
    {"", "", ""},
    {"", "", ""},
    {"dwadzieścia", "dwudziestu", "dwudziestoma"},
    {"trzydzieści", "trzydziestu", "trzydziestoma"},
    {"czterdzieści", "czterdziestu", "czterdziestoma"},
    {"pięćdziesiąt", "pięćdziesięciu", "pięćdziesięcioma"},
    {"sześćdziesiąt", "sześćdziesięciu", "sześćdziesięcioma"},
    {"siedemdziesiąt", "siedemdziesięciu", "siedemdziesięcioma"},
    {"osiemdziesiąt", "osiemdziesięciu", "osiemdziesięcioma"},
    {"dziewięćdziesiąt", "dziewięćdziesięciu", "dziewięćdziesięcioma"},
};
constexpr cardinal_word hundreds[] = {
    {"", "", ""},
    {"sto", "stu", "stoma"},
    {"dwieście", "dwustu", "dwustoma"},
    {"trzysta", "trzystu", "trzystoma"},
    {"czterysta", "czterystu", "czterystoma"},
    {"pięćset", "pięciuset", "pięciuset"},
    {"sześćset", "sześciuset", "sześciuset"},
    {"siedemset", "siedmiuset", "siedmiuset"},
    {"osiemset", "ośmiuset", "ośmiuset"},
    {"dziewięćset", "dziewięciuset", "dziewięciuset"},
};

// The dative of two, three and four (the others' dative is their genitive).
constexpr const char *dative_of_two_to_four[] = {"dwóm", "trzem", "czterem"};

// "jeden" standing alone, by gender (masculine, feminine, neuter) and case.
constexpr const char *one_forms[3][6] = {
    {"jeden", "jednego", "jednemu", "jeden", "jednym", "jednym"},
    {"jedna", "jednej", "jednej", "jedną", "jedną", "jednej"},
    {"jedno", "jednego", "jednemu", "jedno", "jednym", "jednym"},
};

// Scale nouns: the singular and the plural in the six cases.
struct scale_noun {
    // Both arrays are read with case_index, so their order must stay that of gram_case:
    // nominative, genitive, dative, accusative, instrumental, locative.
    const char *singular[6];
    const char *plural[6];
};
// The smallest scale comes first: add_cardinal reaches an entry as scales[2 - i] and
// add_thousands_cardinal takes scales[0], so a new order here would change both.
constexpr scale_noun scales[] = {
    {{"tysiąc", "tysiąca", "tysiącowi", "tysiąc", "tysiącem", "tysiącu"},
     {"tysiące", "tysięcy", "tysiącom", "tysiące", "tysiącami", "tysiącach"}},
    {{"milion", "miliona", "milionowi", "milion", "milionem", "milionie"},
     {"miliony", "milionów", "milionom", "miliony", "milionami", "milionach"}},
    {{"miliard", "miliarda", "miliardowi", "miliard", "miliardem", "miliardzie"},
     {"miliardy", "miliardów", "miliardom", "miliardy", "miliardami", "miliardach"}},
};

// Ordinal stems (the masculine nominative without its -y or -i).
constexpr const char *ordinal_units[] = {"", "pierwsz", "drug", "trzec", "czwart", "piąt",
                                         "szóst", "siódm", "ósm", "dziewiąt"};
constexpr const char *ordinal_teens[] = {"dziesiąt", "jedenast", "dwunast", "trzynast", "czternast",
                                         "piętnast", "szesnast", "siedemnast", "osiemnast", "dziewiętnast"};
constexpr const char *ordinal_tens[] = {"", "", "dwudziest", "trzydziest", "czterdziest", "pięćdziesiąt",
                                        "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
constexpr const char *ordinal_hundreds[] = {"", "setn", "dwusetn", "trzechsetn", "czterechsetn", "pięćsetn",
                                            "sześćsetn", "siedemsetn", "osiemsetn", "dziewięćsetn"};
// Stems exist for one to nine thousand, which is why add_ordinal reads a round ten thousand or
// more as a cardinal.
constexpr const char *ordinal_thousands[] = {"", "tysięczn", "dwutysięczn", "trzytysięczn", "czterotysięczn",
                                             "pięciotysięczn", "sześciotysięczn", "siedmiotysięczn",
                                             "ośmiotysięczn", "dziewięciotysięczn"};

// Adjective endings of a hard stem by case: masculine, feminine, neuter
// singular; plural (the men's plural outside the nominative is the same).
constexpr const char *hard_endings[4][6] = {
    {"y", "ego", "emu", "y", "ym", "ym"},
    {"a", "ej", "ej", "ą", "ą", "ej"},
    {"e", "ego", "emu", "e", "ym", "ym"},
    {"e", "ych", "ym", "e", "ymi", "ych"},
};

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The cast makes the order of gram_case part of the layout of one_forms, scale_noun and
// hard_endings. A case moved in the enum would pick wrong forms in all three without an error.
int case_index(gram_case c) { return static_cast<int>(c); }

// Whether the forms counting men are used: the nominative and accusative
// of a number of men.
bool counts_men(gram_case c, gender g)
{
    return g == gender::masculine_personal && (c == gram_case::nominative || c == gram_case::accusative);
}

const char *cardinal_form(const cardinal_word &w, gram_case c, gender g)
{
    // Tested before the switch because it overrides the nominative and accusative there: five men
    // are "pięciu", five of anything else "pięć".
    if (counts_men(c, g))
        return w.genitive;
    switch (c) {
    case gram_case::nominative:
    case gram_case::accusative:
        return w.nominative;
    case gram_case::instrumental:
        return w.instrumental;
    // The dative and the locative share the genitive form: "stu" serves all three cases.
    default:
        return w.genitive;
    }
}

// Two, three or four in case c and gender g.
const char *small_form(uint32_t digit, gram_case c, gender g)
{
    // The digit must be 2 to 4, as it indexes a table of three. This comes before the feminine
    // forms, so a feminine two in the dative is "dwóm" as well.
    if (c == gram_case::dative && !counts_men(c, g))
        return dative_of_two_to_four[digit - 2];
    // Only "dwie" and "dwiema" are special to the feminine; its genitive and locative fall through
    // to the common "dwóch".
    if (digit == 2 && g == gender::feminine) {
        if (c == gram_case::nominative || c == gram_case::accusative)
            return "dwie";
        if (c == gram_case::instrumental)
            return "dwiema";
    }
    return cardinal_form(units[digit], c, g);
}

// The words of a group of three digits (1-999). A lone one standing in
// front of a scale word says nothing of its own.
void add_group(word_buffer &out, uint32_t group, gram_case c, gender g, bool before_scale)
{
    // 1000 is "tysiąc" and not "jeden tysiąc". The caller still hands the group to scale_form,
    // which gives the singular for it.
    if (group == 1 && before_scale)
        return;
    out.add(cardinal_form(hundreds[group / 100], c, g));
    const uint32_t rest = group % 100;
    // A teen covers the tens and the unit together, hence the return: 215 is "dwieście" and then
    // "piętnaście" from teens[5].
    if (rest >= 10 && rest < 20) {
        out.add(cardinal_form(teens[rest - 10], c, g));
        return;
    }
    out.add(cardinal_form(tens[rest / 10], c, g));
    const uint32_t unit = rest % 10;
    if (unit == 1) {
        // Only a lone one agrees with its noun. At the end of a longer number it stays "jeden" in
        // all cases and genders, so 21 in the genitive is "dwudziestu jeden".
        if (group == 1) {
            const int k = g == gender::feminine ? 1 : g == gender::neuter ? 2 : 0;
            const bool animate = g == gender::masculine_personal || g == gender::masculine_animate;
            // The table holds the accusative of lifeless masculines, "jeden"; a man or an animal
            // takes the genitive form instead.
            out.add(c == gram_case::accusative && animate ? "jednego" : one_forms[k][case_index(c)]);
        } else {
            out.add("jeden");
        }
    } else if (unit >= 2 && unit <= 4) {
        out.add(small_form(unit, c, g));
    } else if (unit != 0) {
        out.add(cardinal_form(units[unit], c, g));
    }
}

// The scale noun counted by group in case c.
const char *scale_form(const scale_noun &s, uint32_t group, gram_case c)
{
    if (group == 1)
        return s.singular[case_index(c)];
    if (c == gram_case::nominative || c == gram_case::accusative) {
        // The noun is a nominative plural after a last digit of 2 to 4 unless the tens digit is 1,
        // else a genitive plural. So 22 gives "tysiące", while 12, 21 and 5 give "tysięcy".
        const uint32_t last = group % 10, ten = group / 10 % 10;
        return last >= 2 && last <= 4 && ten != 1 ? s.plural[case_index(c)] : s.plural[1];
    }
    // In the remaining cases the scale noun agrees with the number instead of standing in the
    // genitive: five thousand in the dative is "pięciu tysiącom".
    return s.plural[case_index(c)];
}

void add_ordinal_word(word_buffer &out, const char *stem, gram_case c, gender g, bool plural)
{
    // The stem tables hold "" for a silent digit, such as the unit of 20. Without this test
    // add_adjective would write the bare ending as a word.
    if (stem[0] != '\0')
        add_adjective(out, stem, std::strlen(stem), c, g, plural);
}

void add_thousands_cardinal(word_buffer &out, uint32_t thousands)
{
    if (thousands == 0)
        return;
    // The front of an ordinal does not inflect, so the case is fixed here: 2026 begins with "dwa
    // tysiące" whatever case was asked for.
    add_group(out, thousands, gram_case::nominative, gender::masculine, true);
    out.add(scale_form(scales[0], thousands, gram_case::nominative));
}

} // namespace

void add_adjective(word_buffer &out, const char *stem, std::size_t length, gram_case c, gender g, bool plural)
{
    // The plural row wins over the gender, and the three masculine genders share row 0; what sets
    // them apart is put right just below.
    const int row = plural ? 3 : g == gender::feminine ? 1 : g == gender::neuter ? 2 : 0;
    const char *ending = hard_endings[row][case_index(c)];
    const bool animate = g == gender::masculine_personal || g == gender::masculine_animate;
    // Living masculines take the genitive ending in the accusative. In the singular that holds for
    // men and animals ("ego"), in the plural for men alone ("ych").
    if (c == gram_case::accusative && ((!plural && animate) || (plural && g == gender::masculine_personal)))
        ending = plural ? "ych" : "ego";
    const char last = length > 0 ? stem[length - 1] : '\0';
    const bool velar = last == 'g' || last == 'k';
    // The comparison looks at the end of the stem, so "trzec" is found behind other letters too;
    // the length test keeps it from reading before the start.
    const bool trzec = length >= 5 && std::memcmp(stem + length - 5, "trzec", 5) == 0;
    if (!velar && !trzec) {
        out.add(stem, length, ending);
        return;
    }
    // After k and g (drugi, angielski) y becomes i and e becomes ie; trzeci
    // takes an i before every ending.
    char soft[8];
    // "drug" with "ym" becomes "im", giving "drugim", and "trzec" with "y" gives "trzeci". The
    // longest result, "iego" or "iemu", needs five bytes of the eight in soft.
    if (ending[0] == 'y') {
        soft[0] = 'i';
        std::strcpy(soft + 1, ending + 1);
    } else if (ending[0] == 'e' || trzec) {
        soft[0] = 'i';
        std::strcpy(soft + 1, ending);
    } else {
        // Endings in a or ą stay hard after k and g: "druga", "drugą". The stem "trzec" never gets
        // here with them, as the branch above gave it its i.
        std::strcpy(soft, ending);
    }
    out.add(stem, length, soft);
}

word_buffer make_buffer(char *text, std::size_t size)
{
    // With no room at all not even the closing zero may be written, and fits starts out false so
    // that nothing is added later.
    if (size > 0)
        text[0] = '\0';
    return {text, size, 0, size > 0};
}

void word_buffer::add(const char *stem, std::size_t stem_length, const char *ending)
{
    if (stem_length == 0 && ending[0] == '\0')
        return;
    const std::size_t ending_length = std::strlen(ending);
    const std::size_t blank = used > 0 ? 1 : 0;
    // The extra one is the closing zero. A word is added whole or not at all, so after a failure
    // text still holds the words before it, properly ended.
    if (!fits || used + blank + stem_length + ending_length + 1 > size) {
        fits = false;
        return;
    }
    if (blank != 0)
        text[used++] = ' ';
    std::memcpy(text + used, stem, stem_length);
    used += stem_length;
    std::memcpy(text + used, ending, ending_length);
    used += ending_length;
    text[used] = '\0';
}

void word_buffer::add(const char *word) { add(word, std::strlen(word), ""); }

void word_buffer::join(const char *more)
{
    const std::size_t length = std::strlen(more);
    if (!fits || used + length + 1 > size) {
        fits = false;
        return;
    }
    std::memcpy(text + used, more, length);
    used += length;
    text[used] = '\0';
}

void add_cardinal(word_buffer &out, uint64_t value, gram_case c, gender g)
{
    if (value == 0) {
        out.add("zero");
        return;
    }
    // A larger value is not refused but read as the largest one, which keeps the first group
    // within three digits.
    if (value > largest_number_read)
        value = largest_number_read;
    // The groups run from milliards down to units: 1 234 567 becomes 0, 1, 234 and 567. An empty
    // group is skipped with its scale word, so 1 000 005 is "milion pięć".
    const uint32_t groups[4] = {static_cast<uint32_t>(value / 1000000000ull % 1000),
                                static_cast<uint32_t>(value / 1000000ull % 1000),
                                static_cast<uint32_t>(value / 1000ull % 1000), static_cast<uint32_t>(value % 1000)};
    for (int i = 0; i < 3; ++i) {
        if (groups[i] == 0)
            continue;
        // A number of thousands is masculine; counting men changes only
        // the last group.
        add_group(out, groups[i], c, g == gender::feminine || g == gender::masculine_personal ? gender::masculine : g,
                  true);
        out.add(scale_form(scales[2 - i], groups[i], c));
    }
    if (groups[3] != 0)
        add_group(out, groups[3], c, g, false);
}

bool add_ordinal(word_buffer &out, uint32_t value, gram_case c, gender g, bool plural)
{
    if (value < 1 || value > 999999)
        return false;
    const uint32_t thousands = value / 1000;
    const uint32_t hundred = value / 100 % 10;
    const uint32_t rest = value % 100;
    // A part below a hundred takes all the inflection, its tens and its unit both: 2026 in the
    // genitive is "dwa tysiące" and then "dwudziestego szóstego". The hundreds stay a nominative
    // cardinal.
    if (rest != 0) {
        add_thousands_cardinal(out, thousands);
        out.add(hundreds[hundred].nominative);
        if (rest < 10) {
            add_ordinal_word(out, ordinal_units[rest], c, g, plural);
        } else if (rest < 20) {
            add_ordinal_word(out, ordinal_teens[rest - 10], c, g, plural);
        } else {
            add_ordinal_word(out, ordinal_tens[rest / 10], c, g, plural);
            add_ordinal_word(out, ordinal_units[rest % 10], c, g, plural);
        }
    } else if (hundred != 0) {
        add_thousands_cardinal(out, thousands);
        add_ordinal_word(out, ordinal_hundreds[hundred], c, g, plural);
    } else if (thousands < 10) {
        // Here the value is a bare multiple of a thousand and at least 1000, so 2000 takes
        // ordinal_thousands[2], "dwutysięczny" in the masculine nominative.
        add_ordinal_word(out, ordinal_thousands[thousands], c, g, plural);
    } else {
        // Round ten thousands and more: the cardinal, as many readers say it.
        add_thousands_cardinal(out, thousands);
    }
    return out.fits;
}

bool add_compound_prefix(word_buffer &out, uint32_t value)
{
    static constexpr const char *unit_prefixes[] = {"", "jedno", "dwu", "trzy", "cztero", "pięcio", "sześcio",
                                                    "siedmio", "ośmio", "dziewięcio"};
    static constexpr const char *teen_prefixes[] = {"dziesięcio", "jedenasto", "dwunasto", "trzynasto",
                                                    "czternasto", "piętnasto", "szesnasto", "siedemnasto",
                                                    "osiemnasto", "dziewiętnasto"};
    static constexpr const char *tens_prefixes[] = {"", "", "dwudziesto", "trzydziesto", "czterdziesto",
                                                    "pięćdziesięcio", "sześćdziesięcio", "siedemdziesięcio",
                                                    "osiemdziesięcio", "dziewięćdziesięcio"};
    static constexpr const char *hundreds_prefixes[] = {"", "stu", "dwustu", "trzystu", "czterystu", "pięćset",
                                                        "sześćset", "siedemset", "osiemset", "dziewięćset"};
    if (value == 1000) {
        out.add("tysiąc");
        return true;
    }
    if (value < 1 || value > 999)
        return false;
    // The parts of the word are written together.
    char word[96];
    // The parts meet in a buffer of their own, where join sets no blanks, and go to out as one
    // word: 24 is "dwudziesto" and "cztero" run together.
    word_buffer part = make_buffer(word, sizeof word);
    const uint32_t rest = value % 100;
    part.join(hundreds_prefixes[value / 100]);
    if (rest >= 10 && rest < 20) {
        part.join(teen_prefixes[rest - 10]);
    } else {
        part.join(tens_prefixes[rest / 10]);
        part.join(unit_prefixes[rest % 10]);
    }
    out.add(word);
    return part.fits && out.fits;
}

bool parse_number(const char32_t *digits, std::size_t count, uint64_t &value)
{
    // Twelve digits are the length of largest_number_read, and the limit also keeps the sum below
    // far from overflowing 64 bits. A digit string with many leading zeros can fail here although
    // its value is small.
    if (count == 0 || count > 12)
        return false;
    // From here on value is overwritten even when a character that is no digit makes the call
    // fail, so it may be used only after true.
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!is_digit(digits[i]))
            return false;
        value = value * 10 + static_cast<uint64_t>(digits[i] - U'0');
    }
    return value <= largest_number_read;
}

} // namespace orvena
