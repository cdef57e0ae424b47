#include "automation/mcp_response_line.h"

#include <utility>

#include "automation/mcp_jsonrpc.h"
#include "automation/mcp_line_transport.h"
#include "automation/tool_types.h"

namespace wn::automation {

using platform::Json;

namespace {

// What an error message keeps when it has to be cut: enough to see what it was about.
constexpr std::size_t kCutMessageBytes = 1024;

bool Fits(const std::string& text, std::size_t start) {
    return text.size() - start <= link::kLinkMessageLimit;
}

std::string SizeText(std::size_t lineBytes) {
    return std::to_string(lineBytes) + " bytes as one response line, more than the limit of " +
           std::to_string(link::kLinkMessageLimit) + " bytes";
}

// The failed call, in the shape of every failed call's result.
Json TooLargeToolResult(std::size_t lineBytes) {
    const ToolCallResult failure = ToolCallResult::Failure(
        "response_too_large", "the result takes " + SizeText(lineBytes) + "; request a smaller page or fewer details");
    Json text = Json::MakeObject();
    text.Set("type", "text");
    text.Set("text", failure.code + ": " + failure.message);
    Json content = Json::MakeArray();
    content.PushBack(std::move(text));
    Json error = Json::MakeObject();
    error.Set("code", failure.code);
    error.Set("message", failure.message);
    Json structured = Json::MakeObject();
    structured.Set("error", std::move(error));
    Json result = Json::MakeObject();
    result.Set("content", std::move(content));
    result.Set("isError", true);
    result.Set("structuredContent", std::move(structured));
    return result;
}

// The start of a message, cut where no UTF-8 sequence is split.
std::string CutMessage(std::string_view message) {
    std::size_t end = kCutMessageBytes;
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
    return std::string(message.substr(0, end)) + "...";
}

// Writes a smaller form of a response that did not fit; false when there is none.
bool AppendSmaller(std::string& out, std::size_t start, const Json& response) {
    const Json& id = response.Get("id");
    const Json& result = response.Get("result");
    if (result.IsObject() && result.Contains("structuredContent") && result.Contains("content")) {
        Json once = Json::MakeObject();
        once.Set("content", result.Get("content"));
        once.Set("isError", result.Get("isError"));
        out.resize(start);
        AppendResponseText(out, MakeResultResponse(id, std::move(once)));
        if (Fits(out, start)) return true;
        const std::size_t lineBytes = out.size() - start;
        out.resize(start);
        AppendResponseText(out, MakeResultResponse(id, TooLargeToolResult(lineBytes)));
        return true;
    }
    if (result.IsObject() && result.Contains("contents")) {
        const std::size_t lineBytes = out.size() - start;
        out.resize(start);
        AppendResponseText(out, MakeErrorResponse(id, kMcpNotInitialized,
                                                  "response_too_large: the resource takes " + SizeText(lineBytes)));
        return true;
    }
    const Json& error = response.Get("error");
    const std::string_view message = error.Get("message").StringView();
    if (error.IsObject() && message.size() > kCutMessageBytes) {
        out.resize(start);
        AppendResponseText(out,
                           MakeErrorResponse(id, static_cast<int>(error.Get("code").AsInt64()), CutMessage(message)));
        return true;
    }
    return false;
}

}  // namespace

void AppendResponseLine(std::string& out, const Json& response) {
    const std::size_t start = out.size();
    AppendResponseText(out, response);
    if (Fits(out, start)) return;
    if (AppendSmaller(out, start, response) && Fits(out, start)) return;
    // Only an id can still be too long: the client cannot be answered under it.
    out.resize(start);
    AppendResponseText(out, MakeInvalidRequestResponse());
}

}  // namespace wn::automation
