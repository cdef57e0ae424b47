#include "automation/mcp_line_transport.h"

namespace wn::automation {

// POSIX streams carry bytes unchanged.
void ReadStandardInputAsBinary() {}

}  // namespace wn::automation
