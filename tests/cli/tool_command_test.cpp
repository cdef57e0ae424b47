/*
 * Tests two tool-command helpers. TakeSaveImagesOption pulls a --save-images directory out of a
 * tool's option words and leaves the other words in order. PrintToolResult writes a tool call's
 * result as one JSON line, saves any images into a folder and returns the process exit code.
 * SplitWords wraps the first helper so each case can check the options, folder, error and success
 * together. The image test works in a temporary folder and parses the printed line back to see
 * what was saved.
 */
#include "cli/tool_command.h"
#include "automation/tool_types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_support/temp_folder.h"

namespace wn::cli {
namespace {

using automation::ToolCallResult;
using platform::Json;

// Everything one TakeSaveImagesOption call produced: the remaining words, the folder, any error
// text and the return value.
struct Split {
    std::vector<std::string> options;
    std::string folder;
    std::string error;
    bool ok;
};

// The folder comes back as generic_string, so expected values use forward slashes on every
// platform.
Split SplitWords(std::string_view tool, std::vector<std::string> words) {
    Split split;
    std::filesystem::path folder;
    split.ok = TakeSaveImagesOption(tool, words, &split.options, &folder, &split.error);
    split.folder = folder.generic_string();
    return split;
}

// Whether a word counts as --save-images depends on the tool's own option types. After a flag that
// takes a value, the word is that value. After a boolean flag it is read as a flag again, unless a
// plain word came in between.
TEST(TakeSaveImagesOption, OnlyWhereAFlagCanStand) {
    using Words = std::vector<std::string>;
    // add_title takes --text (string) and --bold (boolean); ui_tree takes --named-only (boolean).
    Split s = SplitWords("ui_tree", {"--save-images", "out", "--depth", "2"});
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.options, (Words{"--depth", "2"}));
    EXPECT_EQ(s.folder, "out");

    // A value that reads "--save-images" stays the value of its flag.
    s = SplitWords("choreo_load", {"--path", "--save-images", "--save-images", "dir"});
    // "--path" takes a value, so the first "--save-images" is its value. The second one is the
    // option, and it takes "dir".
    EXPECT_EQ(s.options, (Words{"--path", "--save-images"}));
    EXPECT_EQ(s.folder, "dir");
    s = SplitWords("choreo_load", {"--path", "--save-images=/tmp/x"});
    EXPECT_EQ(s.options, (Words{"--path", "--save-images=/tmp/x"}));
    EXPECT_EQ(s.folder, "");
    // "--arguments" also takes the next word as its value, here for ui_tree.
    s = SplitWords("ui_tree", {"--arguments", "--save-images"});
    EXPECT_EQ(s.options, (Words{"--arguments", "--save-images"}));
    EXPECT_EQ(s.folder, "");

    // A boolean flag takes no value when a flag follows, so the next word is a flag again.
    s = SplitWords("ui_tree", {"--named-only", "--save-images", "a"});
    EXPECT_EQ(s.options, (Words{"--named-only"}));
    EXPECT_EQ(s.folder, "a");
    // "no" is taken as the boolean's value. Of two "=" forms, the last one sets the folder ("c").
    s = SplitWords("ui_tree", {"--named-only", "no", "--save-images=b", "--save-images=c"});
    EXPECT_EQ(s.options, (Words{"--named-only", "no"}));
    EXPECT_EQ(s.folder, "c");

    // A trailing --save-images with no word after it fails with this error text.
    s = SplitWords("ui_tree", {"--depth", "3", "--save-images"});
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.error, "--save-images requires a directory");
    // An empty "=" value is accepted: it leaves no option words and an empty folder.
    s = SplitWords("ui_tree", {"--save-images="});
    EXPECT_TRUE(s.ok);
    EXPECT_TRUE(s.options.empty());
    EXPECT_EQ(s.folder, "");
}

