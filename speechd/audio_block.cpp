/*
 * Frames 16-bit samples as one reply block appended to the caller's string, and reverses the byte
 * escaping. Both directions use the same XOR, which undoes itself when applied twice.
 */
#include "speechd/audio_block.h"

#include <cstring>

namespace orvena_speechd {

namespace {

constexpr char escape_byte = 0x7D;
constexpr unsigned char escape_flip = 0x20;

bool machine_is_big_endian()
{
    // The value 1 keeps its low byte first on a little-endian machine, so a zero there means
    // big-endian.
    const uint16_t probe = 1;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 0;
}

char flipped(char c)
{
    return static_cast<char>(static_cast<unsigned char>(c) ^ escape_flip);
}

} // namespace

void append_audio_block(std::string &out, const int16_t *samples, std::size_t count, unsigned sample_rate)
{
    out += "705-bits=16\n705-num_channels=1\n705-sample_rate=";
    out += std::to_string(sample_rate);
    out += "\n705-num_samples=";
    out += std::to_string(count);
    out += "\n705-big_endian=";
    out += machine_is_big_endian() ? '1' : '0';
    out += "\n705-AUDIO";
    // Appended as a char, because a NUL inside the literal would end it early.
    out += '\0';
    const char *bytes = reinterpret_cast<const char *>(samples);
    const std::size_t size = count * sizeof(int16_t);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == escape_byte) {
            out += escape_byte;
            out += flipped(c);
        } else {
            out += c;
        }
    }
    out += "\n705 AUDIO\n";
}

bool unescape_audio(const std::string &escaped, std::string &bytes)
{
    bytes.clear();
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != escape_byte) {
            bytes += escaped[i];
            continue;
        }
        // Steps onto the byte behind the escape; when there is none, bytes keeps what was decoded
        // so far.
        if (++i == escaped.size())
            return false;
        bytes += flipped(escaped[i]);
    }
    return true;
}

} // namespace orvena_speechd
