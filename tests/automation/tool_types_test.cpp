/*
 * Checks how tool and resource definitions become JSON listings, the streamed listing writer,
 * lookups by name and by URI, and the result constructors. Expectations compare Dump text, which
 * writes object keys in byte order, so each test fixes both which members appear and how they are
 * laid out. ToolListingText and ToolListingWriter must both produce the exact text of dumping
 * {"tools": ToolListJson(...)}.
 */
#include "automation/tool_types.h"

#include <gtest/gtest.h>

#include <sstream>

namespace wn::automation {
namespace {

using platform::Json;

TEST(ToolTypes, DefaultToolListsFiveMembers) {
    // A default tool still writes all five members. Its hints are readOnly and idempotent true,
    // destructive and openWorld false, with empty strings and an empty schema.
    EXPECT_EQ(
        ToolListJson({ToolDefinition{}}).Dump(),
        R"([{"annotations":{"destructiveHint":false,"idempotentHint":true,"openWorldHint":false,"readOnlyHint":true},)"
        R"("description":"","inputSchema":{},"name":"","title":""}])");
    EXPECT_EQ(ToolListJson({}).Dump(), "[]");
}

TEST(ToolTypes, ToolListCarriesHintsAndSchemaButNotImages) {
    ToolDefinition tool;
    tool.name = "cut";
    tool.title = "Cut";
    tool.description = "Cuts.";
    tool.inputSchema = Json::MakeObject().Set("type", "object");
    tool.readOnly = false;
    tool.idempotent = false;
    tool.destructive = true;
    tool.returnsImages = true;
    // returnsImages is never written, and openWorldHint stays false because no field here sets it.
    // Only the first entry is compared.
    EXPECT_EQ(
        ToolListJson({tool, ToolDefinition{}}).At(0).Dump(),
        R"({"annotations":{"destructiveHint":true,"idempotentHint":false,"openWorldHint":false,"readOnlyHint":false},)"
        R"("description":"Cuts.","inputSchema":{"type":"object"},"name":"cut","title":"Cut"})");
}

TEST(ToolTypes, ListingTextIsTheDumpOfTheToolTable) {
    ToolDefinition tool;
    tool.name = "cut";
    tool.title = "Cut \"here\"";
    // A quote, a newline, a backslash and a control byte check that the writer escapes text
    // exactly as Dump does.
    tool.description = "Cuts.\nTwice\\over\x01.";
    tool.inputSchema = Json::MakeObject()
                           .Set("type", "object")
                           .Set("properties", Json::MakeObject().Set("b", 1).Set("a", Json::MakeArray().PushBack(2.5)));
    tool.readOnly = false;
    tool.destructive = true;
    // The lists cover the empty case, one default tool, repeated tools, and a list long enough to
    // need several writes.
    for (const std::vector<ToolDefinition>& tools :
         {std::vector<ToolDefinition>{},
          {ToolDefinition{}},
          {tool, ToolDefinition{}, tool},
          std::vector<ToolDefinition>(2000, tool)}) {  // the last is written in several pieces
        Json listing = Json::MakeObject();
        listing.Set("tools", ToolListJson(tools));
        EXPECT_EQ(ToolListingText(tools), listing.Dump());
        std::ostringstream written;
        // The writer takes a stream pointer and gets one Add per tool. Only after Finish, which
        // closes the array and the object, does the stream hold the whole text.
        ToolListingWriter writer(&written);
        for (const ToolDefinition& each : tools) writer.Add(each);
        writer.Finish();
        EXPECT_EQ(written.str(), listing.Dump());
    }
}

TEST(ToolTypes, ResourceListWritesOnlyWhatIsSet) {
    // Texts are moved in as strings: assigning the literals trips a false -Wrestrict of MinGW GCC 12 at -O3.
    ResourceDefinition bare;
    bare.uri = std::string("zorv://a");
    bare.name = std::string("a");
    // The copy differs only in priority, and that alone is enough to make an annotations object
    // appear.
    ResourceDefinition prioritised = bare;
    prioritised.annotations.priority = 0.5;
    ResourceDefinition full;
    full.uri = std::string("zorv://b");
    full.name = std::string("b");
    full.title = std::string("B");
    full.description = std::string("Bee.");
    full.mimeType = std::string("application/json");
    // A size of 0 is still written, so a field counts as set by assignment, not by being non-zero.
    full.size = 0;
    full.annotations.audience = {"assistant", "user"};
    full.annotations.lastModified = "2026-01-01T00:00:00Z";
    EXPECT_EQ(
        ResourceListJson({bare, prioritised, full}).Dump(),
        R"([{"name":"a","uri":"zorv://a"},)"
        R"({"annotations":{"priority":0.5},"name":"a","uri":"zorv://a"},)"
        R"({"annotations":{"audience":["assistant","user"],"lastModified":"2026-01-01T00:00:00Z"},)"
        R"("description":"Bee.","mimeType":"application/json","name":"b","size":0,"title":"B","uri":"zorv://b"}])");
    // With no annotation set, the annotations JSON is an empty object, and the list leaves the
    // member out entirely.
    EXPECT_EQ(ResourceAnnotationsJson(bare).Dump(), "{}");
    EXPECT_EQ(ResourceListJson({}).Dump(), "[]");
}

TEST(ToolTypes, LookupsCompareExactlyAndTakeTheFirst) {
    std::vector<ToolDefinition> tools(3);
    tools[0].name = "cut";
    tools[1].name = "trim";
    tools[2].name = "cut";
    tools[2].title = "second";
    // With two tools named "cut", the first one wins. Case, a trailing space or a prefix never
    // match.
    EXPECT_EQ(FindTool(tools, "cut"), &tools[0]);
    EXPECT_EQ(FindTool(tools, "trim"), &tools[1]);
    EXPECT_EQ(FindTool(tools, "Cut"), nullptr);
    EXPECT_EQ(FindTool(tools, "cut "), nullptr);
    EXPECT_EQ(FindTool(tools, "cu"), nullptr);
    EXPECT_EQ(FindTool({}, ""), nullptr);

    std::vector<ResourceDefinition> resources(1);
    resources[0].uri = "zorv://editor/sequence";
    EXPECT_EQ(FindResourceByUri(resources, "zorv://editor/sequence"), &resources[0]);
    // URIs are compared byte for byte, with no trailing-slash or scheme case folding.
    EXPECT_EQ(FindResourceByUri(resources, "zorv://editor/sequence/"), nullptr);
    EXPECT_EQ(FindResourceByUri(resources, "ZORV://editor/sequence"), nullptr);
}

TEST(ToolTypes, ResultConstructors) {
    const ToolCallResult success = ToolCallResult::Success(Json::MakeObject().Set("a", 1));
    EXPECT_TRUE(success.ok);
    EXPECT_EQ(success.structured.Dump(), R"({"a":1})");
    // Success leaves code, message and images empty.
    EXPECT_TRUE(success.code.empty() && success.message.empty() && success.images.empty());

    const std::string bytes = "bad \xff\xfe sequence";  // not UTF-8: must come back byte for byte
    const ToolCallResult failure = ToolCallResult::Failure("timeout", bytes);
    EXPECT_FALSE(failure.ok);
    // A failure carries an empty object as its structured value, and its message keeps the given
    // bytes unchanged.
    EXPECT_EQ(failure.structured.Dump(), "{}");
    EXPECT_EQ(failure.code, "timeout");
    EXPECT_EQ(failure.message, bytes);

    const ResourceReadResult one =
        ResourceReadResult::Success(ResourceContents::Text("zorv://u", "body", "text/plain"));
    ASSERT_TRUE(one.ok);
    ASSERT_EQ(one.contents.size(), 1u);
    EXPECT_EQ(one.contents[0].uri, "zorv://u");
    EXPECT_EQ(one.contents[0].text, "body");
    EXPECT_EQ(one.contents[0].mimeType, "text/plain");
    EXPECT_TRUE(one.contents[0].blob.empty());

    // FromContents keeps every item it is given and reports ok.
    const ResourceReadResult many = ResourceReadResult::FromContents({ResourceContents{}, ResourceContents{}});
    EXPECT_TRUE(many.ok);
    EXPECT_EQ(many.contents.size(), 2u);

    const ResourceReadResult refused = ResourceReadResult::Failure("app_unavailable", bytes);
    EXPECT_FALSE(refused.ok);
    // A refused read has no contents, and its code and message are kept as given.
    EXPECT_TRUE(refused.contents.empty());
    EXPECT_EQ(refused.code, "app_unavailable");
    EXPECT_EQ(refused.message, bytes);
}

}  // namespace
}  // namespace wn::automation
