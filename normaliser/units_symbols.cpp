// Units, currencies and symbols.
#include "normaliser/reading.h"

#include <cstring>

namespace orvena {
namespace reading {

// The longest unit written at token i; its token count in taken.
const unit *unit_at(const view &v, std::size_t i, std::size_t &taken)
{
    if (!v.has(i) || v.space(i))
        return nullptr;
    joined j;
    join_tokens(v, i, false, j);
    const unit *best = nullptr;
    std::size_t best_length = 0;
    for (std::size_t u = 0; u < unit_count; ++u) {
        const std::size_t t = match_length(j, unit_readings[u].written);
        const std::size_t length = std::strlen(unit_readings[u].written);
        if (t > 0 && length > best_length) {
            best = &unit_readings[u];
            best_length = length;
            taken = t;
        }
    }
    // A unit is not the start of a longer word ("5 min" but not "5 minami").
    if (best != nullptr && v.word(i + taken))
        return nullptr;
    // "W" before a capital is the preposition ("5 W Warszawie"), "A" the
    // conjunction or a letter.
    if (best != nullptr && (std::strcmp(best->written, "W") == 0 || std::strcmp(best->written, "A") == 0) &&
        v.blank(i + taken) && v.first_upper(i + taken + 1))
        return nullptr;
    // "A" numbering a class or a house after its name ("klasa 3 A", "ul.
    // Polna 8 A").
    if (best != nullptr && std::strcmp(best->written, "A") == 0 &&
        (v.n.after_name || v.n.in_address || std::strncmp(before(v.n, 0), "kla", 3) == 0))
        return nullptr;
    // "s." after a number in running text is seconds ("trwał 30 s."); pages
    // where a list sets the number apart ("Kraków 2010, 245 s.").
    if (best != nullptr && std::strcmp(best->written, "s.") == 0) {
        const unsigned char first = static_cast<unsigned char>(before(v.n, 0)[0]);
        if ((first >= 'a' && first <= 'z') || first >= 0x80) {
            best = unit_written("s");
            taken = 1;
        }
    }
    return best;
}

// The unit written exactly so (one of the table's).
const unit *unit_written(const char *written)
{
    for (std::size_t u = 0; u < unit_count; ++u)
        if (std::strcmp(unit_readings[u].written, written) == 0)
            return &unit_readings[u];
    return &unit_readings[0];
}

bool is_scale_unit(const unit &u)
{
    return std::strncmp(u.written, "tys", 3) == 0 || std::strncmp(u.written, "mln", 3) == 0 ||
           std::strncmp(u.written, "mld", 3) == 0;
}

// What a unit is counted by after "/" at i: "mg/kg" "na kilogram", "zł/kg"
// "za kilogram", "zł/mies." "miesięcznie"; the tokens taken to there.
std::size_t add_per_unit(word_buffer &out, const view &v, std::size_t i, bool money)
{
    if (!v.other(i, U'/'))
        return i;
    std::size_t taken = 0;
    const unit *per = unit_at(v, i + 1, taken);
    if (per != nullptr && std::strcmp(per->written, "s.") == 0) {
        per = unit_written("s");  // "km/s." ends a sentence: seconds, not pages
        taken = 1;
    }
    if (per != nullptr && !is_scale_unit(*per)) {
        char form[160];
        form_of(per->forms, static_cast<std::size_t>(noun_slot::accusative_singular), form, sizeof form);
        out.add(money ? "za" : "na");
        out.add(form);
        return i + 1 + taken;
    }
    static constexpr struct {
        const char *written;
        const char *reading;
    } periods[] = {{"mies", "miesięcznie"}, {"mc", "miesięcznie"}, {"rok", "rocznie"}, {"r", "rocznie"},
                   {"dobę", "na dobę"}, {"dzień", "dziennie"}, {"os", "za osobę"}, {"szt", "za sztukę"}};
    for (const auto &p : periods)
        if (v.is(i + 1, p.written)) {
            out.add(p.reading);
            return v.other(i + 2, U'.') ? i + 3 : i + 2;
        }
    return i;
}

// A number with its unit or currency in case c ("cztery złote pięćdziesiąt
// groszy", "trzy i pół kilograma", "pięć milionów złotych"); returns the
// tokens taken, the unit's included.
std::size_t add_measure(word_buffer &out, const view &v, const number_value &nv, const unit &u, gram_case c, gender g,
                        std::size_t unit_start, std::size_t unit_tokens)
{
    const bool money = std::strcmp(u.written, "zł") == 0 || std::strcmp(u.written, "PLN") == 0;
    const bool euro_or_dollar = std::strcmp(u.written, "€") == 0 || std::strcmp(u.written, "EUR") == 0 ||
                                std::strcmp(u.written, "$") == 0 || std::strcmp(u.written, "USD") == 0;
    char form[160];
    if ((money || euro_or_dollar) && nv.fraction && nv.decimal_digits == 2) {
        // Whole units and the hundredths in their own words.
        if (nv.whole != 0 || nv.decimals == 0) {
            add_cardinal(out, nv.whole, c, g);
            form_of(u.forms, static_cast<std::size_t>(noun_after_number(nv.whole, c)), form, sizeof form);
            out.add(form);
        }
        if (nv.decimals != 0) {
            add_cardinal(out, nv.decimals, c, gender::masculine);
            form_of(money ? grosz_forms : cent_forms, static_cast<std::size_t>(noun_after_number(nv.decimals, c)),
                    form, sizeof form);
            out.add(form);
        }
        return add_per_unit(out, v, unit_start + unit_tokens, true);
    }
    // "0,5 g" "pół grama"; "1 mln" is "milion".
    if (nv.fraction && nv.whole == 0 && nv.decimal_digits == 1 && nv.decimals == 5 && !is_scale_unit(u))
        out.add("pół");
    else if (!(is_scale_unit(u) && nv.whole == 1 && !nv.fraction &&
          (c == gram_case::nominative || c == gram_case::accusative)))
        add_number(out, nv, v, c, g);
    // After a fraction a genitive singular, but "procent" stays.
    const std::size_t slot = nv.fraction ? (std::strcmp(u.written, "%") == 0
                                                ? static_cast<std::size_t>(noun_slot::genitive_plural)
                                                : static_cast<std::size_t>(noun_after_fraction))
                                         : static_cast<std::size_t>(noun_after_number(nv.whole, c));
    form_of(u.forms, slot, form, sizeof form);
    out.add(form);
    // After tysiąc, milion, miliard the unit counted is a genitive plural
    // ("5 mln zł" "pięć milionów złotych").
    std::size_t second_tokens = 0;
    const std::size_t next = unit_start + unit_tokens;
    const unit *counted_unit = is_scale_unit(u) && v.blank(next) ? unit_at(v, next + 1, second_tokens) : nullptr;
    if (counted_unit != nullptr && !is_scale_unit(*counted_unit) && std::strncmp(counted_unit->written, "ml", 2) != 0) {
        const gram_case oblique = c == gram_case::nominative || c == gram_case::accusative ? gram_case::genitive : c;
        form_of(counted_unit->forms, static_cast<std::size_t>(slot_of(oblique, true)), form, sizeof form);
        out.add(form);
        return add_per_unit(out, v, next + 1 + second_tokens, money || euro_or_dollar);
    }
    return add_per_unit(out, v, next, money || euro_or_dollar);
}

// A currency's code before its number: "EUR 50" "pięćdziesiąt euro",
// "PLN 12,50" "dwanaście złotych pięćdziesiąt groszy".
std::size_t currency_first_rule(text_normaliser &n, const view &v)
{
    static constexpr struct {
        const char *written, *lower;
    } codes[] = {{"EUR", "eur"}, {"PLN", "pln"}, {"USD", "usd"}, {"GBP", "gbp"}, {"CHF", "chf"}};
    if (!v.word(0) || !v.all_upper(0) || !v.blank(1) || !v.number(2))
        return 0;
    const unit *u = nullptr;
    for (const auto &code : codes)
        if (v.is(0, code.lower))
            u = unit_written(code.written);
    number_value nv;
    if (u == nullptr || !read_value(v, 2, nv))
        return 0;
    bool governed = false;
    const gram_case c = case_in_front(before(n, 0), nullptr, true, governed, before(n, 1));
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    // The code read after the number, as if written there.
    const std::size_t taken = add_measure(out, v, nv, *u, c, u->noun_gender, 2 + nv.tokens, 0);
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(taken - 1));
    return taken;
}

// ---- symbols ---------------------------------------------------------------

// The tokens of a face of chat at the head, 0 where there is none.
std::size_t face_length(const view &v)
{
    std::size_t k = 0;
    if (v.other(0, U':') || v.other(0, U';') || v.other(0, U'=')) {
        k = v.other(1, U'-') || v.other(1, U'\'') ? 2 : 1;
        const bool mouth = v.other(k, U')') || v.other(k, U'(') || v.other(k, U'*') || v.other(k, U'/') ||
                           v.other(k, U'|') ||
                           (v.word(k) && v.length(k) <= 2 &&
                            (v.is(k, "d") || v.is(k, "p") || v.is(k, "o") || v.is(k, "dd") || v.is(k, "x")));
        if (!mouth || v.number(k + 1) || (v.word(k) && v.word(k + 1)))
            return 0;
        // ":" before a letter opens a list, unless the letter stands alone.
        if (v.word(k) && v.has(k + 1) && !v.space(k + 1) && !v.other(k + 1, U'!') && !v.other(k + 1, U'.'))
            return 0;
        ++k;
        while (v.other(k, v.ch(k - 1, 0).value) && k < 8)
            ++k;  // ":)))"
        return k;
    }
    if (v.other(0, U'<') && v.number(1) && v.digits(1) == 1 && v.ch(1, 0).value == U'3' &&
        (!v.has(2) || v.space(2) || v.other(2, U'!')))
        return 2;
    return 0;
}


// A name on a network: "@ania_nowak" "małpa ania podkreślnik nowak".
static std::size_t network_name(text_normaliser &n, const view &v)
{
    if (!(v.word(1) || v.number(1)) || n.last_alnum)
        return 0;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    out.add("małpa");
    std::size_t k = 1;
    char part[longest_token * 4 + 8];
    v.text(k, part, sizeof part);
    out.add(part);
    while ((v.other(k + 1, U'_') || v.other(k + 1, U'.')) && (v.word(k + 2) || v.number(k + 2)) && k < 12) {
        out.add(v.other(k + 1, U'_') ? "podkreślnik" : "kropka");
        k += 2;
        v.text(k, part, sizeof part);
        out.add(part);
    }
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(k));
    return k + 1;
}

