// What POST /v1/audio/speech accepts, and the status of what it does not.
#include <gtest/gtest.h>

#include <string>

#include "server/speech_request.h"

using namespace orvena_server;
using orvena_encoding::audio_format;

namespace {

// Reads the voices from the source tree. A failed read is reported through EXPECT_TRUE, as ASSERT
// can't be used in a function that returns a value, so the calling test still runs on.
served_voices shipped_voices()
{
    served_voices v;
    std::string error;
    EXPECT_TRUE(v.read(ORVENA_SOURCE_DIR "/voices/", error)) << error;
    return v;
}

} // namespace

TEST(SpeechRequest, ReadsWhatClientsSend)
{
    const served_voices voices = shipped_voices();
    speech_request r;
    const request_fault f = read_speech_request(
        R"({"model":"tts-1","input":"Dzień dobry.","voice":"ala","response_format":"wav","speed":2})", 1000, voices, r);
    // Status 0 means that the request was accepted; otherwise it is the HTTP status to answer
    // with.
    ASSERT_EQ(f.http_status, 0) << f.message;
    EXPECT_EQ(r.order.text, "Dzień dobry.");
    EXPECT_EQ(r.order.voice, "ala");
    EXPECT_EQ(r.format, audio_format::wav);
    // The tempo is in thousandths of the normal speed, so a speed of 2 is 2000.
    EXPECT_EQ(r.order.tempo, 2000);
    EXPECT_FALSE(r.order.ssml);

    // Only input is needed: the default voice, MP3 (as such clients expect) and the normal speed.
    speech_request d;
    ASSERT_EQ(read_speech_request(R"({"input":"Tak."})", 1000, voices, d).http_status, 0);
    EXPECT_EQ(d.order.voice, "default");
    EXPECT_EQ(d.format, audio_format::mp3);
    EXPECT_EQ(d.order.tempo, 0);
}

TEST(SpeechRequest, SsmlByFlagOrByItsLook)
{
    const served_voices voices = shipped_voices();
    struct row {
        const char *body;
        bool ssml;
    };
    // Blanks and an XML declaration may come before the speak element, but other text may not, and
    // speaker merely begins with the same letters. The flag makes even plain text SSML.
    const row rows[] = {
        {R"({"input":"<speak>Tak.</speak>"})", true},
        {R"({"input":"  <?xml version=\"1.0\"?>\n<speak version=\"1.0\">Tak.</speak>"})", true},
        {R"({"input":"<speaker>Tak."})", false},
        {R"({"input":"a <speak>Tak.</speak>"})", false},
        {R"({"input":"Tak.","ssml":true})", true},
    };
    for (const row &r : rows) {
        speech_request q;
        ASSERT_EQ(read_speech_request(r.body, 1000, voices, q).http_status, 0) << r.body;
        EXPECT_EQ(q.order.ssml, r.ssml) << r.body;
    }
}

TEST(SpeechRequest, RefusesWhatItCannotSpeak)
{
    const served_voices voices = shipped_voices();
    struct row {
        std::string body;
        int status;
        const char *message_part;
    };
    // Each row breaks one thing. The third body lacks its closing brace, and in the fourth the
    // byte C5 starts a two-byte character that the quote cuts off. A voice is looked up by name,
    // so paths get the same answer as a name that is not served. The last input is one byte over
    // the limit of 1000 passed below and is the only row answered with 413.
    const row rows[] = {
        {"", 400, "not a JSON object"},
        {"[1,2]", 400, "not a JSON object"},
        {R"({"input":"Tak.")", 400, "not a JSON object"},
        {"{\"input\":\"\xC5\"}", 400, "not a JSON object"},  // invalid UTF-8
        {R"({"input":5})", 400, "'input' must be a string"},
        {R"({"input":""})", 400, "'input' is empty"},
        {R"({"input":"Tak.","voice":"alloy"})", 400, "unknown voice"},
        {R"({"input":"Tak.","voice":"../default"})", 400, "unknown voice"},
        {R"({"input":"Tak.","voice":"/usr/share"})", 400, "unknown voice"},
        {R"({"input":"Tak.","voice":7})", 400, "'voice' must be a string"},
        {R"({"input":"Tak.","response_format":"aac"})", 400, "'response_format'"},
        {R"({"input":"Tak.","speed":0.1})", 400, "'speed'"},
        {R"({"input":"Tak.","speed":"fast"})", 400, "'speed'"},
        {R"({"input":"Tak.","ssml":"yes"})", 400, "'ssml'"},
        {"{\"input\":\"" + std::string(1001, 'a') + "\"}", 413, "longer than 1000 bytes"},
    };
    for (const row &r : rows) {
        speech_request q;
        const request_fault f = read_speech_request(r.body, 1000, voices, q);
        EXPECT_EQ(f.http_status, r.status) << r.body;
        // The message has to name the field at fault, so that a client can tell the many 400
        // answers apart.
        EXPECT_NE(f.message.find(r.message_part), std::string::npos) << r.body << ": " << f.message;
    }
}

TEST(SpeechRequest, SpeedMapsOntoTheTempo)
{
    // Normal speed gives 0 and not 1000, the same value as a request without a speed.
    EXPECT_EQ(tempo_for_speed(1.0), 0);       // the engine's own speed, byte for byte
    EXPECT_EQ(tempo_for_speed(1.5), 1500);
    EXPECT_EQ(tempo_for_speed(4.0), 4000);
    // A plain product would be 250, which is raised to 500. The request reader accepts only so
    // much of this: a speed of 0.1 is refused in the test above.
    EXPECT_EQ(tempo_for_speed(0.25), 500);    // the slowest the engine speaks
}
