#include "cli/word_timings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/message_text.h"

namespace orvena_cli {

namespace {

std::string seconds_text(uint64_t samples)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(samples) / sample_rate);
    return text;
}

std::string vtt_time(uint64_t samples)
{
    const uint64_t ms = (samples * 1000 + sample_rate / 2) / sample_rate;
    char text[32];
    std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu.%03llu",
                  static_cast<unsigned long long>(ms / 3600000),
                  static_cast<unsigned long long>(ms / 60000 % 60),
                  static_cast<unsigned long long>(ms / 1000 % 60),
                  static_cast<unsigned long long>(ms % 1000));
    return text;
}

std::string json_string(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string vtt_text(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

} // namespace

timing_format timing_format_of(const std::string &path)
{
    const std::string json = ".json";
    const bool is_json = path.size() >= json.size() && path.compare(path.size() - json.size(), json.size(), json) == 0;
    return is_json ? timing_format::json : timing_format::webvtt;
}

std::string timings_header(timing_format format)
{
    if (format == timing_format::webvtt)
        return "WEBVTT\n";
    return "{\n  \"sample_rate\": " + std::to_string(sample_rate) + ",\n  \"words\": [";
}

std::string timing_entry(timing_format format, std::size_t index, const word_timing &w)
{
    if (format == timing_format::webvtt)
        return "\n" + std::to_string(index + 1) + "\n" + vtt_time(w.start) + " --> " + vtt_time(w.end) + "\n" +
               vtt_text(w.text) + "\n";
    return std::string(index == 0 ? "\n" : ",\n") + "    {\"word\": " + json_string(w.text) +
           ", \"offset\": " + std::to_string(w.text_offset) + ", \"start\": " + std::to_string(w.start) +
           ", \"end\": " + std::to_string(w.end) + ", \"start_seconds\": " + seconds_text(w.start) +
           ", \"end_seconds\": " + seconds_text(w.end) + "}";
}

std::string timings_footer(timing_format format, std::size_t count)
{
    if (format == timing_format::webvtt)
        return "";
    return count == 0 ? "]\n}\n" : "\n  ]\n}\n";
}

bool word_timings_file::open(const std::string &path, std::string &error)
{
    path_ = path;
    format_ = timing_format_of(path);
    count_ = 0;
    failed_ = false;
    if (!file_.open(path, error))
        return false;
    if (write(timings_header(format_)))
        return true;
    error = "cannot write " + path + ": " + reason_for(errno);
    return false;
}

bool word_timings_file::write(const std::string &text)
{
    if (!failed_ && std::fwrite(text.data(), 1, text.size(), file_.stream()) != text.size())
        failed_ = true;
    return !failed_;
}

bool word_timings_file::add(const word_timing &word)
{
    return write(timing_entry(format_, count_++, word));
}

bool word_timings_file::prepare(std::string &error)
{
    if (!prepared_)
        prepared_ = write(timings_footer(format_, count_)) && file_.prepare();
    if (!prepared_)
        error = "cannot write " + path_ + ": " + reason_for(errno);
    return prepared_;
}

bool word_timings_file::commit(std::string &error)
{
    return prepare(error) && file_.commit(error);
}

} // namespace orvena_cli
