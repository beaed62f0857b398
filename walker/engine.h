// The engine behind the whole-text interface (orvena_text.h): a context
// with an output of its own, the walk, the normaliser and the user's
// dictionary, who holds it, and what a stream or an SSML document in parts
// keeps from one call to the next.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/engine_context.h"
#include "normaliser/text_normaliser.h"
#include "pronunciation/user_dictionary.h"
#include "walker/engine_state.h"
#include "walker/text_walk.h"

namespace orvena {

// Where the engine's context writes each phrase (speak() writes into the
// exported objects instead).
struct text_engine_output {
    int16_t samples[output_capacity];
    unsigned int word_starts[word_index_capacity];
    unsigned int word_count;
    unsigned int size;
};

// Bytes the SSML reader and its walk take (checked where they are made).
constexpr std::size_t ssml_storage_size = 36 * 1024;
// Bytes of a document in parts kept from one part to the next: what follows
// the last place a part may be cut, at most the longest tag, in UTF-16.
constexpr std::size_t ssml_carry_size = 2 * (65536 + 256);

} // namespace orvena

struct orvena_engine {
    orvena::engine_context context;
    orvena::text_engine_output output;
    orvena::text_walk walk;
    orvena::text_normaliser normaliser;
    bool normalising;  // the normaliser stands between the text and the walk
    orvena::user_dictionary dictionary;
    orvena::engine_state state;  // who holds the engine (engine_state.h)
    bool allocated;              // made by orvena_engine_create, freed by destroy
    int stream_status;
    std::size_t stream_offset;  // input units taken by the stream so far
    unsigned char stream_carry[32];  // the start of a character split between two parts
    std::size_t stream_carry_length;
    // Room for the SSML reader, which is too large for a small stack.
    alignas(std::max_align_t) unsigned char ssml_storage[orvena::ssml_storage_size];
    unsigned char ssml_carry[orvena::ssml_carry_size];
    std::size_t ssml_carry_length;  // input units in ssml_carry
    char message[1280];
    std::size_t error_offset;
};
