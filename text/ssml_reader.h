// Reading SSML: a pull parser that takes decoded characters from a source
// and hands out the document's items one at a time.
//
//   ssml_reader reader(pull, source);
//   ssml_item item;
//   while (reader.next(item)) { ... }
//   if (reader.error()) { ... reader.error()->offset, reader.error()->message }
//
// To check a document before speaking it, read it through once with one
// reader and speak it with a second one over the same input.
//
// Input in parts: a reader told that more input comes (more_input_comes)
// stops between items when its source runs out: next() returns false and
// needs_input() is true; resume() gives it the next part and reading goes
// on. A part may end only where ssml_cut_finder says the reader stands
// between items (in text, a comment, a processing instruction or a CDATA
// section, never inside a tag or a reference); the last part is given with
// last set, and the end of that is the end of the document.
//
// Lenient reading drops what is malformed and goes on: a broken tag is
// dropped up to its '>', a broken reference is dropped, a stray '&' or '<'
// is dropped, an end tag closes the open element of its name (and those
// inside it) or is dropped, a start tag with a bad value is dropped, and the
// end of the document closes what is open. error() then stays nullptr.
// The reader allocates nothing and keeps every buffer inside itself (about
// 23 KB on a 64-bit machine: give it static storage or a roomy stack); it
// reads each character once and does a bounded amount of work for it, so a
// first pass that only checks the document costs about as much as reading it.
//
// What comes out
// - Text characters, one item each, with the span they take in the input. An
//   entity or character reference gives one character spanning the whole
//   reference. Whitespace is passed through as it stands; whitespace (and a
//   byte order mark) before the first element or text, and whitespace after
//   the root element, is dropped. C0 controls other than tab, line feed and
//   carriage return are refused, written or referenced.
// - Start and end items for speak, p and s (also written paragraph and
//   sentence), prosody, say-as, sub and emphasis, and one item for break and
//   mark. A tag's item spans the tag from '<' to '>'; an empty-element tag
//   (<p/>) gives its start and its end item with the same span.
// - sub: its start item carries the alias, which is spoken instead of the
//   content; the content is checked but not handed out (the consumer takes
//   the span from the start item's offset to the end item's end).
// - phoneme: read as a sub whose alias is its ph in Polish spelling:
//   alphabet "x-polish" gives the spelling itself, "ipa" (and no alphabet)
//   IPA turned into spelling. A phoneme without ph, with another alphabet
//   or with IPA that has a sound Polish does not have gives no item, and
//   its content (the written word) is spoken.
// - desc: neither its tags nor its content are handed out.
// - voice, lang, audio and any unknown element: their tags give no item and
//   their content is spoken as text (audio's content is its fallback text).
// - Comments, processing instructions (<?xml ...?> included) give nothing;
//   CDATA sections give their characters as text.
// - Namespace prefixes are ignored when an element or attribute is
//   recognised (<ssml:break/> is a break); names are compared with their
//   case, and end tags must repeat the name of their start tag exactly,
//   prefix included. A DOCTYPE is refused.
//
// Root or fragment
// A document whose first element is <speak> (after an optional XML
// declaration, comments and whitespace) is an SSML document: nothing but
// comments, processing instructions and whitespace may follow the root.
// Anything else is a fragment: text and elements in any sequence, spoken as
// if inside <speak>, with no speak items; <speak> is refused anywhere but as
// the root.
//
// Attribute values
// The values the reader interprets are strict, so that a typing mistake is
// reported before anything is spoken: a break time or strength, a prosody
// rate, pitch, volume, range or contour and an emphasis level outside their
// forms are errors, as are a sub without alias and a mark without name. A
// contour is whitespace-separated (position, pitch) pairs, "(0%,+20Hz)
// (100%,-2st)": each position from 0 to 100 % and none before the one in
// front of it, each pitch in the forms of the pitch attribute. Everything else is
// lenient: unknown attributes are ignored, an unknown or missing interpret-as
// gives ssml_interpretation::unknown, say-as format and detail are passed as
// written, and the attributes of voice, lang, audio, phoneme and unknown
// elements are only checked for their syntax. Keywords and units are
// compared without regard to ASCII case ("500MS", "+2ST").
//
// Errors
// Malformed XML, the value errors above and documents beyond the limits
// below end the reading: next() returns false and error() gives the offset
// of the offending character (or the end of the input when it ended too
// early) and a short English message, which may be held in the reader and
// lasts as long as the reader does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/input_decoding.h"

