#include "text/ssml_markup.h"

namespace orvena {
namespace ssml_markup {

namespace {

struct element_rule {
    const char *name;
    role element_role;
};

// Elements named here give items (desc hides its content); any other element
// only has its content spoken. "paragraph" and "sentence" are the long names
// of p and s.
constexpr element_rule element_rules[] = {
    {"speak", role::speak},       {"p", role::paragraph},   {"paragraph", role::paragraph},
    {"s", role::sentence},        {"sentence", role::sentence}, {"break", role::pause},
    {"prosody", role::prosody},   {"say-as", role::say_as}, {"sub", role::sub},
    {"mark", role::mark},         {"emphasis", role::emphasis}, {"desc", role::desc},
    {"phoneme", role::phoneme},
};

// Indexed by role.
constexpr role_items items_of_role[] = {
    {false, ssml_item_kind::text, ssml_item_kind::text}, // other
    {true, ssml_item_kind::speak_start, ssml_item_kind::speak_end},
    {true, ssml_item_kind::paragraph_start, ssml_item_kind::paragraph_end},
    {true, ssml_item_kind::sentence_start, ssml_item_kind::sentence_end},
    {true, ssml_item_kind::pause, ssml_item_kind::pause},
    {true, ssml_item_kind::prosody_start, ssml_item_kind::prosody_end},
    {true, ssml_item_kind::say_as_start, ssml_item_kind::say_as_end},
    {true, ssml_item_kind::sub_start, ssml_item_kind::sub_end},
    {true, ssml_item_kind::mark, ssml_item_kind::mark},
    {true, ssml_item_kind::emphasis_start, ssml_item_kind::emphasis_end},
    {true, ssml_item_kind::sub_start, ssml_item_kind::sub_end}, // phoneme: its ph, spelled, as an alias
    {false, ssml_item_kind::text, ssml_item_kind::text}, // desc
};
static_assert(sizeof(items_of_role) / sizeof(items_of_role[0]) == static_cast<std::size_t>(role::desc) + 1,
              "one entry per role");

struct attribute_rule {
    role element_role;
    const char *name;
    ssml_attribute meaning;
};

// The attributes the reader interprets, by element; all others are ignored.
constexpr attribute_rule attribute_rules[] = {
    {role::pause, "time", ssml_attribute::time},
    {role::pause, "strength", ssml_attribute::strength},
    {role::prosody, "rate", ssml_attribute::rate},
    {role::prosody, "pitch", ssml_attribute::pitch},
    {role::prosody, "volume", ssml_attribute::volume},
    {role::prosody, "range", ssml_attribute::range},
    {role::prosody, "contour", ssml_attribute::contour},
    {role::say_as, "interpret-as", ssml_attribute::interpretation},
    {role::say_as, "format", ssml_attribute::format},
    {role::say_as, "detail", ssml_attribute::detail},
    {role::sub, "alias", ssml_attribute::alias},
    {role::phoneme, "ph", ssml_attribute::alias},
    {role::mark, "name", ssml_attribute::mark_name},
    {role::emphasis, "level", ssml_attribute::emphasis_level},
};

} // namespace

const role_items &items_for(role r) { return items_of_role[static_cast<std::size_t>(r)]; }

void local_name(const char32_t *name, std::size_t length, const char32_t *&local, std::size_t &local_length)
{
    std::size_t start = 0;
    for (std::size_t k = 0; k < length; ++k)
        if (name[k] == ':')
            start = k + 1;
    local = name + start;
    local_length = length - start;
}

bool is_named(const char32_t *name, std::size_t length, const char *ascii)
{
    std::size_t k = 0;
    for (; k < length && ascii[k] != '\0'; ++k)
        if (name[k] != static_cast<char32_t>(static_cast<unsigned char>(ascii[k])))
            return false;
    return k == length && ascii[k] == '\0';
}

role role_of(const char32_t *name, std::size_t length)
{
    const char32_t *local;
    std::size_t local_length;
    local_name(name, length, local, local_length);
    for (const element_rule &rule : element_rules)
        if (is_named(local, local_length, rule.name))
            return rule.element_role;
    return role::other;
}

bool same_name(const char32_t *a, std::size_t a_length, const char32_t *b, std::size_t b_length)
{
    if (a_length != b_length)
        return false;
    for (std::size_t k = 0; k < a_length; ++k)
        if (a[k] != b[k])
            return false;
    return true;
}

ssml_attribute meaning_of(role r, const char32_t *local, std::size_t local_length)
{
    for (const attribute_rule &rule : attribute_rules)
        if (rule.element_role == r && is_named(local, local_length, rule.name))
            return rule.meaning;
    return ssml_attribute::ignored;
}

ssml_item blank_item(ssml_item_kind kind, std::size_t offset, std::size_t length)
{
    ssml_item item{};
    item.kind = kind;
    item.offset = offset;
    item.length = length;
    item.strength = ssml_strength::medium;
    item.emphasis = ssml_emphasis::moderate;
    item.interpretation = ssml_interpretation::unknown;
    item.rate = item.pitch = item.volume = item.range =
        ssml_prosody_value{ssml_value_kind::absent, ssml_level::medium, 0.0};
    return item;
}

void message_builder::put(char c)
{
    if (used + 1 < capacity)
        out[used++] = c;
    out[used] = '\0';
}

void message_builder::put(const char *s)
{
    while (*s != '\0')
        put(*s++);
}

void message_builder::put_utf8(char32_t c)
{
    const auto byte = [](uint32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
    const uint32_t v = c;
    if (v < 0x80) {
        put(byte(v));
    } else if (v < 0x800) {
        put(byte(0xC0 | (v >> 6)));
        put(byte(0x80 | (v & 0x3F)));
    } else if (v < 0x10000) {
        put(byte(0xE0 | (v >> 12)));
        put(byte(0x80 | ((v >> 6) & 0x3F)));
        put(byte(0x80 | (v & 0x3F)));
    } else {
        put(byte(0xF0 | (v >> 18)));
        put(byte(0x80 | ((v >> 12) & 0x3F)));
        put(byte(0x80 | ((v >> 6) & 0x3F)));
        put(byte(0x80 | (v & 0x3F)));
    }
}

void message_builder::put(const char32_t *name, std::size_t length)
{
    for (std::size_t k = 0; k < length; ++k)
        put_utf8(name[k]);
}

void message_builder::put(std::size_t number)
{
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0)
        put(digits[--count]);
}

} // namespace ssml_markup
} // namespace orvena
