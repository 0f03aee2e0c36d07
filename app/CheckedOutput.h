// Output that never reports success while losing data: every write, flush
// and close is checked, and a file being replaced keeps its old contents
// unless the new ones were written in full. Plain POSIX, so any of the
// terminal tool's commands can use it.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace tellarby {

// Writes `bytes` to `path` and returns an error text naming the file, empty
// on success. "-" is standard output.
// A regular file (or a new one) is written to a temporary file in the same
// folder, synced, closed and renamed over the target only when all of it
// was written: on failure the target is left as it was and the temporary
// file removed, also when SIGINT, SIGTERM or SIGHUP interrupts the write
// (the signal then takes its course) and when a file size limit stops it.
// The new file keeps an existing file's permissions, and its owner and group
// where the system allows; a file the user may not write is refused, not
// replaced; a symbolic link is followed, not replaced. Anything else (a
// device such as /dev/full, a pipe, the file standard output already writes
// to) is written directly, never renamed over.
std::string writeFileAtomically(const std::string& path, std::string_view bytes);

// Whether writing to `path` writes to standard output: "-", /dev/stdout or
// the file standard output goes to.
bool isStandardOutput(const std::string& path);

// Flushes `out` and returns an error text naming it as `name`, empty when
// everything written to it so far has been accepted.
std::string flushOutput(std::ostream& out, const std::string& name);

// Writes `text` to `out` and flushes it. Returns an error text naming `out`
// as `name`, with the reason the failing write gave (a full disk, say), empty
// when every byte was taken.
std::string writeOutput(std::ostream& out, std::string_view text, const std::string& name);

// The last step of a program writing to std::cout: flushes it, then flushes
// and closes the C library's stdout, where buffered write errors (a full
// disk, /dev/full) finally show. Returns an error text, empty on success.
std::string closeStandardOutput();

}  // namespace tellarby
