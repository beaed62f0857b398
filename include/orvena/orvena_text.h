/*
 * Orvena's whole-text interface: any text, of any length, spoken phrase by
 * phrase into the caller's callbacks, with word, sentence and mark events.
 *
 *   orvena_engine *engine = orvena_engine_create();
 *   if (orvena_engine_load_voice(engine, "/usr/share/orvena/voice") != ORVENA_OK)
 *       fprintf(stderr, "%s\n", orvena_engine_message(engine));
 *   orvena_speech speech = ORVENA_SPEECH_DEFAULTS;   // UTF-8, rate 0, pitch 0, volume 100
 *   speech.on_audio = play;                           // raw 16-bit samples, 14000 per second
 *   speech.on_event = follow;                         // word, sentence, mark, end
 *   int status = orvena_speak_text(engine, text, strlen(text), &speech);
 *   orvena_engine_destroy(engine);
 *
 * An engine holds one voice and serves one call at a time (see "One call at
 * a time" below); two engines are independent and may be used from two
 * threads at once. Audio reaches the
 * caller as each phrase is ready; memory does not grow with the text. The
 * bytes of every phrase are those speak() gives for it: this interface
 * walks the text the way a host calling speak() phrase by phrase would,
 * and on top of that:
 *
 *   - reads UTF-8, UTF-16 (in the machine's byte order) or Windows-1250;
 *     decomposed letters are composed first; letters Polish does not write
 *     are spelled the Polish way (v as w, x as ks, q as k, é as e, ...);
 *     characters Windows-1250 cannot hold end a phrase without a pause;
 *   - a hyphen inside a word or between numbers is a joiner or a pause;
 *     only a hyphen in front of a number, not behind a letter or digit, is
 *     read as "minus";
 *   - a phrase too long for one request is cut at a word (a single long
 *     word behind a syllable), and only its last piece carries the fall or
 *     rise of its punctuation;
 *   - a number that cannot be read as one value is read digit by digit;
 *   - SSML, when asked for (ORVENA_SSML);
 *   - unless ORVENA_LITERAL is given, the text is normalised first: numbers
 *     are read as words in the form the sentence needs ("z 5 kotami" as
 *     "z pięcioma kotami"), and so are dates, times, money, percentages,
 *     units, ordinals and Roman numerals; abbreviations are expanded
 *     ("ul. Długiej" as "ulicy Długiej"), acronyms spelled with Polish
 *     letter names unless read as words, web and e-mail addresses read
 *     part by part, symbols named; words of the engine's dictionary
 *     (orvena_engine_load_dictionary) are read as it says. Each word
 *     written out stands for the span of the text it reads, so word events
 *     point at the text as written; a phrase event's name is the text as
 *     read;
 *   - unless ORVENA_LITERAL is given, words are said as a careful Polish
 *     speaker says them: a prefix's d before z ("pod-zbiór"), au and eu,
 *     voicing across sounds and words, nasal vowels, final devoicing,
 *     foreign words and names from the engine's lexicon; a phrase event's
 *     phonemes are those said.
 *
 * Every offset is in the caller's input units: bytes for UTF-8 and
 * Windows-1250, 16-bit units for UTF-16. Every sample position counts from
 * the first sample of the call (or of the stream).
 */
#ifndef ORVENA_ORVENA_TEXT_H
#define ORVENA_ORVENA_TEXT_H

#include <stddef.h>
#include <stdint.h>

#include "orvena.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct orvena_engine orvena_engine;

