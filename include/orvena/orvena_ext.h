/*
 * Extensions beside the exported interface of <orvena/orvena.h>, for tools
 * that walk a whole text phrase by phrase (the orvena command) and report
 * why a voice could not be loaded. They read state the last request left;
 * none of them changes anything.
 */
#ifndef ORVENA_ORVENA_EXT_H
#define ORVENA_ORVENA_EXT_H

#include "orvena.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Bytes of the text the last request's phrase extraction took, skipped
 * bytes included: the phrase ended there. 0 before the first request and
 * after a request that failed before extraction (no voice, null text).
 * When the whole text was taken the value is its length plus one.
 */
ORVENA_API int orvena_input_consumed(void);

/*
 * Phoneme codes of the last request: positions 0 to
 * orvena_phoneme_count(), followed by the terminator 0xFF. Codes 0 to 41
 * are sounds, 42 ('*') a pause, 43 ('+') a word boundary. The count is -1
 * when the last request produced no phoneme string.
 */
ORVENA_API const unsigned char *orvena_phoneme_string(void);
ORVENA_API int orvena_phoneme_count(void);

/* Why the last attempt to load the voice failed. */
enum orvena_load_status {
    ORVENA_LOAD_OK = 0,           /* loaded, or not tried yet */
    ORVENA_LOAD_MISSING = 1,      /* a file could not be opened */
    ORVENA_LOAD_SHORT = 2,        /* a file is shorter than its table */
    ORVENA_LOAD_INVALID_UNIT = 3, /* a unit's samples lie outside the pool */
    ORVENA_LOAD_NOT_A_FILE = 4    /* a directory, FIFO or device stands in place of a file */
};
ORVENA_API int orvena_load_status(void);
/* The full path of the file concerned, or "" (valid until the next request). */
ORVENA_API const char *orvena_load_file(void);
/* The unit number for ORVENA_LOAD_INVALID_UNIT, otherwise -1. */
ORVENA_API int orvena_load_unit(void);

#ifdef __cplusplus
}
#endif

#endif
