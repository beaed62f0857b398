// The normaliser on its own: the number words in every case and gender,
// the grammatical choices, sentences of real-text kinds against the
// readings a careful reader gives them, the dictionary, and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "normaliser/grammar.h"
#include "normaliser/number_words.h"
#include "normaliser/text_normaliser.h"
#include "pronunciation/user_dictionary.h"
#include "normaliser/word_tables.h"
#include "speech_capture.h"
#include "text/input_decoding.h"

namespace {

using orvena::gender;
using orvena::gram_case;

std::string utf8_of(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

struct written {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // of each character written
};

bool take(void *user, char32_t c, std::size_t offset, std::size_t length)
{
    auto *w = static_cast<written *>(user);
    w->text += utf8_of(c);
    w->spans.emplace_back(offset, length);
    return true;
}

// The text as the normaliser writes it.
written normalise_text(const std::string &utf8, const orvena::user_dictionary *dictionary = nullptr)
{
    static orvena::text_normaliser n;  // large: kept out of the stack
    written out;
    orvena::begin_normaliser(n, dictionary, {&out, take});
    orvena::char_source source(utf8.data(), utf8.size(), orvena::input_encoding::utf8);
    orvena::decoded_char c;
    while (source.next(c))
        EXPECT_TRUE(orvena::normalise(n, {c.value, c.offset, c.length}));
    EXPECT_TRUE(orvena::flush_normaliser(n));
    return out;
}

// Lower case, punctuation as blanks, blanks single, x v q as the engine
// spells them.
std::string comparable(const std::string &utf8)
{
    std::string out;
    orvena::char_source source(utf8.data(), utf8.size(), orvena::input_encoding::utf8);
    orvena::decoded_char c;
    bool blank = true;
    while (source.next(c)) {
        const char32_t l = orvena::lower_letter(c.value);
        const bool letter = (l >= U'a' && l <= U'z') || (l >= U'0' && l <= U'9') || (l >= 0xC0 && l <= 0x24F);
        if (letter) {
            // The letters the engine spells the Polish way.
            out += l == U'x' ? "ks" : l == U'v' ? "w" : l == U'q' ? "k" : utf8_of(l);
            blank = false;
        } else if (!blank) {
            out += ' ';
            blank = true;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string cardinal(uint64_t value, gram_case c, gender g)
{
    char text[512];
    orvena::word_buffer out = orvena::make_buffer(text, sizeof text);
    orvena::add_cardinal(out, value, c, g);
    return text;
}

std::string ordinal(uint32_t value, gram_case c, gender g, bool plural = false)
{
    char text[512];
    orvena::word_buffer out = orvena::make_buffer(text, sizeof text);
    orvena::add_ordinal(out, value, c, g, plural);
    return text;
}

} // namespace

TEST(NumberWords, CardinalsInEveryCaseAndGender)
{
    struct {
        uint64_t value;
        gram_case c;
        gender g;
        const char *words;
    } cases[] = {
        {1, gram_case::nominative, gender::masculine, "jeden"},
        {1, gram_case::nominative, gender::feminine, "jedna"},
        {1, gram_case::nominative, gender::neuter, "jedno"},
        {1, gram_case::accusative, gender::masculine_animate, "jednego"},
        {1, gram_case::accusative, gender::feminine, "jedną"},
        {1, gram_case::locative, gender::feminine, "jednej"},
        {2, gram_case::nominative, gender::feminine, "dwie"},
        {2, gram_case::nominative, gender::masculine_personal, "dwóch"},
        {2, gram_case::instrumental, gender::feminine, "dwiema"},
        {2, gram_case::instrumental, gender::masculine, "dwoma"},
        {2, gram_case::dative, gender::masculine, "dwóm"},
        {3, gram_case::instrumental, gender::masculine_personal, "trzema"},
        {4, gram_case::dative, gender::masculine, "czterem"},
        {5, gram_case::genitive, gender::masculine, "pięciu"},
        {5, gram_case::instrumental, gender::masculine, "pięcioma"},
        {5, gram_case::nominative, gender::masculine_personal, "pięciu"},
        {12, gram_case::genitive, gender::feminine, "dwunastu"},
        {21, gram_case::genitive, gender::masculine, "dwudziestu jeden"},
        {22, gram_case::nominative, gender::feminine, "dwadzieścia dwie"},
        {100, gram_case::locative, gender::masculine, "stu"},
        {500, gram_case::instrumental, gender::masculine, "pięciuset"},
        {1000, gram_case::nominative, gender::masculine, "tysiąc"},
        {2500, gram_case::genitive, gender::feminine, "dwóch tysięcy pięciuset"},
        {2022, gram_case::nominative, gender::feminine, "dwa tysiące dwadzieścia dwie"},
        {5000, gram_case::instrumental, gender::masculine, "pięcioma tysiącami"},
        {1250000, gram_case::nominative, gender::masculine, "milion dwieście pięćdziesiąt tysięcy"},
        {3000000, gram_case::locative, gender::masculine, "trzech milionach"},
        {2000000000, gram_case::nominative, gender::masculine, "dwa miliardy"},
        {0, gram_case::genitive, gender::masculine, "zero"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cardinal(c.value, c.c, c.g), c.words) << c.value;
}

TEST(NumberWords, OrdinalsInEveryCaseGenderAndNumber)
{
    struct {
        uint32_t value;
        gram_case c;
        gender g;
        bool plural;
        const char *words;
    } cases[] = {
        {1, gram_case::nominative, gender::masculine, false, "pierwszy"},
        {2, gram_case::nominative, gender::feminine, false, "druga"},
        {2, gram_case::locative, gender::neuter, false, "drugim"},
        {2, gram_case::genitive, gender::feminine, false, "drugiej"},
        {3, gram_case::nominative, gender::feminine, false, "trzecia"},
        {3, gram_case::accusative, gender::feminine, false, "trzecią"},
        {3, gram_case::nominative, gender::neuter, false, "trzecie"},
        {4, gram_case::locative, gender::neuter, false, "czwartym"},
        {8, gram_case::locative, gender::feminine, false, "ósmej"},
        {13, gram_case::instrumental, gender::feminine, false, "trzynastą"},
        {21, gram_case::locative, gender::masculine, false, "dwudziestym pierwszym"},
        {50, gram_case::nominative, gender::masculine, true, "pięćdziesiąte"},
        {90, gram_case::locative, gender::masculine, true, "dziewięćdziesiątych"},
        {1918, gram_case::locative, gender::masculine, false, "tysiąc dziewięćset osiemnastym"},
        {2026, gram_case::genitive, gender::masculine, false, "dwa tysiące dwudziestego szóstego"},
        {2000, gram_case::nominative, gender::masculine, false, "dwutysięczny"},
        {300, gram_case::genitive, gender::masculine, false, "trzechsetnego"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ordinal(c.value, c.c, c.g, c.plural), c.words) << c.value;
}

// The grammatical choices: the case after a preposition (told by the noun
// where the preposition takes two) or shown by the noun, the noun's form
// after a number, the gender a number agrees with, an ordinal's agreement.
TEST(Grammar, CasesGendersAndAgreement)
{
    struct {
        const char *preposition, *noun;
        gram_case expected;
    } cases[] = {
        {"do", "lat", gram_case::genitive},        {"od", "godzin", gram_case::genitive},
        {"z", "kotami", gram_case::instrumental},  {"z", "przyjaciółmi", gram_case::instrumental},
        {"z", "lat", gram_case::genitive},         {"ponad", "osób", gram_case::accusative},
        {"po", "latach", gram_case::locative},     {"po", "złotych", gram_case::accusative},
        {"dzięki", "sponsorom", gram_case::dative}, {"przed", "laty", gram_case::instrumental},
        {"przy", "stołach", gram_case::locative},  {"o", "procent", gram_case::accusative},
        {"w", "domach", gram_case::locative},      {"na", "minut", gram_case::accusative},
    };
    for (const auto &c : cases) {
        gram_case got = gram_case::nominative;
        ASSERT_TRUE(orvena::case_after_preposition(c.preposition, orvena::form_of_word(c.noun), got)) << c.preposition;
        EXPECT_EQ(static_cast<int>(got), static_cast<int>(c.expected)) << c.preposition << " " << c.noun;
    }
    gram_case unused;
    EXPECT_FALSE(orvena::case_after_preposition("kot", orvena::form_of_word("lat"), unused));

    using orvena::noun_slot;
    struct {
        uint64_t value;
        gram_case c;
        noun_slot slot;
    } counted[] = {
        {1, gram_case::nominative, noun_slot::nominative_singular},
        {2, gram_case::nominative, noun_slot::nominative_plural},
        {4, gram_case::accusative, noun_slot::accusative_plural},
        {5, gram_case::nominative, noun_slot::genitive_plural},
        {12, gram_case::nominative, noun_slot::genitive_plural},
        {22, gram_case::nominative, noun_slot::nominative_plural},
        {21, gram_case::nominative, noun_slot::genitive_plural},
        {5, gram_case::instrumental, noun_slot::instrumental_plural},
        {1, gram_case::genitive, noun_slot::genitive_singular},
    };
    for (const auto &c : counted)
        EXPECT_EQ(static_cast<int>(orvena::noun_after_number(c.value, c.c)), static_cast<int>(c.slot)) << c.value;

    struct {
        uint64_t value;
        const char *noun;
        gender g;
    } genders[] = {
        {2, "kobiety", gender::feminine},     {2, "koty", gender::masculine},
        {3, "studentów", gender::masculine_personal}, {1, "okno", gender::neuter},
        {1, "brata", gender::masculine_animate}, {2, "lata", gender::masculine},
        {22, "dziewczynki", gender::feminine}, {1, "kobieta", gender::feminine},
        {2, "walizkami", gender::feminine},   {2, "ptaki", gender::masculine},
    };
    for (const auto &c : genders)
        EXPECT_EQ(static_cast<int>(orvena::gender_counted(c.value, c.noun)), static_cast<int>(c.g)) << c.value << " " << c.noun;

    struct {
        uint64_t value;
        const char *noun;
        gram_case expected;
    } shown[] = {
        {2, "kotów", gram_case::genitive},   {2, "sąsiadom", gram_case::dative},
        {3, "tematami", gram_case::instrumental}, {5, "kotów", gram_case::nominative},
        {1, "łyżkę", gram_case::accusative}, {2, "koty", gram_case::nominative},
        {12, "kotów", gram_case::nominative}, {4, "lat", gram_case::genitive},
    };
    for (const auto &c : shown)
        EXPECT_EQ(static_cast<int>(orvena::case_shown_by_noun(c.value, c.noun, gram_case::nominative)),
                  static_cast<int>(c.expected)) << c.value << " " << c.noun;

    struct {
        const char *preposition, *noun;
        gram_case c;
        gender g;
        bool plural;
    } ordinals[] = {
        {"na", "piętrze", gram_case::locative, gender::neuter, false},
        {"", "urodziny", gram_case::nominative, gender::masculine, true},
        {"na", "urodziny", gram_case::accusative, gender::masculine, true},
        {"przy", "przecznicy", gram_case::locative, gender::feminine, false},
        {"", "wizyta", gram_case::nominative, gender::feminine, false},
        {"w", "wieku", gram_case::locative, gender::masculine, false},
        {"", "miejsce", gram_case::nominative, gender::neuter, false},
        {"do", "klasy", gram_case::genitive, gender::feminine, false},
        {"", "wiek", gram_case::nominative, gender::masculine, false},
    };
    for (const auto &c : ordinals) {
        gram_case got_case;
        gender got_gender;
        bool got_plural;
        orvena::ordinal_agreement(c.preposition, c.noun, got_case, got_gender, got_plural);
        EXPECT_EQ(static_cast<int>(got_case), static_cast<int>(c.c)) << c.preposition << " " << c.noun;
        EXPECT_EQ(got_plural, c.plural) << c.preposition << " " << c.noun;
        if (!c.plural)
            EXPECT_EQ(static_cast<int>(got_gender), static_cast<int>(c.g)) << c.preposition << " " << c.noun;
    }

    bool governed = false;
    EXPECT_EQ(static_cast<int>(orvena::case_in_front("w", "pokoju", false, governed)), static_cast<int>(gram_case::locative));
    EXPECT_TRUE(governed);
    EXPECT_EQ(static_cast<int>(orvena::case_in_front("na", "tygodnie", true, governed)),
              static_cast<int>(gram_case::accusative));
    EXPECT_EQ(static_cast<int>(orvena::case_in_front("", "koty", true, governed)), static_cast<int>(gram_case::nominative));
    EXPECT_FALSE(governed);

    EXPECT_TRUE(orvena::names_men("studentów"));
    EXPECT_FALSE(orvena::names_men("kotów"));
    EXPECT_EQ(static_cast<int>(orvena::form_of_word("kobiety").word_gender), static_cast<int>(gender::feminine));
}

// The tables are sorted by their written forms (words are found by
// halving), hold each form once, and are as large as real text needs.
TEST(WordTables, AreSortedWithoutRepeats)
{
    const auto check = [](const auto *table, std::size_t count, const char *name) {
        for (std::size_t i = 1; i < count; ++i)
            EXPECT_LT(std::strcmp(table[i - 1].written, table[i].written), 0) << name << ": " << table[i].written;
    };
    check(orvena::abbreviations, orvena::abbreviation_count, "abbreviations");
    check(orvena::acronyms, orvena::acronym_count, "acronyms");
    check(orvena::foreign_words, orvena::foreign_word_count, "foreign words");
    check(orvena::address_words, orvena::address_word_count, "address words");
    EXPECT_GE(orvena::abbreviation_count, 200u);
    for (std::size_t i = 0; i < orvena::abbreviation_count; ++i) {
        const orvena::abbreviation &a = orvena::abbreviations[i];
        if (a.kind == orvena::abbreviation_kind::noun) {
            // the six cases of the singular, and of the plural where a name may ask for it
            const auto bars = std::count(a.reading, a.reading + std::strlen(a.reading), '|');
            EXPECT_TRUE(bars == 5 || bars == 11) << a.written;
        }
        if (a.kind == orvena::abbreviation_kind::adjective)
            EXPECT_NE(std::strchr(a.reading, '*'), nullptr) << a.written;
    }
    for (std::size_t i = 0; i < orvena::unit_count; ++i) {
        const char *f = orvena::unit_readings[i].forms;
        const auto bars = std::count(f, f + std::strlen(f), '|');
        EXPECT_TRUE(bars == 0 || bars == 11) << orvena::unit_readings[i].written;
    }
}

// Sentences of every kind the normaliser handles, against the readings of a
// careful reader (tests/data/normaliser_sentences.tsv).
TEST(Normaliser, ReadsSentencesAsACarefulReaderDoes)
{
    const std::string path = std::string(ORVENA_SOURCE_DIR) + "/tests/data/normaliser_sentences.tsv";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;
    std::string line;
    std::size_t count = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
        ASSERT_NE(b, std::string::npos) << line;
        const std::string text = line.substr(a + 1, b - a - 1), reading = line.substr(b + 1);
        EXPECT_EQ(comparable(normalise_text(text).text), comparable(reading)) << line.substr(0, a) << ": " << text;
        ++count;
    }
    EXPECT_GT(count, 100u);
}

// Real text of ten genres (tests/data/genres/*.tsv, written before the
// normaliser read them): at least four sentences in five of every genre are
// read exactly as a careful reader reads them. The lines read otherwise are
// listed, so that a change that loses one shows which.
TEST(Normaliser, ReadsFourInFiveOfEveryGenre)
{
    for (const char *genre : {"law", "medicine", "recipe", "shop", "timetable", "address", "chat", "encyclopedia",
                              "science", "news"}) {
        SCOPED_TRACE(genre);
        const std::string path = std::string(ORVENA_SOURCE_DIR) + "/tests/data/genres/" + genre + ".tsv";
        std::ifstream file(path);
        ASSERT_TRUE(file) << "cannot read " << path;
        std::string line, missed;
        std::size_t count = 0, right = 0;
        while (std::getline(file, line)) {
            const std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
            ASSERT_NE(b, std::string::npos) << line;
            const std::string text = line.substr(a + 1, b - a - 1), reading = line.substr(b + 1);
            const std::string got = comparable(normalise_text(text).text);
            ++count;
            if (got == comparable(reading))
                ++right;
            else
                missed += "\n  " + text + "\n    read: " + got;
        }
        ASSERT_GE(count, 20u);
        EXPECT_GE(right * 5, count * 4) << right << " of " << count << " right; read otherwise:" << missed;
    }
}

// The sets written after the genre readers, one genre a line
// (tests/data/genres/fresh*.tsv, "#" lines aside): four in five of every
// genre of each, the lines read otherwise listed.
TEST(Normaliser, ReadsFourInFiveOfEveryGenreOfTheFreshSets)
{
    for (const char *set : {"fresh", "fresh_last", "fresh_third", "fresh_fourth"}) {
        SCOPED_TRACE(set);
        const std::string path = std::string(ORVENA_SOURCE_DIR) + "/tests/data/genres/" + set + ".tsv";
        std::ifstream file(path);
        ASSERT_TRUE(file) << "cannot read " << path;
        std::map<std::string, std::pair<std::size_t, std::size_t>> genres;  // right, count
        std::string line, missed;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            const std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
            ASSERT_NE(b, std::string::npos) << line;
            const std::string genre = line.substr(0, a), text = line.substr(a + 1, b - a - 1);
            const std::string got = comparable(normalise_text(text).text);
            auto &g = genres[genre];
            ++g.second;
            if (got == comparable(line.substr(b + 1)))
                ++g.first;
            else
                missed += "\n  " + genre + ": " + text + "\n    read: " + got;
        }
        ASSERT_EQ(genres.size(), 10u);
        for (const auto &g : genres)
            EXPECT_GE(g.second.first * 5, g.second.second * 4)
                << g.first << ": " << g.second.first << " of " << g.second.second << " right; read otherwise:" << missed;
    }
}

// The form a reading's context gives it: the form of a number, ordinal or
// noun written short passes to the one "i" joins to it, a smaller unit
// takes the case of the larger, a part of a law numbered inside another
// is an ordinal, an ordinal agrees with a noun written short, "około"
// leaves the case to a preposition before it, thousands count in the
// genitive plural.
TEST(Normaliser, ReadsInTheFormItsContextGives)
{
    const struct {
        const char *text, *reading;
    } cases[] = {
        {"W XVI i XVII w. miasto rosło.", "W szesnastym i siedemnastym wieku miasto rosło."},
        {"Na przełomie lat 50. i 60. XX w.", "Na przełomie lat pięćdziesiątych i sześćdziesiątych dwudziestego wieku."},
        {"Nagrody z 1903 i 1911 r.", "Nagrody z tysiąc dziewięćset trzeciego i tysiąc dziewięćset jedenastego roku."},
        {"Wojna trwała od 1618 do 1648 r.", "Wojna trwała od tysiąc sześćset osiemnastego do tysiąc sześćset czterdziestego ósmego roku."},
        {"w wieku 25 i 31 lat", "w wieku dwudziestu pięciu i trzydziestu jeden lat"},
        {"Trwa ok. 2 godz. 30 min.", "Trwa około dwóch godzin trzydziestu minut."},
        {"na rogu ul. Kościuszki i al. Wolności", "na rogu ulicy Kościuszki i alei Wolności"},
        {"Zgodnie z art. 12 ust. 3 ustawy", "Zgodnie z artykułem dwunastym ustęp trzeci ustawy"},
        {"Art. 54 § 1 stosuje się.", "Artykuł pięćdziesiąt cztery paragraf pierwszy stosuje się."},
        {"określonego w § 2, podlega", "określonego w paragrafie drugim podlega"},
        {"Wyniki są w tab. 2.", "Wyniki są w tabeli drugiej."},
        {"Pałac przebudowano w II poł. XVIII w.", "Pałac przebudowano w drugiej połowie osiemnastego wieku."},
        {"Kościół św. Anny i ołtarz św. Jana.", "Kościół świętej Anny i ołtarz świętego Jana."},
        {"Przechowywać w temp. 2–8°C.", "Przechowywać w temperaturze od dwóch do ośmiu stopni Celsjusza."},
        {"Średnica wynosiła 50–100 nm.", "Średnica wynosiła od pięćdziesięciu do stu nanometrów."},
        {"Dostawa w ciągu 2–3 dni.", "Dostawa w ciągu dwóch do trzech dni."},
        {"Nie kursuje 24–26 XII.", "Nie kursuje od dwudziestego czwartego do dwudziestego szóstego grudnia."},
        {"zadzwoń po 17", "zadzwoń po siedemnastej"},
        {"Czynne od 8.", "Czynne od ósmej."},
        {"Zasolenie wynosi ok. 7‰.", "Zasolenie wynosi około siedmiu promili."},
        {"Pozew wniesiono w dniu 14 marca.", "Pozew wniesiono w dniu czternastego marca."},
        {"Dosyp 1,5 szklanki mąki.", "Dosyp półtorej szklanki mąki."},
        {"ul. Ogrodowa 5/7", "ulica Ogrodowa pięć łamane przez siedem"},
        {"Dodaj 1/2 szklanki.", "Dodaj pół szklanki."},
        {"Ustawa (Dz.U. z 2023 r. poz. 5)", "Ustawa dziennik ustaw z dwa tysiące dwudziestego trzeciego roku pozycja pięć"},
        {"Izotop C-14.", "Izotop ce czternaście."},
        {"320 kcal w 1 porcji", "trzysta dwadzieścia kilokalorii w jednej porcji"},
        {"Awansowała na 24. miejsce.", "Awansowała na dwudzieste czwarte miejsce."},
        {"Ostudź przez ok. 2 godz.", "Ostudź przez około dwie godziny."},
        {"Odwirowano przy 3000 obr./min.", "Odwirowano przy trzech tysiącach obrotów na minutę."},
        {"Na koncie brakuje 25,40 zł.", "Na koncie brakuje dwudziestu pięciu złotych czterdziestu groszy."},
        {"Dla 1 lub więcej osób.", "Dla jednej lub więcej osób."},
        {"Polska awansowała do 1/8 finału.", "Polska awansowała do jednej ósmej finału."},
        {"Gola na 2–0 strzelił Nowak.", "Gola na dwa do zera strzelił Nowak."},
        {"Stosuje się w zw. z art. 353 k.c.", "Stosuje się w związku z artykułem trzysta pięćdziesiątym trzecim kodeksu cywilnego."},
        {"Zmiany w pkt 3 lit. b ustawy.", "Zmiany w punkcie trzecim litera be ustawy."},
        {"Kierowca (45 l.) trafił do szpitala.", "Kierowca czterdzieści pięć lat trafił do szpitala."},
        {"Potrzebujesz 3 jajek i 250 g masła.", "Potrzebujesz trzech jajek i dwustu pięćdziesięciu gramów masła."},
        {"Mam 3 koty i 2 psy.", "Mam trzy koty i dwa psy."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(comparable(normalise_text(c.text).text), comparable(c.reading)) << c.text;
}

// Where the same writing reads two ways, the context tells which: "s."
// after a number is seconds in running text and pages in a list, "A" an
// ampere but a letter after a name, a title in a street's name is in the
// genitive unless a woman's name follows, a place after "na" is in the
// locative before a noun's genitive and in the accusative before an
// adjective; and what a formula, a span of articles or a rate writes.
TEST(Normaliser, TellsTheReadingOfOneWritingByItsContext)
{
    const struct {
        const char *text, *reading;
    } cases[] = {
        {"Pomiar trwał 30 s.", "Pomiar trwał trzydzieści sekund."},
        {"Kraków 2010, 245 s.", "Kraków dwa tysiące dziesięć, dwieście czterdzieści pięć stron."},
        {"Prąd o natężeniu 2 A płynął.", "Prąd o natężeniu dwóch amperów płynął."},
        {"ul. Polna 8 A", "ulica Polna osiem a"},
        {"przy ul. gen. Józefa Bema 3", "przy ulicy generała Józefa Bema trzy"},
        {"przy ul. prof. Anny Nowak", "przy ulicy profesor Anny Nowak"},
        {"przy ul. ks. Skorupki", "przy ulicy księdza Skorupki"},
        {"na pl. Wolności 5", "na placu Wolności pięć"},
        {"na pl. Grunwaldzki", "na plac Grunwaldzki"},
        {"przy al. Jerozolimskich 44", "przy alejach Jerozolimskich czterdzieści cztery"},
        {"przy al. Niepodległości 5", "przy alei Niepodległości pięć"},
        {"Przepisy art. 5–7 stosuje się.", "Przepisy artykułów od piątego do siódmego stosuje się."},
        {"narusza przepis art. 12", "narusza przepis artykułu dwunastego"},
        {"jest niezgodny z art. 2", "jest niezgodny z artykułem drugim"},
        {"od wyroku sądu II instancji", "od wyroku sądu drugiej instancji"},
        {"budżet na 2025 r.", "budżet na dwa tysiące dwudziesty piąty rok"},
        {"zasądził kwotę 12 500 zł", "zasądził kwotę dwanaście tysięcy pięćset złotych"},
        {"u 1 na 10 pacjentów", "u jednego na dziesięciu pacjentów"},
        {"Tętno 88/min.", "Tętno osiemdziesiąt osiem na minutę."},
        {"wzór E = mc²", "wzór e równa się em ce kwadrat"},
        {"P = πr²", "pe równa się pi er kwadrat"},
        {"(p < 0,05)", "pe mniejsze niż zero przecinek zero pięć"},
        {"Pobierz e-book z Google Maps.", "Pobierz ibuk z gugl maps."},
        {"Zakupy w IKEA.", "Zakupy w ikea."},
        {"PKB wzrósł o 2% r/r.", "pe ka be wzrósł o dwa procent rok do roku."},
        {"jutro o 7 wstaję", "jutro o siódmej wstaję"},
        {"wzrosła o 5 złotych", "wzrosła o pięć złotych"},
        {"Skręć w al. Mickiewicza.", "Skręć w aleję Mickiewicza."},
        {"w al. Mickiewicza 5", "w alei Mickiewicza pięć"},
        {"adres: al. Jerozolimskie 65", "adres aleje Jerozolimskie sześćdziesiąt pięć"},
        {"działa na ul. Kościuszki 7", "działa na ulicy Kościuszki siedem"},
        {"Sklep w CH Arkadia.", "Sklep w centrum handlowym Arkadia."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(comparable(normalise_text(c.text).text), comparable(c.reading)) << c.text;
}

// The full stop of an abbreviation ends a sentence only where one ends;
// words written out stand for the text they read.
// An apostrophe between letters is left out, the word before it copied as
// written, so the pronunciation finds the whole inflected name; quotes
// and apostrophes beside blanks stay.
TEST(Normaliser, AnApostropheInsideAWordJoinsIt)
{
    const struct {
        const char *text, *normalised;
    } cases[] = {
        {"Szukam w Google'a.", "Szukam w Googlea."},
        {"Mam nowego iPhone\xE2\x80\x99" "a.", "Mam nowego iPhonea."},
        {"O'Neill gra.", "ONeill gra."},
        {"Powiedział 'tak' i wyszedł.", "Powiedział 'tak' i wyszedł."},
        {"rock 'n' roll", "rok 'n' roll"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalise_text(c.text).text, c.normalised) << c.text;
}

TEST(Normaliser, KeepsSentenceEndsAndSpans)
{
    EXPECT_EQ(normalise_text("Mieszkam przy ul. Długiej.").text, "Mieszkam przy ulicy Długiej.");
    EXPECT_EQ(normalise_text("Kupiłem chleb, mleko itd. Potem wróciłem.").text,
              "Kupiłem chleb, mleko i tak dalej. Potem wróciłem.");
    EXPECT_EQ(normalise_text("Zabierz latarkę itp.").text, "Zabierz latarkę i tym podobne.");
    EXPECT_EQ(normalise_text("Prof. Nowak").text, "profesor Nowak");

    const written w = normalise_text("Mam 25 lat.");
    ASSERT_EQ(w.text, "Mam dwadzieścia pięć lat.");
    for (std::size_t i = 4; i < 4 + 16; ++i)  // the 16 characters of "dwadzieścia pięć"
        EXPECT_EQ(w.spans[i], (std::pair<std::size_t, std::size_t>(4, 2)));
    // Plain text passes through unchanged, character by character.
    const std::string plain = "Ala ma kota, a kot ma Alę!\n  Czy pies – też?";
    const written p = normalise_text(plain);
    EXPECT_EQ(p.text, "Ala ma kota, a kot ma Alę!\n  Czy pies , też?");
}

TEST(UserDictionary, EntriesMatchWholeWordsWhateverTheirCase)
{
    static orvena::user_dictionary d;
    const std::string entries = "# names\nVaclav\twaclaw\nŻÓŁW\tżółwik\n\nGdańsk\tgdańsk\r\n";
    const orvena::dictionary_result r = orvena::load_dictionary(d, entries.data(), entries.size());
    ASSERT_TRUE(r.ok) << r.why;
    EXPECT_EQ(normalise_text("Vaclav i VACLAV oraz żółw, ale nie Vaclavem.", &d).text,
              "waclaw i waclaw oraz żółwik, ale nie Vaclavem.");
    EXPECT_STREQ(orvena::dictionary_reading(d, "gdańsk"), "gdańsk");
}

TEST(UserDictionary, AFaultNamesItsLineAndLeavesTheDictionaryEmpty)
{
    static orvena::user_dictionary d;
    struct {
        std::string text;
        std::size_t line;
    } cases[] = {
        {"kot\tpies\nbez tabulatora\n", 2},
        {"kot\tpies\n\n\xC3\x28\tzle\n", 3},
        {"kot\t\n", 1},
        {"\tpies\n", 1},
        {"dwa słowa\tpies\n", 1},
        {"kot\tpies2\n", 1},
        {std::string(41, 'a') + "\tpies\n", 1},
    };
    for (const auto &c : cases) {
        const orvena::dictionary_result r = orvena::load_dictionary(d, c.text.data(), c.text.size());
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
        EXPECT_EQ(d.count, 0u);
    }
    // Entries beyond the storage.
    std::string big;
    for (int i = 0; big.size() < 70 * 1024; ++i) {
        std::string word;
        for (int k = i; k > 0 || word.empty(); k /= 26)
            word += static_cast<char>('a' + k % 26);
        big += word + "\t" + std::string(20, 'x') + "\n";
    }
    const orvena::dictionary_result r = orvena::load_dictionary(d, big.data(), big.size());
    EXPECT_FALSE(r.ok);
    EXPECT_GT(r.line, 1000u);
    EXPECT_NE(std::string(r.why).find("full"), std::string::npos);
}

// Input no reader writes: read as sound or spelled, never a fault, in
// bounded memory.
TEST(Normaliser, BadInputIsReadWithoutFault)
{
    std::vector<std::string> texts = {
        std::string(10000, '7'),
        "99.99.9999",
        "1.2.3.4.5.6.7.8.9.10.11.12",
        "31.02.2026 00:00 24:60 99:99 25:00",
        "www." + std::string(5000, 'a') + ".pl",
        "a@" + [] {
            std::string s;
            for (int i = 0; i < 1000; ++i)
                s += "b.";
            return s;
        }() + "pl",
        "-" + std::string(30, '9') + "," + std::string(30, '1') + " zł",
        "XXXXXXXXXXXXXXXXXXXXXXXXXX wiek MMMMCM",
        std::string(3000, ' ') + "5" + std::string(3000, '.'),
        "ul. ul. ul. ul. godz. godz. 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5",
    };
    std::mt19937 random(7);
    for (int i = 0; i < 20; ++i) {
        std::string bytes(2000, '\0');
        for (char &b : bytes)
            b = static_cast<char>("0123456789.,:;-/ %$@zł€kgm²XIVaA\xC4\x85"[random() % 37]);
        texts.push_back(bytes);
    }
    for (const std::string &t : texts) {
        const written w = normalise_text(t);
        EXPECT_LT(w.text.size(), t.size() * 40 + 100);
    }
    const written digits = normalise_text(std::string(10000, '7'));
    EXPECT_EQ(digits.text, std::string(10000, '7'));  // read digit by digit by the walk
}

namespace {

bool is_word_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

// Whether written occurs in lower-case text as a whole word.
bool holds_word(const std::string &lower, const std::string &written)
{
    for (std::size_t at = lower.find(written); at != std::string::npos; at = lower.find(written, at + 1)) {
        const bool starts = at == 0 || !is_word_letter(lower[at - 1]);
        const std::size_t end = at + written.size();
        const bool ends = written.back() == '.' || end == lower.size() || !is_word_letter(lower[end]);
        if (starts && ends)
            return true;
    }
    return false;
}

// A text with nothing for the normaliser to do: no digits, no symbols, no
// word in capitals, no abbreviation, acronym or foreign word of its tables.
bool plain(const std::string &text)
{
    static const char symbols[] = "0123456789%$#&+=*/\\~^<>|@[]{}_";
    if (text.find_first_of(symbols) != std::string::npos)
        return false;
    // Addresses: a letter right after a stop.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i - 1] == '.' && is_word_letter(text[i]))
            return false;
    for (const char *s : {"§", "°", "²", "³", "–", "—", "€", "£", "±", "×", "…", "½"})
        if (text.find(s) != std::string::npos)
            return false;
    // Faces of chat, which are left unsaid (":)", ";-P", ";'D").
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != ':' && text[i] != ';' && text[i] != '=')
            continue;
        const std::size_t mouth = text[i + 1] == '-' || text[i + 1] == '\'' ? i + 2 : i + 1;
        if (mouth < text.size() && std::strchr(")(DPpdOox*/|", text[mouth]) != nullptr)
            return false;
    }
    // An apostrophe inside a word ("It's"), which the word is read without.
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '\'' && std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
            std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return false;
    std::string lower;
    std::size_t capitals = 0, letters = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            ++letters;
            capitals += std::isupper(static_cast<unsigned char>(c)) ? 1 : 0;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            if (letters >= 1 && capitals == letters && (letters >= 2 || std::strchr("IVXLCDM", text[i - 1]) != nullptr))
                return false;
            letters = capitals = 0;
        }
    }
    orvena::char_source source(text.data(), text.size(), orvena::input_encoding::utf8);
    orvena::decoded_char d;
    while (source.next(d))
        lower += utf8_of(orvena::lower_letter(d.value));
    for (std::size_t a = 0; a < orvena::abbreviation_count; ++a)
        if (holds_word(lower, orvena::abbreviations[a].written))
            return false;
    for (std::size_t a = 0; a < orvena::foreign_word_count; ++a)
        if (holds_word(lower, orvena::foreign_words[a].written))
            return false;
    for (std::size_t a = 0; a < orvena::acronym_count; ++a)
        if (text.find(orvena::acronyms[a].written) != std::string::npos)
            return false;
    return true;
}

} // namespace

// Plain text comes out of the normaliser as it went in, and so it reads
// exactly as it does literally: the same phrases and words. The
// pronunciation stage, which goes with the normaliser, may change how a
// phrase sounds; every phrase it leaves as it was sounds exactly as it does
// read literally (each phrase on its own, with the level contour).
TEST(Normaliser, PlainFortunesSoundAsTheyDoReadLiterally)
{
    const std::vector<std::string> texts = orvena_test::fortunes();
    ASSERT_GT(texts.size(), 1000u) << "fortunes-pl is missing (" << orvena_test::fortunes_directory << ")";
    const auto spans = [](const std::vector<orvena_test::captured_event> &events) {
        std::vector<std::string> out;
        for (const orvena_test::captured_event &e : events)
            out.push_back(std::to_string(e.type) + " " + std::to_string(e.offset) + " " +
                          std::to_string(e.length) + " " + e.name);
        return out;
    };
    std::size_t compared = 0, phrases = 0, same_phrases = 0;
    for (const std::string &text : texts) {
        if (!plain(text))
            continue;
        ++compared;
        ASSERT_EQ(normalise_text(text).text, text);
        const orvena_test::capture normalised = orvena_test::speak_whole(
            orvena_test::shipped_engine(), text, ORVENA_INPUT_UTF8, ORVENA_FLAT_MELODY);
        const orvena_test::capture literal = orvena_test::speak_whole(
            orvena_test::shipped_engine(), text, ORVENA_INPUT_UTF8, ORVENA_LITERAL | ORVENA_FLAT_MELODY);
        ASSERT_EQ(normalised.status, literal.status) << text;
        ASSERT_EQ(spans(normalised.events), spans(literal.events)) << text;
        const auto a = normalised.of_type(ORVENA_EVENT_PHRASE), b = literal.of_type(ORVENA_EVENT_PHRASE);
        ASSERT_EQ(a.size(), b.size()) << text;
        for (std::size_t k = 0; k < a.size(); ++k) {
            ++phrases;
            if (a[k].phonemes != b[k].phonemes)
                continue;
            ++same_phrases;
            ASSERT_EQ(a[k].end - a[k].first, b[k].end - b[k].first) << text;
            ASSERT_TRUE(std::equal(normalised.audio.begin() + static_cast<std::ptrdiff_t>(a[k].first),
                                   normalised.audio.begin() + static_cast<std::ptrdiff_t>(a[k].end),
                                   literal.audio.begin() + static_cast<std::ptrdiff_t>(b[k].first)))
                << text;
        }
    }
    EXPECT_GT(compared, 1500u);
    // Most phrases of everyday text are read as their letters say.
    EXPECT_GT(same_phrases * 2, phrases);
}

// Through the whole-text interface: the normaliser is on by default, off
// with ORVENA_LITERAL, reads SSML text too, and a mark inside a sentence
// does not end it.
TEST(Normaliser, IsAStageOfTheWholeTextWalk)
{
    const auto phrases = [](const orvena_test::capture &c) {
        std::vector<std::string> names;
        for (const orvena_test::captured_event &e : c.of_type(ORVENA_EVENT_PHRASE))
            names.push_back(e.name);
        return names;
    };
    orvena_engine *engine = orvena_test::shipped_engine();
    EXPECT_EQ(phrases(orvena_test::speak_whole(engine, "Mam 5 kotów, a ty 2?")),
              (std::vector<std::string>{"Mam pięć kotów", " a ty dwa"}));
    EXPECT_EQ(phrases(orvena_test::speak_whole(engine, "Mam 5 kotów.", ORVENA_INPUT_UTF8, ORVENA_LITERAL)),
              (std::vector<std::string>{"Mam ", "5", " kotów"}));
    const orvena_test::capture ssml = orvena_test::speak_whole(
        engine, "<speak>Mieszkam przy ul. <mark name=\"m\"/>Długiej 5.</speak>", ORVENA_INPUT_UTF8, ORVENA_SSML);
    EXPECT_EQ(phrases(ssml), (std::vector<std::string>{"Mieszkam przy ulicy Długiej pięć"}));
    EXPECT_EQ(ssml.of_type(ORVENA_EVENT_MARK).size(), 1u);
    // Every input reads alike, with spans in its own units.
    const std::u16string utf16 = u"Żółw ma 2 lata, ul. Długa 5.";
    const orvena_test::capture a = orvena_test::speak_whole(engine, "Żółw ma 2 lata, ul. Długa 5.");
    const orvena_test::capture b = orvena_test::speak_whole(
        engine, std::string(reinterpret_cast<const char *>(utf16.data()), utf16.size() * 2), ORVENA_INPUT_UTF16);
    std::string cp1250;
    ASSERT_TRUE(orvena_test::utf8_to_cp1250("Żółw ma 2 lata, ul. Długa 5.", cp1250));
    const orvena_test::capture c = orvena_test::speak_whole(engine, cp1250, ORVENA_INPUT_CP1250);
    EXPECT_EQ(a.audio, b.audio);
    EXPECT_EQ(a.audio, c.audio);
    const std::vector<orvena_test::captured_event> wb = b.of_type(ORVENA_EVENT_WORD), wc = c.of_type(ORVENA_EVENT_WORD);
    ASSERT_EQ(wb.size(), wc.size());
    for (std::size_t k = 0; k < wb.size(); ++k)
        EXPECT_EQ(std::make_pair(wb[k].offset, wb[k].length), std::make_pair(wc[k].offset, wc[k].length));
    // Word events point at the text as written.
    const orvena_test::capture words = orvena_test::speak_whole(engine, "O 18:30.");
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const orvena_test::captured_event &e : words.of_type(ORVENA_EVENT_WORD))
        spans.emplace_back(e.offset, e.length);
    EXPECT_EQ(spans, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {2, 5}, {2, 5}}));
}
