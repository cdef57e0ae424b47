/*
 * Checks the agent guide JSON built from the tool catalog: its top-level keys, the ordered
 * capability groups and recipes, and the coverage report. The tests also check that two builds
 * compare equal. Two helpers at the top flatten objects to key lists and arrays to string lists,
 * so whole shapes can be compared in one assertion. The last two tests call BuildCapabilityGroup,
 * BuildRecipeStep and BuildRecipe directly. They pass small inputs and trace how unknown names,
 * repeated names and empty texts are recorded.
 */
#include "catalog/agent_guide.h"
#include "catalog/agent_guide_recipes.h"

#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace wn::catalog {
namespace {

using platform::Json;

// Returns keys in the order the object yields them. Every expected key list in these tests is
// alphabetical, matching the order the dumps also show.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.AsObject()) keys.push_back(key);
    return keys;
}

// Reads each item with AsString, so an expectation built on this assumes the array holds only
// strings.
std::vector<std::string> Strings(const Json& array) {
    std::vector<std::string> out;
    for (const Json& item : array.AsArray()) out.push_back(item.AsString());
    return out;
}

TEST(AgentGuide, NineteenGroupsCoverEveryCatalogToolExactlyOnce) {
    const Json guide = BuildAgentGuide();
    const auto& catalog = ToolCatalog();
    const std::vector<std::pair<std::string, std::size_t>> groups = {
        {"orientation", 5},         {"project_media", 31},  {"sequence_setup", 25},  {"timeline_editing", 20},
        {"dialogue_editing", 7},    {"music_beats", 10},    {"smart_visuals", 18},   {"pixel_review", 5},
        {"titles_transcripts", 26}, {"effects_motion", 54}, {"transitions", 4},      {"audio_editing", 11},
        {"playback_previews", 13},  {"export", 12},         {"capture", 11},         {"audio_output", 2},
        {"narration", 9},           {"history", 3},         {"ui_choreography", 11},
    };
    const Json& listed = guide.Get("capability_groups");
    // ASSERT stops the test here, so the indexed loop below never reads past either list.
    ASSERT_EQ(listed.Size(), groups.size());
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Json& group = listed.At(i);
        EXPECT_EQ(group.Get("id").AsString(), groups[i].first);
        EXPECT_EQ(group.Get("tools").Size(), groups[i].second) << groups[i].first;
        EXPECT_EQ(Keys(group), (std::vector<std::string>{"id", "prefer", "title", "tools", "use_when", "verify_with"}));
        for (const Json& tool : group.Get("tools").AsArray()) {
            const std::string name = tool.Get("name").AsString();
            ++seen[name];
            // Each entry repeats the catalog's own title, description and flags.
            const automation::ToolDefinition* definition = automation::FindTool(catalog, name);
            // ASSERT rather than EXPECT, because the lines below dereference the definition.
            ASSERT_NE(definition, nullptr) << name;
            EXPECT_EQ(tool.Get("title").AsString(), definition->title);
            EXPECT_EQ(tool.Get("what_it_does").AsString(), definition->description);
            // The fallback passed to AsBool is the opposite of the catalog flag. A missing or
            // non-boolean field therefore fails instead of matching by accident. The same holds
            // for the next two lines.
            EXPECT_EQ(tool.Get("read_only").AsBool(!definition->readOnly), definition->readOnly);
            EXPECT_EQ(tool.Get("idempotent").AsBool(!definition->idempotent), definition->idempotent);
            EXPECT_EQ(tool.Get("destructive").AsBool(!definition->destructive), definition->destructive);
            EXPECT_EQ(Keys(tool), (std::vector<std::string>{"destructive", "idempotent", "name", "read_only", "title",
                                                            "what_it_does"}));
        }
    }
    EXPECT_EQ(catalog.size(), 277u);
    EXPECT_EQ(seen.size(), catalog.size());
    for (const automation::ToolDefinition& tool : catalog) EXPECT_EQ(seen[tool.name], 1) << tool.name;
}

TEST(AgentGuide, CoverageObjectReportsACompleteClassification) {
    const Json guide = BuildAgentGuide();
    // Compares the full coverage object as text: equal counts and three empty lists mean every
    // tool was placed once and no group named an unknown tool.
    EXPECT_EQ(guide.Get("coverage").Dump(),
              R"({"classified_count":277,"duplicate_tool_references":[],"tool_count":277,)"
              R"("unclassified_tools":[],"unknown_tool_references":[]})");
    const Json& coverage = guide.Get("coverage");
    // The dump alone cannot tell signed from unsigned numbers, so the kinds are checked directly.
    // The counts are unsigned and the schema version is signed.
    EXPECT_EQ(coverage.Get("tool_count").GetKind(), Json::Kind::Uint64);
    EXPECT_EQ(coverage.Get("classified_count").GetKind(), Json::Kind::Uint64);
    EXPECT_EQ(guide.Get("schema_version").GetKind(), Json::Kind::Int64);
    EXPECT_EQ(Keys(guide),
              (std::vector<std::string>{"application", "capability_groups", "catalogs", "coverage", "operating_rules",
                                        "purpose", "recipes", "schema_version", "time_contract"}));
    EXPECT_EQ(guide.Get("operating_rules").Size(), 8u);
    EXPECT_EQ(Strings(guide.Get("catalogs").At(3).Get("contains")).size(), 12u);
    std::vector<std::string> resources;
    // The four catalog entries must list their resources in this exact order.
    for (const Json& entry : guide.Get("catalogs").AsArray()) resources.push_back(entry.Get("resource").AsString());
    EXPECT_EQ(resources, (std::vector<std::string>{"zorv://help/creative-reference", "zorv://editor/smart-clips",
                                                   "zorv://editor/visual-catalog", "zorv://editor/sequence"}));
}

