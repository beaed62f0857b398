// The C calls of orvena_files.h over the command's conversion of one
// input: the request becomes the options the command would have parsed.
#include "files/orvena_files.h"

#include <cstring>
#include <string>

#include "cli/book_conversion.h"
#include "cli/output_format.h"
#include "cli/system.h"

namespace {

using orvena_cli::conversion;
using orvena_cli::options;

std::string text_or_empty(const char *text)
{
    return text != nullptr ? text : "";
}

int fail(const std::string &error, int result, char *message, std::size_t size)
{
    if (message != nullptr && size > 0) {
        const std::size_t length = error.size() < size - 1 ? error.size() : size - 1;
        std::memcpy(message, error.data(), length);
        message[length] = '\0';
    }
    return result;
}

options options_for(const orvena_file_request &request)
{
    options opts;
    opts.output = text_or_empty(request.output);
    opts.has_output = true;
    opts.format = text_or_empty(request.format);
    opts.bitrate = request.bitrate;
    opts.title = text_or_empty(request.title);
    opts.author = text_or_empty(request.author);
    if (request.input_file != nullptr) {
        opts.input_file = request.input_file;
        opts.has_input_file = true;
    } else {
        opts.text_arguments.emplace_back(request.text != nullptr ? request.text : "", request.text_length);
    }
    opts.ssml = request.ssml != 0;
    opts.chapters = request.chapters != 0;
    opts.literal = (request.flags & ORVENA_LITERAL) != 0;
    opts.flat_melody = (request.flags & ORVENA_FLAT_MELODY) != 0;
    opts.rate = request.settings.rate;
    opts.pitch = request.settings.pitch;
    opts.volume = request.settings.volume;
    opts.tempo = request.settings.tempo;
    return opts;
}

} // namespace

extern "C" int orvena_files_save(orvena_engine *engine, const orvena_file_request *request, char *message,
                                 std::size_t size)
{
    orvena_cli::leave_signals_to_the_host();
    if (engine == nullptr || request == nullptr || request->output == nullptr || request->output[0] == '\0')
        return fail("no engine, request or output", ORVENA_FILES_FAILED, message, size);
    if (request->chapters != 0 && request->ssml != 0)
        return fail("chapters are read from books and texts, not SSML documents", ORVENA_FILES_FAILED, message,
                    size);
    if (request->chapters != 0 && request->input_file == nullptr)
        return fail("chapters are read from a file, not from a text in memory", ORVENA_FILES_FAILED, message, size);
    const options opts = options_for(*request);
    conversion job;
    job.input = opts.input_file;
    job.output = opts.output;
    std::string error;
    if (!orvena_cli::chosen_format(opts, opts.chapters, job.format, error) ||
        !orvena_cli::check_output(opts, job, error))
        return fail(error, ORVENA_FILES_FAILED, message, size);
    if (request->on_phrase != nullptr)
        job.goes_on = [request] { return request->on_phrase(request->user) == 0; };
    if (orvena_cli::convert(engine, opts, job, nullptr, error))
        return ORVENA_FILES_SAVED;
    const bool nothing = error.find("nothing to speak") != std::string::npos;
    return fail(error, nothing ? ORVENA_FILES_NOTHING_TO_SPEAK : ORVENA_FILES_FAILED, message, size);
}

extern "C" int orvena_files_has_format(const char *name)
{
    orvena_encoding::audio_format format;
    return name != nullptr && orvena_cli::format_named(name, format) &&
                   orvena_encoding::audio_format_available(format)
               ? 1
               : 0;
}
