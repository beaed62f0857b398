#include "normaliser/grammar.h"

#include <cstring>
#include <initializer_list>

#include "normaliser/noun_tables.h"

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

// Whether the word is a form of a feminine noun in -a of the dictionary's
// list: its stem with a case ending (cebule, osobami, godzinach) or alone
// (the genitive plural minut).
bool feminine_of_list(const char *word, std::size_t length)
{
    if (on_list(feminine_noun_stems, word, length))
        return true;
    // The dative and locative singular change the stem's last consonant
    // (minut-a minucie, ręk-a ręce, nog-a nodze, gwiazd-a gwieździe aside).
    static constexpr struct {
        const char *ending, *stem_end;
    } changed[] = {{"cie", "t"}, {"dzie", "d"}, {"rze", "r"}, {"le", "ł"}, {"ce", "k"}, {"dze", "g"},
                   {"sie", "s"}, {"zie", "z"}, {"nie", "n"}, {"mie", "m"}, {"wie", "w"}, {"bie", "b"},
                   {"pie", "p"}, {"fie", "f"}, {"ście", "st"}};
    for (const auto &c : changed) {
        const std::size_t n = std::strlen(c.ending), m = std::strlen(c.stem_end);
        char stem[64];
        if (length > n + 1 && length - n + m < sizeof stem && std::memcmp(word + length - n, c.ending, n) == 0) {
            std::memcpy(stem, word, length - n);
            std::memcpy(stem + (length - n), c.stem_end, m);
            if (on_list(feminine_noun_stems, stem, length - n + m))
                return true;
        }
    }
    // The genitive plural turns the stem's last o into ó (osoba osób,
    // droga dróg, szkoła szkół).
    if (length > 3 && length < 64 && std::memcmp(word + length - 3, "ó", 2) == 0) {
        char stem[64];
        std::memcpy(stem, word, length - 3);
        stem[length - 3] = 'o';
        stem[length - 2] = word[length - 1];
        if (on_list(feminine_noun_stems, stem, length - 1))
            return true;
    }
    for (const char *ending : {"ami", "ach", "om", "y", "i", "e", "ę", "ą", "a"}) {
        const std::size_t n = std::strlen(ending);
        if (length > n + 1 && std::memcmp(word + length - n, ending, n) == 0 &&
            on_list(feminine_noun_stems, word, length - n))
            return true;
    }
    return false;
}

