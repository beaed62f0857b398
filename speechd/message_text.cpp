#include "speechd/message_text.h"

#include <cstdint>
#include <cstring>

namespace orvena_speechd {

namespace {

constexpr const char spelled_open[] = "<say-as interpret-as=\"characters\">";
constexpr const char spelled_close[] = "</say-as>";

struct key_word {
    const char *key;
    const char *spoken;
};

// Key names as speech-dispatcher gives them, in Polish.
constexpr key_word key_words[] = {
    {"space", "spacja"},        {"underscore", "podkreślnik"}, {"double-quote", "cudzysłów"},
    {"alt", "alt"},             {"control", "kontrol"},        {"hyper", "hiper"},
    {"meta", "meta"},           {"shift", "szift"},            {"super", "super"},
    {"backspace", "backspace"}, {"break", "break"},            {"delete", "delete"},
    {"down", "strzałka w dół"}, {"end", "end"},                {"enter", "enter"},
    {"escape", "escape"},       {"home", "home"},              {"insert", "insert"},
    {"left", "strzałka w lewo"}, {"menu", "menu"},             {"next", "page down"},
    {"num-lock", "num lock"},   {"pause", "pauza"},            {"print", "print screen"},
    {"prior", "page up"},       {"return", "enter"},           {"right", "strzałka w prawo"},
    {"scroll-lock", "scroll lock"}, {"tab", "tabulator"},      {"up", "strzałka w górę"},
    {"window", "windows"},      {"kp-enter", "enter numeryczny"},
};

// Compares the size with the length that the UTF-8 lead byte announces: "ą" starts with 0xC4,
// which means two bytes, and has two. The bytes after the lead are not checked.
bool is_one_character(const std::string &text)
{
    if (text.empty())
        return false;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.size() == length;
}

std::string spelled(const std::string &text)
{
    return std::string(spelled_open) + escaped_for_xml(text) + spelled_close;
}

const char *spoken_key(const std::string &key)
{
    for (const key_word &word : key_words)
        if (key == word.key)
            return word.spoken;
    // Null tells key_document that the table has no word, so it splits, spells or reads the name
    // as it stands.
    return nullptr;
}

// A key name: its parts joined by '_' (shift_a), each read as a word or,
// when one character, spelled.
std::string key_document(const std::string &key)
{
    if (const char *spoken = spoken_key(key))
        return escaped_for_xml(spoken);
    // For "shift_a" the first part gives "szift" and the second, one character, is spelled, with a
    // blank between them.
    std::string out;
    std::size_t start = 0;
    while (start < key.size()) {
        std::size_t end = key.find('_', start);
        if (end == std::string::npos)
            end = key.size();
        const std::string part = key.substr(start, end - start);
        start = end + 1;
        // Leading or doubled underscores give empty parts, which add neither text nor a blank.
        if (part.empty())
            continue;
        if (!out.empty())
            out += ' ';
        if (const char *spoken = spoken_key(part))
            out += escaped_for_xml(spoken);
        else
            out += is_one_character(part) ? spelled(part) : escaped_for_xml(part);
    }
    return out;
}

// Where the body of a <speak> document begins and ends; the whole text when
// it is not one.
void speak_body(const std::string &document, std::size_t &begin, std::size_t &end)
{
    // A begin of 0 doubles as the sign that no body was found, since a real body starts behind its
    // opening tag.
    begin = 0;
    end = document.size();
    const std::size_t open = document.find("<speak");
    if (open == std::string::npos)
        return;
    const std::size_t open_end = document.find('>', open);
    const std::size_t close = document.rfind("</speak>");
    // A missing tag end, a missing or too early closing tag, and a self-closed <speak/> all leave
    // the whole-text range in place.
    if (open_end == std::string::npos || close == std::string::npos || close < open_end ||
        document[open_end - 1] == '/')
        return;
    begin = open_end + 1;
    end = close;
}

// The parts of a document that hold no references: each from its opening
// to the first closing after it.
struct passage {
    const char *opening;
    const char *closing;
};
constexpr passage passages[] = {{"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<?", "?>"}};

bool is_control(uint32_t c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

bool starts_at(const std::string &text, std::size_t at, const char *prefix)
{
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

// The length of the character reference "&#digits;" or "&#xhex;" at at when
// it refers to a control character, else 0.
std::size_t control_reference_at(const std::string &text, std::size_t at)
{
    std::size_t k = at + 2;
    uint32_t base = 10;
    if (k < text.size() && text[k] == 'x') {
        base = 16;
        ++k;
    }
    const std::size_t first_digit = k;
    uint32_t value = 0;
    for (; k < text.size(); ++k) {
        const char c = text[k];
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else
            break;
        // Past the controls the value stops growing: any run of digits is read without overflow.
        if (value < 0x20)
            value = value * base + digit;
    }
    if (k == first_digit || k == text.size() || text[k] != ';' || !is_control(value))
        return 0;
    return k + 1 - at;
}

} // namespace

std::string escaped_for_xml(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    // Works in a single pass over the input, so the '&' of an inserted entity is not escaped
    // again.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string with_controls_as_blanks(const std::string &document)
{
    std::string out;
    out.reserve(document.size());
    std::size_t at = 0;
    while (at < document.size()) {
        const char c = document[at];
        if (c == '&' && starts_at(document, at, "&#")) {
            if (const std::size_t length = control_reference_at(document, at)) {
                out += ' ';
                at += length;
                continue;
            }
        }
        // A CDATA section, a comment or a processing instruction is copied
        // to its end with its references as they stand (and whatever looks
        // like the start of another inside it); only its control bytes
        // become blanks.
        std::size_t end = at + 1;
        if (c == '<') {
            for (const passage &p : passages) {
                if (!starts_at(document, at, p.opening))
                    continue;
                end = document.find(p.closing, at + std::strlen(p.opening));
                end = end == std::string::npos ? document.size() : end + std::strlen(p.closing);
                break;
            }
        }
        // UTF-8 never uses a byte below 0x80 inside a longer character.
        for (; at < end; ++at)
            out += is_control(static_cast<unsigned char>(document[at])) ? ' ' : document[at];
    }
    return out;
}

namespace {

// The document as written, before its control characters are read as blanks.
std::string written_document_for(message_kind kind, const std::string &message, bool spelling)
{
    switch (kind) {
    case message_kind::text: {
        if (!spelling)
            return message;
        std::size_t begin = 0;
        std::size_t end = 0;
        speak_body(message, begin, end);
        if (begin == 0)
            return message;
        return message.substr(0, begin) + spelled_open + message.substr(begin, end - begin) + spelled_close +
               message.substr(end);
    }
    case message_kind::character:
        // The server sends the word "space" for a blank.
        return "<speak>" + spelled(message == "space" ? std::string(" ") : message) + "</speak>";
    case message_kind::key:
        return "<speak>" + key_document(message) + "</speak>";
    case message_kind::sound_icon: {
        std::string words = message;
        for (char &c : words)
            if (c == '_' || c == '-')
                c = ' ';
        return "<speak>" + escaped_for_xml(words) + "</speak>";
    }
    }
    return message;
}

} // namespace

std::string document_for(message_kind kind, const std::string &message, bool spelling)
{
    return with_controls_as_blanks(written_document_for(kind, message, spelling));
}

} // namespace orvena_speechd
