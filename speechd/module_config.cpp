/*
 * Reads option lines into a module_config whose fields start out empty. The path version only
 * loads the text and passes it to the parser, so both follow the same rules. When an option is
 * repeated, the later line wins.
 */
#include "speechd/module_config.h"

#include <fstream>
#include <sstream>

namespace orvena_speechd {

namespace {

std::string trimmed(const std::string &text)
{
    // Stripping '\r' too lets files with CRLF line ends parse the same way.
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return std::string();
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// A value as written: in double quotes (with \" and \\ inside), or up to a comment.
std::string value_of(const std::string &rest)
{
    const std::string text = trimmed(rest);
    if (text.empty() || text[0] != '"') {
        // Without quotes a '#' cuts the value even inside a word: /a#b gives /a.
        const std::size_t comment = text.find('#');
        return trimmed(comment == std::string::npos ? text : text.substr(0, comment));
    }
    std::string value;
    for (std::size_t i = 1; i < text.size(); ++i) {
        // The closing quote ends the value and whatever follows it is ignored; without one, the
        // value runs to the end of the line.
        if (text[i] == '"')
            break;
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        value += text[i];
    }
    return value;
}

} // namespace

module_config parse_module_config(const std::string &text)
{
    module_config config;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t space = line.find_first_of(" \t");
        // A name with no value leaves its field unchanged.
        if (space == std::string::npos)
            continue;
        const std::string name = line.substr(0, space);
        const std::string value = value_of(line.substr(space));
        if (name == "OrvenaVoiceDirectory")
            config.voice_directory = value;
        else if (name == "OrvenaVoicesDirectory")
            config.voices_directory = value;
        else if (name == "OrvenaPlayer")
            config.player = value;
        else if (name == "OrvenaAudioCopyDirectory")
            config.audio_copy_directory = value;
    }
    return config;
}

module_config read_module_config(const char *path)
{
    if (path == nullptr)
        return module_config{};
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    // A file that did not open adds nothing here, so the parser gets empty text.
    text << file.rdbuf();
    return parse_module_config(text.str());
}

} // namespace orvena_speechd