/* Results. Negative values are errors; orvena_engine_message() says more. */
enum orvena_status {
    ORVENA_OK = 0,
    ORVENA_STOPPED = 1,               /* a callback returned non-zero */
    ORVENA_NOTHING_TO_SPEAK = 2,      /* the text holds no letters or digits */
    ORVENA_ERROR_ARGUMENT = -1,       /* a null pointer, an unknown input or flag */
    ORVENA_ERROR_NO_VOICE = -2,       /* no voice has been loaded into the engine */
    ORVENA_ERROR_VOICE = -3,          /* the voice could not be loaded */
    ORVENA_ERROR_ENCODING = -4,       /* malformed UTF-8 or UTF-16 */
    ORVENA_ERROR_SSML = -5,           /* malformed SSML */
    ORVENA_ERROR_BUSY = -6,           /* the engine is in another call, or a stream is open on it */
    ORVENA_ERROR_MEMORY = -7,         /* the engine could not be allocated */
    ORVENA_ERROR_DICTIONARY = -8      /* a dictionary that could not be read (the message names the line) */
};

/* The caller's text. */
enum orvena_input {
    ORVENA_INPUT_UTF8 = 0,
    ORVENA_INPUT_UTF16 = 1,           /* 16-bit units, the machine's byte order */
    ORVENA_INPUT_CP1250 = 2
};

/* Flags of orvena_speech. */
#define ORVENA_SSML 1u                /* the text is an SSML document */
#define ORVENA_LITERAL 2u             /* read the text as written, without expanding numbers,
                                         abbreviations and symbols, and letter by letter as the
                                         rules read it */
#define ORVENA_FLAT_MELODY 4u         /* no phrase melody: each phrase level until its last two
                                         vowels, exactly as speak() speaks it */
#define ORVENA_SSML_LENIENT 8u        /* with ORVENA_SSML: malformed markup is dropped and the text
                                         around it spoken, never an error (a broken tag up to its
                                         '>', a broken reference, a stray '<' or '&', an end tag that
                                         closes nothing; an end tag closes what is open inside its
                                         element, the end of the text what is still open) */

enum orvena_event_type {
    ORVENA_EVENT_WORD = 1,            /* a word is about to be heard */
    ORVENA_EVENT_SENTENCE = 2,        /* a sentence is about to be heard */
    ORVENA_EVENT_MARK = 3,            /* the speech has reached an SSML mark */
    ORVENA_EVENT_END = 4,             /* the whole text has been spoken */
    ORVENA_EVENT_PHRASE = 5           /* a phrase is about to be heard: what the engine read */
};

typedef struct orvena_event {
    int type;                         /* orvena_event_type */
    size_t text_offset;               /* where it stands in the input, in input units */
    size_t text_length;               /* its length there (a sentence: to its end, or as far as the
                                         engine reads ahead when it starts); 0 for marks and the end */
    uint64_t first_sample;            /* its first sample */
    uint64_t end_sample;              /* one past a word's last sample; first_sample for the others */
    const char *name;                 /* a mark's name, or the text of a phrase as the engine
                                         read it (UTF-8); "" otherwise; valid during the call */
    const unsigned char *phonemes;    /* a phrase's phoneme codes (0-41 sounds, 42 a pause,
                                         43 a word boundary); NULL otherwise */
    size_t phoneme_count;             /* how many codes phonemes holds */
} orvena_event;

/*
 * A phrase event comes first for each phrase, then a sentence event where a
 * sentence begins, then the words, each with the marks that stand in front
 * of it.
 *
 * Audio: count samples (16-bit, mono, ORVENA_SAMPLE_RATE per second) of one
 * phrase, valid during the call. Events: one event. A non-zero return from
 * either stops the walk; the call then returns ORVENA_STOPPED. Events of a
 * phrase come before its audio, each with its sample positions.
 */
typedef int (*orvena_audio_callback)(void *user, const short *samples, size_t count);
typedef int (*orvena_event_callback)(void *user, const orvena_event *event);

typedef struct orvena_settings {
    int rate;                         /* -10 (slow) to 10 (about 2.8 times as fast); clamped */
    int pitch;                        /* -10 (low) to 10 (high); clamped */
    int volume;                       /* 0 to 100; clamped */
    int tempo;                        /* 0: the rate decides; else the speed in thousandths of
                                         rate 0's, 500 to 6000 (clamped), the pitch kept: each
                                         phrase lasts its length at rate 0 over the tempo, whole
                                         periods of every sound left out (or repeated); rate is
                                         then ignored */
} orvena_settings;

