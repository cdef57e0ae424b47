/*
 * Fills the guide's capability_groups array with nineteen groups, one BuildCapabilityGroup call
 * each, and the call order is the order agents see them. Each call passes an id, a title, use-when
 * and prefer texts, a verify_with array and the tool names. Only the tool names are looked up in
 * the catalog and counted for coverage, so prefer text and verify_with may name tools, resources
 * or phrases freely. A tool named in two tool lists is listed in both groups but counted once, and
 * it is reported in duplicate_tool_references. A misspelled name lands in unknown_tool_references
 * and leaves the real tool unclassified.
 */
#include "catalog/agent_guide_groups.h"

#include "catalog/agent_guide.h"

namespace wn::catalog {

// The capability groups, in order. Every catalog tool belongs to exactly one group; the coverage
// object of the guide reports any tool that drifts out of them.
void BuildAgentGuideGroups(platform::Json& groups, std::set<std::string>& classified, platform::Json& unknown,
                           platform::Json& duplicates) {
    // Orientation comes first, so the read-only state tools it lists are classified here. Later
    // groups name project_state, list_media, sequence_state or transport_state only in
    // verify_with, which never adds them to duplicates. This group's own verify_with holds
    // resource URIs rather than tool names.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "orientation", "Project and Edit Orientation",
        "Before planning, after opening a project, after a refusal, or when the user's current selection "
        "matters.",
        "Read these instead of inferring application state from a window image.",
        StringListJson(
            {"zorv://project/state", "zorv://project/media", "zorv://editor/transport", "zorv://editor/sequence"}),
        {"project_state", "list_media", "sequence_state", "describe_frame", "transport_state"});
    // Thirty-one names covering the project life cycle, import, relinking, caches and folders,
    // listed in the order the group's tools array shows them. verify_with puts orientation's
    // project_state and list_media beside three of this group's own status tools, which is allowed
    // because verify_with is never counted.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "project_media", "Projects, Media, Organization, and Recovery",
        "Opening or saving work, importing or relinking sources, organizing the Project panel, or "
        "managing bounded media work and caches.",
        "Use import_media for ordinary files, import_image_sequence for numbered stills, "
        "import_capture_session for a Marrowcap take, and import_project only for a project merge. Never "
        "hide offline state with a new import.",
        StringListJson({"project_state", "list_media", "import_status", "media_work_status", "cache_status"}),
        {"new_project",
         "open_project",
         "close_project",
         "save_project",
         "save_project_as",
         "save_diagnostics_package",
         "diagnostics_package_status",
         "cancel_diagnostics_package",
         "import_media",
         "import_image_sequence",
         "import_project",
         "import_capture_session",
         "import_status",
         "grant_media_folder",
         "relink_media_folder",
         "relink_media",
         "interpret_footage",
         "consolidate_media",
         "optimize_media",
         "media_work_status",
         "clear_caches",
         "cache_status",
         "cancel_clear_caches",
         "create_folder",
         "rename_folder",
         "rename_media",
         "set_media_label_color",
         "set_media_poster_frame",
         "delete_media",
         "move_to_folder",
         "delete_folder"});
    // The names are laid out in four columns, but the initializer list is read row by row. The
    // tools array therefore begins create_sequence, delete_sequence, sync_nested_clips,
    // create_nested_sequence, nest_sequence, not down each column.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "sequence_setup", "Sequences, Tracks, Navigation, and Selection",
        "Creating or configuring an edit, targeting rows, setting ranges, or making later tools act on "
        "the intended clips.",
        "Set selection explicitly before a tool that permits an implicit selection.",
        StringListJson({"project_state", "sequence_state", "transport_state"}),
        {"create_sequence",     "delete_sequence",     "sync_nested_clips",      "create_nested_sequence",
         "nest_sequence",       "set_active_sequence", "set_sequence_settings",  "add_track",
         "add_track_pair",      "remove_track",        "set_track_flag",         "set_active_track",
         "reorder_track",       "set_track_height",    "set_track_scene_colors", "set_playhead",
         "set_sequence_marks",  "set_source_marks",    "set_work_area",          "set_source_media",
         "set_source_sequence", "set_editor_tool",     "configure_timeline",     "select_clips",
         "reveal_media"});
    // Read row by row in the same way: place_media, add_edit, copy_clips, cut_clips, paste_clips,
    // then paste_media. verify_with names history_state, which only the history group near the end
    // classifies. Naming it here, before that group runs, changes no count.
    BuildCapabilityGroup(groups, classified, unknown, duplicates, "timeline_editing", "Timeline Editing",
                         "Placing, cutting, moving, trimming, relating, nesting, or removing clips and ranges.",
                         "Prefer the semantic edit that names the intended consequence: trim for an edge, roll for a "
                         "shared cut, slip for source content, slide for timeline position, and rate stretch for "
                         "duration.",
                         StringListJson({"sequence_state", "transport_state", "history_state"}),
                         {"place_media", "add_edit",         "copy_clips",   "cut_clips",         "paste_clips",
                          "paste_media", "move_clips",       "nudge_clips",  "duplicate_clips",   "trim_clips",
                          "roll_edit",   "slip_clips",       "slide_clips",  "rate_stretch_clip", "link_clips",
                          "group_clips", "set_clip_enabled", "remove_clips", "remove_range",      "delete_gap"});
    // verify_with names transcript_cut_lines, which this same group also lists as a tool; the two
    // arrays are independent, so it is counted once. The prefer text is never looked up, even
    // where its names match tools listed here.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "dialogue_editing", "Dialogue and Transcript-Driven Editing",
        "Building a fast spoken-word cut, removing pauses and filler, or editing an interview from text.",
        "Use remove_ums_and_silence for a direct cleanup. Use create_transcript_cut_sequence when the "
        "transcript should become the primary editorial surface.",
        StringListJson({"sequence_state", "transcript_cut_lines", "history_state"}),
        {"remove_ums_and_silence", "create_transcript_cut_sequence", "transcript_cut_lines", "delete_transcript_lines",
         "move_transcript_lines", "group_transcript_lines", "ungroup_transcript_group"});
    // verify_with items such as "list_media with include_beats" are phrases, not tool names, and
    // pass through as plain strings. The order of steps in the prefer text is guidance only;
    // nothing here makes analyze_beats run before cut_on_beats.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "music_beats", "Music Analysis, Beats, Markers, and Visualizers",
        "Cutting or arranging to music, persisting a beat grid, or turning sound into a visual layer.",
        "Analyze once. Store source beats with set_media_beats for reuse, turn on set_clip_show_beats "
        "for the music clip so the guides draw and edits snap to them, then choose cut_on_beats for cuts "
        "or distribute_to_beats for placement. Beats are guides rather than document objects and "
        "add_markers does not place them: markers are the notes a person leaves, names and moves. Run "
        "analyze_audio_features before add_visualization for immediate playback.",
        StringListJson(
            {"list_media with include_beats", "sequence_state with include_markers", "zorv://editor/sequence"}),
        {"analyze_beats", "analyze_audio_features", "set_media_beats", "set_clip_show_beats", "add_markers",
         "set_marker_details", "remove_markers", "cut_on_beats", "distribute_to_beats", "add_visualization"});
    // Eighteen names. visual_catalog, creative_reference and smart_clips are classified here, even
    // though the Catalogs table in agent_guide.cpp also names them. That table takes no part in
    // the bookkeeping, so each is counted once.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "smart_visuals",
        "Graphics: Packages, Backdrops, Particles, and Lottie",
        "Adding designed visual material rather than modifying photographed footage.",
        "Browse smart_clips when the outcome is known but the asset is not. Use a tier-specific "
        "placement tool when the slug is already known, then edit only the parameters the result or "
        "catalog reports. For custom motion graphics an agent authors itself, inspect the exact Lottie "
        "body before add_lottie rather than placing a catalog Graphic or rasterizing frames.",
        StringListJson({"zorv://help/creative-reference", "zorv://editor/smart-clips", "zorv://editor/visual-catalog",
                        "zorv://editor/sequence"}),
        {"visual_catalog", "creative_reference", "smart_clips", "place_smart_clip", "add_graphic", "inspect_lottie",
         "add_lottie", "describe_smart_clip", "set_graphic_parameter", "reset_graphic_parameter", "add_blank_clip",
         "set_blank_color", "add_particle_clip", "add_backdrop_clip", "set_generated_parameter",
         "reset_generated_parameter", "set_generated_parameter_animation", "set_generated_parameter_curve"});
    // Picture tools only. verify_with points at describe_frame and smart_clips, which orientation
    // and the previous group classify. export_frame, named in the prefer text, is classified later
    // by the export group, not here.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "pixel_review", "Frames, Posters, and Interface Pictures",
        "Judging rendered sequence pixels, inspecting the Zorvane interface, or seeing source and "
        "catalog pictures without exporting a file.",
        "Read semantic state first, then request only the bounded picture that answers the visual "
        "question. Use export_frame only when a full-resolution file is the requested deliverable.",
        StringListJson({"sequence_state", "describe_frame", "smart_clips", "list_media"}),
        {"frame_image", "ui_snapshot", "clip_filmstrip_image", "media_poster_image", "catalog_poster_image"});
    // Twenty-six names spanning titles, fonts, speech-engine management, transcripts and captions.
    // apply_caption_style and set_caption_style are distinct names, so neither counts as a
    // duplicate. The add_captions argument names appear only in the prefer text, and none of them
    // is checked.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "titles_transcripts", "Titles, Captions, Transcripts, and Fonts",
        "Adding readable on-screen language, making captions from speech, or editing transcript "
        "metadata.",
        "Use add_title for authored graphics. Use add_captions with output=effect, target_clip_ids, and "
        "source_track_id for live captions. Use transcribe with add_captions when words are missing; "
        "supply target_clip_ids if video is not linked and style_preset for the initial look of new "
        "effects. Reused effects keep their appearance. Use make_titles only for independent title "
        "clips. set_captions edits the legacy sequence channel. Read effect and transcript state back "
        "from sequence_state.",
        StringListJson({"zorv://editor/visual-catalog", "sequence_state", "transcribe_status"}),
        {"add_title",
         "set_title_text",
         "set_title_style",
         "set_title_animation",
         "apply_caption_style",
         "import_font",
         "list_fonts",
         "transcribe",
         "transcribe_status",
         "transcribe_cancel",
         "transcribe_resolve",
         "speech_engine_install",
         "speech_engine_install_cancel",
         "speech_engine_remove",
         "set_transcript",
         "edit_transcript_cue",
         "make_titles",
         "export_transcript",
         "import_transcript",
         "set_captions",
         "set_caption_style",
         "set_caption_rules",
         "add_captions",
         "set_caption_clip",
         "convert_caption_to_effect",
         "convert_caption_effect_to_titles"});
    // The largest group at fifty-four names, so building it costs fifty-four catalog scans. It
    // mixes the read-only mask_state with mutating tools. Each entry's read_only, idempotent and
    // destructive flags come from that tool's definition, not from the group.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "effects_motion",
        "Effects, Looks, Motion, Keyframes, and Clip Appearance",
        "Polishing footage, applying a repeatable look, changing geometry or blend, or deliberately "
        "authoring animation.",
        "Prefer apply_look over constructing a look effect, apply_kinetic_move over hand-writing a "
        "standard camera move, and copy_attributes for matching several attribute groups. Use low-level "
        "curve tools only when their explicit control is required. Prefer analyze_stabilization over "
        "add_effect for Stabilize: the effect corrects with a camera path measured once per source in "
        "the background, and that tool is the one that reports whether the path exists yet.",
        StringListJson({"zorv://editor/visual-catalog", "zorv://editor/sequence", "sequence_state"}),
        {"set_clip_parameter",
         "reset_clip_parameter",
         "set_clip_parameter_animation",
         "set_clip_parameter_curve",
         "remove_clip_keyframe",
         "set_clip_keyframe_interpolation",
         "remove_effect",
         "set_effect_parameter",
         "set_effect_enabled",
         "move_effect",
         "reset_effect_parameter",
         "set_effect_parameter_animation",
         "set_effect_parameter_curve",
         "remove_effect_keyframe",
         "set_effect_keyframe_interpolation",
         "apply_kinetic_move",
         "apply_aperture_move",
         "place_as_overlay",
         "layout_in_frame",
         "add_effect",
         "apply_look",
         "apply_effect_preset",
         "add_mask",
         "set_mask_parameter",
         "remove_mask",
         "mask_state",
         "add_mask_area",
         "remove_mask_area",
         "edit_mask",
         "analyze_stabilization",
         "auto_balance",
         "set_favorite",
         "add_gradient_stop",
         "remove_gradient_stop",
         "set_gradient_stop",
         "set_gradient",
         "apply_gradient_preset",
         "set_clip_speed",
         "set_animated_image_playback",
         "set_clip_freeze",
         "set_clip_fade",
         "copy_attributes",
         "paste_attributes",
         "copy_effect",
         "paste_effect",
         "reset_effect",
         "duplicate_effect",
         "remove_attributes",
         "set_scale_mode",
         "set_uv_transform",
         "set_blend_mode",
         "set_uniform_scale",
         "set_scale_filter",
         "set_clip_background"});
    // Four transition tools; verify_with holds only resource URIs, so checking a transition sends
    // the agent to resources rather than tools.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "transitions", "Transitions",
        "Softening, stylizing, or re-timing a cut between clips.",
        "Read the transition catalog and use its slug. Add only after the cut exists. Use set_transition "
        "for duration, alignment, type, or supported parameters, and move_transition only when the cut "
        "itself changes.",
        StringListJson({"zorv://editor/visual-catalog", "zorv://editor/sequence"}),
        {"add_transition", "set_transition", "move_transition", "remove_transition"});
    // Eleven names. The prefer text names edit_clip, edit_media and save_audio_edit, and
    // verify_with names list_audio_edit_tabs; none of them is in this tool list. If the catalog
    // holds them and no group lists them, they appear among unclassified_tools; if the catalog
    // lacks them, nothing reports it.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "audio_editing", "Clip Audio, Loudness, and Hosted Waveform Editing",
        "Balancing sequence channels, setting a loudness target, ducking music under speech, or opening "
        "detailed sample editing without creating a second automation path.",
        "Use text_to_speech to generate narration, preview_sound_effect to audition a catalog sound, and "
        "add_sound_effect to place it. Use clip channel tools for mix decisions and normalize_loudness "
        "for a level target. duck_under and animate_from_audio are bakes: they write keyframes the user "
        "can see and retune, and both plan without writing unless apply is true. Use edit_clip or "
        "edit_media for waveform changes, then save_audio_edit and verify the hosted tab before closing "
        "it.",
        StringListJson({"sequence_state", "list_audio_edit_tabs", "history_state"}),
        {"text_to_speech", "preview_sound_effect", "add_sound_effect", "set_clip_channel_level",
         "set_clip_channel_mute", "normalize_loudness", "duck_under", "animate_from_audio", "denoise", "denoise_state",
         "cancel_denoise"});
    // Thirteen names covering transport, viewers and intermediate previews.
    // playback_preview_status appears both in verify_with and as a tool, and it is still counted
    // once.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "playback_previews", "Playback and Intermediate Previews",
        "Reviewing an edit, stepping exact frames, looping a range, or preparing smooth playback at "
        "professional project sizes.",
        "Use transport controls for review and intermediate-preview tools only when "
        "playback_preview_status identifies ranges that need them. Poll progress and cancel stale work.",
        StringListJson({"transport_state", "playback_preview_status"}),
        {"set_playback", "step_frames", "set_loop", "set_skip_silence", "set_follow_agent_work", "list_viewers",
         "open_viewer", "set_viewer_binding", "playback_preview_status", "render_intermediate_previews",
         "set_idle_preview_rendering", "cancel_intermediate_previews", "set_preview_graphics_mode"});
    // Twelve names. export_frame is classified here, although the pixel_review prefer text
    // mentions it. The order of validating, starting and then polling an export lives only in the
    // prefer text.
    BuildCapabilityGroup(groups, classified, unknown, duplicates, "export",
                         "Validation, Frame Export, and Sequence Export",
                         "Checking delivery compatibility, exporting a still, or producing the final sequence file.",
                         "Read this machine's capabilities, validate the exact intended request, start one export, and "
                         "poll its matching status to a terminal state. Never infer completion from the start call.",
                         StringListJson({"export_settings", "export_status", "frame_export_status"}),
                         {"export_sequence", "validate_export", "export_frame", "frame_export_status",
                          "cancel_export_frame", "export_settings", "export_status", "export_capabilities",
                          "list_export_presets", "retry_export", "copy_export", "cancel_export"});
    // Eleven names, with every capture_ tool in this one group, and both verify_with items are
    // tools of this group. That capture files are not undone is guidance text only; each entry's
    // destructive flag still comes from the catalog.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "capture", "Multi-Source Capture",
        "Recording displays, windows, cameras, application audio, or devices into synchronized isolated "
        "sources.",
        "Inspect offered devices and status, configure every source and destination, start only when "
        "can_start is true, then stop and explicitly keep or discard review. Capture files are real disk "
        "output and are not undone like an edit.",
        StringListJson({"capture_devices", "capture_status"}),
        {"capture_status", "capture_retry_sources", "capture_devices", "capture_add_source", "capture_remove_source",
         "capture_move_source", "capture_configure_source", "capture_set_destination", "capture_start", "capture_stop",
         "capture_finish"});
    // Two names; list_audio_outputs is both the only verify_with item and one of the group's
    // tools, and it is counted once.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "audio_output", "Playback Audio Output",
        "Choosing where Zorvane is heard or diagnosing silent playback.",
        "Read cached devices first; request refresh when needed. A successful set accepts a request, not "
        "proof of sound. Poll pending, active_device, and error before reporting a confirmed route.",
        StringListJson({"list_audio_outputs"}), {"list_audio_outputs", "set_audio_output"});
    // Nine names. Narration and teleprompter tools share one group, and the two status tools also
    // serve as the verify_with items.
    BuildCapabilityGroup(groups, classified, unknown, duplicates, "narration", "Narration and Teleprompter",
                         "Recording voiceover while presenting script text and maintaining take review state.",
                         "Choose a real device and track from the status reads, configure before starting, and resolve "
                         "the recorded take through narrate_finish. Teleprompter controls do not imply narration is "
                         "recording.",
                         StringListJson({"narrate_status", "teleprompter_status"}),
                         {"narrate_status", "narrate_devices", "narrate_configure", "narrate_start", "narrate_stop",
                          "narrate_finish", "teleprompter_status", "teleprompter_configure", "teleprompter_control"});
    // undo and redo are classified only here. history_state also appears in the verify_with of the
    // timeline, dialogue and audio groups, which never counts as a duplicate.
    BuildCapabilityGroup(
        groups, classified, unknown, duplicates, "history", "Undo and Redo",
        "Checking the edit boundary, reversing a completed mutation, or recovering after an unintended "
        "result.",
        "Read history_state before acting. Undo and redo are commands with labels, not retries for "
        "failed calls.",
        StringListJson({"history_state", "project_state", "sequence_state"}), {"history_state", "undo", "redo"});
    // The last group, so its tools end the capability_groups array and are the last names added to
    // classified before BuildAgentGuide computes coverage. ui_find and ui_tree are distinct from
    // ui_snapshot, which the pixel_review group classifies.
    BuildCapabilityGroup(groups, classified, unknown, duplicates, "ui_choreography",
                         "Interface Choreography and Deterministic Recording",
                         "Producing a Zorvane interface demonstration in ZORVANE_UI_TEST_MODE, not editing the user's "
                         "movie.",
                         "Read choreo_schema and ui_tree, load and inspect the file, then record with a fixed clock. "
                         "These tools refuse in an ordinary product session by design.",
                         StringListJson({"choreo_status", "ui_tree"}),
                         {"choreo_schema", "choreo_load", "choreo_play", "choreo_pause", "choreo_seek", "choreo_step",
                          "choreo_stop", "choreo_status", "choreo_record", "ui_find", "ui_tree"});
}

}  // namespace wn::catalog
