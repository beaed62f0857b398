/*
 * The native side of the WebAssembly tests: speaks standard input through
 * the shared library's whole-text interface and prints what it gave, so the
 * package's results can be compared with it unit for unit.
 *
 *   orvena-speak-reference [--utf16] [--ssml] [--rate N] [--pitch N]
 *                          [--volume N] [--tempo N] [--dictionary FILE]
 *                          VOICE_DIR SAMPLES_FILE < text
 *
 * The samples go to SAMPLES_FILE (16-bit, the machine's byte order); standard
 * output gets one JSON object: the status, the engine's message, the error
 * offset and every event.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <orvena/orvena_text.h>

/* Passed to both callbacks as the user pointer. The events stream is standard output, shared with
   the rest of the JSON object, and count is the number of events written so far, which decides
   where commas go. */
struct output {
    FILE *samples;
    FILE *events;
    int count;
};

static void print_json_string(FILE *out, const char *s)
{
    fputc('"', out);
    for (; *s != '\0'; ++s) {
        /* Unsigned, because where char is signed a byte such as 0xC4 would be negative, pass the
           test for control bytes and be escaped. */
        const unsigned char c = (unsigned char)*s;
        if (c == '"' || c == '\\')
            fprintf(out, "\\%c", c);
        else if (c < 0x20)
            fprintf(out, "\\u%04x", c);
        else
            fputc(c, out);
    }
    fputc('"', out);
}

/* Appends the samples to the file and returns 1 if fewer than count could be written, 0 otherwise. */
static int on_audio(void *user, const short *samples, size_t count)
{
    struct output *out = user;
    return fwrite(samples, sizeof *samples, count, out->samples) == count ? 0 : 1;
}

static int on_event(void *user, const orvena_event *e)
{
    struct output *out = user;
    /* The comma goes in front of every event but the first, so the array needs no knowledge of
       which event is last. */
    fprintf(out->events, "%s{\"type\":%d,\"offset\":%zu,\"length\":%zu,\"first\":%llu,\"end\":%llu,\"name\":",
            out->count++ == 0 ? "" : ",", e->type, e->text_offset, e->text_length,
            (unsigned long long)e->first_sample, (unsigned long long)e->end_sample);
    print_json_string(out->events, e->name);
    fputs(",\"phonemes\":[", out->events);
    for (size_t i = 0; i < e->phoneme_count; ++i)
        fprintf(out->events, "%s%u", i == 0 ? "" : ",", (unsigned)e->phonemes[i]);
    fputs("]}", out->events);
    return 0;
}

/* Reads in to its end into a buffer the caller frees. Empty input gives a valid buffer with length
   0; NULL means that memory ran out. */
static char *read_all(FILE *in, size_t *length)
{
    size_t size = 0, capacity = 1 << 16;
    char *text = malloc(capacity);
    size_t got;
    while (text != NULL && (got = fread(text + size, 1, capacity - size, in)) > 0) {
        size += got;
        /* A full buffer must grow before the next read: asking fread for 0 bytes returns 0, which
           would look like the end of the input. The first growth is from 65536 to 131072 bytes. */
        if (size == capacity) {
            char *larger = realloc(text, capacity * 2);
            if (larger == NULL)
                free(text);
            /* After a failed realloc this is NULL, which ends the loop and becomes the result. */
            text = larger;
            capacity *= 2;
        }
    }
    *length = size;
    return text;
}

/* Loads the voice and the dictionary and speaks the text: 0, or 2 with the
 * reason on standard error. */
static int speak_input(orvena_engine *engine, const char *voice, const char *dictionary, const char *text, size_t bytes,
                       orvena_speech *speech, struct output *out)
{
    /* The caller leaves its three acquisitions unchecked, so they are tested here before any is
       used. */
    if (out->samples == NULL || text == NULL || engine == NULL) {
        fprintf(stderr, "orvena-speak-reference: cannot start\n");
        return 2;
    }
    if (orvena_engine_load_voice(engine, voice) != ORVENA_OK ||
        (dictionary != NULL && orvena_engine_load_dictionary_file(engine, dictionary) != ORVENA_OK)) {
        fprintf(stderr, "orvena-speak-reference: %s\n", orvena_engine_message(engine));
        return 2;
    }
    speech->on_audio = on_audio;
    speech->on_event = on_event;
    speech->user = out;
    /* The length counts input units, not bytes: 10 bytes of UTF-16 are 5 units. */
    const size_t length = speech->input == ORVENA_INPUT_UTF16 ? bytes / 2 : bytes;
    /* Opened before the call because on_event prints the array's elements while the text is being
       spoken. Failures above return earlier and leave standard output empty. */
    fputs("{\"events\":[", stdout);
    const int status = orvena_speak_text(engine, text, length, speech);
    /* Closes the array. A speaking error is reported through status, and the function still
       returns 0. */
    printf("],\"status\":%d,\"offset\":%zu,\"message\":", status, orvena_engine_error_offset(engine));
    print_json_string(stdout, orvena_engine_message(engine));
    puts("}");
    return 0;
}

int main(int argc, char **argv)
{
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    const char *dictionary = NULL;
    int i = 1;
    /* Options that take a value advance i themselves: with "--rate 5 voices out" i goes from 1 to
       3, leaving two arguments. A final option lacking its value ends the loop and leads to the
       usage text. */
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; ++i) {
        if (strcmp(argv[i], "--utf16") == 0)
            speech.input = ORVENA_INPUT_UTF16;
        else if (strcmp(argv[i], "--ssml") == 0)
            speech.flags |= ORVENA_SSML;
        else if (i + 1 < argc && strcmp(argv[i], "--rate") == 0)
            speech.settings.rate = atoi(argv[++i]);
        else if (i + 1 < argc && strcmp(argv[i], "--pitch") == 0)
            speech.settings.pitch = atoi(argv[++i]);
        else if (i + 1 < argc && strcmp(argv[i], "--volume") == 0)
            speech.settings.volume = atoi(argv[++i]);
        else if (i + 1 < argc && strcmp(argv[i], "--tempo") == 0)
            speech.settings.tempo = atoi(argv[++i]);
        else if (i + 1 < argc && strcmp(argv[i], "--dictionary") == 0)
            dictionary = argv[++i];
        else
            break;
    }
    if (argc - i != 2) {
        fprintf(stderr, "usage: orvena-speak-reference [--utf16] [--ssml] [--rate N] [--pitch N] "
                        "[--volume N] [--tempo N] [--dictionary FILE] VOICE_DIR SAMPLES_FILE < text\n");
        return 2;
    }
    struct output out = {fopen(argv[i + 1], "wb"), stdout, 0};
    size_t bytes = 0;
    char *text = read_all(stdin, &bytes);
    orvena_engine *engine = orvena_engine_create();
    int result = speak_input(engine, argv[i], dictionary, text, bytes, &speech, &out);
    orvena_engine_destroy(engine);
    free(text);
    /* Buffered samples may reach the disk only at fclose, so its failure also makes the exit code
       2. */
    if (out.samples != NULL && fclose(out.samples) != 0)
        result = 2;
    return result;
}
