/*
 * Assembles the tool catalog from per-capability groups of ToolEntry records and emits it in the
 * fixed order of kCatalogOrder. EntryIndex gathers every group's entries, sorts pointers to them
 * by name and faults on duplicates. VisitToolCatalog walks the order: it looks each name up, marks
 * it placed and hands a freshly built ToolDefinition to a visitor, then faults on any entry the
 * order left out. BuildToolCatalog, ToolCatalog and the listing functions are visitors over that
 * walk, while FindCatalogTool skips the order and builds single definitions lazily into a cache.
 * Any mismatch between order and groups surfaces as std::logic_error.
 */
#include "catalog/tool_catalog.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/choreography_tools.h"
#include "catalog/tools/audio_editing_output_tools.h"
#include "catalog/tools/capture_narration_teleprompter_tools.h"
#include "catalog/tools/clip_appearance_attribute_tools.h"
#include "catalog/tools/clip_parameter_keyframe_tools.h"
#include "catalog/tools/dialogue_beat_marker_tools.h"
#include "catalog/tools/effect_stack_tools.h"
#include "catalog/tools/export_tools.h"
#include "catalog/tools/gradient_mask_tools.h"
#include "catalog/tools/graphics_tools.h"
#include "catalog/tools/media_management_folder_tools.h"
#include "catalog/tools/motion_layout_timing_tools.h"
#include "catalog/tools/navigation_marks_selection_tools.h"
#include "catalog/tools/orientation_picture_history_tools.h"
#include "catalog/tools/playback_preview_tools.h"
#include "catalog/tools/project_file_import_relink_tools.h"
#include "catalog/tools/sequence_track_tools.h"
#include "catalog/tools/timeline_editing_tools.h"
#include "catalog/tools/title_font_tools.h"
#include "catalog/tools/transcript_caption_tools.h"
#include "catalog/tools/transition_tools.h"

