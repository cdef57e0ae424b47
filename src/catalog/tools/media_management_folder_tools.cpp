/*
 * Defines the Project-panel media, cache and folder tools. Each schema function assembles one
 * tool's JSON input schema from the shared builders and property helpers. kTools pairs each tool
 * name with its title, hint flags, one of those schema functions, and the description the caller
 * reads. The entries name schema functions rather than holding built schemas.
 * MediaManagementFolderTools hands the constant table out as a span.
 */
#include "catalog/tools/media_management_folder_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// A list of project ids other than media and clips, with the bounds every id list has.
Json ProjectIdsProperty(std::string text) {
    // Each id must be at least 1, and a list holds 1 to 4096 ids. An empty list is therefore
    // refused by the schema rather than meaning "none"; the caller should omit the property
    // instead.
    return ArraySchema(IntegerSchema({.minimum = 1}), {.minItems = 1, .maxItems = 4096, .text = std::move(text)});
}

// No member is required, so an empty object passes. Each enum has a keep value: "source" for the
// footage fields and "auto" for the colour fields. The stream index keeps its value at -1. Numeric
// overrides have no clearing value; frame_rate must lie in 1 to 240, so 0 is refused, and keeping
// the source rate means omitting the property.
Json InterpretFootageSchema() {
    return ObjectSchema(Properties({
        {"media_ids", MediaIdsProperty("Media items to interpret. Without this, the Project selection is used.")},
        {"frame_rate",
         NumberSchema({.minimum = 1.0, .maximum = 240.0, .text = "Override frame rate in fps. Omit to keep Source."})},
        {"pixel_aspect",
         NumberSchema({.minimum = 0.1, .maximum = 10.0, .text = "Override pixel aspect. Omit to keep Source."})},
        {"field_order", StringEnumSchema({"source", "progressive", "upper_first", "lower_first"},
                                         "Field order override. Defaults to source.")},
        {"alpha",
         StringEnumSchema({"source", "straight", "premultiplied", "ignore"}, "Alpha override. Defaults to source.")},
        {"rotation", StringEnumSchema({"source", "none", "clockwise90", "clockwise180", "clockwise270"},
                                      "Rotation override. Defaults to source.")},
        {"audio_channels", StringEnumSchema({"source", "mono", "stereo", "left", "right"},
                                            "Audio channel override. Defaults to source.")},
        {"audio_stream_index",
         IntegerSchema({.minimum = -1, .maximum = 64, .text = "Pinned audio stream. -1 or omitted keeps Source."})},
        {"color_matrix",
         StringEnumSchema({"auto", "rgb", "bt601", "bt709", "bt2020"}, "Color matrix override. auto keeps the probe.")},
        {"color_range", StringEnumSchema({"auto", "limited", "full"}, "Signal range override. auto keeps the probe.")},
        {"color_transfer", StringEnumSchema({"auto", "srgb", "bt1886", "gamma22", "linear", "pq", "hlg"},
                                            "Transfer function override. auto keeps the probe.")},
        {"color_primaries", StringEnumSchema({"auto", "bt601", "bt709", "bt2020", "dcip3"},
                                             "Color primaries override. auto keeps the probe.")},
        {"restore_source", BooleanSchema("Clear every override. Defaults to false.")},
    }));
}

// Nothing is required. Both sequence_id and media_ids are optional whatever scope is chosen, and
// destination is a plain string with no format bound in this schema.
Json ConsolidateMediaSchema() {
    return ObjectSchema(Properties({
        {"scope", StringEnumSchema({"used_in_sequence", "selected_in_project", "whole_project"},
                                   "Which files to copy. Defaults to used_in_sequence.")},
        {"sequence_id", SequenceIdProperty()},
        {"media_ids", MediaIdsProperty()},
        {"destination", StringSchema("Absolute destination folder. User files, never app data.")},
        {"transfer", StringEnumSchema({"copy", "move"},
                                      "copy leaves originals. move removes them after a successful "
                                      "copy. Defaults to copy.")},
        {"collision", StringEnumSchema({"skip", "numbered", "replace"},
                                       "What to do when the destination already has that name. Defaults to skip.")},
        {"apply", BooleanSchema("Copy and relink. Defaults to false, which only plans.")},
    }));
}

