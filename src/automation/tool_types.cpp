/*
 * Builds the result and definition values the automation layer passes around, and turns tool and
 * resource definitions into JSON. Tool listings come two ways: ToolListJson builds a Json tree,
 * while ToolListingWriter appends the same listing directly as text. The writer either keeps the
 * text for Take or spills it to a stream in pieces of about 64 KiB. ToolListingText and
 * ToolSourceFromList wrap the writer for a whole in-memory list. Failure messages of both result
 * types pass through the platform UTF-8 post-process before they are stored.
 */
#include "automation/tool_types.h"

#include <ostream>
#include <utility>

#include "platform/json_writer.h"
#include "platform/post_process.h"

namespace wn::automation {

using platform::Json;

// Leaves code, message and images at their defaults, so ok is the flag a caller tests before
// reading structured.
ToolCallResult ToolCallResult::Success(Json structured) {
    ToolCallResult result;
    result.ok = true;
    result.structured = std::move(structured);
    return result;
}

ToolCallResult ToolCallResult::Failure(std::string code, std::string message) {
    ToolCallResult result;
    result.ok = false;
    result.code = std::move(code);
    // Only the message goes through the post-process; the code is stored exactly as passed.
    result.message = platform::PostProcessUtf8(std::move(message));
    return result;
}

// Leaves blob empty, which marks these contents as text rather than base64 binary.
ResourceContents ResourceContents::Text(std::string uri, std::string text, std::string mimeType) {
    ResourceContents contents;
    contents.uri = std::move(uri);
    contents.mimeType = std::move(mimeType);
    contents.text = std::move(text);
    return contents;
}

// Wraps a single contents entry; FromContents takes a ready vector, which may be empty and still
// yields ok.
ResourceReadResult ResourceReadResult::Success(ResourceContents contents) {
    ResourceReadResult result;
    result.ok = true;
    result.contents.push_back(std::move(contents));
    return result;
}

ResourceReadResult ResourceReadResult::FromContents(std::vector<ResourceContents> contents) {
    ResourceReadResult result;
    result.ok = true;
    result.contents = std::move(contents);
    return result;
}

// Same split as ToolCallResult::Failure: the code is stored as passed, only the message is
// post-processed, and contents stays empty.
ResourceReadResult ResourceReadResult::Failure(std::string code, std::string message) {
    ResourceReadResult result;
    result.ok = false;
    result.code = std::move(code);
    result.message = platform::PostProcessUtf8(std::move(message));
    return result;
}

// Linear scan with one string comparison per tool up to the match; the returned pointer is valid
// only while the vector is neither resized nor destroyed.
const ToolDefinition* FindTool(const std::vector<ToolDefinition>& tools, std::string_view name) {
    for (const ToolDefinition& tool : tools) {
        if (tool.name == name) return &tool;
    }
    return nullptr;
}

// Same scan as FindTool, over uri; there is no normalization, so "a/b" and "a/b/" are different
// uris.
const ResourceDefinition* FindResourceByUri(const std::vector<ResourceDefinition>& resources, std::string_view uri) {
    for (const ResourceDefinition& resource : resources) {
        if (resource.uri == uri) return &resource;
    }
    return nullptr;
}

Json ToolAnnotationsJson(const ToolDefinition& tool) {
    // Built in key order, in one block: it is made once per tool for every listing.
    Json::Object annotations;
    annotations.reserve(4);
    annotations.emplace_back("destructiveHint", tool.destructive);
    annotations.emplace_back("idempotentHint", tool.idempotent);
    // openWorldHint is false for every tool; the other three hints come straight from the
    // definition's flags.
    annotations.emplace_back("openWorldHint", false);
    annotations.emplace_back("readOnlyHint", tool.readOnly);
    return Json(std::move(annotations));
}

// An empty tools vector gives an empty array; every tool gets all five members, even when its
// title or description is empty.
Json ToolListJson(const std::vector<ToolDefinition>& tools) {
    Json list = Json::MakeArray();
    for (const ToolDefinition& tool : tools) {
        Json entry = Json::MakeObject();
        entry.Set("name", tool.name);
        entry.Set("title", tool.title);
        entry.Set("description", tool.description);
        entry.Set("inputSchema", tool.inputSchema);
        entry.Set("annotations", ToolAnnotationsJson(tool));
        list.PushBack(std::move(entry));
    }
    return list;
}

namespace {

// The fixed frame of the listing text; with no tools Add is never called and the text is just
// these two joined, {"tools":[]}, 12 bytes.
constexpr std::string_view kListingStart = "{\"tools\":[";
constexpr std::string_view kListingEnd = "]}";

// One tool's object, with the members in the byte-wise key order every written object has.
void AppendToolListingEntry(std::string& text, const ToolDefinition& tool) {
    // annotations is written first because it sorts first; a new member has to go at its byte-wise
    // position among these five, or the text stops matching ToolListJson's compact form.
    text += "{\"annotations\":";
    platform::AppendJsonValue(text, ToolAnnotationsJson(tool), 0, 0);
    text += ",\"description\":";
    platform::AppendJsonString(text, tool.description);
    text += ",\"inputSchema\":";
    platform::AppendJsonValue(text, tool.inputSchema, 0, 0);
    text += ",\"name\":";
    platform::AppendJsonString(text, tool.name);
    text += ",\"title\":";
    platform::AppendJsonString(text, tool.title);
    text += '}';
}

// Written in pieces through one small buffer: a listing-sized block would be fresh memory to fault in.
constexpr std::size_t kListingPiece = std::size_t{1} << 16;

}  // namespace

// Reserves 98304 bytes (one 65536-byte piece plus half) when spilling, otherwise 1048576. Add
// spills as soon as the buffer reaches a piece, so a spilling buffer holds at most one piece plus
// the entry that crossed it, and an entry under 32768 bytes fits without regrowth.
ToolListingWriter::ToolListingWriter(std::ostream* out) : out_(out) {
    // A kept listing grows in one block with room to spare; a spilled one reuses one small buffer.
    text_.reserve(out_ ? kListingPiece + (kListingPiece >> 1) : std::size_t{1} << 20);
    // The opening is written here, so a writer that is never given a tool still produces a
    // complete listing once Finish runs.
    text_ += kListingStart;
}

void ToolListingWriter::Add(const ToolDefinition& tool) {
    // The separator goes before every entry except the first, so Finish has no trailing comma to
    // remove.
    if (!first_) text_ += ',';
    first_ = false;
    AppendToolListingEntry(text_, tool);
    // The size check runs only after a whole entry, so writes break between entries and never
    // inside one; without a stream the text keeps growing until Take.
    if (out_ && text_.size() >= kListingPiece) Spill();
}

// Runs once, after the last Add. With a stream it writes the remainder, including "]}", and leaves
// text_ empty, so Take then returns an empty string.
void ToolListingWriter::Finish() {
    text_ += kListingEnd;
    if (out_) Spill();
}

void ToolListingWriter::Spill() {
    // Writes the buffered bytes as one block and empties the text, so the next Add starts a fresh
    // piece.
    out_->write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
}

// No stream, so the whole listing stays in memory and is moved out. For N tools the result is the
// opening, N entries joined by commas, then the closing.
std::string ToolListingText(const std::vector<ToolDefinition>& tools) {
    ToolListingWriter writer(nullptr);
    for (const ToolDefinition& tool : tools) writer.Add(tool);
    writer.Finish();
    return writer.Take();
}

// Both lambdas capture tools by reference, so the vector must outlive the source. Each listingText
// call rebuilds the text from the vector's current contents, and find returns pointers into it.
ToolSource ToolSourceFromList(const std::vector<ToolDefinition>& tools) {
    return ToolSource{
        .listingText = [&tools] { return ToolListingText(tools); },
        .find = [&tools](std::string_view name) { return FindTool(tools, name); },
    };
}

Json ResourceAnnotationsJson(const ResourceDefinition& resource) {
    const ResourceAnnotations& given = resource.annotations;
    Json annotations = Json::MakeObject();
    // An empty audience is left out rather than written as an empty array.
    if (!given.audience.empty()) {
        Json audience = Json::MakeArray();
        for (const std::string& who : given.audience) audience.PushBack(who);
        annotations.Set("audience", std::move(audience));
    }
    // Written whenever a priority is present, 0.0 included; only an absent optional omits it.
    if (given.priority) annotations.Set("priority", *given.priority);
    if (!given.lastModified.empty()) annotations.Set("lastModified", given.lastModified);
    // Can be an empty object when nothing was given; ResourceListJson tests for that.
    return annotations;
}

Json ResourceListJson(const std::vector<ResourceDefinition>& resources) {
    Json list = Json::MakeArray();
    for (const ResourceDefinition& resource : resources) {
        Json entry = Json::MakeObject();
        entry.Set("uri", resource.uri);
        entry.Set("name", resource.name);
        // uri and name are set on every entry; the optional strings are omitted when empty, so an
        // empty title cannot be told apart from none.
        if (!resource.title.empty()) entry.Set("title", resource.title);
        if (!resource.description.empty()) entry.Set("description", resource.description);
        if (!resource.mimeType.empty()) entry.Set("mimeType", resource.mimeType);
        // A size of 0 is still present and is written.
        if (resource.size) entry.Set("size", *resource.size);
        Json annotations = ResourceAnnotationsJson(resource);
        // An empty annotations object is dropped, so a resource without annotations carries no
        // such member.
        if (annotations.Size() > 0) entry.Set("annotations", std::move(annotations));
        list.PushBack(std::move(entry));
    }
    return list;
}

}  // namespace wn::automation
