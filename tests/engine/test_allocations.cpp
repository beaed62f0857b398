// A request allocates nothing: every allocation of the process is counted
// by interposing the C allocator, and requests after the first must add
// none.
#include <atomic>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>
#include <algorithm>
#include <orvena/orvena.h>
#include <orvena/orvena_text.h>

#include "voice_fixture.h"

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);
}

namespace {
std::atomic<long> allocations{0};
}

extern "C" {
void *malloc(size_t size)
{
    ++allocations;
    return __libc_malloc(size);
}
void *calloc(size_t n, size_t size)
{
    ++allocations;
    return __libc_calloc(n, size);
}
void *realloc(void *p, size_t size)
{
    ++allocations;
    return __libc_realloc(p, size);
}
void *memalign(size_t alignment, size_t size)
{
    ++allocations;
    return __libc_memalign(alignment, size);
}
void *aligned_alloc(size_t alignment, size_t size)
{
    ++allocations;
    return __libc_memalign(alignment, size);
}
int posix_memalign(void **out, size_t alignment, size_t size)
{
    ++allocations;
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : 12;
}
void free(void *p) { __libc_free(p); }
}

TEST(Allocations, NoneAfterTheFirstRequest)
{
    orvena_test::install_fixture_voice();
    const std::string texts[] = {"Ala ma kota.", "Czy to już?", "1234567", "-007", "...",
                                 std::string(198, 'a'), std::string(300, 'a'), "", "W domu, na stole."};
    ASSERT_EQ(0, speak("Kot ma psa.", 0, 0, 100));

    const long before = allocations.load();
    int spoken = 0;
    for (int round = 0; round < 20; ++round)
        for (const std::string &text : texts)
            spoken += speak(text.c_str(), round - 10, 10 - round, 5 * round) == 0;
    const long during = allocations.load() - before;

    EXPECT_EQ(0, during);
    EXPECT_EQ(20 * 6, spoken);
}

// Once an engine is made and its voice loaded, whole texts, streams and
// SSML allocate nothing either.
TEST(Allocations, NoneWhileAnEngineSpeaks)
{
    const std::string voice = orvena_test::install_fixture_voice();
    orvena_engine *engine = orvena_engine_create();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(ORVENA_OK, orvena_engine_load_voice(engine, voice.c_str()));
    long samples = 0;
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.user = &samples;
    speech.on_audio = [](void *user, const short *, size_t count) {
        *static_cast<long *>(user) += static_cast<long>(count);
        return 0;
    };
    const std::string text = "Ala ma kota, a kot ma Alę. Biało-czerwona 12345678901234567890123 video? " +
                             std::string(400, 'a') + ".";
    const std::string document = "<speak>Ala <mark name=\"x\"/>ma <break time=\"20ms\"/>"
                                 "<say-as interpret-as=\"date\">24.12.2026</say-as> kota.</speak>";

    const long before = allocations.load();
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(ORVENA_OK, orvena_speak_text(engine, text.data(), text.size(), &speech));
        speech.flags = ORVENA_SSML;
        EXPECT_EQ(ORVENA_OK, orvena_speak_text(engine, document.data(), document.size(), &speech));
        speech.flags = 0;
        EXPECT_EQ(ORVENA_OK, orvena_stream_begin(engine, &speech));
        for (std::size_t at = 0; at < text.size(); at += 7)
            EXPECT_EQ(ORVENA_OK, orvena_stream_write(engine, text.data() + at, std::min<std::size_t>(7, text.size() - at)));
        EXPECT_EQ(ORVENA_OK, orvena_stream_end(engine));
    }
    EXPECT_EQ(0, allocations.load() - before);
    EXPECT_GT(samples, 0);
    orvena_engine_destroy(engine);
}
