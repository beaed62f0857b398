// Abbreviations and acronyms, foreign words and the user's dictionary.
#include "normaliser/reading.h"

#include <cstring>
#include <initializer_list>

namespace orvena {
namespace reading {
namespace {

// The abbreviations whose written form starts with the word at i: the
// table is sorted, so they stand together.
struct candidates {
    char first[32];
    std::size_t length;
    const abbreviation *begin, *end;
};

candidates candidates_of(const view &v, std::size_t i)
{
    candidates c;
    v.text(i, c.first, sizeof c.first);
    c.length = std::strlen(c.first);
    c.begin = first_not_below(abbreviations, abbreviation_count, c.first);
    const abbreviation *const table_end = abbreviations + abbreviation_count;
    c.end = c.begin;
    while (c.end < table_end && std::strncmp(c.end->written, c.first, c.length) == 0)
        ++c.end;
    return c;
}

// Whether what follows the word at i fits some candidate: a quick test
// before the tokens are joined and matched.
bool may_start_abbreviation(const view &v, std::size_t i, const candidates &c)
{
    for (const abbreviation *a = c.begin; a < c.end; ++a) {
        const char after = a->written[c.length];
        if ((after == '.' && v.other(i + 1, U'.')) || (after == '-' && v.other(i + 1, U'-')) ||
            (after == '/' && v.other(i + 1, U'/')) ||
            ((after == '\0' || after == ' ') && !v.other(i + 1, U'.')))
            return true;
    }
    return false;
}

} // namespace

const abbreviation *abbreviation_at(const view &v, std::size_t i, std::size_t &taken, bool nested)
{
    if (!v.word(i) || v.length(i) > 6)
        return nullptr;
    const candidates c = candidates_of(v, i);
    if (!may_start_abbreviation(v, i, c))
        return nullptr;
    joined j;
    join_tokens(v, i, true, j);
    const abbreviation *best = nullptr;
    std::size_t best_length = 0;
    for (const abbreviation *a = c.begin; a < c.end; ++a) {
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
        // A capital or a number after it, or a title before a name ("ul.
        // gen. Bema"); where the text goes on beyond what is held (before
        // an SSML mark) the abbreviation is taken.
        const std::size_t next = v.blank(i + taken) ? i + taken + 1 : i + taken;
        const bool unseen = !v.has(next) && !v.at_end;
        std::size_t title_taken = 0;
        const abbreviation *title = nested ? nullptr : abbreviation_at(v, next, title_taken, true);
        const bool title_next = title != nullptr && (title->flags & abbreviation_title) != 0;
        if (!(unseen || v.first_upper(next) || v.number(next) || title_next))
            return nullptr;
    }
    return best;
}

// ---- the rules --------------------------------------------------------------
//
// Each rule reads the tokens from the head and, when it applies, writes
// their reading and returns how many tokens it took; 0 when it does not
// apply.

// Whether a noun's forms go on to the six of the plural.
static bool has_plural_forms(const char *forms)
{
    std::size_t bars = 0;
    for (const char *p = forms; *p != '\0'; ++p)
        bars += *p == '|' ? 1u : 0u;
    return bars == 11;
}

// Writes the adjective or noun form of an abbreviation.
void abbreviation_words(const abbreviation &a, gram_case c, gender g, bool plural, word_buffer &out)
{
    char form[128];
    switch (a.kind) {
    case abbreviation_kind::fixed:
        out.add(a.reading);
        break;
    case abbreviation_kind::noun:
        // A noun with plural forms in the plural where its name is ("al.
        // Jerozolimskie" "Aleje").
        form_of(a.reading, static_cast<std::size_t>(c) + (plural && has_plural_forms(a.reading) ? 6u : 0u), form,
                sizeof form);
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
    for (const char *w : {"art.", "ust.", "pkt", "pkt.", "par.", "rozdz.", "lit.", "zd.", "rys.", "tab."})
        if (std::strcmp(w, written) == 0)
            return true;
    return false;
}

void noun_for_ordinal(const text_normaliser &n, const view &v, std::size_t i, char *out, std::size_t size)
{
    out[0] = '\0';
    if (i == none)
        return;
    std::size_t taken = 0;
    const abbreviation *a = abbreviation_at(v, i, taken);
    if (a != nullptr && a->kind == abbreviation_kind::noun) {
        const reading_context x = noun_context(n, "");
        form_of(a->reading, static_cast<std::size_t>(x.governed ? x.wanted : gram_case::nominative), out, size);
        return;
    }
    v.text(i, out, size);
}

// The word after an abbreviation and what its ending shows.
struct word_after_abbreviation {
    std::size_t at;  // none where no word follows
    char text[longest_token * 4 + 8];
    word_form form;
};

static void read_word_after(const view &v, std::size_t taken, word_after_abbreviation &w)
{
    w.at = v.word_after(taken - 1);
    w.text[0] = '\0';
    if (w.at != none)
        v.text(w.at, w.text, sizeof w.text);
    w.form = w.at != none ? form_of_word(w.text) : word_form{gram_case::nominative, gender::masculine, false, false};
}

static bool ends_with(const char *word, const char *ending)
{
    const std::size_t n = std::strlen(word), e = std::strlen(ending);
    return n > e && std::strcmp(word + n - e, ending) == 0;
}

// The case of an abbreviation nothing in front governs: a name after a
// title, or a street's name, agrees with it ("dr. Kowalskiego", "ul.
// Długiej"); a common noun after it is its own ("kier. działu"); so does a
// place's adjective ("pow. nowotarskim").
static gram_case ungoverned_case(const text_normaliser &n, const view &v, const abbreviation &a,
                                 const word_after_abbreviation &w)
{
    const word_form &f = w.form;
    const bool place_adjective = w.at != none && v.lower_word(w.at) && std::strlen(w.text) > 5 &&
                                 (ends_with(w.text, "skim") || ends_with(w.text, "ckim"));
    if (a.kind == abbreviation_kind::noun && f.known && !f.plural && w.at != none &&
        (v.first_upper(w.at) || place_adjective) &&
        (f.grammatical_case == gram_case::genitive || f.grammatical_case == gram_case::dative ||
         f.grammatical_case == gram_case::instrumental || f.grammatical_case == gram_case::locative))
        return f.grammatical_case;
    if (a.kind == abbreviation_kind::adjective && f.known)
        return f.grammatical_case;
    // "art. 415 k.c." "kodeksu cywilnego"; opening a parenthesis a code is
    // named ("(Dz.U. z 2023 r. poz. 1610)" "dziennik ustaw").
    if ((a.flags & abbreviation_of_code) != 0 && std::strcmp(before(n, 0), "(") != 0)
        return gram_case::genitive;
    return gram_case::nominative;
}

// Whether a verb of going stands before "w" or "na", so that the place
// after it is in the accusative ("skręć w", "wjedź na").
static bool goes_into(const char *verb)
{
    for (const char *w : {"skręć", "skręcić", "skręcamy", "skręcasz", "skręca", "skręcają", "skręcając",
                          "skręcisz", "wjedź", "wjechać", "wjeżdżamy", "wjeżdża", "jedź", "idź", "wejdź",
                          "zjedź", "zjechać", "przejdź", "przejść", "przejedź", "wróć", "dojdź", "dojedź"})
        if (std::strcmp(w, verb) == 0)
            return true;
    return false;
}

// The case an abbreviation is read in, from its context.
static gram_case abbreviation_case(const text_normaliser &n, const view &v, const abbreviation &a,
                                   const word_after_abbreviation &w)
{
    reading_context x = noun_context(n, w.text);
    const char *p = x.governor;
    if (!x.governed && a.kind == abbreviation_kind::noun && n.joined_form.set && n.joined_form.noun &&
        is_conjunction(p))
        return n.joined_form.c;  // "na rogu ul. Kościuszki i ul. Mickiewicza"
    if (!x.governed)
        return ungoverned_case(n, v, a, w);
    gram_case c = x.wanted;
    if (c == gram_case::locative && a.kind == abbreviation_kind::noun && w.at != none && v.first_upper(w.at) &&
        (std::strcmp(p, "na") == 0 || std::strcmp(p, "w") == 0 || std::strcmp(p, "we") == 0 ||
         std::strcmp(p, "za") == 0 || std::strcmp(p, "po") == 0 || std::strcmp(p, "o") == 0)) {
        // "na pl. Zamkowy", "w ul. Ogrodową": the name shows the accusative;
        // an adjective's -i is -ski, -cki, -dzki or -gi ("na pl. Grunwaldzki",
        // but "na pl. Wolności" and "na ul. Kościuszki" are a noun's
        // genitive). After a verb of going the place is where one goes:
        // "skręć w al. Mickiewicza" "w aleję".
        const std::size_t nl = std::strlen(w.text);
        const bool adjective_i = ends_with(w.text, "ski") || ends_with(w.text, "cki") || ends_with(w.text, "dzki") ||
                                 ends_with(w.text, "gi");
        if ((nl > 2 && (w.text[nl - 1] == 'y' || adjective_i || ends_with(w.text, "ą"))) ||
            goes_into(x.before_governor))
            c = gram_case::accusative;
    }
    // A day after "w": its accusative ("w sob." "w sobotę").
    if ((a.flags & abbreviation_day) != 0 && (std::strcmp(p, "w") == 0 || std::strcmp(p, "we") == 0))
        c = gram_case::accusative;
    return c;
}

// Days from one to another: "pn.–pt." "od poniedziałku do piątku"; the
// numbers after them are hours.
static std::size_t day_span(text_normaliser &n, const view &v, const abbreviation &a, std::size_t taken)
{
    std::size_t second_taken = 0;
    const abbreviation *second =
        (a.flags & abbreviation_day) != 0 && (v.other(taken, U'-') || v.other(taken, 0x2013))
            ? abbreviation_at(v, taken + 1, second_taken)
            : nullptr;
    if (second == nullptr || (second->flags & abbreviation_day) == 0)
        return 0;
    char words[128];
    word_buffer out = make_buffer(words, sizeof words);
    if (std::strcmp(before(n, 0), "od") != 0)
        out.add("od");
    abbreviation_words(a, gram_case::genitive, gender::masculine, false, out);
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
// nominative ("u dr Kowalskiej" "u doktor Kowalskiej"); 0 where the name
// is no woman's.
static std::size_t title_before_woman(text_normaliser &n, const view &v, const abbreviation &a, std::size_t taken,
                                      const word_after_abbreviation &w, gram_case c)
{
    const std::size_t nl = std::strlen(w.text);
    const bool woman = w.at != none && v.first_upper(w.at) && nl > 2 &&
                       (ends_with(w.text, "ej") || ends_with(w.text, "ą") ||
                        (c == gram_case::nominative && w.text[nl - 1] == 'a'));
    if (!woman || a.kind != abbreviation_kind::noun || (a.flags & abbreviation_person) == 0)
        return 0;
    char words[64];
    word_buffer out = make_buffer(words, sizeof words);
    if (std::strcmp(a.written, "p.") == 0)
        out.add(c == gram_case::accusative || c == gram_case::instrumental ? "panią" : "pani");
    else
        abbreviation_words(a, gram_case::nominative, gender::masculine, false, out);
    write_words(n, words, v.start(0), v.end(taken - 1));
    return taken;
}

// Whether "godz." or "dn." stands before a span ("w godz. 8:30–16:15",
// "w dn. 10–12 czerwca"): read in the plural.
static bool before_span(const view &v, const abbreviation &a, std::size_t taken)
{
    if (std::strcmp(a.written, "godz.") != 0 && std::strcmp(a.written, "dn.") != 0)
        return false;
    for (std::size_t k = taken; k < taken + 8 && v.has(k) && !(v.space(k) && k > taken + 1); ++k)
        if (v.other(k, U'-') || v.other(k, 0x2013))
            return true;
    return false;
}

// What an abbreviation gives the words after it: godz. its case to the
// hour, a numbered part of a law its case to the ordinal after it ("w
// ust. 6" "w ustępie szóstym"; in the nominative the number is its name,
// "pkt 4" "punkt cztery", unless it numbers a part of the part named
// before it, "art. 12 ust. 3" "ustęp trzeci").
static void pass_on_case(text_normaliser &n, const abbreviation &a, gram_case c, bool span)
{
    if (std::strcmp(a.written, "godz.") == 0 && !span) {
        n.has_carry = true;
        n.carry = c;
    }
    if (a.kind == abbreviation_kind::noun && numbers_a_part(a.written) &&
        (c != gram_case::nominative || (std::strcmp(before(n, 0), "#") == 0 && names_a_part(before(n, 1))))) {
        n.has_ordinal_carry = true;
        n.ordinal_carry = c;
        // The part's gender from its name: tabela, ustęp, zdanie.
        char name[64];
        form_of(a.reading, 0, name, sizeof name);
        const std::size_t length = std::strlen(name);
        n.ordinal_carry_gender = length > 1 && name[length - 1] == 'a'   ? gender::feminine
                                 : length > 1 && name[length - 1] == 'e' ? gender::neuter
                                                                         : gender::masculine;
    }
}

// The words of an abbreviation in case c: "godz." and "dn." before a
// span in the plural ("w godzinach", "w dniach"), a noun after an ordinal
// that agreed with it in the ordinal's form ("w II poł." "w drugiej
// połowie"), otherwise with the gender and number f shows.
static void add_abbreviation_reading(text_normaliser &n, const abbreviation &a, gram_case &c, const word_form &f,
                                     bool span, word_buffer &out)
{
    if (span) {
        static constexpr const char *plural_hours[] = {"godziny", "godzin", "godzinom", "godziny", "godzinami",
                                                       "godzinach"};
        static constexpr const char *plural_days[] = {"dni", "dni", "dniom", "dni", "dniami", "dniach"};
        const bool hours = std::strcmp(a.written, "godz.") == 0;
        out.add((hours ? plural_hours : plural_days)[static_cast<int>(c)]);
        if (hours)
            n.hours_ahead = true;
    } else if (n.joined_form.set && n.joined_form.noun_ahead && a.kind == abbreviation_kind::noun) {
        c = n.joined_form.c;
        abbreviation_words(a, c, gender::masculine, n.joined_form.plural, out);
    } else {
        abbreviation_words(a, c, f.known ? f.word_gender : gender::masculine, f.known && f.plural, out);
    }
}

// A span of numbered parts after their name: "art. 5–7" "artykułów od
// piątego do siódmego" (the name in the plural, in its context's case);
// the tokens taken, 0 where no span follows.
static std::size_t part_span(text_normaliser &n, const view &v, const abbreviation &a, gram_case c,
                             std::size_t taken)
{
    static constexpr struct {
        const char *written, *plural;
    } parts[] = {{"art.", "artykuły|artykułów|artykułom|artykuły|artykułami|artykułach"},
                 {"ust.", "ustępy|ustępów|ustępom|ustępy|ustępami|ustępach"},
                 {"pkt", "punkty|punktów|punktom|punkty|punktami|punktach"},
                 {"pkt.", "punkty|punktów|punktom|punkty|punktami|punktach"},
                 {"par.", "paragrafy|paragrafów|paragrafom|paragrafy|paragrafami|paragrafach"},
                 {"rozdz.", "rozdziały|rozdziałów|rozdziałom|rozdziały|rozdziałami|rozdziałach"}};
    const char *plural = nullptr;
    for (const auto &p : parts)
        if (std::strcmp(p.written, a.written) == 0)
            plural = p.plural;
    const std::size_t first = taken + 1, dash = taken + 2, last = taken + 3;
    uint64_t from = 0, to = 0;
    if (plural == nullptr || !v.blank(taken) || !v.value(first, from) || !v.value(last, to) ||
        !(v.other(dash, U'-') || v.other(dash, 0x2013)) || from < 1 || to <= from || to > 9999 ||
        v.word(last + 1) || (v.other(last + 1, U'.') && v.number(last + 2)) || v.other(last + 1, U','))
        return 0;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    char noun[64];
    form_of(plural, static_cast<std::size_t>(c), noun, sizeof noun);
    out.add(noun);
    out.add("od");
    add_ordinal(out, static_cast<uint32_t>(from), gram_case::genitive, gender::masculine, false);
    out.add("do");
    add_ordinal(out, static_cast<uint32_t>(to), gram_case::genitive, gender::masculine, false);
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(last));
    return last + 1;
}

// A person's title in the name of a street is in the genitive ("ul. gen.
// Bema" "ulicy generała Bema", "al. ks. Popiełuszki"); a woman's name there
// ends in -y or -i ("ul. prof. Anny Nowak"), and her title keeps its
// nominative. Whether the title stands so, its case then in c.
static bool title_in_street_name(const text_normaliser &n, const abbreviation &a, const word_after_abbreviation &w,
                                 gram_case &c)
{
    if (a.kind != abbreviation_kind::noun || (a.flags & abbreviation_person) == 0)
        return false;
    bool after_street = false;
    for (const char *street : {"ul", "al", "pl", "os"})
        after_street = after_street || std::strcmp(before(n, 0), street) == 0;
    if (!after_street)
        return false;
    const std::size_t wl = std::strlen(w.text);
    const bool mans_title = std::strcmp(a.written, "ks.") == 0 || std::strcmp(a.written, "gen.") == 0;
    const bool womans = !mans_title && wl > 0 && (w.text[wl - 1] == 'y' || w.text[wl - 1] == 'i');
    c = womans ? gram_case::nominative : gram_case::genitive;
    return true;
}

std::size_t abbreviation_rule(text_normaliser &n, const view &v)
{
    std::size_t taken = 0;
    const abbreviation *a = abbreviation_at(v, 0, taken);
    if (a == nullptr)
        return 0;
    // "CH Arkadia", a shopping centre, only in capitals.
    if (std::strcmp(a->written, "ch") == 0 && !v.all_upper(0))
        return 0;
    word_after_abbreviation w;
    read_word_after(v, taken, w);
    gram_case c = abbreviation_case(n, v, *a, w);
    if (const std::size_t all = day_span(n, v, *a, taken))
        return all;
    if (const std::size_t all = part_span(n, v, *a, c, taken))
        return all;
    const bool in_street_name = title_in_street_name(n, *a, w, c);
    if (!in_street_name && title_before_woman(n, v, *a, taken, w, c) != 0)
        return taken;
    // A title before a name left uninflected where the case asks for an
    // ending: a woman's name ("u dr Nowak" "u doktor Nowak").
    const std::size_t nl = std::strlen(w.text);
    if (!in_street_name && a->kind == abbreviation_kind::noun && (a->flags & abbreviation_person) != 0 &&
        w.at != none && v.first_upper(w.at) && c != gram_case::nominative && c != gram_case::accusative &&
        w.form.grammatical_case == gram_case::nominative && !w.form.plural && nl > 0 &&
        std::strchr("aeiouyąęó", w.text[nl - 1]) == nullptr)
        c = gram_case::nominative;
    word_form f = w.form;
    // A street in the plural only before a plural adjective ("al.
    // Jerozolimskich"), not before a noun's genitive ("al. Niepodległości").
    if (a->kind == abbreviation_kind::noun && !(ends_with(w.text, "ich") || ends_with(w.text, "ych")))
        f.plural = false;
    // "al. Jerozolimskie", "Al. Ujazdowskie": the plural's own form.
    if (std::strcmp(a->written, "al.") == 0 && w.at != none && v.first_upper(w.at) &&
        (ends_with(w.text, "skie") || ends_with(w.text, "ckie"))) {
        f.plural = true;
        c = gram_case::nominative;
    }
    if (a->kind == abbreviation_kind::adjective && (a->flags & abbreviation_title) != 0 && w.at != none &&
        v.first_upper(w.at)) {
        // Before a name ("św. Anny" "świętej Anny"): the name's form.
        const unsigned char first = static_cast<unsigned char>(before(n, 0)[0]);
        const bool after_word = (first >= 'a' && first <= 'z') || first >= 0x80;
        f = form_of_name(w.text, after_word && !is_conjunction(before(n, 0)));
        c = f.grammatical_case;
    }
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    const bool span = before_span(v, *a, taken);
    add_abbreviation_reading(n, *a, c, f, span, out);
    // "lit. b" "litera be": the letter after it by its name.
    const bool letter = std::strcmp(a->written, "lit.") == 0 && v.blank(taken) && v.word(taken + 1) &&
                        v.length(taken + 1) == 1 && !v.word(taken + 2) && !v.other(taken + 2, U'.');
    if (letter)
        add_spelled(out, v, taken + 1, false);
    if (!out.fits)
        return 0;
    if (!write_words(n, words, v.start(0), v.end(letter ? taken + 1 : taken - 1)))
        return letter ? taken + 2 : taken;
    pass_on_case(n, *a, c, span);
    if (letter)
        return taken + 2;
    if (a->kind == abbreviation_kind::noun && !span)
        remember_noun_form(n, c);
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

// Whether a word not in the list of acronyms is one to spell: capitals,
// or capitals joined by a single small i, w, z, o or u (MSWiA, UOKiK).
static bool spelled_acronym(const view &v)
{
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
        return false;
    // Capitals all around: a heading, read as words.
    const std::size_t next = v.word_after(0);
    if (next != none && v.all_upper(next) && v.length(next) >= 3)
        return false;
    char lower[64];
    v.text(0, lower, sizeof lower);
    return !(capitals == v.length(0) && v.length(0) > 4 && is_vowel_byte(lower));
}

// An inflected ending after a hyphen: SMS-a "esemesa", ZUS-u "zusu"; the
// reading and the ending are one word.
static void add_with_ending(word_buffer &out, const view &v, const char *reading)
{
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
}

std::size_t acronym_rule(text_normaliser &n, const view &v)
{
    if (!v.word(0) || v.length(0) < 2 || v.length(0) > 8 || !v.first_upper(0))
        return 0;
    char t[64];
    v.text(0, t, sizeof t, false);
    const acronym *known = find_written(acronyms, acronym_count, t);
    const char *reading = known != nullptr ? known->reading : nullptr;
    if (reading == nullptr && !spelled_acronym(v))
        return 0;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    std::size_t taken = 1;
    if (v.other(1, U'-') && v.lower_word(2) && v.length(2) <= 4) {
        add_with_ending(out, v, reading);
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

// The longest foreign word or phrase written from the head word on, whole
// words only ("e-book", "Google Maps"), first written lower case as t.
static const word_reading *foreign_word_at(const view &v, const char *t, std::size_t &taken)
{
    const std::size_t length = std::strlen(t);
    const word_reading *end = foreign_words + foreign_word_count;
    const word_reading *first = first_not_below(foreign_words, foreign_word_count, t);
    if (first == end || std::strncmp(first->written, t, length) != 0)
        return nullptr;  // most words: no foreign word starts so
    joined j;
    join_tokens(v, 0, true, j);
    const word_reading *best = nullptr;
    std::size_t best_length = 0;
    for (const word_reading *f = first; f < end && std::strncmp(f->written, t, length) == 0; ++f) {
        const std::size_t k = match_length(j, f->written);
        const std::size_t written_length = std::strlen(f->written);
        if (k > 0 && written_length > best_length && !v.word(k) && !v.number(k)) {
            best = f;
            best_length = written_length;
            taken = k;
        }
    }
    return best;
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
    std::size_t taken = 0;
    if (const word_reading *f = foreign_word_at(v, t, taken)) {
        // A word left unsaid ("xD") leaves a blank for its span.
        if (f->reading[0] == '\0')
            copy_char(n, U' ', v.start(0), v.end(taken - 1) - v.start(0));
        else
            write_words(n, f->reading, v.start(0), v.end(taken - 1));
        return taken;
    }
    return 0;
}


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
// Letters of a formula, each named: a short word raised to a power ("E =
// mc²" "em ce kwadrat", "πr²" "pi er kwadrat") and a single letter
// compared with something ("p < 0,05" "pe mniejsze niż").
std::size_t formula_rule(text_normaliser &n, const view &v)
{
    const std::size_t length = v.length(0);
    const bool powered = length <= 3 && (v.other(1, 0xB2) || v.other(1, 0xB3));
    const char32_t sign = v.has(2) && v.kind(2) == token_kind::other && v.length(2) == 1 ? v.ch(2, 0).value : 0;
    const bool compared = length == 1 && v.blank(1) && (sign == U'=' || sign == U'<' || sign == U'>');
    std::size_t unit_tokens = 0;
    if (!(powered || compared) || (powered && unit_at(v, 0, unit_tokens) != nullptr))
        return 0;
    char words[128];
    word_buffer out = make_buffer(words, sizeof words);
    for (std::size_t k = 0; k < length; ++k) {
        const char32_t c = lower_letter(v.ch(0, k).value);
        const char *name = c == 0x3C0 ? "pi" : letter_name(c);
        if (name == nullptr)
            return 0;
        out.add(name);
    }
    if (powered)
        out.add(v.other(1, 0xB2) ? "kwadrat" : "do sześcianu");
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(powered ? 1 : 0));
    return powered ? 2 : 1;
}

std::size_t code_rule(text_normaliser &n, const view &v)
{
    // A letter before a hyphen and a number names a code: "C-14" "ce
    // czternaście", "F-16".
    if (v.word(0) && v.length(0) == 1 && v.all_upper(0) && v.other(1, U'-') && v.number(2) && v.digits(2) <= 4) {
        char words[32];
        word_buffer out = make_buffer(words, sizeof words);
        add_spelled(out, v, 0, false);
        if (!out.fits || out.used == 0)
            return 0;
        write_words(n, words, v.start(0), v.end(0));
        return 1;
    }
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