namespace orvena {

// The limits; a document beyond one of them is refused with an error.
constexpr std::size_t ssml_deepest_nesting = 64;     // open elements at once
constexpr std::size_t ssml_longest_name = 32;        // element or attribute name, prefix included
constexpr std::size_t ssml_longest_value = 1024;     // attribute value, references decoded
constexpr std::size_t ssml_most_attributes = 16;     // attributes in one tag
constexpr uint32_t ssml_longest_break_ms = 3600000;  // one hour
constexpr std::size_t ssml_most_contour_points = 8;  // pairs in one prosody contour
constexpr std::size_t ssml_longest_markup = 65536;   // input units of one tag or reference

// Pulls the next character of the input into out; false at its end.
using char_puller = bool (*)(void *source, decoded_char &out);

enum class ssml_item_kind : uint8_t {
    text, // character
    speak_start,
    speak_end,
    paragraph_start,
    paragraph_end,
    sentence_start,
    sentence_end,
    pause, // a break: break_milliseconds, break_timed, strength
    prosody_start, // rate, pitch, volume, range, contour
    prosody_end,
    say_as_start, // interpretation, text (format), detail
    say_as_end,
    sub_start, // text (alias)
    sub_end,
    mark, // text (name)
    emphasis_start, // emphasis
    emphasis_end,
};

enum class ssml_strength : uint8_t {
    unspecified, // only when a time is given without a strength
    none,
    x_weak,
    weak,
    medium,
    strong,
    x_strong,
};

// Named prosody levels; rate, pitch and volume share them (x-slow, x-low and
// x-soft are all x_low).
enum class ssml_level : uint8_t { silent, x_low, low, medium, high, x_high, default_level };

enum class ssml_value_kind : uint8_t {
    absent,
    level,            // level
    relative_percent, // number: "+20%" is 20, "-10%" is -10
    semitones,        // number: a change, "-3st" is -3 (pitch)
    hertz,            // number: a change, "+20Hz" is 20 (pitch)
    decibels,         // number: a change, "-3dB" is -3 (volume)
    absolute,         // number: rate as a multiple of the default ("150%" and
                      // "1.5" are 1.5), pitch in Hz ("200Hz"), volume 0..100
};

struct ssml_prosody_value {
    ssml_value_kind kind;
    ssml_level level;
    double number;
};

// A prosody contour: where in the element's text (0 to 100 %) the pitch
// reaches each target. No points when the contour is absent.
struct ssml_contour_point {
    double position; // percent
    ssml_prosody_value pitch;
};

struct ssml_contour {
    std::size_t count;
    ssml_contour_point points[ssml_most_contour_points];
};

enum class ssml_interpretation : uint8_t {
    unknown, // an interpret-as the reader does not know, or none: spoken as text
    characters, // also spell-out
    cardinal,   // also number
    ordinal,
    digits,
    telephone,
    date,
};

enum class ssml_emphasis : uint8_t { none, reduced, moderate, strong };

// One item. Only the fields named beside its kind mean anything. Strings are
// UTF-32, not terminated, held inside the reader until the next call of next().
struct ssml_item {
    ssml_item_kind kind;
    std::size_t offset; // span in the input: the character or reference, or the tag
    std::size_t length;
    char32_t character;
    uint32_t break_milliseconds;
    bool break_timed;
    ssml_strength strength;
    ssml_emphasis emphasis;
    ssml_interpretation interpretation;
    ssml_prosody_value rate;
    ssml_prosody_value pitch;
    ssml_prosody_value volume;
    ssml_prosody_value range;
    ssml_contour contour;
    const char32_t *text; // alias, mark name or say-as format
    std::size_t text_length;
    const char32_t *detail; // say-as detail
    std::size_t detail_length;
};

struct ssml_error {
    std::size_t offset;
    const char *message;
};

enum class ssml_reading : uint8_t { strict, lenient };

enum class ssml_attribute : uint8_t; // what an attribute sets (text/ssml_values.h)

class ssml_reader {
public:
    ssml_reader(char_puller puller, void *source, ssml_reading reading = ssml_reading::strict);

    // The next item; false at the end of the document, on an error, or
    // (when more input comes) when the source has run out.
    bool next(ssml_item &item);
    // The error that ended the reading, or nullptr.
    const ssml_error *error() const { return failed_ ? &error_ : nullptr; }

    // Input in parts (see above).
    void more_input_comes() { last_part_ = false; }
    bool needs_input() const { return waiting_; }
    void resume(void *source, bool last);

private:
    struct open_element {
        uint8_t element_role;
        std::size_t offset; // of its start tag
        std::size_t name_length;
        char32_t name[ssml_longest_name];
    };
    struct tag; // a start tag being read

