/*
 * Orvena: a text-to-speech engine for Polish.
 *
 * A host calls speak() with a text in the Windows-1250 code page and three
 * settings. The engine speaks the first phrase of the text and leaves the
 * result in the exported objects below:
 *
 *   sygnal_wyj     a complete WAV file image (16-bit signed PCM, mono,
 *                  14000 samples per second); the file is the first
 *                  2 * wielkosc_sygn bytes of the array
 *   wielkosc_sygn  number of 16-bit elements in use, the 22 header
 *                  elements included
 *   liczba_slow    number of words of the phrase
 *   indeksy        element index in sygnal_wyj at which each word starts
 *                  (entry 0 is 22, the first sample behind the header);
 *                  entries past the last word keep earlier values
 *
 * speak() returns 0 when an image was produced and -1 otherwise. A failed
 * request leaves the four objects exactly as the previous successful one
 * left them.
 *
 * The voice is read from five files by the first request that finds them
 * (and retried by every request until it does). On Windows they live in
 * "c:/orvena-data/". Elsewhere the directory is $ORVENA_DATA when that
 * variable is set (with or without a trailing slash), otherwise the
 * directory the library was built to look in (the installed voice).
 *
 * The engine keeps all state in fixed process-wide storage, allocates
 * nothing per request and serves one request at a time: do not call
 * speak() from two threads at once, nor read the objects while it runs.
 */
#ifndef ORVENA_ORVENA_H
#define ORVENA_ORVENA_H

#if defined(_WIN32)
#  define ORVENA_API
#elif defined(__GNUC__)
#  define ORVENA_API __attribute__((visibility("default")))
#else
#  define ORVENA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Number of elements of sygnal_wyj and of indeksy. */
#define ORVENA_OUTPUT_CAPACITY 560000
#define ORVENA_WORD_INDEX_CAPACITY 100
#define ORVENA_SAMPLE_RATE 14000

/*
 * Speaks the first phrase of text (NUL-terminated, Windows-1250).
 * rate and pitch: -10 to 10 (the low 16 bits are taken and clamped);
 * volume: 0 to 100, turned into a level 0 to 15 as volume * 15 / 100 with
 * the product wrapping in 32 bits and the low 16 bits of the quotient
 * taken as a signed value before clamping, so values outside 0 to 100 wrap
 * too: INT_MAX gives silence, 437100 a level of 15.
 * Returns 0 on success, -1 on failure (no voice, nothing to speak, a phrase
 * of 199 letters or more, a null text).
 */
ORVENA_API int speak(const char *text, int rate, int pitch, int volume);

/* Accessors: no side effects, callable at any time. */
ORVENA_API unsigned int *GetIndeksy(void);
ORVENA_API int GetLiczbaSlow(void);
ORVENA_API short *GetSygnalWyj(void);
ORVENA_API int GetWielkoscSygn(void);

ORVENA_API extern unsigned int indeksy[ORVENA_WORD_INDEX_CAPACITY];
ORVENA_API extern unsigned int liczba_slow;
ORVENA_API extern short sygnal_wyj[ORVENA_OUTPUT_CAPACITY];
ORVENA_API extern unsigned int wielkosc_sygn;

#ifdef __cplusplus
}
#endif

#endif
