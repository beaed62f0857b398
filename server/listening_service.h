// What main asks of each protocol's side: to take its address, to serve
// on a thread of its own until told to stop, and to stop, finishing the
// speech under way.
#pragma once

#include <string>

namespace orvena_server {

class listening_service {
public:
    virtual ~listening_service() = default;
    // Binds the address; false with a message.
    virtual bool bind(std::string &error) = 0;
    // Serves until stop(); returns once the requests under way are done.
    virtual void serve() = 0;
    virtual void stop() = 0;
    // "HTTP on 127.0.0.1:8100", for the log.
    virtual std::string where() const = 0;
};

} // namespace orvena_server
