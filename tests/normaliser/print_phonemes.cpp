// Prints what the whole-text interface reads, phrase by phrase, the way the
// orvena command's --phonemes does: a helper for measuring the normaliser
// against written-out readings.
//   print_phonemes [--literal] [--phonemes[=codes]] [--print-text] [--] TEXT
#include <cstdio>
#include <cstring>
#include <string>

#include <orvena/orvena_text.h>

#include "phonetics/phoneme_labels.h"
#include "speech_capture.h"

namespace {

struct options {
    bool codes = false;
    bool text = false;
};

int on_event(void *user, const orvena_event *e)
{
    const options &o = *static_cast<const options *>(user);
    if (e->type != ORVENA_EVENT_PHRASE)
        return 0;
    if (o.text) {
        std::printf("%s\n", e->name);
        return 0;
    }
    std::string line;
    for (std::size_t i = 0; i < e->phoneme_count; ++i) {
        const unsigned char code = e->phonemes[i];
        if (i > 0)
            line += ' ';
        if (code == '*' || code == '+')
            line += static_cast<char>(code);
        else if (o.codes)
            line += std::to_string(code);
        else
            line += orvena::phoneme_label(code);
    }
    std::printf("%s\n", line.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    options o;
    unsigned flags = 0;
    std::string text;
    bool rest = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!rest && a == "--") {
            rest = true;
        } else if (!rest && a == "--literal") {
            flags |= ORVENA_LITERAL;
        } else if (!rest && a == "--phonemes=codes") {
            o.codes = true;
        } else if (!rest && a == "--phonemes") {
        } else if (!rest && a == "--print-text") {
            o.text = true;
        } else {
            text += (text.empty() ? "" : " ") + a;
        }
    }
    orvena_engine *engine = orvena_test::shipped_engine();
    if (const char *dictionary = std::getenv("ORVENA_DICTIONARY"))
        if (orvena_engine_load_dictionary_file(engine, dictionary) != ORVENA_OK)
            std::fprintf(stderr, "%s\n", orvena_engine_message(engine));
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.flags = flags;
    speech.on_event = on_event;
    speech.user = &o;
    const int status = orvena_speak_text(engine, text.data(), text.size(), &speech);
    return status < 0 ? 2 : 0;
}
