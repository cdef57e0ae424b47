#include "catalog/omission_sentences.h"

namespace wn::catalog {

std::string_view WithoutOmissionSentence(std::string_view description) {
    for (std::string_view sentence : {kWithoutSequence, kWithoutClips, kWithoutTrack, kWithoutFolder, kWithoutStream,
                                      kWithoutRangeTracks, kWithoutViewer, kWithoutGradient}) {
        if (description.size() > sentence.size() && description.ends_with(sentence) &&
            description[description.size() - sentence.size() - 1] == ' ') {
            return description.substr(0, description.size() - sentence.size() - 1);
        }
    }
    return description;
}

}  // namespace wn::catalog
