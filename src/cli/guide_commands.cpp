/*
 * Runs "zorv guide" and "zorv user-guide". Both commands share one option walker, which settles on
 * text output, JSON output or an early exit before any document is built, so help and bad options
 * cost nothing. The agent guide comes from the catalog and the help book from HelpBookJson. Each
 * is either dumped whole as JSON or summarised by a text writer that reads named fields of that
 * same JSON.
 */
#include "cli/guide_commands.h"

#include "catalog/agent_guide.h"
#include "cli/exit_codes.h"
#include "cli/help_book_json.h"
#include "cli/usage.h"
#include "platform/product_info.h"
#include "platform/text.h"

#include <cstdint>
#include <string>
#include <utility>

namespace wn::cli {

using platform::Json;

namespace {

// Written to standard output, with exit code 0, when a help word is given.
constexpr const char* kGuideUsage =
    "Usage:\n"
    "  zorv guide [--json]\n"
    "\n"
    "Prints the agent guide: what each group of tools is for,\n"
    "which tool to prefer, and the recipes. --json gives the\n"
    "complete guide, with every tool's description and each\n"
    "recipe's steps.\n";

constexpr const char* kUserGuideUsage =
    "Usage:\n"
    "  zorv user-guide [--json]\n"
    "\n"
    "Lists the topics of the in-app user guide by section.\n"
    "--json gives every topic's complete Markdown.\n";

// Text is the default, JsonForm means --json was seen, and Exit means help or an unknown word
// ended the command.
enum class OptionsOutcome { Text, JsonForm, Exit };

// Walks the options after the command word; on Exit, *exitCode holds the command's result.
OptionsOutcome ParseGuideOptions(const CliArgs& args, const char* usage, const char* unknownPrefix, CliStreams streams,
                                 int* exitCode) {
    // Walking starts at index 1 to skip the command word. --json may repeat, and the first help or
    // unknown word decides the outcome: "guide --json --bogus" writes "Unknown guide option:
    // --bogus" and returns 2.
    bool json = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            json = true;
        } else if (IsHelpArg(arg)) {
            streams.out << usage;
            *exitCode = kExitOk;
            return OptionsOutcome::Exit;
        } else {
            // The rejected word is passed through ValidUtf8 before it is echoed to the error
            // stream.
            streams.err << unknownPrefix << platform::ValidUtf8(arg) << "\n";
            *exitCode = kExitBadArguments;
            return OptionsOutcome::Exit;
        }
    }
    return json ? OptionsOutcome::JsonForm : OptionsOutcome::Text;
}

// Reads purpose, capability_groups (title, use_when, prefer, tools[].name) and recipes (id, title)
// from the guide JSON.
void WriteGuideText(const Json& guide, std::ostream& out) {
    out << platform::ApplyTextSubstitutions("Zorvane Agent Guide\n\n", platform::kProductInfo);
    out << guide.Get("purpose").AsString() << "\n\n";
    out << "Capabilities:\n";
    for (const Json& group : guide.Get("capability_groups").AsArray()) {
        out << "\n  " << group.Get("title").AsString() << "\n";
        out << "    Use when: " << group.Get("use_when").AsString() << "\n";
        out << "    Prefer: " << group.Get("prefer").AsString() << "\n";
        out << "    Tools:";
        bool first = true;
        for (const Json& tool : group.Get("tools").AsArray()) {
            // Tool names are joined with ", " after one space, so two tools print "Tools: a, b".
            // An empty list leaves "Tools:" bare.
            out << (first ? " " : ", ") << tool.Get("name").AsString();
            first = false;
        }
        out << "\n";
    }
    out << "\nRecipes:\n";
    for (const Json& recipe : guide.Get("recipes").AsArray())
        out << "  " << recipe.Get("id").AsString() << " - " << recipe.Get("title").AsString() << "\n";
    out << "\nUse `zorv guide --json` for complete tool descriptions, selection rules, and recipe steps.\n";
}

// A heading is printed whenever a page's section differs from the one before it. Pages are not
// regrouped, so a section that returns after another gets a second heading. Because lastSection
// starts empty, a first page with an empty section gets no heading.
void WriteUserGuideText(const Json& book, std::ostream& out) {
    std::string lastSection;
    const Json::Array& pages = book.Get("pages").AsArray();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Json& page = pages[i];
        std::string section = page.Get("section").AsString();
        if (section != lastSection) {
            // Puts a blank line between section blocks but not before the first one.
            if (i != 0) out << "\n";
            out << section << ":\n";
            lastSection = std::move(section);
        }
        out << "  " << page.Get("id").AsString() << " - " << page.Get("title").AsString() << "\n";
    }
    out << "\nUse `zorv user-guide --json` for the complete Markdown.\n";
}

}  // namespace

int RunGuideCommand(const CliArgs& args, CliStreams streams) {
    int exitCode = kExitOk;
    const OptionsOutcome outcome = ParseGuideOptions(args, kGuideUsage, "Unknown guide option: ", streams, &exitCode);
    if (outcome == OptionsOutcome::Exit) return exitCode;
    // Built only once the options have been accepted.
    const Json guide = catalog::BuildAgentGuide();
    if (outcome == OptionsOutcome::JsonForm) {
        streams.out << guide.Dump() << "\n";
        return kExitOk;
    }
    WriteGuideText(guide, streams.out);
    return kExitOk;
}

int RunUserGuideCommand(const CliArgs& args, CliStreams streams) {
    int exitCode = kExitOk;
    const OptionsOutcome outcome =
        ParseGuideOptions(args, kUserGuideUsage, "Unknown user-guide option: ", streams, &exitCode);
    if (outcome == OptionsOutcome::Exit) return exitCode;
    const Json book = HelpBookJson();
    if (outcome == OptionsOutcome::JsonForm) {
        streams.out << book.Dump() << "\n";
        return kExitOk;
    }
    WriteUserGuideText(book, streams.out);
    return kExitOk;
}

}  // namespace wn::cli
