// Abbreviations and acronyms, foreign words and the user's dictionary.
#include "normaliser/reading.h"

#include <cstring>
#include <initializer_list>

namespace orvena {
namespace reading {

// Whether some abbreviation starts with the word at i as its first word,
// and what follows the word fits it: a quick test before the tables are
// searched.
bool may_start_abbreviation(const view &v, std::size_t i)
{
    if (!v.word(i) || v.length(i) > 6)
        return false;
    char first[32];
    v.text(i, first, sizeof first);
    const std::size_t n = std::strlen(first);
    const abbreviation *end = abbreviations + abbreviation_count;
    for (const abbreviation *a = first_not_below(abbreviations, abbreviation_count, first);
         a < end && std::strncmp(a->written, first, n) == 0; ++a) {
        const char after = a->written[n];
        if ((after == '.' && v.other(i + 1, U'.')) || (after == '-' && v.other(i + 1, U'-')) ||
            ((after == '\0' || after == ' ') && !v.other(i + 1, U'.')))
            return true;
    }
    return false;
}

const abbreviation *abbreviation_at(const view &v, std::size_t i, std::size_t &taken)
{
    if (!may_start_abbreviation(v, i))
        return nullptr;
    joined j;
    join_tokens(v, i, true, j);
    const abbreviation *best = nullptr;
    std::size_t best_length = 0;
    // Every candidate starts with the first word.
    char first[32];
    v.text(i, first, sizeof first);
    const std::size_t n = std::strlen(first);
    const abbreviation *end = abbreviations + abbreviation_count;
    for (const abbreviation *a = first_not_below(abbreviations, abbreviation_count, first);
         a < end && std::strncmp(a->written, first, n) == 0; ++a) {
        const abbreviation &e = *a;
        const std::size_t t = match_length(j, e.written);
        const std::size_t length = std::strlen(e.written);
        if (t > 0 && length > best_length) {
            best = &e;
            best_length = length;
            taken = t;
        }
    }
    if (best == nullptr)
        return nullptr;
    // Without its stop an abbreviation must not run on into a word or digits.
    if (v.word(i + taken) || v.number(i + taken))
        return nullptr;
    if ((best->flags & abbreviation_word_too) != 0) {
        // The word itself where a line or the text ends after it.
        const std::size_t after = i + taken;
        if ((!v.has(after) && v.at_end) || (v.space(after) && !v.blank(after)) ||
            (v.blank(after) && !v.has(after + 1) && v.at_end))
            return nullptr;
    }
    if ((best->flags & abbreviation_needs_name) != 0) {
        // A capital or a number after it; where the text goes on beyond
        // what is held (before an SSML mark) the abbreviation is taken.
        const std::size_t next = v.blank(i + taken) ? i + taken + 1 : i + taken;
        const bool unseen = !v.has(next) && !v.at_end;
        if (!(unseen || v.first_upper(next) || v.number(next)))
            return nullptr;
    }
    return best;
}

// ---- the rules --------------------------------------------------------------
//
// Each rule reads the tokens from the head and, when it applies, writes
// their reading and returns how many tokens it took; 0 when it does not
// apply.

// Writes the adjective or noun form of an abbreviation.
void abbreviation_words(const abbreviation &a, gram_case c, gender g, bool plural, word_buffer &out)
{
    char form[128];
    switch (a.kind) {
    case abbreviation_kind::fixed:
        out.add(a.reading);
        break;
    case abbreviation_kind::noun:
        form_of(a.reading, static_cast<std::size_t>(c), form, sizeof form);
        out.add(form);
        break;
    case abbreviation_kind::adjective: {
        const char *star = std::strchr(a.reading, '*');
        std::size_t length = static_cast<std::size_t>(star - a.reading);
        const char *stem = a.reading;
        // Words in front of the stem as they are.
        const char *blank = nullptr;
        for (const char *p = a.reading; p < star; ++p)
            if (*p == ' ')
                blank = p;
        if (blank != nullptr) {
            std::memcpy(form, a.reading, static_cast<std::size_t>(blank - a.reading));
            form[blank - a.reading] = '\0';
            out.add(form);
            stem = blank + 1;
            length = static_cast<std::size_t>(star - stem);
        }
        add_adjective(out, stem, length, c, g, plural);
        break;
    }
    }
}

// Whether the abbreviation names a numbered part of a law or a text.
bool numbers_a_part(const char *written)
{
    for (const char *w : {"art.", "ust.", "pkt", "pkt.", "par.", "rozdz.", "lit.", "zd."})
        if (std::strcmp(w, written) == 0)
            return true;
    return false;
}

std::size_t abbreviation_rule(text_normaliser &n, const view &v)
{
    std::size_t taken = 0;
    const abbreviation *a = abbreviation_at(v, 0, taken);
    if (a == nullptr)
        return 0;
    // The case: the preposition in front, else what the next word shows.
    const std::size_t next = v.word_after(taken - 1);
    char next_word[longest_token * 4 + 8] = "";
    if (next != none)
        v.text(next, next_word, sizeof next_word);
    const word_form f = next != none ? form_of_word(next_word) : word_form{gram_case::nominative, gender::masculine, false, false};
    gram_case c = gram_case::nominative;
    const char *p = before(n, 0);
    word_form as_noun{gram_case::locative, gender::masculine, false, true};
    if (governs_genitive(p)) {
        c = gram_case::genitive;  // "na podstawie art. 148", "na rogu ul. Lipowej"
    } else if (!case_after_preposition(p, as_noun, c)) {
        // A name after a title, or a street's name, agrees with it ("dr.
        // Kowalskiego", "ul. Długiej"); a common noun after it is its own
        // ("kier. działu"); so does a place's adjective ("pow. nowotarskim").
        const std::size_t nl = std::strlen(next_word);
        const bool place_adjective = next != none && v.lower_word(next) && nl > 5 &&
                                     (std::strcmp(next_word + nl - 4, "skim") == 0 ||
                                      std::strcmp(next_word + nl - 4, "ckim") == 0);
        if (a->kind == abbreviation_kind::noun && f.known && !f.plural && next != none &&
            (v.first_upper(next) || place_adjective) &&
            (f.grammatical_case == gram_case::genitive || f.grammatical_case == gram_case::dative ||
             f.grammatical_case == gram_case::instrumental || f.grammatical_case == gram_case::locative))
            c = f.grammatical_case;
        else if (a->kind == abbreviation_kind::adjective && f.known)
            c = f.grammatical_case;
        else if ((a->flags & abbreviation_of_code) != 0)
            c = gram_case::genitive;  // "art. 415 k.c." "kodeksu cywilnego"
    } else if (std::strcmp(p, "z") == 0 || std::strcmp(p, "ze") == 0) {
        const std::size_t len = std::strlen(next_word);
        const bool instrumental = instrumental_after_z(before(n, 1)) ||
                                  (len > 2 && (std::strcmp(next_word + len - 2, "im") == 0 ||
                                               std::strcmp(next_word + len - 2, "ym") == 0 ||
                                               std::strcmp(next_word + len - 2, "em") == 0 ||
                                               (len > 3 && std::strcmp(next_word + len - 2, "ą") == 0)));
        c = instrumental ? gram_case::instrumental : gram_case::genitive;
    } else if (c == gram_case::locative && a->kind == abbreviation_kind::noun && next != none && v.first_upper(next) &&
               (std::strcmp(p, "na") == 0 || std::strcmp(p, "w") == 0 || std::strcmp(p, "we") == 0 ||
                std::strcmp(p, "za") == 0 || std::strcmp(p, "po") == 0 || std::strcmp(p, "o") == 0)) {
        // "na pl. Zamkowy", "w ul. Ogrodową": the name shows the accusative.
        const std::size_t nl = std::strlen(next_word);
        if (nl > 2 && (next_word[nl - 1] == 'y' || next_word[nl - 1] == 'i' ||
                       std::strcmp(next_word + nl - 2, "ą") == 0))
            c = gram_case::accusative;
    }
    // A day after "w": its accusative ("w sob." "w sobotę").
    if ((a->flags & abbreviation_day) != 0 && (std::strcmp(p, "w") == 0 || std::strcmp(p, "we") == 0))
        c = gram_case::accusative;
    // Days from one to another: "pn.–pt." "od poniedziałku do piątku"; the
    // numbers after them are hours.
    std::size_t second_taken = 0;
    const abbreviation *second =
        (a->flags & abbreviation_day) != 0 && (v.other(taken, U'-') || v.other(taken, 0x2013))
            ? abbreviation_at(v, taken + 1, second_taken)
            : nullptr;
    if (second != nullptr && (second->flags & abbreviation_day) != 0) {
        char words[128];
        word_buffer out = make_buffer(words, sizeof words);
        if (std::strcmp(p, "od") != 0)
            out.add("od");
        abbreviation_words(*a, gram_case::genitive, gender::masculine, false, out);
        out.add("do");
        abbreviation_words(*second, gram_case::genitive, gender::masculine, false, out);
        const std::size_t all = taken + 1 + second_taken;
        if (!out.fits || !write_words(n, words, v.start(0), v.end(all - 1)))
            return all;
        n.hours_ahead = true;
        if (v.other(all - 1, U'.') && sentence_ends_after(v, all - 1))
            copy_char(n, U'.', v.end(all - 1) - 1, 1);
        return all;
    }
    // A title before a woman's name: "p." is "pani", the others keep their
    // nominative ("u dr Kowalskiej" "u doktor Kowalskiej").
    const std::size_t nl = std::strlen(next_word);
    const bool woman = next != none && v.first_upper(next) && nl > 2 &&
                       (std::strcmp(next_word + nl - 2, "ej") == 0 || std::strcmp(next_word + nl - 2, "ą") == 0 ||
                        (c == gram_case::nominative && next_word[nl - 1] == 'a'));
    if (woman && a->kind == abbreviation_kind::noun && (a->flags & abbreviation_person) != 0) {
        char words[64];
        word_buffer out = make_buffer(words, sizeof words);
        if (std::strcmp(a->written, "p.") == 0)
            out.add(c == gram_case::accusative || c == gram_case::instrumental ? "panią" : "pani");
        else
            abbreviation_words(*a, gram_case::nominative, gender::masculine, false, out);
        if (!write_words(n, words, v.start(0), v.end(taken - 1)))
            return taken;
        return taken;
    }
    // A title before a name left uninflected where the case asks for an
    // ending: a woman's name ("u dr Nowak" "u doktor Nowak").
    if (a->kind == abbreviation_kind::noun && (a->flags & abbreviation_person) != 0 && next != none &&
        v.first_upper(next) && c != gram_case::nominative && c != gram_case::accusative &&
        (form_of_word(next_word).grammatical_case == gram_case::nominative &&
         !form_of_word(next_word).plural && std::strlen(next_word) > 0 &&
         std::strchr("aeiouyąęó", next_word[std::strlen(next_word) - 1]) == nullptr))
        c = gram_case::nominative;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    const bool hours = std::strcmp(a->written, "godz.") == 0;
    const bool days = std::strcmp(a->written, "dn.") == 0;
    bool span = false;
    for (std::size_t k = taken; (hours || days) && k < taken + 8 && v.has(k) && !(v.space(k) && k > taken + 1); ++k)
        span = span || v.other(k, U'-') || v.other(k, 0x2013);
    if (span) {
        // Hours or days from one to another: "w godz. 8:30–16:15" "w
        // godzinach", "w dn. 10–12 czerwca" "w dniach".
        static constexpr const char *plural_hours[] = {"godziny", "godzin", "godzinom", "godziny", "godzinami",
                                                       "godzinach"};
        static constexpr const char *plural_days[] = {"dni", "dni", "dniom", "dni", "dniami", "dniach"};
        out.add((hours ? plural_hours : plural_days)[static_cast<int>(c)]);
        if (hours)
            n.hours_ahead = true;
    } else {
        abbreviation_words(*a, c, f.known ? f.word_gender : gender::masculine, f.known && f.plural, out);
    }
    if (!out.fits)
        return 0;
    if (!write_words(n, words, v.start(0), v.end(taken - 1)))
        return taken;
    if (hours && !span) {
        n.has_carry = true;
        n.carry = c;
    }
    // A numbered part of a law in a case other than the nominative gives it
    // to the ordinal after it ("w ust. 6" "w ustępie szóstym"); in the
    // nominative the number is its name ("pkt 4" "punkt cztery").
    if (c != gram_case::nominative && a->kind == abbreviation_kind::noun && numbers_a_part(a->written)) {
        n.has_ordinal_carry = true;
        n.ordinal_carry = c;
    }
    // The stop of an abbreviation ends a sentence only where one really
    // ends: at the end of the text, or before a capital unless the
    // abbreviation is a title in front of a name.
    const bool stop = v.other(taken - 1, U'.');
    if (stop && sentence_ends_after(v, taken - 1) &&
        ((a->flags & abbreviation_title) == 0 || !v.has(taken + 1)))
        copy_char(n, U'.', v.end(taken - 1) - 1, 1);
    return taken;
}

// ---- acronyms, foreign words, the dictionary --------------------------------

void add_spelled(word_buffer &out, const view &v, std::size_t i, bool joined)
{
    for (std::size_t k = 0; k < v.length(i); ++k) {
        const char *name = letter_name(lower_letter(v.ch(i, k).value));
        if (name == nullptr)
            continue;
        if (joined && k > 0)
            out.join(name);
        else
            out.add(name);
    }
}

std::size_t acronym_rule(text_normaliser &n, const view &v)
{
    if (!v.word(0) || v.length(0) < 2 || v.length(0) > 8 || !v.first_upper(0))
        return 0;
    char t[64];
    v.text(0, t, sizeof t, false);
    const acronym *known = find_written(acronyms, acronym_count, t);
    const char *reading = known != nullptr ? known->reading : nullptr;
    if (reading == nullptr) {
        // Capitals, or capitals joined by a single small i, w, z, o or u
        // (MSWiA, UOKiK).
        std::size_t capitals = 0;
        bool mixed_ok = true;
        for (std::size_t k = 0; k < v.length(0); ++k) {
            const char32_t ch = v.ch(0, k).value;
            if (is_upper(ch)) {
                ++capitals;
            } else if (!(k > 0 && k + 1 < v.length(0) && is_upper(v.ch(0, k - 1).value) &&
                         is_upper(v.ch(0, k + 1).value) && std::strchr("iwzou", static_cast<int>(ch)) != nullptr &&
                         ch < 0x80)) {
                mixed_ok = false;
            }
        }
        if (!mixed_ok || (capitals < v.length(0) && capitals < 3))
            return 0;
        // Capitals all around: a heading, read as words.
        const std::size_t next = v.word_after(0);
        if (next != none && v.all_upper(next) && v.length(next) >= 3)
            return 0;
        char lower[64];
        v.text(0, lower, sizeof lower);
        if (capitals == v.length(0) && v.length(0) > 4 && is_vowel_byte(lower))
            return 0;
    }
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    std::size_t taken = 1;
    // An inflected ending after a hyphen: SMS-a "esemesa", ZUS-u "zusu".
    if (v.other(1, U'-') && v.lower_word(2) && v.length(2) <= 4) {
        char ending[32];
        v.text(2, ending, sizeof ending);
        if (reading != nullptr) {
            char joined_reading[96];
            std::size_t used = 0;
            for (const char *p = reading; *p != '\0' && used + 1 < sizeof joined_reading; ++p)
                if (*p != ' ')
                    joined_reading[used++] = *p;
            joined_reading[used] = '\0';
            out.add(joined_reading);
        } else {
            add_spelled(out, v, 0, true);
        }
        out.join(ending);
        taken = 3;
    } else if (reading != nullptr) {
        out.add(reading);
    } else {
        add_spelled(out, v, 0, false);
    }
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(taken - 1));
    return taken;
}

std::size_t word_rule(text_normaliser &n, const view &v)
{
    char t[longest_token * 4 + 8];
    v.text(0, t, sizeof t);
    if (n.dictionary != nullptr) {
        const char *reading = dictionary_reading(*n.dictionary, t);
        if (reading != nullptr) {
            write_words(n, reading, v.start(0), v.end(0));
            return 1;
        }
    }
    if (const word_reading *f = find_written(foreign_words, foreign_word_count, t)) {
        // A word left unsaid ("xD") leaves a blank for its span.
        if (f->reading[0] == '\0')
            copy_char(n, U' ', v.start(0), v.end(0) - v.start(0));
        else
            write_words(n, f->reading, v.start(0), v.end(0));
        return 1;
    }
    return 0;
}

} // namespace reading
} // namespace orvena

