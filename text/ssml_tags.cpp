#include "text/ssml_reader.h"

#include <algorithm>

#include "text/ipa_spelling.h"
#include "text/ssml_markup.h"

// The markup after a '<': start tags with their attributes, end tags, and
// the openings of comments, processing instructions and CDATA sections.

namespace orvena {

using namespace ssml_markup;

// After a '<' in content.
bool ssml_reader::read_markup(const decoded_char &open)
{
    decoded_char c;
    if (!pull(c))
        return fail(end_offset_, end_inside_tag);
    if (c.value == '/')
        return read_end_tag(open);
    if (c.value == '?')
        return skip_processing_instruction();
    if (c.value == '!') {
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
        if (c.value == '-') {
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
            if (c.value == '-')
                return skip_comment();
        } else if (c.value == '[') {
            return start_cdata(open);
        } else if (c.value == 'D') {
            return fail(open.offset, "document type declarations are not supported");
        }
        return fail(c.offset, "'<!' must begin a comment or a CDATA section");
    }
    if (is_name_start(c.value))
        return read_start_tag(open, c);
    stray_ = true;
    return fail(open.offset, "'<' must begin a tag (write &lt;)");
}

// Comments and processing instructions are skipped a character at a time
// by next(), so that input in parts may end inside them.
bool ssml_reader::skip_comment()
{
    in_comment_ = true;
    comment_dashes_ = 0;
    return true;
}

bool ssml_reader::skip_processing_instruction()
{
    in_instruction_ = true;
    after_question_mark_ = false;
    return true;
}

// After "<![".
bool ssml_reader::start_cdata(const decoded_char &open)
{
    for (const char *rest = "CDATA["; *rest != '\0'; ++rest) {
        decoded_char c;
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
        if (c.value != static_cast<char32_t>(*rest))
            return fail(c.offset, "'<![' must begin a CDATA section");
    }
    if (root_closed_ && !lenient_)
        return fail(open.offset, "characters after the root element");
    started_ = true;
    in_cdata_ = true;
    held_brackets_ = 0;
    return true;
}

// A name starting at c; c is left at the character after it.
bool ssml_reader::read_name(decoded_char &c, char32_t *name, std::size_t &length)
{
    length = 0;
    while (is_name_char(c.value)) {
        if (length == ssml_longest_name)
            return fail(c.offset, "name longer than 32 characters");
        name[length++] = c.value;
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
    }
    return true;
}

bool ssml_reader::read_end_tag(const decoded_char &open)
{
    decoded_char c;
    if (!pull(c))
        return fail(end_offset_, end_inside_tag);
    if (!is_name_start(c.value))
        return fail(c.offset, "'</' must be followed by a name");
    char32_t name[ssml_longest_name];
    std::size_t length;
    if (!read_name(c, name, length))
        return false;
    while (is_space(c.value))
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
    if (c.value != '>')
        return fail(c.offset, "unexpected character in an end tag");
    const std::size_t end = c.offset + c.length;
    if (lenient_) {
        // Closes the open element of its name and those inside it; an end
        // tag that closes nothing is dropped.
        for (std::size_t k = depth_; k > 0; --k)
            if (same_name(name, length, stack_[k - 1].name, stack_[k - 1].name_length)) {
                begin_closing(k - 1, open.offset, end - open.offset);
                break;
            }
        return true;
    }
    if (depth_ == 0) {
        if (root_closed_)
            return fail(open.offset, "characters after the root element");
        return fail_naming(open.offset, "</", name, length, "> closes no element", nullptr, "");
    }
    const open_element &top = stack_[depth_ - 1];
    if (!same_name(name, length, top.name, top.name_length))
        return fail_naming(open.offset, "</", name, length, "> closes ", &top, "");
    close_top(open.offset, end - open.offset);
    return true;
}

bool ssml_reader::read_start_tag(const decoded_char &open, decoded_char c)
{
    tag t;
    t.offset = open.offset;
    t.empty = false;
    t.attribute_count = 0;
    t.has_time = t.has_strength = t.has_text = false;
    t.ipa = true;  // the alphabet SSML assumes
    t.known_alphabet = true;
    if (!read_name(c, t.name, t.name_length))
        return false;
    t.element_role = role_of(t.name, t.name_length);

    if (root_closed_ && !lenient_)
        return fail(open.offset, "characters after the root element");
    if (t.element_role == role::speak) {
        if (started_)
            return fail(open.offset, "<speak> is allowed only as the root element");
        rooted_ = true;
    }
    started_ = true;

    t.item = blank_item(items_for(t.element_role).start, open.offset, 0);
    if (!read_attributes(t, c))
        return false;
    t.end = c.offset + c.length;
    t.item.length = t.end - t.offset;
    return open_tag(t);
}

// The attributes up to and including the tag's '>' (left in c).
bool ssml_reader::read_attributes(tag &t, decoded_char &c)
{
    for (;;) {
        bool spaced = false;
        while (is_space(c.value)) {
            spaced = true;
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
        }
        if (c.value == '>')
            return true;
        if (c.value == '/') {
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
            if (c.value != '>')
                return fail(c.offset, "'/' in a tag must be followed by '>'");
            t.empty = true;
            return true;
        }
        if (!is_name_start(c.value))
            return fail(c.offset, "unexpected character in a tag");
        if (!spaced)
            return fail(c.offset, "attributes must be separated by spaces");
        if (t.attribute_count == ssml_most_attributes)
            return fail(c.offset, "more than 16 attributes in a tag");

        const decoded_char name_start = c;
        char32_t *name = t.attribute_names[t.attribute_count];
        std::size_t &name_length = t.attribute_lengths[t.attribute_count];
        if (!read_name(c, name, name_length))
            return false;
        for (std::size_t k = 0; k < t.attribute_count; ++k)
            if (same_name(name, name_length, t.attribute_names[k], t.attribute_lengths[k]))
                return fail(name_start.offset, "repeated attribute");
        ++t.attribute_count;

        while (is_space(c.value))
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
        if (c.value != '=')
            return fail(c.offset, "attribute without a value");
        do {
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
        } while (is_space(c.value));
        if (c.value != '"' && c.value != '\'')
            return fail(c.offset, "attribute value without quotes");
        if (!read_attribute_value(t, name, name_length, c))
            return false;
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
    }
}

// From the opening quote in c to the closing one, left in c. The value goes
// where the attribute's meaning wants it and is interpreted there.
bool ssml_reader::read_attribute_value(tag &t, const char32_t *name, std::size_t name_length, decoded_char &c)
{
    const char32_t *local;
    std::size_t local_length;
    local_name(name, name_length, local, local_length);
    const ssml_attribute meaning = meaning_of(t.element_role, local, local_length);
    char32_t *into = value_;
    if (meaning == ssml_attribute::alias || meaning == ssml_attribute::mark_name || meaning == ssml_attribute::format)
        into = text_;
    else if (meaning == ssml_attribute::detail)
        into = detail_;

    std::size_t length = 0;
    std::size_t value_offset = 0;
    if (!read_quoted_value(c, into, length, value_offset))
        return false;
    if (t.element_role == role::phoneme && is_named(local, local_length, "alphabet")) {
        static constexpr char32_t ipa[] = U"ipa", polish[] = U"x-polish";
        t.ipa = length == 3 && std::equal(value_, value_ + 3, ipa);
        t.known_alphabet = t.ipa || (length == 8 && std::equal(value_, value_ + 8, polish));
    }
    if (meaning == ssml_attribute::ignored)
        return true;
    return keep_attribute_value(t, meaning, into, length, value_offset);
}

// The characters between the quotes, references decoded, into into; c goes
// from the opening quote to the closing one.
bool ssml_reader::read_quoted_value(decoded_char &c, char32_t *into, std::size_t &length, std::size_t &value_offset)
{
    const char32_t quote = c.value;
    length = 0;
    if (!pull(c))
        return fail(end_offset_, end_inside_tag);
    value_offset = c.offset;
    while (c.value != quote) {
        decoded_char v = c;
        if (c.value == '<')
            return fail(c.offset, "'<' in an attribute value");
        if (c.value == '&' && !read_reference(c, v))
            return false;
        if (is_control(v.value))
            return fail(v.offset, "control character in an attribute value");
        // A tab or line break written in a value reads as a blank, as XML
        // has it (one given by a reference stays).
        if (c.value != '&' && is_space(v.value))
            v.value = ' ';
        if (length == ssml_longest_value)
            return fail(v.offset, "attribute value longer than 1024 characters");
        into[length++] = v.value;
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
    }
    return true;
}

// A value read into into, kept as written in the tag's item or interpreted
// into it.
bool ssml_reader::keep_attribute_value(tag &t, ssml_attribute meaning, const char32_t *into, std::size_t length,
                                       std::size_t value_offset)
{
    if (into == text_) {
        t.has_text = true;
        t.item.text = text_;
        t.item.text_length = length;
        return true;
    }
    if (into == detail_) {
        t.item.detail = detail_;
        t.item.detail_length = length;
        return true;
    }
    const char *problem = interpret_ssml_value(meaning, value_, length, t.item);
    if (problem != nullptr)
        return fail(value_offset, problem);
    if (meaning == ssml_attribute::time)
        t.has_time = true;
    if (meaning == ssml_attribute::strength)
        t.has_strength = true;
    return true;
}

// The items of a start tag read whole, and the element opened.
bool ssml_reader::open_tag(tag &t)
{
    // A phoneme element is read as its ph, in Polish spelling, instead of
    // its content; without a ph it can be read from, its content is spoken.
    if (t.element_role == role::phoneme) {
        std::size_t length = t.has_text && t.known_alphabet ? t.item.text_length : 0;
        if (length > 0 && t.ipa) {
            char32_t spelled[ssml_longest_value];
            length = ipa_to_polish_spelling(text_, length, spelled, ssml_longest_value);
            std::copy(spelled, spelled + length, text_);
            t.item.text_length = length;
        }
        if (length == 0) {
            t.element_role = role::other;
            t.item = blank_item(items_for(role::other).start, t.offset, t.item.length);
        }
    }
    const role r = t.element_role;
    if (r == role::sub && !t.has_text)
        return fail(t.offset, "<sub> without an alias");
    if (r == role::mark && !t.has_text)
        return fail(t.offset, "<mark> without a name");
    if (r == role::pause) {
        t.item.break_timed = t.has_time;
        if (t.has_time && !t.has_strength)
            t.item.strength = ssml_strength::unspecified;
    }
    if (!t.empty) {
        if (depth_ == ssml_deepest_nesting)
            return fail(t.offset, "elements nested deeper than 64");
        open_element &e = stack_[depth_++];
        e.element_role = static_cast<uint8_t>(r);
        e.offset = t.offset;
        e.name_length = t.name_length;
        for (std::size_t k = 0; k < t.name_length; ++k)
            e.name[k] = t.name[k];
    }
    const role_items &items = items_for(r);
    if (items.has_items && !hidden()) {
        queue(t.item);
        if (t.empty && items.end != items.start)
            queue(blank_item(items.end, t.offset, t.item.length));
    }
    if (!t.empty && hides_content(r))
        ++hidden_depth_;
    if (t.empty && r == role::speak)
        root_closed_ = true;
    return true;
}

} // namespace orvena
