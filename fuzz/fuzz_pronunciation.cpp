// The pronunciation stage over any phrase and any phoneme string.
//   byte 0     bit 0 set: the phrase ends in a full stop (a pause), clear:
//              it goes on; bit 1 set: the text up to the first NUL is also
//              loaded as the user dictionary first; bit 2 set: the rest is
//              a phoneme string for the post-lexical rules alone
//   the rest   Windows-1250 text, read as a request reads its phrase
// The stage ends, keeps the string's word boundaries and end markers and
// its terminator, writes only codes 0 to 43 within the string's capacity,
// and reads the same input alike a second time.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/engine_context.h"
#include "pronunciation/user_dictionary.h"
#include "phonetics/phoneme_codes.h"
#include "phonetics/rule_matcher.h"
#include "pronunciation/postlexical_rules.h"
#include "pronunciation/pronounce_phrase.h"
#include "text/phrase_extraction.h"

namespace {

using orvena::byte;

[[noreturn]] void violation(const char *what)
{
    std::fprintf(stderr, "pronunciation stage violated: %s\n", what);
    std::abort();
}

void check_string(const byte *codes, int32_t count, int32_t boundaries_before, byte end_before)
{
    if (count < 0 || count >= orvena::phoneme_capacity)
        violation("count outside the string");
    if (codes[count + 1] != orvena::phoneme_terminator)
        violation("no terminator behind count");
    int32_t boundaries = 0;
    for (int32_t i = 0; i <= count; ++i) {
        if (codes[i] > orvena::word_boundary_marker)
            violation("a code beyond 43");
        boundaries += codes[i] == orvena::word_boundary_marker;
    }
    if (boundaries != boundaries_before)
        violation("word boundaries added or lost");
    if (codes[count] != end_before)
        violation("the end marker changed");
}

int32_t boundaries_in(const byte *codes, int32_t count)
{
    int32_t n = 0;
    for (int32_t i = 0; i <= count; ++i)
        n += codes[i] == orvena::word_boundary_marker;
    return n;
}

orvena::user_dictionary dictionary;

// Any codes 0 to 43 as a phoneme string, ended by two end markers, through
// the rules between words.
void check_postlexical_rules(byte mode, std::vector<byte> text)
{
    if (text.size() > static_cast<std::size_t>(orvena::phoneme_capacity - 3))
        text.resize(static_cast<std::size_t>(orvena::phoneme_capacity - 3));
    std::vector<byte> codes;
    codes.push_back(orvena::word_boundary_marker);
    for (byte b : text)
        codes.push_back(static_cast<byte>(b % (orvena::word_boundary_marker + 1)));
    const byte end = (mode & 1) != 0 ? orvena::pause_marker : orvena::word_boundary_marker;
    codes.push_back(end);
    codes.push_back(end);
    const auto count = static_cast<int32_t>(codes.size()) - 1;
    codes.push_back(orvena::phoneme_terminator);
    codes.resize(orvena::phoneme_capacity + 1, 0);
    bool nasal[orvena::phoneme_capacity + 1];
    for (std::size_t i = 0; i < codes.size(); ++i)
        nasal[i] = (mode & 8) != 0 && (i % 3) != 0;
    const int32_t boundaries = boundaries_in(codes.data(), count);
    std::vector<byte> again = codes;
    const int32_t after = orvena::apply_postlexical_rules(codes.data(), count, nasal);
    check_string(codes.data(), after, boundaries, end);
    if (orvena::apply_postlexical_rules(again.data(), count, nasal) != after ||
        std::memcmp(again.data(), codes.data(), static_cast<std::size_t>(after) + 2) != 0)
        violation("the same string read twice differs");
}

// The text up to its first NUL as the user's dictionary.
const orvena::user_dictionary *dictionary_of(const std::vector<byte> &text)
{
    const auto *nul = text.empty() ? nullptr : static_cast<const byte *>(std::memchr(text.data(), 0, text.size()));
    const std::size_t length = nul != nullptr ? static_cast<std::size_t>(nul - text.data()) : text.size();
    const orvena::dictionary_result r =
        orvena::load_dictionary(dictionary, reinterpret_cast<const char *>(text.data()), length);
    if (!r.ok && (dictionary.count != 0 || r.line == 0))
        violation("a refused dictionary kept entries or named no line");
    return &dictionary;
}

// The phrase as a request reads it, through the pronunciation stage.
void check_phrase(byte mode, std::vector<byte> text, const orvena::user_dictionary *d)
{
    text.push_back((mode & 1) != 0 ? '.' : 0x1A);
    text.push_back(0);
    byte phrase[orvena::phrase_buffer_size];
    byte letters[orvena::letter_string_size];
    orvena::extract_phrase(phrase, text.data());
    orvena::fold_to_lower_case(phrase);
    if (orvena::make_letter_string(letters, phrase) == 0)
        return;
    byte codes[orvena::phoneme_capacity + 1];
    const int32_t count = orvena::letters_to_phonemes(letters, codes, (mode & 1) != 0 ? '.' : 0x1A);
    if (count < 0)
        return;
    byte again[orvena::phoneme_capacity + 1];
    std::memcpy(again, codes, sizeof codes);
    const int32_t boundaries = boundaries_in(codes, count);
    const byte end = codes[count];
    const int32_t after = orvena::pronounce_phrase(letters, codes, count, d);
    check_string(codes, after, boundaries, end);
    if (orvena::pronounce_phrase(letters, again, count, d) != after ||
        std::memcmp(again, codes, static_cast<std::size_t>(after) + 2) != 0)
        violation("the same phrase read twice differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const byte mode = data[0];
    const std::vector<byte> text(data + 1, data + size);
    if ((mode & 4) != 0)
        check_postlexical_rules(mode, text);
    else
        check_phrase(mode, text, (mode & 2) != 0 ? dictionary_of(text) : nullptr);
    return 0;
}
