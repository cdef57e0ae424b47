#pragma once
// The agent guide's capability groups: which tools serve which purpose.

#include <set>
#include <string>

#include "platform/json.h"

namespace wn::catalog {

// The nineteen capability groups, in order (a part of BuildAgentGuide).
void BuildAgentGuideGroups(platform::Json& groups, std::set<std::string>& classified, platform::Json& unknown,
                           platform::Json& duplicates);

}  // namespace wn::catalog
