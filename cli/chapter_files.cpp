#include "cli/chapter_files.h"

#include <cmath>
#include <cstdio>

namespace orvena_cli {

namespace {

constexpr std::size_t most_title_bytes = 120;

std::string safe_title(const std::string &title)
{
    std::string safe;
    bool space = false;
    for (const char c : title) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == ' ') {
            space = true;
            continue;
        }
        if (space && !safe.empty())
            safe.push_back(' ');
        space = false;
        safe.push_back(c == '/' || c == '\\' ? '-' : c);
    }
    if (safe.size() > most_title_bytes) {
        std::size_t cut = most_title_bytes;
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0u) == 0x80u)
            --cut;
        safe.resize(cut);
    }
    while (!safe.empty() && (safe.back() == ' ' || safe.back() == '.'))
        safe.pop_back();
    return safe;
}

// A playlist line holds no line break.
std::string one_line(const std::string &text)
{
    std::string line;
    for (const char c : text)
        line.push_back(c == '\n' || c == '\r' ? ' ' : c);
    return line;
}

} // namespace

std::string chapter_file_name(std::size_t number, std::size_t count, const std::string &title,
                              const std::string &extension)
{
    int digits = 2;
    for (std::size_t limit = 100; count >= limit && digits < 20; limit *= 10)
        ++digits;
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%0*zu ", digits, number);
    std::string name = safe_title(title);
    if (name.empty())
        name = "Rozdział " + std::to_string(number);
    return prefix + name + extension;
}

std::string batch_file_name(const std::string &input, const std::string &extension)
{
    const std::size_t slash = input.rfind('/');
    std::string base = slash == std::string::npos ? input : input.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0)
        base.resize(dot);
    if (base.empty() || base == "." || base == "..")
        base = "speech";
    return base + extension;
}

std::string playlist_text(const std::string &album, const std::string &author,
                          const std::vector<playlist_entry> &entries)
{
    std::string text = "#EXTM3U\n";
    if (!album.empty())
        text += "#PLAYLIST:" + one_line(album) + "\n";
    for (const playlist_entry &e : entries) {
        const std::string who = author.empty() ? "" : one_line(author) + " - ";
        text += "#EXTINF:" + std::to_string(static_cast<long long>(std::lround(e.seconds))) + "," + who +
                one_line(e.title) + "\n" + e.file + "\n";
    }
    return text;
}

} // namespace orvena_cli