/*
 * One call's text and callbacks. The engine reads settings again before
 * every phrase, so a callback may change them while the text is spoken.
 * The structure must stay valid until the call (or the stream) ends.
 */
typedef struct orvena_speech {
    int input;                        /* orvena_input */
    unsigned int flags;               /* ORVENA_SSML, ORVENA_SSML_LENIENT, ORVENA_LITERAL,
                                         ORVENA_FLAT_MELODY */
    orvena_settings settings;
    orvena_audio_callback on_audio;   /* may be NULL */
    orvena_event_callback on_event;   /* may be NULL */
    void *user;                       /* handed to both callbacks */
} orvena_speech;

#define ORVENA_SPEECH_DEFAULTS {ORVENA_INPUT_UTF8, 0u, {0, 0, 100, 0}, NULL, NULL, NULL}

/*
 * Engines. An engine is fixed-size plain memory: orvena_engine_create()
 * allocates one (NULL when out of memory), orvena_engine_init() makes one
 * in memory the caller owns (orvena_engine_size() bytes, aligned for any
 * type; NULL when too small). Neither allocates anything afterwards. An
 * engine made by init needs no destroy; destroying it frees nothing, it
 * only closes a stream left open.
 *
 * One call at a time. An engine serves one call at a time, and while a
 * stream is open, that stream only. Every call below that takes an engine
 * (all but the queries orvena_engine_message, orvena_engine_error_offset
 * and orvena_engine_voice_*) checks first, and is refused at once, without
 * changing anything, with:
 *
 *   - ORVENA_ERROR_BUSY when another call runs on the engine: a call from
 *     one of that engine's callbacks (a callback may not call its own
 *     engine, nor write to or end the stream it is called from), or a call
 *     from another thread while one runs. An engine may be handed from
 *     thread to thread between calls, never used by two at once: the loser
 *     of two threads racing is refused, it never waits;
 *   - ORVENA_ERROR_BUSY for orvena_speak_text, orvena_stream_begin and
 *     every voice or dictionary load while a stream is open: the stream
 *     keeps its voice, dictionary and text; end it first;
 *   - ORVENA_ERROR_ARGUMENT for orvena_stream_write and orvena_stream_end
 *     when no stream is open.
 *
 * A refused call leaves the engine's message alone (it belongs to the call
 * that holds the engine); orvena_engine_message() gives the refusal's
 * reason on the thread refused, until that thread's next call on the
 * engine. Every other failure, a NULL argument included, sets the message
 * to what went wrong with that call. The queries read what the engine's
 * last call left: ask them on the thread that made it, not during another
 * thread's call.
 *
 * orvena_engine_destroy() is never refused. With no call running it ends
 * the engine at once, a stream left open included (its text is dropped,
 * no callback is called). From a callback, or from another thread while a
 * call runs, it is deferred: the call stops at its next callback (as if
 * the callback had returned non-zero, so it returns ORVENA_STOPPED) and
 * the engine is destroyed as the call returns; an engine made by create
 * must not be used after that.
 */
ORVENA_API size_t orvena_engine_size(void);
ORVENA_API orvena_engine *orvena_engine_init(void *memory, size_t size);
ORVENA_API orvena_engine *orvena_engine_create(void);
ORVENA_API void orvena_engine_destroy(orvena_engine *engine);

/*
 * Voices. From a directory holding the five voice files; from the directory
 * speak() reads (ORVENA_DATA, else the installed voice; c:/orvena-data/ on
 * Windows); or from five buffers in the order daneshort.bin, adrlong.bin,
 * intershort.bin, dlugkaj.bin, lenkaj.bin, each at least as long as its
 * file. ORVENA_OK or ORVENA_ERROR_VOICE (ORVENA_ERROR_ARGUMENT for a NULL
 * directory or buffer); a failed load leaves the engine without a voice.
 */
