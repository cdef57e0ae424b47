// Prints the tool catalog on one line, in the form MCP clients receive from "tools/list", so that
// JSON Schema validators nobody here wrote can check every input schema.

#include <cstdio>
#include <string>

#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"

int main() {
    const std::string text = wn::automation::ToolListJson(wn::catalog::ToolCatalog()).Dump();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
