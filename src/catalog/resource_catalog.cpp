#include "catalog/resource_catalog.h"

#include <iterator>
#include <utility>

namespace wn::catalog {

namespace {

// The pointers refer to string literals in kResourceRows, which have static storage, so they never
// dangle.
struct ResourceRow {
    const char* uri;
    const char* name;
    const char* title;
    const char* description;
    // The values range from 0.8 to 1.0. For example, the guide has 1.0 and the help book 0.8; each
    // value goes unchanged into annotations.priority.
    double priority;
};

// The row order becomes the order of the returned vector, and so the order clients see.
constexpr ResourceRow kResourceRows[] = {
    {"zorv://agent/guide", "agent-guide", "Zorvane Agent Guide",
     "Task-oriented map of every tool, selection rules, semantic verification, and editing recipes.", 1.0},
    {"zorv://help/book", "help-book", "Zorvane Help Book",
     "The complete in-app Help book with page IDs, sections, titles, and Markdown.", 0.8},
    {"zorv://help/creative-reference", "creative-reference", "Zorvane Creative Reference",
     "Generated help for every visual catalog entry and every Graphics wall item, with selection rules, commands, "
     "parameter keys, and verification guidance.",
     1.0},
    {"zorv://project/state", "project-state", "Open Project",
     "Project identity, folders, active sequence, modified state, and undo state.", 1.0},
    {"zorv://project/media", "project-media", "Project Media",
     "Imported media with stable IDs, paths, durations, streams, and availability.", 0.9},
    {"zorv://editor/transport", "editor-transport", "Editor Transport",
     "Viewer playheads, playback, marks, selection, active tool, and Timeline settings.", 1.0},
    {"zorv://editor/visual-catalog", "visual-catalog", "Visual Catalog",
     "Item-level behavior, commands, parameters, availability, and stable slugs for every effect, Look, transition, "
     "title layout, Graphic, sound, particle, backdrop, and title animation.",
     0.8},
    {"zorv://editor/smart-clips", "smart-clips", "Graphics",
     "The Graphics wall: every current title preset, package, backdrop, particle, and title motion with its "
     "behavior, tier, group, action, command, and stable slug.",
     0.9},
    {"zorv://editor/sequence", "editor-sequence", "Authored Sequence",
     "Active sequence with the first 100 clips and their titles, graphics, generated visuals, effects, transitions, "
     "and keyframes.",
     1.0},
    {"zorv://capture/devices", "capture-devices", "Capture Devices",
     "Displays, windows, cameras, audio endpoints, portals, and availability problems.", 0.8},
    {"zorv://capture/status", "capture-status", "Capture Status",
     "Capture rack sources, recording state, elapsed time, failures, and review state.", 0.9},
    {"zorv://export/status", "export-status", "Export Status",
     "Current and recent export jobs, progress, output paths, and failures.", 0.8},
};

}  // namespace

std::vector<automation::ResourceDefinition> BuildResourceCatalog() {
    std::vector<automation::ResourceDefinition> resources;
    // std::size of the built-in array is 12, so the push_back calls below never reallocate.
    resources.reserve(std::size(kResourceRows));
    for (const ResourceRow& row : kResourceRows) {
        automation::ResourceDefinition resource;
        resource.uri = row.uri;
        resource.name = row.name;
        resource.title = row.title;
        resource.description = row.description;
        // Every resource is declared as JSON, whatever its row says.
        resource.mimeType = "application/json";
        resource.annotations.audience = {"assistant"};
        resource.annotations.priority = row.priority;
        resources.push_back(std::move(resource));
    }
    return resources;
}

const std::vector<automation::ResourceDefinition>& ResourceCatalog() {
    // A function-local static is initialized once, even when several threads call at the same
    // time. Later calls return the same vector, and BuildResourceCatalog stays available for a
    // fresh copy.
    static const std::vector<automation::ResourceDefinition> catalog = BuildResourceCatalog();
    return catalog;
}

}  // namespace wn::catalog
