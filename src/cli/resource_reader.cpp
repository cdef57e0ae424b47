/*
 * Turns a resource URI into its contents. The agent guide and the help book are built in process
 * and returned as JSON text. The sequence URI becomes a sequence_state call with fixed arguments,
 * and each row of the URI-to-tool table becomes a call with empty arguments. Any other URI fails
 * with unknown_resource. ReadResource wraps a bridge client as a handler and goes through
 * ReadResourceVia, so both entry points share one dispatch.
 */
#include "cli/resource_reader.h"

#include <string>
#include <utility>

#include "catalog/agent_guide.h"
#include "cli/help_book_json.h"

namespace wn::cli {

using automation::ResourceContents;
using automation::ResourceReadResult;
using automation::ToolCallResult;
using platform::Json;

namespace {

constexpr std::string_view kAgentGuideUri = "zorv://agent/guide";
constexpr std::string_view kHelpBookUri = "zorv://help/book";

// One row: a URI matched exactly, and the tool called with an empty argument object when it is
// read.
struct ResourceTool {
    std::string_view uri;
    std::string_view tool;
};

constexpr ResourceTool kResourceTools[] = {
    {"zorv://project/state", "project_state"},          {"zorv://project/media", "list_media"},
    {"zorv://editor/transport", "transport_state"},     {"zorv://help/creative-reference", "creative_reference"},
    {"zorv://editor/visual-catalog", "visual_catalog"}, {"zorv://editor/smart-clips", "smart_clips"},
    {"zorv://capture/devices", "capture_devices"},      {"zorv://capture/status", "capture_status"},
    {"zorv://export/status", "export_status"},
};

// Echoes the requested URI and labels the dumped document with the MIME type "application/json".
ResourceReadResult JsonContents(std::string_view uri, const Json& document) {
    return ResourceReadResult::Success(ResourceContents::Text(std::string(uri), document.Dump(), "application/json"));
}

// The editor answers; its images have no place in a resource and are dropped.
ResourceReadResult FromToolCall(std::string_view uri, const ToolCallResult& result) {
    // A failed call keeps its own code and message, so the reader sees the editor's error rather
    // than a generic one.
    if (!result.ok) return ResourceReadResult::Failure(result.code, result.message);
    return JsonContents(uri, result.structured);
}

}  // namespace

ResourceReadResult ReadResourceVia(const automation::ToolCallHandler& callTool, std::string_view uri,
                                   const automation::CallCancellation* cancellation) {
    if (uri == kAgentGuideUri) return JsonContents(uri, catalog::BuildAgentGuide());
    if (uri == kHelpBookUri) return JsonContents(uri, HelpBookJson());
    // The sequence resource needs arguments, so it is handled outside the table: it asks for at
    // most 100 clips, with clips and markers included.
    if (uri == "zorv://editor/sequence") {
        Json arguments = Json::MakeObject();
        arguments.Set("clip_limit", static_cast<std::int64_t>(100));
        arguments.Set("include_clips", true);
        arguments.Set("include_markers", true);
        return FromToolCall(uri, callTool("sequence_state", arguments, cancellation));
    }
    // The scan takes the first exact match, so a URI with a trailing slash or a query finds no row
    // and falls through to unknown_resource.
    for (const ResourceTool& row : kResourceTools) {
        if (row.uri == uri) return FromToolCall(uri, callTool(row.tool, Json::MakeObject(), cancellation));
    }
    return ResourceReadResult::Failure("unknown_resource", "Zorvane does not publish this resource URI");
}

// Must agree with the two in-memory checks at the top of ReadResourceVia. An unknown URI also
// gives true here, though ReadResourceVia refuses it without calling the editor.
bool ReadsFromEditor(std::string_view uri) {
    return uri != kAgentGuideUri && uri != kHelpBookUri;
}

ResourceReadResult ReadResource(automation::BridgeClient& client, std::string_view uri,
                                const automation::CallCancellation* cancellation) {
    return ReadResourceVia(automation::ForwardToolCall(client), uri, cancellation);
}

}  // namespace wn::cli
