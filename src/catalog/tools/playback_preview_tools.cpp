/*
 * Builds the catalog entries for tools that drive playback transport, manage rendered preview
 * intermediates and open or rebind Viewer panels. Each schema function pairs the shared
 * ViewerProperty or viewer-binding properties with its own bounded fields, and it is referenced
 * from one entry of kTools. Of the six status-and-render entries, four report or act on the same
 * preview state: playback_preview_status reports it, and set_idle_preview_rendering and
 * set_preview_graphics_mode return the same body. render_intermediate_previews and
 * cancel_intermediate_previews only start or stop a batch, so progress is read back by polling the
 * status tool. PlaybackPreviewTools hands out the table as a span.
 */
#include "catalog/tools/playback_preview_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// No property is required: playing and rate may each be given alone. rate is bounded to plus or
// minus 32, where 1 is normal play and a negative value such as -2 plays backward, and the editor
// may settle on a different rung than the one asked for.
Json SetPlaybackSchema() {
    return ObjectSchema(Properties({
        {"viewer", ViewerProperty()},
        {"playing", BooleanSchema("Start or stop playback. Omitted leaves it as it is, which is what a call that "
                                  "only sets a rate wants.")},
        {"rate", NumberSchema({.minimum = -32.0,
                               .maximum = 32.0,
                               .text = "Shuttle speed, signed, where 1 is normal play and a negative value plays "
                                       "backward. Zorvane snaps to its own ladder, so read the reply to see what it "
                                       "settled on. Setting a rate does not start playback on its own."})},
    }));
}

// frames is required and bounded to plus or minus 100000. viewer is optional, so a call such as
// frames -1 steps the default viewer back one frame.
Json StepFramesSchema() {
    return ObjectSchema(Properties({
                            {"viewer", ViewerProperty()},
                            {"frames", IntegerSchema({.minimum = -100000,
                                                      .maximum = 100000,
                                                      .text = "How many frames to move, negative for backward. "
                                                              "Stepping stops playback, exactly as the arrow keys "
                                                              "do."})},
                        }),
                        {"frames"});
}

// loop is required while viewer is optional. The range it wraps is chosen as the set_loop entry
// describes: the work area or the marks when set, and the whole sequence otherwise.
Json SetLoopSchema() {
    return ObjectSchema(Properties({
                            {"viewer", ViewerProperty()},
                            {"loop", BooleanSchema("Whether playback wraps at the end of the range rather than "
                                                   "stopping.")},
                        }),
                        {"loop"});
}

// Takes no viewer, because the setting applies only to Program playback.
Json SetSkipSilenceSchema() {
    return ObjectSchema(Properties({
                            {"skip_silence", BooleanSchema("Whether Program playback jumps over pauses without "
                                                           "editing the timeline.")},
                        }),
                        {"skip_silence"});
}

// The one required flag turns the interface camera on or off; the entry's description says it
// starts off.
Json SetFollowAgentWorkSchema() {
    return ObjectSchema(Properties({
                            {"follow", BooleanSchema("When true, the open window keeps the playhead, selection, "
                                                     "Inspector, and related panels in view as agent tools run.")},
                        }),
                        {"follow"});
}

// The one required flag persists whether idle time is used for rendering. With true, ranges
// nearest the playhead are rendered first.
Json SetIdlePreviewRenderingSchema() {
    return ObjectSchema(Properties({
                            {"enabled", BooleanSchema("True renders the recommended ranges whenever the editor is "
                                                      "idle, nearest the playhead first. False leaves every render "
                                                      "to an explicit request.")},
                        }),
                        {"enabled"});
}

// No property is required, so a call may change only the baked mode, or only one of the decode or
// encoding preferences. encoding takes one of three values: automatic, gpu or cpu_lossless.
Json SetPreviewGraphicsModeSchema() {
    return ObjectSchema(Properties({
        {"baked", BooleanSchema("True renders titles, graphics, captions, backdrops, and particles into the timeline "
                                "preview, so a range carrying an expensive one can be rendered and played. False "
                                "composites them live over the picture, which is instant to edit and can cost "
                                "playback.")},
        {"render_everywhere",
         BooleanSchema("Recommend and render every timeline range, including ranges that play fast enough live.")},
        {"hardware_decode", BooleanSchema("Allow hardware source decoding. False uses CPU decoding; compositing still "
                                          "uses the graphics device.")},
        {"encoding", StringEnumSchema({"automatic", "gpu", "cpu_lossless"},
                                      "Preview encoding. GPU requires hardware H.264; cpu_lossless uses CPU FFV1. "
                                      "Compositing still uses the graphics device.")},
    }));
}

