#include "evaluation.h"

#include <cstdio>

namespace voice_builder {

int evaluate_voice(const evaluation_options &)
{
    std::fprintf(stderr, "evaluation not available yet\n");
    return 1;
}

} // namespace voice_builder