    bool pull(decoded_char &c);
    void finish();
    bool fail(std::size_t offset, const char *message);
    bool fail_naming(std::size_t offset, const char *before, const char32_t *name, std::size_t name_length,
                     const char *between, const open_element *opened, const char *after);
    void queue(const ssml_item &item);
    bool next_char(decoded_char &c);
    void take_char(const decoded_char &c);
    bool take_text(const decoded_char &c);
    void take_cdata_char(const decoded_char &c);
    bool read_reference(const decoded_char &amp, decoded_char &out);
    bool read_character_reference(const decoded_char &amp, decoded_char &c, char32_t &value);
    bool read_reference_digits(decoded_char &c, uint32_t base, uint32_t &number, std::size_t &digits);
    bool read_entity_reference(const decoded_char &amp, decoded_char &c, char32_t &value);
    bool read_markup(const decoded_char &open);
    bool skip_comment();
    bool skip_processing_instruction();
    bool start_cdata(const decoded_char &open);
    bool read_name(decoded_char &c, char32_t *name, std::size_t &length);
    bool read_end_tag(const decoded_char &open);
    bool read_start_tag(const decoded_char &open, decoded_char c);
    bool read_attributes(tag &t, decoded_char &c);
    bool read_attribute_value(tag &t, const char32_t *name, std::size_t name_length, decoded_char &c);
    bool read_quoted_value(decoded_char &c, char32_t *into, std::size_t &length, std::size_t &value_offset);
    bool keep_attribute_value(tag &t, ssml_attribute meaning, const char32_t *into, std::size_t length,
                              std::size_t value_offset);
    bool open_tag(tag &t);
    bool hidden() const { return hidden_depth_ > 0; }
    void recover();
    void take_skipped_char(const decoded_char &c);
    void begin_closing(std::size_t depth, std::size_t offset, std::size_t length);
    void close_top(std::size_t offset, std::size_t length);

    char_puller pull_;
    void *source_;
    std::size_t end_offset_ = 0; // where the last character pulled ends
    bool ended_ = false;
    bool failed_ = false;
    bool lenient_;
    bool last_part_ = true;
    bool waiting_ = false;       // stopped for more input
    bool ran_out_ = false;       // the source gave no more character
    bool in_markup_ = false;     // inside a tag, a reference or the opening of a comment, PI or CDATA
    std::size_t markup_offset_ = 0;
    decoded_char last_char_{};   // the character pulled last
    bool failed_in_markup_ = false;
    bool in_reference_ = false;  // a reference in the text is being read
    bool failed_in_reference_ = false;
    bool stray_ = false;         // the fault is a '<' that begins nothing
    bool in_comment_ = false;
    std::size_t comment_dashes_ = 0;
    bool in_instruction_ = false;
    bool after_question_mark_ = false;
    bool skipping_tag_ = false;  // lenient: dropping a broken tag up to its '>'
    bool has_held_ = false;      // lenient: a '<' that ended a broken tag, read again
    decoded_char held_{};
    static constexpr std::size_t no_closing = ssml_deepest_nesting + 1;
    std::size_t closing_to_ = no_closing;  // lenient: elements closed down to this depth
    std::size_t closing_offset_ = 0;       // the span their end items take
    std::size_t closing_length_ = 0;
    bool end_after_closing_ = false;
    bool blank_after_root_ = false;  // lenient: whitespace after the root, kept for text behind it
    decoded_char blank_{};
    ssml_error error_{0, nullptr};
    char message_[160];

    bool started_ = false;       // a first element or text was seen
    bool rooted_ = false;        // the document has a <speak> root
    bool root_closed_ = false;
    bool in_cdata_ = false;
    std::size_t held_brackets_ = 0; // ']' seen in CDATA that may begin "]]>"
    decoded_char brackets_[2];
    std::size_t hidden_depth_ = 0;  // open sub or desc elements

    std::size_t depth_ = 0;
    open_element stack_[ssml_deepest_nesting];

    // Items waiting to be handed out: an empty-element tag gives two, CDATA
    // may release held brackets with the character after them (and, read
    // leniently after the root, a blank in front of them).
    ssml_item queued_[4];
    std::size_t queued_count_ = 0;
    std::size_t queued_next_ = 0;

    char32_t value_[ssml_longest_value];  // an interpreted value being read
    char32_t text_[ssml_longest_value];   // alias, mark name or format
    char32_t detail_[ssml_longest_value]; // say-as detail
};

// Where input given in parts may be cut for a reader: fed every unit of the
// input in order, it tells whether the reader stands between items in front
// of each. A cut is placed only in front of an ASCII unit (so never inside a
// character, nor between a letter and a mark composed with it).
class ssml_cut_finder {
public:
    // Whether a part may end in front of this unit; then takes the unit.
    bool cut_before(uint32_t unit);
    // After a part was handed on uncut because no cut came for longer than
    // the longest markup: what a lenient reader does with the markup it
    // dropped (the rest of a tag is dropped up to its '>', a reference's
    // characters are text).
    void restart();

private:
    void take_opened(uint32_t unit);
    void take_cdata_opening(uint32_t unit);
    void take_section_end(uint32_t unit, uint32_t closing);
    void take_tag(uint32_t unit);
    void take_reference(uint32_t unit);

    enum class state : uint8_t {
        text, opened, bang, bang_dash, cdata_opening, cdata, comment, instruction, tag, reference
    };
    state state_ = state::text;
    std::size_t count_ = 0;  // dashes, ']', or letters of "[CDATA[" seen
    uint32_t quote_ = 0;     // the quote of an attribute value being read
    bool after_question_mark_ = false;
};

} // namespace orvena
