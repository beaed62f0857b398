/*
 * A host that loads the library at run time, as a program that ships
 * without its import library would, checks the exported interface, speaks
 * a list of requests and writes down everything the requests left behind.
 *
 * The same source is built for Windows (LoadLibraryA, GetProcAddress by
 * name and by ordinal) and natively (dlopen, dlsym), so the two builds of
 * the engine can be compared file by file.
 *
 *   orvena_test_host LIBRARY REQUESTS OUTDIR
 *
 * REQUESTS has one request a line: "rate pitch volume text", the text
 * running from the byte after the third blank to the end of the line; a
 * text of exactly "<null>" is passed as a null pointer, "<empty>" as "".
 * OUTDIR receives
 * NNN.wav, the first 2 * wielkosc_sygn bytes of sygnal_wyj after
 * request NNN (whether or not it succeeded), and results.txt with one line
 * a request. The exit status is 0 when every interface check held.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <orvena/orvena.h>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <dlfcn.h>
#endif

typedef int (*speak_fn)(const char *, int, int, int);
typedef unsigned int *(*get_indeksy_fn)(void);
typedef int (*get_int_fn)(void);
typedef short *(*get_sygnal_fn)(void);
typedef const unsigned char *(*get_bytes_fn)(void);

static int failures = 0;

static void fail(const char *what)
{
    fprintf(stderr, "FAIL: %s\n", what);
    ++failures;
}

#if defined(_WIN32)
static HMODULE library;

static uintptr_t by_name(const char *name)
{
    return (uintptr_t)GetProcAddress(library, name);
}

static uintptr_t by_ordinal(unsigned ordinal)
{
    return (uintptr_t)GetProcAddress(library, MAKEINTRESOURCEA(ordinal));
}

static int open_library(const char *path)
{
    library = LoadLibraryA(path);
    return library != NULL;
}
#else
static void *library;

static uintptr_t by_name(const char *name)
{
    return (uintptr_t)dlsym(library, name);
}

static int open_library(const char *path)
{
    library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    return library != NULL;
}
#endif

/* Names in ordinal order: the interface, the extensions. */
static const char *const export_names[] = {
    "GetIndeksy", "GetLiczbaSlow", "GetSygnalWyj", "GetWielkoscSygn", "indeksy",
    "liczba_slow", "speak", "sygnal_wyj", "wielkosc_sygn",
    NULL, NULL, NULL, NULL, /* the aliases, checked separately */
    "orvena_input_consumed", "orvena_phoneme_string", "orvena_phoneme_count",
    "orvena_load_status", "orvena_load_file", "orvena_load_unit"};
enum { export_count = sizeof export_names / sizeof export_names[0] };

static uintptr_t resolved[export_count];

static void resolve_all(void)
{
    char message[160];
    for (unsigned i = 0; i < export_count; ++i) {
        if (export_names[i] == NULL)
            continue;
        resolved[i] = by_name(export_names[i]);
        if (resolved[i] == 0) {
            snprintf(message, sizeof message, "%s is not exported", export_names[i]);
            fail(message);
        }
#if defined(_WIN32)
        if (by_ordinal(i + 1) != resolved[i]) {
            snprintf(message, sizeof message, "ordinal %u is not %s", i + 1, export_names[i]);
            fail(message);
        }
#endif
    }
#if defined(_WIN32)
    /* The data objects under the names a C++ compiler of this platform
       gives them: the same objects, at ordinals 10 to 13. */
    static const struct {
        const char *name;
        unsigned plain;
    } aliases[] = {{"?indeksy@@3PAIA", 5},
                   {"?liczba_slow@@3IA", 6},
                   {"?sygnal_wyj@@3PAFA", 8},
                   {"?wielkosc_sygn@@3IA", 9}};
    for (unsigned i = 0; i < 4; ++i) {
        const uintptr_t address = by_name(aliases[i].name);
        if (address == 0 || address != resolved[aliases[i].plain - 1]) {
            snprintf(message, sizeof message, "%s is not %s", aliases[i].name,
                     export_names[aliases[i].plain - 1]);
            fail(message);
        }
        if (by_ordinal(10 + i) != address) {
            snprintf(message, sizeof message, "ordinal %u is not %s", 10 + i, aliases[i].name);
            fail(message);
        }
    }
    if (by_ordinal(export_count + 1) != 0)
        fail("an export beyond the last ordinal");
#endif
}

/* The accessors against the objects themselves. */
static void check_accessors(const char *when)
{
    char message[160];
    const get_indeksy_fn get_indeksy = (get_indeksy_fn)resolved[0];
    const get_int_fn get_liczba_slow = (get_int_fn)resolved[1];
    const get_sygnal_fn get_sygnal_wyj = (get_sygnal_fn)resolved[2];
    const get_int_fn get_wielkosc_sygn = (get_int_fn)resolved[3];
    const unsigned int *liczba = (const unsigned int *)resolved[5];
    const unsigned int *wielkosc = (const unsigned int *)resolved[8];

    if ((uintptr_t)get_indeksy() != resolved[4]) {
        snprintf(message, sizeof message, "GetIndeksy is not &indeksy %s", when);
        fail(message);
    }
    if ((uintptr_t)get_sygnal_wyj() != resolved[7]) {
        snprintf(message, sizeof message, "GetSygnalWyj is not &sygnal_wyj %s", when);
        fail(message);
    }
    if ((unsigned int)get_liczba_slow() != *liczba) {
        snprintf(message, sizeof message, "GetLiczbaSlow differs from liczba_slow %s", when);
        fail(message);
    }
    if ((unsigned int)get_wielkosc_sygn() != *wielkosc) {
        snprintf(message, sizeof message, "GetWielkoscSygn differs from wielkosc_sygn %s", when);
        fail(message);
    }
}

