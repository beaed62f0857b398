// The normaliser's tokens: the ring of characters and tokens, the output,
// the words read last, and the reading of the head token by the rules.
#include "normaliser/reading.h"

#include <cstring>

namespace orvena {
namespace reading {

// ---- output -------------------------------------------------------------

bool put(text_normaliser &n, char32_t c, std::size_t offset, std::size_t length)
{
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
    if (utf8[0] == '\0')
        return true;
    if (n.last_alnum && !put(n, U' ', from, to - from))
        return false;
    char_source source(utf8, std::strlen(utf8), input_encoding::utf8);
    decoded_char c;
    while (source.next(c))
        if (!put(n, c.value, from, to - from))
            return false;
    n.last_alnum = true;
    n.last_written = true;
    n.last_copied_word = false;
    return true;
}

bool copy_token(text_normaliser &n, const view &v, std::size_t i)
{
    const token_kind k = v.kind(i);
    const bool alnum = k == token_kind::word || k == token_kind::number;
    if (alnum && n.last_alnum && n.last_written && !put(n, U' ', v.start(i), 0))
        return false;
    for (std::size_t c = 0; c < v.length(i); ++c) {
        const norm_char &ch = v.ch(i, c);
        if (!put(n, ch.value, ch.offset, ch.length))
            return false;
    }
    n.last_alnum = alnum;
    n.last_written = false;
    n.last_copied_word = k == token_kind::word;
    return true;
}

bool copy_char(text_normaliser &n, char32_t c, std::size_t offset, std::size_t length)
{
    if (!put(n, c, offset, length))
        return false;
    n.last_alnum = false;
    n.last_written = false;
    n.last_copied_word = false;
    return true;
}

// An apostrophe between the letters of a word ("Google'a", "O'Neill")
// is left out, so the word is read whole: Polish text writes one only in
// foreign names and the endings they take. The word in front of it is
// copied as written, for the pronunciation of the whole to find.
bool is_apostrophe(const view &v, std::size_t i)
{
    return (v.other(i, U'\'') || v.other(i, U'\u2019')) && v.length(i) == 1;
}

bool apostrophe_in_word(const text_normaliser &n, const view &v)
{
    return is_apostrophe(v, 0) && n.last_copied_word && v.word(1);
}

bool before_apostrophe_in_word(const view &v) { return is_apostrophe(v, 1) && v.word(2); }

// ---- history ------------------------------------------------------------

void remember(text_normaliser &n, const char *word)
{
    for (std::size_t k = history_words - 1; k > 0; --k)
        std::memcpy(n.history[k], n.history[k - 1], history_word_size);
    std::strncpy(n.history[0], word, history_word_size - 1);
    n.history[0][history_word_size - 1] = '\0';
}

const char *before(const text_normaliser &n, std::size_t k) { return n.history[k]; }

// ---- context --------------------------------------------------------------




// Whether a sentence ends after token i: the text ends, or a capital
// begins the next word after a blank or a line break.
bool sentence_ends_after(const view &v, std::size_t i)
{
    if (!v.has(i + 1))
        return v.at_end;
    if (!v.space(i + 1))
        return false;
    if (!v.has(i + 2))
        return v.at_end;
    return v.first_upper(i + 2);
}

// ---- matching written forms ---------------------------------------------


void join_tokens(const view &v, std::size_t i, bool lower, joined &j)
{
    std::size_t used = 0;
    j.count = 0;
    for (std::size_t k = i; v.has(k) && j.count < 12; ++k) {
        if (v.space(k)) {
            if (!v.blank(k))
                break;
            if (used + 2 > sizeof j.text)
                break;
            j.text[used++] = ' ';
        } else {
            char t[longest_token * 4 + 8];
            v.text(k, t, sizeof t, lower);
            const std::size_t n = std::strlen(t);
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
    if (std::strncmp(j.text, written, n) != 0)
        return 0;
    for (std::size_t k = 0; k < j.count; ++k)
        if (j.ends[k] == n)
            return k + 1;
    return 0;
}

// The next word after the number's tokens and a blank, lower case.
bool next_word(const view &v, std::size_t i, char *out, std::size_t size)
{
    const std::size_t w = v.word_after(i);
    if (w == none)
        return false;
    v.text(w, out, size);
    return true;
}

// ---- the head token ----------------------------------------------------------

// The tokens read leave the window; the history keeps the first of them
// (a rule's reading counts as one word: "#" for a number).
void forget_tokens(text_normaliser &n, const view &v, std::size_t count)
{
    const bool name = v.first_upper(0) && !v.all_upper(0);
    if (v.kind(0) != token_kind::space)
        n.after_name = name && count == 1;
    switch (v.kind(0)) {
    case token_kind::word: {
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
        remember(n, count > 1 && v.number(1) ? "#" : t);
        break;
    }
    case token_kind::space:
        break;
    }
    const norm_token &last = v.token(count - 1);
    n.char_head = last.first + last.count;
    n.token_head += count;
}

// The form a reading was given stays for the next token only, and past
// the conjunction that joins another to it, or the name after a noun
// written short ("ul. Kościuszki i ul. Mickiewicza").
static void keep_joined_form(text_normaliser &n, const view &v)
{
    if (!n.joined_form.set)
        return;
    if (n.joined_form.fresh)
        n.joined_form.fresh = false;
    else if (n.joined_form.noun && v.first_upper(0))
        return;
    else if (n.joined_form.counted && !n.joined_form.noun && v.lower_word(0) && std::strcmp(before(n, 0), "#") == 0 &&
             !(v.is(0, "i") || v.is(0, "lub") || v.is(0, "albo") || v.is(0, "oraz")))
        n.joined_form.counted = false;  // the noun a count counts: "3 jajek i 250 g"
    else if ((v.kind(0) == token_kind::word && !(v.is(0, "i") || v.is(0, "lub") || v.is(0, "albo") || v.is(0, "oraz"))) ||
             v.kind(0) == token_kind::number)
        n.joined_form.set = false;
}

// The rules tried on a word, first match wins.
static std::size_t read_word_head(text_normaliser &n, const view &v)
{
    if (before_apostrophe_in_word(v))
        return 0;
    std::size_t (*const rules[])(text_normaliser &, const view &) = {
        address_rule, abbreviation_rule, currency_first_rule, code_rule,
        formula_rule, word_rule,         roman_rule,          acronym_rule};
    for (const auto rule : rules)
        if (const std::size_t taken = rule(n, v))
            return taken;
    return 0;
}

static std::size_t read_number_head(text_normaliser &n, const view &v)
{
    std::size_t taken = address_rule(n, v);
    if (taken == 0)
        taken = code_rule(n, v);
    if (taken == 0)
        taken = number_rule(n, v);
    return taken;
}

static std::size_t read_other_head(text_normaliser &n, const view &v)
{
    if (apostrophe_in_word(n, v))
        return 1;
    std::size_t taken = 0;
    if (n.in_address)
        taken = address_rule(n, v);
    if (taken == 0)
        taken = number_rule(n, v);
    if (taken == 0)
        taken = symbol_rule(n, v);
    n.in_address = n.in_address && taken > 0;
    return taken;
}

// What the rules tell the next tokens ends where the head shows it ends.
static void end_carried_state(text_normaliser &n, const view &v, bool carry, bool ordinal_carry, bool hours_before)
{
    if (carry && v.kind(0) != token_kind::space && v.kind(0) != token_kind::number)
        n.has_carry = false;
    if (ordinal_carry && v.kind(0) != token_kind::space)
        n.has_ordinal_carry = false;
    if (n.in_hour_list && v.kind(0) == token_kind::word && !(v.is(0, "i") || v.is(0, "lub") || v.is(0, "albo")))
        n.in_hour_list = false;
    keep_joined_form(n, v);
    const bool set_now = n.hours_ahead && !hours_before;
    if (n.hours_ahead && v.kind(0) == token_kind::word && !set_now && !v.is(0, "w") && !v.is(0, "godz") &&
        !v.is(0, "od"))
        n.hours_ahead = false;
}

// Reads the head token (and what a rule takes with it).
bool read_head(text_normaliser &n, std::size_t count, bool at_end)
{
    const view v{n, count, at_end};
    std::size_t taken = 0;
    const bool carry = n.has_carry;
    const bool ordinal_carry = n.has_ordinal_carry;
    const bool hours_before = n.hours_ahead;
    switch (v.kind(0)) {
    case token_kind::word:
        taken = read_word_head(n, v);
        break;
    case token_kind::number:
        taken = read_number_head(n, v);
        break;
    case token_kind::other:
        taken = read_other_head(n, v);
        break;
    case token_kind::space:
        n.in_address = false;
        break;
    }
    if (n.stopped)
        return false;
    if (taken == 0) {
        if (!copy_token(n, v, 0))
            return false;
        taken = 1;
    }
    end_carried_state(n, v, carry, ordinal_carry, hours_before);
    if (taken > count)
        taken = count;
    forget_tokens(n, v, taken);
    return !n.stopped;
}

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
            if (!read_head(n, waiting, text_ends))
                return false;
        } else {
            // The last token may still grow.
            if (waiting - 1 <= normaliser_lookahead)
                return true;
            if (!read_head(n, waiting - 1, false))
                return false;
        }
    }
    return false;
}

} // namespace reading

