/*
 * Refuses known misuses of tools against a fixed table, in which each entry is tied to one tool
 * and carries a message. RefusalOfWords checks the typed option words against the WordPrefix and
 * FlagValue entries. RefusalOfArguments checks the parsed JSON arguments against the ArgumentValue
 * entries, so each entry is consulted at exactly one of the two stages. The first matching entry
 * in table order supplies the message.
 */
#include "cli/tool_refusals.h"

namespace wn::cli {

namespace {

using platform::Json;

constexpr std::string_view kBeatMarkers =
    "add_markers: beats are snap guides rather than markers. Use set_media_beats to store the analysis and "
    "set_clip_show_beats to draw it under the music clip; cut_on_beats and distribute_to_beats read the same "
    "guides. add_markers places the notes a person moves.";
constexpr std::string_view kTitleTrack =
    "add_track: Titles live on video tracks now. Use kind video, or add_title, which picks a row.";

// What a refusal looks at.
enum class Match {
    WordPrefix,     // any option word begins with `flag`
    FlagValue,      // `flag` followed by the word `value`, or `flag` "=" `value` as one word
    ArgumentValue,  // the parsed argument `argument` is the text `value`
};

struct Refusal {
    std::string_view tool;
    Match match;
    std::string_view flag = {};
    std::string_view argument = {};
    std::string_view value = {};
    std::string_view message;
};

// Two entries may share one message, as the add_markers rules do, so either spelling of the same
// misuse gets the same answer.
constexpr Refusal kRefusals[] = {
    {.tool = "add_markers", .match = Match::WordPrefix, .flag = "--replace-existing", .message = kBeatMarkers},
    {.tool = "add_markers", .match = Match::FlagValue, .flag = "--kind", .value = "beat", .message = kBeatMarkers},
    {.tool = "add_track", .match = Match::ArgumentValue, .argument = "kind", .value = "title", .message = kTitleTrack},
};

// For FlagValue, "--kind beat" as two words and "--kind=beat" as one word both match, and the
// comparison is exact. WordPrefix matches any word that begins with the flag, so
// "--replace-existing=false" is refused as well.
bool MatchesWords(const Refusal& refusal, const std::vector<std::string>& words) {
    const std::string joined = std::string(refusal.flag) + "=" + std::string(refusal.value);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (refusal.match == Match::WordPrefix) {
            if (word.starts_with(refusal.flag)) return true;
        } else if (word == joined || (word == refusal.flag && i + 1 < words.size() && words[i + 1] == refusal.value)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string_view> RefusalOfWords(std::string_view tool, const std::vector<std::string>& words) {
    for (const Refusal& refusal : kRefusals) {
        if (refusal.tool == tool && refusal.match != Match::ArgumentValue && MatchesWords(refusal, words))
            return refusal.message;
    }
    return std::nullopt;
}

std::optional<std::string_view> RefusalOfArguments(std::string_view tool, const Json& arguments) {
    for (const Refusal& refusal : kRefusals) {
        if (refusal.tool != tool || refusal.match != Match::ArgumentValue) continue;
        const Json& value = arguments.Get(refusal.argument);
        // Only a string argument equal to the value is refused; an absent or non-string argument
        // passes.
        if (value.IsString() && value.StringView() == refusal.value) return refusal.message;
    }
    return std::nullopt;
}

}  // namespace wn::cli
