/*
 * Builds the JSON Schema fragments for arguments that many tools share, each returned as a fresh
 * platform::Json value that the caller may extend or embed. Most descriptions go through three
 * private helpers. Sentences joins what an argument is with one of the omission sentences.
 * OrDefault swaps in that default only when the caller's text is empty. The identifier helpers fix
 * the integer floor of 1 and the list bounds. Three of the property sets start from
 * EffectTargetProperties' object and add keys, so a change to its sequence, clip or effect entries
 * reaches each of them.
 */
#include "catalog/shared_properties.h"

#include <utility>

#include "catalog/omission_sentences.h"
#include "catalog/schema_builders.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Symmetric bound for signed tick values. 1 << 62 is half of 2^63, so both it and its negation fit
// in std::int64_t without overflow.
constexpr std::int64_t kSignedTicksBound = std::int64_t{1} << 62;
// Upper length for every identifier list built by IdentifierListSchema, from ClipIdsProperty to
// RangeTrackIdsProperty and the clip_ids key.
constexpr std::uint64_t kMaxIdentifiers = 4096;

// Two sentences of a description: what the argument is, then what happens without it.
std::string Sentences(std::string_view what, std::string_view without) {
    // Reserving the joined length up front avoids a regrowth. For example, a what of 10 characters
    // and a without of 20 reserve 31 and yield both joined by one blank, which is added even when
    // either part is empty.
    std::string text;
    text.reserve(what.size() + 1 + without.size());
    text.append(what).append(" ").append(without);
    return text;
}

// A non-empty caller text wins whole and only an empty one falls back. So ClipIdProperty("") gets
// the default, while ClipIdProperty("Clip to split.") gets exactly that sentence with nothing
// appended.
std::string OrDefault(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : std::move(text);
}

// The default is joined by Sentences only on the fallback path, so a non-empty caller text also
// drops the omission sentence.
std::string OrDefault(std::string text, std::string_view what, std::string_view without) {
    return text.empty() ? Sentences(what, without) : std::move(text);
}

Json IdentifierSchema(std::string description) {
    // Every single identifier shares a floor of 1, which puts zero and negative ids outside the
    // schema; only the description varies.
    return IntegerSchema({.minimum = 1, .text = std::move(description)});
}

Json IdentifierListSchema(std::string description) {
    // The items carry only the floor of 1 and no text. The description sits on the array, which
    // takes 1 to kMaxIdentifiers ids, so an empty array falls outside it.
    return ArraySchema(IntegerSchema({.minimum = 1}),
                       {.minItems = 1, .maxItems = kMaxIdentifiers, .text = std::move(description)});
}

}  // namespace

// Taking the schema by value lets a builder's result be finished in one expression. This is used
// where the builder's options carry no text, as in SignedTicksProperty and AnimationCurveProperty.
Json WithDescription(Json schema, std::string text) {
    schema.Set("description", std::move(text));
    return schema;
}

Json FolderIdProperty(std::string text) {
    // With an empty text the default pairs the folder sentence with kWithoutFolder; any caller
    // text replaces both.
    return IdentifierSchema(OrDefault(std::move(text), "A Project panel folder, from project_state.", kWithoutFolder));
}

Json ClipIdProperty(std::string text) {
    // Uses the one-fallback overload, so the default carries no omission sentence.
    return IdentifierSchema(OrDefault(
        std::move(text), "The clip to act on, from sequence_state or from the result of the tool that created it."));
}

Json ClipIdsProperty(std::string text) {
    // The default joins the plural clip sentence with kWithoutClips. A caller text replaces both,
    // while the list bounds stay fixed.
    return IdentifierListSchema(OrDefault(std::move(text),
                                          "The clips to act on, from sequence_state or from the result of the tool "
                                          "that created them.",
                                          kWithoutClips));
}

Json MediaIdProperty(std::string text) {
    return IdentifierSchema(OrDefault(std::move(text), "A media item, from list_media or project_state."));
}

Json MediaIdsProperty(std::string text) {
    // The plural of MediaIdProperty's default, with no omission sentence, under the shared list
    // bounds.
    return IdentifierListSchema(OrDefault(std::move(text), "Media items, from list_media or project_state."));
}

