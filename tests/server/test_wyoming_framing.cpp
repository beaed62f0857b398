// Wyoming's framing: events whole however the bytes arrive, data merged,
// and every malformed or oversized frame refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "server/wyoming_framing.h"

using namespace orvena_server;
using nlohmann::json;

TEST(WyomingFraming, EventsComeWholeHoweverTheBytesAreSplit)
{
    // Three shapes of event: data alone, data with a payload, and a bare header written by hand.
    // The payload holds a zero byte, so its length is given; a string built from the pointer alone
    // would end after the first byte.
    const std::string stream = write_wyoming_event("synthesize", {{"text", "Dzień dobry."}}) +
                               write_wyoming_event("audio-chunk", {{"rate", 14000}}, std::string("\x01\x00\x02", 3)) +
                               std::string("{\"type\":\"describe\"}\n");
    // Steps of one byte break the stream at every possible place, inside the header, the data, the
    // payload and the two-byte letter. The last step brings all three events in one feed.
    for (std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{7}, stream.size()}) {
        wyoming_reader reader;
        std::vector<wyoming_event> events;
        std::string error;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            reader.feed(stream.data() + at, std::min(step, stream.size() - at));
            wyoming_event e;
            wyoming_reader::result r;
            // One feed may complete several events, so next is called until it stops returning
            // them. The event is moved out and then reused for the following call.
            while ((r = reader.next(e, error)) == wyoming_reader::result::event)
                events.push_back(std::move(e));
            // Running out of bytes has to be told apart from a broken frame, even in the middle of
            // a header.
            ASSERT_EQ(r, wyoming_reader::result::need_more) << error;
        }
        ASSERT_EQ(events.size(), 3u) << step;
        EXPECT_EQ(events[0].type, "synthesize");
        EXPECT_EQ(events[0].data["text"], "Dzień dobry.");
        EXPECT_EQ(events[1].type, "audio-chunk");
        EXPECT_EQ(events[1].payload, std::string("\x01\x00\x02", 3));
        EXPECT_EQ(events[2].type, "describe");
        EXPECT_TRUE(events[2].data.empty());
        // With the last event taken, no part of a frame may be left over.
        EXPECT_FALSE(reader.inside_event());
    }
}

TEST(WyomingFraming, DataInTheHeaderAndAfterItAreMerged)
{
    const std::string more = R"({"text":"b","voice":{"name":"ala"}})";
    // data_length counts the bytes after the header's line feed. On a clash the later object wins:
    // text becomes b, x stays from the header and voice is added.
    const std::string bytes = R"({"type":"synthesize","data":{"text":"a","x":1},"data_length":)" +
                              std::to_string(more.size()) + "}\n" + more;
    wyoming_reader reader;
    reader.feed(bytes.data(), bytes.size());
    wyoming_event e;
    std::string error;
    ASSERT_EQ(reader.next(e, error), wyoming_reader::result::event) << error;
    EXPECT_EQ(e.data, json::parse(R"({"text":"b","x":1,"voice":{"name":"ala"}})"));
}

TEST(WyomingFraming, WritesTheDocumentedHeader)
{
    const std::string bytes = write_wyoming_event("audio-chunk", {{"rate", 14000}}, "ab");
    // The header is one line of JSON; the first line feed ends it, and the data follows at once.
    const std::size_t line = bytes.find('\n');
    const json header = json::parse(bytes.substr(0, line));
    EXPECT_EQ(header["type"], "audio-chunk");
    EXPECT_TRUE(header["version"].is_string());
    // {"rate":14000} is 14 bytes long. The payload comes right after it with nothing between, so a
    // reader can only find the border from the two lengths.
    EXPECT_EQ(header["data_length"], 14);
    EXPECT_EQ(header["payload_length"], 2);
    EXPECT_EQ(bytes.substr(line + 1), R"({"rate":14000}ab)");
    // No lengths for what is empty.
    EXPECT_EQ(json::parse(write_wyoming_event("audio-stop", json::object())).count("data_length"), 0u);
}

TEST(WyomingFraming, MalformedFramesAreRefused)
{
    // Limits small enough that a row can be just one past them: 51 against 50 for the data and 11
    // against 10 for the payload.
    wyoming_limits small;
    small.header = 100;
    small.data = 50;
    small.payload = 10;
    // The first rows break the header itself: no JSON, no object, or a type that is missing, empty
    // or no string. Then come lengths that are negative, too large, text or fractions; the largest
    // is 2^64 - 1, which would wrap around if anything were added to it. In the last two the
    // header is good, but the three bytes after it are not a JSON object.
    const char *frames[] = {
        "not json\n",
        "[1]\n",
        "{}\n",
        "{\"type\":\"\"}\n",
        "{\"type\":5}\n",
        "{\"type\":\"x\",\"data_length\":-1}\n",
        "{\"type\":\"x\",\"data_length\":51}\n",
        "{\"type\":\"x\",\"data_length\":\"3\"}\n",
        "{\"type\":\"x\",\"data_length\":1.5}\n",
        "{\"type\":\"x\",\"payload_length\":11}\n",
        "{\"type\":\"x\",\"payload_length\":18446744073709551615}\n",
        "{\"type\":\"x\",\"data\":[1]}\n",
        "{\"type\":\"x\",\"data_length\":3}\n[1]",
        "{\"type\":\"x\",\"data_length\":3}\n{{{",
    };
    for (const char *frame : frames) {
        wyoming_reader reader(small);
        reader.feed(frame, std::strlen(frame));
        wyoming_event e;
        std::string error;
        EXPECT_EQ(reader.next(e, error), wyoming_reader::result::malformed) << frame;
        EXPECT_FALSE(error.empty()) << frame;
        // Broken for good: nothing after it is read.
        reader.feed("{\"type\":\"ping\"}\n", 16);
        // The second feed is a complete, valid event, yet the reader must not pick it up: after a
        // bad length it can't know where the next frame starts.
        EXPECT_EQ(reader.next(e, error), wyoming_reader::result::malformed) << frame;
    }
}

TEST(WyomingFraming, AHeaderLineWithoutEndIsBounded)
{
    wyoming_limits small;
    small.header = 100;
    wyoming_reader reader(small);
    // A header line of exactly 100 bytes is still allowed, so the reader waits for more. The next
    // byte is refused at once, without a line feed, so a peer that sends none can't make the
    // buffer grow without end.
    const std::string line(100, ' ');
    reader.feed(line.data(), line.size());
    wyoming_event e;
    std::string error;
    EXPECT_EQ(reader.next(e, error), wyoming_reader::result::need_more);
    reader.feed(" ", 1);
    EXPECT_EQ(reader.next(e, error), wyoming_reader::result::malformed);
}
