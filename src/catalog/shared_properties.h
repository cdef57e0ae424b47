#pragma once
// Schema fragments for the arguments that many tools share, so each has one type, one set of
// bounds and one wording everywhere. Three kinds of text use:
// - a default text: an empty caller text is replaced by the function's own, any other replaces it whole;
// - a unit suffix: a fixed sentence, starting with a blank, is appended to the caller's text;
// - fixed: the function always writes its own text.

#include <string>
#include <vector>

#include "platform/json.h"

namespace wn::catalog {

// Sets "description" to text, replacing any, even when text is empty.
platform::Json WithDescription(platform::Json schema, std::string text);

// Identifiers with a default text.
platform::Json FolderIdProperty(std::string text = {});
platform::Json ClipIdProperty(std::string text = {});
platform::Json ClipIdsProperty(std::string text = {});
platform::Json MediaIdProperty(std::string text = {});
platform::Json MediaIdsProperty(std::string text = {});
platform::Json TrackIdProperty(std::string text = {});
platform::Json StreamIndexProperty(std::string text = {});

// Fixed identifiers.
platform::Json SequenceIdProperty();
platform::Json EffectIdProperty();
platform::Json TransitionIdProperty();
platform::Json PinnedSequenceIdProperty();
platform::Json RangeTrackIdsProperty();

// Times: the ticks and seconds twins carry the rule that ticks win into their descriptions.
platform::Json TicksProperty(std::string text);
platform::Json SecondsProperty(std::string text);
platform::Json DurationTicksProperty(std::string text);
platform::Json DurationSecondsProperty(std::string text);
platform::Json SecondsOnlyProperty(std::string text);
// -2^62..2^62; the text alone is the description, written even when empty.
platform::Json SignedTicksProperty(std::string text);

// Fixed strings and enumerations.
platform::Json ViewerProperty();
platform::Json ViewerBindingProperty();
platform::Json GradientStopLaneProperty();
platform::Json IntrinsicParameterProperty();
platform::Json TransitionSoundProperty();

// Property sets, for the caller to extend and close with ObjectSchema.
platform::Json EffectTargetProperties();
platform::Json EffectParameterProperties();
platform::Json EffectParameterMultiClipProperties();
platform::Json GradientTargetProperties();
platform::Json GeneratedParameterProperties();

// The whole curve of an animated parameter.
platform::Json AnimationCurveProperty();

// The 13 collection keys of the visual catalog, built once.
const std::vector<std::string>& VisualCatalogCollections();

}  // namespace wn::catalog
