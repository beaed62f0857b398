// The whole text's audio, written as the phrases are spoken: straight
// through as bare samples, or as a WAV file. A WAV on an output that can
// be rewound (a regular file) gets its sizes in its header at the end; on
// one that cannot (a pipe, a terminal, a socket, a device) it streams
// behind a header whose sizes say "unknown". Speech beyond what a RIFF
// file can hold (4 GB) makes a file of the command's own RF64, its
// samples moved along for the larger header; a file it was given (standard
// output redirected to one) keeps the header of unknown sizes. A target
// file is written beside itself under a temporary name and renamed only
// when complete, so it is never left truncated or half-written; a device
// or FIFO is written in place.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

namespace orvena_cli {

constexpr uint32_t sample_rate = ORVENA_SAMPLE_RATE;

// How a WAV header describes the samples behind it (the library's forms).
enum class wav_form {
    // Sizes 0xFFFFFFFF, "unknown", as on a pipe: readers read the samples
    // up to the end of the stream.
    stream = ORVENA_WAV_STREAM,
    // The sizes of a RIFF file.
    riff = ORVENA_WAV_RIFF,
    // 80 bytes: RF64, the sizes in a ds64 chunk.
    rf64 = ORVENA_WAV_RF64,
};

constexpr std::size_t riff_header_size = ORVENA_WAV_HEADER_SIZE;  // also a stream's
constexpr std::size_t rf64_header_size = ORVENA_RF64_HEADER_SIZE;

// The largest RIFF size field (the file's size less 8) of a RIFF file.
constexpr uint64_t largest_riff_size = 0xFFFFFFFFull;

// The header of a 16-bit mono WAV of the given number of samples (ignored
// for a stream), as the library writes it; empty for more samples than
// the form holds.
std::string wav_header(wav_form form, uint64_t samples);

// What a WAV is written into.
enum class wav_output {
    stream,    // cannot be rewound
    file,      // a regular file given to the command, written from where it stands
    own_file,  // a new file of the command's own, which may be rewritten whole
};

// Samples written into a stream it does not own, as WAV or bare.
class sample_writer {
public:
    // Beyond riff_limit as its RIFF size a file outgrows RIFF; tests
    // lower it.
    explicit sample_writer(uint64_t riff_limit = largest_riff_size) : riff_limit_(riff_limit) {}
    sample_writer(const sample_writer &) = delete;
    sample_writer &operator=(const sample_writer &) = delete;

    // Starts writing into file where it stands: bare samples, a WAV
    // stream (its header written with the first samples), or a WAV file
    // whose header finish() completes. Nothing may have been done with
    // file yet: it is made unbuffered. An own file must be open for
    // reading too.
    bool open(std::FILE *file, bool as_wav, wav_output output);
    // Where a file stood when opened.
    long start() const { return start_; }
    // Whether count more samples fit what is written.
    bool fits(std::size_t count) const
    {
        return !file_wav_ || samples_ + count <= orvena_wav_most_samples(ORVENA_WAV_RF64);
    }
    // Appends samples as 16-bit little-endian values.
    bool append(const int16_t *samples, std::size_t count);
    uint64_t samples() const { return samples_; }
    // Writes a WAV file's header with the final sizes and flushes.
    bool finish();
    // Whether finish() left a file given to the command with the header
    // of unknown sizes: the speech is beyond a RIFF file.
    bool left_unsized() const { return left_unsized_; }

private:
    std::FILE *file_ = nullptr;
    bool file_wav_ = false;
    bool own_file_ = false;
    bool stream_header_due_ = false;
    bool left_unsized_ = false;
    long start_ = 0;            // where a file stood: a WAV file's header
    uint64_t riff_limit_;
    uint64_t samples_ = 0;
    std::vector<unsigned char> bytes_; // reused by every append
    bool write_header(wav_form form);
    bool make_rf64();
};

// A file the command was asked to write. An absent or regular target is
// written under a temporary name beside it and takes the target's place
// only on commit(), with the old file's permissions and (where allowed)
// owner. Where the target cannot be renamed over, since it has further
// hard links that must hold or its directory may not be written (nor, in a
// sticky directory, renamed in by this user), the finished content is
// copied over it instead, a copy of the old content kept until that has
// succeeded (see copy_over); the content then waits in the temporary
// directory if not beside the target. Until commit() the old file is left
// as it was, and the temporary file goes when the output is discarded. A
// symbolic link is followed, also to a file it names that is to be made.
// Anything else (a device, a FIFO) is written in place, as the shell's >
// would, never renamed over. A directory, or a file the user may not write,
// is refused when it is opened.
class atomic_file {
public:
    atomic_file() = default;
    atomic_file(const atomic_file &) = delete;
    atomic_file &operator=(const atomic_file &) = delete;
    ~atomic_file();

    // False with a message naming the target.
    bool open(const std::string &target, std::string &error);
    std::FILE *stream() { return file_; }
    // Whether the target itself is being written.
    bool in_place() const { return in_place_; }
    // Flushes the content to the disk and closes it; what commit() then
    // does rarely fails. False with errno set.
    bool prepare();
    // Gives the content the target's name (after prepare(), which it runs
    // when not yet done). False with a message; the target is left as it
    // was.
    bool commit(std::string &error);
    void discard();

private:
    std::string name_;           // the target as the user named it
    std::string target_;         // the file replaced, at the end of any symbolic links
    std::string temporary_;
    std::string backup_prefix_;  // where a copy of the old content goes when copied over
    std::FILE *file_ = nullptr;
    bool in_place_ = false;
    bool copied_over_ = false;
    bool prepared_ = false;
};

} // namespace orvena_cli
