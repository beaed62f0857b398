#include "normaliser/spoken_forms.h"

#include <cstring>

#include "normaliser/number_words.h"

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

// The marks as Polish spelling names them, by code point.
constexpr letter_entry punctuation_names[] = {
    {U'!', "wykrzyknik"}, {U'"', "cudzysłów"}, {U'#', "krzyżyk"}, {U'$', "dolar"}, {U'%', "procent"},
    {U'&', "ampersand"}, {U'\'', "apostrof"}, {U'(', "nawias otwierający"}, {U')', "nawias zamykający"},
    {U'*', "gwiazdka"}, {U'+', "plus"}, {U',', "przecinek"}, {U'-', "myślnik"}, {U'.', "kropka"},
    {U'/', "ukośnik"}, {U':', "dwukropek"}, {U';', "średnik"}, {U'<', "mniejsze niż"}, {U'=', "równa się"},
    {U'>', "większe niż"}, {U'?', "pytajnik"}, {U'@', "małpa"},
    {U'[', "nawias kwadratowy otwierający"}, {U'\\', "ukośnik wsteczny"},
    {U']', "nawias kwadratowy zamykający"}, {U'^', "daszek"}, {U'_', "podkreślnik"}, {U'`', "grawis"},
    {U'{', "nawias klamrowy otwierający"}, {U'|', "kreska pionowa"}, {U'}', "nawias klamrowy zamykający"},
    {U'~', "tylda"}, {U'§', "paragraf"}, {U'«', "cudzysłów"}, {U'°', "stopień"}, {U'»', "cudzysłów"},
    {U'–', "półpauza"}, {U'—', "pauza"}, {U'’', "apostrof"}, {U'“', "cudzysłów"}, {U'”', "cudzysłów"},
    {U'„', "cudzysłów"}, {U'…', "wielokropek"}, {U'€', "euro"},
};

constexpr const char *months[] = {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca",
                                  "sierpnia", "września", "października", "listopada", "grudnia"};

} // namespace

const char *letter_name(char32_t lower_case_letter)
{
    for (const letter_entry &e : letter_names)
        if (e.letter == lower_case_letter)
            return e.name;
    return nullptr;
}

const char *punctuation_name(char32_t mark)
{
    for (const letter_entry &e : punctuation_names)
        if (e.letter == mark)
            return e.name;
    return nullptr;
}

bool write_ordinal(uint32_t value, ordinal_form form, char *out, std::size_t size)
{
    if (value < 1 || value > 999999 || size == 0)
        return false;
    word_buffer words = make_buffer(out, size);
    return add_ordinal(words, value,
                       form == ordinal_form::genitive ? gram_case::genitive : gram_case::nominative,
                       gender::masculine, false);
}

const char *month_genitive(uint32_t month) { return month >= 1 && month <= 12 ? months[month - 1] : nullptr; }

} // namespace orvena
