/*
 * Checks the built tool catalog: its size and fixed order, each tool's hints, that it is built
 * once and shared across threads, and the input schemas its tools carry. ToolCatalog returns one
 * shared vector, and BuildToolCatalog builds a fresh one that lists the same. CatalogListingText
 * and FindCatalogTool give a listing text and single definitions that must match that vector.
 * Schemas are checked both as exact text and through automation::ValidateArguments, whose reasons
 * are compared word for word.
 */
#include "catalog/tool_catalog.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "automation/argument_validation.h"
#include "automation/tool_types.h"
#include "platform/json.h"

namespace wn::catalog {
namespace {

using automation::FindTool;
using automation::ToolDefinition;
using platform::Json;

// Looks a tool up in the shared catalog and throws on an unknown name, so a misspelt name in a row
// stops the test with a message instead of dereferencing nullptr.
const ToolDefinition& Tool(std::string_view name) {
    const ToolDefinition* tool = FindTool(ToolCatalog(), name);
    if (tool == nullptr) throw std::runtime_error("no tool " + std::string(name));
    return *tool;
}

// A malformed literal throws, so a broken row can't reach validation as an empty value.
Json Parse(std::string_view text) {
    Json value;
    std::string error;
    if (!Json::Parse(text, &value, &error)) throw std::runtime_error("bad test JSON: " + error);
    return value;
}

// For every tool, FindTool must return the address of that very element, which together with
// unique names means each lookup lands on its own entry. Every tool must also carry a title and a
// description.
TEST(ToolCatalog, HoldsEveryToolOnceAndFindsEachAtItsOwnPlace) {
    const std::vector<ToolDefinition>& tools = ToolCatalog();
    ASSERT_EQ(tools.size(), 277u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_TRUE(names.insert(tools[i].name).second) << "listed twice: " << tools[i].name;
        EXPECT_EQ(FindTool(tools, tools[i].name), &tools[i]) << tools[i].name;
        EXPECT_FALSE(tools[i].title.empty()) << tools[i].name;
        EXPECT_FALSE(tools[i].description.empty()) << tools[i].name;
    }
}

// Positions are counted from 1, so position 1 is tools[0]. The size assertion comes first so that
// position 277 can be indexed.
TEST(ToolCatalog, PlacesToolsInTheFixedOrder) {
    struct Place {
        std::size_t position;  // from 1
        const char* name;
    };
    const Place places[] = {
        {1, "project_state"}, {2, "list_media"},      {70, "set_favorite"}, {71, "add_mask"},
        {77, "mask_state"},   {78, "denoise_state"},  {134, "new_project"}, {183, "import_font"},
        {266, "redo"},        {267, "choreo_schema"}, {276, "ui_find"},     {277, "ui_tree"},
    };
    const std::vector<ToolDefinition>& tools = ToolCatalog();
    ASSERT_EQ(tools.size(), 277u);
    for (const Place& place : places) EXPECT_EQ(tools[place.position - 1].name, place.name) << place.position;
}

// Each hint is a bool added as 0 or 1. Flipping a hint on any tool moves one of these totals.
TEST(ToolCatalog, HintTotals) {
    int readOnly = 0, idempotent = 0, destructive = 0, images = 0;
    for (const ToolDefinition& tool : ToolCatalog()) {
        readOnly += tool.readOnly;
        idempotent += tool.idempotent;
        destructive += tool.destructive;
        images += tool.returnsImages;
    }
    EXPECT_EQ(readOnly, 45);
    EXPECT_EQ(idempotent, 160);
    EXPECT_EQ(destructive, 19);
    EXPECT_EQ(images, 8);
}

// The rows cover combinations the totals can't show. save_project_as is both destructive and
// idempotent, and denoise_state and mask_state are read only yet not idempotent.
TEST(ToolCatalog, HintsOfSingleTools) {
    struct Hints {
        const char* name;
        bool readOnly, idempotent, destructive, returnsImages;
    };
    const Hints cases[] = {
        {"project_state", true, true, false, false},   {"frame_image", true, true, false, true},
        {"copy_clips", false, true, false, false},     {"cut_clips", false, false, false, false},
        {"save_project_as", false, true, true, false}, {"speech_engine_remove", false, true, true, false},
        {"denoise_state", true, false, false, false},  {"text_to_speech", false, false, false, true},
        {"mask_state", true, false, false, false},     {"add_mask", false, false, false, false},
        {"choreo_load", false, true, false, false},    {"ui_tree", true, true, false, false},
    };
    for (const Hints& expected : cases) {
        const ToolDefinition& tool = Tool(expected.name);
        EXPECT_EQ(tool.readOnly, expected.readOnly) << expected.name;
        EXPECT_EQ(tool.idempotent, expected.idempotent) << expected.name;
        EXPECT_EQ(tool.destructive, expected.destructive) << expected.name;
        EXPECT_EQ(tool.returnsImages, expected.returnsImages) << expected.name;
    }
}

// Eight threads each record the address they get. Every one must equal the address taken before,
// so a catalog rebuilt per call or per thread would fail.
TEST(ToolCatalog, IsBuiltOnceAndShared) {
    const std::vector<ToolDefinition>* first = &ToolCatalog();
    std::vector<const std::vector<ToolDefinition>*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = &ToolCatalog(); });
    for (std::thread& thread : threads) thread.join();
    for (const auto* list : seen) EXPECT_EQ(list, first);
}