namespace orvena {
namespace reading {

// ---- codes and formulas ------------------------------------------------------

namespace {

// Whether the word is written in chemical elements (NaCl, CaCO, SO): a
// capital and at most one small letter each.
bool in_elements(const view &v, std::size_t i)
{
    static constexpr const char *elements[] = {
        "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",
        "Cl", "Ar", "K",  "Ca", "Ti", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "As", "Se", "Br", "Kr",
        "Sr", "Ag", "Cd", "Sn", "Sb", "I",  "Xe", "Ba", "W",  "Pt", "Au", "Hg", "Pb", "Bi", "Ra", "U"};
    if (!v.word(i) || v.length(i) > 12 || !is_upper(v.ch(i, 0).value))
        return false;
    // Two capitals at least, or a single element (most words fall here).
    std::size_t capitals = 0;
    for (std::size_t c = 0; c < v.length(i); ++c)
        capitals += is_upper(v.ch(i, c).value) ? 1u : 0u;
    if (capitals < 2 && v.length(i) > 2)
        return false;
    std::size_t k = 0;
    while (k < v.length(i)) {
        char part[3] = {0, 0, 0};
        const char32_t c = v.ch(i, k).value;
        if (c > 0x7F || !is_upper(c))
            return false;
        part[0] = static_cast<char>(c);
        std::size_t step = 1;
        if (k + 1 < v.length(i) && !is_upper(v.ch(i, k + 1).value)) {
            if (v.ch(i, k + 1).value > 0x7F)
                return false;
            part[1] = static_cast<char>(v.ch(i, k + 1).value);
            step = 2;
        }
        bool found = false;
        for (std::size_t e = 0; e < sizeof elements / sizeof elements[0] && !found; ++e)
            found = std::strcmp(elements[e], part) == 0;
        if (!found)
            return false;
        k += step;
    }
    return true;
}

bool capitals_only(const view &v, std::size_t i)
{
    return v.word(i) && v.all_upper(i) && v.length(i) <= 4;
}

} // namespace

// Codes and formulas read sign by sign: letters by their names, numbers as
// cardinals ("H2SO4" "ha dwa es o cztery", "S8" "es osiem", "5G" "pięć
// gie", "NaCl" "en a ce el"); a word that can be said in front of its
// digits is said ("LATO15" "lato piętnaście").
std::size_t code_rule(text_normaliser &n, const view &v)
{
    const bool formula_word = v.word(0) && v.length(0) >= 3 && in_elements(v, 0) && !v.all_upper(0) &&
                              !v.number(1) && (!v.has(1) || !v.word(1));
    if (!formula_word && !((capitals_only(v, 0) || in_elements(v, 0)) && v.number(1)) &&
        !(v.number(0) && v.digits(0) <= 3 && capitals_only(v, 1) && v.length(1) <= 2 && !v.has(2)) &&
        !(v.number(0) && v.digits(0) <= 3 && capitals_only(v, 1) && v.length(1) <= 2 && v.has(2) &&
          !v.word(2) && !v.number(2)))
        return 0;
    if (v.number(0)) {
        std::size_t unit_taken = 0;
        const unit *u = unit_at(v, 1, unit_taken);
        if (u != nullptr && std::strcmp(u->written, "K") != 0)
            return 0;
    }
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    std::size_t k = 0;
    for (; k < 12 && (v.word(k) || v.number(k)) && out.used < 200; ++k) {
        if (v.number(k)) {
            if (v.digits(k) > 4)
                break;
            add_group_reading(out, v, k);
        } else if (k == 0 && v.number(1) && v.length(0) == 4 && v.all_upper(0)) {
            char lower[32];
            v.text(0, lower, sizeof lower);
            if (is_vowel_byte(lower) && !in_elements(v, 0))
                out.add(lower);
            else
                add_spelled(out, v, 0, false);
        } else if (capitals_only(v, k) || in_elements(v, k)) {
            add_spelled(out, v, k, false);
        } else {
            break;
        }
    }
    if (k == 0 || !out.fits || (k == 1 && !formula_word))
        return 0;
    write_words(n, words, v.start(0), v.end(k - 1));
    return k;
}

} // namespace reading
} // namespace orvena
