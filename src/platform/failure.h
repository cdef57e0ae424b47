#pragma once
// The one error convention of every layer: an operation returns true on success; on failure it
// returns false and, when the caller asked for one, writes the reason.

#include <string>
#include <utility>

namespace wn::platform {

// Writes text into *error when error is not null; returns false, so a failure path reads
// `return Fail(error, "link endpoint is already running");`.
inline bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace wn::platform
