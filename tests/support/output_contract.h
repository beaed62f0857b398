// What every request promises about the four exported objects, checked
// from the outside: a failed request leaves them exactly as they were, a
// successful one leaves a well-formed WAV image with consistent word starts.
// Shared by the property tests and the fuzz targets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvena_test {

// The used part of the image and the three other exported objects.
struct exported_snapshot {
    std::vector<int16_t> image;
    uint32_t size = 0;
    uint32_t words = 0;
    std::array<uint32_t, 100> word_starts{};
};

// Copies the exported objects into snapshot (reusing its storage).
void take_snapshot(exported_snapshot &snapshot);

// "" when the exported objects still equal the snapshot, otherwise what differs.
std::string compare_with_snapshot(const exported_snapshot &snapshot);

// "" when the exported objects hold what a successful request leaves:
// header and sizes of a WAV image of wielkosc_sygn elements (at most
// 559999), word start 0 at 22, word starts never decreasing nor past the
// image, at most 98 words.
std::string check_successful_output();

// The gain 0-15 a volume argument becomes (low 16 bits of volume * 15 / 100
// in wrapping 32-bit arithmetic, clamped).
int32_t volume_level_of(int32_t volume);

// "" when every sample of the image is 0.
std::string check_silent_output();

// Checks one call's result against the contract: before is the snapshot
// taken just before the call. Returns "" or a description of the breach.
std::string check_request(int result, const exported_snapshot &before, int32_t volume);

// A 64-bit FNV-1a hash of the image and the word starts of the last
// request, for comparing results of identical requests.
uint64_t hash_exported_objects();

} // namespace orvena_test
