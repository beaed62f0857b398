#include "pronunciation/postlexical_rules.h"

#include <cstring>

#include "core/engine_context.h"
#include "pronunciation/phoneme_classes.h"

namespace orvena {
namespace {

// One position of the phrase, its lead-in taken onto the sound behind it.
struct token {
    byte code;
    byte lead_in;   // the lead-in in front of it, 0 for none
    bool changed;   // a rule changed the sound, so the lead-in is its own again
    bool nasal_spelling;
    bool joined;    // a word boundary the rules treat as inside a word
};

constexpr int32_t most_tokens = phoneme_capacity + 1;
// A token a rule took out; not written.
constexpr byte removed = 0xFE;

struct phrase_tokens {
    token t[most_tokens];
    int32_t n = 0;
    uint32_t fired = 0;
};

bool is_sonorant(byte code)
{
    return code == code_j || code == code_l || code == code_l_stroke || code == code_r || code == code_m ||
           code == code_n || code == code_n_soft;
}

// The next spoken sound after token i, -1 at the end; boundary tells
// whether a word boundary lies between.
int32_t next_sound(const phrase_tokens &p, int32_t i, bool &boundary)
{
    boundary = false;
    for (int32_t k = i + 1; k < p.n; ++k) {
        if (p.t[k].code == word_boundary_marker)
            boundary = true;
        else if (is_spoken_sound(p.t[k].code))
            return k;
    }
    return -1;
}

int32_t previous_sound(const phrase_tokens &p, int32_t i, bool &boundary)
{
    boundary = false;
    for (int32_t k = i - 1; k >= 0; --k) {
        if (p.t[k].code == word_boundary_marker)
            boundary = true;
        else if (is_spoken_sound(p.t[k].code))
            return k;
    }
    return -1;
}

void set_sound(phrase_tokens &p, int32_t i, byte code, uint32_t rule)
{
    if (p.t[i].code == code)
        return;
    p.t[i].code = code;
    p.t[i].changed = true;
    p.fired |= rule;
}

bool insert_after(phrase_tokens &p, int32_t i, byte code)
{
    if (p.n == most_tokens)
        return false;
    std::memmove(p.t + i + 2, p.t + i + 1, static_cast<std::size_t>(p.n - i - 1) * sizeof(token));
    p.t[i + 1] = {code, 0, true, p.t[i].nasal_spelling, false};
    ++p.n;
    return true;
}

// The nasal consonant heard before a stop or affricate, 0 for other sounds.
byte nasal_before(byte code)
{
    switch (code) {
    case code_p: case code_b:
        return code_m;
    case code_t: case code_d: case code_c: case code_dz: case code_c_hard: case code_dz_hard: case code_k:
    case code_g:
        return code_n;
    case code_c_soft: case code_dz_soft:
        return code_n_soft;
    default:
        return 0;
    }
}

bool is_nasal_consonant(byte code) { return code == code_m || code == code_n || code == code_n_soft; }

bool apply_nasal_vowels(phrase_tokens &p)
{
    for (int32_t i = 0; i < p.n; ++i) {
        const byte code = p.t[i].code;
        if (code != code_e_nasal && code != code_o_nasal && !(p.t[i].nasal_spelling && is_nasal_consonant(code)))
            continue;
        bool boundary = false;
        const int32_t next = next_sound(p, i, boundary);
        const byte following = next >= 0 && !boundary ? p.t[next].code : 0;
        if (code == code_e_nasal || code == code_o_nasal) {
            const byte plain = code == code_e_nasal ? code_e : code_o;
            if (following == 0) {
                if (code == code_e_nasal)
                    set_sound(p, i, code_e, rule_nasal_vowels);
            } else if (const byte nasal = nasal_before(following)) {
                set_sound(p, i, plain, rule_nasal_vowels);
                if (!insert_after(p, i, nasal))
                    return false;
            } else if (following == code_l || following == code_l_stroke) {
                set_sound(p, i, plain, rule_nasal_vowels);
            }
        } else if (code == code_n && p.t[i].nasal_spelling && following == code_d) {
            // The rules split the dz and dź behind ę in d z, d ź ("nędza",
            // "wędzić", "sędzia"), and a final dź in d ś ("łabędź"): the
            // affricate takes the voicing of the fricative.
            bool apart = false;
            const int32_t z = next_sound(p, next, apart);
            const byte fricative = z >= 0 && !apart ? p.t[z].code : 0;
            if (fricative == code_z_soft || fricative == code_s_soft || fricative == code_z) {
                const bool soft = fricative != code_z;
                if (soft)
                    set_sound(p, i, code_n_soft, rule_nasal_vowels);
                const byte affricate = fricative == code_s_soft ? code_c_soft : soft ? code_dz_soft : code_dz;
                set_sound(p, next, affricate, rule_nasal_vowels);
                p.t[z].code = removed;
                p.t[z].lead_in = 0;
            }
        } else if (is_nasal_consonant(code) && p.t[i].nasal_spelling && following != 0) {
            bool before_boundary = false;
            const int32_t previous = previous_sound(p, i, before_boundary);
            const byte vowel = previous >= 0 && !before_boundary ? p.t[previous].code : 0;
            const byte nasal = nasal_before(following);
            if ((vowel == code_e || vowel == code_o) && nasal != 0)
                set_sound(p, i, nasal, rule_nasal_vowels);
        }
    }
    return true;
}

// The neighbouring sounds of every token, found in one pass each way: the
// voicing rules look at them for every obstruent.
struct neighbours {
    int16_t next[most_tokens];  // -1 at the end
    int16_t previous[most_tokens];
    bool boundary_after[most_tokens];   // a word boundary before next
    bool boundary_before[most_tokens];  // a word boundary after previous
};

void find_neighbours(const phrase_tokens &p, neighbours &n)
{
    int16_t next = -1;
    bool boundary = false;
    for (int32_t k = p.n - 1; k >= 0; --k) {
        n.next[k] = next;
        n.boundary_after[k] = boundary;
        if (p.t[k].code == word_boundary_marker) {
            boundary = boundary || !p.t[k].joined;
        } else if (is_spoken_sound(p.t[k].code)) {
            next = static_cast<int16_t>(k);
            boundary = false;
        }
    }
    int16_t previous = -1;
    boundary = false;
    for (int32_t k = 0; k < p.n; ++k) {
        n.previous[k] = previous;
        n.boundary_before[k] = boundary;
        if (p.t[k].code == word_boundary_marker) {
            boundary = boundary || !p.t[k].joined;
        } else if (is_spoken_sound(p.t[k].code)) {
            previous = static_cast<int16_t>(k);
            boundary = false;
        }
    }
}

// Whether token i is the only sound of its word.
bool is_lone_sound(const neighbours &n, int32_t i)
{
    return (n.previous[i] < 0 || n.boundary_before[i]) && (n.next[i] < 0 || n.boundary_after[i]);
}

// Whether only sonorant consonants other than j follow token i to the end
// of its word.
bool ends_word_behind_sonorants(const phrase_tokens &p, const neighbours &n, int32_t i)
{
    bool any = false;
    int32_t k = i;
    while (n.next[k] >= 0 && !n.boundary_after[k]) {
        k = n.next[k];
        if (!is_sonorant(p.t[k].code) || p.t[k].code == code_j)
            return false;
        any = true;
    }
    return any;
}

void apply_voicing(phrase_tokens &p, bool pause_at_end)
{
    neighbours n;
    find_neighbours(p, n);
    // Right to left, so a cluster takes the voicing of its last obstruent.
    for (int32_t i = p.n - 1; i >= 0; --i) {
        const byte code = p.t[i].code;
        if (!is_obstruent(code) || voicing_partner(code) == code)
            continue;
        const int32_t next = n.next[i];
        const bool boundary = n.boundary_after[i];
        const uint32_t across = boundary ? rule_voicing_across_words : rule_voicing_in_word;
        if (next < 0) {
            if (pause_at_end && is_voiced_obstruent(code))
                set_sound(p, i, voicing_partner(code), rule_final_devoicing);
            continue;
        }
        const byte following = p.t[next].code;
        if (is_voiceless_obstruent(following)) {
            if (is_voiced_obstruent(code))
                set_sound(p, i, voicing_partner(code), across);
        } else if (is_voiced_obstruent(following) && following != code_w) {
            if (is_voiceless_obstruent(code))
                set_sound(p, i, voicing_partner(code), across);
        } else if (boundary) {
            // Before a vowel, a sonorant or w of the next word.
            if (is_voiced_obstruent(code) && !is_lone_sound(n, i))
                set_sound(p, i, voicing_partner(code), rule_final_devoicing);
        } else if (is_voiced_obstruent(code) && ends_word_behind_sonorants(p, n, i) &&
                   !(following == code_m && (code == code_z || code == code_z_soft || code == code_z_hard))) {
            // -izm keeps its z.
            set_sound(p, i, voicing_partner(code), rule_final_devoicing);
        }
    }
    // w and ż behind a voiceless obstruent of the same word.
    for (int32_t i = 0; i < p.n; ++i) {
        const byte code = p.t[i].code;
        if (code != code_w && code != code_z_hard)
            continue;
        const int32_t previous = n.previous[i];
        if (previous >= 0 && !n.boundary_before[i] && is_voiceless_obstruent(p.t[previous].code))
            set_sound(p, i, voicing_partner(code), rule_voicing_in_word);
    }
}

// Whether any rule could change the phrase: one pass over its sounds that
// never says no where a rule would fire (it may say yes where none does).
// Most phrases of everyday text need no change, and are spared the rest.
bool may_change(const byte *phoneme_string, int32_t count, const bool *nasal_spelling)
{
    byte previous = 0;       // the sound before, 0 at the start
    bool boundary = false;   // a word boundary since it
    bool behind_sonorants = false;  // a voiced obstruent, then sonorants only, in this word
    for (int32_t i = 0; i <= count; ++i) {
        const byte code = phoneme_string[i];
        if (code == word_boundary_marker) {
            if (behind_sonorants)
                return true;
            boundary = true;
            continue;
        }
        if (!is_spoken_sound(code))
            continue;
        if (code == code_e_nasal || code == code_o_nasal ||
            (nasal_spelling != nullptr && nasal_spelling[i] && (code == code_n || code == code_m || code == code_n_soft)))
            return true;
        if (is_obstruent(previous) && voicing_partner(previous) != previous) {
            const bool voiced = is_voiced_obstruent(previous);
            if (is_voiceless_obstruent(code)) {
                if (voiced)
                    return true;
            } else if (is_voiced_obstruent(code) && code != code_w) {
                if (!voiced)
                    return true;
            } else if (voiced && boundary) {
                return true;
            } else if (voiced && is_sonorant(code) && code != code_j) {
                behind_sonorants = true;
            }
        }
        if ((code == code_w || code == code_z_hard) && !boundary && is_voiceless_obstruent(previous))
            return true;
        if (!is_sonorant(code) || code == code_j)
            behind_sonorants = false;
        previous = code;
        boundary = false;
    }
    return behind_sonorants || is_voiced_obstruent(previous);
}

} // namespace

int32_t apply_postlexical_rules(byte *phoneme_string, int32_t count, const bool *nasal_spelling, uint32_t *changed,
                                const bool *joined)
{
    if (changed != nullptr)
        *changed = 0;
    if (count < 1 || count >= phoneme_capacity || !may_change(phoneme_string, count, nasal_spelling))
        return count;
    phrase_tokens p;
    byte lead_in = 0;
    for (int32_t i = 0; i <= count; ++i) {
        const byte code = phoneme_string[i];
        if (is_lead_in(code) && i < count && is_spoken_sound(phoneme_string[i + 1]) && lead_in == 0) {
            lead_in = code;
            continue;
        }
        p.t[p.n++] = {code, lead_in, false, nasal_spelling != nullptr && nasal_spelling[i],
                      joined != nullptr && joined[i]};
        lead_in = 0;
    }
    // The end markers: a pause, or a word boundary where the text goes on.
    const bool pause_at_end = phoneme_string[count] == pause_marker;
    if (!apply_nasal_vowels(p))
        return count;
    apply_voicing(p, pause_at_end);
    if (p.fired == 0)
        return count;

    // Written out only when it fits.
    int32_t length = 0;
    for (int32_t i = 0; i < p.n; ++i) {
        const token &t = p.t[i];
        if (t.code == removed)
            continue;
        const byte lead = t.changed ? lead_in_of(t.code) : t.lead_in;
        length += (lead != 0) + 1;
    }
    if (length > phoneme_capacity)
        return count;
    int32_t k = 0;
    for (int32_t i = 0; i < p.n; ++i) {
        const token &t = p.t[i];
        if (t.code == removed)
            continue;
        const byte lead = t.changed ? lead_in_of(t.code) : t.lead_in;
        if (lead != 0)
            phoneme_string[k++] = lead;
        phoneme_string[k++] = t.code;
    }
    phoneme_string[k] = phoneme_terminator;
    if (changed != nullptr)
        *changed = p.fired;
    return k - 1;
}

} // namespace orvena