// "§" in the case the words in front govern, and the ordinal after it
// with it ("zgodnie z § 3" "zgodnie z paragrafem trzecim", "w § 2" "w
// paragrafie drugim"); in the nominative after the number of an article
// the ordinal too ("art. 54 § 1" "paragraf pierwszy").
static std::size_t paragraph_sign(text_normaliser &n, const view &v)
{
    if (!v.blank(1) || !v.number(2))
        return 0;
    const reading_context x = noun_context(n, "");
    const bool part_of_part = !x.governed && std::strcmp(x.governor, "#") == 0 && names_a_part(x.before_governor);
    if (!(x.governed && x.wanted != gram_case::nominative) && !part_of_part)
        return 0;
    static constexpr const char *paragraph[] = {"paragraf", "paragrafu", "paragrafowi", "paragraf",
                                                "paragrafem", "paragrafie"};
    write_words(n, paragraph[static_cast<int>(x.wanted)], v.start(0), v.end(0));
    n.has_ordinal_carry = x.wanted != gram_case::accusative;
    n.ordinal_carry = x.wanted;
    n.ordinal_carry_gender = gender::masculine;
    return 1;
}

// Money before the number: $5, €12.
static std::size_t money_sign(text_normaliser &n, const view &v, char32_t c)
{
    number_value nv;
    if (!v.number(1) || !read_value(v, 1, nv))
        return 0;
    const char *forms = unit_written(c == U'$' ? "USD" : c == 0x20AC ? "EUR" : "GBP")->forms;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    const gram_case gc = number_context(n, nullptr, true).wanted;
    add_number(out, nv, v, gc, gender::masculine);
    char form[64];
    form_of(forms, nv.fraction ? static_cast<std::size_t>(noun_after_fraction) : static_cast<std::size_t>(noun_after_number(nv.whole, gc)), form, sizeof form);
    out.add(form);
    write_words(n, words, v.start(0), v.end(nv.tokens));
    return nv.tokens + 1;
}

