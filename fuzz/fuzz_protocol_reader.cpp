// The speech-dispatcher module's protocol reader on any bytes: the first
// byte chooses how the rest is split into reads. The requests are the same
// for any split, within the limits, and every block is acknowledged before
// its request; the 705 escaping of the same bytes comes back unchanged.
// The same bytes as a message's document, with its control characters read
// as blanks, hold none that the engine's SSML reader refuses, and reading
// them so again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "speechd/audio_block.h"
#include "speechd/message_text.h"
#include "speechd/protocol_reader.h"
#include "text/ssml_reader.h"

using orvena_speechd::module_request;
using orvena_speechd::protocol_reader;
using orvena_speechd::reader_limits;
using orvena_speechd::request_kind;

namespace {

constexpr reader_limits limits{4096, 64, 4};

std::string described(const module_request &r)
{
    std::string out(1, static_cast<char>(r.kind));
    out += r.acknowledgement != nullptr ? r.acknowledgement : "";
    out += '\0' + r.text + '\0' + std::to_string(r.lines) + (r.too_long ? "L" : "") + (r.malformed ? "M" : "");
    for (const auto &p : r.parameters)
        out += '\0' + p.first + '=' + p.second;
    return out;
}

std::vector<std::string> read_all(const uint8_t *data, std::size_t size, std::size_t step)
{
    protocol_reader reader(limits);
    std::vector<std::string> out;
    bool open = false;
    for (std::size_t at = 0; at < size; at += step) {
        reader.feed(reinterpret_cast<const char *>(data) + at, step < size - at ? step : size - at);
        module_request r;
        while (reader.next(r)) {
            if (r.text.size() > limits.longest_message || r.parameters.size() > limits.most_parameters)
                std::abort();
            if (r.kind == request_kind::block_opened) {
                if (open || r.acknowledgement == nullptr)
                    std::abort();
                open = true;
            } else if (r.kind == request_kind::speak || r.kind == request_kind::speak_char ||
                       r.kind == request_kind::speak_key || r.kind == request_kind::sound_icon ||
                       r.kind == request_kind::set || r.kind == request_kind::audio ||
                       r.kind == request_kind::loglevel) {
                if (!open)
                    std::abort();
                open = false;
            } else if (open) {
                std::abort();
            }
            for (const auto &p : r.parameters)
                if (p.first.empty() || p.second.empty() || p.first.find('=') != std::string::npos)
                    std::abort();
            out.push_back(described(r));
        }
    }
    if (open != reader.inside_block())
        std::abort();
    return out;
}

struct byte_source {
    const std::string *bytes;
    std::size_t next;
};

// The bytes as Latin-1 characters: every control character is one byte.
bool pull_byte(void *source, orvena::decoded_char &out)
{
    auto &s = *static_cast<byte_source *>(source);
    if (s.next == s.bytes->size())
        return false;
    out = {static_cast<unsigned char>((*s.bytes)[s.next]), s.next, 1};
    ++s.next;
    return true;
}

void check_controls_as_blanks(const uint8_t *data, std::size_t size)
{
    const std::string written(reinterpret_cast<const char *>(data), size);
    const std::string read = orvena_speechd::with_controls_as_blanks(written);
    if (read.size() > written.size() || orvena_speechd::with_controls_as_blanks(read) != read)
        std::abort();
    byte_source source{&read, 0};
    orvena::ssml_reader reader(pull_byte, &source);
    orvena::ssml_item item;
    while (reader.next(item)) {
    }
    if (reader.error() != nullptr && std::strstr(reader.error()->message, "control character") != nullptr)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t step = 1 + data[0] % 97u;
    ++data;
    --size;
    if (read_all(data, size, size > 0 ? size : 1) != read_all(data, size, step))
        std::abort();

    check_controls_as_blanks(data, size);

    std::vector<int16_t> samples(size / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(static_cast<uint16_t>(data[2 * i] | (data[2 * i + 1] << 8)));
    std::string block;
    orvena_speechd::append_audio_block(block, samples.data(), samples.size(), 14000);
    const std::size_t start = block.find('\0') + 1;
    const std::string tail = "\n705 AUDIO\n";
    const std::string escaped = block.substr(start, block.size() - tail.size() - start);
    std::string back;
    if (escaped.find('\n') != std::string::npos || !orvena_speechd::unescape_audio(escaped, back) ||
        back != std::string(reinterpret_cast<const char *>(samples.data()), samples.size() * 2))
        std::abort();
    return 0;
}
