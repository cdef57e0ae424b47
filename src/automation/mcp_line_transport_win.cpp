#include "automation/mcp_line_transport.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace wn::automation {

void ReadStandardInputAsBinary() {
    // In text mode the runtime ends input at a 0x1A byte. A carriage return before the line feed
    // stays in binary mode; the line reader removes it.
    _setmode(_fileno(stdin), _O_BINARY);
}

}  // namespace wn::automation
