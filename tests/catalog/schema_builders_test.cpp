/*
 * Pins the exact compact JSON text of the schema builders and of the shared properties built from
 * them, comparing each fragment's Dump with a literal. The builders write only the keys they are
 * given: an empty description, an absent maximum, an absent unique flag or an empty required list
 * leaves its key out. An explicit 0 bound, a blank description, an empty enum and a repeated enum
 * value are all written. Shared properties add fixed texts and bounds. ObjectSchema cuts the
 * sentence about the default from a property's description once that property is required.
 */
#include "catalog/schema_builders.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/shared_properties.h"

namespace wn::catalog {
namespace {

using platform::Json;

// One row per builder call. The label names the row in failure output, and text is the exact Dump
// expected.
struct FragmentCase {
    const char* label;
    Json fragment;
    const char* text;
};

TEST(SchemaBuilders, WriteExactCompactFragments) {
    // An empty description drops the key but a single space keeps it, and a maximum of 0 that is
    // passed in is written. Integer bounds of plus or minus 2^62 print as integers with no
    // exponent. NumberSchema writes whole bounds with no fraction. 0.95 prints in its
    // 17-significant-digit form while 0.02 prints as written. ArraySchema writes maxItems and
    // uniqueItems only when they are passed. ObjectSchema always adds additionalProperties false,
    // and writes an empty properties map when given one. EmptyObjectSchema leaves properties out.
    const FragmentCase cases[] = {
        {"string without text", StringSchema(""), R"({"type":"string"})"},
        {"string with text", StringSchema("x"), R"({"description":"x","type":"string"})"},
        {"a blank is a text", StringSchema(" "), R"({"description":" ","type":"string"})"},
        {"boolean", BooleanSchema("on"), R"({"description":"on","type":"boolean"})"},
        {"integer minimum 0", IntegerSchema(0), R"({"minimum":0,"type":"integer"})"},
        {"integer bounded", IntegerSchema(1, 4096, "n"),
         R"({"description":"n","maximum":4096,"minimum":1,"type":"integer"})"},
        {"engaged maximum 0 is written", IntegerSchema(-5, 0), R"({"maximum":0,"minimum":-5,"type":"integer"})"},
        {"integer 2^62 bounds stay integers", IntegerSchema(-4611686018427387904LL, 4611686018427387904LL),
         R"({"maximum":4611686018427387904,"minimum":-4611686018427387904,"type":"integer"})"},
        {"number whole bounds", NumberSchema(0, 4), R"({"maximum":4,"minimum":0,"type":"number"})"},
        {"number fractions", NumberSchema(0.5, 1e9), R"({"maximum":1000000000,"minimum":0.5,"type":"number"})"},
        {"number 17 digits", NumberSchema(0.02, 0.95),
         R"({"maximum":0.94999999999999996,"minimum":0.02,"type":"number"})"},
        {"enum keeps order and repeats", StringEnumSchema({"b", "a", "b"}, ""),
         R"({"enum":["b","a","b"],"type":"string"})"},
        {"empty enum is written", StringEnumSchema({}, "d"), R"({"description":"d","enum":[],"type":"string"})"},
        {"array without max or unique", ArraySchema(IntegerSchema(1), 1),
         R"({"items":{"minimum":1,"type":"integer"},"minItems":1,"type":"array"})"},
        {"array with everything", ArraySchema(StringSchema(), 0, 3, true, "list"),
         R"({"description":"list","items":{"type":"string"},"maxItems":3,"minItems":0,"type":"array","uniqueItems":true})"},
        {"object without required", ObjectSchema(Properties({{"a", BooleanSchema()}})),
         R"({"additionalProperties":false,"properties":{"a":{"type":"boolean"}},"type":"object"})"},
        {"required keeps the given order",
         ObjectSchema(Properties({{"a", StringSchema()}, {"b", StringSchema()}}), {"b", "a"}),
         R"({"additionalProperties":false,"properties":{"a":{"type":"string"},"b":{"type":"string"}},"required":["b","a"],"type":"object"})"},
        {"object with no properties", ObjectSchema(Json::MakeObject()),
         R"({"additionalProperties":false,"properties":{},"type":"object"})"},
        {"empty object schema", EmptyObjectSchema(), R"({"additionalProperties":false,"type":"object"})"},
    };
    // The comparison is character for character, so any change of key order, number format or
    // spacing in a builder fails with that row's label.
    for (const FragmentCase& c : cases) EXPECT_EQ(c.fragment.Dump(), c.text) << c.label;
}

// Dump text can't tell a whole double from an integer, so kinds are read directly. Integer bounds
// and item counts are Int64, and number bounds stay Double even when whole, as NumberSchema(0, 4)
// shows.
TEST(SchemaBuilders, BoundsKeepTheirKinds) {
    const Json integer = IntegerSchema(1, 4096);
    EXPECT_EQ(integer.Get("minimum").GetKind(), Json::Kind::Int64);
    EXPECT_EQ(integer.Get("maximum").GetKind(), Json::Kind::Int64);
    const Json number = NumberSchema(0, 4);
    EXPECT_EQ(number.Get("minimum").GetKind(), Json::Kind::Double);
    EXPECT_EQ(number.Get("maximum").GetKind(), Json::Kind::Double);
    const Json array = ArraySchema(StringSchema(), 2, 9);
    EXPECT_EQ(array.Get("minItems").GetKind(), Json::Kind::Int64);
    EXPECT_EQ(array.Get("maxItems").GetKind(), Json::Kind::Int64);
}

// WithDescription overwrites an existing description. Unlike the builders, it writes an empty text
// as an empty description rather than dropping the key.
TEST(SchemaBuilders, WithDescriptionReplacesAndWritesEmptyText) {
    EXPECT_EQ(WithDescription(StringSchema("old"), "new").Dump(), R"({"description":"new","type":"string"})");
    EXPECT_EQ(WithDescription(IntegerSchema(0), "").Dump(), R"({"description":"","minimum":0,"type":"integer"})");
}

// Same shape as FragmentCase, kept for the shared-property rows so their failures carry their own
// labels.
struct PropertyCase {
    const char* label;
    Json fragment;
    const char* text;
};

// Ids start at 1, ticks and seconds at 0, duration ticks at 1 and duration seconds at 0. Stream
// indexes run from 0 to 64, and id lists hold 1 to 4096 items. TicksProperty appends its unit
// sentence after the caller's text, so an empty text leaves a leading space. ClipIdProperty uses
// any given text, even a blank, in place of its default. ClipIdsProperty("") still gets its
// default text. SignedTicksProperty("") writes an empty description with bounds of plus or minus
// 2^62.
TEST(SharedProperties, WriteTheirTextsAndBounds) {
    const PropertyCase
        cases[] =
            {
                {"sequence", SequenceIdProperty(),
                 R"({"description":"Which sequence to act on, from project_state or sequence_state. Without it, the active sequence is used.","minimum":1,"type":"integer"})"},
                {"clip default", ClipIdProperty(),
                 R"({"description":"The clip to act on, from sequence_state or from the result of the tool that created it.","minimum":1,"type":"integer"})"},
                {"clip own text", ClipIdProperty("Mine."), R"({"description":"Mine.","minimum":1,"type":"integer"})"},
                {"clip blank text", ClipIdProperty(" "), R"({"description":" ","minimum":1,"type":"integer"})"},
                {"clips", ClipIdsProperty(""),
                 R"({"description":"The clips to act on, from sequence_state or from the result of the tool that created them. Without it, the current timeline selection is used.","items":{"minimum":1,"type":"integer"},"maxItems":4096,"minItems":1,"type":"array"})"},
                {"track", TrackIdProperty(),
                 R"({"description":"The track to act on, from sequence_state. Without it, the active track of the right kind is used.","minimum":1,"type":"integer"})"},
                {"media", MediaIdProperty(),
                 R"({"description":"A media item, from list_media or project_state.","minimum":1,"type":"integer"})"},
                {"media list", MediaIdsProperty(),
                 R"({"description":"Media items, from list_media or project_state.","items":{"minimum":1,"type":"integer"},"maxItems":4096,"minItems":1,"type":"array"})"},
                {"folder", FolderIdProperty(),
                 R"({"description":"A Project panel folder, from project_state. Without it, the root folder is used.","minimum":1,"type":"integer"})"},
                {"stream", StreamIndexProperty(),
                 R"({"description":"Which stream of a file with more than one. Defaults to the first.","maximum":64,"minimum":0,"type":"integer"})"},
                {"ticks empty text", TicksProperty(""),
                 R"({"description":" In ticks, at 254016000000 per second. Ticks are the identity: they round trip exactly and are what a readback returns.","minimum":0,"type":"integer"})"},
                {"seconds", SecondsProperty("Where."),
                 R"({"description":"Where. In seconds, for convenience. The ticks form of the same value wins when both are sent.","minimum":0,"type":"number"})"},
                {"duration ticks", DurationTicksProperty("How long."),
                 R"({"description":"How long. In ticks, at 254016000000 per second.","minimum":1,"type":"integer"})"},
                {"duration seconds", DurationSecondsProperty("How long."),
                 R"({"description":"How long. In seconds. The ticks form of the same value wins when both are sent.","minimum":0,"type":"number"})"},
                {"seconds only", SecondsOnlyProperty("Gap."),
                 R"({"description":"Gap. In seconds.","minimum":0,"type":"number"})"},
                {"signed ticks", SignedTicksProperty(""),
                 R"({"description":"","maximum":4611686018427387904,"minimum":-4611686018427387904,"type":"integer"})"},
                {"range tracks", RangeTrackIdsProperty(),
                 R"({"description":"The tracks the range is taken from, from sequence_state. Without it, every targeted unlocked track is used, which is what the editor's range commands take.","items":{"minimum":1,"type":"integer"},"maxItems":4096,"minItems":1,"type":"array"})"},
                {"effect", EffectIdProperty(),
                 R"({"description":"The effect on the clip's own stack, from the clip's effects in sequence_state or from the result of add_effect.","minimum":1,"type":"integer"})"},
                {"transition", TransitionIdProperty(),
                 R"({"description":"The transition, from the track's transitions in sequence_state or from the result of add_transition.","minimum":1,"type":"integer"})"},
                {"pinned sequence", PinnedSequenceIdProperty(),
                 R"({"description":"The sequence to pin when binding is sequence. Without it, the active sequence is used.","minimum":1,"type":"integer"})"},
                {"viewer", ViewerProperty(),
                 R"({"description":"Which viewer. Program is the sequence in the Output viewer; source is the clip in the Source viewer. Defaults to program.","enum":["program","source"],"type":"string"})"},
                {"binding", ViewerBindingProperty(),
                 R"({"description":"What the viewer shows. automatic follows what the user is working on, the way a single Viewer always has; source is the clip in the Source viewer; sequence pins it to one sequence.","enum":["automatic","source","sequence"],"type":"string"})"},
                {"lane", GradientStopLaneProperty(),
                 R"({"description":"Which lane the stop is in. The two lanes hold their own positions: color stops carry the hue and opacity stops carry the transparency, so a wash can fade out over a distance that has nothing to do with where its color changes.","enum":["color","opacity"],"type":"string"})"},
                {"intrinsic", IntrinsicParameterProperty(),
                 R"({"description":"The intrinsic clip parameter. Picture parameters apply to video, nested, adjustment, and title clips. audio_gain_db and audio_pan apply to audio clips. The seven uv_ parameters are read only while set_uv_transform has turned the clip's UV transform on; they are percent of the clip's rect, percent per second, a repeat count, and degrees, in that order.","enum":["position_x","position_y","scale","scale_width","rotation","anchor_x","anchor_y","uv_offset_u","uv_offset_v","uv_velocity_u","uv_velocity_v","uv_tile_u","uv_tile_v","uv_rotation","opacity","crop_left","crop_top","crop_right","crop_bottom","audio_gain_db","audio_pan"],"type":"string"})"},
                {"sound", TransitionSoundProperty(),
                 R"({"description":"A bundled sound cue laid under the cut, by the id visual_catalog reports under graphic_sounds: whoosh-air, tick-fine, click-wood, impact-soft, riser-short, sting-bright, bounce-spring, pop-soft, blip-scan, glitch-hit, click-plastic, clack-deep, click-double, camera-shutter, camera-soft, slide-change, slide-soft, typewriter-key, typewriter-line, typewriter-return, whoosh-short, whoosh-low, whoosh-silk, paper-turn, glass-chime, film-burn, light-sweep, swish-back, button-confirm, or muted-knock. The empty string is silence. Every Smart Transition package names the one that suits it as recommended_sound_id. The cue's own anchor lands on the cut rather than its first sample, and the reply and sequence_state both report sound_audible, which is what to check: a cue whose media record is missing is dropped without a sound and without an error.","type":"string"})"},
            };
    // Full-text comparison means a change in the wording of any shared description fails here
    // under the row's label.
    for (const PropertyCase& c : cases) EXPECT_EQ(c.fragment.Dump(), c.text) << c.label;
}

// Each expected set is pieced together from the single properties' own dumps. A change to
// SequenceIdProperty or ClipIdProperty therefore has to appear unchanged inside every set that
// holds it.
TEST(SharedProperties, PropertySetsExtendEachOther) {
    const std::string sequence = SequenceIdProperty().Dump();
    const std::string clip = ClipIdProperty().Dump();
    const std::string effect = EffectIdProperty().Dump();
    const std::string effectParameter =
        R"({"description":"The parameter name sequence_state reports for the effect, or a path into one. A gradient's values are addressed as Gradient/Angle and Gradient/Color Stop 3/Offset, where 3 is the stop_id sequence_state reports; every path an effect answers to is listed under its parameter's gradient.paths.","type":"string"})";

    EXPECT_EQ(EffectTargetProperties().Dump(),
              R"({"clip_id":)" + clip + R"(,"effect_id":)" + effect + R"(,"sequence_id":)" + sequence + "}");
    EXPECT_EQ(EffectParameterProperties().Dump(), R"({"clip_id":)" + clip + R"(,"effect_id":)" + effect +
                                                      R"(,"parameter":)" + effectParameter + R"(,"sequence_id":)" +
                                                      sequence + "}");
    // The multi-clip set's clip_ids keeps ClipIdsProperty's bounds of 1 to 4096 ids at 1 or above,
    // under its own text about combining with clip_id.
    EXPECT_EQ(
        EffectParameterMultiClipProperties().Get("clip_ids").Dump(),
        R"({"description":"Target matching effect instances across these clips as one undo step. Omit clip_id and clip_ids to use the current selection. Do not combine clip_id with clip_ids.","items":{"minimum":1,"type":"integer"},"maxItems":4096,"minItems":1,"type":"array"})");
    // Five keys, one more than the four in EffectParameterProperties' expected text.
    EXPECT_EQ(EffectParameterMultiClipProperties().Size(), 5u);
    EXPECT_EQ(
        GradientTargetProperties().Get("parameter").Dump(),
        R"({"description":"Which gradient, when an effect has more than one. Defaults to Gradient, which is what every overlay calls its own.","type":"string"})");
    // The gradient set has four keys, and its parameter carries a default of Gradient rather than
    // the free path text of the effect sets.
    EXPECT_EQ(GradientTargetProperties().Size(), 4u);
    // Only sequence_id is shared here. clip_id and parameter have texts of their own for backdrop
    // and particle clips, and there is no effect_id.
    EXPECT_EQ(
        GeneratedParameterProperties().Dump(),
        R"({"clip_id":{"description":"The backdrop or particle clip. Any other clip kind is refused.","minimum":1,"type":"integer"},"parameter":{"description":"The parameter's name as sequence_state reports it under the clip's backdrop.parameters or particle.parameters, or a path into one: a gradient's values are addressed as Gradient/Angle and Gradient/Color Stop 3/Offset.","type":"string"},"sequence_id":)" +
            sequence + "}");
}

// ObjectSchema rewrites the description of each required property, cutting its last sentence when
// that sentence says what happens without the argument or what the default is. The bounds and
// every other key stay as given.
TEST(SharedProperties, ARequiredPropertyIsNotToldWhatHappensWithoutIt) {
    Json properties = Properties({{"sequence_id", SequenceIdProperty()},
                                  {"clip_ids", ClipIdsProperty()},
                                  {"track_id", TrackIdProperty()},
                                  {"stream_index", StreamIndexProperty()},
                                  {"viewer", ViewerProperty()},
                                  {"bin_id", FolderIdProperty()},
                                  {"own", ClipIdsProperty("Defaults to the first.")}});
    // An empty required list leaves every property exactly as given, which the loop below checks
    // against the original map.
    const Json optional = ObjectSchema(properties, {});
    const Json required =
        ObjectSchema(properties, {"sequence_id", "clip_ids", "track_id", "stream_index", "viewer", "own"});
    const auto text = [](const Json& schema, const char* name) {
        return schema.Get("properties").Get(name).Get("description").AsString();
    };
    // The sentence starting Without it is cut from sequence_id, clip_ids and track_id, and the one
    // starting Defaults to from stream_index and viewer, leaving the text before it.
    EXPECT_EQ(text(required, "sequence_id"), "Which sequence to act on, from project_state or sequence_state.");
    EXPECT_EQ(text(required, "clip_ids"),
              "The clips to act on, from sequence_state or from the result of the tool that created them.");
    EXPECT_EQ(text(required, "track_id"), "The track to act on, from sequence_state.");
    EXPECT_EQ(text(required, "stream_index"), "Which stream of a file with more than one.");
    EXPECT_EQ(text(required, "viewer"),
              "Which viewer. Program is the sequence in the Output viewer; source is the clip in the Source viewer.");
    // Optional here: the sentence stays. A text that is nothing but the sentence is the caller's own.
    EXPECT_EQ(text(required, "bin_id"),
              "A Project panel folder, from project_state. Without it, the root folder is used.");
    // Here the default sentence is the whole description, so nothing is cut even though own is
    // required.
    EXPECT_EQ(text(required, "own"), "Defaults to the first.");
    // Putting the original description back makes each required property equal to its input again,
    // so viewer's enum and every bound survive the rewrite.
    for (const char* name : {"sequence_id", "clip_ids", "track_id", "stream_index", "viewer"}) {
        EXPECT_EQ(optional.Get("properties").Get(name), properties.Get(name)) << name;
        // Only the description differs.
        Json restored = required.Get("properties").Get(name);
        restored.Set("description", properties.Get(name).Get("description"));
        EXPECT_EQ(restored, properties.Get(name)) << name;
    }
}

// The curve and each keyframe item are closed objects. In an item only value is required, and
// either offset_ticks or offset_seconds may place it. Handle reach runs from 0.02 to 0.95 across,
// and from -8 to 8 up and down. Values and the constant are bounded to plus or minus 1e9. The
// keyframe array takes 0 to 4096 entries.
TEST(SharedProperties, AnimationCurveIsOneClosedObject) {
    EXPECT_EQ(
        AnimationCurveProperty().Dump(),
        R"({"additionalProperties":false,"description":"The complete curve. With keyframes, their offsets, interpolation, and Bezier handles replace the current graph in one undo step. Without keyframes, constant is required and disables animation.","properties":{)"
        R"("constant":{"description":"The one value the parameter holds when it is not animated, in the parameter's own unit. Required when keyframes is empty or absent, and ignored when it is not.","maximum":1000000000,"minimum":-1000000000,"type":"number"},)"
        R"("keyframes":{"description":"The whole graph, in time order. An empty array clears the animation and leaves the parameter at constant.","items":{"additionalProperties":false,"properties":{)"
        R"("in_handle_x":{"description":"The incoming Bezier handle's horizontal reach, as a fraction of the span from the previous key.","maximum":0.94999999999999996,"minimum":0.02,"type":"number"},)"
        R"("in_handle_y":{"description":"The incoming Bezier handle's vertical reach, as a fraction of the value change from the previous key. Past 1 overshoots.","maximum":8,"minimum":-8,"type":"number"},)"
        R"("interpolation":{"description":"How the segment leaving this key travels.","enum":["hold","linear","bezier"],"type":"string"},)"
        R"("offset_seconds":{"description":"Where this key sits, in seconds from the clip's own start.","maximum":1000000000,"minimum":0,"type":"number"},)"
        R"("offset_ticks":{"description":"Key time relative to the clip start. Ticks round trip exactly and win when seconds are also present.","minimum":0,"type":"integer"},)"
        R"("out_handle_x":{"description":"The outgoing Bezier handle's horizontal reach, as a fraction of the span to the next key.","maximum":0.94999999999999996,"minimum":0.02,"type":"number"},)"
        R"("out_handle_y":{"description":"The outgoing Bezier handle's vertical reach, as a fraction of the value change to the next key. Past 1 overshoots.","maximum":8,"minimum":-8,"type":"number"},)"
        R"("value":{"description":"The value to write, in the parameter's own unit. visual_catalog reports the unit, the minimum, and the maximum for every parameter of every effect, and sequence_state reports them again for the instance on the clip.","maximum":1000000000,"minimum":-1000000000,"type":"number"})"
        R"(},"required":["value"],"type":"object"},"maxItems":4096,"minItems":0,"type":"array"}},"type":"object"})");
}

// The same address on each call shows that one list is shared. Comparing the whole vector pins its
// thirteen names and their order.
TEST(SharedProperties, VisualCatalogCollectionsIsOneSharedList) {
    const std::vector<std::string>& first = VisualCatalogCollections();
    EXPECT_EQ(&first, &VisualCatalogCollections());
    const std::vector<std::string> expected = {
        "effects",          "effect_presets", "looks",           "transitions", "transition_packages",
        "title_layouts",    "graphics",       "graphic_sounds",  "particles",   "backdrops",
        "gradient_presets", "caption_styles", "title_animations"};
    EXPECT_EQ(first, expected);
}

}  // namespace
}  // namespace wn::catalog
