#include "walker/character_feed.h"

#include <cstring>

#include "text/cp1250_spelling.h"
#include "text/input_decoding.h"
#include "walker/engine.h"

namespace orvena {

namespace {

bool put_normalised(void *user, char32_t c, std::size_t offset, std::size_t length)
{
    return add_character(*static_cast<orvena_engine *>(user), c, offset, length);
}

} // namespace

void begin_normalising(orvena_engine &engine, const orvena_speech *speech)
{
    engine.normalising = speech != nullptr && (speech->flags & ORVENA_LITERAL) == 0;
    begin_normaliser(engine.normaliser, &engine.dictionary, {&engine, put_normalised});
}

bool feed_character(orvena_engine &engine, char32_t c, std::size_t offset, std::size_t length)
{
    if (engine.normalising)
        return normalise(engine.normaliser, {c, offset, length});
    return add_character(engine, c, offset, length);
}

bool flush_normaliser(orvena_engine &engine, bool text_ends)
{
    return !engine.normalising || flush_normaliser(engine.normaliser, text_ends);
}

bool add_character(orvena_engine &engine, char32_t c, std::size_t offset, std::size_t length)
{
    byte spelled[4];
    const std::size_t n = spell_in_cp1250(c, spelled);
    for (std::size_t i = 0; i < n; ++i)
        if (!add_unit(engine, {spelled[i], offset, length}))
            return false;
    return true;
}

bool add_words(orvena_engine &engine, const char *utf8, std::size_t offset, std::size_t length)
{
    const std::size_t count = std::strlen(utf8);
    char_source source(utf8, count, input_encoding::utf8, 0);
    decoded_char c;
    while (source.next(c))
        if (!add_character(engine, c.value, offset, length))
            return false;
    return true;
}

} // namespace orvena
