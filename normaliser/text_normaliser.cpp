/*
 * Turns a stream of characters into text in which numbers, dates, units, abbreviations, acronyms
 * and symbols are written out as Polish words. normalise gathers characters into tokens in two
 * rings; once more than normaliser_lookahead complete tokens are held, read_head tries the rules
 * for the head's kind in a fixed order. The first rule that returns a token count wins, and a head
 * no rule wants is copied as written. Rules look ahead through a view and back through a short
 * word history, and pass hints on in has_carry, in_address and last_alnum. begin_normaliser must
 * run first, and flush_normaliser last, since tokens still held are read only then.
 */
#include "normaliser/text_normaliser.h"

#include <cstring>
#include <initializer_list>

#include "normaliser/number_words.h"
#include "normaliser/word_tables.h"
#include "text/input_decoding.h"
#include "text/spoken_forms.h"

namespace orvena {
namespace {

// The largest size_t, which no token index reaches. It marks "no such token" both in the result of
// word_after and in the sign argument of the number rules.
constexpr std::size_t none = static_cast<std::size_t>(-1);

bool is_letter(char32_t c)
{
    // the soft hyphen and zero-width joiners stay inside a word
    return is_latin_letter(c) || c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2060;
}
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_space(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0xA0 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}
// A letter is a capital when lowering changes it, so digits, marks and anything without a small
// form count as not upper case.
bool is_upper(char32_t c) { return lower_letter(c) != c; }

token_kind kind_of(char32_t c)
{
    if (is_letter(c))
        return token_kind::word;
    if (is_digit(c))
        return token_kind::number;
    if (is_space(c))
        return token_kind::space;
    return token_kind::other;
}

bool is_vowel_byte(const char *word)
{
    // The plain vowels are single bytes, while ą, ę and ó take two in UTF-8 and have to be
    // searched for as strings. The word must already be lower case.
    for (const char *p = word; *p != '\0'; ++p)
        if (std::strchr("aeiouy", *p) != nullptr)
            return true;
    return std::strstr(word, "ą") != nullptr || std::strstr(word, "ę") != nullptr || std::strstr(word, "ó") != nullptr;
}

// The tokens a rule may read: the head and the complete tokens after it.
struct view {
    // Token indexes count from token_head, so a view is stale once forget_tokens has moved the
    // head; read_head makes a new one for each head.
    text_normaliser &n;
    std::size_t count;
    bool at_end;  // the text (or the element) ends after the last of them

