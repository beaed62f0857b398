#include "server/wyoming_session.h"

#include <chrono>

#include "encoding/audio_encoder.h"
#include "encoding/sample_bytes.h"
#include "server/speech_order.h"

namespace orvena_server {

namespace {

using json = nlohmann::json;

// Samples in one audio-chunk.
constexpr std::size_t chunk_samples = 1024;

json audio_format()
{
    return {{"rate", orvena_encoding::engine_sample_rate}, {"width", 2}, {"channels", 1}};
}

json attribution() { return {{"name", "Orvena"}, {"url", ""}}; }

bool send_error(const wyoming_writer &write, const std::string &text, const char *code)
{
    return write(write_wyoming_event("error", {{"text", text}, {"code", code}}));
}

// The voice a synthesize event asks for: by name, or by language (only
// Polish is spoken); none named is the default voice.
const served_voice *asked_voice(const server_state &state, const json &data, std::string &problem)
{
    const auto voice = data.find("voice");
    if (voice == data.end() || voice->is_null())
        return state.voices.find("");
    if (!voice->is_object()) {
        problem = "'voice' must be an object";
        return nullptr;
    }
    const auto name = voice->find("name");
    if (name != voice->end() && !name->is_null()) {
        if (!name->is_string()) {
            problem = "'voice.name' must be a string";
            return nullptr;
        }
        const served_voice *found = state.voices.find(name->get<std::string>());
        if (found == nullptr || name->get_ref<const std::string &>().empty())
            problem = "unknown voice";
        return found;
    }
    const auto language = voice->find("language");
    if (language != voice->end() && language->is_string() && language->get<std::string>() != "pl" &&
        language->get<std::string>().rfind("pl_", 0) != 0 && language->get<std::string>().rfind("pl-", 0) != 0) {
        problem = "only Polish (pl) is spoken";
        return nullptr;
    }
    return state.voices.find("");
}

bool synthesize(server_state &state, const wyoming_event &event, const wyoming_writer &write,
                const std::string &client)
{
    const auto start = std::chrono::steady_clock::now();
    const auto text = event.data.find("text");
    if (text == event.data.end() || !text->is_string())
        return send_error(write, "'text' must be a string", "bad-request");
    if (text->get_ref<const std::string &>().size() > state.options.max_input)
        return send_error(write, "the text is longer than " + std::to_string(state.options.max_input) + " bytes",
                          "too-long");
    std::string problem;
    const served_voice *voice = asked_voice(state, event.data, problem);
    if (voice == nullptr)
        return send_error(write, problem, "unknown-voice");

    lease_refusal refusal = lease_refusal::none;
    engine_lease lease = state.engines->lease(state.queue_wait(), refusal);
    if (!lease)
        return send_error(write, refusal == lease_refusal::stopping ? "the server is stopping"
                                                                    : "every engine is busy; try again shortly",
                          "busy");
    speech_order order;
    order.text = text->get<std::string>();
    order.voice = voice->name;
    if (!write(write_wyoming_event("audio-start", audio_format())))
        return false;
    std::string bytes;
    const sample_sink to_client = [&](const int16_t *samples, std::size_t count) {
        while (count > 0) {
            const std::size_t part = count < chunk_samples ? count : chunk_samples;
            bytes.clear();
            orvena_encoding::append_samples(bytes, samples, part);
            if (!write(write_wyoming_event("audio-chunk", audio_format(), bytes)))
                return false;
            samples += part;
            count -= part;
        }
        return true;
    };
    const speech_result result =
        speak_order(lease, state.options.voices_directory, order, to_client, state.deadline());
    lease = engine_lease();
    const long long ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    log_request(state,
                "wyoming " + client + " synthesize voice=" + voice->name + " bytes=" +
                    std::to_string(order.text.size()) + " samples=" + std::to_string(result.samples) +
                    " ms=" + std::to_string(ms) +
                    (result.client_gone ? " client gone" : result.out_of_time ? " out of time" : ""),
                order.text);
    if (result.client_gone)
        return false;
    if (result.status < 0 && !send_error(write, result.message, "speech"))
        return false;
    return write(write_wyoming_event("audio-stop", json::object()));
}

} // namespace

json wyoming_info(const server_state &state)
{
    json voices = json::array();
    for (const served_voice &v : state.voices.all())
        voices.push_back({{"name", v.name},
                          {"description", v.name + " (" + v.gender + ", Polish)"},
                          {"attribution", attribution()},
                          {"installed", true},
                          {"version", nullptr},
                          {"languages", json::array({v.language})},
                          {"speakers", nullptr}});
    json program = {{"name", "orvena"},
                    {"description", "Orvena, Polish text-to-speech"},
                    {"attribution", attribution()},
                    {"installed", true},
                    {"version", ORVENA_SERVER_VERSION},
                    {"voices", voices}};
    return {{"asr", json::array()},  {"tts", json::array({program})}, {"handle", json::array()},
            {"intent", json::array()}, {"wake", json::array()}};
}

bool answer_wyoming_event(server_state &state, const wyoming_event &event, const wyoming_writer &write,
                          const std::string &client)
{
    if (event.type == "describe")
        return write(write_wyoming_event("info", wyoming_info(state)));
    if (event.type == "ping")
        return write(write_wyoming_event("pong", event.data.contains("text") ? json{{"text", event.data["text"]}}
                                                                             : json::object()));
    if (event.type == "synthesize")
        return synthesize(state, event, write, client);
    // Events of other programs (audio, wake words, intents) are not ours to answer.
    return true;
}

} // namespace orvena_server
