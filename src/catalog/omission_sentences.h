#pragma once
// The closing sentences of shared property descriptions that tell what happens when the argument is
// left out. Such a sentence is true only where the property is optional: an object schema drops it
// from every property the object requires, so no agent is told it may leave out what is refused.

#include <string_view>

namespace wn::catalog {

inline constexpr std::string_view kWithoutSequence = "Without it, the active sequence is used.";
inline constexpr std::string_view kWithoutClips = "Without it, the current timeline selection is used.";
inline constexpr std::string_view kWithoutTrack = "Without it, the active track of the right kind is used.";
inline constexpr std::string_view kWithoutFolder = "Without it, the root folder is used.";
inline constexpr std::string_view kWithoutStream = "Defaults to the first.";
inline constexpr std::string_view kWithoutRangeTracks =
    "Without it, every targeted unlocked track is used, which is what the editor's range commands take.";
inline constexpr std::string_view kWithoutViewer = "Defaults to program.";
inline constexpr std::string_view kWithoutGradient = "Defaults to Gradient, which is what every overlay calls its own.";

// The description without a closing sentence above and the blank before it; unchanged when it ends in none.
std::string_view WithoutOmissionSentence(std::string_view description);

}  // namespace wn::catalog
