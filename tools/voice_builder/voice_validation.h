// Checks that a voice is safe and sound for the engine's unit join before
// it is written or shipped. Each failed check is one line of the result.
#pragma once

#include <string>
#include <vector>

#include "unit_design.h"

namespace voice_builder {

// The extreme pitch_track values: settings -10 and +10 (3 x setting - 2)
// with a question's dip (-16) and rise (+28).
constexpr int lowest_pitch_value = -48;
constexpr int highest_pitch_value = 56;
constexpr int stressed_amplitude = 19;
constexpr int most_transitions = 40;

struct validation_input {
    const voice_tables *tables = nullptr;
    const std::vector<std::size_t> *file_sizes = nullptr;  // as read, in read order; may be null
    // Per unit: whether it was cut from its own pair's carrier, and what it
    // holds ("period", "noise", "release", "silence"); may be empty.
    std::vector<char> rendered;
    std::vector<std::string> material;
    const pair_counts *produced = nullptr;  // pairs the rules produce; may be null
};

// Fills in.rendered and in.material from a voice's units.txt. Returns false
// when there is no such file; throws when it does not describe every unit.
bool read_unit_descriptions(const std::string &path, validation_input &in);

std::vector<std::string> validate_voice(const validation_input &in, std::vector<std::string> &notes);

} // namespace voice_builder
