#include "text/ssml_reader.h"

#include "text/ssml_markup.h"

// References, in the text and in attribute values: "&name;" for the five
// entities XML predefines, "&#digits;" and "&#xhex;" for any character that
// may be text.

namespace orvena {

using namespace ssml_markup;

namespace {

const char *const end_inside_reference = "end of input inside a reference";

// The value of c as a digit of the base, if it is one.
bool digit_value(char32_t c, uint32_t base, uint32_t &digit)
{
    if (c >= '0' && c <= '9')
        digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
    else
        return false;
    return true;
}

// Why a character reference may not give the character, or nullptr.
const char *unreferenceable(uint32_t number)
{
    if (number == 0)
        return "character reference to NUL";
    if (number >= 0xD800 && number <= 0xDFFF)
        return "character reference to a surrogate";
    if (number > 0x10FFFF)
        return "character reference beyond U+10FFFF";
    if (is_control(number))
        return "character reference to a control character";
    return nullptr;
}

} // namespace

// "&name;", "&#digits;" or "&#xhex;", after its '&'.
bool ssml_reader::read_reference(const decoded_char &amp, decoded_char &out)
{
    decoded_char c;
    if (!pull(c))
        return fail(end_offset_, end_inside_reference);
    char32_t value = 0;
    if (c.value == '#') {
        if (!read_character_reference(amp, c, value))
            return false;
    } else if (is_name_start(c.value)) {
        if (!read_entity_reference(amp, c, value))
            return false;
    } else {
        return fail(amp.offset, "'&' must begin a reference (write &amp;)");
    }
    out = {value, amp.offset, c.offset + c.length - amp.offset};
    return true;
}

// From the '#' in c to the ';', left in c.
bool ssml_reader::read_character_reference(const decoded_char &amp, decoded_char &c, char32_t &value)
{
    if (!pull(c))
        return fail(end_offset_, end_inside_reference);
    uint32_t base = 10;
    if (c.value == 'x') {
        base = 16;
        if (!pull(c))
            return fail(end_offset_, end_inside_reference);
    }
    uint32_t number = 0;
    std::size_t digits = 0;
    if (!read_reference_digits(c, base, number, digits))
        return false;
    if (digits == 0)
        return fail(c.offset, "character reference without digits");
    if (c.value != ';')
        return fail(c.offset, "character reference without ';'");
    const char *problem = unreferenceable(number);
    if (problem != nullptr)
        return fail(amp.offset, problem);
    value = number;
    return true;
}

// The run of digits starting at c; c is left at the character after it.
// Values past U+10FFFF stop growing, so any run of digits is read in one
// pass without overflow.
bool ssml_reader::read_reference_digits(decoded_char &c, uint32_t base, uint32_t &number, std::size_t &digits)
{
    number = 0;
    digits = 0;
    uint32_t digit;
    for (; digit_value(c.value, base, digit); ++digits) {
        if (number <= 0x10FFFF)
            number = number * base + digit;
        if (!pull(c))
            return fail(end_offset_, end_inside_reference);
    }
    return true;
}

// From the name's first character in c to the ';', left in c.
bool ssml_reader::read_entity_reference(const decoded_char &amp, decoded_char &c, char32_t &value)
{
    constexpr std::size_t longest_entity = 4;
    char32_t name[longest_entity];
    std::size_t length = 0;
    while (is_name_char(c.value)) {
        if (length == longest_entity)
            return fail(amp.offset, "unknown entity");
        name[length++] = c.value;
        if (!pull(c))
            return fail(end_offset_, end_inside_reference);
    }
    if (c.value != ';')
        return fail(c.offset, "entity reference without ';'");
    static constexpr struct {
        const char *name;
        char32_t value;
    } entities[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto &entity : entities)
        if (is_named(name, length, entity.name))
            value = entity.value;
    if (value == 0)
        return fail(amp.offset, "unknown entity");
    return true;
}

} // namespace orvena