using namespace reading;

void begin_normaliser(text_normaliser &n, const user_dictionary *dictionary, normaliser_output output)
{
    n.char_head = n.char_tail = 0;
    n.token_head = n.token_tail = 0;
    n.passing_through = false;
    n.passing_kind = token_kind::space;
    n.last_alnum = false;
    n.last_written = false;
    n.last_copied_word = false;
    n.in_address = false;
    n.after_name = false;
    std::memset(n.history, 0, sizeof n.history);
    n.has_carry = false;
    n.carry = gram_case::nominative;
    n.has_ordinal_carry = false;
    n.ordinal_carry = gram_case::nominative;
    n.ordinal_carry_gender = gender::masculine;
    n.hours_ahead = false;
    n.in_hour_list = false;
    n.joined_form = {};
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
        if (k == n.passing_kind && k != token_kind::other) {
            const bool alnum = k == token_kind::word || k == token_kind::number;
            if (!put(n, c.value, c.offset, c.length))
                return false;
            n.last_alnum = alnum;
            n.last_written = false;
            n.last_copied_word = k == token_kind::word;
            return true;
        }
        n.passing_through = false;
        remember(n, "");
    }
    const std::size_t waiting = waiting_tokens(n);
    norm_token *last = waiting > 0 ? &n.tokens[(n.token_tail - 1) & (normaliser_token_ring - 1)] : nullptr;
    if (last != nullptr && last->kind == k && k != token_kind::other) {
        if (last->count == longest_token) {
            // Too long to hold: what stands before it is read, then it is
            // passed on as written.
            if (!read_ready(n, true, false))
                return false;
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
        ++last->count;
        return true;
    }
    n.tokens[n.token_tail & (normaliser_token_ring - 1)] = {n.char_tail, 1, k};
    ++n.token_tail;
    n.chars[n.char_tail & (normaliser_char_ring - 1)] = c;
    ++n.char_tail;
    return read_ready(n, false, false);
}

bool flush_normaliser(text_normaliser &n, bool text_ends)
{
    if (n.stopped)
        return false;
    const bool ok = read_ready(n, true, text_ends);
    n.in_address = false;
    n.has_carry = false;
    n.has_ordinal_carry = false;
    n.hours_ahead = false;
    n.in_hour_list = false;
    n.joined_form = {};
    return ok;
}

} // namespace orvena