namespace wn::catalog {

using automation::ToolDefinition;
using platform::Json;

namespace {

// The catalog's order: positions 1 to 277.
constexpr std::string_view kCatalogOrder[] = {
    // 1–10
    "project_state",
    "list_media",
    "visual_catalog",
    "creative_reference",
    "smart_clips",
    "describe_smart_clip",
    "place_smart_clip",
    "sequence_state",
    "describe_frame",
    "transport_state",
    // 11–20
    "set_editor_tool",
    "configure_timeline",
    "list_audio_outputs",
    "set_audio_output",
    "narrate_status",
    "narrate_devices",
    "narrate_configure",
    "narrate_start",
    "narrate_stop",
    "narrate_finish",
    // 21–30
    "teleprompter_status",
    "teleprompter_configure",
    "teleprompter_control",
    "capture_status",
    "capture_retry_sources",
    "capture_devices",
    "capture_add_source",
    "capture_remove_source",
    "capture_move_source",
    "capture_configure_source",
    // 31–40
    "capture_set_destination",
    "capture_start",
    "capture_stop",
    "capture_finish",
    "analyze_beats",
    "analyze_audio_features",
    "set_media_beats",
    "set_clip_show_beats",
    "add_markers",
    "set_marker_details",
    // 41–50
    "remove_markers",
    "set_title_text",
    "set_title_style",
    "set_title_animation",
    "set_clip_parameter",
    "reset_clip_parameter",
    "set_clip_parameter_animation",
    "set_clip_parameter_curve",
    "remove_clip_keyframe",
    "set_clip_keyframe_interpolation",
    // 51–60
    "remove_effect",
    "remove_transition",
    "set_effect_parameter",
    "set_effect_enabled",
    "move_effect",
    "reset_effect_parameter",
    "set_effect_parameter_animation",
    "set_effect_parameter_curve",
    "add_gradient_stop",
    "remove_gradient_stop",
    // 61–70
    "set_gradient_stop",
    "set_gradient",
    "apply_gradient_preset",
    "remove_effect_keyframe",
    "set_effect_keyframe_interpolation",
    "apply_kinetic_move",
    "apply_aperture_move",
    "place_as_overlay",
    "layout_in_frame",
    "set_favorite",
    // 71–80
    "add_mask",
    "add_mask_area",
    "remove_mask_area",
    "edit_mask",
    "set_mask_parameter",
    "remove_mask",
    "mask_state",
    "denoise_state",
    "cancel_denoise",
    "denoise",
    // 81–90
    "add_effect",
    "apply_look",
    "apply_effect_preset",
    "auto_balance",
    "add_title",
    "text_to_speech",
    "add_blank_clip",
    "add_captions",
    "convert_caption_effect_to_titles",
    "convert_caption_to_effect",
    // 91–100
    "set_caption_clip",
    "add_visualization",
    "set_blank_color",
    "add_particle_clip",
    "add_backdrop_clip",
    "set_generated_parameter",
    "reset_generated_parameter",
    "set_generated_parameter_animation",
    "set_generated_parameter_curve",
    "preview_sound_effect",
    // 101–110
    "add_sound_effect",
    "add_graphic",
    "inspect_lottie",
    "add_lottie",
    "set_graphic_parameter",
    "reset_graphic_parameter",
    "transcribe",
    "transcribe_status",
    "transcribe_cancel",
    "transcribe_resolve",
    // 111–120
    "speech_engine_install",
    "speech_engine_install_cancel",
    "speech_engine_remove",
    "set_transcript",
    "edit_transcript_cue",
    "apply_caption_style",
    "make_titles",
    "export_transcript",
    "import_transcript",
    "add_transition",
    // 121–130
    "set_transition",
    "move_transition",
    "set_clip_speed",
    "set_animated_image_playback",
    "set_clip_freeze",
    "set_clip_fade",
    "copy_attributes",
    "paste_attributes",
    "copy_effect",
    "paste_effect",
    // 131–140
    "reset_effect",
    "duplicate_effect",
    "remove_attributes",
    "new_project",
    "open_project",
    "close_project",
    "save_diagnostics_package",
    "diagnostics_package_status",
    "cancel_diagnostics_package",
    "save_project",
    // 141–150
    "save_project_as",
    "add_edit",
    "remove_ums_and_silence",
    "normalize_loudness",
    "duck_under",
    "animate_from_audio",
    "create_transcript_cut_sequence",
    "transcript_cut_lines",
    "delete_transcript_lines",
    "move_transcript_lines",
    // 151–160
    "group_transcript_lines",
    "ungroup_transcript_group",
    "cut_on_beats",
    "distribute_to_beats",
    "copy_clips",
    "cut_clips",
    "paste_clips",
    "paste_media",
    "move_clips",
    "nudge_clips",
    // 161–170
    "duplicate_clips",
    "trim_clips",
    "roll_edit",
    "slip_clips",
    "slide_clips",
    "rate_stretch_clip",
    "link_clips",
    "group_clips",
    "create_nested_sequence",
    "set_clip_enabled",
    // 171–180
    "set_clip_channel_level",
    "set_clip_channel_mute",
    "remove_clips",
    "place_media",
    "interpret_footage",
    "consolidate_media",
    "set_scale_mode",
    "set_uv_transform",
    "set_blend_mode",
    "set_uniform_scale",
    // 181–190
    "set_scale_filter",
    "set_clip_background",
    "import_font",
    "list_fonts",
    "import_media",
    "import_image_sequence",
    "import_project",
    "import_capture_session",
    "grant_media_folder",
    "relink_media_folder",
    // 191–200
    "relink_media",
    "export_sequence",
    "validate_export",
    "delete_sequence",
    "sync_nested_clips",
    "set_playback",
    "step_frames",
    "set_loop",
    "set_skip_silence",
    "set_follow_agent_work",
    // 201–210
    "export_frame",
    "frame_image",
    "ui_snapshot",
    "clip_filmstrip_image",
    "media_poster_image",
    "catalog_poster_image",
    "frame_export_status",
    "cancel_export_frame",
    "export_settings",
    "export_status",
    // 211–220
    "export_capabilities",
    "list_export_presets",
    "retry_export",
    "copy_export",
    "cancel_export",
    "optimize_media",
    "analyze_stabilization",
    "playback_preview_status",
    "render_intermediate_previews",
    "set_idle_preview_rendering",
    // 221–230
    "set_preview_graphics_mode",
    "cancel_intermediate_previews",
    "clear_caches",
    "cache_status",
    "import_status",
    "media_work_status",
    "cancel_clear_caches",
    "create_sequence",
    "create_folder",
    "rename_folder",
    // 231–240
    "rename_media",
    "set_media_label_color",
    "set_media_poster_frame",
    "delete_media",
    "move_to_folder",
    "delete_folder",
    "add_track",
    "add_track_pair",
    "remove_track",
    "set_track_flag",
    // 241–250
    "set_active_track",
    "set_active_sequence",
    "list_viewers",
    "open_viewer",
    "set_viewer_binding",
    "set_playhead",
    "set_sequence_marks",
    "set_source_marks",
    "set_work_area",
    "set_sequence_settings",
    // 251–260
    "set_captions",
    "set_caption_style",
    "set_caption_rules",
    "remove_range",
    "delete_gap",
    "set_track_scene_colors",
    "set_track_height",
    "reorder_track",
    "select_clips",
    "nest_sequence",
    // 261–266
    "reveal_media",
    "set_source_media",
    "set_source_sequence",
    "history_state",
    "undo",
    "redo",
    // 267–277: interface choreography and the interface readers
    "choreo_schema",
    "choreo_load",
    "choreo_play",
    "choreo_pause",
    "choreo_seek",
    "choreo_step",
    "choreo_stop",
    "choreo_status",
    "choreo_record",
    "ui_find",
    "ui_tree",
};

// The order of the groups does not shape the output, because EntryIndex sorts their entries by
// name and kCatalogOrder alone sets the sequence. A tool reaches the catalog only if its group is
// listed here.
constexpr std::span<const ToolEntry> (*kCapabilityGroups[])() = {
    TimelineEditingTools,
    OrientationPictureHistoryTools,
    SequenceTrackTools,
    NavigationMarksSelectionTools,
    ProjectFileImportRelinkTools,
    MediaManagementFolderTools,
    DialogueBeatMarkerTools,
    ClipParameterKeyframeTools,
    EffectStackTools,
    MotionLayoutTimingTools,
    ClipAppearanceAttributeTools,
    GradientMaskTools,
    GraphicsTools,
    TitleFontTools,
    TranscriptCaptionTools,
    TransitionTools,
    AudioEditingOutputTools,
    PlaybackPreviewTools,
    CaptureNarrationTeleprompterTools,
    ExportTools,
    ChoreographyTools,
};

// Each hint is a separate bit tested on its own. For example, hints of kReadOnly | kIdempotent
// give readOnly and idempotent true and the other two false. The schema is built by the caller and
// moved in.
ToolDefinition MakeTool(const ToolEntry& entry, Json inputSchema) {
    ToolDefinition tool;
    tool.name = entry.name;
    tool.title = entry.title;
    tool.description = entry.description;
    tool.inputSchema = std::move(inputSchema);
    tool.readOnly = (entry.hints & kReadOnly) != 0;
    tool.idempotent = (entry.hints & kIdempotent) != 0;
    tool.destructive = (entry.hints & kDestructive) != 0;
    tool.returnsImages = (entry.hints & kReturnsImages) != 0;
    return tool;
}

// A tool listed twice, or missing from the order or from the groups, is a programming error
// that the catalog's own tests catch; it never depends on input.
[[noreturn]] void CatalogFault(std::string_view what, std::string_view name) {
    // The message joins a fixed prefix, what and name, for example "tool catalog: no entry for
    // undo".
    throw std::logic_error("tool catalog: " + std::string(what) + " " + std::string(name));
}

// Every group's entries, sorted by name, in one block; a name given twice is a fault.
class EntryIndex {
  public:
    // Sorting puts equal names side by side, so comparing each entry with its predecessor finds
    // every duplicate in one pass; Find's binary search also relies on that order. The index
    // stores pointers into the spans the groups return, so those entries must outlive it.
    EntryIndex() {
        for (auto group : kCapabilityGroups) {
            for (const ToolEntry& entry : group()) entries_.push_back(&entry);
        }
        std::sort(entries_.begin(), entries_.end(), ByName);
        for (std::size_t i = 1; i < entries_.size(); ++i) {
            if (entries_[i]->name == entries_[i - 1]->name) CatalogFault("two entries for", entries_[i]->name);
        }
    }
    std::size_t size() const { return entries_.size(); }
    const ToolEntry& operator[](std::size_t i) const { return *entries_[i]; }
    // The entry's position, or size() for an unknown name.
    std::size_t Find(std::string_view name) const {
        // lower_bound yields the first entry whose name is not less than the key. Only an exact
        // match there is a hit, so a prefix such as "set_clip" returns size() even though several
        // names start with it.
        auto found = std::lower_bound(entries_.begin(), entries_.end(), name,
                                      [](const ToolEntry* entry, std::string_view key) { return entry->name < key; });
        return found != entries_.end() && (*found)->name == name ? static_cast<std::size_t>(found - entries_.begin())
                                                                 : entries_.size();
    }