bool is_feminine(const char *word, std::size_t length)
{
    for (const char *stem : feminine_stems) {
        const std::size_t n = std::strlen(stem);
        if (length >= n && length <= n + 6 && std::memcmp(word, stem, n) == 0)
            return true;
    }
    if (ends_with(word, length, "ości") || ends_with(word, length, "ość") || feminine_of_list(word, length))
        return true;
    // The nouns in -cja, -sja, -zja (porcja, sesja, wizja) in their forms.
    for (const char *ending : {"cja", "cji", "cję", "cją", "cje", "sja", "sji", "sję", "sją", "sje", "zja", "zji",
                               "zję", "zją", "zje", "cjami", "cjach", "cjom", "sjami", "sjach", "sjom", "zjami", "zjach",
                               "zjom"})
        if (ends_with(word, length, ending))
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

bool names_feminine(const char *word)
{
    return is_feminine(word, std::strlen(word));
}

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

word_form form_of_name(const char *name, bool after_noun)
{
    static constexpr struct {
        const char *ending;
        gram_case c;
        gender g;
    } endings[] = {
        {"ego", gc::genitive, gender::masculine},     {"ej", gc::genitive, gender::feminine},
        {"owi", gc::dative, gender::masculine},       {"em", gc::instrumental, gender::masculine},
        {"ą", gc::instrumental, gender::feminine},    {"ę", gc::accusative, gender::feminine},
        {"y", gc::genitive, gender::feminine},        {"i", gc::genitive, gender::feminine},  // Anny, Jadwigi
    };
    const std::size_t n = std::strlen(name);
    if (n < 3)
        return {gc::nominative, gender::masculine, false, false};
    for (const auto &e : endings)
        if (ends_with(name, n, e.ending))
            return {e.c, e.g, false, true};
    if (ends_with(name, n, "a"))
        return after_noun ? word_form{gc::genitive, gender::masculine, false, true}
                          : word_form{gc::nominative, gender::feminine, false, true};
    if (ends_in_consonant(name, n))
        return {gc::nominative, gender::masculine, false, true};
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

bool is_noun_of_list(const char *word)
{
    const std::size_t n = std::strlen(word);
    return feminine_of_list(word, n) || on_list(men_genitive_plurals, word, n);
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
    return on_list(men_genitive_plurals, word, std::strlen(word));
}

bool on_list(const word_list &list, const char *word, std::size_t length)
{
    std::size_t low = 0, high = list.count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const char *entry = list.text + list.starts[middle];
        int order = std::strncmp(entry, word, length);
        if (order == 0 && entry[length] != '\0')
            order = 1;  // the entry is longer
        if (order < 0)
            low = middle + 1;
        else if (order > 0)
            high = middle;
        else
            return true;
    }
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
    // After thousands and millions, nouns themselves, what they count is in
    // the genitive plural ("przy 3000 obr./min." "przy trzech tysiącach
    // obrotów", "z 2000 osób").
    if (value % 1000 == 0)
        return noun_slot::genitive_plural;
    if (c == gram_case::nominative || c == gram_case::accusative) {
        const uint64_t last = value % 10, ten = value / 10 % 10;
        return last >= 2 && last <= 4 && ten != 1 ? slot_of(c, true) : noun_slot::genitive_plural;
    }
    return slot_of(c, true);
}

bool governs_genitive(const char *word)
{
    static constexpr const char *words[] = {
        "brak", "braku", "ciągu", "długości", "długość", "dużo", "dawce", "dawki", "głębokości", "głębokość",
        "kwocie", "kwoty", "mało", "mocy", "odległości", "odległość", "odstępie", "okres", "okresie",
        "pojemności", "potrzeba", "powierzchni", "prędkości", "prędkością", "rogu", "szerokości", "temp",
        "temperaturze", "temperatury", "terminie", "wadze", "wartości", "wieku", "wiele", "wymaga", "wymagają",
        "wysokości", "wysokość", "zwrot", "podstawie", "myśl", "rozumieniu", "trybie", "przepisy", "przepisów",
        "średnicy", "zawartość", "zawartości", "potrzebuję", "potrzebujesz", "potrzebuje", "potrzebujemy",
        "potrzebujecie", "potrzebują", "kwotą", "upływie", "powierzchnię", "liczbę", "liczbie", "szybkością",
        "częstotliwością", "użyto", "zużyto", "dodano", "moc", "wymiarze", "przepis", "przepisu",
        "natężeniu", "napięciu", "ciśnieniu", "stężeniu", "masie", "objętości", "grubości", "brakuje",
        "brakowało", "zabrakło", "zabraknie"};
    for (const char *w : words)
        if (std::strcmp(w, word) == 0)
            return true;
    return false;
}

bool takes_accusative(const char *verb)
{
    const std::size_t n = std::strlen(verb);
    if (n > 3 && ends_with(verb, n, "ć"))
        return true;
    static constexpr const char *commands[] = {"dodaj", "dodajemy", "wsyp", "wlej", "weź", "kup", "przygotuj",
                                               "przyjmij", "podaj", "użyj", "wypij", "zjedz", "wymieszaj",
                                               "pokrój", "ugotuj", "zagotuj", "rozpuść", "zażyj", "stosuj"};
    for (const char *c : commands)
        if (std::strcmp(c, verb) == 0)
            return true;
    return false;
}

bool instrumental_after_z(const char *word_before_z)
{
    static constexpr const char *words[] = {"zgodnie", "wraz", "razem", "łącznie", "związku", "zw", "porównaniu",
                                            "zgodzie", "sprzecznie", "niezgodnie", "zgodny", "zgodna",
                                            "zgodne", "niezgodny", "niezgodna", "niezgodne", "sprzeczny",
                                            "sprzeczna", "sprzeczne"};
    for (const char *w : words)
        if (std::strcmp(w, word_before_z) == 0)
            return true;
    return false;
}

// The case the words in front of a number give it, told apart by the word
// after it; nominative when nothing governs it.
gram_case case_in_front(const char *preposition, const char *next_word, bool counted, bool &governed,
                        const char *before_preposition)
{
    if (governs_genitive(preposition)) {
        governed = true;
        return gram_case::genitive;
    }
    if ((std::strcmp(preposition, "z") == 0 || std::strcmp(preposition, "ze") == 0) &&
        instrumental_after_z(before_preposition)) {
        governed = true;
        return gram_case::instrumental;
    }
    word_form next = next_word != nullptr ? form_of_word(next_word) : word_form{gram_case::nominative, gender::masculine, false, false};
    if (counted && next.grammatical_case == gram_case::locative && !next.plural)
        next.known = false;  // after two and more only -ach is a locative
    if (!counted && next_word != nullptr && next_word[0] != '\0') {
        // One thing: -u and -e may be locatives ("w 1 pokoju").
        const char last = next_word[std::strlen(next_word) - 1];
        if ((last == 'u' || last == 'e') && !next.plural)
            next.grammatical_case = gram_case::locative;
        // A feminine in -i or -y after one: its locative ("w 1 porcji").
        if ((last == 'i' || last == 'y') && next.word_gender == gender::feminine)
            next = {gram_case::locative, gender::feminine, false, true};
    }
    gram_case c = gram_case::nominative;
    governed = case_after_preposition(preposition, next, c);
    return governed ? c : gram_case::nominative;
}

// The case the noun after a number shows by itself, where nothing in front
// governs it (a verb: "nie mam 2 kotów", "pomogłem 2 sąsiadom", "dodaj 1
// łyżkę"): the dative, instrumental and locative plurals always tell; a
// genitive plural tells after two, three and four, whose nominative would
// count a nominative plural; the accusative of a feminine after one.
gram_case case_shown_by_noun(uint64_t value, const char *noun, gram_case otherwise)
{
    if (noun == nullptr || noun[0] == '\0')
        return otherwise;
    const word_form f = form_of_word(noun);
    if (!f.known)
        return otherwise;
    if (f.plural && (f.grammatical_case == gram_case::dative || f.grammatical_case == gram_case::instrumental ||
                     f.grammatical_case == gram_case::locative))
        return f.grammatical_case;
    const uint64_t last = value % 10, ten = value / 10 % 10;
    const bool two_to_four = last >= 2 && last <= 4 && ten != 1;
    const std::size_t length = std::strlen(noun);
    const bool consonant_end = std::strchr("aeiouyąęó", noun[length - 1]) == nullptr &&
                               !(length >= 2 && (std::strcmp(noun + length - 2, "ą") == 0 ||
                                                 std::strcmp(noun + length - 2, "ę") == 0 ||
                                                 std::strcmp(noun + length - 2, "ó") == 0));
    if (two_to_four && value < 1000 && !names_men(noun) &&
        ((f.plural && f.grammatical_case == gram_case::genitive) || consonant_end))
        return gram_case::genitive;
    if (value == 1 && f.grammatical_case == gram_case::accusative && f.word_gender == gender::feminine)
        return gram_case::accusative;
    if (value == 1 && !f.plural && f.grammatical_case == gram_case::genitive && f.word_gender == gender::masculine)
        return gram_case::genitive;  // "i 1 atomu tlenu" "jednego atomu"
    return otherwise;
}

// The gender a cardinal agrees with, from the noun after it.
gender gender_counted(uint64_t value, const char *noun)
{
    if (noun == nullptr)
        return gender::masculine;
    if (names_men(noun))
        return gender::masculine_personal;
    const word_form f = form_of_word(noun);
    if (value % 10 == 1 && value % 100 != 11 && value != 1)
        return gender::masculine;
    if (value == 1) {
        if (!f.known)
            return gender::masculine;
        if (is_animate_accusative(noun))
            return gender::masculine_animate;
        if (f.word_gender == gender::feminine && !f.plural)
            return gender::feminine;
        if (f.word_gender == gender::neuter)
            return gender::neuter;
        return gender::masculine;
    }
    // After two and more, -a is a neuter plural (lata, okna), not a feminine.
    return f.word_gender == gender::feminine && !(f.grammatical_case == gram_case::nominative && !f.plural)
               ? gender::feminine
               : gender::masculine;
}

// The form an ordinal takes before the noun at word (none: masculine
// nominative), with the preposition in front.
void ordinal_agreement(const char *preposition, const char *noun, gram_case &c, gender &g, bool &plural)
{
    word_form f = noun != nullptr ? form_of_word(noun) : word_form{gram_case::nominative, gender::masculine, false, false};
    if (!f.known)
        f = {gram_case::nominative, gender::masculine, false, true};
    c = f.grammatical_case;
    g = f.word_gender;
    plural = f.plural;
    gram_case governed;
    word_form as_is = f;
    const bool only_plural = noun != nullptr && plural_only(noun);
    if (noun != nullptr && noun[0] != '\0' && !only_plural) {
        const std::size_t len = std::strlen(noun);
        // -u, -e, -i, -y may be locatives after w, na, o, po (an ordinal
        // counts one thing: "w 3. dzielnicy").
        const char last = noun[len - 1];
        if ((last == 'u' || last == 'e' || last == 'i' || last == 'y') &&
            (!f.plural || f.grammatical_case == gram_case::nominative) &&
            !(f.grammatical_case == gram_case::nominative && f.word_gender == gender::neuter))
            as_is.grammatical_case = gram_case::locative;
    }
    if (case_after_preposition(preposition, as_is, governed)) {
        c = governed;
        const std::size_t len = noun != nullptr ? std::strlen(noun) : 0;
        const char last = len > 0 ? noun[len - 1] : '\0';
        if ((c == gram_case::genitive || c == gram_case::dative || c == gram_case::locative) && f.plural &&
            !only_plural && f.grammatical_case == gram_case::nominative && (last == 'y' || last == 'i')) {
            // -y and -i after such a preposition: a feminine singular
            // ("przy 3. przecznicy", "do 2. klasy").
            g = gender::feminine;
            plural = false;
        }
    } else if (noun != nullptr &&
               (ends_with(noun, std::strlen(noun), "ji") || ends_with(noun, std::strlen(noun), "ii"))) {
        // -ji and -ii are never a nominative: the genitive of a feminine
        // ("wyrok sądu II instancji" "drugiej instancji").
        c = gram_case::genitive;
        g = gender::feminine;
        plural = false;
    } else if (c == gram_case::locative && !f.plural) {
        // Without a preposition -e is a nominative plural (urodziny are -y).
        c = gram_case::nominative;
        plural = true;
    }
    if (c == gram_case::accusative && g == gender::masculine && !plural && f.grammatical_case == gram_case::genitive)
        c = gram_case::genitive;
}

} // namespace orvena
