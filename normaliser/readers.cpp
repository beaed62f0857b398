// Readers of a text whose kind is given (SSML say-as).
#include "normaliser/readers.h"

#include <cstring>

#include "normaliser/reading.h"

namespace orvena {
namespace {

// The numbers of a text: runs of digits, at most three; clean when only
// stops, hyphens, slashes and blanks stand between them.
std::size_t numbers_of(const char32_t *chars, std::size_t count, uint32_t (&numbers)[3], std::size_t (&digits)[3],
                       bool &clean)
{
    std::size_t found = 0;
    bool in_number = false;
    clean = true;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = chars[i];
        if (c >= U'0' && c <= U'9') {
            if (!in_number) {
                if (found == 3) {
                    clean = false;
                    break;
                }
                numbers[found] = 0;
                digits[found] = 0;
                ++found;
            }
            in_number = true;
            if (digits[found - 1] < 7)
                numbers[found - 1] = numbers[found - 1] * 10 + static_cast<uint32_t>(c - U'0');
            ++digits[found - 1];
        } else {
            in_number = false;
            if (c != U'.' && c != U'-' && c != U'/' && c != U' ')
                clean = false;
        }
    }
    return found;
}

// A date as running text reads it with nothing in front ("24.12.2026"
// "dwudziestego czwartego grudnia dwa tysiące dwudziestego szóstego roku").
bool read_date(const char32_t *chars, std::size_t count, const char *format, word_buffer &out)
{
    uint32_t numbers[3];
    std::size_t digits[3];
    bool clean = false;
    const std::size_t found = numbers_of(chars, count, numbers, digits, clean);
    if (!clean || found == 0)
        return false;
    char order[4] = "dmy";
    const std::size_t format_length = std::strlen(format);
    if (format_length > 3)
        return false;
    if (format_length > 0)
        std::memcpy(order, format, format_length + 1);
    else if (digits[0] == 4)
        std::memcpy(order, "ymd", 4);
    if (std::strlen(order) != found)
        return false;
    uint32_t day = 0, month = 0, year = 0;
    for (std::size_t i = 0; i < found; ++i) {
        if (order[i] == 'd')
            day = numbers[i];
        else if (order[i] == 'm')
            month = numbers[i];
        else if (order[i] == 'y')
            year = numbers[i];
        else
            return false;
    }
    const bool has_day = std::strchr(order, 'd') != nullptr;
    const bool has_month = std::strchr(order, 'm') != nullptr;
    const bool has_year = std::strchr(order, 'y') != nullptr;
    if ((has_day && (day < 1 || day > 31)) || (has_month && (month < 1 || month > 12)) ||
        (has_year && (year < 1 || year > 9999)))
        return false;
    if (has_day && has_month && has_year)
        reading::add_date(out, day, month, year);
    else {
        if (has_day)
            add_ordinal(out, day, gram_case::genitive, gender::masculine, false);
        if (has_month)
            out.add(month_genitive(month));
        if (has_year)
            add_ordinal(out, year, gram_case::genitive, gender::masculine, false);
    }
    if (has_year)
        out.add(reading::roku_in(gram_case::genitive));
    return out.fits;
}

} // namespace

bool read_as(given_kind kind, const char32_t *chars, std::size_t count, const char *format, char *out,
             std::size_t size)
{
    word_buffer words = make_buffer(out, size);
    if (kind == given_kind::date)
        return read_date(chars, count, format, words);
    uint32_t numbers[3];
    std::size_t digits[3];
    bool clean = false;
    if (numbers_of(chars, count, numbers, digits, clean) != 1 || digits[0] > 6 || numbers[0] == 0)
        return false;
    return add_ordinal(words, numbers[0], gram_case::nominative, gender::masculine, false) && words.fits;
}

const char *digit_word(unsigned digit)
{
    static constexpr const char *words[] = {"zero", "jeden", "dwa", "trzy", "cztery", "pięć",
                                            "sześć", "siedem", "osiem", "dziewięć"};
    return digit < 10 ? words[digit] : "";
}

} // namespace orvena