  private:
    static bool ByName(const ToolEntry* a, const ToolEntry* b) { return a->name < b->name; }
    std::vector<const ToolEntry*> entries_;
};

}  // namespace

void VisitToolCatalog(const std::function<void(ToolDefinition&&)>& visit) {
    // Each call builds a fresh index, calling every group again. placed records which sorted
    // entries the order has already used.
    const EntryIndex entries;
    std::vector<bool> placed(entries.size(), false);
    for (std::string_view name : kCatalogOrder) {
        const std::size_t at = entries.Find(name);
        // One test covers two faults: a name no group defines, and a name the order lists a second
        // time, whose slot is then already marked.
        if (at == entries.size() || placed[at]) CatalogFault("no entry for", name);
        placed[at] = true;
        // The visitor receives each definition as soon as it is built. When a later name or the
        // final check faults, earlier tools have already been visited.
        visit(MakeTool(entries[at], entries[at].schema()));
    }
    // Runs only after the whole order has been visited; an entry defined in a group but absent
    // from kCatalogOrder faults here.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!placed[i]) CatalogFault("no place in the order for", entries[i].name);
    }
}

const ToolDefinition* FindCatalogTool(std::string_view name) {
    // The index, the cache and the mutex guarding them live together, created on the first call by
    // thread-safe static initialization.
    struct Built {
        std::mutex mutex;
        EntryIndex entries;
        // Never destroyed, like the whole catalog; a definition once built keeps its address.
        std::map<std::string_view, std::unique_ptr<const ToolDefinition>, std::less<>> tools;
    };
    // Never deleted, so every pointer handed out stays valid until the process ends.
    static Built* const built = new Built;
    // The lock is also held across the build below, so concurrent first lookups of one name build
    // it once, and other lookups wait meanwhile.
    std::lock_guard lock(built->mutex);
    auto kept = built->tools.find(name);
    // A hit returns the same pointer every time for a given name.
    if (kept != built->tools.end()) return kept->second.get();
    const std::size_t at = built->entries.Find(name);
    // Unknown names return nullptr and are not cached, so each miss repeats the binary search.
    // This lookup never consults kCatalogOrder.
    if (at == built->entries.size()) return nullptr;
    const ToolEntry& entry = built->entries[at];
    auto tool = std::make_unique<const ToolDefinition>(MakeTool(entry, entry.schema()));
    // The map key is a string_view over entry.name, which stays valid because the entry outlives
    // the cache. std::less<> lets find take a string_view directly.
    return built->tools.emplace(entry.name, std::move(tool)).first->second.get();
}