    const norm_token &token(std::size_t i) const
    {
        // The counters run on and are only masked here, which works because the ring size is a
        // power of two. Neither this nor ch checks the index: ask has or one of the kind tests
        // first.
        return n.tokens[(n.token_head + i) & (normaliser_token_ring - 1)];
    }
    const norm_char &ch(std::size_t i, std::size_t k) const
    {
        return n.chars[(token(i).first + k) & (normaliser_char_ring - 1)];
    }
    bool has(std::size_t i) const { return i < count; }
    token_kind kind(std::size_t i) const { return token(i).kind; }
    bool word(std::size_t i) const { return has(i) && kind(i) == token_kind::word; }
    bool number(std::size_t i) const { return has(i) && kind(i) == token_kind::number; }
    bool space(std::size_t i) const { return has(i) && kind(i) == token_kind::space; }
    bool other(std::size_t i, char32_t c) const
    {
        // A token of kind other is one character long, as normalise never extends one, so its
        // first character is the whole token.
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
        // Up to three blanks in a row still join two tokens; a wider gap separates them just as a
        // line break does.
        return token(i).count <= 3;
    }
    std::size_t length(std::size_t i) const { return token(i).count; }
    // The token as UTF-8, lower case when asked; "" past the tokens read.
    void text(std::size_t i, char *out, std::size_t size, bool lower = true) const
    {
        std::size_t used = 0;
        if (has(i)) {
            // The five spare bytes are room for the longest UTF-8 character and the closing zero.
            // A token too long for out is cut between characters, never inside one.
            for (std::size_t k = 0; k < token(i).count && used + 5 < size; ++k) {
                const char32_t c = ch(i, k).value;
                // Soft hyphens and zero-width characters belong to the word but would spoil
                // comparisons, so they are left out and a word holding one still matches the
                // tables.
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
        // Four bytes for each character plus some slack: a token holds at most longest_token
        // characters, so the word is compared whole. Past the tokens read the text is "" and
        // matches no word.
        char t[longest_token * 4 + 8];
        text(i, t, sizeof t);
        return std::strcmp(t, lower) == 0;
    }
    bool value(std::size_t i, uint64_t &v) const
    {
        if (!number(i))
            return false;
        // No token grows beyond longest_token, so the array takes any number token. More than
        // twelve digits fail in parse_number.
        char32_t digits[longest_token];
        const std::size_t c = length(i);
        for (std::size_t k = 0; k < c; ++k)
            digits[k] = ch(i, k).value;
        return parse_number(digits, c, v);
    }
    std::size_t digits(std::size_t i) const { return number(i) ? length(i) : 0; }
    // A single "0" is an ordinary number; only a zero with more digits behind it marks something
    // to be read digit by digit.
    bool leading_zero(std::size_t i) const { return number(i) && length(i) > 1 && ch(i, 0).value == U'0'; }
    std::size_t start(std::size_t i) const { return ch(i, 0).offset; }
    std::size_t end(std::size_t i) const
    {
        // The place in the input just behind the token, from its last character. The rules pair it
        // with start to tell which stretch their words stand for.
        const norm_char &c = ch(i, token(i).count - 1);
        return c.offset + c.length;
    }
    // The word after token i and a blank, or none.
    std::size_t word_after(std::size_t i) const { return blank(i + 1) && word(i + 2) ? i + 2 : none; }
};

// ---- output -------------------------------------------------------------

bool put(text_normaliser &n, char32_t c, std::size_t offset, std::size_t length)
{
    // Every character of output goes through here. Once the receiver refuses one, stopped stays
    // set and nothing more is sent, so callers may ignore a false result and leave the check to
    // read_head.
    if (n.stopped)
        return false;
    if (!n.output.put(n.output.user, c, offset, length))
        n.stopped = true;
    return !n.stopped;
}

// Words written by a rule, standing for input [from, to); a blank keeps
// them apart from letters or digits on either side.
bool write_words(text_normaliser &n, const char *utf8, std::size_t from, std::size_t to)
{
    // An empty reading writes nothing, not even the parting blank, and still counts as success.
    if (utf8[0] == '\0')
        return true;
    if (n.last_alnum && !put(n, U' ', from, to - from))
        return false;
    // The reading is UTF-8 but the receiver takes code points, so it is decoded again. Each
    // character is given the whole stretch from..to, since the letters of "pięć" match no single
    // character of "5".
    char_source source(utf8, std::strlen(utf8), input_encoding::utf8);
    decoded_char c;
    while (source.next(c))
        if (!put(n, c.value, from, to - from))
            return false;
    n.last_alnum = true;
    // Tells copy_token that the letters before it came from a rule, so that a word or number
    // copied right behind them gets a blank.
    n.last_written = true;
    return true;
}

bool copy_token(text_normaliser &n, const view &v, std::size_t i)
{
    const token_kind k = v.kind(i);
    const bool alnum = k == token_kind::word || k == token_kind::number;
    // The blank goes in only behind words a rule wrote. Two copied tokens, such as letters and the
    // digits touching them, stay joined as in the input. The blank has length 0, as it stands for
    // no input of its own.
    if (alnum && n.last_alnum && n.last_written && !put(n, U' ', v.start(i), 0))
        return false;
    for (std::size_t c = 0; c < v.length(i); ++c) {
        const norm_char &ch = v.ch(i, c);
        if (!put(n, ch.value, ch.offset, ch.length))
            return false;
    }
    n.last_alnum = alnum;
    n.last_written = false;
    return true;
}

// For a single mark a rule writes itself, a stop or a comma. It clears both flags, so no blank is
// put between the mark and what comes next by write_words or copy_token.
bool copy_char(text_normaliser &n, char32_t c, std::size_t offset, std::size_t length)
{
    if (!put(n, c, offset, length))
        return false;
    n.last_alnum = false;
    n.last_written = false;
    return true;
}

// ---- history ------------------------------------------------------------

void remember(text_normaliser &n, const char *word)
{
    // Moves the entries up starting with the oldest, so none is overwritten before it is copied;
    // entry 0 is the latest.
    for (std::size_t k = history_words - 1; k > 0; --k)
        std::memcpy(n.history[k], n.history[k - 1], history_word_size);
    // strncpy leaves out the closing zero when the word fills the space, hence the next line.
    std::strncpy(n.history[0], word, history_word_size - 1);
    n.history[0][history_word_size - 1] = '\0';
}

// k counts back from the latest entry. Blanks are not remembered, so before(n, 0) is the neighbour
// in front whatever the spacing. A number stands there as "#", and "" means nothing or a word too
// long to keep.
const char *before(const text_normaliser &n, std::size_t k) { return n.history[k]; }

// ---- context --------------------------------------------------------------




// Whether a sentence ends after token i: the text ends, or a capital
// begins the next word after a blank or a line break.
bool sentence_ends_after(const view &v, std::size_t i)
{
    // With no token left, only a true end of the text counts. When tokens are read early, before
    // an SSML mark, at_end is false and no sentence end is assumed.
    if (!v.has(i + 1))
        return v.at_end;
    if (!v.space(i + 1))
        return false;
    if (!v.has(i + 2))
        return v.at_end;
    // Anything but a capitalised word, so also a digit or a quotation mark, means the sentence
    // goes on.
    return v.first_upper(i + 2);
}

// ---- matching written forms ---------------------------------------------

// The tokens from i as one string (blanks as one blank), with where each
// token ends in it; at most max_tokens tokens.
struct joined {
    char text[96];
    // Lets a match on the string be turned back into a number of tokens. For "km/h" the text is
    // "km/h" and the ends are 2, 3 and 4.
    std::size_t ends[12];  // end in text of token i + k
    std::size_t count;
};

void join_tokens(const view &v, std::size_t i, bool lower, joined &j)
{
    std::size_t used = 0;
    j.count = 0;
    for (std::size_t k = i; v.has(k) && j.count < 12; ++k) {
        if (v.space(k)) {
            // A line break or a wide gap ends the string, so a written form with a blank in it
            // cannot match across one.
            if (!v.blank(k))
                break;
            if (used + 2 > sizeof j.text)
                break;
            j.text[used++] = ' ';
        } else {
            char t[longest_token * 4 + 8];
            v.text(k, t, sizeof t, lower);
            const std::size_t n = std::strlen(t);
            // A token that does not fit is left out whole and ends the string; a cut one could
            // match a shorter form by mistake.
            if (used + n + 1 > sizeof j.text)
                break;
            std::memcpy(j.text + used, t, n);
            used += n;
        }
        j.ends[j.count++] = used;
    }
    j.text[used] = '\0';
}

// Tokens a written form takes from the joined string, 0 when it does not
// match there ending on a token's end.
std::size_t match_length(const joined &j, const char *written)
{
    const std::size_t n = std::strlen(written);
    // First the string must begin with the written form, then the form must stop where a token
    // stops. "km" matches "km/h" because ends[0] is 2 and gives 1, but not "kmh", whose first end
    // is 3.
    if (std::strncmp(j.text, written, n) != 0)
        return 0;
    for (std::size_t k = 0; k < j.count; ++k)
        if (j.ends[k] == n)
            return k + 1;
    return 0;
}

// The longest unit written at token i; its token count in taken.
const unit *unit_at(const view &v, std::size_t i, std::size_t &taken)
{
    if (!v.has(i) || v.space(i))
        return nullptr;
    joined j;
    // Case is kept, as units are compared just as they are written; abbreviation_at passes true
    // instead and matches capitals too.
    join_tokens(v, i, false, j);
    const unit *best = nullptr;
    std::size_t best_length = 0;
    for (std::size_t u = 0; u < unit_count; ++u) {
        const std::size_t t = match_length(j, unit_readings[u].written);
        const std::size_t length = std::strlen(unit_readings[u].written);
        // The longest match wins whatever the order of the table, so "km/h" is preferred to "km"
        // where both are listed. taken is set only along with a match.
        if (t > 0 && length > best_length) {
            best = &unit_readings[u];
            best_length = length;
            taken = t;
        }
    }
    // A unit is not the start of a longer word ("5 min" but not "5 minami").
    if (best != nullptr && v.word(i + taken))
        return nullptr;
    return best;
}

// Whether some abbreviation starts with the word at i as its first word,
// and what follows the word fits it: a quick test before the tables are
// searched.
bool may_start_abbreviation(const view &v, std::size_t i)
{
    // Six letters need at most 24 bytes, which text can put into first without cutting. Longer
    // words leave at once.
    if (!v.word(i) || v.length(i) > 6)
        return false;
    char first[32];
    v.text(i, first, sizeof first);
    const std::size_t n = std::strlen(first);
    const abbreviation *end = abbreviations + abbreviation_count;
    // The walk stops at the first entry that does not begin with the word, so the table must keep
    // entries with a common beginning together, as a sorted one does.
    for (const abbreviation *a = first_not_below(abbreviations, abbreviation_count, first);
         a < end && std::strncmp(a->written, first, n) == 0; ++a) {
        // What follows the word in the entry. A letter there means the entry starts with a longer
        // word and is no candidate. A stop or hyphen must be in the text too, and an entry without
        // a stop is refused when the text has one.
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
        // The longest entry wins here as well, so an abbreviation of two parts is preferred to its
        // first part alone.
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
        // Three ways of standing last: no token after it, a line break or wide gap after it, or a
        // single blank with which the text ends. Then the rule declines and the word is read as a
        // word.
        if ((!v.has(after) && v.at_end) || (v.space(after) && !v.blank(after)) ||
            (v.blank(after) && !v.has(after + 1) && v.at_end))
            return nullptr;
    }
    if ((best->flags & abbreviation_needs_name) != 0) {
        // A capital or a number after it; where the text goes on beyond
        // what is held (before an SSML mark) the abbreviation is taken.
        const std::size_t next = v.blank(i + taken) ? i + taken + 1 : i + taken;
        // Nothing held after it, yet the text is not over: the name may come later, so the benefit
        // of the doubt goes to the abbreviation.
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
        // The cast works because the first six values of noun_slot are the singular in the order
        // of gram_case. An abbreviation read as a noun is therefore a singular.
        form_of(a.reading, static_cast<std::size_t>(c), form, sizeof form);
        out.add(form);
        break;
    case abbreviation_kind::adjective: {
        // The star marks where the stem ends and the ending belongs. A reading of this kind must
        // have one, as the length is counted up to it.
        const char *star = std::strchr(a.reading, '*');
        std::size_t length = static_cast<std::size_t>(star - a.reading);
        const char *stem = a.reading;
        // Words in front of the stem as they are.
        const char *blank = nullptr;
        // Runs on to the last blank before the star: only the word that carries the star is
        // inflected, and what stands in front of it is added unchanged.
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

std::size_t abbreviation_rule(text_normaliser &n, const view &v)
{
    std::size_t taken = 0;
    const abbreviation *a = abbreviation_at(v, 0, taken);
    if (a == nullptr)
        return 0;
    // The case: the preposition in front, else what the next word shows.
    const std::size_t next = v.word_after(taken - 1);
    // Stays "" when no word follows after a blank, so the ending tests below fail by their length
    // checks and need no test of their own.
    char next_word[longest_token * 4 + 8] = "";
    if (next != none)
        v.text(next, next_word, sizeof next_word);
    const word_form f = next != none ? form_of_word(next_word) : word_form{gram_case::nominative, gender::masculine, false, false};
    gram_case c = gram_case::nominative;
    const char *p = before(n, 0);
    // The abbreviation shows no case of its own, so it is put to the table as a locative. A
    // preposition that takes two cases then settles for the locative.
    word_form as_noun{gram_case::locative, gender::masculine, false, true};
    if (!case_after_preposition(p, as_noun, c)) {
        // A name after a title, or a street's name, agrees with it ("dr.
        // Kowalskiego", "ul. Długiej"); a common noun after it is its own
        // ("kier. działu").
        if (a->kind == abbreviation_kind::noun && f.known && !f.plural && next != none && v.first_upper(next) &&
            (f.grammatical_case == gram_case::genitive || f.grammatical_case == gram_case::dative ||
             f.grammatical_case == gram_case::instrumental || f.grammatical_case == gram_case::locative))
            c = f.grammatical_case;
        else if (a->kind == abbreviation_kind::adjective && f.known)
            c = f.grammatical_case;
    } else if (std::strcmp(p, "z") == 0 || std::strcmp(p, "ze") == 0) {
        // After "z" the sense decides between genitive and instrumental, and the next word's
        // ending shows which: "z dr. Kowalskim" ends in "im" and is instrumental, "z ul. Długiej"
        // stays genitive. "ą" is two bytes long, so it fits the same test on the last two.
        const std::size_t len = std::strlen(next_word);
        const bool instrumental = len > 2 && (std::strcmp(next_word + len - 2, "im") == 0 ||
                                              std::strcmp(next_word + len - 2, "ym") == 0 ||
                                              std::strcmp(next_word + len - 2, "em") == 0 ||
                                              (len > 3 && std::strcmp(next_word + len - 2, "ą") == 0));
        c = instrumental ? gram_case::instrumental : gram_case::genitive;
    }
    // A title before a woman's name: "p." is "pani", the others keep their
    // nominative ("u dr Kowalskiej" "u doktor Kowalskiej").
    const std::size_t nl = std::strlen(next_word);
    // A capitalised word in -ej or -ą is taken for a woman's name in any case, one in -a only in
    // the nominative, since a man's genitive such as "Nowaka" ends in -a too.
    const bool woman = next != none && v.first_upper(next) && nl > 2 &&
                       (std::strcmp(next_word + nl - 2, "ej") == 0 || std::strcmp(next_word + nl - 2, "ą") == 0 ||
                        (c == gram_case::nominative && next_word[nl - 1] == 'a'));
    if (woman && a->kind == abbreviation_kind::noun && (a->flags & abbreviation_person) != 0) {
        char words[64];
        word_buffer out = make_buffer(words, sizeof words);
        // "pani" changes only in the accusative and instrumental: "z p. Kowalską" gives "panią",
        // "u p. Kowalskiej" gives "pani". Other titles are written in the nominative whatever c
        // is.
        if (std::strcmp(a->written, "p.") == 0)
            out.add(c == gram_case::accusative || c == gram_case::instrumental ? "panią" : "pani");
        else
            abbreviation_words(*a, gram_case::nominative, gender::masculine, false, out);
        // A refused write still returns taken; read_head looks at stopped right after the rule, so
        // the count no longer matters.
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
    bool span = false;
    // Looks for a dash within eight tokens. A blank is let through only in the first two places,
    // behind "godz.", and a later one ends the search. In "godz. 8:30–16:15" taken is 2, the blank
    // is token 2 and the dash token 6, so span becomes true.
    for (std::size_t k = taken; hours && k < taken + 8 && v.has(k) && !(v.space(k) && k > taken + 1); ++k)
        span = span || v.other(k, U'-') || v.other(k, 0x2013);
    if (span) {
        // Hours from one to another: "w godz. 8:30–16:15" "w godzinach".
        static constexpr const char *plural_hours[] = {"godziny", "godzin", "godzinom", "godziny", "godzinami",
                                                       "godzinach"};
        out.add(plural_hours[static_cast<int>(c)]);
    } else {
        abbreviation_words(*a, c, f.known ? f.word_gender : gender::masculine, f.known && f.plural, out);
    }
    // Returning 0 before anything is written lets the next rule try the same head.
    if (!out.fits)
        return 0;
    if (!write_words(n, words, v.start(0), v.end(taken - 1)))
        return taken;
    // The number behind "godz." must take the same case as the word: "o godz. 15" needs
    // "piętnastej". The case waits in carry for time_context or number_rule. A span of hours sets
    // none, as time_rule reads it as "od ... do ...".
    if (hours && !span) {
        n.has_carry = true;
        n.carry = c;
    }
    // The stop of an abbreviation ends a sentence only where one really
    // ends: at the end of the text, or before a capital unless the
    // abbreviation is a title in front of a name.
    const bool stop = v.other(taken - 1, U'.');
    // The stop was part of the abbreviation and is gone with it, so it is written anew at its own
    // place in the input. A title before a capital gets none, because a name is the likelier
    // reading.
    if (stop && sentence_ends_after(v, taken - 1) &&
        ((a->flags & abbreviation_title) == 0 || !v.has(taken + 1)))
        copy_char(n, U'.', v.end(taken - 1) - 1, 1);
    return taken;
}

// ---- numbers ------------------------------------------------------------

struct number_value {
    // read_value fills whole, fraction and tokens on success. The decimals, their digit count and
    // fraction_token are set only when fraction is true and must not be read otherwise.
    uint64_t whole;
    bool fraction;        // a decimal fraction follows
    uint64_t decimals;
    // Kept beside the value because zeros vanish from it: ",5" and ",05" both give 5, and only the
    // first is a half.
    std::size_t decimal_digits;
    std::size_t tokens;   // tokens it takes
    std::size_t fraction_token;
};

// A number written at i: digits, groups of three after blanks or stops
// (1 250 000, 1.250.000), a decimal fraction after a comma (3,5).
bool read_value(const view &v, std::size_t i, number_value &out)
{
    // Digits with a leading zero are refused: "007" is a code, not an amount. "0" and "0,5" pass.
    if (!v.value(i, out.whole) || v.leading_zero(i))
        return false;
    out.tokens = 1;
    out.fraction = false;
    // Groups of three: every group after the first must be three digits.
    if (v.digits(i) <= 3 && (v.blank(i + 1) || v.other(i + 1, U'.')) && v.digits(i + 2) == 3) {
        // The first separator settles the kind for the whole number; blanks and stops are not
        // mixed, so "1 250.000" is not one value.
        const bool blanks = v.blank(i + 1);
        std::size_t k = i;
        uint64_t whole = out.whole;
        std::size_t groups = 1;
        while ((blanks ? v.blank(k + 1) : v.other(k + 1, U'.')) && v.number(k + 2)) {
            uint64_t g = 0;
            if (v.digits(k + 2) != 3 || !v.value(k + 2, g))
                break;
            // For "1 250 000" whole grows from 1 to 1250 to 1250000 while k goes 0, 2, 4, and the
            // number takes k - i + 1, that is five tokens.
            whole = whole * 1000 + g;
            k += 2;
            ++groups;
        }
        // A blank and more digits after them: no thousands, but groups.
        const bool more = blanks && v.blank(k + 1) && v.number(k + 2);
        // Two dotted groups with another stop right behind them are not joined into thousands, and
        // the first group is kept alone.
        const bool dotted_time = !blanks && groups == 2 && v.other(k + 1, U'.') ;
        // Three digits followed by two or more further groups of three, like 607 890 123, look
        // like a phone number and are not summed; "60 789 012" is.
        const bool phone = blanks && v.digits(i) == 3 && groups >= 3;
        if (!more && !phone && !dotted_time && groups >= 2 && whole <= largest_number_read) {
            out.whole = whole;
            out.tokens = k - i + 1;
        }
    }
    const std::size_t after = i + out.tokens;
    // The comma must touch the digits on both sides, so the list "3, 5" is not a fraction. Up to
    // six digits count as decimals.
    if (v.other(after, U',') && v.number(after + 1) && v.digits(after + 1) <= 6) {
        uint64_t d = 0;
        if (v.value(after + 1, d)) {
            out.fraction = true;
            out.decimals = d;
            out.decimal_digits = v.digits(after + 1);
            out.fraction_token = after + 1;
            // The comma and the digits after it: "3,5" takes three tokens in all.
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
    // The last digit is never taken here, so "007" is "zero zero siedem" and "00" ends with the
    // value 0, which add_cardinal also reads as "zero".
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
    // Only a single 5 is "i pół". In "3,50" the digit count is 2, so it is "trzy przecinek
    // pięćdziesiąt".
    if (nv.decimal_digits == 1 && nv.decimals == 5) {
        out.add("i pół");
        return;
    }
    out.add("przecinek");
    // Goes back to the token and not to the value, because the zeros in front must be heard: 3,05
    // is "trzy przecinek zero pięć".
    add_group_reading(out, v, nv.fraction_token);
}

void add_number(word_buffer &out, const number_value &nv, const view &v, gram_case c, gender g)
{
    if (nv.fraction && nv.whole == 1 && nv.decimal_digits == 1 && nv.decimals == 5) {
        // One and a half: półtora, półtorej before a feminine noun.
        out.add(g == gender::feminine ? "półtorej" : "półtora");
        return;
    }
    // The whole part agrees with its noun only when no fraction follows; with one it is masculine,
    // "dwa i pół".
    add_cardinal(out, nv.whole, c, nv.fraction ? gender::masculine : g);
    if (nv.fraction)
        add_decimals(out, nv, v);
}

bool is_month(const char *lower_word, uint32_t &month)
{
    // The word must be the genitive of a month, the form that stands behind a day. month is left
    // alone when nothing matches.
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
    // i is the place of the word, and the token before it must be a blank, so i has to be at least
    // 1.
    if (!v.blank(i - 1) || !v.word(i))
        return false;
    char w[64];
    v.text(i, w, sizeof w);
    return is_year_word(w);
}

// The case of a year from the word after it or the preposition in front.
gram_case year_case(const text_normaliser &n, const char *year_word)
{
    // "rok" and "rokiem" show their case by themselves. "roku" can be genitive or locative, so the
    // preposition in front of the number is asked.
    if (std::strcmp(year_word, "rok") == 0)
        return gram_case::nominative;
    if (std::strcmp(year_word, "rokiem") == 0)
        return gram_case::instrumental;
    const word_form roku{gram_case::locative, gender::masculine, false, true};
    gram_case c = gram_case::genitive;
    // "w 2026 roku" comes out as a locative. An accusative is handed back as a nominative because
    // the masculine ordinal has one form for both. With no preposition, or one that asks for
    // another case, the genitive stands.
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
    // Tested before anything is added, so a refused date leaves out untouched. Numbers like
    // 45.12.2026 go on to the next separator and then the next rule.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999)
        return false;
    // A date stands in the genitive throughout: 24.12.2026 is "dwudziestego czwartego grudnia dwa
    // tysiące dwudziestego szóstego".
    add_ordinal(out, static_cast<uint32_t>(day), gram_case::genitive, gender::masculine, false);
    out.add(month_genitive(static_cast<uint32_t>(month)));
    add_ordinal(out, static_cast<uint32_t>(year), gram_case::genitive, gender::masculine, false);
    return true;
}

// What stands in front of a time: a preposition, or godz.
bool time_context(const text_normaliser &n, gram_case &c)
{
    // A case left by "godz." comes first, since that word is closer to the number than any
    // preposition.
    if (n.has_carry) {
        c = n.carry;
        return true;
    }
    const char *p = before(n, 0);
    static constexpr const char *time_words[] = {"o", "od", "do", "po", "przed", "około", "ok", "między", "na",
                                                 "godz", "godzina", "godzinie", "godziny", "godzinę", "a", "przy",
                                                 "z", "ze"};
    for (const char *w : time_words)
        if (std::strcmp(p, w) == 0) {
            // A bare "a" is too common to ask for a time, so "między" must be found further back.
            // In "między 13:00 a 14:00" the time counts as one entry, which puts "między" at place
            // 2; place 3 allows for one more word.
            if (std::strcmp(p, "a") == 0) {
                // "między 13:00 a 14:00"
                if (std::strcmp(before(n, 2), "między") != 0 && std::strcmp(before(n, 3), "między") != 0)
                    return false;
                c = gram_case::instrumental;
                return true;
            }
            // The hour is a feminine ordinal and is offered as a locative, so "o 18:30" becomes
            // "osiemnastej". Words such as "godzina" are no prepositions and leave the nominative.
            const word_form hour{gram_case::locative, gender::feminine, false, true};
            if (!case_after_preposition(p, hour, c))
                c = gram_case::nominative;
            // For a time "na" asks for the accusative, "na osiemnastą", though the locative
            // offered above suits it elsewhere.
            if (std::strcmp(p, "na") == 0)
                c = gram_case::accusative;
            if (std::strcmp(p, "z") == 0 || std::strcmp(p, "ze") == 0)
                c = gram_case::genitive;  // "z 14:30", the time something is from
            // True even when the case is only the nominative: the word itself asks for a time, and
            // that is what lets time_rule take "7.15" for one.
            return true;
        }
    return false;
}

void add_time(word_buffer &out, uint64_t hour, const view &v, std::size_t minutes, gram_case c)
{
    // Midnight is the twenty-fourth hour ("0:30" "dwudziesta czwarta trzydzieści").
    add_ordinal(out, hour == 0 ? 24 : static_cast<uint32_t>(hour), c, gender::feminine, false);
    uint64_t m = 0;
    // Full hours say no minutes. Otherwise the minutes are read with their leading zero, so 18:05
    // is "osiemnasta zero pięć".
    if (v.value(minutes, m) && m != 0)
        add_group_reading(out, v, minutes);
}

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
    // The whole ending must match, so the order of the entries is free. The results are set only
    // on a match.
    for (const entry &e : entries)
        if (std::strcmp(e.ending, s) == 0) {
            c = e.c;
            g = e.g;
            plural = e.plural;
            return true;
        }
    return false;
}


// The next word after the number's tokens and a blank, lower case.
bool next_word(const view &v, std::size_t i, char *out, std::size_t size)
{
    // i is the last token of the number and not the one after it, because word_after wants a blank
    // right behind i.
    const std::size_t w = v.word_after(i);
    if (w == none)
        return false;
    v.text(w, out, size);
    return true;
}

// from is the first group and sign the token of a plus or minus, or none. Each group is added as a
// number of its own in the nominative.
std::size_t phone_rule(text_normaliser &n, const view &v, std::size_t from, std::size_t sign)
{
    // Groups of digits after single blanks, or after hyphens, as written
    // (607 890 123, 12 345 67 89, 601-234-567).
    const bool hyphens = v.other(from + 1, U'-');
    std::size_t k = from;
    std::size_t groups = 1;
    // The first separator is kept for the whole run, and a group of more than four digits ends it.
    // k moves over separator and digits together, so the groups stand at from, from + 2 and so on.
    while ((hyphens ? v.other(k + 1, U'-') : v.blank(k + 1)) && v.number(k + 2) && v.digits(k + 2) <= 4) {
        k += 2;
        ++groups;
    }
    // A single group without a sign is no phone number and is left to the other rules. With a sign
    // one group will do, as in "+48".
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

bool is_scale_unit(const unit &u)
{
    // Compared by the first three letters, so the spelling with a stop and the one without are
    // both caught.
    return std::strncmp(u.written, "tys", 3) == 0 || std::strncmp(u.written, "mln", 3) == 0 ||
           std::strncmp(u.written, "mld", 3) == 0;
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
    // Two decimals on money are a count of their own: 4,50 zł is "cztery złote pięćdziesiąt
    // groszy". When the whole is 0 it is left out, so 0,50 zł is "pięćdziesiąt groszy"; only 0,00
    // says "zero".
    if ((money || euro_or_dollar) && nv.fraction && nv.decimal_digits == 2) {
        // Whole units and the hundredths in their own words.
        if (nv.whole != 0 || nv.decimals == 0) {
            add_cardinal(out, nv.whole, c, g);
            form_of(u.forms, static_cast<std::size_t>(noun_after_number(nv.whole, c)), form, sizeof form);
            out.add(form);
        }
        if (nv.decimals != 0) {
            // The hundredths are read from their value, so a leading zero is silent: 2,05 zł is
            // "dwa złote pięć groszy". They count a masculine noun.
            add_cardinal(out, nv.decimals, c, gender::masculine);
            form_of(money ? grosz_forms : cent_forms, static_cast<std::size_t>(noun_after_number(nv.decimals, c)),
                    form, sizeof form);
            out.add(form);
        }
        // All indexes are counted from the head, so the place behind the unit is also the number
        // of tokens taken, sign and blank included.
        return unit_start + unit_tokens;
    }
    // "1 mln" is "milion".
    if (!(is_scale_unit(u) && nv.whole == 1 && !nv.fraction &&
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
    // Only after a thousand, million or milliard can a second unit follow, and only after a blank.
    // For "5 mln zł" next is the blank and "zł" is looked up behind it.
    const unit *counted_unit = is_scale_unit(u) && v.blank(next) ? unit_at(v, next + 1, second_tokens) : nullptr;
    // A second scale word is not a thing counted, and spellings that begin with "ml" are kept out
    // too; both are left for the next head.
    if (counted_unit != nullptr && !is_scale_unit(*counted_unit) && std::strncmp(counted_unit->written, "ml", 2) != 0) {
        // In the nominative and accusative the scale word governs a genitive plural, "pięć
        // milionów złotych". In any other case the second unit takes that case itself.
        const gram_case oblique = c == gram_case::nominative || c == gram_case::accusative ? gram_case::genitive : c;
        form_of(counted_unit->forms, static_cast<std::size_t>(slot_of(oblique, true)), form, sizeof form);
        out.add(form);
        return next + 1 + second_tokens;
    }
    return next;
}

// A number and what it counts: the unit after it, the noun, the case the
// words in front of it give.
std::size_t count_rule(text_normaliser &n, const view &v, std::size_t sign)
{
    // A sign, when there is one, is the head, and the number starts right behind it.
    const std::size_t i = sign != none ? sign + 1 : 0;
    number_value nv;
    if (!read_value(v, i, nv))
        return 0;
    // The first token behind the number. From here on after - 1 is the number's last token, the
    // one next_word and word_after expect.
    const std::size_t after = i + nv.tokens;
    // A unit, with or without a blank.
    std::size_t unit_tokens = 0;
    // Looks past a single blank, so "5 kg" and "5kg" find the same unit. When nothing is found
    // there, the start goes back to the token touching the number.
    std::size_t unit_start = v.blank(after) ? after + 1 : after;
    const unit *u = unit_at(v, unit_start, unit_tokens);
    if (u == nullptr && unit_start != after) {
        unit_start = after;
        u = unit_at(v, after, unit_tokens);
    }
    if (u != nullptr && std::strcmp(u->written, "r.") == 0 && (nv.whole < 1000 || nv.fraction))
        u = nullptr;  // years are read as ordinals below
    // The stop form of "w." is no unit of a number in digits; the century reading belongs to
    // roman_rule.
    if (u != nullptr && std::strcmp(u->written, "w.") == 0)
        u = nullptr;
    char noun[longest_token * 4 + 8] = "";
    const bool has_noun = u == nullptr && next_word(v, after - 1, noun, sizeof noun);
    // An adjective between the number and its noun ("2 nowe karetki"): the
    // noun agrees.
    if (has_noun) {
        const std::size_t nl = std::strlen(noun);
        const std::size_t w = v.word_after(after - 1);
        // Endings in -e, -ch and -mi are typical of a plural adjective. The word counts as one
        // only if a lower case word follows it. For "2 nowe karetki" noun then becomes "karetki",
        // whose feminine gender gives "dwie"; a noun like "kobiety" does not match.
        const bool adjectival = nl > 3 && (noun[nl - 1] == 'e' || std::strcmp(noun + nl - 2, "ch") == 0 ||
                                           std::strcmp(noun + nl - 2, "mi") == 0);
        if (adjectival && w != none && v.word_after(w) != none && v.lower_word(v.word_after(w)) &&
            !is_year_word(noun))
            v.text(v.word_after(w), noun, sizeof noun);
    }
    // Null when a unit was found or no word follows; a unit brings its own gender and forms, so no
    // word is asked about agreement.
    const char *agreeing = u != nullptr ? nullptr : has_noun ? noun : nullptr;
    bool governed = false;
    // One does not count its noun: the noun stays singular in its own case. Fractions count
    // whatever their whole part is.
    const bool counted = nv.fraction || nv.whole != 1;
    gram_case c = case_in_front(before(n, 0), agreeing, counted, governed);
    if (!governed && !nv.fraction && u == nullptr && v.word_after(after - 1) != none &&
        v.lower_word(v.word_after(after - 1)))
        c = case_shown_by_noun(nv.whole, agreeing, c);
    if (u != nullptr && governed) {
        // The unit's own case is what the preposition governs: the
        // ambiguous ones (na, o, po, za) count in the accusative, w in the
        // locative ("w 100°C" "w stu stopniach") except for spans of time.
        const bool time_unit = std::strcmp(u->written, "h") == 0 || std::strncmp(u->written, "min", 3) == 0 ||
                               std::strcmp(u->written, "s") == 0 || std::strcmp(u->written, "sek.") == 0 ||
                               std::strcmp(u->written, "godz.") == 0;
        const bool w = std::strcmp(before(n, 0), "w") == 0 || std::strcmp(before(n, 0), "we") == 0;
        // The unit is put to the table with the case wanted for an ambiguous preposition, so "w 5
        // min" counts in the accusative and "w 100°C" in the locative. Prepositions with one case
        // are not swayed by it.
        const word_form as_unit{w && !time_unit ? gram_case::locative : gram_case::accusative, u->noun_gender,
                                counted, true};
        case_after_preposition(before(n, 0), as_unit, c);
    }
    gender g = u != nullptr ? u->noun_gender : gender_counted(nv.whole, agreeing);
    if (g == gender::masculine_animate && c == gram_case::nominative)
        c = gram_case::accusative;  // "mam 1 brata": the form is the object's
    // Behind a spoken "plus" or "minus" the number is named as it is, so the words in front no
    // longer set its case.
    if (sign != none && c != gram_case::nominative)
        c = gram_case::nominative;

    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    if (sign != none)
        out.add(v.other(sign, U'+') ? "plus" : "minus");
    // Without a unit the number alone is taken. The noun, or "rok", stays in the stream and is
    // read as the next heads.
    std::size_t taken = after;
    if (u != nullptr) {
        taken = add_measure(out, v, nv, *u, c, g, unit_start, unit_tokens);
    } else if (nv.whole >= 1000 && nv.whole <= 9999 && !nv.fraction && has_noun && is_year_word(noun)) {
        // A year before "rok": an ordinal in the case of "rok".
        const gram_case yc = year_case(n, noun);
        // Gives "dwa tysiące dwudziestym szóstym" for 2026 behind "w" and before "roku".
        add_ordinal(out, static_cast<uint32_t>(nv.whole), yc, gender::masculine, false);
    } else if (has_noun && std::strcmp(noun, "dzieci") == 0 && !nv.fraction && nv.whole >= 2 && nv.whole <= 12 &&
               (c == gram_case::nominative || c == gram_case::accusative)) {
        // Children are counted with the collective numeral (dwoje dzieci).
        static constexpr const char *collective[] = {"dwoje", "troje", "czworo", "pięcioro", "sześcioro",
                                                     "siedmioro", "ośmioro", "dziewięcioro", "dziesięcioro",
                                                     "jedenaścioro", "dwanaścioro"};
        // The eleven words cover 2 to 12, so five children take entry 3, "pięcioro". Outside the
        // nominative and accusative, and above twelve, the ordinary cardinal is used.
        out.add(collective[nv.whole - 2]);
    } else {
        add_number(out, nv, v, c, g);
    }
    if (!out.fits)
        return 0;
    if (!write_words(n, words, v.start(sign != none ? sign : i), v.end(taken - 1)))
        return taken;
    // The stop of a unit written with one ends a sentence where one ends.
    if (u != nullptr && v.other(taken - 1, U'.') && sentence_ends_after(v, taken - 1))
        copy_char(n, U'.', v.end(taken - 1) - 1, 1);
    return taken;
}

// i is the token of the year and c the case it is read in. A written "r." is taken in and spoken
// in the same case; a written "roku" is left to be copied.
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
    // "2026 r." is four tokens: the number, a blank, "r" and the stop. The stop is swallowed, so
    // whether it also ended the sentence is worked out here and it is written again below if so.
    if (v.blank(i + 1) && v.is(i + 2, "r") && v.other(i + 3, U'.')) {
        out.add(roku_in(c));
        taken = i + 4;
        stop_after = sentence_ends_after(v, i + 3);
    } else if (add_roku && !year_word_at(v, i + 2)) {
        out.add(roku_in(c));
    }
    // Checked before anything is written, so number_rule can still try the rules after this one.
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
    // Gives two answers: whether the words in front expect a time, and in which case. A colon
    // makes a time without them, a stop only with them: "o 7.15" is "o siódmej piętnaście", but
    // "7.15" alone is left to the later rules.
    const bool asked_for = time_context(n, tc);
    // The long test below also wants two digits of minutes, which leaves 3:1 to score_rule. It
    // refuses when another stop or colon with a number follows, as that is a date or a time with
    // seconds.
    const bool colon = v.other(i + 1, U':');
    if ((colon || (v.other(i + 1, U'.') && asked_for)) && v.number(i + 2) && v.digits(i + 2) == 2 &&
        v.digits(i) <= 2 && v.value(i + 2, b) && a <= 24 && b <= 59 && !(v.other(i + 3, U'.') && v.number(i + 4)) &&
        !(v.other(i + 3, U':') && v.number(i + 4))) {
        // A span of time: "10:00-18:00" "od dziesiątej do osiemnastej".
        uint64_t until = 0, until_minutes = 0;
        // Both ends need a colon and two digits of minutes. For "10:00-18:00" the hyphen is token
        // 3, the second hour token 4 and its minutes token 6.
        if ((v.other(i + 3, U'-') || v.other(i + 3, 0x2013)) && v.value(i + 4, until) && v.digits(i + 4) <= 2 &&
            until <= 24 && v.other(i + 5, U':') && v.digits(i + 6) == 2 && v.value(i + 6, until_minutes) &&
            until_minutes <= 59) {
            // When "od" is already in the text it was copied before this head and must not be said
            // twice.
            if (std::strcmp(before(n, 0), "od") != 0)
                out.add("od");
            add_time(out, a, v, i + 2, gram_case::genitive);
            out.add("do");
            add_time(out, until, v, i + 6, gram_case::genitive);
            // The case left by "godz." is used up by this time; kept, it would turn the next small
            // number into an hour.
            n.has_carry = false;
            write_words(n, words, v.start(0), v.end(i + 6));
            return i + 7;
        }
        // Without a word asking for a time the hour is simply named: 18:30 is "osiemnasta
        // trzydzieści".
        add_time(out, a, v, i + 2, asked_for ? tc : gram_case::nominative);
        n.has_carry = false;
        write_words(n, words, v.start(0), v.end(i + 2));
        return i + 3;
    }
    // With seconds: "14:38:29" "czternasta trzydzieści osiem i dwadzieścia
    // dziewięć sekund", "0:00:05" "dwudziesta czwarta i pięć sekund".
    uint64_t seconds = 0;
    if (colon && v.digits(i) <= 2 && a <= 24 && v.number(i + 2) && v.digits(i + 2) == 2 && v.value(i + 2, b) &&
        b <= 59 && v.other(i + 3, U':') && v.number(i + 4) && v.digits(i + 4) == 2 && v.value(i + 4, seconds) &&
        seconds <= 59 && !(v.other(i + 5, U':') && v.number(i + 6))) {
        add_time(out, a, v, i + 2, asked_for ? tc : gram_case::nominative);
        // Full minutes say nothing of seconds. Otherwise the seconds count a feminine noun, so 2
        // is "dwie" and the noun takes the form that goes with it.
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

// A score: 3:1 "trzy do jednego".
std::size_t score_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    uint64_t b = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    const bool colon = v.other(i + 1, U':');
    // The second figure must be a single digit. With two, 3:10 has been read as a time before this
    // rule is asked. Another colon behind it means the figures belong to something longer.
    if (colon && v.number(i + 2) && v.digits(i) <= 2 && v.digits(i + 2) == 1 && v.value(i + 2, b) &&
        !v.other(i + 3, U':')) {
        add_cardinal(out, a, gram_case::nominative, gender::masculine);
        out.add("do");
        add_cardinal(out, b, gram_case::genitive, gender::masculine);
        write_words(n, words, v.start(0), v.end(i + 2));
        return i + 3;
    }
    return 0;
}

// The hour after "o" standing alone: "o 12" "o dwunastej".
std::size_t hour_after_o_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    // The number is an hour only if nothing it could count comes after it: the end, a mark with no
    // number behind, or one of the listed words. "o 12 rano" passes, while "o 12 złotych" falls
    // through to count_rule.
    if (std::strcmp(before(n, 0), "o") == 0 && a <= 24 && v.digits(i) <= 2 && !v.other(i + 1, U'%') &&
        (!v.has(i + 1) || (v.kind(i + 1) == token_kind::other && !v.number(i + 2)) ||
         (v.blank(i + 1) && (v.is(i + 2, "rano") || v.is(i + 2, "wieczorem") || v.is(i + 2, "w") ||
                             v.is(i + 2, "i") || v.is(i + 2, "a") || v.is(i + 2, "po") ||
                             v.is(i + 2, "lub") || v.is(i + 2, "albo"))))) {
        // "o" takes the locative and the hour is feminine, hence "dwunastej"; 0 is read as the
        // twenty-fourth hour, as in add_time.
        add_ordinal(out, a == 0 ? 24 : static_cast<uint32_t>(a), gram_case::locative, gender::feminine, false);
        write_words(n, words, v.start(0), v.end(i));
        return i + 1;
    }
    return 0;
}

// The day before "dnia": "do 10 dnia miesiąca".
std::size_t day_before_dnia_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char noun[longest_token * 4 + 8] = "";
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    // Only the number is taken. The word for the day stays as written, and its form sets the case
    // of the ordinal.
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

// Dates: 24.12.2026, 24/12/2026, 2026-12-24.
std::size_t numeric_date_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    uint64_t b = 0;
    uint64_t c3 = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    // Both separators must be the same mark, so "24.12/2026" is not a date. Each mark is tried in
    // turn.
    for (const char32_t sep : {U'.', U'/', U'-'}) {
        if (v.other(i + 1, sep) && v.number(i + 2) && v.other(i + 3, sep) && v.number(i + 4) &&
            v.value(i + 2, b) && v.value(i + 4, c3)) {
            bool ok = false;
            // The digit counts tell the order. Two, two and four are day, month, year with any of
            // the marks. Four, two and two are year first and need hyphens, so 2026-12-24 goes to
            // add_date as 24, 12, 2026.
            if (v.digits(i) <= 2 && v.digits(i + 2) <= 2 && v.digits(i + 4) == 4)
                ok = add_date(out, a, b, c3);
            else if (sep == U'-' && v.digits(i) == 4 && v.digits(i + 2) == 2 && v.digits(i + 4) == 2)
                ok = add_date(out, c3, b, a);
            if (ok) {
                std::size_t taken = i + 5;
                // A written "r." is taken in with the date and spoken as "roku". Its stop comes
                // back only where the sentence ends.
                if (v.blank(taken) && v.is(taken + 1, "r") && v.other(taken + 2, U'.')) {
                    out.add("roku");
                    write_words(n, words, v.start(0), v.end(taken + 2));
                    if (sentence_ends_after(v, taken + 2))
                        copy_char(n, U'.', v.end(taken + 2) - 1, 1);
                    return taken + 3;
                }
                // The year is followed by "roku" even when the text leaves it out. When the text
                // has the word it is not added, since the next heads bring it.
                if (!(v.blank(taken) && (v.is(taken + 1, "roku") || v.is(taken + 1, "r"))))
                    out.add("roku");
                write_words(n, words, v.start(0), v.end(taken - 1));
                return taken;
            }
            out = make_buffer(words, sizeof words);
        }
    }
    return 0;
}

// A day before a month written as a word: its ordinal in the
// genitive; so too the first day of a span ("od 5 do 10 maja").
std::size_t day_before_month_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char noun[longest_token * 4 + 8] = "";
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    // Set by is_month and used only as its result; the name of the month itself is copied from the
    // text.
    uint32_t month = 0;
    uint64_t second_day = 0;
    const bool span = a >= 1 && a <= 31 && v.blank(i + 1) && v.is(i + 2, "do") && v.blank(i + 3) &&
                      v.value(i + 4, second_day) && second_day <= 31 && next_word(v, i + 4, noun, sizeof noun) &&
                      is_month(noun, month);
    // Between two days joined by a dash the word "do" has to be added: "5-10 maja" is "piątego do
    // dziesiątego". In "od 5 do 10 maja" it is in the text already, so only the 5 is taken there
    // and 10 becomes a later head.
    const bool dashed = a >= 1 && a <= 31 && (v.other(i + 1, U'-') || v.other(i + 1, 0x2013)) &&
                        v.value(i + 2, second_day) && second_day <= 31 && next_word(v, i + 2, noun, sizeof noun) &&
                        is_month(noun, month);
    if (span || dashed) {
        add_ordinal(out, static_cast<uint32_t>(a), gram_case::genitive, gender::masculine, false);
        if (dashed) {
            out.add("do");
            add_ordinal(out, static_cast<uint32_t>(second_day), gram_case::genitive, gender::masculine, false);
        }
        // The stretch of input must end where the taken tokens end: the second day for a dash, the
        // first one alone otherwise.
        write_words(n, words, v.start(0), v.end(dashed ? i + 2 : i));
        return dashed ? i + 3 : i + 1;
    }
    if (a >= 1 && a <= 31 && next_word(v, i, noun, sizeof noun) && is_month(noun, month)) {
        add_ordinal(out, static_cast<uint32_t>(a), gram_case::genitive, gender::masculine, false);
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
    // The entry in front is the month a date rule left in the text, so "maja 2026" carries on in
    // the genitive.
    if (is_month(before(n, 0), unused) && a >= 1 && v.digits(i) == 4)
        return year_rule(n, v, i, gram_case::genitive, false);
    // With "r." behind it the number is surely a year, and a preposition may set its case. The
    // stop form hides the ending, so year_case is asked as if "roku" were written.
    if (a >= 1000 && a <= 2999 && v.blank(i + 1) && v.is(i + 2, "r") && v.other(i + 3, U'.'))
        return year_rule(n, v, i, year_case(n, "roku"), false);
    // After "w" the number could also be an amount. A percent sign, a comma or a lower case word
    // other than "rok" and its forms means it is one, so "w 2000 domów" is left to count_rule; "w
    // 1945" is read as a year.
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
        // "rok" and "rokiem" give the case directly. For "roku" the entry before it decides: in "w
        // roku 1410" that is "w", so the locative; otherwise the genitive.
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

// The decades: "w latach 90."
std::size_t decade_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    const char *p = before(n, 0);
    // The prefix catches all forms of the plural, from "lat" to "latami", and only round tens are
    // decades. The ordinal is a plural here: "w latach 90." is "dziewięćdziesiątych".
    if (std::strncmp(p, "lat", 3) == 0 && (a % 10 == 0) && a >= 10 && a <= 2990) {
        // Stands for "lat" itself and for any other word with that beginning; the four other forms
        // are picked out below.
        gram_case lc = gram_case::genitive;
        if (std::strcmp(p, "latach") == 0)
            lc = gram_case::locative;
        else if (std::strcmp(p, "lata") == 0)
            lc = gram_case::nominative;
        else if (std::strcmp(p, "latami") == 0)
            lc = gram_case::instrumental;
        else if (std::strcmp(p, "latom") == 0)
            lc = gram_case::dative;
        add_ordinal(out, static_cast<uint32_t>(a), lc, gender::masculine, true);
        std::size_t taken = i + 1;
        const bool stop = v.other(i + 1, U'.');
        // The stop belongs to the ordinal, so it is taken and not read. It is written again only
        // if a sentence ends with it.
        if (stop)
            ++taken;
        write_words(n, words, v.start(0), v.end(taken - 1));
        if (stop && sentence_ends_after(v, taken - 1))
            copy_char(n, U'.', v.end(taken - 1) - 1, 1);
        return taken;
    }
    return 0;
}

// Ordinals: "15. urodziny", "3-ci".
std::size_t ordinal_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    char noun[longest_token * 4 + 8] = "";
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    // The word behind must be lower case: before a capital the stop more likely ends a sentence
    // and the number is a plain one. Number and stop are taken, and the noun stays in the text.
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
    // At most four letters can be an ordinal's ending. "3-ci" gives a masculine nominative, so
    // "trzec" with its ending becomes "trzeci". An ending not in the list goes on to the compound
    // test below.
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
        // Adds nothing when it returns false. After true the word behind the hyphen is joined to
        // it without a blank, "pięcio" and "letni" making one word.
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

// Whether the number stands behind a word that names a number to dial
// ("tel.", "numer", "faks:").
bool after_dial_word(const text_normaliser &n)
{
    // The colon is listed because it is remembered as an entry of its own and then hides the word
    // in front of it.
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
    // A group of more than four digits is not part of a phone number or postal code here, so the
    // range and count rules get it.
    if (!v.other(1, U'-') || !v.number(2) || v.digits(0) > 4 || v.digits(2) > 4)
        return 0;
    const bool three = v.other(3, U'-') && v.number(4);
    // Two digits and three, with nothing joined on. A leading zero is proof enough, as in 00-950;
    // otherwise a capitalised word must follow after a blank, as the town does in "31-072 Kraków".
    const bool postal = v.digits(0) == 2 && v.digits(2) == 3 && !v.other(3, U'-') &&
                        (v.leading_zero(0) || (v.blank(3) && v.first_upper(4)));
    if (!three && !postal && !after_dial_word(n))
        return 0;
    return phone_rule(n, v, 0, none);
}

// Ranges and fractions: 2-3, 10–15, 1/2, 12/4.
std::size_t range_rule(text_normaliser &n, const view &v, uint64_t a)
{
    const std::size_t i = 0;
    uint64_t b = 0;
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    // Hyphen, en dash and em dash all make a range; the slash is kept apart because it can be a
    // fraction.
    const bool dash = v.other(i + 1, U'-') || v.other(i + 1, 0x2013) || v.other(i + 1, 0x2014);
    if ((dash || v.other(i + 1, U'/')) && v.number(i + 2) && v.value(i + 2, b) && !v.leading_zero(i + 2) &&
        !v.other(i + 3, U'-') && !v.other(i + 3, U'/')) {
        // Two four-digit numbers from 1000 to 2199 in rising order are taken for years.
        // "1500-1200" falls through to the plain range of cardinals.
        const bool years = v.digits(i) == 4 && v.digits(i + 2) == 4 && a >= 1000 && a <= 2199 && b >= 1000 &&
                           b <= 2199 && a < b;
        if (dash && years) {
            // A span of years: "w latach 1939–1945" "w latach tysiąc
            // dziewięćset trzydziestym dziewiątym, czterdziestym piątym",
            // otherwise "od ... do ..." as ordinals.
            const char *p = before(n, 0);
            if (std::strncmp(p, "lat", 3) == 0) {
                const gram_case lc = std::strcmp(p, "latach") == 0 ? gram_case::locative
                                     : std::strcmp(p, "lata") == 0 ? gram_case::nominative
                                                                    : gram_case::genitive;
                add_ordinal(out, static_cast<uint32_t>(a), lc, gender::masculine, false);
                write_words(n, words, v.start(0), v.end(i));
                // The dash is replaced by a comma that stands for the dash's own place in the
                // input.
                copy_char(n, U',', v.start(i + 1), v.end(i + 1) - v.start(i + 1));
                // The first year has been written out already; without an empty buffer it would be
                // said again in front of the second.
                out = make_buffer(words, sizeof words);
                add_ordinal(out, static_cast<uint32_t>(b), lc, gender::masculine, false);
                write_words(n, words, v.start(i + 2), v.end(i + 2));
                return i + 3;
            }
            if (std::strcmp(p, "od") != 0)
                out.add("od");
            add_ordinal(out, static_cast<uint32_t>(a), gram_case::genitive, gender::masculine, false);
            out.add("do");
            add_ordinal(out, static_cast<uint32_t>(b), gram_case::genitive, gender::masculine, false);
        } else if (dash) {
            const std::size_t wn = v.word_after(i + 2);
            char nn[longest_token * 4 + 8] = "";
            if (wn != none)
                v.text(wn, nn, sizeof nn);
            bool governed = false;
            // The context sets the case of the first number only. The second follows the added
            // "do" and is a genitive, so 2-3 before a feminine noun is "dwie do trzech".
            const gram_case rc = case_in_front(before(n, 0), wn != none ? nn : nullptr, true, governed);
            add_cardinal(out, a, rc, gender_counted(a, wn != none ? nn : nullptr));
            out.add("do");
            add_cardinal(out, b, gram_case::genitive, gender_counted(b, wn != none ? nn : nullptr));
        } else if (b >= 2 && b <= 10 && a < b) {
            // A fraction: the numerator feminine, the denominator an
            // ordinal counted by it ("jedna druga", "dwie trzecie",
            // "pięć ósmych").
            const noun_slot slot = noun_after_number(a, gram_case::nominative);
            if (a == 1 && b == 2)
                out.add("pół");  // a half
            else
                add_cardinal(out, a, gram_case::nominative, gender::feminine);
            if (a == 1 && b == 2) {
            } else if (slot == noun_slot::nominative_singular)
                add_ordinal(out, static_cast<uint32_t>(b), gram_case::nominative, gender::feminine, false);
            else if (slot == noun_slot::nominative_plural)
                add_ordinal(out, static_cast<uint32_t>(b), gram_case::nominative, gender::feminine, true);
            else
                add_ordinal(out, static_cast<uint32_t>(b), gram_case::genitive, gender::feminine, true);
        } else {
            // Anything with a slash that is not a proper fraction up to tenths is named part by
            // part: 12/4 is "dwanaście łamane przez cztery".
            add_cardinal(out, a, gram_case::nominative, gender::masculine);
            out.add("łamane przez");
            add_cardinal(out, b, gram_case::nominative, gender::masculine);
        }
        if (!out.fits)
            return 0;
        write_words(n, words, v.start(0), v.end(i + 2));
        return i + 3;
    }
    return 0;
}

std::size_t number_rule(text_normaliser &n, const view &v)
{
    std::size_t sign = none;
    std::size_t i = 0;
    // Accepts the hyphen, the plus and the true minus sign U+2212.
    if (v.other(0, U'-') || v.other(0, U'+') || v.other(0, 0x2212)) {
        // Behind another number, remembered as "#", the mark is an operation or a join and not a
        // sign, so symbol_rule or a plain copy deals with it.
        if (!v.number(1) || std::strcmp(before(n, 0), "#") == 0)
            return 0;
        sign = 0;
        i = 1;
    }
    if (!v.number(i))
        return 0;
    if (v.digits(i) > 12)
        return 0;  // read digit by digit as written
    uint64_t a = 0;
    const bool has_a = v.value(i, a);
    char words[512];
    word_buffer out = make_buffer(words, sizeof words);
    // A signed number is no time, date or ordinal and goes straight on to the phone and count
    // readings.
    if (sign == none && has_a) {
        // The readings of a number by what stands around it, tried in turn.
        using rule = std::size_t (*)(text_normaliser &, const view &, uint64_t);
        // The first rule that takes tokens wins, so the order matters. hyphenated_groups_rule
        // stands before range_rule because "31-572 Kraków" would pass as a range too, and the
        // dates come before the ordinals, which would be content with less context.
        static constexpr rule rules[] = {time_rule,          score_rule,           hour_after_o_rule,
                                         day_before_dnia_rule, numeric_date_rule, day_before_month_rule,
                                         year_after_month_rule, year_after_rok_rule, decade_rule,
                                         ordinal_rule,       hyphenated_groups_rule, range_rule};
        for (const rule r : rules)
            if (const std::size_t taken = r(n, v, a))
                return taken;
    }
    // The hour after godz.: "o godz. 15" "o godzinie piętnastej".
    if (sign == none && has_a && n.has_carry && a <= 24 && v.digits(i) <= 2) {
        add_ordinal(out, a == 0 ? 24 : static_cast<uint32_t>(a), n.carry, gender::feminine, false);
        // One "godz." serves one number, so the case is dropped as soon as it is used.
        n.has_carry = false;
        write_words(n, words, v.start(0), v.end(i));
        return i + 1;
    }
    // After a word that names a number to dial, groups are read as written.
    const bool dialled = after_dial_word(n);
    // Two figures side by side are read as groups unless they have the shape of thousands, one to
    // three digits and then exactly three. "12 34" is grouped and "12 345" is not, except after a
    // word such as "tel", where both are.
    if (v.leading_zero(i) || (v.blank(i + 1) && v.number(i + 2) && (dialled || !(v.digits(i) <= 3 && v.digits(i + 2) == 3)))) {
        const std::size_t taken = phone_rule(n, v, i, sign);
        if (taken > 0)
            return taken;
    }
    // A lone figure with a leading zero that phone_rule did not want is left to be copied as it
    // stands.
    if (v.leading_zero(i))
        return 0;
    // Three groups of three after a three-digit start: a phone number.
    if (v.digits(i) == 3 && v.blank(i + 1) && v.digits(i + 2) == 3 && v.blank(i + 3) && v.digits(i + 4) == 3) {
        const std::size_t taken = phone_rule(n, v, i, sign);
        if (taken > 0)
            return taken;
    }
    // Digits joined by stops or commas that are no number: each part read,
    // the marks named.
    if (sign == none && (v.other(i + 1, U'.') || v.other(i + 1, U',')) && v.number(i + 2) &&
        !(v.other(i + 1, U',') && v.digits(i + 2) <= 6)) {
        // One to three digits, a stop and three digits are left to count_rule, which reads 1.250
        // as a thousand two hundred and fifty. Other chains name their marks: 1.2.3 is "jeden
        // kropka dwa kropka trzy".
        if (!(v.other(i + 1, U'.') && v.digits(i) <= 3 && v.digits(i + 2) == 3)) {
            std::size_t k = i;
            // Stopping at 400 bytes keeps room in the 512 for the part added after the loop. A
            // longer chain simply goes on with the next head.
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
    }
    // The last resort: a plain number with whatever it counts.
    return count_rule(n, v, sign);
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
    // Fifteen letters are the length of the longest numeral below 4000, that of 3888, so nothing
    // valid is lost.
    if (n == 0 || n > 15)
        return 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t d = digit(s[i]);
        if (d == 0)
            return 0;
        const uint32_t next = i + 1 < n ? digit(s[i + 1]) : 0;
        // A smaller digit before a larger one is subtracted: XIV is 10, then 9, then 14. A numeral
        // that starts with the smaller one, like IV, wraps below zero for a moment, which is well
        // defined for unsigned values, and comes out as 4.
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
    // Spells the total again from the largest part down and compares, since the sum alone accepts
    // too much: IIII adds up to 4, is spelled "IV" here, and is refused.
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

std::size_t roman_rule(text_normaliser &n, const view &v)
{
    if (!v.word(0) || !v.all_upper(0) || v.length(0) > 12)
        return 0;
    char t[64];
    v.text(0, t, sizeof t, false);
    const uint32_t value = roman_value(t);
    if (value == 0)
        return 0;
    // A word that is listed as an acronym is not read as a number even when its letters form a
    // numeral; acronym_rule gets it next.
    if (find_written(acronyms, acronym_count, t) != nullptr)
        return 0;
    const char *p = before(n, 0);
    char noun[longest_token * 4 + 8] = "";
    const bool has_noun = v.word_after(0) != none && v.lower_word(v.word_after(0));
    // The written form "XX w." for a century: a blank, "w" and a stop behind the numeral.
    const bool stop_w = v.blank(1) && v.is(2, "w") && v.other(3, U'.');
    // After a name (Bolesław I), not after a capitalised preposition (Po I wojnie).
    gram_case unused;
    const bool after_name =
        n.after_name && !case_after_preposition(p, word_form{gram_case::nominative, gender::masculine, false, false}, unused);
    // Whether the word in front is a noun that is numbered with Roman numerals, such as a chapter.
    const bool counts = counts_with_roman(p);
    // A single letter is a numeral only in front of wiek or w., or after a
    // noun that counts with numerals.
    if (v.length(0) == 1 && !stop_w && !counts && !after_name) {
        if (!has_noun)
            return 0;
        v.text(v.word_after(0), noun, sizeof noun);
        if (std::strncmp(noun, "wiek", 4) != 0 && std::strncmp(noun, "wojn", 4) != 0)
            return 0;
    }
    gram_case c = gram_case::nominative;
    gender g = gender::masculine;
    bool plural = false;
    char words[256];
    word_buffer out = make_buffer(words, sizeof words);
    std::size_t taken = 1;
    if (stop_w) {
        // A numeral shows no case, so it is put to the table as a locative: "w XX w." is "w
        // dwudziestym wieku". With no preposition the genitive is used.
        word_form wieku{gram_case::locative, gender::masculine, false, true};
        if (!case_after_preposition(p, wieku, c))
            c = gram_case::genitive;
        add_ordinal(out, value, c, g, false);
        out.add(c == gram_case::nominative || c == gram_case::accusative ? "wiek"
                : c == gram_case::instrumental                           ? "wiekiem"
                                                                         : "wieku");
        // Numeral, blank, "w" and stop. No other branch takes more than one token, so the test for
        // 4 at the end picks out just this one.
        taken = 4;
    } else if (std::strcmp(p, "nr") == 0 || std::strncmp(p, "numer", 5) == 0) {
        // A number's name: "sala nr IV" "numer cztery".
        add_cardinal(out, value, gram_case::nominative, gender::masculine);
    } else if (counts) {
        // After the noun: its form (rozdział IV "czwarty", na zjeździe XII
        // "dwunastym"), with the preposition in front of the noun.
        const word_form f = form_of_word(p);
        c = f.grammatical_case;
        g = f.word_gender;
        plural = false;
        // The noun stands between the numeral and the preposition, so the preposition is one entry
        // further back. It is asked with the noun taken for a locative, which makes "w rozdziale
        // IV" "czwartym".
        word_form as_locative = f;
        as_locative.grammatical_case = gram_case::locative;
        gram_case governed;
        // With no preposition in front, a noun whose ending looks locative, or plural in the
        // nominative, is read as a plain nominative; otherwise the case its ending shows stands.
        if (case_after_preposition(before(n, 1), as_locative, governed))
            c = governed;
        else if (c == gram_case::locative || (f.plural && c == gram_case::nominative))
            c = gram_case::nominative;
        if (f.plural && !plural_only(p))
            g = gender::feminine;  // części, klasy: a feminine singular
        add_ordinal(out, value, c, g, plural);
    } else if (has_noun && !(v.length(0) == 1 && after_name)) {
        // The noun behind sets case, gender and number, just as for an ordinal written with a
        // stop.
        v.text(v.word_after(0), noun, sizeof noun);
        ordinal_agreement(before(n, 0), noun, c, g, plural);
        add_ordinal(out, value, c, g, plural);
    } else {
        // After a name (Jan Paweł II, Zygmunt III Waza).
        add_ordinal(out, value, gram_case::nominative, gender::masculine, false);
    }
    if (!out.fits)
        return 0;
    write_words(n, words, v.start(0), v.end(taken - 1));
    // The stop of "w." was swallowed with it and is written again only where a sentence ends.
    if (taken == 4 && sentence_ends_after(v, 3))
        copy_char(n, U'.', v.end(3) - 1, 1);
    return taken;
}

// ---- acronyms, foreign words, the dictionary --------------------------------

void add_spelled(word_buffer &out, const view &v, std::size_t i, bool joined)
{
    for (std::size_t k = 0; k < v.length(i); ++k) {
        // A character without a name, such as one that is invisible inside the word, is passed
        // over and the rest is still spelled.
        const char *name = letter_name(lower_letter(v.ch(i, k).value));
        if (name == nullptr)
            continue;
        // Joined names make one word, so that an inflected ending can be hung on the last of them.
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
    // Case is kept for the lookup, so a listed acronym matches only in its own spelling.
    v.text(0, t, sizeof t, false);
    const acronym *known = find_written(acronyms, acronym_count, t);
    const char *reading = known != nullptr ? known->reading : nullptr;
    if (reading == nullptr) {
        // Capitals, or capitals joined by a single small i, w, z, o or u
        // (MSWiA, UOKiK).
        std::size_t capitals = 0;
        bool mixed_ok = true;
        // A small letter is allowed only between two capitals and only if it is one of five. The
        // test for ASCII is needed because strchr narrows its argument to a char, and a letter
        // outside ASCII could then pass for one of them.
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
        // A spelling in mixed case needs three capitals at least: MSWiA has four and passes, a
        // word with two and a small letter between does not.
        if (!mixed_ok || (capitals < v.length(0) && capitals < 3))
            return 0;
        // Capitals all around: a heading, read as words.
        const std::size_t next = v.word_after(0);
        // Two words in capitals, the second of three letters or more, look like a heading. Only
        // acronyms missing from the table are tested this way.
        if (next != none && v.all_upper(next) && v.length(next) >= 3)
            return 0;
        char lower[64];
        v.text(0, lower, sizeof lower);
        // More than four capitals with a vowel among them can be spoken as a word, so they are not
        // spelled; without a vowel they are.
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
            // Blanks are dropped from the reading so that letter names become one word and the
            // ending joins its last letter, as in "esemesa".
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
        // Acronym, hyphen and ending are replaced together; without an ending only the acronym
        // itself is.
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
    // The user's dictionary is asked before the built-in foreign words, so its reading wins. Both
    // are looked up in lower case, which makes a capital at the start of a sentence harmless.
    if (n.dictionary != nullptr) {
        const char *reading = dictionary_reading(*n.dictionary, t);
        if (reading != nullptr) {
            write_words(n, reading, v.start(0), v.end(0));
            return 1;
        }
    }
    if (const word_reading *f = find_written(foreign_words, foreign_word_count, t)) {
        write_words(n, f->reading, v.start(0), v.end(0));
        return 1;
    }
    return 0;
}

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
    // Only these marks can hold an address together. For any other character the null result tells
    // joins_parts that the address ends there.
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
    // A word or number must touch the mark on its right. The stop at the end of a sentence is
    // followed by a blank and so is never drawn into the address.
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
    // The table of address words comes first, so its entries are exempt from the spelling test
    // that follows.
    if (const word_reading *w = find_written(address_words, address_word_count, lower)) {
        out.add(w->reading);
        return;
    }
    // One or two letters, or a part with no vowel, cannot be spoken as a word and are spelled out.
    if (!is_vowel_byte(lower) || v.length(i) <= 2)
        add_spelled(out, v, i, false);
    else
        out.add(lower);
}

std::size_t address_rule(text_normaliser &n, const view &v)
{
    std::size_t i = 0;
    // When an address is already being read this head carries it on, and the proof below is not
    // asked for again.
    if (!n.in_address) {
        // Turns away ordinary words at once: without a joining mark or a colon right behind it, a
        // token cannot start an address.
        if (!is_part(v, 0) || !(joins_parts(v, 1) || v.other(1, U':')))
            return 0;
        // http:// and https:// are not read.
        bool scheme = false;
        if ((v.is(0, "http") || v.is(0, "https")) && v.other(1, U':') && v.other(2, U'/') && v.other(3, U'/') &&
            is_part(v, 4)) {
            // The scheme is four tokens, its name, the colon and two slashes; i moves to the part
            // behind them and the scheme is never spoken.
            scheme = true;
            i = 4;
        }
        // Parts joined by separators, with an @ or a stop before a domain.
        std::size_t k = i;
        bool at = false, dotted = false, domain = false;
        // Walks the whole chain before anything is written, k standing on a part each time, and
        // collects the signs that prove an address.
        while (joins_parts(v, k + 1)) {
            const char32_t s = v.ch(k + 1, 0).value;
            at = at || s == U'@';
            if (s == U'.') {
                dotted = true;
                char lower[longest_token * 4 + 8];
                // Case is kept here on purpose for the result: a new sentence run on without a
                // blank, as in "koniec.No", does not count as a domain, although "no" is in the
                // list.
                v.text(k + 2, lower, sizeof lower, false);
                domain = domain || is_top_level(lower);
            }
            k += 2;
        }
        const bool www = v.is(i, "www") && dotted;
        // One proof is needed: an @ with a stop, a stop before a known domain, a leading "www", or
        // a scheme. "12.30" or "a/b" has none and goes on to the other rules.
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
    // In a continued address the head may be the joining mark. With a part behind it the mark is
    // named and k moves to that part; without one the address is over and the mark is read like
    // any other.
    if (n.in_address && !is_part(v, 0)) {
        if (!joins_parts(v, 0)) {
            n.in_address = false;
            return 0;
        }
        out.add(separator_name(v.ch(0, 0).value));
        k = 1;
    }
    add_part(out, v, k);
    // Room for one more part is kept in the 512 bytes. What is left over is read by the next head,
    // because in_address stays set.
    while (joins_parts(v, k + 1) && out.used < 400) {
        out.add(separator_name(v.ch(k + 1, 0).value));
        k += 2;
        add_part(out, v, k);
    }
    if (!out.fits)
        return 0;
    // The stretch starts at the head, so a scheme that is not spoken is still covered by the
    // words.
    write_words(n, words, v.start(0), v.end(k));
    // Parts may follow beyond what was read.
    n.in_address = !v.has(k + 1) || (!v.has(k + 2) && v.kind(k + 1) == token_kind::other) ||
                   (v.has(k + 1) && joins_parts(v, k + 1) && !v.has(k + 3));
    return k + 1;
}

// ---- symbols ---------------------------------------------------------------

std::size_t symbol_rule(text_normaliser &n, const view &v)
{
    if (!v.has(0) || v.kind(0) != token_kind::other)
        return 0;
    const char32_t c = v.ch(0, 0).value;
    // Of the ASCII marks only these are read; commas, brackets, quotation marks and the like are
    // copied. Marks outside ASCII go on to the tests below.
    if (c < 0x80 && std::strchr("&+=@~<>%$#/", static_cast<int>(c)) == nullptr)
        return 0;
    // A dash between blanks is a pause.
    if ((c == 0x2013 || c == 0x2014) && (v.space(1) || !v.has(1)) && (n.history[0][0] != '\0')) {
        // The dash becomes a comma standing at its own place. Only a dash with something read
        // before it is a pause, so one that opens the text does not get here.
        copy_char(n, U',', v.start(0), v.end(0) - v.start(0));
        return 1;
    }
    // Money before the number: $5, €12.
    if ((c == U'$' || c == 0x20AC || c == 0xA3) && v.number(1)) {
        number_value nv;
        if (!read_value(v, 1, nv))
            return 0;
        // The dollar and the pound take their forms from fixed places in unit_readings, so a
        // change in that table's order changes what is read here. "euro" has a single form.
        const char *forms = c == U'$' ? unit_readings[7].forms : c == 0x20AC ? "euro" : unit_readings[9].forms;
        char words[256];
        word_buffer out = make_buffer(words, sizeof words);
        bool governed = false;
        gram_case gc = case_in_front(before(n, 0), nullptr, true, governed);
        // The symbol stands in front but its name is spoken behind the number: $5 says the number
        // first and then the currency in the form the number asks for.
        add_number(out, nv, v, gc, gender::masculine);
        char form[64];
        form_of(forms, nv.fraction ? static_cast<std::size_t>(noun_after_fraction) : static_cast<std::size_t>(noun_after_number(nv.whole, gc)), form, sizeof form);
        out.add(form);
        write_words(n, words, v.start(0), v.end(nv.tokens));
        // The number begins at token 1, so its last token is nv.tokens and the symbol adds one to
        // the count.
        return nv.tokens + 1;
    }
    // A grade: "4+" "cztery plus".
    if (c == U'+' && std::strcmp(before(n, 0), "#") == 0 && n.last_alnum && (!v.has(1) || !v.number(1))) {
        // "plus" is said here only right behind a number and not before another; between two
        // numbers the table of symbols below answers.
        write_words(n, "plus", v.start(0), v.end(0));
        return 1;
    }
    if (c == U'#' && v.number(1)) {
        // Only the mark is taken. The number, or the word of a hashtag in the next test, is read
        // as its own head.
        write_words(n, "numer", v.start(0), v.end(0));
        return 1;
    }
    if (c == U'#' && v.word(1)) {
        write_words(n, "hasztag", v.start(0), v.end(0));
        return 1;
    }
    // A slash still left after a number, because range_rule did not want the whole, is named
    // alone.
    if (c == U'/' && (v.number(1) || v.blank(1)) && std::strcmp(before(n, 0), "#") == 0) {
        write_words(n, "łamane przez", v.start(0), v.end(0));
        return 1;
    }
    char t[8];
    v.text(0, t, sizeof t, false);
    for (std::size_t s = 0; s < symbol_count; ++s) {
        if (std::strcmp(symbols[s].written, t) != 0)
            continue;
        // Standing alone, or in front of a number (§ 5, ~5, ±2).
        const bool alone_before = n.history[0][0] == '\0' || n.last_alnum == false;
        // A mark is named when both sides are free. An ampersand needs only its right side free, a
        // plus only a number behind it, and the equals, section, times and plus-minus signs are
        // named anywhere.
        const bool alone_after = !v.has(1) || v.space(1) || v.number(1) || (v.blank(1) && v.number(2));
        if (!(alone_before && alone_after) && !(c == U'&' && alone_after) && !(c == U'+' && v.number(1)) &&
            !(c == U'=' || c == 0xA7 || c == 0xD7 || c == 0xB1))
            return 0;
        write_words(n, symbols[s].reading, v.start(0), v.end(0));
        return 1;
    }
    return 0;
}

// ---- the head token ----------------------------------------------------------

// The tokens read leave the window; the history keeps the first of them
// (a rule's reading counts as one word: "#" for a number).
void forget_tokens(text_normaliser &n, const view &v, std::size_t count)
{
    // Taken before the head moves, while index 0 still means this token. A name is a capitalised
    // word, not all in capitals, that was read alone; blanks leave the flag as it is, so "Jan
    // Paweł II" still sees it.
    const bool name = v.first_upper(0) && !v.all_upper(0);
    if (v.kind(0) != token_kind::space)
        n.after_name = name && count == 1;
    switch (v.kind(0)) {
    case token_kind::word: {
        // Twice the size of an entry, so that a word too long for one can be recognised. It is
        // remembered as "" and not as a cut piece, which could equal another word.
        char t[history_word_size * 2];
        v.text(0, t, sizeof t);
        remember(n, std::strlen(t) < history_word_size ? t : "");
        break;
    }
    case token_kind::number:
        remember(n, "#");
        break;
    case token_kind::other: {
        char t[8];
        v.text(0, t, sizeof t, false);
        // A sign or a currency mark taken with its number counts as a number, so what follows "-5"
        // or "$5" sees the same entry as after "5".
        remember(n, count > 1 && v.number(1) ? "#" : t);
        break;
    }
    case token_kind::space:
        // A blank leaves no entry, which is why before(n, 0) is the word in front and not the
        // space.
        break;
    }
    // Read through the view before the head moves. The characters are released up to the end of
    // the last token taken.
    const norm_token &last = v.token(count - 1);
    n.char_head = last.first + last.count;
    n.token_head += count;
}

// Reads the head token (and what a rule takes with it).
bool read_head(text_normaliser &n, std::size_t count, bool at_end)
{
    const view v{n, count, at_end};
    std::size_t taken = 0;
    // Noted before the rules run, so that only an older case is dropped below. One that "godz."
    // sets during this call must live until the number behind it is the head.
    const bool carry = n.has_carry;
    switch (v.kind(0)) {
    case token_kind::word:
        // The address is tried first because its parts could also be abbreviations, foreign words
        // or acronyms. roman_rule comes before acronym_rule, which would spell a numeral's
        // capitals letter by letter.
        taken = address_rule(n, v);
        if (taken == 0)
            taken = abbreviation_rule(n, v);
        if (taken == 0)
            taken = word_rule(n, v);
        if (taken == 0)
            taken = roman_rule(n, v);
        if (taken == 0)
            taken = acronym_rule(n, v);
        break;
    case token_kind::number:
        // An address may begin with digits. number_rule would take them and tear it apart.
        taken = address_rule(n, v);
        if (taken == 0)
            taken = number_rule(n, v);
        break;
    case token_kind::other:
        if (n.in_address)
            taken = address_rule(n, v);
        // The mark may be the sign of a number. number_rule returns 0 at once for any other mark
        // and leaves it to symbol_rule.
        if (taken == 0)
            taken = number_rule(n, v);
        if (taken == 0)
            taken = symbol_rule(n, v);
        n.in_address = n.in_address && taken > 0;
        break;
    case token_kind::space:
        // No address holds a blank, so whatever comes after one has to prove itself afresh.
        n.in_address = false;
        break;
    }
    if (n.stopped)
        return false;
    if (taken == 0) {
        // No rule applied: the token goes out as written and the loop still moves on by one, so it
        // cannot stand still.
        if (!copy_token(n, v, 0))
            return false;
        taken = 1;
    }
    // The case from "godz." may wait across blanks, but the first word or mark behind it ends the
    // wait.
    if (carry && v.kind(0) != token_kind::space && v.kind(0) != token_kind::number)
        n.has_carry = false;
    // token_head must never pass token_tail, or the count of waiting tokens would wrap to a huge
    // number.
    if (taken > count)
        taken = count;
    forget_tokens(n, v, taken);
    return !n.stopped;
}

// Both counters only ever grow and are masked when used, so their difference is the number of
// tokens held.
std::size_t waiting_tokens(const text_normaliser &n) { return static_cast<std::size_t>(n.token_tail - n.token_head); }

// Reads heads while enough complete tokens follow them (all of them at the
// end, where text_ends tells whether the text really ends there or only
// the tokens held so far are read, before an SSML mark or a long token).
bool read_ready(text_normaliser &n, bool at_end, bool text_ends)
{
    while (!n.stopped) {
        const std::size_t waiting = waiting_tokens(n);
        if (waiting == 0)
            return true;
        if (at_end) {
            // At an end the last token is complete too and is handed over with the rest; text_ends
            // decides whether rules may take the end for the end of a sentence.
            if (!read_head(n, waiting, text_ends))
                return false;
        } else {
            // The last token may still grow.
            if (waiting - 1 <= normaliser_lookahead)
                return true;
            // One token fewer is shown than is held, because the newest may still get characters.
            // A rule sees every token as finished.
            if (!read_head(n, waiting - 1, false))
                return false;
        }
    }
    // Reached only when output was refused; running out of tokens returns true above.
    return false;
}

} // namespace

void begin_normaliser(text_normaliser &n, const user_dictionary *dictionary, normaliser_output output)
{
    n.char_head = n.char_tail = 0;
    n.token_head = n.token_tail = 0;
    n.passing_through = false;
    n.passing_kind = token_kind::space;
    n.last_alnum = false;
    n.last_written = false;
    n.in_address = false;
    n.after_name = false;
    // Zeroed entries are empty strings, so before gives "" for places not filled yet and rules
    // need no test for the start of the text.
    std::memset(n.history, 0, sizeof n.history);
    n.has_carry = false;
    n.carry = gram_case::nominative;
    // An empty dictionary is treated as none, which spares word_rule a lookup for each word. Only
    // the pointer is kept, so the dictionary must outlive the normaliser.
    n.dictionary = dictionary != nullptr && dictionary->count > 0 ? dictionary : nullptr;
    n.output = output;
    n.stopped = false;
}

bool normalise(text_normaliser &n, const norm_char &c)
{
    if (n.stopped)
        return false;
    const token_kind k = kind_of(c.value);
    if (n.passing_through) {
        // The rest of an overlong token goes straight to the output character by character, past
        // the rings and the rules.
        if (k == n.passing_kind && k != token_kind::other) {
            const bool alnum = k == token_kind::word || k == token_kind::number;
            if (!put(n, c.value, c.offset, c.length))
                return false;
            n.last_alnum = alnum;
            n.last_written = false;
            return true;
        }
        n.passing_through = false;
        // Leaves an empty entry for the token passed on, so the next one does not take the word
        // before it for its neighbour.
        remember(n, "");
    }
    const std::size_t waiting = waiting_tokens(n);
    // Points into the ring, so the count raised below is that of the stored token itself.
    norm_token *last = waiting > 0 ? &n.tokens[(n.token_tail - 1) & (normaliser_token_ring - 1)] : nullptr;
    // Letters, digits and blanks run together into one token, while each mark starts a new one.
    // "..." is three tokens, and that is what lets the rules test marks one at a time.
    if (last != nullptr && last->kind == k && k != token_kind::other) {
        if (last->count == longest_token) {
            // Too long to hold: what stands before it is read, then it is
            // passed on as written.
            if (!read_ready(n, true, false))
                return false;
            // The tokens held, this one's first longest_token characters among them, have just
            // been read, so the character follows them directly and in order.
            if (!put(n, c.value, c.offset, c.length))
                return false;
            n.passing_through = true;
            n.passing_kind = k;
            n.last_alnum = k == token_kind::word || k == token_kind::number;
            n.last_written = false;
            return true;
        }
        n.chars[n.char_tail & (normaliser_char_ring - 1)] = c;
        ++n.char_tail;
        // A character that only lengthens the last token makes nothing complete, so there is
        // nothing to read yet.
        ++last->count;
        return true;
    }
    // Stores the start of the new token before char_tail moves on, so it points at the character
    // put in just below.
    n.tokens[n.token_tail & (normaliser_token_ring - 1)] = {n.char_tail, 1, k};
    ++n.token_tail;
    n.chars[n.char_tail & (normaliser_char_ring - 1)] = c;
    ++n.char_tail;
    // The new token proves that the one before it is finished, so this is the moment a head may
    // have enough behind it.
    return read_ready(n, false, false);
}

bool flush_normaliser(text_normaliser &n, bool text_ends)
{
    if (n.stopped)
        return false;
    // Empties the ring. text_ends is false at a mark inside the text, which keeps a stop or a
    // sentence end from being assumed there.
    const bool ok = read_ready(n, true, text_ends);
    // An address or a waiting case does not reach across the break. The history and the flags
    // about the last character stay, so text after a mark still sees the words before it.
    n.in_address = false;
    n.has_carry = false;
    return ok;
}

} // namespace orvena