// A sign read as its word: "+" of a grade ("4+" "cztery plus"), "#" before
// a number or a word, "/" between numbers; false where it is none of them.
static bool sign_word(text_normaliser &n, const view &v, char32_t c)
{
    const char *word = nullptr;
    if (c == U'+' && std::strcmp(before(n, 0), "#") == 0 && n.last_alnum && (!v.has(1) || !v.number(1)))
        word = "plus";
    else if (c == U'#' && v.number(1))
        word = "numer";
    else if (c == U'#' && v.word(1))
        word = "hasztag";
    else if (c == U'/' && (v.number(1) || v.blank(1)) && std::strcmp(before(n, 0), "#") == 0)
        word = "łamane przez";
    if (word == nullptr)
        return false;
    write_words(n, word, v.start(0), v.end(0));
    return true;
}

// A symbol of the table, standing alone or in front of a number (§ 5, ~5, ±2).
static std::size_t table_symbol(text_normaliser &n, const view &v, char32_t c)
{
    char t[8];
    v.text(0, t, sizeof t, false);
    for (std::size_t s = 0; s < symbol_count; ++s) {
        if (std::strcmp(symbols[s].written, t) != 0)
            continue;
        const bool alone_before = n.history[0][0] == '\0' || n.last_alnum == false;
        const bool alone_after = !v.has(1) || v.space(1) || v.number(1) || (v.blank(1) && v.number(2));
        if (!(alone_before && alone_after) && !(c == U'&' && alone_after) && !(c == U'+' && v.number(1)) &&
            !(c == U'=' || c == 0xA7 || c == 0xD7 || c == 0xB1 || c == 0x3C0))
            return 0;
        write_words(n, symbols[s].reading, v.start(0), v.end(0));
        return 1;
    }
    return 0;
}

