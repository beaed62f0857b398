#include "server/http_service.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "server/connection_threads.h"
#include "server/speech_request.h"

namespace orvena_server {

namespace {

using json = nlohmann::json;
using clock_type = std::chrono::steady_clock;


void send_json(httplib::Response &res, int status, const json &body)
{
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void send_error(httplib::Response &res, int status, const std::string &message)
{
    send_json(res, status, {{"error", {{"message", message}, {"type", "invalid_request_error"}}}});
}

long long milliseconds_since(clock_type::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_type::now() - start).count();
}

// A speech under way: its engine, its encoder and what the log says of it.
struct speech_stream {
    server_state *state;
    engine_lease lease;
    speech_request request;
    std::unique_ptr<orvena_encoding::audio_encoder> encoder;
    std::string client;
    clock_type::time_point start;
    speech_result result;
    std::string failure;
    bool finished = false;
};

// Writes the whole speech into the chunked response as it is made.
bool stream_speech(speech_stream &s, httplib::DataSink &sink)
{
    std::string bytes;
    auto deliver = [&]() {
        const bool written = bytes.empty() || sink.write(bytes.data(), bytes.size());
        bytes.clear();
        if (!written)
            s.result.client_gone = true;
        return written;
    };
    if (!s.encoder->begin(bytes, s.failure) || !deliver())
        return false;
    const sample_sink to_client = [&](const int16_t *samples, std::size_t count) {
        return s.encoder->add(samples, count, bytes, s.failure) && deliver();
    };
    s.result = speak_order(s.lease, s.state->options.voices_directory, s.request.order, to_client,
                           s.state->deadline());
    s.lease = engine_lease();  // the engine is free as soon as the speech is
    if (s.result.status < 0 || s.result.client_gone || s.result.out_of_time || !s.failure.empty())
        return false;  // the response ends without its last chunk, so the client sees it cut short
    if (!s.encoder->end(bytes, s.failure) || !deliver())
        return false;
    s.finished = true;
    sink.done();
    return true;
}

std::string outcome(const speech_stream &s)
{
    if (s.finished)
        return "spoken";
    if (s.result.client_gone)
        return "client gone";
    if (s.result.out_of_time)
        return "out of time";
    if (!s.failure.empty())
        return s.failure;
    if (s.result.status < 0)
        return s.result.message;
    return "not finished";
}

// A malformed SSML document is found before its first audio: it is read
// up to there, so that the client gets a 400 instead of a cut stream.
bool ssml_is_readable(speech_stream &s, std::string &message)
{
    if (!s.request.order.ssml)
        return true;
    const sample_sink stop_at_first = [](const int16_t *, std::size_t) { return false; };
    const speech_result checked = speak_order(s.lease, s.state->options.voices_directory, s.request.order,
                                              stop_at_first, s.state->deadline());
    if (checked.status == ORVENA_ERROR_SSML || checked.status == ORVENA_ERROR_ENCODING) {
        message = checked.message;
        return false;
    }
    return true;
}

void refuse_lease(server_state &state, lease_refusal refusal, httplib::Response &res)
{
    if (refusal == lease_refusal::stopping) {
        send_error(res, 503, "the server is stopping");
        return;
    }
    res.set_header("Retry-After", "1");
    send_error(res, 503, "every engine is busy; try again shortly");
    (void)state;
}

void handle_speech(server_state &state, const httplib::Request &req, httplib::Response &res)
{
    const clock_type::time_point start = clock_type::now();
    auto s = std::make_shared<speech_stream>();
    s->state = &state;
    s->client = req.remote_addr;
    s->start = start;
    const request_fault fault = read_speech_request(req.body, state.options.max_input, state.voices, s->request);
    if (fault.http_status != 0) {
        send_error(res, fault.http_status, fault.message);
        return;
    }
    if (state.stopping) {
        send_error(res, 503, "the server is stopping");
        return;
    }
    lease_refusal refusal = lease_refusal::none;
    s->lease = state.engines->lease(state.queue_wait(), refusal);
    if (!s->lease) {
        refuse_lease(state, refusal, res);
        return;
    }
    std::string message;
    if (!ssml_is_readable(*s, message)) {
        send_error(res, 400, "malformed SSML: " + message);
        return;
    }
    s->encoder = orvena_encoding::make_audio_encoder(s->request.format, {});
    if (!s->encoder) {
        send_error(res, 500, "out of memory");
        return;
    }
    res.set_chunked_content_provider(
        s->encoder->media_type(), [s](std::size_t, httplib::DataSink &sink) { return stream_speech(*s, sink); },
        [s](bool) {
            s->lease = engine_lease();
            log_request(*s->state,
                        "http " + s->client + " POST /v1/audio/speech voice=" + s->request.order.voice +
                            " format=" + orvena_encoding::audio_format_name(s->request.format) +
                            " bytes=" + std::to_string(s->request.order.text.size()) +
                            " samples=" + std::to_string(s->result.samples) +
                            " ms=" + std::to_string(milliseconds_since(s->start)) + " " + outcome(*s),
                        s->request.order.text);
        });
}

json voices_json(const served_voices &voices)
{
    json list = json::array();
    for (const served_voice &v : voices.all())
        list.push_back({{"name", v.name}, {"gender", v.gender}, {"language", v.language}});
    return {{"voices", list}, {"default", voices.default_name()}};
}

// The HTTP library listens with a backlog of five, so that a burst of new
// connections would find their first packets dropped and wait a second or
// more to try again. Listening once more on the same socket widens it.
void widen_backlog(unsigned short port)
{
    for (int fd = 0; fd < 1024; ++fd) {
        int listening = 0;
        socklen_t size = sizeof listening;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening == 0 ||
            getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            continue;
        const unsigned short bound =
            address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port)
                                          : ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
        if (bound == port)
            ::listen(fd, SOMAXCONN);
    }
}

} // namespace