TEST(AgentGuide, RecipesComeInOrderWithTheirSteps) {
    const Json guide = BuildAgentGuide();
    const std::vector<std::pair<std::string, std::size_t>> recipes = {
        {"quick_cut_trailer", 13}, {"dialogue_first_cut", 7}, {"beat_driven_promo", 7},
        {"music_visualizer", 6},   {"custom_lottie", 5},      {"polish_and_deliver", 9},
    };
    const Json& listed = guide.Get("recipes");
    ASSERT_EQ(listed.Size(), recipes.size());
    const auto& catalog = ToolCatalog();
    // Each recipe must carry exactly the five keys, and every step must carry all four keys. Each
    // step must also name a tool that FindTool locates in the catalog.
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Json& recipe = listed.At(i);
        EXPECT_EQ(recipe.Get("id").AsString(), recipes[i].first);
        EXPECT_EQ(Keys(recipe), (std::vector<std::string>{"expected_result", "id", "steps", "title", "use_when"}));
        ASSERT_EQ(recipe.Get("steps").Size(), recipes[i].second) << recipes[i].first;
        for (const Json& step : recipe.Get("steps").AsArray()) {
            EXPECT_EQ(Keys(step), (std::vector<std::string>{"purpose", "tool", "use_result", "verify"}));
            EXPECT_NE(automation::FindTool(catalog, step.Get("tool").StringView()), nullptr)
                << step.Get("tool").AsString();
        }
    }
    // Index 12 is the last of the first recipe's 13 steps.
    EXPECT_EQ(listed.At(0).Get("steps").At(12).Get("tool").AsString(), "export_sequence");
    EXPECT_EQ(listed.At(4).Get("steps").At(1).Get("tool").AsString(), "inspect_lottie");
}

TEST(AgentGuide, TwoCallsGiveEqualDocuments) {
    // Relies on Json equality, so any order-dependent or varying content between builds would fail
    // here.
    EXPECT_TRUE(BuildAgentGuide() == BuildAgentGuide());
}

TEST(AgentGuide, CapabilityGroupRecordsUnknownAndRepeatedNames) {
    Json groups = Json::MakeArray();
    Json unknown = Json::MakeArray();
    Json duplicates = Json::MakeArray();
    std::set<std::string> classified;
    // Trace of the first group: the first project_state is classified and no_such_tool is unknown.
    // The second project_state is a duplicate, yet it still gets a tool entry, giving 2 tools.
    BuildCapabilityGroup(groups, classified, unknown, duplicates, "a", "A", "when", "prefer",
                         StringListJson({"sequence_state"}), {"project_state", "no_such_tool", "project_state"});
    // Trace of the second group: Project_State is unknown, because lookup is case-sensitive.
    // project_state is a duplicate, since classification carries across groups. no_such_tool is
    // recorded as unknown a second time, and list_media is classified. That leaves 2 tool entries.
    BuildCapabilityGroup(groups, classified, unknown, duplicates, "b", "B", "when", "prefer", StringListJson({}),
                         {"Project_State", "project_state", "no_such_tool", "list_media"});
    EXPECT_EQ(Strings(unknown), (std::vector<std::string>{"no_such_tool", "Project_State", "no_such_tool"}));
    EXPECT_EQ(Strings(duplicates), (std::vector<std::string>{"project_state", "project_state"}));
    EXPECT_EQ(classified, (std::set<std::string>{"list_media", "project_state"}));
    // Repeats still get an entry; unknown names get none.
    EXPECT_EQ(groups.At(0).Get("tools").Size(), 2u);
    EXPECT_EQ(groups.At(1).Get("tools").Size(), 2u);
    // An empty verify list still appears as an empty array, not as a missing or null value.
    EXPECT_TRUE(groups.At(1).Get("verify_with").IsArray());
    EXPECT_EQ(groups.At(1).Get("verify_with").Size(), 0u);
    const Json& entry = groups.At(0).Get("tools").At(0);
    EXPECT_TRUE(entry.Get("read_only").AsBool());
    EXPECT_TRUE(entry.Get("idempotent").AsBool());
    // Fallback true makes a missing destructive field fail this check rather than pass.
    EXPECT_FALSE(entry.Get("destructive").AsBool(true));
}

TEST(AgentGuide, RecipeStepLeavesOutEmptyTexts) {
    // Both a null pointer and an empty string leave their key out entirely.
    const Json bare = BuildRecipeStep("undo", "Take it back.", nullptr, "");
    EXPECT_EQ(bare.Dump(), R"({"purpose":"Take it back.","tool":"undo"})");
    const Json full = BuildRecipeStep("undo", "p", "u", "v");
    EXPECT_EQ(full.Dump(), R"({"purpose":"p","tool":"undo","use_result":"u","verify":"v"})");
    Json recipes = Json::MakeArray();
    // A recipe with no steps still writes an empty steps array.
    BuildRecipe(recipes, "empty", "Empty", "never", "nothing", {});
    EXPECT_EQ(recipes.Dump(),
              R"([{"expected_result":"nothing","id":"empty","steps":[],"title":"Empty","use_when":"never"}])");
}

}  // namespace
}  // namespace wn::catalog