// The failure code is matched exactly. app_unavailable gives 4; export_busy,
// sequence_delete_refused and viewer_empty give 5; anything else gives 3, including a case change,
// a trailing space or an empty code. The printed line is {"error":{code,message},"ok":false}, with
// the quotes in the message escaped by Json.
TEST(PrintToolResult, ExitCodesByFailureCode) {
    struct Case {
        const char* code;
        int exit;
    };
    const Case cases[] = {
        {"app_unavailable", 4},
        {"export_busy", 5},
        {"sequence_delete_refused", 5},
        {"viewer_empty", 5},
        {"timeout", 3},
        {"command_failed", 3},
        {"Export_busy", 3},
        {"", 3},
        {"export_busy ", 3},
        {"native_dialog_active", 3},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        ToolCallResult result;
        result.ok = false;
        result.code = c.code;
        result.message = "why \"quoted\"";
        // An empty folder path is passed, since these results carry no images.
        EXPECT_EQ(PrintToolResult("ui_tree", result, {}, out), c.exit) << c.code;
        Json expected = Json::MakeObject();
        Json error = Json::MakeObject();
        error.Set("code", std::string(c.code));
        error.Set("message", std::string("why \"quoted\""));
        expected.Set("error", error);
        expected.Set("ok", false);
        EXPECT_EQ(out.str(), expected.Dump(0) + "\n");
    }
}

TEST(PrintToolResult, SuccessWithoutImagesPrintsTheResultUnchanged) {
    std::ostringstream out;
    Json structured;
    ASSERT_TRUE(Json::Parse(R"({"b":[1,2],"a":"x"})", &structured));
    EXPECT_EQ(PrintToolResult("ui_tree", ToolCallResult::Success(structured), {}, out), 0);
    // The structured result is nested under "result". Only the key order changes: "a" comes out
    // before "b".
    EXPECT_EQ(out.str(), "{\"ok\":true,\"result\":{\"a\":\"x\",\"b\":[1,2]}}\n");
}

TEST(PrintToolResult, SavesImagesAndListsThem) {
    const test_support::TempFolder temp;
    const std::filesystem::path folder = temp.path() / "images";  // made by the call, with "sub" in it
    Json created;
    ASSERT_TRUE(Json::Parse(R"({"clip_ids":[7,8]})", &created));
    ToolCallResult result = ToolCallResult::Success(created);
    // Saved files are named tool-index, with a 1-based index and an extension from the MIME type:
    // image/png gives .png and image/jpeg gives .jpg.
    result.images.push_back({"image/png", {1, 2, 3}});
    result.images.push_back({"image/jpeg", {4}});
    std::ostringstream out;
    ASSERT_EQ(PrintToolResult("frame_image", result, folder / "sub", out), 0) << out.str();
    Json line;
    ASSERT_TRUE(Json::Parse(out.str(), &line)) << out.str();
    const Json& saved = line.Get("result").Get("saved_images");
    ASSERT_EQ(saved.Size(), 2u) << out.str();
    EXPECT_EQ(std::filesystem::path(saved.At(0).AsString()).filename(), "frame_image-1.png");
    EXPECT_EQ(std::filesystem::path(saved.At(1).AsString()).filename(), "frame_image-2.jpg");
    EXPECT_EQ(std::filesystem::file_size(folder / "sub" / "frame_image-1.png"), 3u);

    // saved_images is added next to the call's own fields, and clip_ids is still there.
    EXPECT_EQ(line.Get("result").Get("clip_ids"), created.Get("clip_ids"));

    // A file where the folder should be: the failure is reported, and the call's result still goes out with it.
    std::ofstream(folder / "blocked") << "x";
    std::ostringstream failed;
    // The save failure exits 3 with image_save_failed and ok false. "result" is still the
    // unchanged created object, without saved_images.
    EXPECT_EQ(PrintToolResult("frame_image", result, folder / "blocked", failed), 3);
    Json failure;
    ASSERT_TRUE(Json::Parse(failed.str(), &failure)) << failed.str();
    EXPECT_EQ(failure.Get("error").Get("code").AsString(), "image_save_failed");
    EXPECT_FALSE(failure.Get("ok").AsBool(true));
    EXPECT_EQ(failure.Get("result"), created) << failed.str();
}

}  // namespace
}  // namespace wn::cli
