// The orvena command's text handling: UTF-8 conversion to Windows-1250 and
// the walk of a whole text phrase by phrase through the engine.
//   byte 0     bit 0 clear: the rest is UTF-8 and converted (then walked
//              when valid); set: the rest is walked as Windows-1250 bytes
//   the rest   the text
// The conversion is checked against a decoder of its own here; the walk
// must speak every letter and digit exactly once, in order, in phrases of
// one kind, each leaving a well-formed image.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "cli/text_walker.h"
#include "cli/utf8_conversion.h"
#include "output_contract.h"
#include "voice_fixture.h"

namespace {

using namespace orvena_cli;

cp1250_code_page page;
// The character (as UTF-8) of each Windows-1250 byte, and whether a code
// point below 0x110000 has a Windows-1250 byte.
std::string byte_as_utf8[256];
std::vector<bool> representable;

[[noreturn]] void violation(const std::string &what)
{
    std::fprintf(stderr, "text handling violated: %s\n", what.c_str());
    std::abort();
}

// Length of the valid UTF-8 character at text[at] and its code point, or 0.
std::size_t reference_decode(std::string_view text, std::size_t at, uint32_t &code_point)
{
    const auto byte_at = [&](std::size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(text[k])); };
    const uint32_t lead = byte_at(at);
    std::size_t length;
    uint32_t value, lowest;
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const uint32_t next = byte_at(at + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    code_point = value;
    return length;
}

void check_conversion(std::string_view utf8, const converted_text &out, bool valid, std::size_t bad_offset)
{
    std::size_t at = 0;
    std::size_t produced = 0;
    while (at < utf8.size()) {
        uint32_t code_point = 0;
        const std::size_t length = reference_decode(utf8, at, code_point);
        if (length == 0) {
            if (valid)
                violation("invalid UTF-8 at " + std::to_string(at) + " accepted");
            if (bad_offset != at)
                violation("invalid UTF-8 at " + std::to_string(at) + " reported at " + std::to_string(bad_offset));
            return;
        }
        if (!(at == 0 && code_point == 0xFEFF)) {
            if (produced >= out.bytes.size() || out.origin[produced] != at)
                violation("no byte for the character at " + std::to_string(at));
            const unsigned char b = static_cast<unsigned char>(out.bytes[produced]);
            const bool has_byte = code_point != 0 && representable[code_point];
            if (has_byte && byte_as_utf8[b] != utf8.substr(at, length))
                violation("character at " + std::to_string(at) + " became byte " + std::to_string(b));
            if (!has_byte && b != unrepresentable_byte)
                violation("unrepresentable character at " + std::to_string(at) + " became byte " + std::to_string(b));
            ++produced;
        }
        at += length;
    }
    if (!valid)
        violation("valid UTF-8 refused at " + std::to_string(bad_offset));
    if (produced != out.bytes.size() || out.origin.size() != produced + 1 || out.origin.back() != utf8.size())
        violation("conversion left extra bytes or offsets");
}

void check_walk(const std::string &text)
{
    std::vector<int> covered(text.size(), 0);
    std::size_t previous_end = 0;
    walk_callbacks callbacks;
    callbacks.spoken = [&](const walked_phrase &p) {
        if (p.start < previous_end || p.start >= p.end || p.end > text.size())
            violation("phrase " + std::to_string(p.start) + "-" + std::to_string(p.end) + " out of order");
        previous_end = p.end;
        if (!p.is_number && p.end - p.start > longest_letter_run)
            violation("letter phrase of " + std::to_string(p.end - p.start) + " bytes");
        for (std::size_t i = p.start; i < p.end; ++i) {
            const unsigned char b = static_cast<unsigned char>(text[i]);
            ++covered[i];
            const bool fits = p.is_number ? (i == p.start ? is_number_start(b) : is_digit(b)) : is_phrase_letter(b);
            if (!fits)
                violation("byte " + std::to_string(b) + " at " + std::to_string(i) + " in a phrase of another kind");
        }
        const std::string problems = orvena_test::check_successful_output();
        if (!problems.empty())
            violation("spoken phrase left: " + problems);
        return true;
    };
    callbacks.refused = [&](const walked_phrase &p) {
        for (std::size_t i = p.start; i < p.end && i < text.size(); ++i)
            ++covered[i];
    };
    const phrase_engine engine{[](const char *t) { return speak(t, 10, 10, 0); },
                               [] { return orvena_input_consumed(); }};
    if (walk_text(text, engine, callbacks) != walk_result::finished)
        violation("the walk did not finish");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b != ' ' && (is_phrase_letter(b) || is_number_start(b)) && covered[i] != 1)
            violation("byte " + std::to_string(i) + " covered " + std::to_string(covered[i]) + " times");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!page.load()) {
        std::fprintf(stderr, "no Windows-1250 converter\n");
        std::exit(1);
    }
    representable.assign(0x110000, false);
    for (unsigned int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        byte_as_utf8[b] = page.to_utf8(std::string_view(&c, 1));
        uint32_t code_point = 0;
        if (reference_decode(byte_as_utf8[b], 0, code_point) != 0 && code_point != 0xFFFD)
            representable[code_point] = true;
    }
    static std::string directory;
    directory = orvena_test::install_fixture_voice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return -1;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    if ((data[0] & 1) != 0) {
        check_walk(cp1250_code_page::from_cp1250(rest).bytes);
        return 0;
    }
    converted_text out;
    std::size_t bad_offset = 0;
    const bool valid = page.from_utf8(rest, out, bad_offset);
    check_conversion(rest, out, valid, bad_offset);
    if (valid)
        check_walk(out.bytes);
    return 0;
}
