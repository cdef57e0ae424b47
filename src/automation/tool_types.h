#pragma once
// The vocabulary of the automation surface: one tool, one MCP resource, the result of a tool call
// and of a resource read, the handler types, and the JSON forms in which tools and resources are listed.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace wn::automation {

struct ToolDefinition {
    std::string name;
    std::string title;
    std::string description;
    platform::Json inputSchema = platform::Json::MakeObject();
    bool readOnly = true;
    bool idempotent = true;
    bool destructive = false;
    bool returnsImages = false;
};

struct ResourceAnnotations {
    std::vector<std::string> audience;  // empty: not given
    std::optional<double> priority;
    std::string lastModified;  // empty: not given
};

struct ResourceDefinition {
    std::string uri;
    std::string name;
    std::string title;
    std::string description;
    std::string mimeType;
    std::optional<std::int64_t> size;
    ResourceAnnotations annotations;
};

struct ToolImage {
    std::string mimeType;
    std::vector<std::uint8_t> data;
};

struct ToolCallResult {
    bool ok = false;
    platform::Json structured = platform::Json::MakeObject();
    std::string code;
    std::string message;
    std::vector<ToolImage> images;

    static ToolCallResult Success(platform::Json structured);
    // The message goes through the host's text post-process hook.
    static ToolCallResult Failure(std::string code, std::string message);
};

struct ResourceContents {
    std::string uri;
    std::string mimeType;
    std::string text;
    std::string blob;  // non-empty: binary contents as base64

    // Note the argument order: uri, text, mimeType.
    static ResourceContents Text(std::string uri, std::string text, std::string mimeType);
};

struct ResourceReadResult {
    bool ok = false;
    std::vector<ResourceContents> contents;
    std::string code;
    std::string message;

    static ResourceReadResult Success(ResourceContents contents);
    static ResourceReadResult FromContents(std::vector<ResourceContents> contents);
    static ResourceReadResult Failure(std::string code, std::string message);
};

class CallCancellation;

// A call's cancellation is raised when its caller gives it up; null when nobody can.
using ToolCallHandler = std::function<ToolCallResult(std::string_view name, const platform::Json& arguments,
                                                     const CallCancellation* cancellation)>;
using ResourceReader = std::function<ResourceReadResult(std::string_view uri, const CallCancellation* cancellation)>;

// Exact byte-wise name / uri comparison; the first match in list order, or null.
const ToolDefinition* FindTool(const std::vector<ToolDefinition>& tools, std::string_view name);
// Not called FindResource: that name is a Win32 macro wherever <windows.h> is seen.
const ResourceDefinition* FindResourceByUri(const std::vector<ResourceDefinition>& resources, std::string_view uri);

platform::Json ToolAnnotationsJson(const ToolDefinition& tool);
platform::Json ToolListJson(const std::vector<ToolDefinition>& tools);
// The compact text of {"tools": ToolListJson(tools)}, byte for byte, written straight from the
// definitions without copying any input schema: the listing a server answers tools/list with.
std::string ToolListingText(const std::vector<ToolDefinition>& tools);
// The same bytes, for tools handed over one at a time and not kept: Add each in listing order, then
// Finish once. With a stream the text goes out in pieces; without one it is kept for Take.
class ToolListingWriter {
  public:
    explicit ToolListingWriter(std::ostream* out);
    void Add(const ToolDefinition& tool);
    void Finish();
    std::string Take() { return std::move(text_); }

  private:
    void Spill();

    std::ostream* out_;
    std::string text_;
    bool first_ = true;
};

// The tools a server offers, reached without holding every definition at once: the listing text
// (ToolListingText's bytes) and one definition by name (null when there is none; the definition
// outlives the source).
struct ToolSource {
    std::function<std::string()> listingText;
    std::function<const ToolDefinition*(std::string_view name)> find;
};
// A source over a list the caller keeps alive.
ToolSource ToolSourceFromList(const std::vector<ToolDefinition>& tools);
platform::Json ResourceAnnotationsJson(const ResourceDefinition& resource);
platform::Json ResourceListJson(const std::vector<ResourceDefinition>& resources);

}  // namespace wn::automation
