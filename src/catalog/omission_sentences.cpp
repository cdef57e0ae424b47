#include "catalog/omission_sentences.h"

namespace wn::catalog {

std::string_view WithoutOmissionSentence(std::string_view description) {
    for (std::string_view sentence : {kWithoutSequence, kWithoutClips, kWithoutTrack, kWithoutFolder, kWithoutStream,
                                      kWithoutRangeTracks, kWithoutViewer, kWithoutGradient}) {
        if (description.size() <= sentence.size()) continue;
        const std::size_t at = description.size() - sentence.size();
        // Most descriptions differ at the sentence's first letter: no comparison of the whole tail.
        if (description[at] != sentence[0] || description[at - 1] != ' ') continue;
        if (description.substr(at) == sentence) return description.substr(0, at - 1);
    }
    return description;
}

}  // namespace wn::catalog
