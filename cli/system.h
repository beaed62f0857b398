// The few operating-system services the command needs, one file per
// platform (system_posix.cpp, system_win32.cpp).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace orvena_cli {

bool is_terminal(std::FILE *stream);
// A regular file that can be written anywhere: not a pipe, a terminal or
// a file opened for appending.
bool is_seekable_file(std::FILE *stream);
// Reads what is there, up to size bytes, without waiting for more once
// some has come. Returns the bytes read, 0 at the end, -1 on an error.
long read_some(std::FILE *stream, void *buffer, std::size_t size);
// Cuts the file open as stream back to size bytes and moves to its end.
bool truncate_file(std::FILE *stream, uint64_t size);
// Moves to offset in the file open as stream, also beyond 2 GB.
bool seek_file(std::FILE *stream, uint64_t offset);
// Size of the regular file open as stream, 0 when not known.
uint64_t file_size(std::FILE *stream);
// Directory holding the running executable, "" when unknown.
std::string executable_directory();
bool directory_holds_file(const std::string &directory, const char *name);
// Creates a new file with a unique name beginning with prefix (a path);
// returns the stream and sets path, or returns nullptr.
std::FILE *create_unique_file(const std::string &prefix, std::string &path);
// The directory part of path with its separator ("" for a bare name).
std::string directory_of(const std::string &path);
// What a file is, the same through every name (hard or symbolic link) it
// has: for one that does not exist yet, the directory it would be made in
// and its name there. Only regular files, FIFOs and files not yet made
// are compared: a terminal or /dev/null may well be input and output at
// once.
struct file_identity {
    enum class kind { unknown, absent, regular, fifo, other };
    kind what = kind::unknown;
    uint64_t device = 0;
    uint64_t inode = 0;   // of the file, or of the directory an absent one goes in
    std::string name;     // an absent file's name in that directory
};
// The file open as stream.
file_identity identity_of_stream(std::FILE *stream);
// The file at path, through symbolic links; unknown when there is none.
file_identity identity_of_file(const std::string &path);
// What stands where the command is to write a file.
struct target_facts {
    bool exists = false;
    bool regular = false;    // a regular file, reached through any symbolic links
    bool directory = false;
    bool linked = false;     // a regular file with further hard links
    bool writable = false;   // this process may write it
    int write_error = 0;     // why not (EACCES, EROFS)
    // Whether this process may make files in its directory, and rename
    // one over the file there (a sticky directory allows that only to
    // the file's owner).
    bool directory_writable = false;
    int directory_error = 0; // why not (EACCES, ENOENT, EROFS)
    bool renamable = false;
    std::string resolved;    // the file at the end of its symbolic links, which need
                             // not exist; else the path itself
    file_identity identity;
    bool foreign_link = false;  // refused: someone else's link in a sticky directory
};
// False (errno set) when path cannot be examined for another reason than
// that nothing is there: a loop of symbolic links, or one the system would
// not follow (someone else's link in a sticky directory open to all).
bool examine_target(const std::string &path, target_facts &facts);
// Opens an existing file that is not a regular file (a device, a FIFO)
// for writing, as the shell's > would; nullptr with errno set.
std::FILE *open_in_place(const std::string &path);
// Gives the file open as stream the permissions of the file at model and,
// where the process may, its owner and group.
void take_attributes_of(std::FILE *stream, const std::string &model);
// Writes the content of the file from over the file to, which keeps its
// identity (its other hard links, owner and permissions), then removes
// from. A copy of to's old content is kept meanwhile in a new file whose
// name begins with backup_prefix; a failure, or an interrupt on the way,
// puts the old content back whole before the command goes on or ends.
// False with errno set and note telling what became of the old content:
// left as it was when no copy of it could be made, put back, or (should
// even that fail) kept in the copy, which is then named.
bool copy_over(const std::string &from, const std::string &to, const std::string &backup_prefix,
               std::string &note);
// Puts a harmless stand-in in place of a standard stream that was closed
// when the command started, so that no file the command opens takes its
// number; writes to the stand-in of standard output or error fail.
void guard_standard_streams();
// Whether standard input and output were open when the command started.
bool standard_input_open();
bool standard_output_open();
// Whether stream is a pipe, FIFO or socket, whose reader may go.
bool may_lose_its_reader(std::FILE *stream);
// Whether stream is a pipe, FIFO or socket whose reader has gone, so that
// whatever is written to it is lost.
bool reader_has_gone(std::FILE *stream);
// Has a write to a pipe whose reader has gone fail (EPIPE) instead of
// ending the process, so that the command says so and cleans up.
void report_broken_pipes();
// Moves from over to, replacing to.
bool replace_file(const std::string &from, const std::string &to);
bool remove_file(const std::string &path);
// Flushes the stream's data to the disk.
bool sync_file(std::FILE *stream);
// The directory for temporary files, with a trailing separator.
std::string temporary_directory();
// Puts the standard streams into binary mode where that matters.
void use_binary_stdio();
// Removes path if the process is interrupted, until keep_on_interrupt
// takes it off the list again. A few paths at a time.
void remove_on_interrupt(const std::string &path);
void keep_on_interrupt(const std::string &path);
// For code of the command run inside another program, whose signals are
// its own: no handler is installed from then on, and a temporary file an
// interrupt leaves behind stays under its hidden name beside its target
// (the target untouched).
void leave_signals_to_the_host();

} // namespace orvena_cli
