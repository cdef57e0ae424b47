/*
 * Assembles the agent guide document from literals and the tool catalog: fixed purpose and time
 * texts, operating rules, a table of the four catalogs, the capability groups and recipes built
 * elsewhere, and a coverage report. BuildCapabilityGroup is the shared step the groups use. It
 * resolves each named tool against ToolCatalog, copies that tool's title, description and flags
 * into the group, and records the name in a set of classified names or in the unknown or duplicate
 * lists. BuildAgentGuide reads that set only after every group has been built, which is what makes
 * the coverage report complete.
 */
#include "catalog/agent_guide.h"

#include "catalog/agent_guide_groups.h"
#include "catalog/agent_guide_recipes.h"

#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"

#include <cstdint>
#include <utility>

namespace wn::catalog {

using platform::Json;

namespace {

// Every entry has the same five members; contains is the only non-string one and is moved in, so
// callers pass it as a temporary.
Json CatalogEntry(const char* resource, const char* tool, const char* useWhen, Json contains,
                  const char* selectionRule) {
    Json entry = Json::MakeObject();
    entry.Set("resource", resource);
    entry.Set("tool", tool);
    entry.Set("use_when", useWhen);
    entry.Set("contains", std::move(contains));
    entry.Set("selection_rule", selectionRule);
    return entry;
}

// The four entries pair a resource URI with the tool that serves the same catalog. These names are
// not looked up in ToolCatalog, so a renamed tool would not show in coverage.
Json Catalogs() {
    Json catalogs = Json::MakeArray();
    catalogs.PushBack(CatalogEntry(
        "zorv://help/creative-reference", "creative_reference",
        "Choosing among effects, Looks, transitions, Graphic packages, particles, backdrops, title motion, and "
        "music visualizers by intended result.",
        StringListJson({"selection_rules", "visual_catalog", "smart_clips"}),
        "Start here for creative work. It is the complete generated reference with item descriptions, exact "
        "commands, parameter keys, availability, and verification guidance; visual_catalog with collections holds "
        "each item's full parameter contract."));
    catalogs.PushBack(CatalogEntry(
        "zorv://editor/smart-clips", "smart_clips",
        "The request is creative or outcome-based and the exact asset is not known.",
        StringListJson({"titles", "packages", "backdrops", "particles", "title_motion"}),
        "Search by the user's purpose. place_smart_clip reproduces activating a wall tile. When the tier is already "
        "known, prefer add_title, add_graphic, add_backdrop_clip, add_particle_clip, or set_title_animation "
        "directly."));
    catalogs.PushBack(CatalogEntry(
        "zorv://editor/visual-catalog", "visual_catalog",
        "Choosing an exact effect, look, transition, Graphic preset, sound, or title animation.",
        StringListJson(
            {"effects", "looks", "transitions", "title_layouts", "graphics", "graphic_sounds", "title_animations"}),
        "Use the catalog slug exactly. Prefer apply_look for a named look, apply_kinetic_move for a standard camera "
        "move, and add_transition for a cut. Use low-level parameter tools only for deliberate custom authoring. "
        "Name collections to read only the lists the task needs."));
    // The 100-clip first page and the clip_page member names are stated here only as text; nothing
    // in this file ties them to what the resource returns.
    catalogs.PushBack(CatalogEntry(
        "zorv://editor/sequence", "sequence_state",
        "Understanding or verifying what the active sequence is authored to show and play.",
        StringListJson({"format", "playhead", "tracks", "clips", "titles", "graphics", "generated_visuals", "effects",
                        "transitions", "keyframes", "markers", "captions"}),
        "The resource returns the first 100 clips with full authored state. When clip_page.has_more is true, "
        "continue with sequence_state and clip_page.next_offset."));
    return catalogs;
}

// A plain array of strings, kept in the order an agent should read them; nothing checks the tool
// names these rules mention.
Json OperatingRules() {
    return StringListJson({
        "Read project_state, list_media, transport_state, and the relevant catalog before the first mutation.",
        "Use IDs and slugs returned by Zorvane. Never invent a sequence, track, clip, media, effect, transition, "
        "marker, preset, or parameter identity.",
        "Prefer one high-level workflow tool over a series of low-level parameter writes when both express the same "
        "intent.",
        "For custom motion graphics, vector typography, and animation, write Bodymovin JSON, inspect the exact body "
        "with inspect_lottie, correct relevant skipped features, then pass it as lottie_json to add_lottie. Use "
        "Lottie text when typography belongs to the vector scene, add_title for an ordinary editable title, and "
        "add_captions with output=effect for live captions. Use export_settings with subtitle_source_track_id and "
        "subtitle_format for subtitle delivery. Do not rasterize generated vector animation to an image sequence.",
        "Use the mutation result to chain IDs, then re-read sequence_state or the documented status tool. A "
        "successful call is not visual approval.",
        "Use zorv://editor/sequence for authored appearance and timing. Use a screenshot only for pixel-level "
        "rendering judgment that semantic state cannot answer. Use frame_image for sequence pixels, ui_snapshot for "
        "editor chrome, and the poster tools for source or catalog pictures.",
        "Keep edits in small labeled undo steps. Read history_state before a multi-stage edit and after any refusal "
        "or recovery.",
        "Validate export before starting it, then poll export_status until a terminal result reports the actual "
        "output path or failure.",
    });
}

}  // namespace

// Keeps the initializer order; an empty list gives an empty array.
Json StringListJson(std::initializer_list<const char*> texts) {
    Json list = Json::MakeArray();
    for (const char* text : texts) list.PushBack(Json(text));
    return list;
}

void BuildCapabilityGroup(Json& groups, std::set<std::string>& classified, Json& unknown, Json& duplicates,
                          const char* id, const char* title, const char* useWhen, const char* prefer, Json verifyWith,
                          std::initializer_list<const char*> tools) {
    // ToolCatalog is fetched on each call and searched once per name with FindTool, so a group of
    // n names costs n linear catalog scans.
    const auto& catalog = ToolCatalog();
    Json group = Json::MakeObject();
    group.Set("id", id);
    group.Set("title", title);
    group.Set("use_when", useWhen);
    group.Set("prefer", prefer);
    group.Set("verify_with", std::move(verifyWith));
    Json entries = Json::MakeArray();
    for (const char* name : tools) {
        const automation::ToolDefinition* definition = automation::FindTool(catalog, name);
        // A name missing from the catalog is reported and skipped: it gets no entry in this group
        // and is never added to classified.
        if (definition == nullptr) {
            unknown.PushBack(Json(name));
            continue;
        }
        // A repeated name is still listed in this group's tools. The failed insert leaves the set
        // and classified_count unchanged, and only duplicates records it. For example, a name
        // given in two groups appears in both groups' tools and once in duplicates.
        if (!classified.insert(name).second) duplicates.PushBack(Json(name));
        Json entry = Json::MakeObject();
        // The entry's fields come from the catalog definition; its name equals the passed one,
        // because FindTool matched it byte for byte.
        entry.Set("name", definition->name);
        entry.Set("title", definition->title);
        entry.Set("what_it_does", definition->description);
        entry.Set("read_only", definition->readOnly);
        entry.Set("idempotent", definition->idempotent);
        entry.Set("destructive", definition->destructive);
        entries.PushBack(std::move(entry));
    }
    group.Set("tools", std::move(entries));
    groups.PushBack(std::move(group));
}

Json BuildAgentGuide() {
    Json guide = Json::MakeObject();
    guide.Set("schema_version", static_cast<std::int64_t>(1));
    guide.Set("application", "Zorvane");
    guide.Set("purpose",
              "Choose the smallest deterministic Zorvane workflow that produces the requested edit, then verify the "
              "authored result from semantic JSON.");
    // For example, 2.5 seconds is 2.5 × 254016000000 = 635040000000 ticks.
    guide.Set("time_contract",
              "Timeline identity is int64 ticks at 254016000000 ticks per second. Seconds are accepted for "
              "convenience; readback and chaining use ticks.");
    guide.Set("operating_rules", OperatingRules());
    guide.Set("catalogs", Catalogs());

    Json groups = Json::MakeArray();
    Json unknown = Json::MakeArray();
    Json duplicates = Json::MakeArray();
    std::set<std::string> classified;
    // The groups fill classified; the coverage computed below depends on this call having run
    // first.
    BuildAgentGuideGroups(groups, classified, unknown, duplicates);
    guide.Set("capability_groups", std::move(groups));
    // Recipes get none of the bookkeeping, so tool names inside recipes do not count toward
    // coverage.
    guide.Set("recipes", BuildAgentGuideRecipes());

    const auto& catalog = ToolCatalog();
    Json unclassified = Json::MakeArray();
    // Unclassified names are listed in catalog order. For example, with catalog tools a, b, c and
    // groups naming a, a and x, classified holds {a}, unclassified is [b, c], unknown is [x] and
    // duplicates is [a].
    for (const automation::ToolDefinition& tool : catalog) {
        if (classified.count(tool.name) == 0) unclassified.PushBack(Json(tool.name));
    }
    Json coverage = Json::MakeObject();
    // tool_count counts catalog entries and classified_count counts distinct found names. When
    // catalog names are distinct, their difference equals the length of unclassified_tools.
    coverage.Set("tool_count", static_cast<std::uint64_t>(catalog.size()));
    coverage.Set("classified_count", static_cast<std::uint64_t>(classified.size()));
    coverage.Set("unclassified_tools", std::move(unclassified));
    coverage.Set("unknown_tool_references", std::move(unknown));
    coverage.Set("duplicate_tool_references", std::move(duplicates));
    guide.Set("coverage", std::move(coverage));
    return guide;
}

}  // namespace wn::catalog
