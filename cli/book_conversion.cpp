// The conversion of one input into its files (see book_conversion.h): the
// speech of a text, a plain file or each chapter of a book, streamed into
// encoded files that are committed together once all of them are whole.
#include "cli/book_conversion.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/chapter_files.h"
#include "cli/cp1250_text.h"
#include "cli/distinct_files.h"
#include "cli/encoded_file.h"
#include "cli/message_text.h"
#include "cli/output_format.h"
#include "cli/system.h"
#include "cli/text_input.h"
#include "cli/wav_writer.h"
#include "documents/document.h"

namespace orvena_cli {

using orvena_encoding::audio_format;

void shared_progress::advance(double amount)
{
    const std::lock_guard<std::mutex> hold(lock_);
    done_ += amount;
    bar_.update(static_cast<std::size_t>(done_ < static_cast<double>(total_) ? done_ : static_cast<double>(total_)));
}

void shared_progress::finish()
{
    const std::lock_guard<std::mutex> hold(lock_);
    bar_.finish();
}

namespace {

bool available(audio_format format, std::string &error)
{
    if (orvena_encoding::audio_format_available(format))
        return true;
    error = std::string("this orvena was built without the ") + orvena_encoding::audio_format_name(format) +
            " encoder";
    return false;
}

bool ends_with_slash(const std::string &path)
{
    return !path.empty() && path.back() == '/';
}

} // namespace

bool chosen_format(const options &opts, bool to_directory, audio_format &format, std::string &error)
{
    if (!opts.format.empty()) {
        if (format_named(opts.format, format))
            return available(format, error);
        error = "--format takes " + std::string(format_names()) + ", not '" + opts.format + "'";
        return false;
    }
    format = audio_format::opus;
    if (!to_directory && !format_of_file(opts.output, format))
        format = audio_format::wav;
    return available(format, error);
}

bool check_output(const options &opts, const conversion &job, std::string &error)
{
    if (!opts.chapters && ends_with_slash(job.output)) {
        error = job.output + " names a directory: give a file, or --chapters for one file per chapter";
        return false;
    }
    if (!job.input.empty() && job.output != "-") {
        const file_identity in = identity_of_file(job.input);
        if (in.what == file_identity::kind::regular && same_file(in, identity_of_file(job.output))) {
            error = "-o " + job.output + " is the file the text is read from";
            return false;
        }
    }
    return true;
}

bool make_directory(const std::string &directory, bool &made, std::string &error)
{
    made = false;
    struct stat facts;
    if (stat(directory.c_str(), &facts) != 0) {
        if (mkdir(directory.c_str(), 0777) != 0) {
            error = "cannot make the directory " + directory + ": " + reason_for(errno);
            return false;
        }
        made = true;
    } else if (!S_ISDIR(facts.st_mode)) {
        error = directory + " is not a directory";
        return false;
    }
    if (access(directory.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write in " + directory + ": " + reason_for(errno);
        return false;
    }
    return true;
}

std::string without_trailing_slash(std::string directory)
{
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    return directory;
}

namespace {

// Where the speech of one call goes, and how far it has come.
struct speech_sink {
    encoded_file *file = nullptr;
    shared_progress *progress = nullptr;
    double weight = 0;        // the progress one unit of the text is worth
    std::size_t reached = 0;  // the offset of the last phrase
    const std::function<bool()> *goes_on = nullptr;
    std::string failure;
};

int hear_audio(void *user, const short *samples, std::size_t count)
{
    speech_sink &sink = *static_cast<speech_sink *>(user);
    if (!sink.file->append(samples, count, sink.failure))
        return 1;
    if (sink.goes_on != nullptr && *sink.goes_on && !(*sink.goes_on)()) {
        sink.failure = "the speech was stopped";
        return 1;
    }
    return 0;
}

int hear_event(void *user, const orvena_event *event)
{
    speech_sink &sink = *static_cast<speech_sink *>(user);
    if (event->type == ORVENA_EVENT_PHRASE && sink.progress != nullptr && event->text_offset > sink.reached) {
        sink.progress->advance(static_cast<double>(event->text_offset - sink.reached) * sink.weight);
        sink.reached = event->text_offset;
    }
    return 0;
}

orvena_speech speech_for(const options &opts, speech_sink &sink, int input, unsigned flags)
{
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.input = input;
    speech.flags = flags | (opts.literal ? ORVENA_LITERAL : 0u) | (opts.flat_melody ? ORVENA_FLAT_MELODY : 0u);
    speech.settings = {opts.rate, opts.pitch, opts.volume, opts.tempo};
    speech.on_audio = hear_audio;
    speech.on_event = hear_event;
    speech.user = &sink;
    return speech;
}

// What a call to the engine came to, as a message; empty when it spoke.
std::string speech_failure(orvena_engine *engine, int status, const speech_sink &sink, const std::string &name)
{
    if (!sink.failure.empty())
        return sink.failure;
    if (status == ORVENA_OK || status == ORVENA_NOTHING_TO_SPEAK)
        return "";
    return name + ": " + orvena_engine_message(engine);
}

orvena_encoding::encoder_settings tags_for(const options &opts, const orvena_documents::document &book)
{
    orvena_encoding::encoder_settings settings;
    settings.bitrate = opts.bitrate;
    settings.title = !opts.title.empty() ? opts.title : book.title;
    settings.artist = !opts.author.empty() ? opts.author : book.author;
    return settings;
}

int count_samples(void *user, const short *, std::size_t count)
{
    *static_cast<uint64_t *>(user) += count;
    return 0;
}

// Where each chapter will start: the comments that mark them stand in
// front of the audio, so the chapters are spoken once without it (which
// costs little beside the encoding).
bool chapter_marks(orvena_engine *engine, const options &opts, const orvena_documents::document &book,
                   const std::vector<std::string> &ssml, orvena_encoding::encoder_settings &marks,
                   std::string &error)
{
    uint64_t &samples = marks.length_samples;
    for (std::size_t i = 0; i < ssml.size(); ++i) {
        marks.chapters.push_back({samples, book.chapters[i].title});
        speech_sink unused;
        orvena_speech speech = speech_for(opts, unused, ORVENA_INPUT_UTF8, ORVENA_SSML);
        speech.on_audio = count_samples;
        speech.on_event = nullptr;
        speech.user = &samples;
        const int status = orvena_speak_text(engine, ssml[i].data(), ssml[i].size(), &speech);
        if (status != ORVENA_OK && status != ORVENA_NOTHING_TO_SPEAK) {
            error = orvena_engine_message(engine);
            return false;
        }
    }
    return true;
}

// The SSML of each chapter of book, and their length in all.
std::vector<std::string> chapter_texts(const orvena_documents::document &book, std::size_t &length)
{
    length = 0;
    std::vector<std::string> ssml;
    for (const orvena_documents::chapter &c : book.chapters) {
        ssml.push_back(orvena_documents::chapter_ssml(c));
        length += ssml.back().size();
    }
    return ssml;
}

// Opens the file of chapter i in directory, tagged as a part of the book,
// and enters it in the playlist.
bool open_chapter_file(const orvena_documents::document &book, std::size_t i, const conversion &job,
                       const orvena_encoding::encoder_settings &tags, const std::string &directory,
                       std::vector<std::unique_ptr<encoded_file>> &files, std::vector<playlist_entry> &playlist,
                       std::string &error)
{
    orvena_encoding::encoder_settings chapter_tags = tags;
    chapter_tags.album = tags.title;
    chapter_tags.title = book.chapters[i].title;
    const std::string file_name =
        chapter_file_name(i + 1, book.chapters.size(), book.chapters[i].title, file_extension(job.format));
    files.push_back(std::make_unique<encoded_file>());
    if (!files.back()->open(directory + "/" + file_name, job.format, chapter_tags, error))
        return false;
    playlist.push_back({file_name, book.chapters[i].title, 0});
    return true;
}

// Speaks one chapter's SSML into file, advancing the progress over all of
// it; returns the engine's status, with what went wrong in error.
int speak_chapter(orvena_engine *engine, const options &opts, const conversion &job, const std::string &ssml,
                  encoded_file &file, shared_progress *progress, double weight, const std::string &name,
                  std::string &error)
{
    speech_sink sink;
    sink.file = &file;
    sink.progress = progress;
    sink.weight = weight;
    sink.goes_on = &job.goes_on;
    const orvena_speech speech = speech_for(opts, sink, ORVENA_INPUT_UTF8, ORVENA_SSML);
    const int status = orvena_speak_text(engine, ssml.data(), ssml.size(), &speech);
    error = speech_failure(engine, status, sink, name);
    if (progress != nullptr && ssml.size() > sink.reached)
        progress->advance(static_cast<double>(ssml.size() - sink.reached) * weight);
    return status;
}

// Writes the playlist of the chapters' files in directory and commits the
// files and then the playlist.
bool commit_chapters(const std::string &directory, const orvena_encoding::encoder_settings &tags,
                     const std::vector<playlist_entry> &playlist,
                     const std::vector<std::unique_ptr<encoded_file>> &files, std::string &error)
{
    // The playlist is complete before the first chapter takes its name.
    atomic_file list;
    const std::string text = playlist_text(tags.title, tags.artist, playlist);
    bool ok = false;
    {
        const std::lock_guard<std::mutex> hold(temporary_files_lock());
        ok = list.open(directory + "/playlist.m3u8", error);
    }
    if (ok && (std::fwrite(text.data(), 1, text.size(), list.stream()) != text.size() || !list.prepare())) {
        error = "cannot write " + directory + "/playlist.m3u8: " + reason_for(errno);
        ok = false;
    }
    for (std::size_t i = 0; ok && i < files.size(); ++i)
        ok = files[i]->commit(error);
    const std::lock_guard<std::mutex> hold(temporary_files_lock());
    ok = ok && list.commit(error);
    if (!ok)
        list.discard();
    return ok;
}

// Speaks the chapters of book into one file, or one file each in a
// directory with a playlist.
bool speak_book(orvena_engine *engine, const options &opts, const orvena_documents::document &book,
                const conversion &job, bool by_chapters, shared_progress *progress, std::string &error)
{
    std::size_t length = 0;
    const std::vector<std::string> ssml = chapter_texts(book, length);
    const double weight = length > 0 ? job.weight_total / static_cast<double>(length) : 0;
    const std::string name = job.input.empty() ? std::string("the text") : job.input;
    const orvena_encoding::encoder_settings tags = tags_for(opts, book);

    orvena_encoding::encoder_settings file_tags = tags;
    if (!by_chapters && book.chapters.size() > 1 && job.format != audio_format::wav &&
        !chapter_marks(engine, opts, book, ssml, file_tags, error))
        return false;

    std::vector<std::unique_ptr<encoded_file>> files;
    std::vector<playlist_entry> playlist;
    std::string directory;
    bool made_directory = false;
    if (by_chapters) {
        directory = without_trailing_slash(job.output);
        if (!make_directory(directory, made_directory, error))
            return false;
    } else {
        files.push_back(std::make_unique<encoded_file>());
        if (!files.back()->open(job.output, job.format, file_tags, error))
            return false;
    }
    bool spoken = false;
    bool ok = true;
    for (std::size_t i = 0; i < book.chapters.size() && ok; ++i) {
        if (by_chapters && !open_chapter_file(book, i, job, tags, directory, files, playlist, error)) {
            ok = false;
            break;
        }
        const int status = speak_chapter(engine, opts, job, ssml[i], *files.back(), progress, weight, name, error);
        spoken = spoken || status == ORVENA_OK;
        ok = error.empty() && (!by_chapters || files.back()->finish(error));
        if (by_chapters && ok)
            playlist.back().seconds = static_cast<double>(files.back()->samples()) / ORVENA_SAMPLE_RATE;
    }
    if (ok && !spoken)
        error = name + " holds nothing to speak";
    ok = ok && spoken && (by_chapters || files.back()->finish(error));
    if (ok)
        ok = by_chapters ? commit_chapters(directory, tags, playlist, files, error) : files.back()->commit(error);
    files.clear();
    if (!ok && made_directory)
        rmdir(directory.c_str());
    return ok;
}

// Speaks a plain text into speech's sink in parts as it is read; the
// engine's status at the end.
int stream_text(orvena_engine *engine, text_input &input, const orvena_speech &speech, bool &read,
                std::string &error)
{
    int status = orvena_stream_begin(engine, &speech);
    std::vector<char> part(text_part_size);
    read = true;
    while (status == ORVENA_OK) {
        std::size_t got = 0;
        if (!input.read(part.data(), part.size(), got, error)) {
            read = false;
            return status;
        }
        if (got == 0)
            return orvena_stream_end(engine);
        status = orvena_stream_write(engine, part.data(), got);
    }
    return status;
}

// A plain text without chapters, spoken as it is read.
bool speak_stream(orvena_engine *engine, const options &opts, const conversion &job, shared_progress *progress,
                  std::string &error)
{
    options reading = opts;
    if (!job.input.empty()) {
        reading.input_file = job.input;
        reading.has_input_file = true;
        reading.text_arguments.clear();
    }
    text_input input;
    if (!input.open(reading, error))
        return false;
    orvena_encoding::encoder_settings tags;
    tags.bitrate = opts.bitrate;
    tags.title = opts.title;
    tags.artist = opts.author;
    encoded_file file;
    if (!file.open(job.output, job.format, tags, error))
        return false;
    speech_sink sink;
    sink.file = &file;
    sink.progress = progress;
    sink.weight = input.size() > 0 ? job.weight_total / static_cast<double>(input.size()) : 0;
    sink.goes_on = &job.goes_on;
    const int encoding = opts.encoding == input_encoding::cp1250 ? ORVENA_INPUT_CP1250 : ORVENA_INPUT_UTF8;
    const orvena_speech speech = speech_for(opts, sink, encoding, opts.ssml ? ORVENA_SSML : 0u);
    if (opts.ssml) {
        // An SSML document is read whole and spoken at once.
        std::string document;
        if (!input.read_all(document, error))
            return false;
        const int status = orvena_speak_text(engine, document.data(), document.size(), &speech);
        error = speech_failure(engine, status, sink, input.name());
        return error.empty() && file.finish(error) && file.commit(error);
    }
    bool read = false;
    const int status = stream_text(engine, input, speech, read, error);
    if (!read)
        return false;
    if (progress != nullptr && input.size() > sink.reached)
        progress->advance(static_cast<double>(input.size() - sink.reached) * sink.weight);
    if (status == ORVENA_NOTHING_TO_SPEAK) {
        error = input.name() + " holds nothing to speak: no Polish letters or digits";
        return false;
    }
    error = speech_failure(engine, status, sink, input.name());
    return error.empty() && file.finish(error) && file.commit(error);
}

} // namespace

bool convert(orvena_engine *engine, const options &opts, const conversion &job, shared_progress *progress,
             std::string &error)
{
    using orvena_documents::document_kind;
    const document_kind kind = job.input.empty() ? document_kind::plain : orvena_documents::document_kind_for(job.input);
    if (kind == document_kind::plain && (!opts.chapters || opts.ssml))
        return speak_stream(engine, opts, job, progress, error);
    if (job.input.empty()) {
        error = "--chapters needs the text in a file (-f FILE)";
        return false;
    }
    orvena_documents::document book;
    if (kind == document_kind::plain && opts.encoding == input_encoding::cp1250) {
        std::string bytes;
        if (!orvena_documents::read_file_bytes(job.input, bytes, error))
            return false;
        orvena_documents::read_plain_text(cp1250_to_utf8(bytes), book);
    } else if (!orvena_documents::read_document(job.input, book, error)) {
        return false;
    }
    if (book.chapters.empty()) {
        error = job.input + " holds nothing to speak";
        return false;
    }
    if (book.title.empty()) {
        const std::string file_name = batch_file_name(job.input, "");
        book.title = file_name;
    }
    return speak_book(engine, opts, book, job, opts.chapters, progress, error);
}

} // namespace orvena_cli
