/*
 * Builds the catalog entries for tools that read the open project and editor, for tools that
 * return bounded pictures of them, and for undo and redo. Small helpers add properties shared by
 * several schemas: ImageOutputProperties writes size, format and quality into a property object in
 * place, and PosterWidthProperty gives both poster tools one width bound. Each schema function is
 * referenced from one or more entries of kTools, and OrientationPictureHistoryTools hands that
 * table out as a span. Readers carry kReadOnly and kIdempotent, picture tools add kReturnsImages,
 * and only undo and redo carry kChangesState without kIdempotent.
 */
#include "catalog/tools/orientation_picture_history_tools.h"

#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Size, format and quality of a returned picture; only the default format differs between callers.
void ImageOutputProperties(Json& properties, bool pngDefault) {
    // Set adds to the object the caller passes in, so this must run after Properties has built it
    // and before ObjectSchema wraps it. Only the text of format depends on pngDefault; the bounds
    // are the same for both callers.
    properties.Set(
        "max_width",
        IntegerSchema({.minimum = 64, .maximum = 3840, .text = "Maximum returned image width. Defaults to 1280."}));
    properties.Set("format",
                   StringEnumSchema({"jpeg", "png"}, pngDefault ? "PNG is the default." : "JPEG is the default."));
    properties.Set("quality", IntegerSchema({.minimum = 1, .maximum = 100, .text = "JPEG quality. Defaults to 85."}));
}

// Both posters come back at the same bounded width.
Json PosterWidthProperty() {
    // This width runs from 64 to 3840, the same bounds as ImageOutputProperties, while the
    // filmstrip declares its own width with a floor of 128.
    return IntegerSchema({.minimum = 64, .maximum = 3840, .text = "Maximum poster width. Defaults to 1280."});
}

// Nothing is required, so an empty call lists every item. media_id, which must be at least 1,
// narrows the list to one item, and audio_only filters by stream.
Json ListMediaSchema() {
    return ObjectSchema(Properties({
        {"audio_only", BooleanSchema("List only items with an audio stream, which is how the music and the voice "
                                     "tracks are found without walking every import.")},
        {"media_id", IntegerSchema({.minimum = 1, .text = "Return only this stable media id."})},
        {"include_beats", BooleanSchema("Include analyzed beat ticks and seconds. Defaults to false so a large "
                                        "library response stays bounded.")},
    }));
}

// Paging sketch: clip_offset 0 with clip_limit 100 asks for the first hundred clips in
// sequence-wide order, and the next call continues from clip_page.next_offset, for example 100. A
// clip_limit above 100 does not fit the schema. sequence_id is optional, so the active sequence is
// used when it is left out.
Json SequenceStateSchema() {
    return ObjectSchema(Properties({
        {"sequence_id", SequenceIdProperty()},
        {"include_clips", BooleanSchema("Include a bounded page of clips. Defaults to false.")},
        {"clip_offset", IntegerSchema({.minimum = 0,
                                       .maximum = 100000000,
                                       .text = "Zero-based offset in the sequence-wide clip order. Requires "
                                               "include_clips. Defaults to zero."})},
        {"clip_limit", IntegerSchema({.minimum = 1,
                                      .maximum = 100,
                                      .text = "Maximum clips returned in one response. Requires include_clips. "
                                              "Defaults to 100."})},
        {"include_markers", BooleanSchema("Include marker details. Defaults to true.")},
    }));
}

// All three properties are optional. When neither instant is given, the playhead of the chosen
// sequence is described.
Json DescribeFrameSchema() {
    constexpr const char* kWhen = "Which timeline instant to describe. Without it, the sequence's playhead is used.";
    return ObjectSchema(Properties({
        {"sequence_id", SequenceIdProperty()},
        {"at_ticks", TicksProperty(kWhen)},
        {"at_seconds", SecondsProperty(kWhen)},
    }));
}

// The false argument makes JPEG the stated default format, which matches the entry's 1280-pixel
// JPEG at quality 85. include_layout adds the same data describe_frame returns, for the same
// instant.
Json FrameImageSchema() {
    Json properties = Properties({
        {"sequence_id", SequenceIdProperty()},
        {"at_ticks", TicksProperty("The sequence instant to render. Defaults to the playhead.")},
        {"at_seconds", SecondsProperty("The same instant in seconds. at_ticks takes precedence.")},
        {"use_original_media", BooleanSchema("Use original media rather than optimized media. Defaults to true.")},
        {"include_layout", BooleanSchema("Attach describe_frame layout data for the same instant.")},
    });
    ImageOutputProperties(properties, false);
    return ObjectSchema(std::move(properties));
}

// The true argument makes PNG the stated default format for window captures. window and panel_id
// are both optional, and the window text names shell as the default.
Json UiSnapshotSchema() {
    Json properties = Properties({
        {"window", StringEnumSchema({"shell", "preview", "teleprompter"},
                                    "Which Zorvane window to capture. shell is the default.")},
        {"panel_id", StringSchema("Optional shell panel id to crop to.")},
    });
    ImageOutputProperties(properties, true);
    return ObjectSchema(std::move(properties));
}

// tile_count runs from 2 to 16 and defaults to 8, so the smallest strip still has a first and a
// later frame. The strip's own max_width has a floor of 128 rather than the 64 used elsewhere in
// this file.
Json ClipFilmstripImageSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"tile_count",
             IntegerSchema({.minimum = 2, .maximum = 16, .text = "Number of evenly spaced tiles. Defaults to 8."})},
            {"max_width",
             IntegerSchema({.minimum = 128, .maximum = 3840, .text = "Maximum strip width. Defaults to 1280."})},
        }),
        {"sequence_id", "clip_id"});
}

// Only the media id is required; the width comes from the shared poster bound.
Json MediaPosterImageSchema() {
    return ObjectSchema(Properties({
                            {"media_id", MediaIdProperty()},
                            {"max_width", PosterWidthProperty()},
                        }),
                        {"media_id"});
}

// A poster is found by the pair of tier and slug, so both are required. The tier enum has five
// values, and the slug is taken from the smart_clips listing.
Json CatalogPosterImageSchema() {
    return ObjectSchema(Properties({
                            {"tier", StringEnumSchema({"titles", "packages", "backdrops", "particles", "title_motion"},
                                                      "The Graphics catalog tier.")},
                            {"slug", StringSchema("The item slug from smart_clips.")},
                            {"max_width", PosterWidthProperty()},
                        }),
                        {"tier", "slug"});
}

// Every reader here carries kReadOnly and kIdempotent, and the five image tools also carry
// kReturnsImages. undo and redo carry only kChangesState: each repeated call moves the history
// cursor one more step, so two undos do not equal one.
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

// The span covers the thirteen static entries of kTools, in the order they are declared.
std::span<const ToolEntry> OrientationPictureHistoryTools() {
    return kTools;
}

}  // namespace wn::catalog
