// sd_orvena: Orvena as a speech-dispatcher output module.
//
// speech-dispatcher starts the module with the path of its configuration
// file and speaks to it over standard input and output; standard error is
// the module's log. The module ends on QUIT, or when the server goes away.
#include <cerrno>
#include <csignal>
#include <unistd.h>

#include "speechd/module_config.h"
#include "speechd/module_output.h"
#include "speechd/module_session.h"
#include "speechd/protocol_reader.h"

int main(int argc, char **argv)
{
    // A server that has gone shows as a failed write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    using namespace orvena_speechd;
    const module_config config = read_module_config(argc > 1 ? argv[1] : nullptr);
    module_output output(STDOUT_FILENO);
    module_session session(config, output);
    protocol_reader reader;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        reader.feed(buffer, static_cast<std::size_t>(got));
        module_request request;
        while (reader.next(request))
            if (!session.handle(request))
                return 0;
        if (output.broken())
            break;
    }
    session.finish();
    return 0;
}
