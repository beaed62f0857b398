#include "walker/text_walk.h"

#include <cstring>

#include "engine/request.h"
#include "tempo/period_choice.h"
#include "text/input_decoding.h"
#include "walker/engine.h"
#include "walker/input_feed.h"
#include "walker/phrase_pieces.h"

namespace orvena {
namespace {

// A full stop, !, ? or … (0x85).
bool ends_sentence(byte b) { return b == '.' || b == '!' || b == '?' || b == 0x85; }

int clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

bool deliver(text_walk &walk, const orvena_event &event)
{
    if (walk.stopped)
        return false;
    const orvena_speech &s = *walk.speech;
    if (s.on_event != nullptr) {
        callback_scope scope(*walk.state, walk.engine);
        if (s.on_event(s.user, &event) != 0)
            walk.stopped = true;
        if (!scope.leave())
            walk.stopped = true;  // the callback destroyed the engine
    }
    return !walk.stopped;
}

bool deliver_audio(text_walk &walk, const int16_t *samples, std::size_t count)
{
    if (walk.stopped)
        return false;
    const orvena_speech &s = *walk.speech;
    if (count > 0 && s.on_audio != nullptr) {
        callback_scope scope(*walk.state, walk.engine);
        if (s.on_audio(s.user, samples, count) != 0)
            walk.stopped = true;
        if (!scope.leave())
            walk.stopped = true;  // the callback destroyed the engine
    }
    walk.samples += count;
    return !walk.stopped;
}

// Hands out the marks that stand in front of unit position, at sample.
bool deliver_marks_before(text_walk &walk, uint64_t position, uint64_t sample)
{
    mark_queue &m = walk.marks;
    while (m.head != m.tail && m.marks[m.head & (mark_queue_capacity - 1)].position <= position) {
        const pending_mark &mark = m.marks[m.head & (mark_queue_capacity - 1)];
        const orvena_event event{ORVENA_EVENT_MARK, 0, 0, sample, sample, mark.name, nullptr, 0};
        ++m.head;
        if (!deliver(walk, event))
            return false;
    }
    return true;
}

void take_units(text_walk &walk, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const byte b = queued_unit(walk.queue, 0).value;
        if (ends_sentence(b))
            walk.sentence_pending = true;
        walk.before_head = b;
        ++walk.queue.head;
    }
}

// The span of the sentence that begins with the piece: up to the first
// unit waiting that ends a sentence, or as far as the lookahead reaches
// (which a text spoken in parts always has, so both give one length).
std::size_t sentence_length(const text_walk &walk, const phrase_piece &piece)
{
    const unit_queue &q = walk.queue;
    const std::size_t first = static_cast<std::size_t>(piece.first_unit - q.head);
    const std::size_t start = piece.words[0].offset;
    const std::size_t known = queued_units(q) < walk_lookahead + 1 ? queued_units(q) : walk_lookahead + 1;
    std::size_t end = start;
    for (std::size_t i = first; i < known; ++i) {
        const text_unit &u = queued_unit(q, i);
        end = u.offset + u.length;
        if (ends_sentence(u.value))
            break;
    }
    return end > start ? end - start : piece.words[0].length;
}

// The byte that ends the sentence the piece belongs to, as far as the
// lookahead reaches; 0 when none is in sight. The units already looked at
// for the pieces before are not looked at again: pieces come in order,
// and the lookahead only reaches further.
byte sentence_end_of(text_walk &walk, const phrase_piece &piece)
{
    const unit_queue &q = walk.queue;
    sentence_end_search &search = walk.end_search;
    const uint64_t known = q.head + (queued_units(q) < walk_lookahead + 1 ? queued_units(q) : walk_lookahead + 1);
    if (piece.first_unit < search.from || piece.first_unit > search.to) {
        search.from = search.to = piece.first_unit;
        search.found = false;
    }
    while (!search.found && search.to < known) {
        if (ends_sentence(queued_unit(q, static_cast<std::size_t>(search.to - q.head)).value))
            search.found = true;
        else
            ++search.to;
    }
    if (search.found)
        return queued_unit(q, static_cast<std::size_t>(search.to - q.head)).value;
    return ends_sentence(piece.terminator) ? piece.terminator : byte{0};
}

// The melody the piece is spoken with, or none for the plain contour.
phrase_melody *melody_for(text_walk &walk, const phrase_piece &piece)
{
    if (!walk.melody_on)
        return nullptr;
    walk.melody.sentence_start = walk.sentence_pending;
    walk.melody.sentence_end = sentence_end_of(walk, piece);
    walk.melody.accent_percent = current_accent_percent(walk);
    walk.melody.range_percent = current_range_percent(walk);
    walk.melody.contour = current_contour(walk);
    return &walk.melody;
}

// The piece as the engine reads it, without its terminator, in UTF-8.
void phrase_text_in_utf8(const phrase_piece &piece, char *out, std::size_t size)
{
    char32_t text[piece_text_capacity];
    for (std::size_t i = 0; i < piece.length; ++i)
        text[i] = cp1250_to_unicode(piece.text[i]);
    write_utf8(text, piece.length, out, size);
}

// Speaks a prepared piece into the engine's output with the settings the
// walk has reached. At a tempo the phrase is spoken at rate 0 and its
// periods are left out or repeated to last its rate-0 length over the
// tempo; positions in the output are then already those heard.
spoken_phrase speak_prepared(orvena_engine &engine, const phrase_piece &piece, const prepared_phrase &prepared)
{
    text_walk &walk = engine.walk;
    engine_context &context = engine.context;
    const orvena_settings s = current_settings(walk);
    if (s.tempo != 0 && s.tempo != 1000) {
        walk.tempo = static_cast<uint32_t>(s.tempo);
        walk.periods.choose = choose_periods_for_tempo;
        walk.periods.user = &walk.tempo;
        context.periods = &walk.periods;
    }
    context.output = {engine.output.samples, engine.output.word_starts, &engine.output.word_count,
                      &engine.output.size};
    // The pronunciation stage goes with the normaliser: off for a literal reading.
    const pronunciation_request pronounce{&engine.dictionary};
    const phrase_settings settings{s.tempo != 0 ? 0 : s.rate, s.pitch, s.volume};
    const spoken_phrase spoken = speak_phrase(context, prepared, settings, melody_for(walk, piece),
                                              engine.normalising ? &pronounce : nullptr);
    context.periods = nullptr;
    return spoken;
}

// Where the words of a spoken piece begin, in samples of the phrase: word
// k runs from its own start to the next word's, the last one to the
// engine's end-of-word mark.
struct word_timing {
    const text_engine_output &output;
    uint64_t samples;

