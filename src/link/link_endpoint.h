#pragma once
// One side of the editor link: a worker thread that opens the pipe, greets, writes queued
// messages and heartbeats, reads lines, drops repeats and reconnects until stopped.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "link/link_message.h"
#include "link/link_options.h"

namespace wn::link {

class LinkEndpoint {
  public:
    LinkEndpoint();
    ~LinkEndpoint();
    LinkEndpoint(const LinkEndpoint&) = delete;
    LinkEndpoint& operator=(const LinkEndpoint&) = delete;

    [[nodiscard]] bool Start(LinkOptions options, std::string* error = nullptr);
    void Stop();
    // Queues one message; an empty id gets a new one. Hello, Heartbeat and non-object payloads are refused.
    [[nodiscard]] bool Send(LinkMessageKind kind, platform::Json payload, std::string id = {});
    std::vector<LinkMessage> Receive();
    bool IsConnected() const;
    // Blocks until the worker reports news for the owner (a message for Receive, the connection
    // made or lost, the worker ended) or the deadline passes; true when there was news. News that
    // came since the last wait ends the next one at once, so the owner looks, then waits.
    bool WaitForActivity(std::chrono::steady_clock::time_point deadline);
    std::string LastError() const;
    std::string EndpointName() const;

    class Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

// An incoming line longer than kLinkMessageLimit ends the connection with this text.
inline constexpr const char* kLinkSizeLimitError = "link message exceeds the size limit";

}  // namespace wn::link
