// Books, compressed formats, chapters and batches: the command's options
// checked, each input converted (see book_conversion.h), a batch spread
// over several engines.
#include "cli/book_command.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <orvena/orvena_text.h>

#include "cli/book_conversion.h"
#include "cli/chapter_files.h"
#include "cli/distinct_files.h"
#include "cli/output_format.h"
#include "cli/system.h"
#include "cli/voice_location.h"
#include "documents/document.h"

namespace orvena_cli {

using orvena_encoding::audio_format;

namespace {

constexpr int exit_spoken = 0;
constexpr int exit_not_spoken = 1;
constexpr int exit_failed = 2;

std::mutex message_lock;

void complain(const std::string &message)
{
    const std::lock_guard<std::mutex> hold(message_lock);
    std::fprintf(stderr, "orvena: %s\n", message.c_str());
}

// An engine with the chosen voice and dictionary.
class prepared_engine {
public:
    prepared_engine() : engine_(orvena_engine_create()) {}
    prepared_engine(const prepared_engine &) = delete;
    prepared_engine &operator=(const prepared_engine &) = delete;
    ~prepared_engine() { orvena_engine_destroy(engine_); }

    bool prepare(const options &opts, std::string &error, int &status)
    {
        status = exit_not_spoken;
        if (engine_ == nullptr) {
            error = "out of memory";
            return false;
        }
        bool library_chose = false;
        if (load_chosen_voice(engine_, opts.voice, library_chose) != ORVENA_OK) {
            error = std::string(orvena_engine_message(engine_)) +
                    " (choose the voice with --voice NAME or DIR, or ORVENA_DATA; --list-voices lists them)";
            return false;
        }
        if (!opts.dictionary.empty() && orvena_engine_load_dictionary_file(engine_, opts.dictionary.c_str()) != ORVENA_OK) {
            error = orvena_engine_message(engine_);
            status = exit_failed;
            return false;
        }
        return true;
    }
    orvena_engine *get() const { return engine_; }

private:
    orvena_engine *engine_;
};

std::string named_error(const std::string &input, const std::string &error)
{
    return input.empty() || error.find(input) != std::string::npos ? error : input + ": " + error;
}

uint64_t size_of(const std::string &path)
{
    struct stat facts;
    return stat(path.c_str(), &facts) == 0 && facts.st_size > 0 ? static_cast<uint64_t>(facts.st_size) : 1;
}

// The conversions of a batch into directory, each input its own output: a
// second input of the same name is given a number. total is the inputs'
// size in all.
std::vector<conversion> batch_jobs(const options &opts, audio_format format, const std::string &directory,
                                   uint64_t &total)
{
    std::vector<conversion> jobs;
    std::set<std::string> taken;
    total = 0;
    for (const std::string &input : opts.text_arguments) {
        const std::string extension = opts.chapters ? "" : file_extension(format);
        std::string name = batch_file_name(input, extension);
        for (int n = 2; !taken.insert(name).second; ++n)
            name = batch_file_name(input, "") + "-" + std::to_string(n) + extension;
        if (name != batch_file_name(input, extension))
            complain(input + " has the name of an earlier input: it is written to " + directory + "/" + name);
        conversion job;
        job.input = input;
        job.output = directory + "/" + name;
        job.format = format;
        job.weight_total = static_cast<double>(size_of(input));
        total += size_of(input);
        jobs.push_back(job);
    }
    return jobs;
}

// Converts the jobs on as many engines as asked for (by default one per
// core), each taking the next job when done; the number that failed.
std::size_t convert_jobs(const options &opts, const std::vector<conversion> &jobs, shared_progress &progress)
{
    const unsigned cores = std::thread::hardware_concurrency();
    std::size_t engines = opts.jobs > 0 ? static_cast<std::size_t>(opts.jobs) : (cores > 0 ? cores : 1);
    if (engines > jobs.size())
        engines = jobs.size();
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> failed{0};
    auto work = [&]() {
        prepared_engine engine;
        std::string engine_error;
        int status = 0;
        const bool ready = engine.prepare(opts, engine_error, status);
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            std::string job_error = engine_error;
            const file_identity in = identity_of_file(jobs[i].input);
            const file_identity out = identity_of_file(jobs[i].output);
            if (ready && in.what == file_identity::kind::regular && same_file(in, out))
                job_error = "the output " + jobs[i].output + " is the input itself";
            if (ready && job_error.empty() && convert(engine.get(), opts, jobs[i], &progress, job_error))
                continue;
            ++failed;
            progress.advance(jobs[i].weight_total);
            complain(named_error(jobs[i].input, job_error));
        }
    };
    // The handler that removes temporary files on an interrupt is put in
    // place before the threads start.
    remove_on_interrupt(std::string());
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < engines; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread &t : threads)
        t.join();
    return failed.load();
}

