#include "server/wyoming_service.h"

#include <arpa/inet.h>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "server/wyoming_session.h"

namespace orvena_server {

namespace {

// How often an idle connection looks whether the server is stopping.
constexpr int idle_poll_ms = 200;
// An idle connection (no event begun) is closed after this long.
constexpr int idle_seconds = 300;

std::string peer_name(const sockaddr_storage &address)
{
    char host[NI_MAXHOST] = "?";
    getnameinfo(reinterpret_cast<const sockaddr *>(&address), sizeof address, host, sizeof host, nullptr, 0,
                NI_NUMERICHOST);
    return host;
}

bool send_all(int fd, const std::string &bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;  // gone, or too slow to read (the send timeout)
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

void set_timeout(int fd, int option, unsigned seconds)
{
    timeval t{};
    t.tv_sec = static_cast<time_t>(seconds);
    setsockopt(fd, SOL_SOCKET, option, &t, sizeof t);
}

} // namespace

struct wyoming_service::impl {
    server_state &state;
    int listener = -1;
    int wake[2] = {-1, -1};           // written to by stop()
    std::mutex mutex;
    std::condition_variable all_closed;
    unsigned open = 0;

    explicit impl(server_state &s) : state(s) {}

    void converse(int fd, const std::string &client);
    void run_connection(int fd, std::string client);
};

void wyoming_service::impl::converse(int fd, const std::string &client)
{
    set_timeout(fd, SO_SNDTIMEO, state.options.client_timeout);
    const int yes = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    wyoming_reader reader;
    const wyoming_writer write = [fd](const std::string &bytes) { return send_all(fd, bytes); };
    char part[64 * 1024];
    int waited_ms = 0;
    for (;;) {
        wyoming_event event;
        std::string error;
        wyoming_reader::result r;
        while ((r = reader.next(event, error)) == wyoming_reader::result::event) {
            if (!answer_wyoming_event(state, event, write, client))
                return;
            event = wyoming_event();
        }
        if (r == wyoming_reader::result::malformed) {
            write(write_wyoming_event("error", {{"text", error}, {"code", "malformed"}}));
            log_request(state, "wyoming " + client + " malformed: " + error, "");
            return;
        }
        if (state.stopping && !reader.inside_event())
            return;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, idle_poll_ms);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready <= 0) {
            waited_ms += idle_poll_ms;
            // An event begun must come whole within the client's time.
            const int limit_ms = reader.inside_event() ? static_cast<int>(state.options.client_timeout) * 1000
                                                       : idle_seconds * 1000;
            if (waited_ms >= limit_ms)
                return;
            continue;
        }
        const ssize_t got = ::recv(fd, part, sizeof part, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        waited_ms = 0;
        reader.feed(part, static_cast<std::size_t>(got));
    }
}

void wyoming_service::impl::run_connection(int fd, std::string client)
{
    converse(fd, client);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    std::lock_guard<std::mutex> lock(mutex);
    if (--open == 0)
        all_closed.notify_all();
}

wyoming_service::wyoming_service(server_state &state) : impl_(std::make_unique<impl>(state)) {}

wyoming_service::~wyoming_service()
{
    if (impl_->listener >= 0)
        ::close(impl_->listener);
    for (int fd : impl_->wake)
        if (fd >= 0)
            ::close(fd);
}

bool wyoming_service::bind(std::string &error)
{
    const listen_address &a = impl_->state.options.wyoming;
    const std::string where = a.host + ":" + std::to_string(a.port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo *found = nullptr;
    const std::string port = std::to_string(a.port);
    if (getaddrinfo(a.host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) {
        error = "cannot listen for Wyoming on " + where + ": unknown address";
        return false;
    }
    int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    const int yes = 1;
    if (fd >= 0)
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const bool bound = fd >= 0 && ::bind(fd, found->ai_addr, found->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0;
    const int saved = errno;
    freeaddrinfo(found);
    if (!bound || ::pipe2(impl_->wake, O_CLOEXEC) != 0) {
        error = "cannot listen for Wyoming on " + where + ": " + std::strerror(saved);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    impl_->listener = fd;
    return true;
}

void wyoming_service::serve()
{
    impl &s = *impl_;
    for (;;) {
        pollfd p[2] = {{s.listener, POLLIN, 0}, {s.wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (p[1].revents != 0 || s.state.stopping)
            break;
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int fd = ::accept4(s.listener, reinterpret_cast<sockaddr *>(&peer), &length, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.open >= s.state.options.max_connections) {
                // Told why in the protocol's own terms, then closed.
                send_all(fd, write_wyoming_event("error", {{"text", "too many connections"}, {"code", "busy"}}));
                ::close(fd);
                continue;
            }
            ++s.open;
        }
        try {
            std::thread(&impl::run_connection, &s, fd, peer_name(peer)).detach();
        } catch (const std::system_error &) {
            ::close(fd);
            std::lock_guard<std::mutex> lock(s.mutex);
            --s.open;
        }
    }
    ::close(s.listener);
    s.listener = -1;
    std::unique_lock<std::mutex> lock(s.mutex);
    s.all_closed.wait(lock, [&] { return s.open == 0; });
}

void wyoming_service::stop()
{
    const char byte = 1;
    if (impl_->wake[1] >= 0)
        (void)!::write(impl_->wake[1], &byte, 1);
}

std::string wyoming_service::where() const
{
    const listen_address &a = impl_->state.options.wyoming;
    return "Wyoming on " + a.host + ":" + std::to_string(a.port);
}

} // namespace orvena_server
