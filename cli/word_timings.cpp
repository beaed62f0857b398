#include "cli/word_timings.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "cli/wav_writer.h"

namespace orvena_cli {

namespace {

constexpr uint32_t header_elements = 22;

uint64_t sample_of(uint32_t element, uint64_t samples)
{
    const uint64_t sample = element < header_elements ? 0 : element - header_elements;
    return std::min(sample, samples);
}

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

void add_phrase_words(const phrase_words &phrase, const std::string &text,
                      const original_span &original, std::vector<word_timing> &words)
{
    const auto &starts = phrase.word_starts;
    if (starts.empty())
        return;
    const std::size_t timed = starts.size() - 1;  // words the engine counted
    // Start of word k and the end of the word before it; the engine's entry
    // behind its last word marks that word's end.
    const auto boundary = [&](std::size_t k) {
        if (timed == 0)
            return k == 0 ? uint64_t{0} : phrase.samples;
        return sample_of(starts[std::min(k, timed)], phrase.samples);
    };

    std::vector<std::pair<std::size_t, std::size_t>> spans;
    if (phrase.is_number) {
        spans.emplace_back(phrase.start, phrase.end);
    } else {
        std::size_t i = phrase.start;
        while (i < phrase.end) {
            while (i < phrase.end && text[i] == ' ')
                ++i;
            const std::size_t word_start = i;
            while (i < phrase.end && text[i] != ' ')
                ++i;
            if (i > word_start)
                spans.emplace_back(word_start, i);
        }
    }

    for (std::size_t k = 0; k < spans.size(); ++k) {
        word_timing word;
        std::tie(word.text, word.text_offset) = original(spans[k].first, spans[k].second);
        // A number's words all belong to it: it ends where the last one does.
        const std::size_t next = phrase.is_number ? timed : k + 1;
        word.start = phrase.audio_offset + boundary(k);
        word.end = phrase.audio_offset + std::max(boundary(k), boundary(next));
        words.push_back(std::move(word));
    }
}

std::string words_as_json(const std::vector<word_timing> &words)
{
    std::string out = "{\n  \"sample_rate\": " + std::to_string(sample_rate) + ",\n  \"words\": [";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const word_timing &w = words[i];
        out += i == 0 ? "\n" : ",\n";
        out += "    {\"word\": " + json_string(w.text) + ", \"offset\": " + std::to_string(w.text_offset) +
               ", \"start\": " + std::to_string(w.start) + ", \"end\": " + std::to_string(w.end) +
               ", \"start_seconds\": " + seconds_text(w.start) +
               ", \"end_seconds\": " + seconds_text(w.end) + "}";
    }
    out += words.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::string words_as_webvtt(const std::vector<word_timing> &words)
{
    std::string out = "WEBVTT\n";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const word_timing &w = words[i];
        out += "\n" + std::to_string(i + 1) + "\n" + vtt_time(w.start) + " --> " + vtt_time(w.end) +
               "\n" + vtt_text(w.text) + "\n";
    }
    return out;
}

} // namespace orvena_cli
