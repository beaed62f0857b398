// The whole text's audio, written as the phrases are spoken: into the
// target file in place (its WAV header completed at the end), straight
// through as bare samples, or into a spool file whose audio is written out
// at once with the right sizes when the target cannot be rewound. A target
// file is written beside itself under a temporary name and renamed only
// when complete, so it is never left truncated or half-written; a device
// or FIFO is written in place.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace orvena_cli {

constexpr uint32_t sample_rate = 14000;
constexpr std::size_t wav_header_size = 44;

// The most samples a WAV file can describe: its RIFF size field (36 plus
// the data bytes) is 32 bits wide.
constexpr uint64_t most_wav_samples = (0xFFFFFFFFull - 36) / 2;

// The 44-byte header of a 16-bit mono file of the given number of samples
// (at most most_wav_samples).
std::string wav_header(uint64_t samples);

class sample_spool {
public:
    sample_spool() = default;
    sample_spool(const sample_spool &) = delete;
    sample_spool &operator=(const sample_spool &) = delete;
    ~sample_spool();

    // Collects the audio in a temporary file of its own (in the temporary
    // directory), for write_to.
    bool open();
    // Writes the audio straight into file, a stream the spool does not own:
    // behind room for the header when as_wav (file must then be seekable),
    // as it comes otherwise; finish_in_place then completes it. Saves
    // copying the audio once more at the end.
    bool open_in(std::FILE *file, bool as_wav);
    // Appends samples as 16-bit little-endian values.
    bool append(const int16_t *samples, std::size_t count);
    uint64_t samples() const { return samples_; }

    // Writes the collected audio to out: a WAV file, or the bare samples.
    bool write_to(std::FILE *out, bool as_wav);
    // After open_in: writes the header with the final sizes and flushes.
    bool finish_in_place();

private:
    std::FILE *file_ = nullptr;
    bool owned_ = false;
    bool in_place_wav_ = false;
    long header_position_ = 0;  // where the header of an in-place WAV stands
    uint64_t samples_ = 0;
    std::vector<unsigned char> bytes_; // reused by every append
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
