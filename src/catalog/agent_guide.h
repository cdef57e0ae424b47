#pragma once
// The agent guide: a compiled-in JSON document that tells an agent which tool serves which purpose,
// with worked recipes and a self-check of how completely its groups cover the tool catalog.
// Built afresh from literals and the tool catalog on every call; the MCP server keeps the text it sends.

#include "platform/json.h"

#include <initializer_list>
#include <set>
#include <string>

namespace wn::catalog {

// The whole guide document ("zorv guide --json", resource zorv://agent/guide).
platform::Json BuildAgentGuide();

// A JSON array of the given texts, in order.
platform::Json StringListJson(std::initializer_list<const char*> texts);

// Appends one capability group to groups and records its tool names in the coverage bookkeeping:
// names missing from the catalog go to unknown, repeats of an already classified name to duplicates.
void BuildCapabilityGroup(platform::Json& groups, std::set<std::string>& classified, platform::Json& unknown,
                          platform::Json& duplicates, const char* id, const char* title, const char* useWhen,
                          const char* prefer, platform::Json verifyWith, std::initializer_list<const char*> tools);

}  // namespace wn::catalog
