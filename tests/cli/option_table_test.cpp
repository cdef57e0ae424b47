/*
 * Checks the CLI option table against itself and against the tool catalog. A key is either a bare
 * argument name or "tool.argument" for a row owned by one tool, and lookups for a tool prefer its
 * scoped row. The tests pin the row, kind and flag-exception counts, match each row's kind to the
 * schema of the property it serves, and cover flag lookup and the valid-options text built from a
 * tool's schema.
 */
#include "cli/option_table.h"
#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"

#include <gtest/gtest.h>

#include <set>

namespace wn::cli {
namespace {

using automation::ToolDefinition;
using platform::Json;

// A missing tool fails the current test and returns a static empty definition, so callers never
// dereference null.
const ToolDefinition& Tool(std::string_view name) {
    const ToolDefinition* tool = automation::FindTool(catalog::ToolCatalog(), name);
    EXPECT_NE(tool, nullptr) << name;
    static const ToolDefinition empty;
    return tool ? *tool : empty;
}

// 506 rows in all, 103 of them scoped across 56 tools; the kind counts sum to the same 506. Every
// flag starts with "--", and only array rows carry an item type.
TEST(OptionTable, HoldsEveryKeyOnceWithItsKind) {
    const CliOptionMap& table = CliOptionTable();
    EXPECT_EQ(table.size(), 506u);
    std::size_t scoped = 0;
    std::set<std::string> scopedTools;
    std::map<std::string, int> kinds;
    for (const auto& [key, option] : table) {
        const auto dot = key.find('.');
        if (dot != std::string::npos) {
            ++scoped;
            scopedTools.insert(key.substr(0, dot));
        }
        const std::string itemType(option.ItemType());
        ++kinds[std::string(option.Type()) + (itemType.empty() ? "" : " of " + itemType)];
        ASSERT_EQ(option.flag.rfind("--", 0), 0u) << key;
        EXPECT_EQ(itemType.empty(), option.Type() != "array") << key;
    }
    EXPECT_EQ(scoped, 103u);
    EXPECT_EQ(scopedTools.size(), 56u);
    const std::map<std::string, int> expected{
        {"boolean", 96},          {"integer", 125},       {"number", 120},        {"string", 141},        {"object", 3},
        {"array of integer", 12}, {"array of number", 2}, {"array of string", 5}, {"array of object", 2},
    };
    EXPECT_EQ(kinds, expected);
}

// The default flag is "--" plus the argument name after any tool prefix, with underscores turned
// into hyphens, so freeze_phase becomes --freeze-phase. 38 rows break that rule, color as
// --color-hex for example, and exactly four rows read their value from a file.
TEST(OptionTable, FlagsFollowTheArgumentNameExceptTheNamedRows) {
    std::size_t exceptions = 0;
    std::set<std::string> fileRows;
    for (const auto& [key, option] : CliOptionTable()) {
        const std::string argument = key.substr(key.find('.') == std::string::npos ? 0 : key.find('.') + 1);
        std::string byRule = "--";
        for (char c : argument) byRule.push_back(c == '_' ? '-' : c);
        if (option.flag != byRule) ++exceptions;
        if (option.FromFile()) fileRows.insert(key + " " + option.flag);
    }
    EXPECT_EQ(exceptions, 38u);
    EXPECT_EQ(fileRows,
              (std::set<std::string>{"add_mask_area.points --points-file", "edit_mask.definition --definition-file",
                                     "keep_ranges --keep-ranges-file", "set_media_beats.ticks --ticks-file"}));
    EXPECT_EQ(OptionFor("any", "sequence_id")->flag, "--sequence-id");
    EXPECT_EQ(OptionFor("set_transition", "freeze_phase")->flag, "--freeze-phase");
    EXPECT_EQ(OptionFor("add_blank_clip", "color")->flag, "--color-hex");
}

// Every row names a property that some tool of the catalog has (six generic rows excepted), and a row
// of a tool's property takes the kind of value the property's schema asks for.
TEST(OptionTable, RowsAgreeWithTheCatalog) {
    // These six bare rows must never end up serving a catalog property; the second loop enforces
    // that.
    const std::set<std::string> orphans{"tab_id", "job_id", "save", "before_clip_id", "timeline", "folder_id"};
    std::set<std::string> used;
    for (const ToolDefinition& tool : catalog::ToolCatalog()) {
        const Json& properties = tool.inputSchema.Get("properties");
        if (!properties.IsObject()) continue;
        for (const auto& [name, property] : properties.AsObject()) {
            const std::string scoped = tool.name + "." + name;
            const CliOptionMap& table = CliOptionTable();
            // The scoped key is recorded when the table has one, so used holds the row that
            // actually served the property.
            const std::string key = table.count(scoped) ? scoped : name;
            const CliOption* option = OptionFor(tool.name, name);
            if (!option) continue;
            used.insert(key);
            const std::string_view type = property.Get("type").StringView();
            if (type.empty()) continue;  // a schema without a type takes anything
            // File-backed rows typed as string are exempt from the type comparison.
            if (option->FromFile() && option->Type() == "string") continue;
            EXPECT_EQ(option->Type(), type) << scoped;
            if (option->Type() == "array" && property.Get("items").Get("type").IsString()) {
                EXPECT_EQ(option->ItemType(), property.Get("items").Get("type").StringView()) << scoped;
            }
        }
    }
    for (const auto& [key, option] : CliOptionTable()) {
        if (orphans.count(key)) {
            EXPECT_FALSE(used.count(key)) << key;
            continue;
        }
        // A scoped row must name a property in its own tool's schema; Tool reports a failure if
        // the tool itself is missing.
        if (key.find('.') != std::string::npos) {
            const std::string tool = key.substr(0, key.find('.'));
            EXPECT_TRUE(Tool(tool).inputSchema.Get("properties").Contains(key.substr(key.find('.') + 1))) << key;
        } else {
            EXPECT_TRUE(used.count(key)) << key << " names no property of any tool";
        }
    }
}

// A tool's own row wins, so --frame-rate is an integer for one capture tool and a number for the
// other. List flags use a singular form, such as --tick for ticks. File flags resolve only for
// tools with that row, "=value" and a different letter case are not matched, and match is left
// untouched on a miss.
TEST(OptionTable, FindCliOptionPrefersTheToolsOwnRow) {
    struct Case {
        std::string_view tool, flag;
        bool found;
        std::string name, type, itemType;
    };
    const Case cases[] = {
        {"add_lottie", "--lottie-json-file", true, "lottie_json", "string", ""},
        {"inspect_lottie", "--lottie-json-file", true, "lottie_json", "string", ""},
        {"frame_image", "--lottie-json-file", false, "", "", ""},
        {"capture_configure_source", "--frame-rate", true, "frame_rate", "integer", ""},
        {"capture_set_destination", "--frame-rate", true, "frame_rate", "number", ""},
        {"set_media_beats", "--tick", true, "ticks", "array", "integer"},
        {"set_media_beats", "--ticks-file", true, "ticks", "array", "integer"},
        {"add_markers", "--ticks-file", false, "", "", ""},
        {"set_clip_fade", "--fade-seconds", true, "seconds", "number", ""},
        {"add_markers", "--second", true, "seconds", "array", "number"},
        {"ui_tree", "--tab-id", true, "tab_id", "integer", ""},
        {"ui_tree", "--clip-id=3", false, "", "", ""},
        {"ui_tree", "--Clip", false, "", "", ""},
    };
    for (const Case& c : cases) {
        CliOptionMatch match{"untouched"};
        EXPECT_EQ(FindCliOption(c.tool, c.flag, &match), c.found) << c.tool << " " << c.flag;
        if (c.found) {
            EXPECT_EQ(match.name, c.name) << c.flag;
            ASSERT_NE(match.option, nullptr) << c.flag;
            EXPECT_EQ(match.option->Type(), c.type) << c.flag;
            EXPECT_EQ(match.option->ItemType(), c.itemType) << c.flag;
        } else {
            EXPECT_EQ(match.name, "untouched");
        }
    }
    EXPECT_TRUE(IsKnownFlag("--lottie-json-file"));
    EXPECT_TRUE(IsKnownFlag("--tab-id"));
    EXPECT_FALSE(IsKnownFlag("--clip-id=3"));
    EXPECT_FALSE(IsKnownFlag("--save-images"));
}

// One argument name can map to different flags and types per tool: for set_track_height, height is
// a number behind --track-height, while for capture_set_destination it is an integer. An unknown
// argument yields null.
TEST(OptionTable, OptionForLooksUpByKey) {
    EXPECT_EQ(OptionFor("add_lottie", "lottie_json")->flag, "--lottie-json");
    EXPECT_EQ(OptionFor("set_track_height", "height")->flag, "--track-height");
    EXPECT_EQ(OptionFor("set_track_height", "height")->Type(), "number");
    EXPECT_EQ(OptionFor("capture_set_destination", "height")->Type(), "integer");
    EXPECT_EQ(OptionFor("ui_tree", "no_such_argument"), nullptr);
}

TEST(OptionTable, ValidOptionsHints) {
    EXPECT_EQ(ValidOptionsHint(Tool("ui_tree")),
              "; valid options: --depth <depth>, --named-only [true|false|yes|no|1|0]");
    EXPECT_EQ(ValidOptionsHint(Tool("choreo_status")), "; choreo_status takes no options");
    EXPECT_EQ(ValidOptionsList(Tool("choreo_seek")), "--frame <frame>, --seconds <seconds>");
    const std::string lottie = ValidOptionsList(Tool("add_lottie"));
    EXPECT_EQ(lottie.substr(lottie.size() - std::string("--lottie-json-file <file>").size()),
              "--lottie-json-file <file>");
    const std::string beats = ValidOptionsList(Tool("set_media_beats"));
    EXPECT_NE(beats.find("--ticks-file <file>"), std::string::npos) << beats;

    // With no properties object the list is empty. Once properties exists, even empty,
    // add_lottie's file row is listed, so file rows come from the table and not from the schema's
    // properties.
    ToolDefinition bare;
    bare.name = "add_lottie";
    bare.inputSchema = Json::MakeObject();
    EXPECT_EQ(ValidOptionsList(bare), "");
    bare.inputSchema.Set("properties", Json::MakeObject());
    EXPECT_EQ(ValidOptionsList(bare), "--lottie-json-file <file>");
}

}  // namespace
}  // namespace wn::cli