ORVENA_API int orvena_engine_load_voice(orvena_engine *engine, const char *directory);
ORVENA_API int orvena_engine_load_default_voice(orvena_engine *engine);
ORVENA_API int orvena_engine_load_voice_from_memory(orvena_engine *engine, const void *const data[5],
                                                    const size_t sizes[5]);

/*
 * Voices by name. A voices directory holds one directory per voice, named
 * for the voice (letters, digits, '-' and '_', at most 32), with the five
 * voice files and a description, voice.txt: lines "key=value" naming at
 * least name (the directory's name), gender ("male", "female" or
 * "neutral"), source and licence, and language when it is not "pl"; other
 * keys, blank lines and lines starting with '#' are passed over.
 *
 * The library's voices directory is ORVENA_VOICES when set; otherwise
 * voices/ beside the library's installed voice (<libdir>/../share/orvena/
 * voices/ for the usual layout; voices/ beside the DLL or the program on
 * Windows); otherwise the directory the library was configured for.
 * orvena_voices_directory() writes it, ending in '/', into out (ORVENA_OK,
 * or ORVENA_ERROR_ARGUMENT when it does not fit).
 *
 * orvena_list_voices() reads the voices of voices_directory (NULL: the
 * library's) and writes the first capacity of them, in name order, into
 * voices; it returns how many there are (which may be more than capacity),
 * or ORVENA_ERROR_ARGUMENT when the directory cannot be read. A voice whose
 * description is missing, unreadable or malformed is listed with the
 * reason in problem; the voice files themselves are checked only when
 * loaded.
 *
 * orvena_engine_load_named_voice() loads the voice of that name from
 * voices_directory (NULL: the library's): ORVENA_OK, or ORVENA_ERROR_VOICE
 * with a message that names the voice and the reason (no such voice, its
 * description, its files); ORVENA_ERROR_ARGUMENT for a name that is not a
 * voice name.
 */
typedef struct orvena_voice_info {
    char name[33];
    char gender[17];
    char language[9];
    char source[161];
    char licence[65];
    char directory[1024];             /* the voice's directory, ending in '/' */
    char problem[256];                /* why it cannot be used; "" when its description is sound */
} orvena_voice_info;

ORVENA_API int orvena_voices_directory(char *out, size_t size);
ORVENA_API int orvena_list_voices(const char *voices_directory, orvena_voice_info *voices, size_t capacity);
ORVENA_API int orvena_engine_load_named_voice(orvena_engine *engine, const char *voices_directory,
                                              const char *name);

/*
 * Why the last voice load failed: one of the orvena_load_status values of
 * <orvena/orvena_ext.h> (ORVENA_LOAD_OK once loaded), the file concerned
 * ("" when none) and the damaged unit (-1 when none).
 */
ORVENA_API int orvena_engine_voice_status(const orvena_engine *engine);
ORVENA_API const char *orvena_engine_voice_file(const orvena_engine *engine);
ORVENA_API int orvena_engine_voice_unit(const orvena_engine *engine);

/*
 * The engine's dictionary: readings of words the normaliser gets wrong
 * (names, foreign words). A UTF-8 text of lines "word<TAB>reading", the
 * word in letters only (at most 40), the reading in letters and blanks as
 * Polish spells it, or as sounds between slashes ("/n i cz e/", the labels
 * of the command's --phonemes); a reading that leads back to its word
 * through other entries is a fault; blank lines and lines starting with
 * '#' are passed over. A word of the text matches an entry whole, letter case aside;
 * inflected forms are entries of their own; the first entry of a word
 * holds. Up to 4096 entries in 64 KiB, held inside the engine. A load
 * replaces the dictionary; on a fault (ORVENA_ERROR_DICTIONARY, the
 * message names the line, or a file longer than 4 MiB;
 * ORVENA_ERROR_ARGUMENT for a file that cannot be opened or is not a
 * regular file, the message saying which) the dictionary is left empty.
 * Loading an empty text clears it. A FIFO or device is refused by its type,
 * never read.
 */
ORVENA_API int orvena_engine_load_dictionary(orvena_engine *engine, const char *utf8, size_t length);
ORVENA_API int orvena_engine_load_dictionary_file(orvena_engine *engine, const char *path);

