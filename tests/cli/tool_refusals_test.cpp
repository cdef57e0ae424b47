/*
 * Tests the two refusal checks. RefusalOfWords reads raw option words and RefusalOfArguments reads
 * parsed JSON arguments; each returns a message only for its own tool. add_markers is caught only
 * by the word check and add_track only by the argument check, as the last assertion of each test
 * shows.
 */
#include "cli/tool_refusals.h"

#include <gtest/gtest.h>

namespace wn::cli {
namespace {

using platform::Json;
using Words = std::vector<std::string>;

TEST(RefusalOfWords, ReadsTheOptionWordsOfItsOwnToolOnly) {
    struct Case {
        std::string_view tool;
        Words words;
        bool refused;
    };
    // add_markers is refused for --kind beat in either spelling, or for any word that begins with
    // --replace-existing. A capital letter, a missing or empty value, the kind inside --arguments
    // JSON, or another tool is not refused.
    const Case cases[] = {
        {"add_markers", {"--kind", "beat"}, true},
        {"add_markers", {"--sequence-id", "1", "--kind=beat"}, true},
        {"add_markers", {"--replace-existing"}, true},
        {"add_markers", {"--replace-existing-later", "x"}, true},  // any word that begins so
        {"add_markers", {"--kind"}, false},                        // no value: the parser answers
        {"add_markers", {"--kind", "Beat"}, false},
        {"add_markers", {"--kind=beats"}, false},
        {"add_markers", {"--kind=", "beat"}, false},
        {"add_markers", {"--arguments", R"({"kind":"beat"})"}, false},
        {"add_markers", {}, false},
        {"add_track", {"--kind", "beat"}, false},
        {"place_media", {"--replace-existing"}, false},
    };
    for (const Case& c : cases) {
        const auto refusal = RefusalOfWords(c.tool, c.words);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.tool << " " << ::testing::PrintToString(c.words);
        if (refusal) {
            // Only the start of the message is fixed here.
            EXPECT_EQ(refusal->rfind("add_markers: beats are snap guides", 0), 0u);
        }
    }
    EXPECT_FALSE(RefusalOfArguments("add_markers", Json::MakeObject()));
}

TEST(RefusalOfArguments, ReadsTheParsedArgumentsOfItsOwnToolOnly) {
    struct Case {
        std::string_view tool;
        const char* arguments;
        bool refused;
    };
    // add_track is refused only when kind is exactly the string "title". A capitalized value, an
    // array or a missing key passes, and add_title is never refused.
    const Case cases[] = {
        {"add_track", R"({"sequence_id":1,"kind":"title"})", true},
        {"add_track", R"({"kind":"video"})", false},
        {"add_track", R"({"kind":"Title"})", false},
        {"add_track", R"({"kind":["title"]})", false},
        {"add_track", R"({})", false},
        {"add_title", R"({"kind":"title"})", false},
    };
    for (const Case& c : cases) {
        Json arguments;
        ASSERT_TRUE(Json::Parse(c.arguments, &arguments)) << c.arguments;
        const auto refusal = RefusalOfArguments(c.tool, arguments);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.tool << " " << c.arguments;
        if (refusal) {
            EXPECT_EQ(*refusal,
                      "add_track: Titles live on video tracks now. Use kind video, or add_title, which picks a row.");
        }
    }
    EXPECT_FALSE(RefusalOfWords("add_track", {"--kind", "title"}));
}

}  // namespace
}  // namespace wn::cli