Json TrackIdProperty(std::string text) {
    // Same default pattern as FolderIdProperty, with kWithoutTrack as the second sentence.
    return IdentifierSchema(OrDefault(std::move(text), "The track to act on, from sequence_state.", kWithoutTrack));
}

Json StreamIndexProperty(std::string text) {
    // Unlike the identifiers, a stream index starts at 0 and is capped at 64, since it is a
    // position within one file rather than an id.
    return IntegerSchema(
        {.minimum = 0,
         .maximum = 64,
         .text = OrDefault(std::move(text), "Which stream of a file with more than one.", kWithoutStream)});
}

Json SequenceIdProperty() {
    // Fixed text with no caller override, so every tool gets the same sentence followed by
    // kWithoutSequence.
    return IdentifierSchema(
        Sentences("Which sequence to act on, from project_state or sequence_state.", kWithoutSequence));
}

Json EffectIdProperty() {
    // Fixed text with no omission sentence, unlike SequenceIdProperty.
    return IdentifierSchema(
        "The effect on the clip's own stack, from the clip's effects in sequence_state or from the result of "
        "add_effect.");
}

Json TransitionIdProperty() {
    return IdentifierSchema(
        "The transition, from the track's transitions in sequence_state or from the result of add_transition.");
}

Json PinnedSequenceIdProperty() {
    // Shares kWithoutSequence with SequenceIdProperty, but its first sentence names the pinned
    // case.
    return IdentifierSchema(Sentences("The sequence to pin when binding is sequence.", kWithoutSequence));
}

Json RangeTrackIdsProperty() {
    return IdentifierListSchema(
        Sentences("The tracks the range is taken from, from sequence_state.", kWithoutRangeTracks));
}

Json TicksProperty(std::string text) {
    // The caller's text comes first and the unit sentences follow after a blank, so a caller text
    // ending in a full stop reads on. The floor of 0 admits a time at the very start.
    return IntegerSchema(
        {.minimum = 0,
         .text = std::move(text) +
                 " In ticks, at 254016000000 per second. Ticks are the identity: they round trip exactly "
                 "and are what a readback returns."});
}

Json SecondsProperty(std::string text) {
    // The seconds twin of TicksProperty: a number with a floor of 0.0 and no ceiling. The
    // precedence of ticks is stated only in the text.
    return NumberSchema(
        {.minimum = 0.0,
         .text = std::move(text) +
                 " In seconds, for convenience. The ticks form of the same value wins when both are sent."});
}

Json DurationTicksProperty(std::string text) {
    // A duration in ticks must be at least 1, so a zero length falls outside the schema.
    return IntegerSchema({.minimum = 1, .text = std::move(text) + " In ticks, at 254016000000 per second."});
}

Json DurationSecondsProperty(std::string text) {
    return NumberSchema(
        {.minimum = 0.0,
         .text = std::move(text) + " In seconds. The ticks form of the same value wins when both are sent."});
}

Json SecondsOnlyProperty(std::string text) {
    // For values that have no ticks form, so its suffix leaves out the precedence sentence.
    return NumberSchema({.minimum = 0.0, .text = std::move(text) + " In seconds."});
}

Json SignedTicksProperty(std::string text) {
    // Built without text and then given text through WithDescription, which writes it unchanged,
    // empty or not. With the bound at 2^62, -2^62 and 2^62 are the extremes.
    return WithDescription(IntegerSchema({.minimum = -kSignedTicksBound, .maximum = kSignedTicksBound}),
                           std::move(text));
}

Json ViewerProperty() {
    return StringEnumSchema({"program", "source"},
                            Sentences("Which viewer. Program is the sequence in the Output viewer; source is the "
                                      "clip in the Source viewer.",
                                      kWithoutViewer));
}

Json ViewerBindingProperty() {
    return StringEnumSchema({"automatic", "source", "sequence"},
                            "What the viewer shows. automatic follows what the user is working on, the way a single "
                            "Viewer always has; source is the clip in the Source viewer; sequence pins it to one "
                            "sequence.");
}

Json GradientStopLaneProperty() {
    return StringEnumSchema({"color", "opacity"},
                            "Which lane the stop is in. The two lanes hold their own positions: color stops carry the "
                            "hue and opacity stops carry the transparency, so a wash can fade out over a distance "
                            "that has nothing to do with where its color changes.");
}

