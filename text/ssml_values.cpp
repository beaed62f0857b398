/*
 * Turns the text of one attribute value into typed fields of an item. interpret_ssml_value picks
 * the reader for the attribute; word values are looked up in keyword tables, and numeric ones are
 * cut by read_quantity into sign, number and unit, whose combination decides the meaning. A
 * contour is split into pairs whose pitches go through the same read_pitch as a plain pitch.
 * Nothing is kept between calls, and errors come back as string literals, with nullptr for
 * success.
 */
#include "text/ssml_values.h"

namespace orvena {

namespace {

// A value cut into its parts: "+1.5st" is sign '+', number 1.5, unit "st".
struct quantity {
    // Whether a sign was written changes the meaning, not just the value: a rate of "20%" is 0.2
    // times the default, "+20%" is a change of 20.
    char32_t sign; // '+', '-' or 0
    // The magnitude only; signed_number() applies the sign.
    double number;
    // Points into the text being read, so it is valid only as long as that text and is not
    // terminated. It holds everything after the number: "5 ms" leaves " ms", which matches no
    // unit.
    const char32_t *unit;
    std::size_t unit_length;
};

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

char32_t ascii_lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Compares with a lower-case ASCII keyword regardless of ASCII case.
bool is_keyword(const char32_t *s, std::size_t length, const char *keyword)
{
    std::size_t k = 0;
    for (; k < length && keyword[k] != '\0'; ++k)
        if (ascii_lower(s[k]) != static_cast<char32_t>(static_cast<unsigned char>(keyword[k])))
            return false;
    // Both must end together, so neither "x-" nor "x-slower" passes for "x-slow".
    return k == length && keyword[k] == '\0';
}

// Moves the caller's own pointer and length. Text of nothing but whitespace ends with length 0.
void trim(const char32_t *&s, std::size_t &length)
{
    while (length > 0 && is_space(s[0]))
        ++s, --length;
    while (length > 0 && is_space(s[length - 1]))
        --length;
}

// Digits with an optional fraction ("12", "1.5", ".5", "2."), then any unit.
// Longer numbers than any sensible setting are refused, which also keeps the
// value exact enough in a double.
bool read_quantity(const char32_t *s, std::size_t length, quantity &q)
{
    // Counts leading zeros and fraction digits too, so thirteen digits are refused even when the
    // value is small.
    constexpr std::size_t most_digits = 12;
    trim(s, length);
    std::size_t at = 0;
    q.sign = 0;
    if (at < length && (s[at] == '+' || s[at] == '-'))
        q.sign = s[at++];
    double number = 0.0;
    double scale = 1.0;
    std::size_t digits = 0;
    bool fraction = false;
    for (; at < length; ++at) {
        const char32_t c = s[at];
        // Only the first point belongs to the number. A second one starts the unit: "1.2.3" is 1.2
        // with unit ".3", which the callers refuse.
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            if (++digits > most_digits)
                return false;
            const double digit = static_cast<double>(c - '0');
            if (fraction) {
                // For "1.25" the scale goes 0.1, 0.01, and the number 1, 1.2, 1.25.
                scale /= 10.0;
                number += digit * scale;
            } else {
                number = number * 10.0 + digit;
            }
        } else {
            break;
        }
    }
    // Catches an empty value, "+", "." and a bare unit. number and unit are not set on a false
    // return, so callers must test the result before using them.
    if (digits == 0)
        return false;
    q.number = number;
    q.unit = s + at;
    q.unit_length = length - at;
    return true;
}

// The unit must be given in lower case ("hz", "db"), because is_keyword lowers only the text; the
// names in the keyword tables follow the same rule.
bool has_unit(const quantity &q, const char *unit) { return is_keyword(q.unit, q.unit_length, unit); }

double signed_number(const quantity &q) { return q.sign == '-' ? -q.number : q.number; }

template <typename T> struct keyword {
    const char *name;
    T value;
};

template <typename T, std::size_t n>
bool find_keyword(const keyword<T> (&table)[n], const char32_t *s, std::size_t length, T &out)
{
    // Trims local copies, so the caller can still hand the untouched value to read_quantity when
    // no keyword matches. out is written only on a match.
    trim(s, length);
    for (const keyword<T> &k : table)
        if (is_keyword(s, length, k.name)) {
            out = k.value;
            return true;
        }
    return false;
}

constexpr keyword<ssml_strength> strengths[] = {
    {"none", ssml_strength::none},     {"x-weak", ssml_strength::x_weak}, {"weak", ssml_strength::weak},
    {"medium", ssml_strength::medium}, {"strong", ssml_strength::strong}, {"x-strong", ssml_strength::x_strong},
};

constexpr keyword<ssml_level> rate_levels[] = {
    {"x-slow", ssml_level::x_low}, {"slow", ssml_level::low},     {"medium", ssml_level::medium},
    {"fast", ssml_level::high},    {"x-fast", ssml_level::x_high}, {"default", ssml_level::default_level},
};

constexpr keyword<ssml_level> pitch_levels[] = {
    {"x-low", ssml_level::x_low}, {"low", ssml_level::low},       {"medium", ssml_level::medium},
    {"high", ssml_level::high},   {"x-high", ssml_level::x_high}, {"default", ssml_level::default_level},
};

constexpr keyword<ssml_level> volume_levels[] = {
    {"silent", ssml_level::silent}, {"x-soft", ssml_level::x_low},  {"soft", ssml_level::low},
    {"medium", ssml_level::medium}, {"loud", ssml_level::high},     {"x-loud", ssml_level::x_high},
    {"default", ssml_level::default_level},
};

constexpr keyword<ssml_interpretation> interpretations[] = {
    {"characters", ssml_interpretation::characters}, {"spell-out", ssml_interpretation::characters},
    {"cardinal", ssml_interpretation::cardinal},     {"number", ssml_interpretation::cardinal},
    {"ordinal", ssml_interpretation::ordinal},       {"digits", ssml_interpretation::digits},
    {"telephone", ssml_interpretation::telephone},   {"date", ssml_interpretation::date},
};

constexpr keyword<ssml_emphasis> emphasis_levels[] = {
    {"strong", ssml_emphasis::strong}, {"moderate", ssml_emphasis::moderate},
    {"none", ssml_emphasis::none},     {"reduced", ssml_emphasis::reduced},
};

ssml_prosody_value level_value(ssml_level level) { return {ssml_value_kind::level, level, 0.0}; }

ssml_prosody_value number_value(ssml_value_kind kind, double number)
{
    // The level is a filler here, as the number is in level_value; kind tells which of the two
    // counts.
    return {kind, ssml_level::medium, number};
}

const char *read_time(const char32_t *s, std::size_t length, ssml_item &item)
{
    quantity q;
    // A plus sign is refused although read_quantity accepts it. The minus sign is tested before
    // the unit, so "-5" is reported as negative, not as lacking a unit.
    if (!read_quantity(s, length, q) || q.sign == '+')
        return "invalid break time";
    if (q.sign == '-')
        return "negative break time";
    double milliseconds;
    // A unit is required: "1.5s" gives 1500, "500ms" gives 500, and a bare "500" is an error.
    if (has_unit(q, "ms"))
        milliseconds = q.number;
    else if (has_unit(q, "s"))
        milliseconds = q.number * 1000.0;
    else
        return "invalid break time";
    // Must come before the cast below: twelve digits of seconds come to about 1e15 milliseconds,
    // far beyond uint32_t, and converting such a double is undefined.
    if (milliseconds > static_cast<double>(ssml_longest_break_ms))
        return "break time longer than an hour";
    // Rounds to the nearest millisecond: "0.4ms" becomes 0, "0.5ms" becomes 1.
    item.break_milliseconds = static_cast<uint32_t>(milliseconds + 0.5);
    return nullptr;
}

// x-slow..x-fast or default; "150%" and "1.5" (multiples of the default
// rate); "+20%" or "-10%".
bool read_rate(const char32_t *s, std::size_t length, ssml_prosody_value &out)
{
    ssml_level level;
    if (find_keyword(rate_levels, s, length, level)) {
        out = level_value(level);
        return true;
    }
    quantity q;
    if (!read_quantity(s, length, q))
        return false;
    // "150%" and "1.5" both end as absolute 1.5. A signed number without a percent sign, such as
    // "+1.5", fits no branch and is refused.
    if (q.sign == 0 && has_unit(q, "%"))
        out = number_value(ssml_value_kind::absolute, q.number / 100.0);
    else if (q.sign == 0 && q.unit_length == 0)
        out = number_value(ssml_value_kind::absolute, q.number);
    else if (q.sign != 0 && has_unit(q, "%"))
        out = number_value(ssml_value_kind::relative_percent, signed_number(q));
    else
        return false;
    return true;
}

// x-low..x-high or default; "+10%"; "+2st" ("2st" too); "+20Hz"; "200Hz".
bool read_pitch(const char32_t *s, std::size_t length, ssml_prosody_value &out)
{
    ssml_level level;
    if (find_keyword(pitch_levels, s, length, level)) {
        out = level_value(level);
        return true;
    }
    quantity q;
    if (!read_quantity(s, length, q))
        return false;
    // A percentage needs a sign, so "20%" is refused. Semitones are a change with or without one,
    // while for hertz the sign separates a change ("+20Hz") from a target ("200Hz").
    if (q.sign != 0 && has_unit(q, "%"))
        out = number_value(ssml_value_kind::relative_percent, signed_number(q));
    else if (has_unit(q, "st"))
        out = number_value(ssml_value_kind::semitones, signed_number(q));
    else if (q.sign != 0 && has_unit(q, "hz"))
        out = number_value(ssml_value_kind::hertz, signed_number(q));
    else if (q.sign == 0 && has_unit(q, "hz"))
        out = number_value(ssml_value_kind::absolute, q.number);
    else
        return false;
    return true;
}

// silent, x-soft..x-loud or default; "+6dB" ("6dB" too); "+10%"; "50"
// (0..100).
const char *read_volume(const char32_t *s, std::size_t length, ssml_prosody_value &out)
{
    ssml_level level;
    if (find_keyword(volume_levels, s, length, level)) {
        out = level_value(level);
        return nullptr;
    }
    quantity q;
    if (!read_quantity(s, length, q))
        return "invalid prosody volume";
    // Decibels are a change even without a sign. An unsigned percentage such as "50%" reaches the
    // last branch and is refused; the branch before it only gives numbers like "101" a clearer
    // message.
    if (has_unit(q, "db"))
        out = number_value(ssml_value_kind::decibels, signed_number(q));
    else if (q.sign != 0 && has_unit(q, "%"))
        out = number_value(ssml_value_kind::relative_percent, signed_number(q));
    else if (q.sign == 0 && q.unit_length == 0 && q.number <= 100.0)
        out = number_value(ssml_value_kind::absolute, q.number);
    else if (q.sign == 0 && q.unit_length == 0)
        return "prosody volume beyond 100";
    else
        return "invalid prosody volume";
    return nullptr;
}

// One "(position,pitch)" pair of a contour, the parentheses included.
const char *read_contour_point(const char32_t *s, std::size_t length, ssml_contour_point &out)
{
    const char *const invalid = "invalid prosody contour";
    // The length test comes first so that s[length - 1] exists and a lone parenthesis cannot serve
    // as both ends.
    if (length < 2 || s[0] != '(' || s[length - 1] != ')')
        return invalid;
    // In "(0%,+20Hz)", 10 characters long, the comma is at 3: the position is the 2 characters
    // from 1, the pitch the 10 - 2 - 3 = 5 characters from 4.
    std::size_t comma = 1;
    while (comma < length - 1 && s[comma] != ',')
        ++comma;
    if (comma == length - 1)
        return invalid;
    quantity q;
    // An empty position, as in "(,+2st)", has no digits and fails here.
    if (!read_quantity(s + 1, comma - 1, q) || !has_unit(q, "%"))
        return invalid;
    out.position = signed_number(q);
    if (out.position < 0.0 || out.position > 100.0)
        return "prosody contour position outside 0 to 100 %";
    // A second comma is no pitch.
    return read_pitch(s + comma + 1, length - 2 - comma, out.pitch) ? nullptr : invalid;
}

// "(0%,+20Hz) (10%,+30%) (100%,-2st)": at least one pair, pairs apart by
// whitespace, whitespace allowed around each part inside a pair.
const char *read_contour(const char32_t *s, std::size_t length, ssml_contour &out)
{
    trim(s, length);
    // Counts only pairs that passed every check. After an error the item keeps the pairs accepted
    // so far, so its contour must not be used then.
    out.count = 0;
    std::size_t at = 0;
    do {
        // Tested before the pair is read, because the pair is written straight into points[count].
        // The 8 in the message has to follow ssml_most_contour_points.
        if (out.count == ssml_most_contour_points)
            return "prosody contour with more than 8 points";
        std::size_t end = at;
        while (end < length && s[end] != ')')
            ++end;
        // Also refuses an empty value: the loop body runs at least once and finds no closing
        // parenthesis.
        if (end == length)
            return "invalid prosody contour";
        ssml_contour_point &point = out.points[out.count];
        const char *problem = read_contour_point(s + at, end + 1 - at, point);
        if (problem != nullptr)
            return problem;
        // Equal positions are accepted, so "(50%,+2st) (50%,-2st)" is a valid jump.
        if (out.count > 0 && point.position < out.points[out.count - 1].position)
            return "prosody contour positions out of order";
        ++out.count;
        at = end + 1;
        // Pairs that touch, as in "(0%,+1st)(100%,+2st)", are refused.
        if (at < length && !is_space(s[at]))
            return "invalid prosody contour";
        // Trailing whitespace was trimmed at the start, so after this skip there is either another
        // pair to read or the end.
        while (at < length && is_space(s[at]))
            ++at;
    } while (at < length);
    return nullptr;
}

} // namespace