/* What the last call that failed went wrong with, in English ("" when none;
   see "One call at a time" for refused calls). */
ORVENA_API const char *orvena_engine_message(const orvena_engine *engine);
/* The input offset an encoding or SSML error was found at. */
ORVENA_API size_t orvena_engine_error_offset(const orvena_engine *engine);

/*
 * Speaks a whole text of length input units. Malformed input (encoding, or
 * SSML) is found before anything is spoken; SSML read with
 * ORVENA_SSML_LENIENT is spoken as it is read, without that check. Returns
 * ORVENA_OK, ORVENA_STOPPED, ORVENA_NOTHING_TO_SPEAK or an error.
 */
ORVENA_API int orvena_speak_text(orvena_engine *engine, const void *text, size_t length,
                                 const orvena_speech *speech);

/*
 * The same for a text that arrives in parts: begin, then write the parts in
 * order (a character may be split between two parts, and in SSML a tag),
 * then end. Phrases are spoken as soon as they are known to be complete;
 * end speaks the rest. Offsets and samples count from the start of the
 * stream. A malformed part ends the stream with its error; a stop
 * from a callback ends it with ORVENA_STOPPED, and later writes and the end
 * return that too. end returns ORVENA_NOTHING_TO_SPEAK when nothing was
 * spoken. A stream is open from a begin that returned ORVENA_OK until
 * orvena_stream_end, whatever that returns; meanwhile the engine takes no
 * other call but the stream's (see "One call at a time").
 *
 * SSML in a stream is read as it arrives, not checked first, in memory that
 * does not grow with the document: a tag or reference longer than 65536
 * input units is an error (in any SSML reading), and what follows the last
 * place a part may be cut is kept in the engine until the next part. A
 * malformed document (strict reading) is spoken up to its fault: the write
 * (or the end) that reaches the fault speaks what stands before it, then
 * returns ORVENA_ERROR_SSML, with the fault's offset in
 * orvena_engine_error_offset(); the stream then stays failed as above. With
 * ORVENA_SSML_LENIENT nothing in the markup is an error.
 */
ORVENA_API int orvena_stream_begin(orvena_engine *engine, const orvena_speech *speech);
ORVENA_API int orvena_stream_write(orvena_engine *engine, const void *text, size_t length);
ORVENA_API int orvena_stream_end(orvena_engine *engine);

/*
 * WAV headers, for a front end that writes the audio to a file or a stream:
 * 16-bit PCM, mono, ORVENA_SAMPLE_RATE samples per second, the samples
 * little-endian behind the header. Three forms:
 *
 *   ORVENA_WAV_RIFF    a file of a known number of samples: 44 bytes, the
 *                      RIFF size 36 + 2 * samples and the data size
 *                      2 * samples, the header of speak()'s image. It holds
 *                      at most 2147483629 samples (the RIFF size has 32
 *                      bits: 4 GB, about 42 hours of speech).
 *   ORVENA_WAV_STREAM  a length not known when the header is written (a
 *                      pipe, a socket): the same 44 bytes with the RIFF and
 *                      data sizes 0xFFFFFFFF, as sox and ffmpeg write on a
 *                      pipe; samples is ignored. ffmpeg, sox and aplay read
 *                      the samples to the end of the stream; Python's wave
 *                      module says 2147483647 frames and reads every sample.
 *   ORVENA_WAV_RF64    a file beyond RIFF (RF64, EBU Tech 3306): 80 bytes,
 *                      "RF64", 0xFFFFFFFF, "WAVE", then a "ds64" chunk of
 *                      28 bytes (the RIFF size 72 + 2 * samples, the data
 *                      size and the sample count, 64 bits each, and an empty
 *                      table), then "fmt " and "data" as in RIFF, the data
 *                      size 0xFFFFFFFF. sox and ffmpeg read it; Python's
 *                      wave module refuses it, aplay plays it as bare bytes.
 *
 * A file is RIFF while its samples fit (orvena_wav_most_samples) and RF64
 * beyond. A writer that learns the length only at the end writes a stream
 * header first and rewrites it then: RIFF in place, or RF64 after moving
 * the samples 36 bytes along.
 *
 * orvena_wav_header() writes the header of form for samples into out and
 * returns its size (44 or 80); it writes nothing and returns 0 for an
 * unknown form, more samples than the form holds, a NULL out, or a size
 * smaller than the header (ORVENA_RF64_HEADER_SIZE bytes hold any).
 * orvena_wav_most_samples() gives the most samples a form holds:
 * 2147483629 for RIFF, 9223372036854775771 for RF64 (its sizes count
 * bytes in 64 bits), UINT64_MAX for a stream, 0 for an unknown form.
 *
 *   unsigned char header[ORVENA_RF64_HEADER_SIZE];
 *   size_t size = orvena_wav_header(ORVENA_WAV_RIFF, samples, header, sizeof header);
 */
