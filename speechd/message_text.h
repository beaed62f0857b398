// The SSML document the engine speaks for a message of the server.
//
// SPEAK brings an SSML document already; with spelling on, its text is
// read letter by letter. CHAR brings one character, KEY a key name
// ("a", "shift_a", "kp-enter", "space") and SOUND_ICON an icon name; each
// becomes a small document of its own, its text escaped.
#pragma once

#include <string>

namespace orvena_speechd {

enum class message_kind { text, character, key, sound_icon };

std::string document_for(message_kind kind, const std::string &message, bool spelling);

// The text with the five characters XML gives a meaning escaped.
std::string escaped_for_xml(const std::string &text);

} // namespace orvena_speechd
