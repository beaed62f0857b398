#include "cli/encoded_file.h"

#include <cerrno>
#include <climits>

#include "cli/message_text.h"
#include "cli/system.h"

namespace orvena_cli {

using orvena_encoding::audio_format;

std::mutex &temporary_files_lock()
{
    static std::mutex lock;
    return lock;
}

encoded_file::~encoded_file()
{
    const std::lock_guard<std::mutex> hold(temporary_files_lock());
    file_.discard();
}

bool encoded_file::open(const std::string &path, audio_format format,
                        const orvena_encoding::encoder_settings &settings, std::string &error)
{
    path_ = path;
    to_standard_output_ = path == "-";
    if (to_standard_output_) {
        stream_ = stdout;
    } else {
        const std::lock_guard<std::mutex> hold(temporary_files_lock());
        if (!file_.open(path, error))
            return false;
        stream_ = file_.stream();
    }
    // A WAV file that can be rewound gets its sizes in the header; on a
    // pipe the header says the length is unknown.
    if (format == audio_format::wav && is_seekable_file(stream_)) {
        wav_in_place_ = true;
        // A temporary file of the command's own may be rewritten whole (into RF64).
        const wav_output output = to_standard_output_ || file_.in_place() ? wav_output::file : wav_output::own_file;
        if (wav_.open(stream_, true, output))
            return true;
        error = "cannot write " + path_ + ": " + reason_for(errno);
        return false;
    }
    if (!orvena_encoding::audio_format_available(format)) {
        error = std::string("this orvena was built without the ") + orvena_encoding::audio_format_name(format) +
                " encoder";
        return false;
    }
    orvena_encoding::encoder_settings file_settings = settings;
    file_settings.rewritable = !to_standard_output_ && !file_.in_place() && is_seekable_file(stream_);
    encoder_ = orvena_encoding::make_audio_encoder(format, file_settings);
    if (encoder_ == nullptr) {
        error = "out of memory";
        return false;
    }
    bytes_.clear();
    if (!encoder_->begin(bytes_, error)) {
        error = path_ + ": " + error;
        return false;
    }
    return write(bytes_, error);
}

std::string encoded_file::write_failure() const
{
    return (to_standard_output_ ? std::string("cannot write the speech to standard output")
                                : "cannot write " + path_) +
           ": " + reason_for(errno);
}

bool encoded_file::write(const std::string &bytes, std::string &error)
{
    if (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size())
        return true;
    error = write_failure();
    return false;
}

bool encoded_file::append(const int16_t *samples, std::size_t count, std::string &error)
{
    samples_ += count;
    if (wav_in_place_) {
        if (!wav_.fits(count)) {
            error = "the speech would be longer than a WAV file can hold; write another format";
            return false;
        }
        if (wav_.append(samples, count))
            return true;
        error = write_failure();
        return false;
    }
    bytes_.clear();
    if (!encoder_->add(samples, count, bytes_, error)) {
        error = path_ + ": " + error;
        return false;
    }
    return write(bytes_, error);
}

bool encoded_file::finish(std::string &error)
{
    if (wav_in_place_) {
        if (!wav_.finish()) {
            error = write_failure();
            return false;
        }
    } else {
        bytes_.clear();
        if (!encoder_->end(bytes_, error)) {
            error = path_ + ": " + error;
            return false;
        }
        if (!write(bytes_, error))
            return false;
        for (const orvena_encoding::stream_patch &patch : encoder_->patches()) {
            if (patch.offset > static_cast<uint64_t>(LONG_MAX) ||
                std::fseek(stream_, static_cast<long>(patch.offset), SEEK_SET) != 0 || !write(patch.bytes, error)) {
                error = write_failure();
                return false;
            }
        }
        // A book's finished chapters wait for their names without their
        // encoders' memory.
        encoder_.reset();
        std::string().swap(bytes_);
    }
    if (to_standard_output_) {
        if (std::fflush(stdout) == 0 && !std::ferror(stdout))
            return true;
        error = write_failure();
        return false;
    }
    if (file_.prepare())
        return true;
    error = write_failure();
    return false;
}

bool encoded_file::commit(std::string &error)
{
    const std::lock_guard<std::mutex> hold(temporary_files_lock());
    return to_standard_output_ || file_.commit(error);
}

} // namespace orvena_cli