const char *interpret_ssml_value(ssml_attribute attribute, const char32_t *value, std::size_t length,
                                 ssml_item &item)
{
    switch (attribute) {
    case ssml_attribute::time:
        return read_time(value, length, item);
    case ssml_attribute::strength:
        // A word outside the table leaves item.strength as it was.
        return find_keyword(strengths, value, length, item.strength) ? nullptr : "invalid break strength";
    case ssml_attribute::rate:
        return read_rate(value, length, item.rate) ? nullptr : "invalid prosody rate";
    case ssml_attribute::pitch:
        return read_pitch(value, length, item.pitch) ? nullptr : "invalid prosody pitch";
    case ssml_attribute::volume:
        return read_volume(value, length, item.volume);
    case ssml_attribute::range:
        // The width of the melody, in the forms of a pitch.
        return read_pitch(value, length, item.range) ? nullptr : "invalid prosody range";
    case ssml_attribute::contour:
        return read_contour(value, length, item.contour);
    case ssml_attribute::interpretation:
        // An interpretation the reader does not know leaves the text as it is.
        if (!find_keyword(interpretations, value, length, item.interpretation))
            item.interpretation = ssml_interpretation::unknown;
        return nullptr;
    case ssml_attribute::emphasis_level:
        return find_keyword(emphasis_levels, value, length, item.emphasis) ? nullptr : "invalid emphasis level";
    // These need no interpretation: they succeed without touching the item. There is no default
    // label, so compilers that check switches over enums can point out a new attribute not handled
    // here.
    case ssml_attribute::ignored:
    case ssml_attribute::format:
    case ssml_attribute::detail:
    case ssml_attribute::alias:
    case ssml_attribute::mark_name:
        break;
    }
    return nullptr;
}

} // namespace orvena
