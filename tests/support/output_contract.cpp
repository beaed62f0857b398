#include "output_contract.h"

#include <cstring>
#include <sstream>

#include <orvena/orvena.h>

namespace orvena_test {
namespace {

const unsigned char header_template[44] = {
    0x52, 0x49, 0x46, 0x46, 0x00, 0x00, 0x00, 0x00, 0x57, 0x41, 0x56, 0x45, 0x66, 0x6D, 0x74,
    0x20, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0xB0, 0x36, 0x00, 0x00, 0x60, 0x6D,
    0x00, 0x00, 0x02, 0x00, 0x10, 0x00, 0x64, 0x61, 0x74, 0x61, 0x00, 0x00, 0x00, 0x00};

// Byte k of the image as a WAV file: element k / 2, low byte first.
unsigned char image_byte(uint32_t k)
{
    const uint16_t element = static_cast<uint16_t>(sygnal_wyj[k / 2]);
    return static_cast<unsigned char>((k % 2 == 0) ? (element & 0xFFu) : (element >> 8));
}

uint32_t image_u32(uint32_t offset)
{
    return static_cast<uint32_t>(image_byte(offset)) | (static_cast<uint32_t>(image_byte(offset + 1)) << 8) |
           (static_cast<uint32_t>(image_byte(offset + 2)) << 16) |
           (static_cast<uint32_t>(image_byte(offset + 3)) << 24);
}

} // namespace

void take_snapshot(exported_snapshot &snapshot)
{
    snapshot.size = wielkosc_sygn;
    snapshot.words = liczba_slow;
    const uint32_t used = wielkosc_sygn < ORVENA_OUTPUT_CAPACITY ? wielkosc_sygn : ORVENA_OUTPUT_CAPACITY;
    snapshot.image.assign(sygnal_wyj, sygnal_wyj + used);
    std::memcpy(snapshot.word_starts.data(), indeksy, sizeof indeksy);
}

std::string compare_with_snapshot(const exported_snapshot &snapshot)
{
    std::ostringstream out;
    if (wielkosc_sygn != snapshot.size)
        out << "wielkosc_sygn changed from " << snapshot.size << " to " << wielkosc_sygn << "; ";
    if (liczba_slow != snapshot.words)
        out << "liczba_slow changed from " << snapshot.words << " to " << liczba_slow << "; ";
    if (std::memcmp(snapshot.word_starts.data(), indeksy, sizeof indeksy) != 0)
        out << "indeksy changed; ";
    if (!snapshot.image.empty() &&
        std::memcmp(snapshot.image.data(), sygnal_wyj, snapshot.image.size() * sizeof(int16_t)) != 0)
        out << "sygnal_wyj changed within the previous image; ";
    return out.str();
}

std::string check_successful_output()
{
    std::ostringstream out;
    const uint32_t n = wielkosc_sygn;
    if (n < 22 || n > ORVENA_OUTPUT_CAPACITY - 1) {
        out << "wielkosc_sygn " << n << " outside 22..559999";
        return out.str();
    }
    for (uint32_t k = 0; k < 44; ++k) {
        if ((k >= 4 && k < 8) || k >= 40)
            continue;
        if (image_byte(k) != header_template[k]) {
            out << "header byte " << k << " is " << int(image_byte(k)) << "; ";
            break;
        }
    }
    if (image_u32(4) != 2 * n - 8)
        out << "RIFF size " << image_u32(4) << " for " << n << " elements; ";
    if (image_u32(40) != 2 * n - 44)
        out << "data size " << image_u32(40) << " for " << n << " elements; ";
    if (indeksy[0] != 22)
        out << "indeksy[0] is " << indeksy[0] << "; ";
    if (liczba_slow > 98) {
        out << "liczba_slow " << liczba_slow << " above 98; ";
        return out.str();
    }
    for (uint32_t k = 0; k <= liczba_slow; ++k) {
        if (indeksy[k] > n)
            out << "indeksy[" << k << "] = " << indeksy[k] << " past the image of " << n << "; ";
        if (k > 0 && indeksy[k] < indeksy[k - 1])
            out << "indeksy[" << k << "] = " << indeksy[k] << " before indeksy[" << k - 1
                << "] = " << indeksy[k - 1] << "; ";
    }
    return out.str();
}

int32_t volume_level_of(int32_t volume)
{
    const int64_t product = static_cast<int64_t>(volume) * 15;
    // Wrap to 32 bits, divide truncating toward zero, keep the low 16 bits.
    const uint32_t wrapped_bits = static_cast<uint32_t>(static_cast<uint64_t>(product) & 0xFFFFFFFFu);
    const int64_t wrapped = wrapped_bits >= 0x80000000u ? static_cast<int64_t>(wrapped_bits) - 0x100000000LL
                                                        : static_cast<int64_t>(wrapped_bits);
    const int64_t quotient = wrapped / 100;
    const uint32_t low_bits = static_cast<uint32_t>(static_cast<uint64_t>(quotient) & 0xFFFFu);
    int32_t level = low_bits >= 0x8000u ? static_cast<int32_t>(low_bits) - 0x10000 : static_cast<int32_t>(low_bits);
    if (level > 15)
        level = 15;
    if (level < 0)
        level = 0;
    return level;
}

std::string check_silent_output()
{
    for (uint32_t i = 22; i < wielkosc_sygn && i < ORVENA_OUTPUT_CAPACITY; ++i)
        if (sygnal_wyj[i] != 0)
            return "sample " + std::to_string(i) + " is " + std::to_string(sygnal_wyj[i]) + " at volume level 0";
    return "";
}

std::string check_request(int result, const exported_snapshot &before, int32_t volume)
{
    if (result == -1) {
        const std::string changed = compare_with_snapshot(before);
        return changed.empty() ? "" : "failed request changed the output: " + changed;
    }
    if (result != 0)
        return "result " + std::to_string(result);
    std::string problems = check_successful_output();
    if (problems.empty() && volume_level_of(volume) == 0)
        problems = check_silent_output();
    return problems;
}

uint64_t hash_exported_objects()
{
    uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](const void *data, std::size_t bytes) {
        const unsigned char *p = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < bytes; ++i) {
            hash ^= p[i];
            hash *= 1099511628211ULL;
        }
    };
    const uint32_t used = wielkosc_sygn < ORVENA_OUTPUT_CAPACITY ? wielkosc_sygn : ORVENA_OUTPUT_CAPACITY;
    mix(&wielkosc_sygn, sizeof wielkosc_sygn);
    mix(&liczba_slow, sizeof liczba_slow);
    mix(sygnal_wyj, used * sizeof(int16_t));
    const uint32_t words = liczba_slow < 99 ? liczba_slow + 1 : 100;
    mix(indeksy, words * sizeof(uint32_t));
    return hash;
}

} // namespace orvena_test
