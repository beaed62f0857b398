#include "text/ssml_reader.h"

#include <algorithm>

#include "text/ssml_markup.h"

// Where input given in parts may be cut: a scanner that follows the markup
// a unit at a time, as much of it as tells whether the reader would stand
// between items.

namespace orvena {

bool ssml_cut_finder::cut_before(uint32_t unit)
{
    const bool between =
        unit < 0x80 && (state_ == state::text || state_ == state::cdata || state_ == state::comment ||
                        state_ == state::instruction);
    switch (state_) {
    case state::text:
        if (unit == '<')
            state_ = state::opened;
        else if (unit == '&')
            state_ = state::reference;
        break;
    case state::opened:
        take_opened(unit);
        break;
    case state::bang:
        count_ = 0;
        state_ = unit == '-' ? state::bang_dash : unit == '[' ? state::cdata_opening : state::tag;
        break;
    case state::bang_dash:
        state_ = unit == '-' ? state::comment : state::tag;
        break;
    case state::cdata_opening:
        take_cdata_opening(unit);
        break;
    case state::cdata:
        take_section_end(unit, ']');
        break;
    case state::comment:
        take_section_end(unit, '-');
        break;
    case state::instruction:
        if (unit == '>' && after_question_mark_)
            state_ = state::text;
        after_question_mark_ = unit == '?';
        break;
    case state::tag:
        take_tag(unit);
        break;
    case state::reference:
        take_reference(unit);
        break;
    }
    return between;
}

// After a '<'.
void ssml_cut_finder::take_opened(uint32_t unit)
{
    if (unit == '!') {
        state_ = state::bang;
    } else if (unit == '?') {
        state_ = state::instruction;
        after_question_mark_ = false;
    } else {
        state_ = unit == '>' ? state::text : state::tag;
        quote_ = 0;
    }
}

// After "<![": the letters of "CDATA[", counted.
void ssml_cut_finder::take_cdata_opening(uint32_t unit)
{
    static constexpr char opening[] = "CDATA[";
    if (unit != static_cast<unsigned char>(opening[count_]))
        state_ = unit == '>' ? state::text : state::tag;
    else if (++count_ == sizeof opening - 1)
        state_ = state::cdata;
    if (state_ != state::cdata_opening)
        count_ = 0;
}

// In a comment or a CDATA section: two of its closing units ('-' or ']')
// and a '>' end it.
void ssml_cut_finder::take_section_end(uint32_t unit, uint32_t closing)
{
    if (unit == '>' && count_ >= 2)
        state_ = state::text;
    count_ = unit == closing ? std::min<std::size_t>(count_ + 1, 2) : 0;
}

// In a tag: a '>' ends it, except inside a quoted value.
void ssml_cut_finder::take_tag(uint32_t unit)
{
    if (quote_ != 0) {
        if (unit == quote_)
            quote_ = 0;
    } else if (unit == '"' || unit == '\'') {
        quote_ = unit;
    } else if (unit == '>') {
        state_ = state::text;
    }
}

// A reference ends at its ';', or where the reader finds it broken.
void ssml_cut_finder::take_reference(uint32_t unit)
{
    if (!(unit == '#' || ssml_markup::is_name_char(unit))) {
        state_ = state::text;
        if (unit != ';')
            cut_before(unit);
    }
}

void ssml_cut_finder::restart()
{
    switch (state_) {
    case state::opened:
    case state::bang:
    case state::bang_dash:
    case state::cdata_opening:
    case state::tag:
        state_ = state::tag;
        quote_ = 0;
        break;
    case state::reference:
        state_ = state::text;
        break;
    default:
        break;
    }
}

} // namespace orvena
