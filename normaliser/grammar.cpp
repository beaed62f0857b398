#include "normaliser/grammar.h"

#include <cstring>
#include <initializer_list>

namespace orvena {
namespace {

using gc = gram_case;

// How a preposition governs: its case, and whether the noun's ending
// decides between that case and a second one.
struct preposition_entry {
    const char *word;
    gram_case usual;
    gram_case alternative;  // taken when the noun's ending shows it
};

constexpr preposition_entry prepositions[] = {
    {"bez", gc::genitive, gc::genitive},        {"blisko", gc::genitive, gc::genitive},
    {"dla", gc::genitive, gc::genitive},        {"do", gc::genitive, gc::genitive},
    {"dzięki", gc::dative, gc::dative},         {"koło", gc::genitive, gc::genitive},
    {"ku", gc::dative, gc::dative},             {"między", gc::instrumental, gc::instrumental},
    {"na", gc::accusative, gc::locative},       {"nad", gc::instrumental, gc::instrumental},
    {"o", gc::accusative, gc::locative},        {"obok", gc::genitive, gc::genitive},
    {"od", gc::genitive, gc::genitive},         {"ok", gc::genitive, gc::genitive},
    {"około", gc::genitive, gc::genitive},      {"oprócz", gc::genitive, gc::genitive},
    {"po", gc::accusative, gc::locative},       {"pod", gc::instrumental, gc::instrumental},
    {"podczas", gc::genitive, gc::genitive},    {"pomiędzy", gc::instrumental, gc::instrumental},
    {"ponad", gc::accusative, gc::accusative},  {"poniżej", gc::genitive, gc::genitive},
    {"powyżej", gc::genitive, gc::genitive},    {"przeciw", gc::dative, gc::dative},
    {"przeciwko", gc::dative, gc::dative},      {"przed", gc::instrumental, gc::instrumental},
    {"przez", gc::accusative, gc::accusative},  {"przy", gc::locative, gc::locative},
    {"spod", gc::genitive, gc::genitive},       {"sprzed", gc::genitive, gc::genitive},
    {"u", gc::genitive, gc::genitive},          {"w", gc::accusative, gc::locative},
    {"wbrew", gc::dative, gc::dative},          {"według", gc::genitive, gc::genitive},
    {"wg", gc::genitive, gc::genitive},         {"we", gc::accusative, gc::locative},
    {"wokół", gc::genitive, gc::genitive},      {"wśród", gc::genitive, gc::genitive},
    {"z", gc::genitive, gc::instrumental},      {"za", gc::accusative, gc::instrumental},
    {"zamiast", gc::genitive, gc::genitive},    {"ze", gc::genitive, gc::instrumental},
};

// Stems of common feminine nouns met after numbers (the word is matched
// when it starts with the stem and at most three letters follow).
constexpr const char *feminine_stems[] = {
    "bramk", "butelk", "cyfr", "częś", "decyzj", "dob", "edycj", "faz", "gwiazd", "godzin", "klas",
    "kobiet", "kadencj", "kart", "kategori", "kaw", "książ", "książk", "lekcj", "lig", "liczb", "lini",
    "łyżk", "matk", "minut", "mil", "nagrod", "noc", "odsłon", "ofert", "osob", "osób", "pań", "pani",
    "piosenk", "pozycj", "połow", "rocznic", "rodzin", "rund", "rzecz", "sekund", "seri", "sesj",
    "siostr", "sobot", "stacj", "stron", "sztuk", "szkoł", "szklank", "tabletk", "ton", "tur",
    "ulic", "wersj", "wizyt", "wojn", "zmian", "złotówk", "zwrotk", "córk", "dziewczyn", "dziewczynk",
    "kolumn", "rat", "wiadomoś", "miesięcznic", "niedziel", "środ",
};

// Nouns that count men (in the forms met after numbers).
constexpr const char *men_words[] = {
    "autorów", "braci", "chłopaków", "chłopców", "członków", "dziennikarzy", "ekspertów", "gości",
    "graczy", "kandydatów", "kibiców", "klientów", "kolegów", "lekarzy", "ludzi", "mężczyzn",
    "mieszkańców", "nauczycieli", "naukowców", "obywateli", "panów", "pasażerów", "piłkarzy",
    "polaków", "policjantów", "posłów", "pracowników", "przyjaciół", "rodziców", "studentów",
    "synów", "turystów", "twórców", "uczestników", "uczniów", "zawodników", "żołnierzy", "przyjaciółmi",
    "ludźmi", "mężczyznami", "studentami", "uczniami", "pracownikami",
};

bool ends_with(const char *word, std::size_t length, const char *ending)
{
    const std::size_t n = std::strlen(ending);
    return length >= n && std::memcmp(word + length - n, ending, n) == 0;
}

bool is_feminine(const char *word, std::size_t length)
{
    for (const char *stem : feminine_stems) {
        const std::size_t n = std::strlen(stem);
        if (length >= n && length <= n + 6 && std::memcmp(word, stem, n) == 0)
            return true;
    }
    if (ends_with(word, length, "ości") || ends_with(word, length, "ość") || ends_with(word, length, "cje") ||
        ends_with(word, length, "sje") || ends_with(word, length, "zje"))
        return true;
    // The many feminine nouns in -ka (sałatki, walizkami, bułkach), but
    // not the masculine ones in -ak (ptaki, znakami).
    for (const char *ending : {"ki", "kami", "kach", "kom"})
        if (ends_with(word, length, ending)) {
            const std::size_t stem = length - std::strlen(ending);
            return !(stem >= 1 && (word[stem - 1] == 'a' || word[stem - 1] == 'i' || word[stem - 1] == 'y'));
        }
    return false;
}

bool ends_in_consonant(const char *word, std::size_t length)
{
    if (length == 0)
        return false;
    const unsigned char last = static_cast<unsigned char>(word[length - 1]);
    if (last >= 0x80)  // the last byte of ą ę ó (vowels) or of ć ł ń ś ź ż
        return !ends_with(word, length, "ą") && !ends_with(word, length, "ę") && !ends_with(word, length, "ó");
    return std::strchr("aeiouy", last) == nullptr;
}

} // namespace

word_form form_of_word(const char *word)
{
    const std::size_t n = std::strlen(word);
    const gender g = is_feminine(word, n) ? gender::feminine : gender::masculine;
    const auto form = [&](gc c, gender gg, bool plural) { return word_form{c, gg, plural, true}; };
    if (n < 2)
        return {gc::nominative, gender::masculine, false, false};
    if (ends_with(word, n, "ami") || (ends_with(word, n, "mi") && n > 3 && ends_in_consonant(word, n - 2)))
        return form(gc::instrumental, g, true);
    if (ends_with(word, n, "ach"))
        return form(gc::locative, g, true);
    if (ends_with(word, n, "ów"))
        return form(gc::genitive, gender::masculine, true);
    if (n >= 5 && ends_with(word, n, "om"))
        return form(gc::dative, g, true);
    if (ends_with(word, n, "ego"))
        return form(gc::genitive, gender::masculine, false);
    if (ends_with(word, n, "emu"))
        return form(gc::dative, gender::masculine, false);
    if (ends_with(word, n, "ych") || ends_with(word, n, "ich"))
        return form(gc::genitive, g, true);
    if (ends_with(word, n, "ymi") || ends_with(word, n, "imi"))
        return form(gc::instrumental, g, true);
    if (ends_with(word, n, "ej"))
        return form(gc::genitive, gender::feminine, false);
    if (ends_with(word, n, "ym") || ends_with(word, n, "im"))
        return form(gc::locative, gender::masculine, false);
    if (ends_with(word, n, "ą"))
        return form(gc::instrumental, gender::feminine, false);
    if (ends_with(word, n, "ę"))
        return form(gc::accusative, gender::feminine, false);
    if (ends_with(word, n, "a"))
        return form(gc::nominative, gender::feminine, false);
    if (ends_with(word, n, "o") || ends_with(word, n, "um"))
        return form(gc::nominative, gender::neuter, false);
    if (ends_with(word, n, "u"))
        return form(gc::genitive, gender::masculine, false);
    if (ends_with(word, n, "sce") || ends_with(word, n, "rce") || ends_with(word, n, "ńce"))
        return form(gc::nominative, gender::neuter, false);  // miejsce, serce, słońce
    if (ends_with(word, n, "e")) {
        // A locative singular (piętrze, klasie) or a nominative plural
        // (urodziny are "-y"): the preposition in front decides.
        return {gc::locative, g == gender::feminine ? gender::feminine : gender::neuter, false, true};
    }
    if (ends_with(word, n, "y") || ends_with(word, n, "i"))
        return form(gc::nominative, g, true);
    if (ends_in_consonant(word, n))
        return form(gc::nominative, gender::masculine, false);
    return {gc::nominative, gender::masculine, false, false};
}

bool case_after_preposition(const char *preposition, const word_form &next, gram_case &out)
{
    for (const preposition_entry &p : prepositions) {
        if (std::strcmp(p.word, preposition) != 0)
            continue;
        out = next.known && next.grammatical_case == p.alternative ? p.alternative : p.usual;
        return true;
    }
    return false;
}

bool plural_only(const char *word)
{
    static constexpr const char *stems[] = {"urodzin", "imienin", "wakacj", "ferie", "ferii", "wybor", "zawod",
                                            "mistrzostw", "igrzysk", "targi", "targów", "obchod", "drzwi",
                                            "okular", "spodni", "nożyczk", "andrzejk", "walentynk", "dożynk"};
    for (const char *stem : stems)
        if (std::strncmp(word, stem, std::strlen(stem)) == 0)
            return true;
    return false;
}

bool is_animate_accusative(const char *word)
{
    static constexpr const char *words[] = {"brata", "syna", "psa", "kota", "konia", "pana", "ojca", "męża",
                                            "chłopaka", "przyjaciela", "kolegę", "wnuka", "dziadka", "ptaka",
                                            "chomika", "królika", "kuzyna", "szefa", "klienta", "lekarza"};
    for (const char *w : words)
        if (std::strcmp(w, word) == 0)
            return true;
    return false;
}

bool names_men(const char *word)
{
    for (const char *w : men_words)
        if (std::strcmp(w, word) == 0)
            return true;
    return false;
}

noun_slot slot_of(gram_case c, bool plural)
{
    return static_cast<noun_slot>(static_cast<int>(c) + (plural ? 6 : 0));
}

noun_slot noun_after_number(uint64_t value, gram_case c)
{
    if (value == 1)
        return slot_of(c, false);
    if (c == gram_case::nominative || c == gram_case::accusative) {
        const uint64_t last = value % 10, ten = value / 10 % 10;
        return last >= 2 && last <= 4 && ten != 1 ? slot_of(c, true) : noun_slot::genitive_plural;
    }
    return slot_of(c, true);
}

} // namespace orvena
