// Word timings of the whole text, written to their file word by word as
// the engine reports them: each word as it stands in the original text,
// where it starts and ends in the concatenated audio.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "cli/wav_writer.h"

namespace orvena_cli {

struct word_timing {
    std::string text;         // UTF-8, as in the original text
    uint64_t text_offset;     // byte offset in the original text
    uint64_t start;           // in samples from the start of the audio
    uint64_t end;
};

enum class timing_format { json, webvtt };

// The format a file name asks for: .json, else WebVTT.
timing_format timing_format_of(const std::string &path);

// The pieces of a timings file: the header, the entry of the word with
// index (from 0) and the footer after count words.
std::string timings_header(timing_format format);
std::string timing_entry(timing_format format, std::size_t index, const word_timing &word);
std::string timings_footer(timing_format format, std::size_t count);

// A timings file written through an atomic file: complete or not at all.
class word_timings_file {
public:
    // False with a message when the file cannot be made.
    bool open(const std::string &path, std::string &error);
    bool add(const word_timing &word);
    // Writes the footer and puts the content on the disk; commit() then
    // gives the file its name. False with a message.
    bool prepare(std::string &error);
    bool commit(std::string &error);
    // The file written in place (a FIFO, a device), else nullptr.
    std::FILE *written_in_place() { return file_.in_place() ? file_.stream() : nullptr; }

private:
    atomic_file file_;
    std::string path_;
    timing_format format_ = timing_format::json;
    std::size_t count_ = 0;
    bool failed_ = false;
    bool prepared_ = false;
    bool write(const std::string &text);
};

} // namespace orvena_cli
