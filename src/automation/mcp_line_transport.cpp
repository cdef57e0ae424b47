#include "automation/mcp_line_transport.h"

#include "automation/mcp_request_id.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace wn::automation {

McpLineStatus ReadBoundedLine(std::istream& in, std::string& line, std::size_t maxBytes, std::string* overlongId) {
    line.clear();
    if (overlongId) overlongId->clear();
    // One byte beyond the limit is kept so that a carriage return after a full-length line can go.
    const std::size_t keep = maxBytes + 1;
    bool overflow = false;
    bool any = false;
    char chunk[16384];
    // Only a line too long to keep is scanned for its id, from its first byte on.
    RequestIdScanner scanner;
    auto append = [&](std::streamsize count) {
        if (count <= 0) return;
        any = true;
        const std::size_t n = static_cast<std::size_t>(count);
        if (overflow) {
            if (overlongId) scanner.Feed(std::string_view(chunk, n));
            return;
        }
        const std::size_t room = keep - std::min(keep, line.size());
        const std::size_t take = std::min(room, n);
        // Grow by doubling, but never past what the limit can hold.
        if (line.size() + take > line.capacity()) {
            line.reserve(std::min(keep, std::max(line.capacity() * 2, line.size() + take)));
        }
        line.append(chunk, take);
        if (n > room) {
            overflow = true;
            if (overlongId) {
                scanner.Feed(line);
                scanner.Feed(std::string_view(chunk + take, n - take));
            }
        }
    };
    for (;;) {
        in.getline(chunk, sizeof chunk);
        const std::streamsize got = in.gcount();
        if (in.eof() || in.bad()) {
            append(got);
            if (!any) return McpLineStatus::End;
            break;
        }
        if (in.fail()) {  // the chunk filled before the line feed came
            append(got);
            in.clear();
            continue;
        }
        append(got - 1);  // gcount counted the line feed
        break;
    }
    if (!overflow && !line.empty() && line.back() == '\r') line.pop_back();
    if (!overflow && line.size() > maxBytes && overlongId) scanner.Feed(line);
    if (overflow || line.size() > maxBytes) {
        line.clear();
        if (overlongId) *overlongId = scanner.IdText();
        return McpLineStatus::TooLong;
    }
    return McpLineStatus::Line;
}

void McpLineWriter::WriteLine(std::string_view text) {
    WriteLine({text});
}

void McpLineWriter::WriteLine(std::initializer_list<std::string_view> parts) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (std::string_view part : parts) out_.write(part.data(), static_cast<std::streamsize>(part.size()));
    out_.put('\n');
    out_.flush();
    if (!out_) failed_.store(true, std::memory_order_release);
}

}  // namespace wn::automation