    uint64_t boundary(std::size_t k) const
    {
        const unsigned int counted = recorded();
        if (counted == 0)
            return k == 0 ? uint64_t{0} : samples;
        return sample_of_element(output.word_starts[k < counted ? k : counted], samples);
    }
    unsigned int recorded() const
    {
        return output.word_count < word_index_capacity ? output.word_count : word_index_capacity - 1;
    }
};

// The phrase event: the piece's span and text, its samples and phonemes.
bool deliver_phrase_event(orvena_engine &engine, const phrase_piece &piece, uint64_t base, uint64_t samples)
{
    text_walk &walk = engine.walk;
    if (walk.speech->on_event == nullptr)
        return true;
    char text[piece_text_capacity * 3];
    phrase_text_in_utf8(piece, text, sizeof text);
    const std::size_t first = piece.word_count > 0 ? piece.words[0].offset : 0;
    const piece_word &last = piece.words[piece.word_count > 0 ? piece.word_count - 1 : 0];
    const std::size_t end = piece.word_count > 0 ? last.offset + last.length : 0;
    const engine_context &context = engine.context;
    const orvena_event phrase{ORVENA_EVENT_PHRASE, first, end - first, base, base + samples, text,
                              context.phoneme_string, static_cast<std::size_t>(context.phoneme_count + 1)};
    return deliver(walk, phrase);
}

// The word events, each after the marks in front of its first unit; a
// number's words all belong to the one word of the text.
bool deliver_word_events(text_walk &walk, const phrase_piece &piece, const word_timing &timing, uint64_t base)
{
    for (std::size_t k = 0; k < piece.word_count; ++k) {
        const piece_word &w = piece.words[k];
        const uint64_t start = timing.boundary(k);
        const uint64_t next = timing.boundary(piece.is_number ? timing.recorded() : k + 1);
        if (!deliver_marks_before(walk, w.first_unit, base + start))
            return false;
        const orvena_event word{ORVENA_EVENT_WORD, w.offset, w.length, base + start,
                                base + (next > start ? next : start), "", nullptr, 0};
        if (!deliver(walk, word))
            return false;
    }
    return true;
}

// The events of a spoken piece of samples samples, in order: the marks in
// front of it, the phrase, the sentence it begins, its words, the marks up
// to its end.
bool deliver_piece_events(orvena_engine &engine, const phrase_piece &piece, uint64_t samples)
{
    text_walk &walk = engine.walk;
    const uint64_t base = walk.samples;
    if (!deliver_marks_before(walk, piece.first_unit, base) || !deliver_phrase_event(engine, piece, base, samples))
        return false;
    if (walk.sentence_pending && piece.word_count > 0) {
        walk.sentence_pending = false;
        const orvena_event sentence{ORVENA_EVENT_SENTENCE, piece.words[0].offset, sentence_length(walk, piece),
                                    base, base, "", nullptr, 0};
        if (!deliver(walk, sentence))
            return false;
    }
    if (!deliver_word_events(walk, piece, word_timing{engine.output, samples}, base))
        return false;
    return deliver_marks_before(walk, piece.end_unit - 1, base + samples);
}

// Prepares a piece as speak() prepares its text, speaks it and hands out
// its events and audio. False once the walk has stopped. The pieces are
// built within the request's limits, so the request takes every one; a
// piece it did not take would be passed over in silence.
bool speak_piece(orvena_engine &engine, const phrase_piece &piece, const prepared_phrase &prepared)
{
    const spoken_phrase spoken = prepared.speakable ? speak_prepared(engine, piece, prepared) : spoken_phrase{};
    if (!spoken.spoken)
        return true;
    text_walk &walk = engine.walk;
    if (!deliver_piece_events(engine, piece, spoken.sample_count))
        return false;
    walk.spoke = true;
    if (!deliver_audio(walk, spoken.samples, spoken.sample_count))
        return false;
    if (ends_sentence(piece.terminator))
        walk.sentence_pending = true;
    return true;
}

bool speak_piece(orvena_engine &engine, const phrase_piece &piece)
{
    prepared_phrase prepared;
    prepare_phrase(prepared, reinterpret_cast<const char *>(piece.text));
    return speak_piece(engine, piece, prepared);
}

// Digits (and a leading sign) read one by one, digits_per_piece a piece;
// only the last piece keeps the terminator.
bool speak_digits(orvena_engine &engine, std::size_t from, std::size_t to, byte terminator)
{
    text_walk &walk = engine.walk;
    for (std::size_t start = from; start < to;) {
        std::size_t end = start + digits_per_piece < to ? start + digits_per_piece : to;
        // A sign stays with the digits behind it.
        if (start == from && !is_digit_byte(queued_unit(walk.queue, from).value) && end < to)
            ++end;
        phrase_piece piece;
        digits_piece(walk.queue, start, end, end == to ? terminator : go_on_without_pause, walk.before_head, piece);
        if (piece.length > 0 && !speak_piece(engine, piece))
            return false;
        start = end;
    }
    return true;
}

// The byte that closes a phrase ending at unit i: the unit there, or the
// end terminator when the units waiting end there.
byte terminator_at(const text_walk &walk, std::size_t i, bool at_end, byte end_terminator)
{
    if (i >= queued_units(walk.queue))
        return at_end ? end_terminator : go_on_without_pause;
    return effective_byte(walk.queue, i, walk.before_head);
}

// A number at the head of the queue, up to end: one piece when it is
// short enough and its words fit, else digit by digit; a run longer than
// the lookahead is taken in whole pieces, the rest waits for what follows.
bool speak_number(orvena_engine &engine, std::size_t end, bool at_end, byte end_terminator)
{
    text_walk &walk = engine.walk;
    const unit_queue &q = walk.queue;
    const std::size_t digits = is_digit_byte(effective_byte(q, 0, walk.before_head)) ? end : end - 1;
    if (digits <= digits_per_number && end < walk_lookahead) {
        phrase_piece piece;
        number_piece(q, 0, end, terminator_at(walk, end, at_end, end_terminator), walk.before_head, piece);
        prepared_phrase prepared;
        prepare_phrase(prepared, reinterpret_cast<const char *>(piece.text));
        if (prepared.speakable) {
            if (!speak_piece(engine, piece, prepared))
                return false;
            take_units(walk, end);
            return true;
        }
    }
    const bool visible = end < walk_lookahead || end == queued_units(q);
    const std::size_t to = visible ? end : (end / digits_per_piece) * digits_per_piece;
    if (!speak_digits(engine, 0, to, visible ? terminator_at(walk, end, at_end, end_terminator) : go_on_without_pause))
        return false;
    take_units(walk, to);
    return true;
}

// The letter run at the head of the queue, up to its first cut.
bool speak_letter_run(orvena_engine &engine, bool at_end, byte end_terminator)
{
    text_walk &walk = engine.walk;
    const unit_queue &q = walk.queue;
    const std::size_t run_end = letter_run_end(q, letters_per_phrase + 2, walk.before_head);
    bool only_blanks = true;
    for (std::size_t i = 0; i < run_end && only_blanks; ++i)
        only_blanks = effective_byte(q, i, walk.before_head) == ' ';
    if (only_blanks) {
        // Blanks alone make no sound: the engine would speak them as an
        // empty phrase.
        take_units(walk, run_end);
        return true;
    }
    const std::size_t cut = letter_cut(q, run_end, walk.before_head);
    const byte terminator = cut < run_end ? go_on_without_pause : terminator_at(walk, cut, at_end, end_terminator);
    phrase_piece piece;
    letters_piece(q, 0, cut, terminator, walk.before_head, piece);
    if (!speak_piece(engine, piece))
        return false;
    take_units(walk, cut);
    return true;
}

// Speaks the phrase at the head of the queue. False when it must wait for
// more units (or the queue is empty, or the walk stopped).
bool speak_next_phrase(orvena_engine &engine, bool at_end, byte end_terminator)
{
    text_walk &walk = engine.walk;
    unit_queue &q = walk.queue;
    while (queued_units(q) > 0 && (at_end || queued_units(q) > walk_lookahead) &&
           !starts_phrase(q, 0, walk.before_head)) {
        if (!deliver_marks_before(walk, q.head, walk.samples))
            return false;
        take_units(walk, 1);
    }
    if (walk.stopped || queued_units(q) == 0 || (!at_end && queued_units(q) <= walk_lookahead))
        return false;
    if (is_number_start(effective_byte(q, 0, walk.before_head)))
        return speak_number(engine, number_end(q, walk_lookahead), at_end, end_terminator);
    return speak_letter_run(engine, at_end, end_terminator);
}

} // namespace