// A fresh build must list the same JSON as the shared catalog, so building gives the same result
// each time.
TEST(ToolCatalog, BuildGivesTheSameListEveryTime) {
    std::vector<ToolDefinition> again = BuildToolCatalog();
    EXPECT_EQ(automation::ToolListJson(again), automation::ToolListJson(ToolCatalog()));
}

// The paths that never hold the whole catalog give what it holds: the listing's bytes, and each
// tool's definition by name, one shared definition per name even when asked from many threads.
TEST(ToolCatalog, ToolsBuiltOneAtATimeMatchTheWholeCatalog) {
    // The listing text must match, byte for byte, the text built from the whole vector.
    EXPECT_EQ(CatalogListingText(), automation::ToolListingText(ToolCatalog()));
    std::vector<const ToolDefinition*> found(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Eight threads ask for the same tool at once, and all must get the same pointer.
        threads.emplace_back([&found, i] { found[i] = FindCatalogTool("add_markers"); });
    }
    for (std::thread& thread : threads) thread.join();
    for (const ToolDefinition* tool : found) EXPECT_EQ(tool, found.front());
    for (const ToolDefinition& whole : ToolCatalog()) {
        const ToolDefinition* alone = FindCatalogTool(whole.name);
        ASSERT_NE(alone, nullptr) << whole.name;
        // Each single definition must list the same as its entry in the whole catalog, compared
        // through the listed JSON.
        EXPECT_EQ(automation::ToolListJson({*alone}), automation::ToolListJson({whole}));
    }
    // An unknown name and an empty name both give nullptr rather than throwing.
    EXPECT_EQ(FindCatalogTool("no_such_tool"), nullptr);
    EXPECT_EQ(FindCatalogTool(""), nullptr);
}

TEST(ToolCatalog, MaskToolsShareOneDescriptionUnderTheirOwnTitles) {
    const char* names[] = {"add_mask",           "add_mask_area", "remove_mask_area", "edit_mask",
                           "set_mask_parameter", "remove_mask",   "mask_state"};
    const char* titles[] = {"Add Mask",           "Add Mask Area", "Remove Mask Area", "Edit Mask",
                            "Set Mask Parameter", "Remove Mask",   "Mask State"};
    const std::string& shared = Tool("add_mask").description;
    // rfind starting at position 0 returns 0 only when the shared text begins with this sentence.
    EXPECT_EQ(shared.rfind("Create, refine, animate, inspect, or remove a reusable clip alpha mask.", 0), 0u);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(Tool(names[i]).title, titles[i]);
        EXPECT_EQ(Tool(names[i]).description, shared) << names[i];
    }
}

