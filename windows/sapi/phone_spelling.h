// A pronunciation given as phone IDs, written as Polish spelling for the
// engine to read. Polish has no phone set of its own in the speech
// interface: its phone IDs are those of the universal set, the IPA
// characters' code points, a tie (U+0361) joining the parts of an
// affricate and a tilde (U+0303) following a nasal vowel.
#ifndef ORVENA_SAPI_PHONE_SPELLING_H
#define ORVENA_SAPI_PHONE_SPELLING_H

#include <string>

namespace orvena_sapi {

// Replaces spelling with the Polish spelling of phones (ended by 0), e.g.
// "k ɔ t" "kot", "t͡ʂ ɛ ɕ t͡ɕ" "cześć", "pʲ ɛ s" "pies". Stress, length
// and syllable marks and diacritics without a Polish letter are passed
// over. False, with spelling empty, when a phone has no Polish spelling
// (a phone of another language's set, one marked as the engine's own with
// the high bit, or a sound Polish does not have) or there is no phone.
bool spell_phones(const wchar_t *phones, std::wstring &spelling);

} // namespace orvena_sapi

#endif