orvena_settings current_settings(const text_walk &walk)
{
    orvena_settings s = walk.speech->settings;
    s.rate = clamp(s.rate, -10, 10);
    s.pitch = clamp(s.pitch, -10, 10);
    s.volume = clamp(s.volume, 0, 100);
    if (s.tempo != 0)
        s.tempo = clamp(s.tempo, static_cast<int>(slowest_tempo), static_cast<int>(fastest_tempo));
    for (int32_t i = 0; i < walk.prosody_count; ++i) {
        const prosody_change &c = walk.prosody[i];
        if (c.rate_mode != 0)
            s.rate = clamp(c.rate_mode == 1 ? c.rate : s.rate + c.rate, -10, 10);
        if (c.pitch_mode != 0)
            s.pitch = clamp(c.pitch_mode == 1 ? c.pitch : s.pitch + c.pitch, -10, 10);
        if (c.volume_mode != 0)
            s.volume = clamp(c.volume_mode == 1 ? c.volume : s.volume * c.volume / 100, 0, 100);
    }
    return s;
}

namespace {

// The product of the percentages the open elements set, from 0 to 300.
int16_t combined_percent(const text_walk &walk, int16_t prosody_change::*member)
{
    int32_t percent = 100;
    for (int32_t i = 0; i < walk.prosody_count; ++i)
        if (walk.prosody[i].*member != 0)
            percent = clamp(percent * (walk.prosody[i].*member) / 100, 0, 300);
    return static_cast<int16_t>(percent);
}

} // namespace

