/*
 * Builds the SSML for one message according to its kind. Text is taken as a finished document and
 * at most gets a say-as element around its body, while characters, key names and icon names are
 * escaped and put into a new speak element. Key names are first looked up in a table, whole and
 * then part by part. No state is kept between calls.
 */
#include "speechd/message_text.h"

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

std::string document_for(message_kind kind, const std::string &message, bool spelling)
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
        // In "<speak>kot</speak>" the body runs from 7 to 10, and only "kot" is enclosed. The body
        // is not escaped here because it is already markup.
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
        // An icon named "new-mail_2" is read as "new mail 2".
        for (char &c : words)
            if (c == '_' || c == '-')
                c = ' ';
        return "<speak>" + escaped_for_xml(words) + "</speak>";
    }
    }
    return message;
}

} // namespace orvena_speechd
