#include "text/spoken_forms.h"

#include <cstring>

namespace orvena {
namespace {

struct letter_entry {
    char32_t letter;
    const char *name;
};

// Sorted by code point.
constexpr letter_entry letter_names[] = {
    {U'a', "a"},   {U'b', "be"},  {U'c', "ce"},   {U'd', "de"},    {U'e', "e"},   {U'f', "ef"},
    {U'g', "gie"}, {U'h', "ha"},  {U'i', "i"},    {U'j', "jot"},   {U'k', "ka"},  {U'l', "el"},
    {U'm', "em"},  {U'n', "en"},  {U'o', "o"},    {U'p', "pe"},    {U'q', "ku"},  {U'r', "er"},
    {U's', "es"},  {U't', "te"},  {U'u', "u"},    {U'v', "fau"},   {U'w', "wu"},  {U'x', "iks"},
    {U'y', "igrek"}, {U'z', "zet"},
    {U'ó', "o kreskowane"},
    {U'ą', "ą"},  {U'ć', "cie"}, {U'ę', "ę"},  {U'ł', "eł"},  {U'ń', "eń"},
    {U'ś', "eś"}, {U'ź', "ziet"}, {U'ż', "żet"},
};

// Ordinals in the nominative masculine: units 1-9, 10-19, tens 20-90,
// hundreds 100-900 and the round thousands 1000-9000.
constexpr const char *ordinal_units[] = {"", "pierwszy", "drugi", "trzeci", "czwarty", "piąty",
                                         "szósty", "siódmy", "ósmy", "dziewiąty"};
constexpr const char *ordinal_teens[] = {"dziesiąty", "jedenasty", "dwunasty", "trzynasty", "czternasty",
                                         "piętnasty", "szesnasty", "siedemnasty", "osiemnasty", "dziewiętnasty"};
constexpr const char *ordinal_tens[] = {"", "", "dwudziesty", "trzydziesty", "czterdziesty", "pięćdziesiąty",
                                        "sześćdziesiąty", "siedemdziesiąty", "osiemdziesiąty", "dziewięćdziesiąty"};
constexpr const char *ordinal_hundreds[] = {"", "setny", "dwusetny", "trzechsetny", "czterechsetny", "pięćsetny",
                                            "sześćsetny", "siedemsetny", "osiemsetny", "dziewięćsetny"};
constexpr const char *ordinal_thousands[] = {"", "tysięczny", "dwutysięczny", "trzytysięczny", "czterotysięczny",
                                             "pięciotysięczny", "sześciotysięczny", "siedmiotysięczny",
                                             "ośmiotysięczny", "dziewięciotysięczny"};

// Cardinals for the part in front of the ordinal.
constexpr const char *cardinal_units[] = {"", "jeden", "dwa", "trzy", "cztery", "pięć",
                                          "sześć", "siedem", "osiem", "dziewięć"};
constexpr const char *cardinal_teens[] = {"dziesięć", "jedenaście", "dwanaście", "trzynaście", "czternaście",
                                          "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
constexpr const char *cardinal_tens[] = {"", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt",
                                         "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
constexpr const char *cardinal_hundreds[] = {"", "sto", "dwieście", "trzysta", "czterysta", "pięćset",
                                             "sześćset", "siedemset", "osiemset", "dziewięćset"};

constexpr const char *months[] = {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca",
                                  "sierpnia", "września", "października", "listopada", "grudnia"};

struct word_writer {
    char *out;
    std::size_t size;
    std::size_t used;
    bool fits;

    void add(const char *word, ordinal_form form = ordinal_form::nominative)
    {
        if (word[0] == '\0')
            return;
        std::size_t length = std::strlen(word);
        // The genitive of an ordinal: -y becomes -ego, -i becomes -iego.
        const char *ending = "";
        if (form == ordinal_form::genitive) {
            ending = word[length - 1] == 'y' ? "ego" : "iego";
            --length;
        }
        const std::size_t ending_length = std::strlen(ending);
        const std::size_t blank = used > 0 ? 1 : 0;
        if (used + blank + length + ending_length + 1 > size) {
            fits = false;
            return;
        }
        if (blank != 0)
            out[used++] = ' ';
        std::memcpy(out + used, word, length);
        used += length;
        std::memcpy(out + used, ending, ending_length);
        used += ending_length;
        out[used] = '\0';
    }
};

// The cardinal words of a group of three digits in front of a scale word.
void add_cardinal_group(word_writer &w, uint32_t group)
{
    w.add(cardinal_hundreds[group / 100]);
    const uint32_t rest = group % 100;
    if (rest >= 10 && rest < 20) {
        w.add(cardinal_teens[rest - 10]);
        return;
    }
    w.add(cardinal_tens[rest / 10]);
    w.add(cardinal_units[rest % 10]);
}

// The thousands in front of an ordinal: "tysiąc", "dwa tysiące", "pięć tysięcy".
void add_cardinal_thousands(word_writer &w, uint32_t thousands)
{
    if (thousands == 0)
        return;
    if (thousands == 1) {
        w.add("tysiąc");
        return;
    }
    add_cardinal_group(w, thousands);
    const uint32_t last = thousands % 10;
    const uint32_t tens = thousands / 10 % 10;
    w.add(last >= 2 && last <= 4 && tens != 1 ? "tysiące" : "tysięcy");
}

} // namespace

const char *letter_name(char32_t lower_case_letter)
{
    for (const letter_entry &e : letter_names)
        if (e.letter == lower_case_letter)
            return e.name;
    return nullptr;
}

bool write_ordinal(uint32_t value, ordinal_form form, char *out, std::size_t size)
{
    if (value < 1 || value > 999999 || size == 0)
        return false;
    out[0] = '\0';
    word_writer w{out, size, 0, true};
    const uint32_t thousands = value / 1000;
    const uint32_t hundreds = value / 100 % 10;
    const uint32_t rest = value % 100;
    if (rest != 0) {
        add_cardinal_thousands(w, thousands);
        w.add(cardinal_hundreds[hundreds]);
        if (rest < 10) {
            w.add(ordinal_units[rest], form);
        } else if (rest < 20) {
            w.add(ordinal_teens[rest - 10], form);
        } else {
            w.add(ordinal_tens[rest / 10], form);
            w.add(ordinal_units[rest % 10], form);
        }
    } else if (hundreds != 0) {
        add_cardinal_thousands(w, thousands);
        w.add(ordinal_hundreds[hundreds], form);
    } else if (thousands < 10) {
        w.add(ordinal_thousands[thousands], form);
    } else {
        // Round ten thousands and more: the cardinal, as many readers say it.
        add_cardinal_thousands(w, thousands);
    }
    return w.fits;
}

const char *month_genitive(uint32_t month) { return month >= 1 && month <= 12 ? months[month - 1] : nullptr; }

} // namespace orvena
