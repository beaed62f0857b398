// A request allocates nothing: every allocation of the process is counted
// by interposing the C allocator, and requests after the first must add
// none.
#include <atomic>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>
#include <orvena/orvena.h>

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
