// The server's side of the output-module protocol, read line by line.
//
// speech-dispatcher talks to a module over its standard input: one command
// per line, ended by LF. SPEAK, CHAR, KEY and SOUND_ICON are followed by a
// message and SET, AUDIO and LOGLEVEL by name=value lines, each block ended
// by a line holding a single dot (a line of the message that begins with a
// dot has one more dot in front). The reader splits the bytes into
// requests and says which acknowledgement a block command gets at once; it
// decides nothing else: what a request means and what the final answer is
// belongs to the module.
//
//   protocol_reader reader;
//   reader.feed(bytes, count);
//   module_request request;
//   while (reader.next(request)) ...
//
// Nothing the server sends can make the reader fail: an unknown or
// malformed line becomes a request of kind unknown, a message longer than
// the reader keeps is marked too_long (and read on to its end), a parameter
// line without '=' marks the block malformed. Memory is bounded by the
// limits given to the constructor.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace orvena_speechd {

enum class request_kind {
    block_opened, // a block command was read; acknowledgement is the line to answer now
    init,
    speak,        // text: the SSML message
    speak_char,   // text: one character
    speak_key,    // text: a key name
    sound_icon,   // text: an icon name
    stop,
    pause,
    list_voices,
    set,          // parameters
    audio,        // parameters
    loglevel,     // parameters
    debug,        // text: the words after DEBUG
    quit,
    unknown       // text: the line (cut to the longest command line)
};

struct module_request {
    request_kind kind = request_kind::unknown;
    const char *acknowledgement = nullptr; // for block_opened: the line to send, without LF
    std::string text;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::size_t lines = 0;  // lines of a message
    bool too_long = false;  // a message past the limit, or more parameters than kept
    bool malformed = false; // a parameter line without a name or '=' or value
};

struct reader_limits {
    std::size_t longest_message = 64u << 20; // bytes of one message
    std::size_t longest_line = 4096;         // bytes of a command or parameter line
    std::size_t most_parameters = 64;        // name=value lines of one block
};

class protocol_reader {
public:
    explicit protocol_reader(reader_limits limits = {});

    // Bytes from the server, in the order they came; any split.
    void feed(const char *bytes, std::size_t count);
    // The next request whose bytes have all arrived; false when none has.
    bool next(module_request &request);
    // Whether a block was begun and not ended (input that stops there is truncated).
    bool inside_block() const { return block_ != request_kind::unknown; }

private:
    bool in_message() const;
    bool read_line(const char *line, std::size_t length, bool cut, module_request &request);
    bool read_command(const std::string &line, bool cut, module_request &request);
    void add_to_message(const char *bytes, std::size_t length);
    void add_parameter_line(const std::string &line, bool cut);

    reader_limits limits_;
    std::string input_;         // bytes not yet read
    std::size_t used_ = 0;      // of input_, bytes already read
    bool cut_ = false;          // the line being read was too long; its rest is passed over
    bool mid_line_ = false;     // part of the message line being read was added already
    request_kind block_ = request_kind::unknown; // the block being read, unknown outside one
    module_request pending_;    // the block's request as far as it has come
};

} // namespace orvena_speechd
