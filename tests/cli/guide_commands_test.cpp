/*
 * Runs the CLI in-process for the guide and user-guide commands and checks the exit code and each
 * output stream. RunCommand supplies an empty input and captures standard output and error
 * separately, so a test can require one of them to stay empty. The expected texts pin the usage
 * wording, the left-to-right option handling, the group and recipe counts and the exact topic
 * listing. The last test ties user-guide --json to HelpBookJson.
 */
#include "catalog/help_book.h"
#include "cli/help_book_json.h"
#include "cli/run_cli.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace wn::cli {
namespace {

using platform::Json;

struct CommandRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Each call gets fresh streams, so nothing written by one run leaks into the next.
CommandRun RunCommand(const CliArgs& args) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.code = RunCli(args, CliStreams{in, out, err});
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The first option that decides the outcome wins. A help flag before an unknown option prints
// usage with code 0, while an unknown option before a help flag fails with code 2. Option names
// are case-sensitive, and an empty argument is reported as unknown with nothing after the colon.
TEST(GuideCommands, OptionsAreReadLeftToRight) {
    const std::string guideUsage =
        "Usage:\n  zorv guide [--json]\n\nPrints the agent guide: what each group of tools is for,\n"
        "which tool to prefer, and the recipes. --json gives the\ncomplete guide, with every tool's description and "
        "each\nrecipe's steps.\n";
    const std::string userGuideUsage =
        "Usage:\n  zorv user-guide [--json]\n\nLists the topics of the in-app user guide by section.\n"
        "--json gives every topic's complete Markdown.\n";
    struct Case {
        CliArgs args;
        int code;
        std::string out;
        std::string err;
    } cases[] = {
        {{"guide", "--json", "--help"}, 0, guideUsage, ""},
        {{"guide", "-h", "--bogus"}, 0, guideUsage, ""},
        {{"guide", "--bogus", "--help"}, 2, "", "Unknown guide option: --bogus\n"},
        {{"guide", "--JSON"}, 2, "", "Unknown guide option: --JSON\n"},
        {{"user-guide", "--help"}, 0, userGuideUsage, ""},
        {{"user-guide", "--json", "x"}, 2, "", "Unknown user-guide option: x\n"},
        {{"user-guide", ""}, 2, "", "Unknown user-guide option: \n"},
    };
    for (const Case& c : cases) {
        const CommandRun run = RunCommand(c.args);
        // args[1] is the first option, which tells the cases apart; every case has at least two
        // arguments.
        EXPECT_EQ(run.code, c.code) << c.args[1];
        EXPECT_EQ(run.out, c.out) << c.args[1];
        EXPECT_EQ(run.err, c.err) << c.args[1];
    }
}

// A repeated --json still prints one document. The only newline must be the last character, so the
// JSON is compact, and matching Dump plus a newline shows the output is exactly the writer's form.
// Adding a capability group or recipe means updating the 19 and 6 counts.
TEST(GuideCommands, GuideJsonPrintsTheWholeDocumentOnce) {
    const CommandRun run = RunCommand({"guide", "--json", "--json"});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.err.empty());
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
    Json guide;
    std::string error;
    ASSERT_TRUE(Json::Parse(run.out, &guide, &error)) << error;
    EXPECT_EQ(guide.Get("capability_groups").Size(), 19u);
    EXPECT_EQ(guide.Get("recipes").Size(), 6u);
    EXPECT_EQ(guide.Dump() + "\n", run.out);
}

// Only the start, two group lines, the first recipe and the full tail are matched, so other groups
// and recipes can change without touching this test.
TEST(GuideCommands, GuideTextSummarisesGroupsAndRecipes) {
    const CommandRun run = RunCommand({"guide"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out.rfind("Zorvane Agent Guide\n\nChoose the smallest deterministic Zorvane workflow", 0), 0u);
    EXPECT_NE(run.out.find("\n  Project and Edit Orientation\n    Use when: Before planning,"), std::string::npos);
    EXPECT_NE(run.out.find("    Tools: project_state, list_media, sequence_state, describe_frame, transport_state\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\nRecipes:\n  quick_cut_trailer - Quick-Cut Trailer\n"), std::string::npos);
    const std::string tail =
        "  polish_and_deliver - Polish and Deliver an Existing Edit\n\n"
        "Use `zorv guide --json` for complete tool descriptions, selection rules, and recipe steps.\n";
    ASSERT_GE(run.out.size(), tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
}

// The whole listing is matched exactly, so any topic that is added, renamed or moved between
// sections must be changed here too.
TEST(GuideCommands, UserGuideTextListsTopicsBySection) {
    const CommandRun run = RunCommand({"user-guide"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              "Getting Started:\n"
              "  getting-started - Welcome\n"
              "  workspace - The Workspace\n"
              "  project-and-media - Projects and Media\n"
              "\n"
              "Editing:\n"
              "  timeline - Timeline\n"
              "  playback - Playback\n"
              "  effects - Effects, Looks, and Graphics\n"
              "\n"
              "Delivery:\n"
              "  export - Export\n"
              "\n"
              "Automation:\n"
              "  mcp - MCP and CLI\n"
              "  agent-workflows - Choosing Agent Tools\n"
              "  agent-creative - Graphics and Music\n"
              "  agent-trailers - Quick Cuts and Trailers\n"
              "\n"
              "Reference:\n"
              "  shortcuts - Keyboard\n"
              "  third-party-licenses - Third-Party Licenses\n"
              "\n"
              "Use `zorv user-guide --json` for the complete Markdown.\n");
}

// Each page has exactly four keys, with its wide-string fields converted to UTF-8, and
// schema_version must be an Int64, not a floating value. The expected prefix and suffix fix the
// dumped key order: "pages" before "schema_version", and "id" before "markdown".
TEST(GuideCommands, HelpBookJsonCarriesEveryPageAsUtf8) {
    const Json book = HelpBookJson();
    const auto pages = catalog::BuildHelpBook();
    EXPECT_EQ(book.Get("schema_version").GetKind(), Json::Kind::Int64);
    EXPECT_EQ(book.Get("schema_version").AsInt64(), 1);
    ASSERT_EQ(book.Get("pages").Size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Json& page = book.Get("pages").At(i);
        EXPECT_EQ(page.Size(), 4u);
        EXPECT_EQ(page.Get("id").AsString(), pages[i].id);
        EXPECT_EQ(page.Get("section").AsString(), platform::WideToUtf8(pages[i].section));
        EXPECT_EQ(page.Get("title").AsString(), platform::WideToUtf8(pages[i].title));
        EXPECT_EQ(page.Get("markdown").AsString(), platform::WideToUtf8(pages[i].markdown));
    }
    const std::string text = book.Dump();
    EXPECT_EQ(text.rfind(R"({"pages":[{"id":"getting-started","markdown":"# Welcome\n)", 0), 0u);
    const std::string end = R"(],"schema_version":1})";
    ASSERT_GT(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    // The user-guide --json line is this document.
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"user-guide", "--json"}, CliStreams{in, out, err}), 0);
    EXPECT_EQ(out.str(), text + "\n");
}

}  // namespace
}  // namespace wn::cli
