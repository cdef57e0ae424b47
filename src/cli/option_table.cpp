/*
 * Maps tool arguments to command-line flags and answers lookups in both directions. Constant row
 * arrays are turned, on first use, into two maps keyed by argument name or "tool.argument": the
 * main table and a table of file forms that usage never lists. MakeOption derives each flag from
 * its row. FindCliOption goes from a flag to an argument for one tool, trying file forms, then
 * rows scoped to the tool, then generic rows. OptionFor goes from an argument to its option,
 * trying the scoped key before the generic one. ValidOptionsList builds the option hint for a tool
 * from its input schema's properties.
 */
#include "cli/option_table.h"

#include "automation/tool_types.h"
#include "link/link_message.h"
#include "platform/json.h"

#include <set>
#include <vector>

namespace wn::cli {

namespace {

// Short aliases keep each row of the tables below on one narrow line.
constexpr OptionKind kBoolean = OptionKind::Boolean;
constexpr OptionKind kInteger = OptionKind::Integer;
constexpr OptionKind kNumber = OptionKind::Number;
constexpr OptionKind kString = OptionKind::String;
constexpr OptionKind kObject = OptionKind::Object;
constexpr OptionKind kIntegerList = OptionKind::IntegerList;
constexpr OptionKind kNumberList = OptionKind::NumberList;
constexpr OptionKind kStringList = OptionKind::StringList;
constexpr OptionKind kObjectList = OptionKind::ObjectList;

// One table row. Rows with only a key and a kind take every default below.
struct OptionRow {
    std::string_view key;
    OptionKind kind;
    std::string_view flag = {};  // empty: "--" and the argument name with "_" written as "-"
    // Word rows take their value from the command line. JsonFile and TextFile rows name a file
    // whose content becomes the value.
    ValueSource source = ValueSource::Word;
    // Rows set PositiveInteger, ZeroOrMore or WholeNumberTicks. The rule is only copied into the
    // CliOption here and is checked elsewhere.
    ValueRule rule = ValueRule::None;
    // Zero for word rows. File rows set a limit, either link::kLinkMessageLimit or
    // kMaxLottieFileBytes.
    std::uint64_t maxFileBytes = 0;
};

// One row per argument. A key with a dot holds for that one tool; a key without one for every tool whose
// schema has the argument. Only the flags that differ from the argument's own name are written out.
constexpr OptionRow kOptionRows[] = {
    // "boolean": 96 keys
    {"add_captions", kBoolean},
    {"add_transition.freeze", kBoolean},
    {"all_of_kind", kBoolean},
    {"all_tracks", kBoolean},
    {"allow_font_substitution", kBoolean},
    {"animated", kBoolean},
    {"animation_enabled", kBoolean},
    {"apply", kBoolean},
    {"audio_levels", kBoolean, "--with-audio-levels"},
    {"audio_only", kBoolean},
    {"background_enabled", kBoolean, "--background"},
    {"baked", kBoolean},
    {"bold", kBoolean},
    {"burn_in_captions", kBoolean},
    {"capture_configure_source.capture_cursor", kBoolean},
    {"choreo_record.hold_canvas", kBoolean},
    {"clear", kBoolean},
    {"configure_timeline.snapping", kBoolean},
    {"configure_timeline.transcript_timing_lines", kBoolean},
    {"configure_timeline.waveform_follows_volume", kBoolean},
    {"confirm", kBoolean},
    {"confirm_mismatched", kBoolean},
    {"crop", kBoolean, "--with-crop"},
    {"dither", kBoolean},
    {"effects", kBoolean, "--with-effects"},
    {"enabled", kBoolean},
    {"export_audio", kBoolean},
    {"export_video", kBoolean},
    {"fades", kBoolean, "--with-fades"},
    {"favorite", kBoolean},
    {"follow_links", kBoolean},
    {"grouped", kBoolean},
    {"import_to_project", kBoolean},
    {"include_audio", kBoolean},
    {"include_beats", kBoolean},
    {"include_boxes", kBoolean},
    {"include_clips", kBoolean},
    {"include_groups", kBoolean},
    {"include_layout", kBoolean},
    {"include_linked", kBoolean},
    {"include_markers", kBoolean},
    {"include_trace", kBoolean},
    {"italic", kBoolean},
    {"keyframe", kBoolean},
    {"keyframes_at_cuts", kBoolean},
    {"linked", kBoolean},
    {"loop", kBoolean},
    {"motion", kBoolean, "--with-motion"},
    {"move_clips.new_track", kBoolean},
    {"mute", kBoolean},
    {"muted", kBoolean},
    {"new_video_track", kBoolean},
    {"opacity", kBoolean, "--with-opacity"},
    {"overwrite", kBoolean},
    {"ping_pong", kBoolean},
    {"place", kBoolean},
    {"place_all_streams", kBoolean},
    {"playing", kBoolean},
    {"preserve_pitch", kBoolean},
    {"preview", kBoolean},
    {"recursive", kBoolean},
    {"refresh", kBoolean},
    {"remove_fillers", kBoolean},
    {"remove_nested_clips", kBoolean},
    {"remove_repeats", kBoolean},
    {"remove_silence", kBoolean},
    {"remove_timeline_clips", kBoolean},
    {"reset", kBoolean},
    {"restore_source", kBoolean},
    {"reveal", kBoolean},
    {"reverse", kBoolean},
    {"ripple", kBoolean},
    {"set_clip_show_beats.show", kBoolean},
    {"set_follow_agent_work.follow", kBoolean},
    {"set_preview_graphics_mode.hardware_decode", kBoolean},
    {"set_preview_graphics_mode.render_everywhere", kBoolean},
    {"set_track_scene_colors.show", kBoolean},
    {"set_transition.freeze", kBoolean},
    {"shadow_enabled", kBoolean, "--shadow"},
    {"size_to_text", kBoolean},
    {"skip_silence", kBoolean},
    {"spoken_word", kBoolean},
    {"state", kBoolean},
    {"stroke_enabled", kBoolean, "--stroke"},
    {"teleprompter_configure.mirrored", kBoolean},
    {"teleprompter_control.start", kBoolean},
    {"timeline", kBoolean},
    {"toggle_value", kBoolean},
    {"ui_tree.named_only", kBoolean},
    {"uniform", kBoolean},
    {"use_for_alpha", kBoolean},
    {"use_in_out", kBoolean},
    {"use_marks", kBoolean},
    {"use_maximum_render_quality", kBoolean},
    {"use_original_media", kBoolean},
    {"use_work_area", kBoolean},
    // "integer": 125 keys
    {"add_markers.color", kInteger},
    {"alignment_offset_ms", kInteger},
    {"at_ticks", kInteger},
    {"attack_ms", kInteger},
    {"audio_bit_rate_kbps", kInteger},
    {"audio_channel_count", kInteger},
    {"audio_sample_rate", kInteger},
    {"audio_stream_index", kInteger},
    {"batch_id", kInteger},
    {"before_clip_id", kInteger, "--before-clip"},
    {"before_index", kInteger},
    {"begin_ticks", kInteger},
    {"bin_id", kInteger},
    {"capture_configure_source.frame_rate", kInteger},
    {"capture_configure_source.id", kInteger},
    {"capture_move_source.id", kInteger},
    {"capture_remove_source.id", kInteger},
    {"capture_set_destination.height", kInteger},
    {"capture_set_destination.width", kInteger},
    {"channel_count", kInteger},
    {"channels", kInteger},
    {"choreo_record.samples", kInteger},
    {"choreo_record.settle_ticks", kInteger},
    {"choreo_seek.frame", kInteger},
    {"clip_id", kInteger, "--clip"},
    {"clip_limit", kInteger},
    {"clip_offset", kInteger},
    {"contour_id", kInteger},
    {"count_in_seconds", kInteger, "--count-in"},
    {"cue_index", kInteger},
    {"cut_ticks", kInteger},
    {"delta_ticks", kInteger},
    {"destination_bin_id", kInteger},
    {"destination_track_id", kInteger},
    {"duration_frames", kInteger},
    {"duration_ticks", kInteger},
    {"effect_id", kInteger},
    {"end_ticks", kInteger},
    {"entrance_ticks", kInteger},
    {"expected_revision", kInteger},
    {.key = "folder_id", .kind = kInteger, .rule = ValueRule::PositiveInteger},
    {"font_media_id", kInteger},
    {"frame_rate_denominator", kInteger},
    {"frame_rate_numerator", kInteger},
    {"frames", kInteger},
    {"gif_colors", kInteger},
    {"gif_loop", kInteger},
    {"group_id", kInteger},
    {"height", kInteger},
    {"hold_ms", kInteger},
    {"image_sequence_request_id", kInteger},
    {"in_ticks", kInteger},
    {"inspect_lottie.node_limit", kInteger},
    {"inspect_lottie.node_offset", kInteger},
    {"job_id", kInteger},
    {"key_frame_distance", kInteger},
    {"lead_in_ms", kInteger},
    {"lead_out_ms", kInteger},
    {"marker_id", kInteger, "--marker"},
    {"mask_id", kInteger},
    {"max_chars_per_line", kInteger},
    {"max_duration_ms", kInteger},
    {"max_lines", kInteger},
    {"max_width", kInteger},
    {"media_id", kInteger},
    {"media_in_ticks", kInteger},
    {"media_out_ticks", kInteger},
    {"min_duration_ms", kInteger},
    {"min_gap_ms", kInteger},
    {"min_silence_ms", kInteger},
    {"motion_seed", kInteger},
    {"motion_sync_offset_ticks", kInteger},
    {"motion_unit_ticks", kInteger},
    {.key = "nested_sequence_id", .kind = kInteger, .rule = ValueRule::PositiveInteger},
    {"new_cut_ticks", kInteger},
    {"new_index", kInteger},
    {"operation_id", kInteger},
    {"out_ticks", kInteger},
    {"parent_bin_id", kInteger},
    {"paste_effect.after", kInteger, "--after-effect"},
    {"paste_effect.before", kInteger, "--before-effect"},
    {"paused_divisor", kInteger},
    {"pixel_aspect_denominator", kInteger},
    {"pixel_aspect_numerator", kInteger},
    {"play_count", kInteger},
    {"position_ticks", kInteger},
    {"preview_divisor", kInteger},
    {"pulse_decay_ms", kInteger},
    {"quality", kInteger},
    {"range_in_ticks", kInteger},
    {"range_out_ticks", kInteger},
    {"release_ms", kInteger},
    {"rotation_degrees", kInteger},
    {"rules_clip_id", kInteger},
    {"rules_effect_id", kInteger},
    {"run_words", kInteger},
    {"sample_rate", kInteger},
    {.key = "sequence_id", .kind = kInteger, .rule = ValueRule::PositiveInteger},
    {"set_clip_channel_level.channel", kInteger},
    {"set_marker_details.color", kInteger},
    {"set_media_label_color.label_color", kInteger},
    {"smoothing_ms", kInteger},
    {"soften_frames", kInteger},
    {"source_delta_ticks", kInteger},
    {"source_end_ticks", kInteger},
    {"source_start_ticks", kInteger},
    {"source_ticks", kInteger},
    {"source_track_id", kInteger},
    {"stop_id", kInteger},
    {.key = "stream_index", .kind = kInteger, .rule = ValueRule::ZeroOrMore},
    {"style_id", kInteger},
    {"subtitle_source_track_id", kInteger},
    {"tab_id", kInteger},
    {"target_track_id", kInteger},
    {"text_offset", kInteger},
    {"tile_count", kInteger},
    {.key = "track_id", .kind = kInteger, .rule = ValueRule::PositiveInteger},
    {"transcript_clip_id", kInteger},
    {"transition_id", kInteger},
    {"ui_tree.depth", kInteger},
    {"video_bit_depth", kInteger},
    {"video_level", kInteger},
    {"video_track_id", kInteger},
    {"voice_track_id", kInteger},
    {"width", kInteger},
    // "number": 120 keys
    {"add_transition.freeze_phase", kNumber},
    {"amount", kNumber},
    {"amount_db", kNumber},
    {"animation_duration_ms", kNumber},
    {.key = "at_seconds", .kind = kNumber, .rule = ValueRule::ZeroOrMore},
    {"background_radius", kNumber},
    {"begin_seconds", kNumber},
    {"bpm", kNumber},
    {"capture_configure_source.box_height", kNumber},
    {"capture_configure_source.box_width", kNumber},
    {"capture_configure_source.box_x", kNumber},
    {"capture_configure_source.box_y", kNumber},
    {"capture_configure_source.crop_bottom", kNumber},
    {"capture_configure_source.crop_left", kNumber},
    {"capture_configure_source.crop_right", kNumber},
    {"capture_configure_source.crop_top", kNumber},
    {"capture_configure_source.gain_db", kNumber},
    {"capture_set_destination.frame_rate", kNumber},
    {"choreo_play.from_seconds", kNumber},
    {"choreo_record.scale", kNumber},
    {"choreo_seek.seconds", kNumber},
    {"coming_opacity", kNumber},
    {"confidence", kNumber},
    {"coverage_percent", kNumber},
    {"cut_seconds", kNumber},
    {"delta_seconds", kNumber},
    {"direction_degrees", kNumber},
    {.key = "duration_seconds", .kind = kNumber, .rule = ValueRule::ZeroOrMore},
    {"end_seconds", kNumber},
    {"entrance_seconds", kNumber},
    {"font_size", kNumber},
    {"frame_rate", kNumber},
    {"height_fraction", kNumber},
    {.key = "in_seconds", .kind = kNumber, .rule = ValueRule::ZeroOrMore},
    {"keyframe_interval_seconds", kNumber},
    {"keys_per_second", kNumber},
    {"level", kNumber},
    {"line_height", kNumber},
    {"margin_fraction", kNumber},
    {"margin_percent", kNumber},
    {"markers_per_beat", kNumber},
    {"marquee_pause_seconds", kNumber},
    {"marquee_rotation", kNumber},
    {"marquee_speed", kNumber},
    {"max_chars_per_second", kNumber},
    {"maximum_bpm", kNumber},
    {"midpoint", kNumber},
    {"minimum_bpm", kNumber},
    {"motion_color_mix", kNumber},
    {"motion_offset_x", kNumber},
    {"motion_offset_y", kNumber},
    {"motion_opacity", kNumber},
    {"motion_overlap", kNumber},
    {"motion_rotation", kNumber},
    {"motion_scale_x", kNumber},
    {"motion_scale_y", kNumber},
    {"motion_skew_x", kNumber},
    {"motion_skew_y", kNumber},
    {"motion_sync_offset_seconds", kNumber},
    {"motion_unit_seconds", kNumber},
    {"new_cut_seconds", kNumber},
    {"number_value", kNumber},
    {"offset", kNumber},
    {"offset_seconds", kNumber},
    {"offset_u", kNumber},
    {"offset_v", kNumber},
    {.key = "out_seconds", .kind = kNumber, .rule = ValueRule::ZeroOrMore},
    {"padding_bottom", kNumber},
    {"padding_horizontal", kNumber},
    {"padding_left", kNumber},
    {"padding_right", kNumber},
    {"padding_top", kNumber},
    {"padding_vertical", kNumber},
    {"percent", kNumber},
    {"pixel_aspect", kNumber},
    {"point_x", kNumber},
    {"point_y", kNumber},
    {"position_seconds", kNumber},
    {"range_max", kNumber},
    {"range_min", kNumber},
    {"rate", kNumber},
    {"sensitivity", kNumber},
    {"sentence_pause_ms", kNumber},
    {"set_caption_style.opacity", kNumber},
    {"set_clip_fade.seconds", kNumber, "--fade-seconds"},
    {"set_gradient_stop.opacity", kNumber},
    {"set_title_style.box_height", kNumber},
    {"set_title_style.box_width", kNumber},
    {"set_title_style.box_x", kNumber},
    {"set_title_style.box_y", kNumber},
    {"set_track_height.height", kNumber, "--track-height"},
    {"set_transition.freeze_phase", kNumber},
    {"set_uv_transform.rotation", kNumber, "--uv-rotation"},
    {"shadow_blur", kNumber},
    {"shadow_offset_x", kNumber},
    {"shadow_offset_y", kNumber},
    {"shadow_opacity", kNumber},
    {"side_margin_fraction", kNumber},
    {"size_percent", kNumber},
    {"source_delta_seconds", kNumber},
    {"source_seconds", kNumber},
    {"speed", kNumber},
    {"spoken_scale", kNumber},
    {"stroke_width", kNumber},
    {"target_lufs", kNumber},
    {"teleprompter_configure.words_per_minute", kNumber},
    {"teleprompter_control.word_index", kNumber},
    {"text_to_speech.gain_db", kNumber},
    {"threshold_db", kNumber},
    {"tile_u", kNumber},
    {"tile_v", kNumber},
    {"time_seconds", kNumber},
    {"tracking", kNumber},
    {"true_peak_ceiling_dbtp", kNumber},
    {"value", kNumber},
    {"velocity_u", kNumber},
    {"velocity_v", kNumber},
    {"video_bit_rate_mbps", kNumber},
    {"video_maximum_bit_rate_mbps", kNumber},
    {"width_fraction", kNumber},
    // "string": 141 keys
    {"add_blank_clip.color", kString, "--color-hex"},
    {"add_lottie.lottie_json", kString},
    {"align", kString},
    {"alignment", kString},
    {"alpha", kString},
    {"analyze_stabilization.action", kString},
    {"animation", kString},
    {"animation_unit", kString},
    {"apply_aperture_move.move", kString},
    {"apply_kinetic_move.move", kString},
    {"audio_channels", kString},
    {"audio_input", kString},
    {"audio_track", kString},
    {"background_color", kString},
    {"background_fit", kString},
    {"beside_panel_id", kString},
    {"bin_name", kString},
    {"binding", kString},
    {"blend_space", kString},
    {"capture_add_source.device_id", kString},
    {"capture_configure_source.scale_mode", kString},
    {"capture_configure_source.track", kString},
    {"capture_set_destination.destination", kString},
    {"capture_set_destination.name", kString},
    {"capture_start.destination", kString},
    {"channel", kString},
    {"choice_value", kString},
    {"choreo_record.out_dir", kString},
    {"choreo_record.sink", kString},
    {"collision", kString},
    {"color_matrix", kString},
    {"color_primaries", kString},
    {"color_range", kString},
    {"color_transfer", kString},
    {"color_value", kString},
    {"combine", kString},
    {"comment", kString},
    {"configure_timeline.waveform", kString},
    {"delete_transcript_lines.select", kString},
    {"destination", kString},
    {"detect", kString},
    {"device_id", kString},
    {"drive", kString},
    {"easing", kString},
    {"edge", kString},
    {"effect", kString},
    {"encoder", kString},
    {"encoder_speed", kString},
    {"field_order", kString},
    {"fill_color", kString},
    {"filter", kString},
    {"flag", kString},
    {"font_family", kString},
    {"format_id", kString},
    {"frame_image.format", kString},
    {"gif_dither", kString},
    {"hold", kString},
    {"inspect_lottie.lottie_json", kString},
    {"interpolation", kString},
    {"kind", kString},
    {"lane", kString},
    {"layout_in_frame.layout", kString},
    {"locale", kString},
    {"marquee_alignment", kString},
    {"marquee_cadence", kString},
    {"marquee_direction", kString},
    {"mode", kString},
    {"motion_color", kString},
    {"motion_ease", kString},
    {"motion_order", kString},
    {"motion_pre_state", kString},
    {"name", kString},
    {"new_root", kString},
    {"old_root", kString},
    {"operation", kString},
    {"output", kString},
    {"output_path", kString},
    {"package", kString},
    {"panel_id", kString},
    {"parameter", kString},
    {"parameter_id", kString},
    {"paste_media.action", kString},
    {"path", kString},
    {"place_as_overlay.layout", kString},
    {"preset", kString},
    {"preset_id", kString},
    {"query", kString},
    {"ramp_source", kString},
    {"range_mode", kString},
    {"repeat", kString},
    {"result", kString},
    {"rotation", kString},
    {"said_fill", kString},
    {"save", kString},
    {"scope", kString},
    {"set_blank_color.color", kString, "--color-hex"},
    {"set_clip_background.color", kString, "--color-hex"},
    {"set_clip_fade.edge", kString},
    {"set_editor_tool.tool", kString},
    {"set_effect_parameter.option", kString},
    {"set_favorite.key", kString},
    {"set_gradient_stop.color", kString},
    {"set_preview_graphics_mode.encoding", kString},
    {"set_title_style.layout", kString},
    {"shadow_color", kString},
    {"shape", kString},
    {"silence_detection", kString},
    {"slug", kString},
    {"sound_id", kString},
    {"sound_value", kString},
    {"space", kString},
    {"spoken_fill", kString},
    {"stream_kind", kString},
    {"stroke_color", kString},
    {"style", kString},
    {"style_preset", kString},
    {"subtitle_format", kString},
    {"subtitle_rules_source", kString},
    {"teleprompter_configure.script", kString},
    {"teleprompter_control.action", kString},
    {"text", kString},
    {"text_case", kString},
    {"text_value", kString},
    {"tier", kString},
    {"timing", kString},
    {"transcribe_resolve.action", kString},
    {"transfer", kString},
    {"type", kString},
    {"ui_find.target", kString},
    {"ui_snapshot.format", kString},
    {"vertical_align", kString},
    {"video_chroma_subsampling", kString},
    {"video_input", kString},
    {"video_profile", kString},
    {"video_rate_control", kString},
    {"video_track", kString},
    {"viewer", kString},
    {"visual_catalog.detail", kString},
    {"voice", kString},
    {"window", kString},
    {"wrap", kString},
    // "object": 3 keys
    {"curve", kObject, "--curve-json"},
    {"discrete_value", kObject},
    {.key = "edit_mask.definition",
     .kind = kObject,
     .flag = "--definition-file",
     .source = ValueSource::JsonFile,
     .maxFileBytes = link::kLinkMessageLimit},
    // "array" of "integer": 12 keys
    {"bin_ids", kIntegerList},
    {"clip_ids", kIntegerList, "--clip-id"},
    {"line_indices", kIntegerList, "--line"},
    {"mark_ticks", kIntegerList, "--mark-tick"},
    {"marker_ids", kIntegerList, "--marker-id"},
    {"media_ids", kIntegerList},
    {"sequence_ids", kIntegerList},
    {.key = "set_media_beats.ticks",
     .kind = kIntegerList,
     .flag = "--ticks-file",
     .source = ValueSource::JsonFile,
     .rule = ValueRule::WholeNumberTicks,
     .maxFileBytes = link::kLinkMessageLimit},
    {"source_clip_ids", kIntegerList, "--source-clip-id"},
    {"target_clip_ids", kIntegerList, "--target-clip-id"},
    {"ticks", kIntegerList, "--tick"},
    {"track_ids", kIntegerList},
    // "array" of "number": 2 keys
    {"mark_seconds", kNumberList, "--mark-second"},
    {"seconds", kNumberList, "--second"},
    // "array" of "string": 5 keys
    {"choreo_load.props", kStringList, "--prop"},
    {"choreo_record.props", kStringList, "--prop"},
    {"configure_timeline.snap_targets", kStringList, "--snap-target"},
    {"paths", kStringList},
    {"visual_catalog.collections", kStringList},
    // "array" of "object": 2 keys
    {.key = "add_mask_area.points",
     .kind = kObjectList,
     .flag = "--points-file",
     .source = ValueSource::JsonFile,
     .maxFileBytes = link::kLinkMessageLimit},
    {.key = "keep_ranges",
     .kind = kObjectList,
     .flag = "--keep-ranges-file",
     .source = ValueSource::JsonFile,
     .maxFileBytes = link::kLinkMessageLimit},
};

// File forms of arguments that also have a row of their own: the flag names a file whose content becomes the
// argument. They are not rows of the option table, so the usage does not list them.
constexpr OptionRow kFileFormRows[] = {
    {.key = "add_lottie.lottie_json",
     .kind = kString,
     .flag = "--lottie-json-file",
     .source = ValueSource::TextFile,
     .maxFileBytes = kMaxLottieFileBytes},
    {.key = "inspect_lottie.lottie_json",
     .kind = kString,
     .flag = "--lottie-json-file",
     .source = ValueSource::TextFile,
     .maxFileBytes = kMaxLottieFileBytes},
};

// Returns the part after the first dot, so "add_transition.freeze" gives "freeze". A key without a
// dot is returned whole.
std::string_view ArgumentOf(std::string_view key) {
    const std::size_t dot = key.find('.');
    return dot == std::string_view::npos ? key : key.substr(dot + 1);
}

// Without an explicit flag, the flag is "--" plus the argument with underscores turned into
// hyphens: "capture_configure_source.capture_cursor" gives "--capture-cursor". Because only the
// argument part is used, rows of different tools can share a flag, as "add_transition.freeze" and
// "set_transition.freeze" both give "--freeze". An explicit flag such as "--with-audio-levels" is
// copied as written.
CliOption MakeOption(const OptionRow& row) {
    CliOption option;
    if (row.flag.empty()) {
        option.flag = "--";
        // Only '_' is rewritten. Every other character, including a digit or a hyphen, is copied
        // unchanged.
        for (char c : ArgumentOf(row.key)) option.flag.push_back(c == '_' ? '-' : c);
    } else {
        option.flag = std::string(row.flag);
    }
    option.kind = row.kind;
    option.source = row.source;
    option.rule = row.rule;
    option.maxFileBytes = row.maxFileBytes;
    return option;
}

// Keys are the full row keys, dot included, so scoped and generic rows of the same argument sit
// side by side.
CliOptionMap BuildOptionTable() {
    CliOptionMap table;
    // emplace keeps the first row of a key.
    for (const OptionRow& row : kOptionRows) table.emplace(std::string(row.key), MakeOption(row));
    return table;
}

// Kept apart from the main table so that usage, which walks the main table, never lists these
// rows.
CliOptionMap BuildFileFormTable() {
    CliOptionMap table;
    for (const OptionRow& row : kFileFormRows) table.emplace(std::string(row.key), MakeOption(row));
    return table;
}

// A function-local static, so the table is built once, on the first call; C++ makes that
// initialisation thread-safe.
const CliOptionMap& FileFormTable() {
    static const CliOptionMap table = BuildFileFormTable();
    return table;
}

bool IsScoped(std::string_view key) {
    return key.find('.') != std::string_view::npos;
}

// The row of a table scoped to the tool whose flag is the given one.
const CliOptionMap::value_type* FindScoped(const CliOptionMap& table, std::string_view tool, std::string_view flag) {
    // A linear scan that returns the first match in the map's iteration order.
    for (const auto& entry : table) {
        const std::string_view key = entry.first;
        // Generic rows are skipped here; FindCliOption checks them afterwards.
        if (entry.second.flag != flag || !IsScoped(key)) continue;
        // The key must be the tool name followed directly by '.'. So tool "capture" does not match
        // "capture_start.destination", because the character after "capture" is '_'.
        if (key.size() > tool.size() && key.substr(0, tool.size()) == tool && key[tool.size()] == '.') return &entry;
    }
    return nullptr;
}

}  // namespace

// Only the four list kinds count; scalars and Object do not.
bool IsList(OptionKind kind) {
    switch (kind) {
        case OptionKind::IntegerList:
        case OptionKind::NumberList:
        case OptionKind::StringList:
        case OptionKind::ObjectList:
            return true;
        default:
            return false;
    }
}

// All list kinds fall to the default and read "array"; ItemTypeName gives their element type.
std::string_view JsonTypeName(OptionKind kind) {
    switch (kind) {
        case OptionKind::Boolean:
            return "boolean";
        case OptionKind::Integer:
            return "integer";
        case OptionKind::Number:
            return "number";
        case OptionKind::String:
            return "string";
        case OptionKind::Object:
            return "object";
        default:
            return "array";
    }
}

// Returns an empty view for non-list kinds, so a caller can test the result for emptiness.
std::string_view ItemTypeName(OptionKind kind) {
    switch (kind) {
        case OptionKind::IntegerList:
            return "integer";
        case OptionKind::NumberList:
            return "number";
        case OptionKind::StringList:
            return "string";
        case OptionKind::ObjectList:
            return "object";
        default:
            return {};
    }
}

// Built once on first call, like the file-form table.
const CliOptionMap& CliOptionTable() {
    static const CliOptionMap table = BuildOptionTable();
    return table;
}

// For tool "choreo_record" and flag "--prop", the scoped row "choreo_record.props" wins and the
// argument is "props". For "add_lottie" and "--lottie-json-file", the file form gives
// "lottie_json". A generic row is found even if the tool's schema lacks that argument; that is not
// checked here. On failure, *out is left untouched.
bool FindCliOption(std::string_view tool, std::string_view flag, CliOptionMatch* out) {
    // A file form, then a row scoped to the tool, win over a generic row with the same flag.
    const CliOptionMap::value_type* found = FindScoped(FileFormTable(), tool, flag);
    if (!found) found = FindScoped(CliOptionTable(), tool, flag);
    // Falls back to the first unscoped row with this flag. Scoped rows of other tools never match,
    // so "--freeze" fails for any tool without its own "freeze" row.
    if (!found) {
        for (const auto& entry : CliOptionTable()) {
            if (entry.second.flag == flag && !IsScoped(entry.first)) {
                found = &entry;
                break;
            }
        }
    }
    if (!found) return false;
    // The option pointer refers into a static table, so it stays valid for the rest of the
    // program. A null out only tests whether a match exists.
    if (out) *out = CliOptionMatch{std::string(ArgumentOf(found->first)), &found->second};
    return true;
}

// True when any row in either table, scoped to any tool or generic, has this flag. No tool is
// taken into account.
bool IsKnownFlag(std::string_view flag) {
    for (const CliOptionMap* table : {&FileFormTable(), &CliOptionTable()}) {
        for (const auto& [key, option] : *table) {
            if (option.flag == flag) return true;
        }
    }
    return false;
}

// Tool "set_clip_fade" with argument "seconds" finds "set_clip_fade.seconds" (flag
// "--fade-seconds") before any generic "seconds" row. Only the main table is searched, never the
// file forms.
const CliOption* OptionFor(std::string_view tool, const std::string& argument) {
    const CliOptionMap& table = CliOptionTable();
    std::string scoped(tool);
    scoped += '.';
    scoped += argument;
    if (auto it = table.find(scoped); it != table.end()) return &it->second;
    if (auto it = table.find(argument); it != table.end()) return &it->second;
    return nullptr;
}

std::string ValidOptionsList(const automation::ToolDefinition& tool) {
    const platform::Json& properties = tool.inputSchema.Get("properties");
    // A schema without a properties object returns at once, before the file forms are added, so
    // such a tool is described as taking no options.
    if (!properties.IsObject()) return {};
    std::vector<std::string> entries;
    std::set<std::string> seen;
    for (const auto& [name, schema] : properties.AsObject()) {
        const CliOption* option = OptionFor(tool.name, name);
        if (!option) continue;
        std::string entry = option->flag;
        if (option->FromFile()) {
            entry += " <file>";
        } else if (option->kind == OptionKind::Boolean) {
            entry += " [true|false|yes|no|1|0]";
        } else {
            entry += " <" + name + ">";
        }
        // The set drops an entry whose text is already listed.
        if (seen.insert(entry).second) entries.push_back(std::move(entry));
    }
    for (const auto& [key, option] : FileFormTable()) {
        if (key.substr(0, key.find('.')) == tool.name) entries.push_back(option.flag + " <file>");
    }
    std::string list;
    for (const std::string& entry : entries) {
        if (!list.empty()) list += ", ";
        list += entry;
    }
    return list;
}

// The text begins with "; " so it can follow an error message directly, for example "; valid
// options: --clip <clip_id>". An empty list gives "; <tool> takes no options".
std::string ValidOptionsHint(const automation::ToolDefinition& tool) {
    const std::string list = ValidOptionsList(tool);
    if (!list.empty()) return "; valid options: " + list;
    return "; " + tool.name + " takes no options";
}

}  // namespace wn::cli