// Only binding is required. sequence_id uses the pinned-sequence property, and beside_panel_id is
// a free string, with the panels it names given by example in its text.
Json OpenViewerSchema() {
    return ObjectSchema(Properties({
                            {"binding", ViewerBindingProperty()},
                            {"sequence_id", PinnedSequenceIdProperty()},
                            {"beside_panel_id",
                             StringSchema("A Viewer panel to open beside, such as viewer or viewer.2. Without it the "
                                          "new viewer opens beside the Viewer, or beside the Output viewer.")},
                        }),
                        {"binding"});
}

Json SetViewerBindingSchema() {
    return ObjectSchema(Properties({
                            {"panel_id", StringSchema("The Viewer panel to change: viewer, or viewer.2 through "
                                                      "viewer.9 as list_viewers reports them.")},
                            {"binding", ViewerBindingProperty()},
                            {"sequence_id", PinnedSequenceIdProperty()},
                        }),
                        {"panel_id", "binding"});
}

// step_frames and open_viewer carry kChangesState without kIdempotent. Stepping by 1 twice moves
// two frames, and each open_viewer call opens another panel until the eight-extra limit refuses
// it. The other state changers reach the same state when repeated, and the two listers are marked
// read-only.
constexpr ToolEntry kTools[] = {
    {.name = "set_playback",
     .title = "Set Playback",
     .hints = kChangesState | kIdempotent,
     .schema = SetPlaybackSchema,
     .description =
         "Start or stop a viewer and set its shuttle speed. The transport was readable and not drivable: "
         "transport_state reported where the playhead was, whether it was playing, and at what rate, and nothing "
         "could change any of it, so every editing workflow was reachable from automation and play was not. "
         "Zorvane snaps a rate to its own ladder, so the reply reports the transport as it now is rather than as "
         "it was asked to be. Refuses when the viewer has nothing loaded."},
    {.name = "step_frames",
     .title = "Step Frames",
     .hints = kChangesState,
     .schema = StepFramesSchema,
     .description =
         "Move a viewer's playhead by whole frames, negative for backward, which is what the arrow keys do and "
         "what stops playback the same way they do. Snapped to the frame grid and clamped to the range, so a "
         "step past the end lands on the last frame rather than failing. The reply reports where the playhead "
         "now is."},
    {.name = "set_loop",
     .title = "Set Loop Playback",
     .hints = kChangesState | kIdempotent,
     .schema = SetLoopSchema,
     .description =
         "Whether a viewer wraps at the end of its range rather than stopping. Program loops the work area or "
         "the marks when they are set and the whole sequence otherwise, which is the range transport_state "
         "reports."},
    {.name = "set_skip_silence",
     .title = "Set Skip Silence",
     .hints = kChangesState | kIdempotent,
     .schema = SetSkipSilenceSchema,
     .description =
         "Whether Program playback jumps over pauses without editing the timeline. The reply reports the Program "
         "transport as it now is."},
    {.name = "set_follow_agent_work",
     .title = "Follow Agent's Work",
     .hints = kChangesState | kIdempotent,
     .schema = SetFollowAgentWorkSchema,
     .description =
         "Turn the interface camera on or off. When on, the open window keeps the playhead, selection, "
         "Inspector, and related panels in view as commands run through MCP or the CLI. transport_state reports "
         "the current value as follow_agent_work. Off by default."},
    {.name = "playback_preview_status",
     .title = "Playback Preview Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Report the timeline ranges that play directly, benefit from a rendered intermediate, are rendering, "
         "are ready in the bounded cache, or failed. Fingerprints change with every picture dependency, so a "
         "ready range is current for the authored sequence state. canceling stays true while the render lane "
         "acknowledges a stop, and last_canceled identifies the retained terminal result. automatic is true "
         "while the batch in flight is one the editor started in idle time rather than one that was asked for, "
         "and idle_rendering reports that lane: whether it is enabled, what it is doing, and the range it last "
         "took on. graphics_mode is live or baked, which decides whether a title, graphic, caption, backdrop, or "
         "particle is drawn over the rendered picture or into it, so a range that reports NotNeeded in one mode "
         "may be recommended in the other. last_present says where the last Output frame actually came from, and "
         "its used_timeline_preview is the only report that a ready range is being played from its file rather "
         "than composited again. compositor_speed_ratio is what this machine's adapter measured against the "
         "reference one the effect cost table was taken on, and it is what decides how expensive a clip's "
         "effects have to be before its range is recommended: one is the reference machine and four is a machine "
         "four times slower. omitted_segments is how many recommended ranges the last build left unqueued "
         "because they would not fit without evicting a still-needed Ready range."},
    {.name = "render_intermediate_previews",
     .title = "Render Intermediate Previews",
     .hints = kChangesState | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Queue recommended rendered playback intermediates for the active sequence that fit in the preview "
         "cache without evicting ranges the current picture still needs. Ranges that would not fit stay "
         "recommended and are reported as omitted_segments with omitted_reason no_room; result is no_room when "
         "none fit. Preview Range and In and Out marks do not clip the orange recommendation ranges. The work is "
         "background and this returns once queued; poll playback_preview_status for progress. Unchanged cached "
         "ranges are reused and local edits invalidate only affected fingerprints."},
    {.name = "set_idle_preview_rendering",
     .title = "Set Idle Preview Rendering",
     .hints = kChangesState | kIdempotent,
     .schema = SetIdlePreviewRenderingSchema,
     .description =
         "Turn rendering of recommended playback ranges during idle time on or off, and persist the choice. On, "
         "the editor renders the range around the playhead outward whenever nothing else is happening, and stops "
         "for playback, editing, an export, optimizing media, and system power saving. Off, every render is an "
         "explicit request. Reports the same body as playback_preview_status, so the resulting state is read "
         "back from the reply."},
    {.name = "set_preview_graphics_mode",
     .title = "Set Preview Graphics Mode",
     .hints = kChangesState | kIdempotent,
     .schema = SetPreviewGraphicsModeSchema,
     .description =
         "Set persisted preview rendering preferences: render_everywhere marks every range; hardware_decode "
         "selects hardware or CPU source decoding; encoding selects automatic, gpu, or cpu_lossless. Compositing "
         "uses the graphics device in every mode. Also choose whether rendered timeline previews hold the "
         "program overlays or have them composited live over the decoded picture, and persist the choice. Live "
         "is the default: a title, graphic, caption, backdrop, or particle is drawn every frame, so editing one "
         "never invalidates a render and an expensive one costs playback with no render available to fix it. "
         "Baked puts them in the file, so the ribbon marks those ranges and rendering makes them play, at the "
         "cost of re-rendering a range when what is in it is edited. Changing the mode re-analyzes the sequence; "
         "files rendered under the other mode keep their own keys and are still usable when it is switched back. "
         "Reports the same body as playback_preview_status."},
    {.name = "cancel_intermediate_previews",
     .title = "Cancel Intermediate Preview Rendering",
     .hints = kChangesState | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Stop the active timeline-preview batch. Intermediates already published remain reusable, while queued "
         "and canceled ranges return to recommended state. Poll playback_preview_status until canceling is false "
         "before starting another batch."},
    {.name = "list_viewers",
     .title = "List Viewers",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "List the open Viewer panels, the Viewer a workspace names and any opened by Clone Viewer or "
         "open_viewer, with what each shows. A viewer pinned to a sequence that is not active shows a still of "
         "it at that sequence's own playhead. This tool reports and changes nothing."},
    {.name = "open_viewer",
     .title = "Open Viewer",
     .hints = kChangesState,
     .schema = OpenViewerSchema,
     .description =
         "Open another Viewer panel beside an existing one, showing Source, one sequence, or automatic, which is "
         "what Clone Viewer and Window > New Viewer do. Eight extra viewers can be open at once; past that the "
         "call is refused with the reason. Returns the new panel_id, which ui_snapshot and set_viewer_binding "
         "take."},
    {.name = "set_viewer_binding",
     .title = "Set Viewer Binding",
     .hints = kChangesState | kIdempotent,
     .schema = SetViewerBindingSchema,
     .description =
         "Choose what an open Viewer panel shows, which is its picker: automatic, source, or one sequence. "
         "Pinning a viewer to a sequence does not make that sequence active; set_active_sequence does, and so "
         "does the user clicking that viewer."},
};

}  // namespace

// The span covers the thirteen static entries of kTools, in the order they are declared.
std::span<const ToolEntry> PlaybackPreviewTools() {
    return kTools;
}

}  // namespace wn::catalog
