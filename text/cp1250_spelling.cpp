#include "text/cp1250_spelling.h"

#include "text/input_decoding.h"

namespace orvena {
namespace {

struct spelling {
    char32_t character;
    char bytes[longest_spelling + 1];  // Windows-1250, NUL-terminated
};

// Characters not written as their own byte, sorted by character. Windows-1250
// bytes of the Polish letters used here: Ł A3, ł B3, Ń D1, ń F1, Ź 8F, ź 9F,
// Ż AF, ż BF.
//
// A Polish reader says a foreign letter by its nearest Polish sound where he
// knows it (č, š, ž, ř as cz, sz, ż, rz; ñ, ň as ń; Esperanto ŭ as ł) and
// otherwise drops the diacritic (é as e, å as a). The umlauts and the ligatures
// of front rounded vowels are said as e (ä, ö, æ, œ, ø), ü as i.
constexpr spelling spellings[] = {
    {0x0051, "K"},           // Q  K
    {0x0056, "W"},           // V  W
    {0x0058, "KS"},          // X  KS
    {0x0071, "k"},           // q  k
    {0x0076, "w"},           // v  w
    {0x0078, "ks"},          // x  ks
    {0x00AD, ""},            // soft hyphen
    {0x00C0, "A"},           // À  A
    {0x00C1, "A"},           // Á  A
    {0x00C2, "A"},           // Â  A
    {0x00C3, "A"},           // Ã  A
    {0x00C4, "E"},           // Ä  E  (read as the German umlaut sounds)
    {0x00C5, "A"},           // Å  A
    {0x00C6, "E"},           // Æ  E
    {0x00C7, "C"},           // Ç  C
    {0x00C8, "E"},           // È  E
    {0x00C9, "E"},           // É  E
    {0x00CA, "E"},           // Ê  E
    {0x00CB, "E"},           // Ë  E
    {0x00CC, "I"},           // Ì  I
    {0x00CD, "I"},           // Í  I
    {0x00CE, "I"},           // Î  I
    {0x00CF, "I"},           // Ï  I
    {0x00D0, "D"},           // Ð  D
    {0x00D1, "\xD1"},        // Ñ  Ń
    {0x00D2, "O"},           // Ò  O
    {0x00D4, "O"},           // Ô  O
    {0x00D5, "O"},           // Õ  O
    {0x00D6, "E"},           // Ö  E  (read as the German umlaut sounds)
    {0x00D8, "E"},           // Ø  E
    {0x00D9, "U"},           // Ù  U
    {0x00DA, "U"},           // Ú  U
    {0x00DB, "U"},           // Û  U
    {0x00DC, "I"},           // Ü  I  (the German umlaut as a Polish reader says it)
    {0x00DD, "Y"},           // Ý  Y
    {0x00DE, "T"},           // Þ  T
    {0x00DF, "ss"},          // ß  ss
    {0x00E0, "a"},           // à  a
    {0x00E1, "a"},           // á  a
    {0x00E2, "a"},           // â  a
    {0x00E3, "a"},           // ã  a
    {0x00E4, "e"},           // ä  e  (read as the German umlaut sounds)
    {0x00E5, "a"},           // å  a
    {0x00E6, "e"},           // æ  e
    {0x00E7, "c"},           // ç  c
    {0x00E8, "e"},           // è  e
    {0x00E9, "e"},           // é  e
    {0x00EA, "e"},           // ê  e
    {0x00EB, "e"},           // ë  e
    {0x00EC, "i"},           // ì  i
    {0x00ED, "i"},           // í  i
    {0x00EE, "i"},           // î  i
    {0x00EF, "i"},           // ï  i
    {0x00F0, "d"},           // ð  d
    {0x00F1, "\xF1"},        // ñ  ń
    {0x00F2, "o"},           // ò  o
    {0x00F4, "o"},           // ô  o
    {0x00F5, "o"},           // õ  o
    {0x00F6, "e"},           // ö  e  (read as the German umlaut sounds)
    {0x00F8, "e"},           // ø  e
    {0x00F9, "u"},           // ù  u
    {0x00FA, "u"},           // ú  u
    {0x00FB, "u"},           // û  u
    {0x00FC, "i"},           // ü  i  (the German umlaut as a Polish reader says it)
    {0x00FD, "y"},           // ý  y
    {0x00FE, "t"},           // þ  t
    {0x00FF, "y"},           // ÿ  y
    {0x0100, "A"},           // Ā  A
    {0x0101, "a"},           // ā  a
    {0x0102, "A"},           // Ă  A
    {0x0103, "a"},           // ă  a
    {0x0108, "CZ"},          // Ĉ  CZ  (Esperanto)
    {0x0109, "cz"},          // ĉ  cz  (Esperanto)
    {0x010A, "CZ"},          // Ċ  CZ  (Maltese)
    {0x010B, "cz"},          // ċ  cz  (Maltese)
    {0x010C, "CZ"},          // Č  CZ
    {0x010D, "cz"},          // č  cz
    {0x010E, "D"},           // Ď  D
    {0x010F, "d"},           // ď  d
    {0x0110, "D\x8F"},       // Đ  DŹ  (Croatian and Serbian)
    {0x0111, "d\x9F"},       // đ  dź  (Croatian and Serbian)
    {0x0112, "E"},           // Ē  E
    {0x0113, "e"},           // ē  e
    {0x0114, "E"},           // Ĕ  E
    {0x0115, "e"},           // ĕ  e
    {0x0116, "E"},           // Ė  E
    {0x0117, "e"},           // ė  e
    {0x011A, "E"},           // Ě  E
    {0x011B, "e"},           // ě  e
    {0x011C, "D\xAF"},       // Ĝ  DŻ  (Esperanto)
    {0x011D, "d\xBF"},       // ĝ  dż  (Esperanto)
    {0x011E, "G"},           // Ğ  G  (Turkish)
    {0x011F, "g"},           // ğ  g  (Turkish)
    {0x0120, "D\xAF"},       // Ġ  DŻ  (Maltese)
    {0x0121, "d\xBF"},       // ġ  dż  (Maltese)
    {0x0122, "G"},           // Ģ  G
    {0x0123, "g"},           // ģ  g
    {0x0124, "H"},           // Ĥ  H
    {0x0125, "h"},           // ĥ  h
    {0x0126, "H"},           // Ħ  H
    {0x0127, "h"},           // ħ  h
    {0x0128, "I"},           // Ĩ  I
    {0x0129, "i"},           // ĩ  i
    {0x012A, "I"},           // Ī  I
    {0x012B, "i"},           // ī  i
    {0x012C, "I"},           // Ĭ  I
    {0x012D, "i"},           // ĭ  i
    {0x012E, "I"},           // Į  I
    {0x012F, "i"},           // į  i
    {0x0130, "I"},           // İ  I  (Turkish)
    {0x0131, "y"},           // ı  y  (Turkish dotless i sounds like y)
    {0x0132, "EJ"},          // Ĳ  EJ  (Dutch)
    {0x0133, "ej"},          // ĳ  ej  (Dutch)
    {0x0134, "\xAF"},        // Ĵ  Ż  (Esperanto)
    {0x0135, "\xBF"},        // ĵ  ż  (Esperanto)
    {0x0136, "K"},           // Ķ  K
    {0x0137, "k"},           // ķ  k
    {0x0138, "k"},           // ĸ  k  (Greenlandic kra)
    {0x0139, "L"},           // Ĺ  L
    {0x013A, "l"},           // ĺ  l
    {0x013B, "L"},           // Ļ  L
    {0x013C, "l"},           // ļ  l
    {0x013D, "L"},           // Ľ  L
    {0x013E, "l"},           // ľ  l
    {0x013F, "L"},           // Ŀ  L
    {0x0140, "l"},           // ŀ  l
    {0x0145, "\xD1"},        // Ņ  Ń
    {0x0146, "\xF1"},        // ņ  ń
    {0x0147, "\xD1"},        // Ň  Ń
    {0x0148, "\xF1"},        // ň  ń
    {0x0149, "n"},           // ŉ  n  (Afrikaans 'n)
    {0x014A, "N"},           // Ŋ  N
    {0x014B, "n"},           // ŋ  n
    {0x014C, "O"},           // Ō  O
    {0x014D, "o"},           // ō  o
    {0x014E, "O"},           // Ŏ  O
    {0x014F, "o"},           // ŏ  o
    {0x0150, "O"},           // Ő  O
    {0x0151, "o"},           // ő  o
    {0x0152, "E"},           // Œ  E
    {0x0153, "e"},           // œ  e
    {0x0154, "R"},           // Ŕ  R
    {0x0155, "r"},           // ŕ  r
    {0x0156, "R"},           // Ŗ  R
    {0x0157, "r"},           // ŗ  r
    {0x0158, "RZ"},          // Ř  RZ
    {0x0159, "rz"},          // ř  rz
    {0x015C, "SZ"},          // Ŝ  SZ  (Esperanto)
    {0x015D, "sz"},          // ŝ  sz  (Esperanto)
    {0x015E, "SZ"},          // Ş  SZ  (Turkish and Romanian)
    {0x015F, "sz"},          // ş  sz  (Turkish and Romanian)
    {0x0160, "SZ"},          // Š  SZ
    {0x0161, "sz"},          // š  sz
    {0x0162, "C"},           // Ţ  C  (Romanian)
    {0x0163, "c"},           // ţ  c  (Romanian)
    {0x0164, "T"},           // Ť  T
    {0x0165, "t"},           // ť  t
    {0x0166, "T"},           // Ŧ  T
    {0x0167, "t"},           // ŧ  t
    {0x0168, "U"},           // Ũ  U
    {0x0169, "u"},           // ũ  u
    {0x016A, "U"},           // Ū  U
    {0x016B, "u"},           // ū  u
    {0x016C, "\xA3"},        // Ŭ  Ł  (Esperanto ŭ sounds like ł)
    {0x016D, "\xB3"},        // ŭ  ł  (Esperanto ŭ sounds like ł)
    {0x016E, "U"},           // Ů  U
    {0x016F, "u"},           // ů  u
    {0x0170, "U"},           // Ű  U
    {0x0171, "u"},           // ű  u
    {0x0172, "U"},           // Ų  U
    {0x0173, "u"},           // ų  u
    {0x0174, "U"},           // Ŵ  U  (Welsh)
    {0x0175, "u"},           // ŵ  u  (Welsh)
    {0x0176, "Y"},           // Ŷ  Y
    {0x0177, "y"},           // ŷ  y
    {0x0178, "Y"},           // Ÿ  Y
    {0x017D, "\xAF"},        // Ž  Ż
    {0x017E, "\xBF"},        // ž  ż
    {0x017F, "s"},           // ſ  s  (long s)
    {0x0218, "SZ"},          // Ș  SZ  (Turkish and Romanian)
    {0x0219, "sz"},          // ș  sz  (Turkish and Romanian)
    {0x021A, "C"},           // Ț  C  (Romanian)
    {0x021B, "c"},           // ț  c  (Romanian)
    {0x2000, " "},           // en quad
    {0x2001, " "},           // em quad
    {0x2002, " "},           // en space
    {0x2003, " "},           // em space
    {0x2004, " "},           // three-per-em space
    {0x2005, " "},           // four-per-em space
    {0x2006, " "},           // six-per-em space
    {0x2007, " "},           // figure space
    {0x2008, " "},           // punctuation space
    {0x2009, " "},           // thin space
    {0x200A, " "},           // hair space
    {0x200B, ""},            // zero width space
    {0x200C, ""},            // zero width non-joiner
    {0x200D, ""},            // zero width joiner
    {0x202F, " "},           // narrow no-break space
    {0x205F, " "},           // medium mathematical space
    {0x2060, ""},            // word joiner
    {0x3000, " "},           // ideographic space
    {0xFEFF, ""},            // zero width no-break space
};

constexpr std::size_t spelling_count = sizeof spellings / sizeof spellings[0];

constexpr bool sorted_without_repeats()
{
    for (std::size_t i = 1; i < spelling_count; ++i) {
        if (spellings[i - 1].character >= spellings[i].character)
            return false;
    }
    return true;
}
static_assert(sorted_without_repeats(), "binary search needs the spellings in order");

const spelling *find_spelling(char32_t c)
{
    std::size_t low = 0, high = spelling_count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (spellings[middle].character < c)
            low = middle + 1;
        else
            high = middle;
    }
    return low < spelling_count && spellings[low].character == c ? &spellings[low] : nullptr;
}

} // namespace

std::size_t spell_in_cp1250(char32_t c, unsigned char out[4])
{
    if (const spelling *entry = find_spelling(c)) {
        std::size_t n = 0;
        for (; entry->bytes[n] != 0; ++n)
            out[n] = static_cast<unsigned char>(entry->bytes[n]);
        return n;
    }
    const int b = c == 0 ? -1 : cp1250_byte_of(c);
    out[0] = b < 0 ? unrepresentable_byte : static_cast<unsigned char>(b);
    return 1;
}

} // namespace orvena
