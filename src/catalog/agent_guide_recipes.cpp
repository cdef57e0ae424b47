/*
 * Builds the agent guide's worked recipes as JSON: each recipe is an object carrying an id, title,
 * when to use it, the expected result and an ordered array of steps, and each step names one tool
 * with its purpose and, when given, how to use its result and how to verify it.
 * BuildAgentGuideRecipes drives the two helpers: every BuildRecipeStep call yields a step object,
 * the steps of one recipe are gathered in a brace list, and BuildRecipe appends the finished
 * recipe to the shared array. The order of calls is the order the guide presents, both for recipes
 * and for steps within a recipe.
 */
#include "catalog/agent_guide_recipes.h"

namespace wn::catalog {

using platform::Json;

// Produces one step object whose tool and purpose keys are always set, while use_result and verify
// appear only when their pointer is non-null and the string is non-empty. For example,
// BuildRecipeStep("a", "b", "", "No mutation.") gives an object with tool, purpose and verify but
// no use_result key. In the recipes below every call passes text for all four arguments, so each
// step built here carries all four keys.
Json BuildRecipeStep(const char* tool, const char* purpose, const char* useResult, const char* verify) {
    Json step = Json::MakeObject();
    step.Set("tool", tool);
    step.Set("purpose", purpose);
    // The null test comes first so the short-circuit keeps useResult[0] from being read through a
    // null pointer; the same order guards verify on the next line.
    if (useResult != nullptr && useResult[0] != '\0') step.Set("use_result", useResult);
    if (verify != nullptr && verify[0] != '\0') step.Set("verify", verify);
    return step;
}

// Assembles one recipe object with id, title, use_when, expected_result and steps, then appends it
// to the caller's recipes array, which must already be an array. Steps keep the order of the brace
// list the caller wrote.
void BuildRecipe(Json& recipes, const char* id, const char* title, const char* useWhen, const char* expectedResult,
                 std::initializer_list<Json> steps) {
    // The recipe is filled completely as a local before it is appended, so recipes never holds a
    // half-built entry.
    Json recipe = Json::MakeObject();
    recipe.Set("id", id);
    recipe.Set("title", title);
    recipe.Set("use_when", useWhen);
    recipe.Set("expected_result", expectedResult);
    // Each recipe gets its own fresh steps array, so steps from one recipe never leak into the
    // next; an empty brace list yields an empty steps array.
    Json list = Json::MakeArray();
    // Elements of a std::initializer_list are const, so each step is copied into the array rather
    // than moved.
    for (const Json& step : steps) list.PushBack(step);
    // The filled array is moved into the recipe, and on the following line the recipe is moved
    // into recipes, avoiding a second copy of each nested structure.
    recipe.Set("steps", std::move(list));
    recipes.PushBack(std::move(recipe));
}

// Worked sequences of tool calls for common tasks, in the order the guide lists them.
Json BuildAgentGuideRecipes() {
    // Six BuildRecipe calls follow, each appending to this one array, so their source order is the
    // order of the returned list.
    Json recipes = Json::MakeArray();
    // Thirteen steps for a trailer: two read-only probes come first to capture the sequence and
    // media IDs later steps rely on, then beat analysis, then the edits. Its step text presents
    // cut_on_beats and distribute_to_beats as alternatives, and validate_export comes immediately
    // before export_sequence so that export starts only after validation succeeds.
    BuildRecipe(
        recipes, "quick_cut_trailer", "Quick-Cut Trailer",
        "A short, energetic trailer built from existing footage, dialogue, music, titles, and "
        "designed accents.",
        "A structured timeline whose cuts follow useful dialogue and music beats, with "
        "catalog-backed graphics and a validated export.",
        {
            BuildRecipeStep("project_state", "Find the active sequence and undo boundary.",
                            "Keep sequence_id and the current history label.", "No mutation."),
            BuildRecipeStep("list_media", "Identify hero footage, dialogue, and the music source.",
                            "Keep stable media IDs and the music path.", "No mutation."),
            BuildRecipeStep("analyze_beats", "Measure the music instead of guessing a tempo grid.",
                            "Pass bpm, confidence, and ticks to set_media_beats, then turn on set_clip_show_beats for "
                            "the music clip.",
                            "Re-read list_media with include_beats after storage."),
            BuildRecipeStep("remove_ums_and_silence",
                            "Create concise dialogue selects when spoken material needs cleanup.",
                            "Use the returned plan or changed clip IDs, depending on apply.",
                            "Read sequence_state and history_state."),
            BuildRecipeStep("cut_on_beats", "Split selected picture clips at visible beat guides as one edit.",
                            "Use returned clip IDs for later styling.", "Read sequence_state with clips."),
            BuildRecipeStep("distribute_to_beats",
                            "Place short selected shots on successive beats when movement, not splitting, is intended.",
                            "Use only instead of cut_on_beats when placement is the goal.",
                            "Read sequence_state with clips."),
            BuildRecipeStep(
                "smart_clips", "Find packages, backdrops, particles, and title motions that serve the story.",
                "Use exact tier and slug with place_smart_clip or its direct tool.", "Read zorv://editor/smart-clips."),
            BuildRecipeStep("creative_reference",
                            "Choose exact Looks, transitions, effects, Graphics, and title animation vocabulary by "
                            "intended result.",
                            "Use returned slugs and commands without rewriting them.",
                            "Read zorv://help/creative-reference."),
            BuildRecipeStep("apply_look", "Give selected shots one coherent named look.", "Keep the affected clip IDs.",
                            "Read their effect stacks in zorv://editor/sequence."),
            BuildRecipeStep("add_transition", "Add only intentional transitions at established cuts.",
                            "Keep transition_id and track_id from the result.",
                            "Read transitions in zorv://editor/sequence."),
            BuildRecipeStep("add_title", "Add the hook, identity, or end card as an editable title.",
                            "Pass clip_id to set_title_style and set_title_animation.",
                            "Read title_style and title_animation in zorv://editor/sequence."),
            BuildRecipeStep("validate_export", "Prove the requested delivery can be produced before starting work.",
                            "Use the normalized request for export_sequence.", "Start only when validation succeeds."),
            BuildRecipeStep("export_sequence", "Start the final delivery.", "Keep job_id and output path.",
                            "Poll export_status to a terminal state."),
        });
    // Seven steps where transcription comes first because the transcript cut and line deletions
    // work on timed words. Its step text warns that line indices shift after each deletion, so
    // lines must be re-read after every structural edit. Captions are added before
    // set_effect_parameter because that step tunes the Captions effect the previous step created.
    BuildRecipe(
        recipes, "dialogue_first_cut", "Dialogue-First Social Cut",
        "An interview, tutorial, talking-head clip, or short social edit where spoken meaning "
        "drives the cut.",
        "A concise, caption-ready dialogue sequence with readable titles and no hidden transcript "
        "guesswork.",
        {
            BuildRecipeStep("transcribe", "Create timed words when the source has no usable transcript.",
                            "Keep the job identity.", "Poll transcribe_status."),
            BuildRecipeStep("create_transcript_cut_sequence",
                            "Create a text-driven editorial copy without damaging the source sequence.",
                            "Keep the returned sequence_id.", "Read transcript_cut_lines."),
            BuildRecipeStep("delete_transcript_lines", "Remove unwanted spoken passages by returned line index.",
                            "Re-read lines because indices move after edits.",
                            "Read transcript_cut_lines after every structural edit."),
            BuildRecipeStep("remove_ums_and_silence", "Clean residual fillers and pauses as one reviewable edit.",
                            "Use apply=false first when human review is needed.",
                            "Read sequence_state and history_state."),
            BuildRecipeStep("add_captions",
                            "Add live Captions effects to the intended video or transparent Blank clips using "
                            "output=effect, target_clip_ids, and source_track_id.",
                            "Keep the returned effect and clip identities.",
                            "Read each target clip's Captions effect and Source Track in sequence_state."),
            BuildRecipeStep("set_effect_parameter",
                            "Set the Captions effect's appearance and reading rules deliberately.",
                            "Use the parameter names and limits returned by sequence_state.",
                            "Read the target effect's parameters and verify the rendered frame."),
            BuildRecipeStep("validate_export", "Check caption delivery and output settings together.",
                            "Use normalized settings.", "Export only after success."),
        });
    // Seven steps where analysis, storage and display of beats must run in that order:
    // set_media_beats stores the ticks that analyze_beats measured, and set_clip_show_beats can
    // only show beats already stored. Distribution and cutting come after the guides exist, and
    // each cut pass is its own undo step.
    BuildRecipe(
        recipes, "beat_driven_promo", "Beat-Driven Promo",
        "A product reel, montage, teaser, or trailer where visual rhythm follows a music source.",
        "Shots aligned to measured music beats with a coherent look, controlled accents, and no "
        "hand-guessed timing.",
        {
            BuildRecipeStep("analyze_beats", "Detect source tempo and beat ticks.", "Keep ticks and confidence.",
                            "Reject an implausible low-confidence grid instead of forcing it."),
            BuildRecipeStep("set_media_beats", "Persist the analysis on the music item.", "Round trip stored ticks.",
                            "Read list_media with include_beats."),
            BuildRecipeStep("set_clip_show_beats", "Expose the measured beats on the edit sequence as snap guides.",
                            "Nothing is written into the sequence, so the pass is repeatable and there is nothing to "
                            "clean up.",
                            "Read guide_count, and show_beats on the clip in sequence_state."),
            BuildRecipeStep("distribute_to_beats", "Align selected shots without changing their content.",
                            "Keep the moved clip IDs.", "Read clip starts in zorv://editor/sequence."),
            BuildRecipeStep("cut_on_beats", "Split longer selected footage where beat cuts are desired.",
                            "Use as a separate undo step.", "Read clip boundaries in zorv://editor/sequence."),
            BuildRecipeStep("apply_kinetic_move", "Add a standard camera move without hand-authoring transform keys.",
                            "Keep resulting effect IDs.", "Read effect curves in zorv://editor/sequence."),
            BuildRecipeStep("smart_clips", "Find a restrained particle, backdrop, package, or title-motion accent.",
                            "Place only assets that serve a named beat or message.",
                            "Read zorv://editor/smart-clips and the placed clip state."),
        });
    // Six steps: audio features are analysed first so the visualization added next reads a cached
    // feature track rather than starting without one. Parameter tuning follows creation because it
    // uses only the parameter names and ranges sequence_state reports for the new effect.
    BuildRecipe(
        recipes, "music_visualizer", "Music Visualizer",
        "A sound-led promo, lyric background, podcast visual, or full-frame music visualization.",
        "A visualization linked to its audio, warmed by cached feature analysis, with optional "
        "designed backdrop and title layers.",
        {
            BuildRecipeStep("analyze_audio_features", "Precompute bands, loudness, onsets, and the beat grid.",
                            "The cached feature track is consumed by the visualization.",
                            "The result reports measured coverage."),
            BuildRecipeStep("add_visualization", "Create and link the visual layer to the audio clip.",
                            "Keep visualization clip and effect IDs.",
                            "Read both clips and their link group in zorv://editor/sequence."),
            BuildRecipeStep("set_effect_parameter",
                            "Choose the visualization mode and authored values reported by its effect.",
                            "Use only parameter names and ranges from sequence_state.",
                            "Read evaluated constants and curves back."),
            BuildRecipeStep("smart_clips", "Find an optional backdrop or particle layer that supports the music.",
                            "Use a direct tier tool after choosing a slug.",
                            "Read generated parameters in zorv://editor/sequence."),
            BuildRecipeStep("add_title", "Add editable artist, episode, or track text.", "Keep title clip ID.",
                            "Read its complete style and motion state."),
            BuildRecipeStep(
                "set_title_animation", "Time a title unit or accent to the music without rasterizing the text.",
                "Use measured beat offsets for accent beats.", "Read title_animation in zorv://editor/sequence."),
        });
    // Five steps: inspect_lottie runs before anything is placed and changes nothing in the
    // project, so a body whose quality or drawable_node_count fails its checks can be rewritten
    // first. add_lottie then takes the same inspected body, and set_graphic_parameter may touch
    // only parameters the inspection reported.
    BuildRecipe(
        recipes, "custom_lottie", "Custom Lottie Graphic",
        "A sting, loader, lower-third shape, logo lockup, or other custom vector animation the "
        "installed Graphics catalog does not already provide.",
        "A Graphic clip on a video track whose picture comes from the authored Lottie, with skipped "
        "features named rather than dropped silently.",
        {
            BuildRecipeStep("project_state", "Find the active sequence and undo boundary.", "Keep sequence_id.",
                            "No mutation."),
            BuildRecipeStep("inspect_lottie",
                            "Pass the exact Bodymovin body as lottie_json before editing the project.",
                            "Require converted or converted_with_skips quality and a nonzero drawable_node_count. Keep "
                            "parameters, fonts, supported_features, and skipped_features.",
                            "No mutation. Rewrite the body when a skipped feature is important to the design."),
            BuildRecipeStep("add_lottie", "Pass the inspected body as lottie_json and place it in one undo step.",
                            "Keep clip_id, track_id, duration, inspection, clip, and history.",
                            "The returned clip is the same semantic shape sequence_state uses."),
            BuildRecipeStep("set_graphic_parameter",
                            "Adjust only the editable Loop, Speed, Fit, text, layer visibility, or color parameters "
                            "inspection reported.",
                            "Use exact parameter_id and type values.",
                            "Read the effective parameter state from sequence_state."),
            BuildRecipeStep("frame_image", "Judge the rendered pixels of the placed animation.",
                            "Use at_ticks inside the clip.",
                            "If pixels differ from the design, compare inspection.skipped_features with the source and "
                            "revise the Bodymovin body."),
        });
    // Nine steps for finishing an edit whose structure is final: a full sequence_state read comes
    // first, copy_attributes must precede paste_attributes because paste uses what copy captured,
    // preview status is checked before rendering so only needed ranges are warmed, and
    // validate_export again gates export_sequence.
    BuildRecipe(recipes, "polish_and_deliver", "Polish and Deliver an Existing Edit",
                "The structure is already correct and the task is consistency, motion, audio balance, "
                "playback readiness, and export.",
                "A verified, reviewable polish pass that does not move cuts unless explicitly requested.",
                {
                    BuildRecipeStep("sequence_state",
                                    "Read clips, effects, transitions, captions, and format before touching them.",
                                    "Page through every clip when total exceeds 100.", "No mutation."),
                    BuildRecipeStep("apply_look", "Apply one named look to the intended selected shots.",
                                    "Avoid changing motion or timing.", "Read effect stacks."),
                    BuildRecipeStep("copy_attributes", "Capture an approved clip's selected attribute groups.",
                                    "Choose groups explicitly.", "No document mutation until paste."),
                    BuildRecipeStep("paste_attributes", "Match only the chosen groups across target clips.",
                                    "Use returned affected IDs.", "Read those groups back from sequence_state."),
                    BuildRecipeStep("set_clip_channel_level",
                                    "Balance individual channels without toggling or guessing mute state.",
                                    "Use explicit normalized levels.", "Read sequence_state.audio.channel_levels."),
                    BuildRecipeStep("playback_preview_status", "Find only ranges that need intermediate previews.",
                                    "Use recommended ranges and queue state.",
                                    "Do not render when everything is already direct or ready."),
                    BuildRecipeStep("render_intermediate_previews", "Warm the recommended review ranges.",
                                    "Keep progress identity.", "Poll playback_preview_status and cancel stale work."),
                    BuildRecipeStep("validate_export", "Check delivery, media availability, captions, and output path.",
                                    "Use normalized settings.", "Do not start a refused export."),
                    BuildRecipeStep("export_sequence", "Start the final output after validation.", "Keep job ID.",
                                    "Poll export_status to success or a named failure."),
                });
    // The array is returned by value with all six recipes in call order.
    return recipes;
}

}  // namespace wn::catalog
