// The server's Wyoming framing on any bytes: the first byte chooses how
// the rest is split into reads. The events are the same for any split,
// each within the limits; one written out again reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "server/wyoming_framing.h"

using orvena_server::wyoming_event;
using orvena_server::wyoming_limits;
using orvena_server::wyoming_reader;

namespace {

constexpr wyoming_limits limits{512, 1024, 1024};

struct reading {
    std::vector<wyoming_event> events;
    std::vector<std::string> described;  // each event's type, data and payload, to compare
    bool malformed = false;
};

std::string described(const wyoming_event &e)
{
    return e.type + '\0' + e.data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\0' + e.payload;
}

reading read_all(const uint8_t *data, std::size_t size, std::size_t step)
{
    wyoming_reader reader(limits);
    reading r;
    for (std::size_t at = 0; at < size && !r.malformed; at += step) {
        reader.feed(reinterpret_cast<const char *>(data) + at, step < size - at ? step : size - at);
        wyoming_event e;
        std::string error;
        wyoming_reader::result got;
        while ((got = reader.next(e, error)) == wyoming_reader::result::event) {
            if (e.type.empty() || e.type.size() > limits.header || e.payload.size() > limits.payload ||
                !e.data.is_object())
                std::abort();
            r.described.push_back(described(e));
            r.events.push_back(std::move(e));
            e = wyoming_event();
        }
        if (got == wyoming_reader::result::malformed) {
            if (error.empty())
                std::abort();
            r.malformed = true;
        }
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t step = 1 + data[0] % 16;
    const reading whole = read_all(data + 1, size - 1, size);
    const reading parts = read_all(data + 1, size - 1, step);
    if (whole.described != parts.described || whole.malformed != parts.malformed)
        std::abort();
    // What the reader took, written out again, reads back the same.
    wyoming_reader again(limits);
    for (std::size_t i = 0; i < whole.events.size(); ++i) {
        const wyoming_event &taken = whole.events[i];
        const std::string bytes = orvena_server::write_wyoming_event(taken.type, taken.data, taken.payload);
        again.feed(bytes.data(), bytes.size());
        wyoming_event e;
        std::string error;
        if (again.next(e, error) != wyoming_reader::result::event) {
            // Written out, the data may only have grown past the limits by its escapes.
            if (bytes.size() <= limits.header)
                std::abort();
            return 0;
        }
        if (described(e) != whole.described[i])
            std::abort();
    }
    return 0;
}
