// The SSML document the engine speaks for a message of the server.
//
// SPEAK brings an SSML document already; with spelling on, its text is
// read letter by letter. CHAR brings one character, KEY a key name
// ("a", "shift_a", "kp-enter", "space") and SOUND_ICON an icon name; each
// becomes a small document of its own, its text escaped.
//
// Control characters (C0 other than tab, line feed and carriage return: BEL,
// ESC, form feed...) mean nothing to a listener and are no part of XML; a
// terminal line or a pasted text brings them all the same. Each one, written
// or as a character reference (&#7;, &#x1b;), is read as a blank wherever it
// stands, in text and attribute values alike, so that the rest is spoken; a
// CDATA section, a comment or a processing instruction keeps its references
// as written.
#pragma once

#include <string>

namespace orvena_speechd {

enum class message_kind { text, character, key, sound_icon };

std::string document_for(message_kind kind, const std::string &message, bool spelling);

// The document with its control characters as blanks (unchanged when it has none).
std::string with_controls_as_blanks(const std::string &document);

// The text with the five characters XML gives a meaning escaped.
std::string escaped_for_xml(const std::string &text);

} // namespace orvena_speechd