int16_t current_accent_percent(const text_walk &walk)
{
    return combined_percent(walk, &prosody_change::accent_percent);
}

int16_t current_range_percent(const text_walk &walk)
{
    return combined_percent(walk, &prosody_change::range_percent);
}

pitch_contour current_contour(const text_walk &walk)
{
    for (int32_t i = walk.prosody_count - 1; i >= 0; --i)
        if (walk.prosody[i].contour.count > 0)
            return walk.prosody[i].contour;
    return {};
}

void begin_walk(orvena_engine &engine, const orvena_speech *speech)
{
    text_walk &walk = engine.walk;
    walk.speech = speech;
    walk.state = &engine.state;
    walk.engine = &engine;
    walk.queue.head = walk.queue.tail = 0;
    walk.marks.head = walk.marks.tail = 0;
    walk.before_head = 0;
    walk.samples = 0;
    walk.sentence_pending = true;
    walk.spoke = false;
    walk.stopped = false;
    walk.prosody_count = 0;
    walk.melody_on = speech == nullptr || (speech->flags & ORVENA_FLAT_MELODY) == 0;
    walk.melody = plain_melody();
    walk.end_search = {0, 0, false};
    begin_normalising(engine, speech);
}

bool speak_complete_phrases(orvena_engine &engine)
{
    while (speak_next_phrase(engine, false, 0)) {
    }
    return !engine.walk.stopped;
}