Json IntrinsicParameterProperty() {
    // The seven uv_ names run offset, velocity, tile, rotation. This is the order in which the
    // description gives their units: percent of rect, percent per second, repeat count, degrees.
    return StringEnumSchema(
        {"position_x",  "position_y",  "scale",         "scale_width",   "rotation",    "anchor_x",      "anchor_y",
         "uv_offset_u", "uv_offset_v", "uv_velocity_u", "uv_velocity_v", "uv_tile_u",   "uv_tile_v",     "uv_rotation",
         "opacity",     "crop_left",   "crop_top",      "crop_right",    "crop_bottom", "audio_gain_db", "audio_pan"},
        "The intrinsic clip parameter. Picture parameters apply to video, nested, adjustment, and title clips. "
        "audio_gain_db and audio_pan apply to audio clips. The seven uv_ parameters are read only while "
        "set_uv_transform has turned the clip's UV transform on; they are percent of the clip's rect, percent per "
        "second, a repeat count, and degrees, in that order.");
}

Json TransitionSoundProperty() {
    // Built with StringSchema rather than StringEnumSchema, so the listed ids and the empty-string
    // silence live only in the description.
    return StringSchema(
        "A bundled sound cue laid under the cut, by the id visual_catalog reports under graphic_sounds: whoosh-air, "
        "tick-fine, click-wood, impact-soft, riser-short, sting-bright, bounce-spring, pop-soft, blip-scan, "
        "glitch-hit, click-plastic, clack-deep, click-double, camera-shutter, camera-soft, slide-change, slide-soft, "
        "typewriter-key, typewriter-line, typewriter-return, whoosh-short, whoosh-low, whoosh-silk, paper-turn, "
        "glass-chime, film-burn, light-sweep, swish-back, button-confirm, or muted-knock. The empty string is "
        "silence. Every Smart Transition package names the one that suits it as recommended_sound_id. The cue's "
        "own anchor lands on the cut rather than its first sample, and the reply and sequence_state both report "
        "sound_audible, which is what to check: a cue whose media record is missing is dropped without a sound and "
        "without an error.");
}

Json EffectTargetProperties() {
    // Returns a bare properties object, not an ObjectSchema, so callers can add keys before
    // closing it. The three keys narrow from sequence to clip to effect instance.
    Json properties = Json::MakeObject();
    properties.Set("sequence_id", SequenceIdProperty());
    properties.Set("clip_id", ClipIdProperty());
    properties.Set("effect_id", EffectIdProperty());
    return properties;
}

Json EffectParameterProperties() {
    Json properties = EffectTargetProperties();
    // Adds parameter on top of the three target keys. Its text explains gradient paths, with stop
    // 3 as the example.
    properties.Set("parameter",
                   StringSchema("The parameter name sequence_state reports for the effect, or a path into one. A "
                                "gradient's values are addressed as Gradient/Angle and Gradient/Color Stop 3/Offset, "
                                "where 3 is the stop_id sequence_state reports; every path an effect answers to is "
                                "listed under its parameter's gradient.paths."));
    return properties;
}

Json EffectParameterMultiClipProperties() {
    Json properties = EffectParameterProperties();
    // Keeps clip_id from the inherited set and adds clip_ids beside it, under the shared list
    // bounds, with text given directly rather than through OrDefault.
    properties.Set("clip_ids", IdentifierListSchema("Target matching effect instances across these clips as one undo "
                                                    "step. Omit clip_id and clip_ids to use the current selection. "
                                                    "Do not combine clip_id with clip_ids."));
    return properties;
}

Json GradientTargetProperties() {
    Json properties = EffectTargetProperties();
    // Here parameter picks a gradient rather than a value, reusing the key name from
    // EffectParameterProperties with different text.
    properties.Set("parameter",
                   StringSchema(Sentences("Which gradient, when an effect has more than one.", kWithoutGradient)));
    return properties;
}

