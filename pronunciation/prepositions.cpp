#include "pronunciation/prepositions.h"

#include <cstring>

#include "phonetics/phoneme_codes.h"

namespace orvena {
namespace {

constexpr byte s_acute = 0x9C;  // ś in Windows-1250

struct preposition {
    byte letters[8];
    byte sounds[8];
};

// clang-format off
constexpr preposition prepositions[] = {
    {{'b', 'e', 'z'},                          {code_b, code_e, code_z}},
    {{'n', 'a', 'd'},                          {code_n, code_a, code_d}},
    {{'o', 'd'},                               {code_o, code_d}},
    {{'p', 'o', 'd'},                          {code_p, code_o, code_d}},
    {{'p', 'o', 'n', 'a', 'd'},                {code_p, code_o, code_n, code_a, code_d}},
    {{'p', 'o', 'p', 'r', 'z', 'e', 'z'},      {code_p, code_o, code_p, code_s_hard, code_e, code_z}},
    {{'p', 'r', 'z', 'e', 'd'},                {code_p, code_s_hard, code_e, code_d}},
    {{'p', 'r', 'z', 'e', 'z'},                {code_p, code_s_hard, code_e, code_z}},
    {{'s', 'p', 'o', 'd'},                     {code_s, code_p, code_o, code_d}},
    {{'s', 'p', 'o', 'n', 'a', 'd'},           {code_s, code_p, code_o, code_n, code_a, code_d}},
    {{'s', 'p', 'r', 'z', 'e', 'd'},           {code_s, code_p, code_s_hard, code_e, code_d}},
    {{'w', s_acute, 'r', 'u', 'd'},            {code_f, code_s_soft, code_r, code_u, code_d}},
    {{'z', 'n', 'a', 'd'},                     {code_z, code_n, code_a, code_d}},
};
// clang-format on

} // namespace

const byte *preposition_sounds(const byte *word, int32_t length)
{
    if (length < 2 || length > 7)
        return nullptr;
    for (const preposition &p : prepositions)
        if (p.letters[length] == 0 && std::memcmp(p.letters, word, static_cast<std::size_t>(length)) == 0)
            return p.sounds;
    return nullptr;
}

} // namespace orvena
