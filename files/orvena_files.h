/*
 * orvena_files: speech into audio files by the orvena command's own code,
 * for programs that drive an engine of their own (the Python binding loads
 * it through ctypes). A plain library of C calls over the command's
 * conversion: the formats WAV, Ogg Opus, Ogg Vorbis, MP3 and FLAC, the
 * input a text in memory or a file (plain text, SSML, EPUB, HTML,
 * Markdown), tags, chapters, and the command's file safety: a file is
 * written beside its target under a temporary name as the speech comes and
 * takes the target's place only once complete, so that a failure or a stop
 * leaves the old file as it was and nothing half-written.
 *
 *   orvena_file_request request = ORVENA_FILE_REQUEST_DEFAULTS;
 *   request.output = "ala.opus";
 *   request.text = "Ala ma kota.";
 *   request.text_length = 12;
 *   char message[512];
 *   int status = orvena_files_save(engine, &request, message, sizeof message);
 *
 * Not the engine library: this one links the codec and document libraries
 * (libopusenc, libvorbisenc, LAME, libFLAC, libsoxr, libzip, libxml2). It
 * installs no signal handlers: the host's stay in place.
 */
#ifndef ORVENA_FILES_H
#define ORVENA_FILES_H

#include <stddef.h>

#include <orvena/orvena_text.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define ORVENA_FILES_API __attribute__((visibility("default")))
#else
#define ORVENA_FILES_API
#endif

/* The results of orvena_files_save. */
#define ORVENA_FILES_SAVED 0
#define ORVENA_FILES_NOTHING_TO_SPEAK 1  /* the input holds no letters or digits */
#define ORVENA_FILES_FAILED 2            /* the message says why, naming the file */

typedef struct orvena_file_request {
    const char *output;        /* the file to write; with chapters, the directory */
    const char *format;        /* "wav", "opus", "ogg" (or "vorbis"), "mp3", "flac"; NULL or "":
                                  by the output's extension, WAV for any other (Opus for chapters) */
    unsigned bitrate;          /* bits per second, 6000 to 320000, for opus, ogg and mp3; 0: the
                                  format's default for speech */
    const char *title;         /* the tags; NULL or "": a book's own, if any */
    const char *author;
    const char *input_file;    /* read this file, its kind by its extension (.epub, .html, .htm,
                                  .xhtml, .md, .markdown; anything else plain text); NULL: text */
    const char *text;          /* UTF-8, text_length bytes, when there is no input file */
    size_t text_length;
    int ssml;                  /* the text or plain file is an SSML document */
    int chapters;              /* one file per chapter in the directory output names, and
                                  playlist.m3u8 */
    unsigned flags;            /* ORVENA_LITERAL, ORVENA_FLAT_MELODY */
    orvena_settings settings;
    /* Called after each phrase; returning nonzero stops the speech, and the
       save fails with nothing written. NULL: the speech goes to its end. */
    int (*on_phrase)(void *user);
    void *user;
} orvena_file_request;

#define ORVENA_FILE_REQUEST_DEFAULTS \
    {NULL, NULL, 0u, NULL, NULL, NULL, NULL, 0u, 0, 0, 0u, {0, 0, 100, 0}, NULL, NULL}

/* Speaks the request's input with engine (its voice and dictionary) into
 * the output. One of the results above; on a failure, message (size bytes,
 * NUL-terminated, cut short if need be) says why. The engine serves this
 * call alone while it runs. */
ORVENA_FILES_API int orvena_files_save(orvena_engine *engine, const orvena_file_request *request, char *message,
                                       size_t size);

/* Whether the format (a name as above) can be written: 1 or 0. */
ORVENA_FILES_API int orvena_files_has_format(const char *name);

#ifdef __cplusplus
}
#endif

#endif
