#include "cli/cli_context.h"

namespace wn::cli {

// Replaced by the full usage text once the catalog and the option table exist.
void PrintUsage(std::ostream& out) {
    out << "Usage:\n"
           "  zorv --version [--json]\n"
           "  zorv tools [--json]\n"
           "  zorv guide [--json]\n"
           "  zorv user-guide [--json]\n"
           "  zorv mcp\n"
           "  zorv <tool-name> [options]\n";
}

}  // namespace wn::cli
