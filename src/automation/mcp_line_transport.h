#pragma once
// The MCP server's wire: one message per line on a pair of streams. Lines are read with a bound on
// their length and written whole, one at a time, whichever thread writes them.

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>

#include "link/link_message.h"

namespace wn::automation {

// What one bounded line read produced.
enum class McpLineStatus { Line, TooLong, End };

// Reads one line (without its line feed and one trailing carriage return) holding at most maxBytes,
// counted after that carriage return is removed; a longer line is read to its end and thrown away, so
// memory stays bounded whatever the input. For such a line, overlongId (when given) receives the text
// of its top-level "id" value, found on the way by a scan that keeps nothing else (RequestIdScanner),
// or nothing.
[[nodiscard]] McpLineStatus ReadBoundedLine(std::istream& in, std::string& line,
                                            std::size_t maxBytes = link::kLinkMessageLimit,
                                            std::string* overlongId = nullptr);

// Writes lines to one stream, each followed by a line feed and flushed at once. Safe to share
// between threads: a line is never interleaved with another.
class McpLineWriter {
  public:
    explicit McpLineWriter(std::ostream& out) : out_(out) {}

    void WriteLine(std::string_view text);
    // One line made of these parts in order, written as they are: a large part is not copied first.
    void WriteLine(std::initializer_list<std::string_view> parts);

    // A write or flush has failed: the stream takes no more, so nothing written after reaches the client.
    bool Failed() const { return failed_.load(std::memory_order_acquire); }

  private:
    std::mutex mutex_;
    std::ostream& out_;
    std::atomic<bool> failed_{false};
};

// Switches the process's standard input to binary mode where the C runtime translates text (Windows),
// so a 0x1A byte inside a line is data and not the end of input. Nothing to do elsewhere. Without a
// standard input there is nothing to switch; the read loop then ends at once.
void ReadStandardInputAsBinary();

}  // namespace wn::automation