struct http_service::impl {
    server_state &state;
    httplib::Server server;
    int port = 0;
    explicit impl(server_state &s) : state(s) {}
};

http_service::http_service(server_state &state) : impl_(std::make_unique<impl>(state))
{
    const server_options &o = state.options;
    httplib::Server &svr = impl_->server;
    const unsigned most = o.max_connections;
    svr.new_task_queue = [most] { return new connection_threads(most); };
    svr.set_read_timeout(static_cast<time_t>(o.client_timeout), 0);
    svr.set_write_timeout(static_cast<time_t>(o.client_timeout), 0);
    svr.set_keep_alive_timeout(static_cast<time_t>(std::min(5u, o.client_timeout)));
    svr.set_keep_alive_max_count(100);
    // Audio goes out in many small chunks: without this each would wait
    // for the client's delayed acknowledgement.
    svr.set_tcp_nodelay(true);
    // JSON may spell a character in up to six bytes (\u0000).
    svr.set_payload_max_length(o.max_input * 6 + 4096);
    svr.set_logger([&state](const httplib::Request &req, const httplib::Response &res) {
        if (req.path == "/v1/audio/speech" && res.status == 200)
            return;  // logged when its speech ends
        log_request(state, "http " + req.remote_addr + " " + req.method + " " + req.path + " " +
                               std::to_string(res.status), "");
    });
    svr.Post("/v1/audio/speech", [&state](const httplib::Request &req, httplib::Response &res) {
        handle_speech(state, req, res);
    });
    svr.Get("/v1/voices", [&state](const httplib::Request &, httplib::Response &res) {
        send_json(res, 200, voices_json(state.voices));
    });
    svr.Get("/v1/models", [](const httplib::Request &, httplib::Response &res) {
        send_json(res, 200, {{"object", "list"}, {"data", json::array({{{"id", "orvena"}, {"object", "model"}}})}});
    });
    svr.Get("/health", [&state](const httplib::Request &, httplib::Response &res) {
        const bool stopping = state.stopping;
        send_json(res, stopping ? 503 : 200,
                  {{"status", stopping ? "stopping" : "ok"},
                   {"engines", state.engines->size()},
                   {"waiting", state.engines->waiting()}});
    });
}

http_service::~http_service() = default;

bool http_service::bind(std::string &error)
{
    const listen_address &a = impl_->state.options.http;
    if (!impl_->server.bind_to_port(a.host, a.port)) {
        error = "cannot listen for HTTP on " + a.host + ":" + std::to_string(a.port);
        return false;
    }
    widen_backlog(a.port);
    return true;
}

void http_service::serve() { impl_->server.listen_after_bind(); }

void http_service::stop() { impl_->server.stop(); }

std::string http_service::where() const
{
    const listen_address &a = impl_->state.options.http;
    return "HTTP on " + a.host + ":" + std::to_string(a.port);
}

} // namespace orvena_server