// The only member is optional, so an empty object asks for every eligible item.
Json OptimizeMediaSchema() {
    return ObjectSchema(Properties({
        {"media_ids", MediaIdsProperty("Optional stable media IDs from list_media. When omitted, every eligible video "
                                       "item is considered. Use IDs to retry only the failed Project rows the user "
                                       "selected.")},
    }));
}

// Only name is required. parent_bin_id starts at 1, so 0 cannot name the root; the caller should
// omit it instead.
Json CreateFolderSchema() {
    return ObjectSchema(
        Properties({
            {"name", StringSchema("Folder name. Leading and trailing whitespace is removed, and a blank name is "
                                  "refused.")},
            {"parent_bin_id",
             IntegerSchema({.minimum = 1, .text = "Parent folder from project_state. The project root when omitted."})},
        }),
        {"name"});
}

// Both the folder id and the new name are required.
Json RenameFolderSchema() {
    return ObjectSchema(Properties({
                            {"bin_id", FolderIdProperty()},
                            {"name", StringSchema("New folder name. Leading and trailing whitespace is removed, and "
                                                  "a blank name is refused.")},
                        }),
                        {"bin_id", "name"});
}

// Both the media id and the new name are required.
Json RenameMediaSchema() {
    return ObjectSchema(Properties({
                            {"media_id", MediaIdProperty()},
                            {"name", StringSchema("New Project-panel name. Leading and trailing whitespace is "
                                                  "removed, and a blank name is refused.")},
                        }),
                        {"media_id", "name"});
}

// Both members are required, and label_color spans 0 to 9. For example, 0 clears the label and 4
// selects the fourth swatch named in the text, Green.
Json SetMediaLabelColorSchema() {
    return ObjectSchema(
        Properties({
            {"media_ids", MediaIdsProperty()},
            {"label_color",
             IntegerSchema({.minimum = 0,
                            .maximum = 9,
                            .text = "Shared suite swatch slot. Zero clears the label; 1 through 9 are Red, Orange, "
                                    "Yellow, Green, Teal, Blue, Purple, Magenta, and Gray."})},
        }),
        {"media_ids", "label_color"});
}

// One description string serves both time forms so that they read alike. Only media_id is
// required. The schema itself lets at_seconds, at_ticks and clear appear together or all be
// absent; only the description states the one-of rule.
Json SetMediaPosterFrameSchema() {
    const std::string at =
        "Which frame of the item's own media to use, measured from the start of the file rather "
        "than from anywhere on a timeline.";
    return ObjectSchema(
        Properties({
            {"media_id", MediaIdProperty()},
            {"at_seconds", SecondsProperty(at)},
            {"at_ticks", TicksProperty(at)},
            {"clear", BooleanSchema("True clears the custom poster frame. Otherwise give exactly one of at_seconds or "
                                    "at_ticks.")},
        }),
        {"media_id"});
}

// Only media_ids is required. Leaving out remove_timeline_clips behaves as false, per its text.
Json DeleteMediaSchema() {
    return ObjectSchema(
        Properties({
            {"media_ids", MediaIdsProperty()},
            {"remove_timeline_clips",
             BooleanSchema("False, the default, refuses media used by any sequence. True explicitly permits deleting "
                           "those timeline clips in the same undo step. Locked rows are always refused.")},
        }),
        {"media_ids"});
}

