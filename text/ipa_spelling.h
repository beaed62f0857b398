// IPA as Polish spelling: the transcription of an SSML phoneme element
// ("ˈvindɔws", "pɔˈdzbjur") in the letters a Polish reader reads the same
// sounds from ("windołs"), so that it is spoken like any other text.
#pragma once

#include <cstddef>

namespace orvena {

// Writes the spelling of the IPA text (count characters) into out (at most
// capacity characters) and returns its length; 0 when a symbol is not a
// sound of Polish or the spelling does not fit. Stress and length marks,
// syllable dots and tie bars are passed over; a palatalised consonant
// before a vowel takes i (mʲa: mia).
std::size_t ipa_to_polish_spelling(const char32_t *ipa, std::size_t count, char32_t *out, std::size_t capacity);

} // namespace orvena
