/*
 * Bytes from the server gather in a buffer, and each call for the next request takes whole lines
 * from it until one completes a request. A block command yields one request at once, carrying its
 * acknowledgement, and a second when the dot line comes; in between, the open block's kind decides
 * how lines are read and a pending request collects them. State lives between calls, so a line or
 * block may be split over several feeds. Callers should ask for requests until none is left before
 * feeding more, since read bytes are dropped only once the buffer runs out of whole lines or is
 * fully read.
 */
#include "speechd/protocol_reader.h"

#include <cstring>

namespace orvena_speechd {

namespace {

struct command_name {
    const char *line;
    request_kind kind;
    const char *acknowledgement; // block commands only
};

// The commands, as their lines read without the LF.
constexpr command_name commands[] = {
    {"INIT", request_kind::init, nullptr},
    {"SPEAK", request_kind::speak, "202 OK RECEIVING MESSAGE"},
    {"CHAR", request_kind::speak_char, "202 OK RECEIVING MESSAGE"},
    {"KEY", request_kind::speak_key, "202 OK RECEIVING MESSAGE"},
    {"SOUND_ICON", request_kind::sound_icon, "202 OK RECEIVING MESSAGE"},
    {"STOP", request_kind::stop, nullptr},
    {"PAUSE", request_kind::pause, nullptr},
    {"LIST VOICES", request_kind::list_voices, nullptr},
    {"SET", request_kind::set, "203 OK RECEIVING SETTINGS"},
    {"AUDIO", request_kind::audio, "207 OK RECEIVING AUDIO SETTINGS"},
    {"LOGLEVEL", request_kind::loglevel, "207 OK RECEIVING LOGLEVEL SETTINGS"},
    {"QUIT", request_kind::quit, nullptr},
};

bool is_message_block(request_kind kind)
{
    return kind == request_kind::speak || kind == request_kind::speak_char || kind == request_kind::speak_key ||
           kind == request_kind::sound_icon;
}

// A line without its CR, which some senders put in front of the LF.
std::size_t without_cr(const char *line, std::size_t length)
{
    return length > 0 && line[length - 1] == '\r' ? length - 1 : length;
}

// Accepts "." and ".\r"; a line ".." is message text and becomes "." once its extra dot is
// removed.
bool is_end_of_block(const char *line, std::size_t length)
{
    length = without_cr(line, length);
    return length == 1 && line[0] == '.';
}

// A message line is kept whole up to this many bytes before it is added
// to the message in parts, so that a long line never needs more room than
// the message itself.
constexpr std::size_t message_part = 1u << 16;

} // namespace

protocol_reader::protocol_reader(reader_limits limits) : limits_(limits) {}

void protocol_reader::feed(const char *bytes, std::size_t count)
{
    if (used_ > 0 && used_ == input_.size()) {
        input_.clear();
        used_ = 0;
    }
    input_.append(bytes, count);
}

bool protocol_reader::in_message() const
{
    return is_message_block(block_);
}

bool protocol_reader::next(module_request &request)
{
    for (;;) {
        const char *start = input_.data() + used_;
        const std::size_t left = input_.size() - used_;
        const void *found = std::memchr(start, '\n', left);
        if (found == nullptr) {
            // An unfinished line: a message line is taken in parts, any
            // other line is cut at the longest command line.
            if (in_message() && left >= message_part) {
                // Only the true start of a line can carry the extra dot, so a dot that opens a
                // later part of the same line is kept.
                if (!mid_line_ && start[0] == '.')
                    add_to_message(start + 1, left - 1);
                else
                    add_to_message(start, left);
                mid_line_ = true;
                used_ = input_.size();
            } else if (!in_message() && left > limits_.longest_line) {
                if (!cut_) {
                    // What was read of it decides the request; the rest is passed over.
                    std::string line(start, limits_.longest_line);
                    used_ = input_.size();
                    // The rest of this line may come in later feeds; the flag makes them pass over
                    // everything up to and including its LF, so the tail is not read as a command.
                    cut_ = true;
                    if (read_line(line.data(), line.size(), true, request))
                        return true;
                } else {
                    used_ = input_.size();
                }
            }
            if (used_ == input_.size()) {
                input_.clear();
                used_ = 0;
            } else if (used_ > message_part) {
                // Moving the unread tail to the front costs a copy, so it waits until more than
                // 65536 read bytes have piled up.
                input_.erase(0, used_);
                used_ = 0;
            }
            return false;
        }
        const std::size_t length = static_cast<std::size_t>(static_cast<const char *>(found) - start);
        // Moved on before the line is handled, so that a return with a request leaves the next
        // call at the following line.
        used_ += length + 1;
        if (cut_) {
            cut_ = false;
            continue;
        }
        // A whole line past the limit reads as one cut there.
        const bool too_long = !in_message() && length > limits_.longest_line;
        if (read_line(start, too_long ? limits_.longest_line : length, too_long, request))
            return true;
    }
}

bool protocol_reader::read_line(const char *line, std::size_t length, bool cut, module_request &request)
{
    if (block_ == request_kind::unknown)
        return read_command(std::string(line, without_cr(line, length)), cut, request);
    if (in_message()) {
        // The tail of a line taken in parts is plain text: even a lone "." here does not end the
        // block.
        if (mid_line_) {
            mid_line_ = false;
            add_to_message(line, length);
            add_to_message("\n", 1);
            ++pending_.lines;
            return false;
        }
        if (!is_end_of_block(line, length)) {
            if (length > 0 && line[0] == '.')
                add_to_message(line + 1, length - 1);
            else
                add_to_message(line, length);
            add_to_message("\n", 1);
            ++pending_.lines;
            return false;
        }
        // The LF in front of the closing dot ends the message, not a line of it.
        if (!pending_.text.empty() && pending_.text.back() == '\n')
            pending_.text.pop_back();
    } else {
        if (!is_end_of_block(line, length)) {
            add_parameter_line(std::string(line, without_cr(line, length)), cut);
            return false;
        }
    }
    // The block's kind is copied into the request before it is reset, and the reset makes the next
    // line read as a command again. "Hello", LF, "." gives the text "Hello" with lines at 1; a dot
    // straight after the command gives empty text and 0.
    request = std::move(pending_);
    pending_ = module_request{};
    request.kind = block_;
    block_ = request_kind::unknown;
    return true;
}

bool protocol_reader::read_command(const std::string &line, bool cut, module_request &request)
{
    request = module_request{};
    // A cut line never matches a command, even if its kept part looks like DEBUG; it ends as
    // unknown.
    if (!cut) {
        for (const command_name &command : commands) {
            if (line != command.line)
                continue;
            request.kind = command.kind;
            if (command.acknowledgement != nullptr) {
                request.kind = request_kind::block_opened;
                request.acknowledgement = command.acknowledgement;
                block_ = command.kind;
                pending_ = module_request{};
            }
            return true;
        }
        if (line.compare(0, 5, "DEBUG") == 0 && (line.size() == 5 || line[5] == ' ')) {
            request.kind = request_kind::debug;
            // "DEBUG ON x" gives "ON x"; "DEBUG" and "DEBUG " give empty text.
            request.text = line.size() > 6 ? line.substr(6) : std::string();
            return true;
        }
    }
    request.kind = request_kind::unknown;
    request.text = line;
    return true;
}

void protocol_reader::add_to_message(const char *bytes, std::size_t length)
{
    if (pending_.too_long)
        return;
    // The text never grows past the limit, so the subtraction cannot wrap. With a limit of 10 and
    // 8 bytes held, 2 more fit and 3 do not.
    if (length > limits_.longest_message - pending_.text.size()) {
        pending_.too_long = true;
        pending_.text.clear();
        // The partial text is given up, and later lines are only counted until the closing dot.
        pending_.text.shrink_to_fit();
        return;
    }
    pending_.text.append(bytes, length);
}

void protocol_reader::add_parameter_line(const std::string &line, bool cut)
{
    // The first "=" splits the line, so "a=b=c" is name "a" with value "b=c". A malformed line is
    // left out, while the block's other lines are still kept.
    const std::size_t equals = line.find('=');
    if (cut || equals == std::string::npos || equals == 0 || equals + 1 == line.size()) {
        pending_.malformed = true;
        return;
    }
    if (pending_.parameters.size() >= limits_.most_parameters) {
        pending_.too_long = true;
        return;
    }
    pending_.parameters.emplace_back(line.substr(0, equals), line.substr(equals + 1));
}

} // namespace orvena_speechd