int run_batch(const options &opts, audio_format format)
{
    std::string error;
    const std::string directory = without_trailing_slash(opts.output);
    bool made = false;
    if (!make_directory(directory, made, error)) {
        complain(error);
        return exit_failed;
    }
    uint64_t total = 0;
    const std::vector<conversion> jobs = batch_jobs(opts, format, directory, total);
    // The voice is checked once before any engine starts.
    {
        prepared_engine check;
        int status = exit_not_spoken;
        if (!check.prepare(opts, error, status)) {
            complain(error);
            return status;
        }
    }
    shared_progress progress(total);
    const std::size_t failed = convert_jobs(opts, jobs, progress);
    progress.finish();
    if (failed == 0)
        return exit_spoken;
    complain(std::to_string(failed) + " of " + std::to_string(jobs.size()) + " files failed");
    return exit_failed;
}

} // namespace

bool wants_book_command(const options &opts)
{
    audio_format format = audio_format::wav;
    if (opts.chapters || opts.batch || !opts.format.empty() || opts.bitrate != 0)
        return true;
    if (opts.has_output && format_of_file(opts.output, format) && format != audio_format::wav)
        return true;
    return opts.has_input_file &&
           orvena_documents::document_kind_for(opts.input_file) != orvena_documents::document_kind::plain;
}

int run_book_command(const options &opts)
{
    if (opts.raw || !opts.words_file.empty() || opts.phonemes || opts.print_text) {
        complain("--raw, --words, --phonemes and --print-text go only with a WAV file of plain text or SSML");
        return exit_failed;
    }
    if (opts.chapters && opts.ssml) {
        complain("--chapters reads books and texts, not SSML documents");
        return exit_failed;
    }
    audio_format format = audio_format::wav;
    std::string error;
    const bool to_directory = opts.chapters || opts.batch;
    if (!chosen_format(opts, to_directory, format, error)) {
        complain(error);
        return exit_failed;
    }
    if (opts.batch)
        return run_batch(opts, format);

    conversion job;
    job.input = opts.has_input_file && opts.input_file != "-" ? opts.input_file : "";
    job.format = format;
    if (opts.has_output) {
        job.output = opts.output;
    } else if (!is_terminal(stdout)) {
        job.output = "-";
    } else {
        complain("give the file to write with -o FILE (a book or a compressed format is not played)");
        return exit_failed;
    }
    if (!check_output(opts, job, error)) {
        complain(error);
        return exit_failed;
    }
    prepared_engine engine;
    int status = exit_not_spoken;
    if (!engine.prepare(opts, error, status)) {
        complain(error);
        return status;
    }
    const uint64_t total = job.input.empty() ? 0 : size_of(job.input);
    job.weight_total = static_cast<double>(total);
    shared_progress progress(total);
    const bool ok = convert(engine.get(), opts, job, &progress, error);
    progress.finish();
    if (ok)
        return exit_spoken;
    complain(named_error(job.input, error));
    return error.find("nothing to speak") != std::string::npos ? exit_not_spoken : exit_failed;
}

} // namespace orvena_cli