bool add_unit(orvena_engine &engine, const text_unit &unit)
{
    text_walk &walk = engine.walk;
    if (walk.stopped)
        return false;
    if (queued_units(walk.queue) == unit_queue_capacity && !speak_complete_phrases(engine))
        return false;
    walk.queue.units[walk.queue.tail & (unit_queue_capacity - 1)] = unit;
    ++walk.queue.tail;
    return true;
}

bool add_mark(orvena_engine &engine, const char *name)
{
    // The mark stands in front of what follows the text read so far.
    if (!flush_normaliser(engine, false))
        return false;
    text_walk &walk = engine.walk;
    mark_queue &m = walk.marks;
    // A queue full of marks is emptied by speaking what waits in front of them.
    if (m.tail - m.head == mark_queue_capacity && !flush_walk(engine, go_on_without_pause))
        return false;
    pending_mark &mark = m.marks[m.tail & (mark_queue_capacity - 1)];
    mark.position = walk.queue.tail;
    std::strncpy(mark.name, name, mark_name_capacity - 1);
    mark.name[mark_name_capacity - 1] = '\0';
    ++m.tail;
    return true;
}

bool flush_walk(orvena_engine &engine, byte end_terminator)
{
    // Only a pause (or a change of voice) follows: the text goes on.
    if (!flush_normaliser(engine, end_terminator != go_on_without_pause))
        return false;
    while (speak_next_phrase(engine, true, end_terminator)) {
    }
    text_walk &walk = engine.walk;
    return !walk.stopped && deliver_marks_before(walk, UINT64_MAX, walk.samples);
}

bool speak_silence(orvena_engine &engine, uint64_t count)
{
    static const int16_t silence[1400] = {};
    text_walk &walk = engine.walk;
    while (count > 0) {
        const std::size_t part = count < 1400 ? static_cast<std::size_t>(count) : 1400;
        if (!deliver_audio(walk, silence, part))
            return false;
        count -= part;
    }
    return true;
}

int finish_walk(orvena_engine &engine)
{
    text_walk &walk = engine.walk;
    if (!flush_walk(engine, 0))
        return ORVENA_STOPPED;
    const orvena_event end{ORVENA_EVENT_END, 0, 0, walk.samples, walk.samples, "", nullptr, 0};
    if (!deliver(walk, end))
        return ORVENA_STOPPED;
    return walk.spoke ? ORVENA_OK : ORVENA_NOTHING_TO_SPEAK;
}

} // namespace orvena
