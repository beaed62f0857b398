#include "cli/wav_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/message_text.h"
#include "cli/system.h"

namespace orvena_cli {

namespace {

bool host_is_little_endian()
{
    const uint16_t one = 1;
    unsigned char first = 0;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

} // namespace

std::string wav_header(wav_form form, uint64_t samples)
{
    char header[ORVENA_RF64_HEADER_SIZE];
    const std::size_t size = orvena_wav_header(static_cast<int>(form), samples, header, sizeof header);
    return std::string(header, size);
}

bool sample_writer::open(std::FILE *file, bool as_wav, wav_output output)
{
    file_ = file;
    // The samples come in blocks of a phrase: each goes out in one write,
    // at once, where a buffer would add a write for its remainder.
    if (std::setvbuf(file_, nullptr, _IONBF, 0) != 0)
        return false;
    file_wav_ = as_wav && output != wav_output::stream;
    own_file_ = output == wav_output::own_file;
    if (output != wav_output::stream && (start_ = std::ftell(file_)) < 0)
        return false;
    if (!as_wav)
        return true;
    // A stream's header waits for the first samples, so that speech that
    // fails before them (nothing to speak) leaves the stream empty. A
    // file's says "unknown" until finish() knows the sizes.
    stream_header_due_ = !file_wav_;
    return file_wav_ ? write_header(wav_form::stream) : true;
}

bool sample_writer::write_header(wav_form form)
{
    const std::string header = wav_header(form, samples_);
    return std::fwrite(header.data(), 1, header.size(), file_) == header.size();
}

bool sample_writer::append(const int16_t *samples, std::size_t count)
{
    if (stream_header_due_) {
        if (!write_header(wav_form::stream))
            return false;
        stream_header_due_ = false;
    }
    // Samples are stored little-endian: on such a machine as they are.
    if (host_is_little_endian()) {
        if (std::fwrite(samples, sizeof(int16_t), count, file_) != count)
            return false;
        samples_ += count;
        return true;
    }
    bytes_.resize(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        const uint16_t bits = static_cast<uint16_t>(samples[i]);
        bytes_[2 * i] = static_cast<unsigned char>(bits & 0xFFu);
        bytes_[2 * i + 1] = static_cast<unsigned char>(bits >> 8);
    }
    if (std::fwrite(bytes_.data(), 1, bytes_.size(), file_) != bytes_.size())
        return false;
    samples_ += count;
    return true;
}

// The samples move along by the ds64 chunk, from the end backwards so that
// none is overwritten before it has moved, and the RF64 header goes in
// front of them. Only an own file is rewritten so: a failure on the way
// spoils it, never a file the user had.
bool sample_writer::make_rf64()
{
    constexpr std::size_t block_size = std::size_t{8} << 20;
    const uint64_t start = static_cast<uint64_t>(start_);
    const uint64_t data_bytes = samples_ * 2;
    std::vector<unsigned char> block(static_cast<std::size_t>(std::min<uint64_t>(data_bytes, block_size)));
    for (uint64_t left = data_bytes; left > 0;) {
        const std::size_t size = static_cast<std::size_t>(std::min<uint64_t>(left, block.size()));
        left -= size;
        if (!seek_file(file_, start + riff_header_size + left))
            return false;
        if (std::fread(block.data(), 1, size, file_) != size) {
            if (!std::ferror(file_))
                errno = EIO;  // shorter than written: someone else cut it
            return false;
        }
        if (!seek_file(file_, start + rf64_header_size + left) || std::fwrite(block.data(), 1, size, file_) != size)
            return false;
    }
    return seek_file(file_, start) && write_header(wav_form::rf64);
}

bool sample_writer::finish()
{
    if (stream_header_due_ && !write_header(wav_form::stream))
        return false;
    stream_header_due_ = false;
    if (file_wav_) {
        if (riff_header_size - 8 + samples_ * 2 <= riff_limit_) {
            if (std::fseek(file_, start_, SEEK_SET) != 0 || !write_header(wav_form::riff) ||
                std::fseek(file_, 0, SEEK_END) != 0)
                return false;
        } else if (own_file_) {
            if (!make_rf64())
                return false;
        } else {
            // The header of unknown sizes stays: ffmpeg and sox read such
            // a file to its end.
            left_unsized_ = true;
        }
    }
    return std::fflush(file_) == 0;
}

atomic_file::~atomic_file()
{
    discard();
}

bool atomic_file::open(const std::string &target, std::string &error)
{
    name_ = target;
    const auto fail = [&](const std::string &detail) {
        error = "cannot write " + target + ": " + reason_for(errno) + detail;
        return false;
    };
    target_facts facts;
    if (!examine_target(target, facts))
        return fail(facts.foreign_link ? " (someone else's symbolic link in a sticky directory is not followed)" : "");
    if (facts.directory) {
        errno = EISDIR;
        return fail("");
    }
    if (facts.exists && !facts.writable) {
        errno = facts.write_error != 0 ? facts.write_error : EACCES;
        return fail("");
    }
    if (facts.exists && !facts.regular) {
        file_ = open_in_place(target);
        in_place_ = true;
        return file_ != nullptr || fail("");
    }
    target_ = facts.resolved;
    const std::string directory = directory_of(target_);
    const std::string name = target_.substr(directory.size());
    // A symbolic link that leads nowhere yet leads to the file to be made.
    const bool dangling = !facts.exists && target_ != target;
    const std::string led_to = dangling ? " (the symbolic link leads to " + target_ + ")" : "";
    copied_over_ = facts.exists && (facts.linked || !facts.renamable);
    if (facts.directory_writable) {
        file_ = create_unique_file(directory + "." + name + ".", temporary_);
        backup_prefix_ = directory + "." + name + ".old.";
        if (file_ == nullptr)
            return fail(led_to);
    } else if (facts.exists) {
        // A file the user may write in a directory the user may not: its
        // new content waits in the temporary directory.
        file_ = create_unique_file(temporary_directory() + "orvena-", temporary_);
        backup_prefix_ = temporary_directory() + "orvena-old-" + name + ".";
        if (file_ == nullptr)
            return fail(" (its directory may not be written, and the speech cannot wait in " +
                        temporary_directory() + " either)");
    } else {
        errno = facts.directory_error;
        if (errno != EACCES)
            return fail(led_to);
        const std::string shown = directory.empty() ? std::string("the current directory") : directory;
        return fail(" (no file may be made in " + shown + (dangling ? ", where the symbolic link leads" : "") + ")");
    }
    remove_on_interrupt(temporary_);
    if (facts.exists && !copied_over_)
        take_attributes_of(file_, target_);
    return true;
}

bool atomic_file::prepare()
{
    if (prepared_)
        return true;
    if (file_ == nullptr)
        return false;
    // A device or FIFO has nothing to sync.
    bool ok = std::fflush(file_) == 0 && (in_place_ || sync_file(file_));
    int saved = errno;
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    file_ = nullptr;
    errno = saved;
    prepared_ = ok;
    return ok;
}

bool atomic_file::commit(std::string &error)
{
    bool ok = prepare();
    std::string note;
    if (ok && !in_place_)
        ok = copied_over_ ? copy_over(temporary_, target_, backup_prefix_, note) : replace_file(temporary_, target_);
    if (!ok) {
        error = "cannot write " + name_ + ": " + reason_for(errno) + note;
        discard();
        return false;
    }
    keep_on_interrupt(temporary_);
    temporary_.clear();
    return true;
}

void atomic_file::discard()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        remove_file(temporary_);
        keep_on_interrupt(temporary_);
        temporary_.clear();
    }
}

} // namespace orvena_cli
