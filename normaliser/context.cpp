// The context a reading is decided in: what governs it and the form it
// wants, taken once from the words read last and the word after it, so
// that the rules of every room decide case, gender and number alike.
#include "normaliser/reading.h"

#include <cstring>
#include <initializer_list>

namespace orvena {
namespace reading {

bool is_conjunction(const char *word)
{
    return std::strcmp(word, "i") == 0 || std::strcmp(word, "lub") == 0 || std::strcmp(word, "albo") == 0 ||
           std::strcmp(word, "oraz") == 0;
}

bool names_a_part(const char *word)
{
    for (const char *w : {"§", "pkt", "ust", "art", "par"})
        if (std::strcmp(word, w) == 0)
            return true;
    return false;
}

void remember_form(text_normaliser &n, bool ordinal, gram_case c, gender g, bool plural, bool unit)
{
    n.joined_form.set = true;
    n.joined_form.fresh = true;
    n.joined_form.ordinal = ordinal;
    n.joined_form.unit = unit;
    n.joined_form.noun = false;
    n.joined_form.noun_ahead = false;
    n.joined_form.counted = !ordinal && !unit;
    n.joined_form.c = c;
    n.joined_form.g = g;
    n.joined_form.plural = plural;
}

void remember_noun_form(text_normaliser &n, gram_case c)
{
    remember_form(n, false, c, gender::masculine, false);
    n.joined_form.noun = true;
}

// Joined by a conjunction to a reading of the same kind: its form.
static bool take_joined(const text_normaliser &n, bool ordinal, reading_context &x)
{
    if (!n.joined_form.set || n.joined_form.ordinal != ordinal || n.joined_form.noun || !is_conjunction(before(n, 0)))
        return false;
    x.wanted = n.joined_form.c;
    x.wanted_gender = n.joined_form.g;
    x.plural = n.joined_form.plural;
    x.governed = true;
    x.joined = true;
    return true;
}

reading_context number_context(const text_normaliser &n, const char *next, bool counted)
{
    reading_context x{before(n, 0), before(n, 1), gram_case::nominative, gender::masculine, false, false, false};
    if (take_joined(n, false, x))
        return x;
    // "około" between a preposition and the number leaves it to the
    // preposition ("przez ok. 2 godz." "przez około dwie godziny", "o ok.
    // 20 minut" "o około dwadzieścia minut").
    gram_case unused;
    const word_form unknown{gram_case::nominative, gender::masculine, false, false};
    if ((std::strcmp(x.governor, "ok") == 0 || std::strcmp(x.governor, "około") == 0) &&
        case_after_preposition(x.before_governor, unknown, unused)) {
        x.governor = x.before_governor;
        x.before_governor = before(n, 2);
    }
    x.wanted = case_in_front(x.governor, next, counted, x.governed, x.before_governor);
    return x;
}

reading_context ordinal_context(const text_normaliser &n, const char *noun)
{
    reading_context x{before(n, 0), before(n, 1), gram_case::nominative, gender::masculine, false, false, false};
    if (!take_joined(n, true, x))
        ordinal_agreement(x.governor, noun, x.wanted, x.wanted_gender, x.plural);
    return x;
}

reading_context noun_context(const text_normaliser &n, const char *next)
{
    reading_context x{before(n, 0), before(n, 1), gram_case::nominative, gender::masculine, false, false, false};
    const char *p = x.governor;
    const word_form as_noun{gram_case::locative, gender::masculine, false, true};
    if (governs_genitive(p)) {
        x.wanted = gram_case::genitive;  // "na podstawie art. 148", "na rogu ul. Lipowej"
        x.governed = true;
    } else if (case_after_preposition(p, as_noun, x.wanted)) {
        x.governed = true;
        if (std::strcmp(p, "z") == 0 || std::strcmp(p, "ze") == 0) {
            // "zgodnie z art. 7" the instrumental, "z ul. Polnej" the genitive;
            // an ending after it may tell the instrumental
            const std::size_t len = std::strlen(next);
            const bool instrumental = instrumental_after_z(x.before_governor) ||
                                      (len > 2 && (std::strcmp(next + len - 2, "im") == 0 ||
                                                   std::strcmp(next + len - 2, "ym") == 0 ||
                                                   std::strcmp(next + len - 2, "em") == 0 ||
                                                   (len > 3 && std::strcmp(next + len - 2, "ą") == 0)));
            x.wanted = instrumental ? gram_case::instrumental : gram_case::genitive;
        }
    }
    return x;
}

} // namespace reading
} // namespace orvena
