// Exposes the schema builders and argument validation to the script tests:
//   schema_probe choreography   one line: the tool list form of the choreography tools
//   schema_probe fragments      one line: an object of representative builder fragments and shared properties
//   schema_probe validate       per stdin line {"schema":..,"arguments":..}: one line {"valid":..,"reason":..}

#include <iostream>
#include <string>

#include "automation/argument_validation.h"
#include "automation/tool_types.h"
#include "catalog/choreography_tools.h"
#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"
#include "catalog/tool_catalog.h"

namespace {

using wn::platform::Json;
using namespace wn::catalog;

// Collects one sample of each schema builder and shared property under a fixed key, so the script
// can compare the whole set from a single Dump line.
Json Fragments() {
    Json all = Json::MakeObject();
    all.Set("string", StringSchema("s"));
    all.Set("string_bare", StringSchema());
    all.Set("boolean", BooleanSchema("b"));
    all.Set("integer", IntegerSchema(0));
    all.Set("integer_bounded", IntegerSchema(-3, 3, "i"));
    all.Set("number", NumberSchema(0.0));
    all.Set("number_bounded", NumberSchema(0.02, 0.95, "n"));
    all.Set("enum", StringEnumSchema({"a", "b"}, "e"));
    // Edge cases on purpose: an enum with no values, and further down an object with no
    // properties, an empty description and an empty prefix.
    all.Set("enum_empty", StringEnumSchema({}));
    all.Set("array", ArraySchema(IntegerSchema(1), 1));
    all.Set("array_full", ArraySchema(StringSchema(), 0, 9, true, "a"));
    all.Set("object", ObjectSchema(Properties({{"a", BooleanSchema()}}), {"a"}));
    all.Set("object_no_properties", ObjectSchema(Json::MakeObject()));
    all.Set("object_empty", EmptyObjectSchema());
    all.Set("with_description_empty", WithDescription(StringSchema(), ""));
    all.Set("folder_id", FolderIdProperty());
    all.Set("clip_id", ClipIdProperty());
    all.Set("clip_ids", ClipIdsProperty());
    all.Set("media_id", MediaIdProperty());
    all.Set("media_ids", MediaIdsProperty());
    all.Set("track_id", TrackIdProperty());
    all.Set("stream_index", StreamIndexProperty());
    all.Set("sequence_id", SequenceIdProperty());
    all.Set("effect_id", EffectIdProperty());
    all.Set("transition_id", TransitionIdProperty());
    all.Set("pinned_sequence_id", PinnedSequenceIdProperty());
    all.Set("range_track_ids", RangeTrackIdsProperty());
    all.Set("ticks", TicksProperty("t."));
    all.Set("seconds", SecondsProperty("t."));
    all.Set("duration_ticks", DurationTicksProperty("d."));
    all.Set("duration_seconds", DurationSecondsProperty("d."));
    all.Set("seconds_only", SecondsOnlyProperty("o."));
    all.Set("signed_ticks", SignedTicksProperty(""));
    all.Set("viewer", ViewerProperty());
    all.Set("binding", ViewerBindingProperty());
    all.Set("lane", GradientStopLaneProperty());
    all.Set("intrinsic", IntrinsicParameterProperty());
    all.Set("sound", TransitionSoundProperty());
    all.Set("effect_target", ObjectSchema(EffectTargetProperties()));
    all.Set("effect_parameter", ObjectSchema(EffectParameterProperties(), {"parameter"}));
    all.Set("effect_parameter_multi", ObjectSchema(EffectParameterMultiClipProperties()));
    all.Set("gradient_target", ObjectSchema(GradientTargetProperties()));
    all.Set("generated_parameter", ObjectSchema(GeneratedParameterProperties(), {"clip_id", "parameter"}));
    all.Set("curve", AnimationCurveProperty());
    return all;
}

// Answers each nonblank line on stdin with exactly one line on stdout, so the script can pair
// questions with answers by their order.
int Validate() {
    std::string line;
    while (std::getline(std::cin, line)) {
        // Drops a trailing carriage return so that CRLF input parses the same as LF input.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        Json request;
        std::string error;
        Json answer = Json::MakeObject();
        // A line that is not JSON gets {"error": ...} in place of valid and reason.
        if (!Json::Parse(line, &request, &error)) {
            answer.Set("error", error);
        } else {
            std::string reason;
            // valid is the result of ValidateArguments, and reason is whatever it left in the
            // string, which stays empty if it set nothing.
            answer.Set("valid",
                       wn::automation::ValidateArguments(request.Get("schema"), request.Get("arguments"), &reason));
            answer.Set("reason", reason);
        }
        std::cout << answer.Dump() << '\n';
    }
    // Flushes before returning so the last answer reaches a script that reads the pipe.
    std::cout.flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A missing mode reads as the empty string and falls through to the usage message.
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "choreography") {
        // The choreography tools are taken as the last ChoreographyTools().size() entries of the
        // full catalog: with 50 tools of which 6 are choreography tools, that is entries 44 to 49.
        const auto& all = ToolCatalog();
        const std::vector<wn::automation::ToolDefinition> choreography(
            all.end() - static_cast<std::ptrdiff_t>(ChoreographyTools().size()), all.end());
        std::cout << wn::automation::ToolListJson(choreography).Dump() << '\n';
        return 0;
    }
    if (mode == "fragments") {
        std::cout << Fragments().Dump() << '\n';
        return 0;
    }
    if (mode == "validate") return Validate();
    // Any other mode prints the usage and exits 2.
    std::cerr << "usage: schema_probe choreography|fragments|validate\n";
    return 2;
}