// Both forms of a schema without arguments reach clients as they are.
TEST(ToolCatalog, SchemasWithoutArgumentsKeepTheirTwoForms) {
    // Both texts describe an object closed to extra keys. They differ only in whether an empty
    // properties map is written, and the listing keeps whichever form a tool has.
    const std::string bare = R"({"additionalProperties":false,"type":"object"})";
    const std::string withProperties = R"({"additionalProperties":false,"properties":{},"type":"object"})";
    for (const char* name : {"project_state", "undo", "redo", "list_fonts", "choreo_schema", "choreo_status"})
        EXPECT_EQ(Tool(name).inputSchema.Dump(), bare) << name;
    for (const char* name : {"new_project", "close_project", "denoise_state", "cancel_denoise"})
        EXPECT_EQ(Tool(name).inputSchema.Dump(), withProperties) << name;

    const Json listed = automation::ToolListJson(ToolCatalog());
    EXPECT_EQ(listed.At(0).Get("inputSchema").Dump(), bare);
    // Listing index 77 is position 78 in the fixed order, so the listing keeps catalog order.
    EXPECT_EQ(listed.At(77).Get("name").AsString(), "denoise_state");
    EXPECT_EQ(listed.At(77).Get("inputSchema").Dump(), withProperties);
}

TEST(ToolCatalog, SchemasTheCatalogAssembles) {
    struct Expected {
        const char* name;
        const char* schema;
    };
    const Expected cases[] = {
        {"save_diagnostics_package",
         R"({"additionalProperties":false,"properties":{"path":{"description":"Absolute destination .zip path.",)"
         R"("type":"string"}},"required":["path"],"type":"object"})"},
        {"speech_engine_remove",
         R"({"additionalProperties":false,"properties":{"confirm":{"description":"True confirms removal of Zorvane )"
         R"(managed Offline Speech files. False changes nothing.","type":"boolean"}},"type":"object"})"},
        {"preview_sound_effect",
         R"({"additionalProperties":false,"properties":{"sound_id":{"description":"Built-in sound id to hear, or )"
         R"(empty to stop preview.","type":"string"}},"required":["sound_id"],"type":"object"})"},
        {"convert_caption_to_effect",
         R"({"additionalProperties":false,"properties":{"clip_id":{"description":"The legacy Caption clip to )"
         R"(convert, from sequence_state.","minimum":1,"type":"integer"},"sequence_id":{"description":"Sequence )"
         R"(holding the clip, from project_state or sequence_state.","minimum":1,"type":"integer"}},)"
         R"("required":["sequence_id","clip_id"],"type":"object"})"},
    };
    // The exact text pins descriptions, bounds and the order of required names, which is the order
    // given, with sequence_id before clip_id, not sorted order.
    for (const Expected& expected : cases) EXPECT_EQ(Tool(expected.name).inputSchema.Dump(), expected.schema);

    const Json& transcript = Tool("set_transcript").inputSchema;
    EXPECT_EQ(transcript.Get("required").Dump(), R"(["sequence_id","clip_id","text"])");
    EXPECT_EQ(transcript.Get("properties").Get("clip_id").Get("description").AsString(),
              "The clip to act on, from sequence_state or from the result of the tool that created it.");

    const Json& cue = Tool("edit_transcript_cue").inputSchema;
    EXPECT_EQ(cue.Get("required").Dump(), R"(["sequence_id","clip_id","cue_index","operation"])");
    EXPECT_EQ(cue.Get("properties").Get("operation").Get("enum").Dump(),
              R"(["set_text","set_times","insert_before","insert_after","delete","split","merge","format",)"
              R"("reset_style"])");
    // The cue tool offers twelve properties, and only four of them are required.
    EXPECT_EQ(cue.Get("properties").Size(), 12u);

    const Json& denoise = Tool("denoise").inputSchema;
    EXPECT_EQ(denoise.Get("required").Dump(), R"(["sequence_id","clip_ids"])");
    // 4096 dumps with no fraction, consistent with maxItems being an integer.
    EXPECT_EQ(denoise.Get("properties").Get("clip_ids").Get("maxItems").Dump(), "4096");
}