void WriteCatalogListing(automation::ToolListingWriter& writer) {
    // Every tool is added in catalog order before Finish is called once; a fault thrown during the
    // walk skips Finish.
    VisitToolCatalog([&writer](ToolDefinition&& tool) { writer.Add(tool); });
    writer.Finish();
}

std::string CatalogListingText() {
    // The listing is rebuilt on every call, one definition at a time through VisitToolCatalog, and
    // Take hands over the collected text.
    automation::ToolListingWriter writer(nullptr);
    WriteCatalogListing(writer);
    return writer.Take();
}

automation::ToolSource CatalogToolSource() {
    // Pairs the full listing with single-name lookup, both as plain function pointers, so lookup
    // never builds the whole catalog.
    return automation::ToolSource{.listingText = CatalogListingText, .find = FindCatalogTool};
}

std::vector<ToolDefinition> BuildToolCatalog() {
    std::vector<ToolDefinition> tools;
    // Each order entry yields exactly one definition, so reserving the order's length fits every
    // tool.
    tools.reserve(std::size(kCatalogOrder));
    VisitToolCatalog([&tools](ToolDefinition&& tool) { tools.push_back(std::move(tool)); });
    return tools;
}

const std::vector<ToolDefinition>& ToolCatalog() {
    // Never destroyed: the process would spend its last moments freeing every schema node one by one.
    static const std::vector<ToolDefinition>* const catalog = new std::vector<ToolDefinition>(BuildToolCatalog());
    return *catalog;
}

}  // namespace wn::catalog
