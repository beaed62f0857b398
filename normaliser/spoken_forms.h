// Polish words for what is read out rather than read: the names of the
// letters and punctuation marks, the ordinal numbers and the months. The
// words are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvena {

// The name of a letter as Polish readers spell it ("be", "ce", "cie",
// "jot", "igrek"), for a lower-case letter of Polish or q, v, x; nullptr
// for anything else.
const char *letter_name(char32_t lower_case_letter);

// The name of a punctuation mark or symbol as Polish spelling says it
// ("kropka", "przecinek", "nawias otwierający", "małpa"); nullptr for a
// letter, a digit, a blank or a mark without a name here.
const char *punctuation_name(char32_t mark);

// Grammatical forms an ordinal is written in.
enum class ordinal_form { nominative, genitive };

// Writes the ordinal of value (1 to 999999) in the masculine form asked
// for, e.g. 24 "dwudziesty czwarty", 2026 in the genitive "dwa tysiące
// dwudziestego szóstego", into out (NUL-terminated, at most size bytes).
// The part in front of the last hundreds stays a cardinal, as Polish says
// it. Returns false when value is out of range or the words do not fit.
bool write_ordinal(uint32_t value, ordinal_form form, char *out, std::size_t size);

// The month (1 to 12) in the genitive ("grudnia"), nullptr otherwise.
const char *month_genitive(uint32_t month);

} // namespace orvena