// Only destination_bin_id is required, so an object naming no list passes the schema. The "at
// least one ID list" rule lives in the tool's description, not here. Sequence and folder lists
// share ProjectIdsProperty's bounds of 1 to 4096 ids, each at least 1.
Json MoveToFolderSchema() {
    return ObjectSchema(
        Properties({
            {"destination_bin_id",
             IntegerSchema({.minimum = 1, .text = "Destination folder from project_state, including the root."})},
            {"media_ids", MediaIdsProperty()},
            {"sequence_ids", ProjectIdsProperty("Sequences to move, from project_state.")},
            {"bin_ids",
             ProjectIdsProperty("Folders to move, from project_state. A folder cannot be moved inside itself.")},
        }),
        {"destination_bin_id"});
}

// Only bin_id is required, and recursive is an explicit opt-in.
Json DeleteFolderSchema() {
    return ObjectSchema(
        Properties({
            {"bin_id", FolderIdProperty()},
            {"recursive",
             BooleanSchema("False, the default, deletes only an empty folder. True explicitly permits deleting its "
                           "complete folder, media, and sequence subtree plus clips made from those items. The reply "
                           "lists the resolved set.")},
        }),
        {"bin_id"});
}

// Hints combine flags with |. The two status readers, cache_status and media_work_status, are
// kReadOnly. clear_caches, delete_media and delete_folder are kDestructive. consolidate_media and
// create_folder are the changing tools without kIdempotent. The four tools that take no arguments
// use EmptyObjectSchema.
constexpr ToolEntry kTools[] = {
    {.name = "interpret_footage",
     .title = "Interpret Footage",
     .hints = kChangesState | kIdempotent,
     .schema = InterpretFootageSchema,
     .description =
         "Set source interpretation on Project media items as one undo step. Each field is Source unless given. "
         "restore_source clears every override. Sequence settings stay independent. audio_stream_index pins "
         "which audio stream new placements read."},
    {.name = "consolidate_media",
     .title = "Consolidate Media",
     .hints = kChangesState,
     .schema = ConsolidateMediaSchema,
     .description =
         "Copy used media files into one folder and relink them. Dry-run by default. apply=true copies on a "
         "worker and relinks as one undo step after a successful copy. Failed files stay on the old path and are "
         "listed. Name is Consolidate Media, not Gather."},
    {.name = "optimize_media",
     .title = "Optimize Media",
     .hints = kChangesState | kIdempotent,
     .schema = OptimizeMediaSchema,
     .description =
         "Build playback-optimized derivatives for the project's video media, skipping anything that already has "
         "a current one. Returns how many items were queued; zero means everything is already optimized rather "
         "than that nothing happened. The work runs on a background queue, so this returns once the items are "
         "queued rather than once they are built. Runs whether or not Optimize Video on Import is enabled, "
         "because that preference is about import."},
    {.name = "clear_caches",
     .title = "Clear Caches",
     .hints = kChangesState | kDestructive,
     .schema = EmptyObjectSchema,
     .description =
         "Remove Zorvane's generated caches: optimized media, playback previews, waveform overviews, thumbnails, "
         "media probe results, and the resident RAM and decoder tiers. Projects, media files, and settings are "
         "not touched, and everything removed is rebuilt from the user's media when it is needed again. Any "
         "optimization still running is stopped first. Returns once the removal has started, not once it has "
         "finished, and refuses while one is already running. Stop one with cancel_clear_caches."},
    {.name = "cache_status",
     .title = "Cache Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Report what Zorvane's caches hold and what they are allowed to hold: optimized media, playback "
         "previews, waveform overviews, thumbnails, and media probe results, each as bytes used, files, and its "
         "budget. The resident intermediate RAM, parked decoder, and variable-rate frame-grid tiers report "
         "current bytes and entries beside their budgets, hit and eviction counters where available, and whether "
         "each is within its ceiling. Disk, resident, and combined totals stay separate. It also says where the "
         "bytes are and whether a clear is running. clear_caches could start one and nothing could read the "
         "result, so an agent that reclaimed forty gigabytes could not say so and could not decide whether "
         "clearing was worth doing."},
    {.name = "media_work_status",
     .title = "Media Work Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Report which media activity owns the video engines and what is waiting for a turn. Zorvane runs one "
         "media activity at a time in a fixed order: a foreground export, then playback, then rendering sequence "
         "previews, then a background export, then optimizing project media. Everything below the running one "
         "holds at a frame boundary and resumes where it stopped. Reports the running tier, the tiers waiting, "
         "whether playback is stopped because an export is running, and the frames playback has dropped. The "
         "drop counts belong with the ladder because the question this answers is whether background work is "
         "costing playback frames, and neither number says that alone."},
    {.name = "cancel_clear_caches",
     .title = "Cancel Clear Caches",
     .hints = kChangesState | kIdempotent,
     .schema = EmptyObjectSchema,
     .description = "Stop the running cache clear. The worker stops at its next file, so what has already been removed "
                    "stays removed and rebuilds when it is needed. Reports whether there was a clear to stop."},
    {.name = "create_folder",
     .title = "Create Folder",
     .hints = kChangesState,
     .schema = CreateFolderSchema,
     .description =
         "Add a folder to the Project panel through the same undoable command as New Folder. The reply returns "
         "the stable folder ID and its actual parent so project_state can read it back."},
    {.name = "rename_folder",
     .title = "Rename Folder",
     .hints = kChangesState | kIdempotent,
     .schema = RenameFolderSchema,
     .description =
         "Rename a Project-panel folder through the same one-step command as inline rename. The project root is "
         "not a user folder and is refused. project_state reads the new name back."},
    {.name = "rename_media",
     .title = "Rename Media",
     .hints = kChangesState | kIdempotent,
     .schema = RenameMediaSchema,
     .description =
         "Rename one Project-panel media item through the same undoable command as inline rename. list_media "
         "reads the new name back."},
    {.name = "set_media_label_color",
     .title = "Set Media Label Color",
     .hints = kChangesState | kIdempotent,
     .schema = SetMediaLabelColorSchema,
     .description =
         "Apply one shared suite label swatch to one or more Project-panel media items as a single undo step. "
         "List View shows a row accent, card views show a thumbnail stripe, and list_media reads the slot and "
         "name back."},
    {.name = "set_media_poster_frame",
     .title = "Set Media Poster Frame",
     .hints = kChangesState | kIdempotent,
     .schema = SetMediaPosterFrameSchema,
     .description = "Set or clear the custom thumbnail frame for one video item. The time is source-media time and is "
                    "clamped to the source duration. list_media reads the exact stored time back."},
    {.name = "delete_media",
     .title = "Delete Media",
     .hints = kChangesState | kDestructive,
     .schema = DeleteMediaSchema,
     .description =
         "Delete one or more loose Project-panel media items as one undo step. Media used by a sequence is "
         "refused unless remove_timeline_clips is true; the reply lists the removed clips, and locked rows are "
         "always refused."},
    {.name = "move_to_folder",
     .title = "Move To Folder",
     .hints = kChangesState | kIdempotent,
     .schema = MoveToFolderSchema,
     .description =
         "Move media, sequences, and folders into one Project-panel folder as one undoable edit. Give at least "
         "one ID list. Missing items, the root as a moving item, and folder cycles are refused before anything "
         "changes; the reply returns the destination's actual direct contents."},
    {.name = "delete_folder",
     .title = "Delete Folder",
     .hints = kChangesState | kDestructive,
     .schema = DeleteFolderSchema,
     .description =
         "Delete an empty Project-panel folder as one undo step. A nonempty folder is refused unless recursive "
         "is true, because its media, sequences, subfolders, and timeline clips are deleted with it. Locked "
         "timeline rows and deleting every project sequence are always refused in the same words as the Project "
         "panel."},
};

}  // namespace

// The span views the namespace-scope constant array, so its entries stay valid for the whole
// program and nothing is copied.
std::span<const ToolEntry> MediaManagementFolderTools() {
    return kTools;
}

}  // namespace wn::catalog