Json GeneratedParameterProperties() {
    Json properties = Json::MakeObject();
    properties.Set("sequence_id", SequenceIdProperty());
    // Starts from an empty object rather than EffectTargetProperties, so this set has no
    // effect_id; clip_id gets its own text naming the two accepted clip kinds.
    properties.Set("clip_id", IdentifierSchema("The backdrop or particle clip. Any other clip kind is refused."));
    properties.Set("parameter",
                   StringSchema("The parameter's name as sequence_state reports it under the clip's "
                                "backdrop.parameters or particle.parameters, or a path into one: a gradient's values "
                                "are addressed as Gradient/Angle and Gradient/Color Stop 3/Offset."));
    return properties;
}

Json AnimationCurveProperty() {
    // One bound shared by value, constant and offset_seconds, so no magnitude past a billion
    // either way fits; offset_ticks has only a floor.
    constexpr double kValueBound = 1000000000.0;
    // Each keyframe is its own object, and value is the only name passed in ObjectSchema's second
    // list. Handle x reach is kept between 0.02 and 0.95 of the span, while y may run from -8 to
    // 8.
    Json keyframe = ObjectSchema(
        Properties({
            {"offset_ticks",
             IntegerSchema({.minimum = 0,
                            .text = "Key time relative to the clip start. Ticks round trip exactly and win "
                                    "when seconds are also present."})},
            {"offset_seconds", NumberSchema({.minimum = 0.0,
                                             .maximum = kValueBound,
                                             .text = "Where this key sits, in seconds from the clip's own start."})},
            {"value",
             NumberSchema({.minimum = -kValueBound,
                           .maximum = kValueBound,
                           .text = "The value to write, in the parameter's own unit. visual_catalog reports the "
                                   "unit, the minimum, and the maximum for every parameter of every effect, and "
                                   "sequence_state reports them again for the instance on the clip."})},
            {"interpolation",
             StringEnumSchema({"hold", "linear", "bezier"}, "How the segment leaving this key travels.")},
            {"in_handle_x",
             NumberSchema({.minimum = 0.02,
                           .maximum = 0.95,
                           .text = "The incoming Bezier handle's horizontal reach, as a fraction of the span "
                                   "from the previous key."})},
            {"in_handle_y",
             NumberSchema({.minimum = -8.0,
                           .maximum = 8.0,
                           .text = "The incoming Bezier handle's vertical reach, as a fraction of the value "
                                   "change from the previous key. Past 1 overshoots."})},
            {"out_handle_x",
             NumberSchema({.minimum = 0.02,
                           .maximum = 0.95,
                           .text = "The outgoing Bezier handle's horizontal reach, as a fraction of the span "
                                   "to the next key."})},
            {"out_handle_y",
             NumberSchema({.minimum = -8.0,
                           .maximum = 8.0,
                           .text = "The outgoing Bezier handle's vertical reach, as a fraction of the value "
                                   "change to the next key. Past 1 overshoots."})},
        }),
        {"value"});
    // keyframes may hold 0 to 4096 entries, so an empty array fits the schema; its text says that
    // clears the animation and leaves constant.
    Json curve = ObjectSchema(Properties({
        {"constant",
         NumberSchema({.minimum = -kValueBound,
                       .maximum = kValueBound,
                       .text = "The one value the parameter holds when it is not animated, in the parameter's "
                               "own unit. Required when keyframes is empty or absent, and ignored when it is "
                               "not."})},
        {"keyframes",
         ArraySchema(std::move(keyframe),
                     {.minItems = 0,
                      .maxItems = 4096,
                      .text = "The whole graph, in time order. An empty array clears the animation and leaves "
                              "the parameter at constant."})},
    }));
    // The curve gets its description after it is built, since this ObjectSchema call passes no
    // text.
    return WithDescription(std::move(curve),
                           "The complete curve. With keyframes, their offsets, interpolation, and Bezier handles "
                           "replace the current graph in one undo step. Without keyframes, constant is required and "
                           "disables animation.");
}

const std::vector<std::string>& VisualCatalogCollections() {
    // A function-local static is initialized once, thread-safe under C++11 rules, and the returned
    // reference stays valid for the rest of the program.
    static const std::vector<std::string> collections = {
        "effects",          "effect_presets", "looks",           "transitions", "transition_packages",
        "title_layouts",    "graphics",       "graphic_sounds",  "particles",   "backdrops",
        "gradient_presets", "caption_styles", "title_animations"};
    return collections;
}

}  // namespace wn::catalog
