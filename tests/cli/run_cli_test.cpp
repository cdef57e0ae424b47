/*
 * Runs the command-line entry point RunCli on in-memory streams and checks the exit code, standard
 * output and standard error for each case. RunArgs covers the version command, the help forms, the
 * empty argument list and exact command-word matching. The output-failure test instead calls
 * RunCli directly with an output stream whose writes all fail. The exit codes seen here are 0 for
 * printed version or help, 2 for usage errors and unknown tools, and 6 when standard output cannot
 * be written.
 */
#include "cli/run_cli.h"
#include "cli/usage.h"
#include "platform/app_identity.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// One finished run: the exit code and everything written to each output stream.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// RunCli gets an empty input stream, and both outputs are captured as strings, so no case can
// block on input.
CliRun RunArgs(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    int code = wn::cli::RunCli(args, wn::cli::CliStreams{in, out, err});
    return {code, out.str(), err.str()};
}

// The expected line for the JSON version form: keys in alphabetical order and a trailing newline.
constexpr const char* kVersionJson =
    "{\"build\":10110,\"engine_build\":10110,\"engine_version\":\"1.1.1\",\"file_version\":\"1.1.1.0\","
    "\"version\":\"1.1.1\"}\n";

TEST(VersionCommand, PrintsTextOrJsonByTheSecondArgumentOnly) {
    struct Row {
        std::vector<std::string> args;
        const char* out;
    };
    // JSON is chosen only when the second word is exactly "--json"; words after it are ignored.
    // "json", "--JSON", or "--json" in third place each give the text line. Every row exits 0 with
    // nothing on standard error.
    const Row rows[] = {
        {{"--version"}, "Zorvane 1.1.1 (build 10110)\n"},
        {{"-V"}, "Zorvane 1.1.1 (build 10110)\n"},
        {{"--version", "--json"}, kVersionJson},
        {{"-V", "--json"}, kVersionJson},
        {{"--version", "--json", "trailing"}, kVersionJson},
        {{"--version", "json"}, "Zorvane 1.1.1 (build 10110)\n"},
        {{"--version", "--JSON"}, "Zorvane 1.1.1 (build 10110)\n"},
        {{"--version", "x", "--json"}, "Zorvane 1.1.1 (build 10110)\n"},
    };
    for (const Row& row : rows) {
        CliRun run = RunArgs(row.args);
        EXPECT_EQ(run.code, 0) << row.args[0];
        EXPECT_EQ(run.out, row.out) << row.args.size();
        EXPECT_EQ(run.err, "");
    }
}

// Standard output on a full disk: every write and every flush fails.
class FullBuffer : public std::streambuf {
  protected:
    // With eof from overflow and zero from xsputn, each character and each block written is
    // refused, so the ostream records a failed write.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Dispatch, OutputThatCannotBeWrittenFailsEveryCommandAlike) {
    // The list includes the empty argument list and several help forms. Whatever each would print,
    // each must exit 6 with the same one line on standard error.
    const std::vector<std::vector<std::string>> commands = {
        {"--version"}, {"--version", "--json"}, {"tools"}, {"tools", "--json"},   {"guide", "--json"}, {"user-guide"},
        {"--help"},    {"tools", "--help"},     {},        {"ui_tree", "--help"},
    };
    for (const auto& args : commands) {
        std::istringstream in;
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(wn::cli::RunCli(args, wn::cli::CliStreams{in, out, err}), 6) << args.size();
        EXPECT_EQ(err.str(), "zorv: standard output could not be written\n");
    }
}

// "--help" and "-h" after tools or mcp each print that command's own usage text and exit 0.
TEST(Dispatch, TwoWordHelpFormsOfToolsAndMcp) {
    const std::string tools =
        "Usage:\n  zorv tools [--json]\n\nLists every tool with its options. --json gives the tool\n"
        "table with each tool's input schema.\n";
    const std::string mcp =
        "Usage:\n  zorv mcp\n\nRuns the zorvane MCP server over standard input and\n"
        "output, for an MCP client to start. Tool calls reach the\nZorvane that is running.\n";
    for (const char* help : {"--help", "-h"}) {
        CliRun t = RunArgs({"tools", help});
        EXPECT_EQ(t.code, 0);
        EXPECT_EQ(t.out, tools);
        CliRun m = RunArgs({"mcp", help});
        EXPECT_EQ(m.code, 0);
        EXPECT_EQ(m.out, mcp);
    }
}

// With no arguments the usage goes to standard output and the run exits 2. "--help" followed by
// extra words prints the same text but exits 0.
TEST(Dispatch, NoArgumentsPrintsUsageOnStdoutAndFails) {
    CliRun run = RunArgs({});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out.rfind("Usage:\n  zorv --version [--json]\n", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");

    CliRun help = RunArgs({"--help", "extra", "words"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, run.out);
}

TEST(Dispatch, CommandWordsAreExact) {
    // Near misses of command words are tool names, which the tool path refuses as unknown.
    for (const char* word : {"-v", "--json", "Tools", "--HELP", "-H"}) {
        // The trailing "--version" shows that a later command word does not rescue a near miss.
        // rfind(..., 0) == 0 checks that standard output starts with the usage text.
        CliRun run = RunArgs({word, "--version"});
        EXPECT_EQ(run.code, 2) << word;
        // One line on stderr; the usage goes to stdout.
        EXPECT_EQ(run.out.rfind("Usage:\n  zorv --version [--json]\n", 0), 0u) << word;
        EXPECT_EQ(run.err, std::string("Unknown tool: ") + word + "\n") << word;
    }
}

// Only the two exact spellings count. A trailing space, a changed case, a prefix or suffix, the
// empty string and the bare word all fail.
TEST(Dispatch, IsHelpArgIsExact) {
    EXPECT_TRUE(wn::cli::IsHelpArg("--help"));
    EXPECT_TRUE(wn::cli::IsHelpArg("-h"));
    for (const char* near : {"--help ", "-help", "--h", "-H", "", "--helpx", "help"})
        EXPECT_FALSE(wn::cli::IsHelpArg(near)) << near;
}

}  // namespace
