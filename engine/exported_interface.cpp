// The exported data objects and functions: speak() is a request over the
// default context, whose output is the four exported objects, and the
// image it leaves is a WAV file: the header, then the phrase's samples.
#include <orvena/orvena.h>

#include "core/engine_context.h"
#include "core/wav_image.h"
#include "engine/request.h"
#include "voice/voice_loading.h"

extern "C" {

unsigned int indeksy[ORVENA_WORD_INDEX_CAPACITY] = {};
unsigned int liczba_slow = 0;
short sygnal_wyj[ORVENA_OUTPUT_CAPACITY] = {};
unsigned int wielkosc_sygn = 0;

int speak(const char *text, int rate, int pitch, int volume)
{
    orvena::engine_context &context = orvena::default_context;
    context.output = {sygnal_wyj, indeksy, &liczba_slow, &wielkosc_sygn};
    // The voice is read by the first request that finds it.
    if (text != nullptr && context.database_loaded == 0)
        orvena::load_voice_database(context);
    context.input_consumed = 0;
    context.has_phoneme_string = false;
    if (text == nullptr || context.database_loaded != 1)
        return -1;

    // A phrase that is not spoken leaves the output as it was.
    orvena::prepared_phrase phrase;
    orvena::prepare_phrase(phrase, text);
    context.input_consumed = phrase.taken;
    context.phrase_terminator = phrase.terminator;
    if (!phrase.speakable || !orvena::speak_phrase(context, phrase, {rate, pitch, volume}).spoken)
        return -1;
    orvena::write_wav_header(sygnal_wyj);
    orvena::patch_wav_sizes(static_cast<int32_t>(wielkosc_sygn), sygnal_wyj);
    return 0;
}

unsigned int *GetIndeksy(void) { return indeksy; }
int GetLiczbaSlow(void) { return static_cast<int>(liczba_slow); }
short *GetSygnalWyj(void) { return sygnal_wyj; }
int GetWielkoscSygn(void) { return static_cast<int>(wielkosc_sygn); }

} // extern "C"
