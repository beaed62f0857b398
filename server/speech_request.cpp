#include "server/speech_request.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace orvena_server {

namespace {

request_fault bad(std::string message) { return {400, std::move(message)}; }

// The optional "speed", left as it is when absent or null; false when it
// is not a number from 0.25 to 4.
bool read_speed(const nlohmann::json &json, double &speed)
{
    const auto field = json.find("speed");
    if (field == json.end() || field->is_null())
        return true;
    if (!field->is_number())
        return false;
    speed = field->get<double>();
    return speed >= 0.25 && speed <= 4.0;
}

// The optional "ssml", left as it is when absent or null; false when it is
// not a boolean.
bool read_ssml_flag(const nlohmann::json &json, bool &ssml)
{
    const auto field = json.find("ssml");
    if (field == json.end() || field->is_null())
        return true;
    if (!field->is_boolean())
        return false;
    ssml = field->get<bool>();
    return true;
}

} // namespace

request_fault read_speech_request(const std::string &body, std::size_t max_input, const served_voices &voices,
                                  speech_request &request)
{
    // Parsed without exceptions: a malformed body, invalid UTF-8 in a
    // string or nesting past the parser's depth is refused as a whole.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return bad("the body is not a JSON object");
    const auto input = json.find("input");
    if (input == json.end() || !input->is_string())
        return bad("'input' must be a string");
    std::string text = input->get<std::string>();
    if (text.size() > max_input)
        return {413, "'input' is longer than " + std::to_string(max_input) + " bytes"};
    if (text.empty())
        return bad("'input' is empty");

    const auto voice = json.find("voice");
    std::string voice_name;
    if (voice != json.end() && !voice->is_null()) {
        if (!voice->is_string())
            return bad("'voice' must be a string");
        voice_name = voice->get<std::string>();
    }
    const served_voice *served = voices.find(voice_name);
    if (served == nullptr)
        return bad("unknown voice; GET /v1/voices lists them");

    const auto format = json.find("response_format");
    orvena_encoding::audio_format chosen = orvena_encoding::audio_format::mp3;
    if (format != json.end() && !format->is_null()) {
        if (!format->is_string() || !orvena_encoding::parse_audio_format(format->get<std::string>(), chosen))
            return bad("'response_format' must be one of wav, pcm, opus, mp3, flac");
    }

    double speed = 1.0;
    bool ssml = false;
    if (!read_speed(json, speed))
        return bad("'speed' must be a number from 0.25 to 4");
    if (!read_ssml_flag(json, ssml))
        return bad("'ssml' must be true or false");

    request.order.text = std::move(text);
    request.order.ssml = ssml || looks_like_ssml(request.order.text);
    request.order.voice = served->name;
    request.order.tempo = tempo_for_speed(speed);
    request.format = chosen;
    return {};
}

} // namespace orvena_server
