#include "cli/speech_listener.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cp1250_text.h"
#include "cli/message_text.h"
#include "cli/system.h"

namespace orvena_cli {

namespace {

constexpr int go_on = 0;
constexpr int stop = 1;

int hear_audio(void *user, const short *samples, std::size_t count)
{
    speech_listener &l = *static_cast<speech_listener *>(user);
    if (!l.audio->wanted())
        return go_on;
    if (!l.audio->fits(count)) {
        l.too_long = true;
        return stop;
    }
    if (!l.audio->append(samples, count)) {
        l.failure = l.audio->append_failure();
        return stop;
    }
    return go_on;
}

int hear_word(speech_listener &l, const orvena_event &event)
{
    const std::string bytes = l.window->bytes_at(event.text_offset, event.text_length);
    const word_timing word{l.cp1250 ? cp1250_to_utf8(bytes) : bytes, event.text_offset, event.first_sample,
                           event.end_sample};
    if (!l.words->add(word)) {
        l.failure = "cannot write the word timings: " + reason_for(errno);
        return stop;
    }
    return go_on;
}

// Whether an output that is a pipe has lost its reader: checked at every
// phrase, since what is spooled or buffered would show that only later.
bool an_output_is_gone(speech_listener &l)
{
    if (l.audio->reader_gone(l.failure))
        return true;
    if ((l.phonemes || l.print_text) && reader_has_gone(stdout)) {
        l.failure = "cannot write to standard output: " + reason_for(EPIPE);
        return true;
    }
    std::FILE *words = l.words != nullptr ? l.words->written_in_place() : nullptr;
    if (words != nullptr && reader_has_gone(words)) {
        l.failure = "cannot write the word timings: " + reason_for(EPIPE);
        return true;
    }
    return false;
}

int hear_event(void *user, const orvena_event *event)
{
    speech_listener &l = *static_cast<speech_listener *>(user);
    switch (event->type) {
    case ORVENA_EVENT_PHRASE:
        if (an_output_is_gone(l))
            return stop;
        if (l.progress != nullptr)
            l.progress->update(event->text_offset);
        if (l.print_text && (std::printf("%s\n", event->name) < 0 || std::ferror(stdout))) {
            l.failure = "cannot write the text to standard output: " + reason_for(errno);
            return stop;
        }
        if (l.phonemes && event->phoneme_count > 0) {
            const std::string line = phoneme_line(event->phonemes, static_cast<int>(event->phoneme_count - 1),
                                                  l.phoneme_format);
            // A full or closed standard output shows once the buffer is
            // written out; the speech stops there.
            if (std::printf("%s\n", line.c_str()) < 0 || std::ferror(stdout)) {
                l.failure = "cannot write the phonemes to standard output: " + reason_for(errno);
                return stop;
            }
        }
        return go_on;
    case ORVENA_EVENT_WORD:
        return l.words != nullptr ? hear_word(l, *event) : go_on;
    default:
        return go_on;
    }
}

} // namespace

orvena_speech listening_speech(speech_listener &listener, const options &opts)
{
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.input = opts.encoding == input_encoding::cp1250 ? ORVENA_INPUT_CP1250 : ORVENA_INPUT_UTF8;
    speech.flags = (opts.ssml ? ORVENA_SSML : 0u) | (opts.literal ? ORVENA_LITERAL : 0u) |
                   (opts.flat_melody ? ORVENA_FLAT_MELODY : 0u);
    speech.settings = {opts.rate, opts.pitch, opts.volume, opts.tempo};
    speech.on_audio = hear_audio;
    speech.on_event = hear_event;
    speech.user = &listener;
    return speech;
}

} // namespace orvena_cli
