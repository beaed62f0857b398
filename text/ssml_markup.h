// What the SSML reader's files share: the elements and attributes it knows,
// the characters of names and blanks, the items it builds and the start tag
// being read. Only the reader's own files include this.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/ssml_reader.h"
#include "text/ssml_values.h"

namespace orvena {
namespace ssml_markup {

// What an element means to the reader.
enum class role : uint8_t {
    other, speak, paragraph, sentence, pause, prosody, say_as, sub, mark, emphasis, phoneme, desc
};

struct role_items {
    bool has_items;
    ssml_item_kind start;
    ssml_item_kind end; // the same as start for elements of one item
};

// The items an element of the role gives.
const role_items &items_for(role r);

inline bool hides_content(role r) { return r == role::sub || r == role::phoneme || r == role::desc; }

inline bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Names are lenient beyond ASCII: any character from U+0080 up may be in one.
inline bool is_name_start(char32_t c) { return is_ascii_letter(c) || c == '_' || c == ':' || c >= 0x80; }

inline bool is_name_char(char32_t c)
{
    return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// C0 controls other than tab, line feed and carriage return are not text.
inline bool is_control(char32_t c) { return c < 0x20 && !is_space(c); }

// The name without its namespace prefix.
void local_name(const char32_t *name, std::size_t length, const char32_t *&local, std::size_t &local_length);

// Exact comparison with an ASCII name.
bool is_named(const char32_t *name, std::size_t length, const char *ascii);

bool same_name(const char32_t *a, std::size_t a_length, const char32_t *b, std::size_t b_length);

// The role of an element by its name, its prefix ignored.
role role_of(const char32_t *name, std::size_t length);

// What an attribute of an element of the role means, by its local name.
ssml_attribute meaning_of(role r, const char32_t *local, std::size_t local_length);

// An item of the kind with every field at its default.
ssml_item blank_item(ssml_item_kind kind, std::size_t offset, std::size_t length);

// A message built in a fixed buffer; what does not fit is cut off.
struct message_builder {
    char *out;
    std::size_t capacity;
    std::size_t used = 0;

    void put(char c);
    void put(const char *s);
    void put_utf8(char32_t c);
    void put(const char32_t *name, std::size_t length);
    void put(std::size_t number);
};

constexpr const char *end_inside_tag = "end of input inside a tag";

} // namespace ssml_markup

// A start tag being read.
struct ssml_reader::tag {
    std::size_t offset; // of its '<'
    std::size_t end;    // past its '>'
    char32_t name[ssml_longest_name];
    std::size_t name_length;
    ssml_markup::role element_role;
    bool empty; // written <name/>
    ssml_item item;
    bool has_time, has_strength, has_text;
    bool ipa;  // a phoneme's ph is IPA (alphabet "ipa"), not Polish spelling ("x-polish")
    bool known_alphabet;
    std::size_t attribute_count;
    char32_t attribute_names[ssml_most_attributes][ssml_longest_name];
    std::size_t attribute_lengths[ssml_most_attributes];
};

} // namespace orvena