// The assembled bounds, as argument validation enforces them.
TEST(ToolCatalog, AssembledBoundsHoldUnderValidation) {
    struct Call {
        const char* tool;
        const char* arguments;
        const char* message;  // empty: valid
    };
    // track_id 0 is accepted where clip_id 0 is refused, so the two ids have different minimums in
    // this tool. time_seconds is accepted at 86400 and refused just above it, so the maximum is
    // inclusive. Tools with either form of empty schema refuse any argument with the takes none
    // reason.
    const Call calls[] = {
        {"convert_caption_effect_to_titles", R"({"sequence_id":1,"clip_id":2,"effect_id":3,"track_id":0})", ""},
        {"convert_caption_effect_to_titles", R"({"sequence_id":1,"clip_id":0,"effect_id":3})",
         "`clip_id` takes a whole number no smaller than 1, and got 0."},
        {"convert_caption_effect_to_titles", R"({"sequence_id":1,"clip_id":2})", "`effect_id` is required."},
        {"add_sound_effect", R"({"sequence_id":1,"sound_id":"whoosh-air","time_seconds":86400})", ""},
        {"add_sound_effect", R"({"sequence_id":1,"sound_id":"whoosh-air","time_seconds":86400.5})",
         "`time_seconds` takes a number no larger than 86400, and got 86400.5."},
        {"denoise_state", R"({})", ""},
        {"denoise_state", R"({"clip_ids":[1]})", "There is no argument named `clip_ids`. This tool takes none."},
        {"project_state", R"({"x":1})", "There is no argument named `x`. This tool takes none."},
        {"speech_engine_remove", R"({})", ""},
        {"edit_transcript_cue", R"({"sequence_id":1,"clip_id":1,"cue_index":0,"operation":"shrink"})",
         "`operation` takes one of set_text, set_times, insert_before, insert_after, delete, split, merge, format, "
         "reset_style, and got `shrink`."},
    };
    for (const Call& call : calls) {
        std::string reason;
        // Tool throws on an unknown tool name, so a typo in a row stops the test rather than
        // validating against nothing.
        const bool valid = automation::ValidateArguments(Tool(call.tool).inputSchema, Parse(call.arguments), &reason);
        EXPECT_EQ(valid, std::string(call.message).empty()) << call.tool << " " << call.arguments;
        EXPECT_EQ(reason, call.message) << call.tool << " " << call.arguments;
    }
}

// Every property of every schema says what it is and has a type, the two things clients rely on.
TEST(ToolCatalog, EveryPropertyIsTypedAndDescribed) {
    // Checked on every tool, so a new tool with an open schema, a property without a type or
    // description, or a required name it doesn't define fails here.
    for (const ToolDefinition& tool : ToolCatalog()) {
        const Json& schema = tool.inputSchema;
        EXPECT_EQ(schema.Get("type").AsString(), "object") << tool.name;
        // IsBool is checked first, so the next expectation reads a real boolean rather than a
        // fallback value.
        EXPECT_TRUE(schema.Get("additionalProperties").IsBool()) << tool.name;
        EXPECT_FALSE(schema.Get("additionalProperties").AsBool(true)) << tool.name;
        for (const auto& [name, property] : schema.Get("properties").AsObject()) {
            EXPECT_FALSE(property.Get("type").AsString().empty()) << tool.name << "." << name;
            EXPECT_TRUE(property.Get("description").IsString()) << tool.name << "." << name;
        }
        for (const Json& required : schema.Get("required").AsArray())
            EXPECT_TRUE(schema.Get("properties").Contains(required.AsString())) << tool.name;
    }
}

}  // namespace
}  // namespace wn::catalog