enum orvena_wav_form {
    ORVENA_WAV_RIFF = 0,
    ORVENA_WAV_STREAM = 1,
    ORVENA_WAV_RF64 = 2
};

#define ORVENA_WAV_HEADER_SIZE 44     /* RIFF, and a stream */
#define ORVENA_RF64_HEADER_SIZE 80

ORVENA_API size_t orvena_wav_header(int form, uint64_t samples, void *out, size_t size);
ORVENA_API uint64_t orvena_wav_most_samples(int form);

/*
 * For showing what the engine read. orvena_phoneme_label() gives the label
 * of a code of a phrase event's phonemes, as UTF-8 in static storage: a
 * sound by the letters of its context-free rule ("a", "sz", "ę"), the
 * lead-ins 39-41 as "~p", "~b" and "~c", the unused codes 0, 12 and 23 by
 * their number in brackets ("(0)"), the pause 42 as "*", the word boundary
 * 43 as "+", 255 (the end of a phoneme string) as "|" and any other value
 * as "?". A dictionary's reading between slashes is written in these
 * labels (see orvena_engine_load_dictionary).
 *
 * orvena_cp1250_to_utf8() writes the UTF-8 of length bytes of Windows-1250
 * text (as in ORVENA_INPUT_CP1250; a NUL is a character like any other)
 * into out, as many whole characters as fit in size bytes, and returns the
 * size of the whole text in UTF-8 (at most 3 * length): a result above
 * size means it was cut. No NUL is added. Each byte below 0x80 stays as it
 * is; the five bytes the code page leaves undefined (0x81, 0x83, 0x88,
 * 0x90, 0x98) become U+FFFD. With a NULL out it only counts; a NULL text
 * counts as empty.
 *
 * orvena_utf8_to_cp1250() goes the other way, for a host that hands
 * speak() a text it holds in UTF-8: it writes the Windows-1250 byte of each
 * character of length bytes of UTF-8 into out, which must hold length
 * bytes (a character takes one byte there and at least one here), and
 * stores how many it wrote in *written. It returns ORVENA_OK when it
 * converted the whole text, ORVENA_ERROR_ENCODING at the first character
 * that is malformed (UTF-8 read as strictly as ORVENA_INPUT_UTF8 reads it)
 * or that the code page does not hold, *written then counting the
 * characters before it, and ORVENA_ERROR_ARGUMENT for a NULL written, or a
 * NULL text or out with a length. Each character is its own byte: nothing
 * is composed, spelled or skipped, so a byte order mark or a combining
 * mark is an error ("é" is 0xE9, "v" stays "v"; orvena_speak_text reads a
 * UTF-8 text the Polish way).
 */
ORVENA_API const char *orvena_phoneme_label(int code);
ORVENA_API size_t orvena_cp1250_to_utf8(const char *cp1250, size_t length, char *out, size_t size);
ORVENA_API int orvena_utf8_to_cp1250(const char *utf8, size_t length, char *out, size_t *written);

#ifdef __cplusplus
}
#endif

#endif
