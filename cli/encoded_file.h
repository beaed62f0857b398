// One audio file written as the speech comes, in any format: the codec's
// bytes go straight into the file (a WAV file gets its header with the
// sizes at the end). A regular file is written under a temporary name and
// takes its name only on commit(), so a failure leaves nothing
// half-written; "-" writes to standard output.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "cli/wav_writer.h"
#include "encoding/audio_encoder.h"

namespace orvena_cli {

// The command's record of its temporary files (removed on an interrupt)
// is one for the process: engines on several threads make, rename and
// drop their files under this lock.
std::mutex &temporary_files_lock();

class encoded_file {
public:
    encoded_file() = default;
    encoded_file(const encoded_file &) = delete;
    encoded_file &operator=(const encoded_file &) = delete;
    ~encoded_file();

    // False with a message naming the file.
    bool open(const std::string &path, orvena_encoding::audio_format format,
              const orvena_encoding::encoder_settings &settings, std::string &error);
    bool append(const int16_t *samples, std::size_t count, std::string &error);
    uint64_t samples() const { return samples_; }
    // Ends the stream and puts the file on the disk.
    bool finish(std::string &error);
    // Gives it its name (after finish).
    bool commit(std::string &error);
    const std::string &path() const { return path_; }

private:
    bool write(const std::string &bytes, std::string &error);
    std::string write_failure() const;

    std::string path_;
    std::FILE *stream_ = nullptr;  // the temporary file, or standard output
    atomic_file file_;
    bool to_standard_output_ = false;
    bool wav_in_place_ = false;    // the sample writer writes the WAV file
    sample_writer wav_;
    std::unique_ptr<orvena_encoding::audio_encoder> encoder_;
    std::string bytes_;
    uint64_t samples_ = 0;
};

} // namespace orvena_cli