std::size_t symbol_rule(text_normaliser &n, const view &v)
{
    if (!v.has(0) || v.kind(0) != token_kind::other)
        return 0;
    const char32_t c = v.ch(0, 0).value;
    // Faces of chat are left unsaid: ":)", ";-)", ":D", ":(", "<3".
    const std::size_t face = face_length(v);
    if (face > 0) {
        copy_char(n, U' ', v.start(0), v.end(face - 1) - v.start(0));
        return face;
    }
    if (c < 0x80 && std::strchr("&+=@~<>%$#/", static_cast<int>(c)) == nullptr)
        return 0;
    std::size_t taken = 0;
    if (c == U'@' && (taken = network_name(n, v)) != 0)
        return taken;
    if (c == 0xA7 && (taken = paragraph_sign(n, v)) != 0)
        return taken;
    // A dash between blanks is a pause.
    if ((c == 0x2013 || c == 0x2014) && (v.space(1) || !v.has(1)) && (n.history[0][0] != '\0')) {
        copy_char(n, U',', v.start(0), v.end(0) - v.start(0));
        return 1;
    }
    if ((c == U'$' || c == 0x20AC || c == 0xA3) && v.number(1))
        return money_sign(n, v, c);
    if (sign_word(n, v, c))
        return 1;
    return table_symbol(n, v, c);
}

} // namespace reading
} // namespace orvena
