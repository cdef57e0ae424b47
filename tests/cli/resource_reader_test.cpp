// The resource reader with a recording handler in place of the editor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/agent_guide.h"
#include "catalog/resource_catalog.h"
#include "cli/help_book_json.h"
#include "cli/resource_reader.h"

namespace wn::cli {
namespace {

using automation::ResourceReadResult;
using automation::ToolCallResult;
using platform::Json;

struct Recorder {
    std::vector<std::pair<std::string, std::string>> calls;  // tool, compact arguments
    // The default answer is a success with an empty object, so a read that reaches the handler
    // succeeds unless a test replaces it.
    ToolCallResult answer = ToolCallResult::Success(Json::MakeObject());

    automation::ToolCallHandler Handler() {
        // The lambda captures this, so the handler must not outlive its Recorder. The cancellation
        // pointer is ignored.
        return [this](std::string_view tool, const Json& arguments, const automation::CallCancellation*) {
            calls.emplace_back(std::string(tool), arguments.Dump());
            return answer;
        };
    }
};

TEST(ResourceReaderTest, EditorResourcesBecomeOneReadOnlyToolCall) {
    // Each row pairs a resource URI with the one tool it must call, with no arguments.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"zorv://project/state", "project_state"},          {"zorv://project/media", "list_media"},
        {"zorv://editor/transport", "transport_state"},     {"zorv://help/creative-reference", "creative_reference"},
        {"zorv://editor/visual-catalog", "visual_catalog"}, {"zorv://editor/smart-clips", "smart_clips"},
        {"zorv://capture/devices", "capture_devices"},      {"zorv://capture/status", "capture_status"},
        {"zorv://export/status", "export_status"},
    };
    for (const auto& [uri, tool] : rows) {
        Recorder recorder;
        recorder.answer = ToolCallResult::Success(Json::MakeObject());
        // "z" is set before "a", yet the expected text lists "a" first, so the contents are not in
        // insertion order.
        recorder.answer.structured.Set("z", 1);
        recorder.answer.structured.Set("a", "x");
        // The image shows that pictures never reach the resource: blob stays empty and text holds
        // only the structured part.
        recorder.answer.images.push_back({"image/png", {1, 2, 3}});
        ResourceReadResult read = ReadResourceVia(recorder.Handler(), uri, nullptr);
        ASSERT_EQ(recorder.calls.size(), 1u) << uri;
        // The arguments are compared as Dump text, so even a call without arguments must pass an
        // empty object, "{}".
        EXPECT_EQ(recorder.calls[0], std::make_pair(tool, std::string("{}")));
        ASSERT_TRUE(read.ok) << uri;
        ASSERT_EQ(read.contents.size(), 1u);
        EXPECT_EQ(read.contents[0].uri, uri);
        EXPECT_EQ(read.contents[0].mimeType, "application/json");
        EXPECT_EQ(read.contents[0].text, R"({"a":"x","z":1})");  // images are dropped
        EXPECT_EQ(read.contents[0].blob, "");
    }
}

// The sequence URI passes arguments: a clip limit of 100, with clips and markers included. The
// expected text has its keys in alphabetical order.
TEST(ResourceReaderTest, SequenceAsksForTheFirstHundredClipsWithMarkers) {
    Recorder recorder;
    (void)ReadResourceVia(recorder.Handler(), "zorv://editor/sequence", nullptr);  // the call it makes is the point
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].first, "sequence_state");
    EXPECT_EQ(recorder.calls[0].second, R"({"clip_limit":100,"include_clips":true,"include_markers":true})");
}

// A handler failure passes its code and message through with no contents. The refused URIs show
// that matching is exact: a trailing slash, a changed case, the empty string and a query suffix
// each miss.
TEST(ResourceReaderTest, FailuresKeepTheCallsCodeAndUnknownUrisAreRefused) {
    Recorder recorder;
    recorder.answer = ToolCallResult::Failure("app_unavailable", "the application is not running");
    ResourceReadResult failed = ReadResourceVia(recorder.Handler(), "zorv://export/status", nullptr);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.code, "app_unavailable");
    EXPECT_EQ(failed.message, "the application is not running");
    EXPECT_TRUE(failed.contents.empty());

    for (const char* uri : {"zorv://project/state/", "zorv://Project/State", "", "zorv://agent/guide?x"}) {
        ResourceReadResult unknown = ReadResourceVia(recorder.Handler(), uri, nullptr);
        EXPECT_FALSE(unknown.ok);
        EXPECT_EQ(unknown.code, "unknown_resource") << uri;
        EXPECT_EQ(unknown.message, "Zorvane does not publish this resource URI");
    }
    // Only the export/status read reached the handler; the four unknown URIs were refused before
    // any tool call.
    EXPECT_EQ(recorder.calls.size(), 1u);
}

// The guide and the book are built in-process: their text must equal the Dump of BuildAgentGuide
// and of HelpBookJson, and the handler is never called.
TEST(ResourceReaderTest, CompiledInDocumentsNeedNoEditor) {
    Recorder recorder;
    ResourceReadResult guide = ReadResourceVia(recorder.Handler(), "zorv://agent/guide", nullptr);
    ResourceReadResult book = ReadResourceVia(recorder.Handler(), "zorv://help/book", nullptr);
    EXPECT_TRUE(recorder.calls.empty());
    ASSERT_TRUE(guide.ok && book.ok);
    EXPECT_EQ(guide.contents[0].text, catalog::BuildAgentGuide().Dump());
    EXPECT_EQ(book.contents[0].text, HelpBookJson().Dump());
    EXPECT_EQ(book.contents[0].uri, "zorv://help/book");
}

// Each catalog entry must read ok with the default answer, so a catalog URI without a reader fails
// here.
TEST(ResourceReaderTest, EveryListedResourceHasAReader) {
    for (const auto& resource : catalog::ResourceCatalog()) {
        Recorder recorder;
        EXPECT_TRUE(ReadResourceVia(recorder.Handler(), resource.uri, nullptr).ok) << resource.uri;
    }
}

}  // namespace
}  // namespace wn::cli
