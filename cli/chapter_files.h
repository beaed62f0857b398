// The files of a book spoken chapter by chapter: "NN Title.EXT" for each
// chapter, safe as a file name whatever the title holds, and the playlist
// that lists them in order.
#pragma once

#include <string>
#include <vector>

namespace orvena_cli {

// "07 Title.opus": the number with as many digits as the count needs (two
// at least), the title with '/', '\' and control characters replaced, its
// blanks collapsed, cut (at a whole UTF-8 character) so that the name
// stays well within what file systems take; "Rozdział N" for a title with
// nothing left.
std::string chapter_file_name(std::size_t number, std::size_t count, const std::string &title,
                              const std::string &extension);

// An input's output in a directory: its name without directories and its
// last extension, then extension.
std::string batch_file_name(const std::string &input, const std::string &extension);

struct playlist_entry {
    std::string file;   // the name in the playlist's directory
    std::string title;
    double seconds = 0;
};

// An extended M3U playlist in UTF-8 (playlist.m3u8).
std::string playlist_text(const std::string &album, const std::string &author,
                          const std::vector<playlist_entry> &entries);

} // namespace orvena_cli