static void check_initial_state(void)
{
    const unsigned int *indeksy_data = (const unsigned int *)resolved[4];
    const short *sygnal = (const short *)resolved[7];
    if (*(const unsigned int *)resolved[5] != 0 || *(const unsigned int *)resolved[8] != 0)
        fail("liczba_slow or wielkosc_sygn not 0 after loading");
    for (int i = 0; i < ORVENA_WORD_INDEX_CAPACITY; ++i)
        if (indeksy_data[i] != 0) {
            fail("indeksy not all 0 after loading");
            break;
        }
    for (int i = 0; i < ORVENA_OUTPUT_CAPACITY; ++i)
        if (sygnal[i] != 0) {
            fail("sygnal_wyj not all 0 after loading");
            break;
        }
    check_accessors("before the first request");
}

/* One request line: settings and the text, split in place. */
static int parse_request(char *line, int settings[3], const char **text)
{
    char *cursor = line;
    for (int i = 0; i < 3; ++i) {
        char *end;
        settings[i] = (int)strtol(cursor, &end, 10);
        if (end == cursor || *end != ' ')
            return 0;
        cursor = end + 1;
    }
    if (strcmp(cursor, "<null>") == 0)
        *text = NULL;
    else if (strcmp(cursor, "<empty>") == 0)
        *text = "";
    else
        *text = cursor;
    return 1;
}

static int write_image(const char *outdir, unsigned request)
{
    char path[1024];
    const short *sygnal = (const short *)resolved[7];
    unsigned int elements = *(const unsigned int *)resolved[8];
    if (elements > ORVENA_OUTPUT_CAPACITY) {
        fail("wielkosc_sygn beyond the capacity of sygnal_wyj");
        elements = ORVENA_OUTPUT_CAPACITY;
    }
    snprintf(path, sizeof path, "%s/%03u.wav", outdir, request);
    FILE *file = fopen(path, "wb");
    if (file == NULL)
        return 0;
    /* The image as the host hands it on: bytes in memory order. */
    const size_t written = fwrite(sygnal, 2, elements, file);
    return fclose(file) == 0 && written == elements;
}

static void write_results(FILE *results, unsigned request, int rc)
{
    const unsigned int *indeksy_data = (const unsigned int *)resolved[4];
    const int consumed = ((get_int_fn)resolved[13])();
    const unsigned char *phonemes = ((get_bytes_fn)resolved[14])();
    const int count = ((get_int_fn)resolved[15])();

    fprintf(results, "%03u rc=%d wielkosc_sygn=%u liczba_slow=%u consumed=%d phonemes=%d [", request,
            rc, *(const unsigned int *)resolved[8], *(const unsigned int *)resolved[5], consumed,
            count);
    for (int i = 0; count >= 0 && i <= count + 1 && i <= 1000; ++i)
        fprintf(results, i == 0 ? "%u" : " %u", phonemes[i]);
    fprintf(results, "] load=%d indeksy=", ((get_int_fn)resolved[16])());
    for (int i = 0; i < ORVENA_WORD_INDEX_CAPACITY; ++i)
        fprintf(results, i == 0 ? "%u" : ",%u", indeksy_data[i]);
    fputc('\n', results);
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s LIBRARY REQUESTS OUTDIR\n", argv[0]);
        return 2;
    }
    if (!open_library(argv[1])) {
        fprintf(stderr, "cannot load %s\n", argv[1]);
        return 2;
    }
    resolve_all();
    if (failures != 0)
        return 1;
    check_initial_state();

    FILE *requests = fopen(argv[2], "rb");
    if (requests == NULL) {
        fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    char results_path[1024];
    snprintf(results_path, sizeof results_path, "%s/results.txt", argv[3]);
    FILE *results = fopen(results_path, "wb");
    if (results == NULL) {
        fprintf(stderr, "cannot write %s\n", results_path);
        return 2;
    }

    const speak_fn speak_request = (speak_fn)resolved[6];
    char line[4096];
    unsigned request = 0;
    while (fgets(line, sizeof line, requests) != NULL) {
        const size_t length = strlen(line);
        if (length > 0 && line[length - 1] == '\n')
            line[length - 1] = '\0';
        if (line[0] == '\0' || line[0] == '#')
            continue;
        int settings[3];
        const char *text;
        if (!parse_request(line, settings, &text)) {
            fprintf(stderr, "bad request line: %s\n", line);
            return 2;
        }
        ++request;
        const int rc = speak_request(text, settings[0], settings[1], settings[2]);
        check_accessors("after a request");
        write_results(results, request, rc);
        if (!write_image(argv[3], request)) {
            fprintf(stderr, "cannot write image %u\n", request);
            return 2;
        }
    }
    fclose(requests);
    if (fclose(results) != 0)
        return 2;
    printf("%u requests, %d failed checks\n", request, failures);
    return failures == 0 ? 0 : 1;
}
