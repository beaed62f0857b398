// The exported data objects and their accessors.
#include <orvena/orvena.h>

extern "C" {

unsigned int indeksy[ORVENA_WORD_INDEX_CAPACITY] = {};
unsigned int liczba_slow = 0;
short sygnal_wyj[ORVENA_OUTPUT_CAPACITY] = {};
unsigned int wielkosc_sygn = 0;

unsigned int *GetIndeksy(void) { return indeksy; }
int GetLiczbaSlow(void) { return static_cast<int>(liczba_slow); }
short *GetSygnalWyj(void) { return sygnal_wyj; }
int GetWielkoscSygn(void) { return static_cast<int>(wielkosc_sygn); }

} // extern "C"
