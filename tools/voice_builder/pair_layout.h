// The layout of a rendered pair: which of the builder's material its three
// units play, by the kinds of its two sounds.
#pragma once

#include <vector>

#include "unit_design.h"
#include "unit_material.h"

namespace voice_builder {

// The three units of the pair analysed in a, their material cut by b; none
// when no layout fits the pair.
std::vector<voice_unit> lay_out_pair(builder &b, const analysed_pair &a, const design_options &options);

} // namespace voice_builder
