#include "catalog/tools/orientation_picture_history_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json ListMediaSchema() {
    return InterimSchema({
        {"audio_only", Interim::Boolean},
        {"media_id", Interim::Integer},
        {"include_beats", Interim::Boolean},
    });
}

Json SequenceStateSchema() {
    return InterimSchema({
        {"sequence_id", Interim::Integer},
        {"include_clips", Interim::Boolean},
        {"clip_offset", Interim::Integer},
        {"clip_limit", Interim::Integer},
        {"include_markers", Interim::Boolean},
    });
}

Json DescribeFrameSchema() {
    return InterimSchema({
        {"sequence_id", Interim::Integer},
        {"at_ticks", Interim::Integer},
        {"at_seconds", Interim::Number},
    });
}

Json FrameImageSchema() {
    return InterimSchema({
        {"sequence_id", Interim::Integer},
        {"at_ticks", Interim::Integer},
        {"at_seconds", Interim::Number},
        {"use_original_media", Interim::Boolean},
        {"include_layout", Interim::Boolean},
        {"format", Interim::String},
        {"max_width", Interim::Integer},
        {"quality", Interim::Integer},
    });
}

Json UiSnapshotSchema() {
    return InterimSchema({
        {"window", Interim::String},
        {"panel_id", Interim::String},
        {"format", Interim::String},
        {"max_width", Interim::Integer},
        {"quality", Interim::Integer},
    });
}

Json ClipFilmstripImageSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"tile_count", Interim::Integer},
            {"max_width", Interim::Integer},
        },
        {"sequence_id", "clip_id"});
}

Json MediaPosterImageSchema() {
    return InterimSchema(
        {
            {"media_id", Interim::Integer},
            {"max_width", Interim::Integer},
        },
        {"media_id"});
}

Json CatalogPosterImageSchema() {
    return InterimSchema(
        {
            {"tier", Interim::String},
            {"slug", Interim::String},
            {"max_width", Interim::Integer},
        },
        {"tier", "slug"});
}

constexpr ToolEntry kTools[] = {
    {.name = "project_state",
     .title = "Project State",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Inspect the open Zorvane project: name, path, modified state, whether a save is still writing (saving) "
         "and how the last one ended (last_save), counts, folders and their item relationships, sequence kinds, "
         "the active sequence, and undo state."},
    {.name = "list_media",
     .title = "List Media",
     .hints = kReadOnly | kIdempotent,
     .schema = ListMediaSchema,
     .description =
         "List the media items in the open project with their stable IDs, paths, durations, stream counts, "
         "source availability, exact offline reason and recovery detail, optimized-media state, and "
         "stabilization state. Request include_beats for the exact stored source ticks and their seconds "
         "spelling. stabilization reports whether a camera path was asked for, the state of that measurement, "
         "how far a running walk has got, whether the path is stale against the file behind the item now, the "
         "reason it failed or was stopped, and the model, sample count, frame rate, and analyzed size of the "
         "path itself. It is the readback to poll after analyze_stabilization."},
    {.name = "sequence_state",
     .title = "Sequence State",
     .hints = kReadOnly | kIdempotent,
     .schema = SequenceStateSchema,
     .description =
         "Inspect one sequence: kind, format, tracks, clips, markers, in and out points, work area, and "
         "playhead. Defaults to the active sequence. Clip details are paged; continue from clip_page.next_offset "
         "while clip_page.has_more is true."},
    {.name = "describe_frame",
     .title = "Describe Frame",
     .hints = kReadOnly | kIdempotent,
     .schema = DescribeFrameSchema,
     .description =
         "Describe what is on screen at one timeline instant: the composited layers in the order they are drawn, "
         "bottom first, each with the rectangle its picture occupies in sequence pixels, the four corners of "
         "that rectangle when it is rotated, its opacity, its blend mode, and the source it is sampled from. "
         "This is the question sequence_state cannot answer: that reports what a clip is authored to be, a scale "
         "of 87.5 with an aspect_fit and a twelve percent crop, and this reports where the picture actually "
         "lands. The rectangles come from the compositor's own placement, the same one the Output monitor draws "
         "its transform handles from, so what is reported and what is drawn cannot disagree. Use it to check "
         "that a title clears a face, that a lower third is inside the safe area, or that a layer an edit was "
         "meant to reveal is not covered."},
    {.name = "transport_state",
     .title = "Transport State",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Inspect the current editing transport in one read: active viewer, Program and Source playheads, "
         "playback ownership, shuttle rates, looping, effective playback ranges, marks, work area, current tool, "
         "selection, trim monitor, clipboard, status text, and undo state. This tool reports and changes nothing."},
    {.name = "frame_image",
     .title = "Frame Image",
     .hints = kReadOnly | kIdempotent | kReturnsImages,
     .schema = FrameImageSchema,
     .description = "Return a scaled rendered sequence frame as an inline MCP image. Defaults to the active sequence, "
                    "playhead, 1280-pixel JPEG at quality 85. Use export_frame for a full-resolution file. Set "
                    "include_layout to attach describe_frame data for the same instant."},
    {.name = "ui_snapshot",
     .title = "UI Snapshot",
     .hints = kReadOnly | kIdempotent | kReturnsImages,
     .schema = UiSnapshotSchema,
     .description =
         "Return the current shell, preview, or teleprompter window as an inline image. An optional panel_id "
         "crops the shell to one dock panel. Native dialogs are separate windows and cannot be captured. macOS "
         "release builds do not read window pixels back and refuse with window_capture_unavailable; frame_image "
         "returns a viewer's picture there."},
    {.name = "clip_filmstrip_image",
     .title = "Clip Filmstrip Image",
     .hints = kReadOnly | kIdempotent | kReturnsImages,
     .schema = ClipFilmstripImageSchema,
     .description = "Return evenly spaced frames across one clip as a single inline filmstrip image, with each tile's "
                    "source time in the metadata."},
    {.name = "media_poster_image",
     .title = "Media Poster Image",
     .hints = kReadOnly | kIdempotent | kReturnsImages,
     .schema = MediaPosterImageSchema,
     .description = "Return a media item's selected poster frame as an inline image."},
    {.name = "catalog_poster_image",
     .title = "Catalog Poster Image",
     .hints = kReadOnly | kIdempotent | kReturnsImages,
     .schema = CatalogPosterImageSchema,
     .description =
         "Return the shipped poster for one Graphic package, backdrop, particle, or title motion as an inline "
         "image."},
    {.name = "history_state",
     .title = "Inspect the Undo History",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Read the undo history: every entry's label in order, where the cursor sits, and whether undo and redo "
         "can move. An agent that made an edit can confirm which step it became, and one that is about to undo "
         "can see what it is undoing."},
    {.name = "undo",
     .title = "Undo",
     .hints = kChangesState,
     .schema = EmptyObjectSchema,
     .description = "Undo the last Zorvane edit using the application's shared history."},
    {.name = "redo",
     .title = "Redo",
     .hints = kChangesState,
     .schema = EmptyObjectSchema,
     .description = "Redo the next Zorvane edit using the application's shared history."},
};

}  // namespace

std::span<const ToolEntry> OrientationPictureHistoryTools() {
    return kTools;
}

}  // namespace wn::catalog
