#include "engine_speech.h"

#include <cstdlib>
#include <stdexcept>

#include "core/engine_context.h"
#include "orvena/orvena.h"

namespace voice_builder {

namespace {

// The output image starts with a 44-byte WAV header: 22 samples.
constexpr int header_samples = 22;

} // namespace

std::string utf8_to_windows_1250(const std::string &s)
{
    struct letter {
        unsigned cp;
        unsigned char b;
    };
    static const letter table[] = {{0x0105, 0xB9}, {0x0104, 0xA5}, {0x0107, 0xE6}, {0x0106, 0xC6},
                                   {0x0119, 0xEA}, {0x0118, 0xCA}, {0x0142, 0xB3}, {0x0141, 0xA3},
                                   {0x0144, 0xF1}, {0x0143, 0xD1}, {0x00F3, 0xF3}, {0x00D3, 0xD3},
                                   {0x015B, 0x9C}, {0x015A, 0x8C}, {0x017A, 0x9F}, {0x0179, 0x8F},
                                   {0x017C, 0xBF}, {0x017B, 0xAF}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
        bool found = false;
        for (const letter &l : table)
            if (l.cp == cp) {
                out += static_cast<char>(l.b);
                found = true;
            }
        if (!found)
            throw std::runtime_error("a phrase with a letter outside Windows-1250");
        i += 2;
    }
    return out;
}

void use_voice(const std::string &directory)
{
    setenv("ORVENA_DATA", directory.c_str(), 1);
    // the engine loads its voice with the first request that finds none
    orvena::default_context.database_loaded = 0;
}

signal speak_through_engine(const std::string &text, int pitch)
{
    const std::string cp = utf8_to_windows_1250(text);
    if (speak(cp.c_str(), 0, pitch, 100) != 0)
        throw std::runtime_error("the engine refused: " + text);
    const short *out = GetSygnalWyj();
    const int n = GetWielkoscSygn();
    signal s;
    for (int i = header_samples; i < n; ++i)
        s.push_back(out[i]);
    return s;
}

} // namespace voice_builder
