// The exported data objects and functions: speak() is a request over the
// default context, whose output is the four exported objects.
#include <orvena/orvena.h>

#include "core/engine_context.h"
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
    return orvena::speak_request(context, text, rate, pitch, volume);
}

unsigned int *GetIndeksy(void) { return indeksy; }
int GetLiczbaSlow(void) { return static_cast<int>(liczba_slow); }
short *GetSygnalWyj(void) { return sygnal_wyj; }
int GetWielkoscSygn(void) { return static_cast<int>(wielkosc_sygn); }

} // extern "C"
