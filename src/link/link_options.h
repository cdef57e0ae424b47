#pragma once
// The options of one run of a link endpoint.

#include <cstdint>
#include <string>
#include <vector>

namespace wn::link {

struct LinkOptions {
    std::string applicationId;
    std::string sessionNonce;
    std::vector<std::string> capabilities;
    bool listen = false;
    std::uint64_t maxQueue = 256;
    std::int64_t pollIntervalMs = 100;
    std::int64_t heartbeatIntervalMs = 1000;
    // Connecting side only: when not 0, the process that owns the pipe must be this one, so a
    // same-user squatter on the name is refused before anything is written to it.
    std::uint64_t peerProcessId = 0;
};

}  // namespace wn::link
