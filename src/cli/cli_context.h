#pragma once
// The streams a command reads and writes: the real standard streams in zorv, string streams in tests.

#include <iostream>
#include <string>
#include <vector>

namespace wn::cli {

struct CliStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

using CliArgs = std::vector<std::string>;

}  // namespace wn::cli
