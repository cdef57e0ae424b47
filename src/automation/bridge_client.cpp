#include "automation/bridge_client.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>

#include "automation/automation_session.h"
#include "link/link_endpoint.h"
#include "platform/app_identity.h"
#include "platform/base64.h"
#include "platform/crash_claim.h"

namespace wn::automation {

using platform::Json;
using Clock = std::chrono::steady_clock;

namespace {

// The endpoint of one call: one request goes out and one answer is awaited, so a short queue
// bounds what an editor can push at a client meanwhile.
constexpr std::uint64_t kCallQueueLimit = 32;
constexpr std::int64_t kCallReconnectPauseMs = 50;
constexpr std::int64_t kCallHeartbeatIntervalMs = 1000;
// The dialog probe enumerates windows, so it runs at most this often while a call waits.
constexpr auto kDialogCheckInterval = std::chrono::milliseconds(100);
// How soon a call given up by its caller stops waiting.
constexpr auto kCancelCheckInterval = std::chrono::milliseconds(50);

std::atomic<std::uint64_t> g_requestCounter{1};

std::string MakeProcessToken() {
    std::random_device random;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(static_cast<std::uint32_t>(random())));
    return text;
}

const std::string& ProcessToken() {
    static const std::string token = MakeProcessToken();
    return token;
}

Clock::time_point AddMilliseconds(Clock::time_point start, std::int64_t milliseconds) {
    const auto room = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::time_point::max() - start).count();
    if (milliseconds >= room) return Clock::time_point::max();
    return start + std::chrono::milliseconds(milliseconds);
}

std::string WithReason(std::string text, const std::string& reason) {
    if (!reason.empty()) text += ": " + reason;
    return text;
}

link::LinkMessage* FindAnswer(std::vector<link::LinkMessage>& messages, const std::string& requestId) {
    for (auto& message : messages) {
        if (message.kind == link::LinkMessageKind::AutomationResponse &&
            message.payload.Get("request_id").AsString() == requestId) {
            return &message;
        }
    }
    return nullptr;
}

ToolCallResult DecodeAnswer(const Json& payload) {
    if (!payload.Get("ok").AsBool(false)) {
        const Json& error = payload.Get("error");
        return ToolCallResult::Failure(error.Get("code").AsString("command_failed"),
                                       error.Get("message").AsString("the automation command failed"));
    }
    const Json& result = payload.Get("result");
    if (!result.IsObject()) {
        return ToolCallResult::Failure("invalid_response", "the application returned a non-object tool result");
    }
    ToolCallResult answer = ToolCallResult::Success(result);
    const Json& images = payload.Get("images");
    if (!images.IsNull() && !images.IsArray()) {
        return ToolCallResult::Failure("invalid_response", "the application returned an invalid image list");
    }
    if (images.IsArray()) {
        for (const Json& block : images.AsArray()) {
            const Json& mimeType = block.Get("mime_type");
            const Json& data = block.Get("data");
            if (!block.IsObject() || !mimeType.IsString() || !data.IsString()) {
                return ToolCallResult::Failure("invalid_response", "the application returned an invalid image block");
            }
            ToolImage image;
            image.mimeType = mimeType.AsString();
            if (!platform::Base64Decode(data.StringView(), &image.data)) {
                return ToolCallResult::Failure("invalid_response",
                                               "the application returned invalid base64 image data");
            }
            answer.images.push_back(std::move(image));
        }
    }
    return answer;
}

// The steps below end a call with a failure result: it goes into *failure and the step returns false.
bool FailCall(ToolCallResult* failure, std::string code, std::string message) {
    *failure = ToolCallResult::Failure(std::move(code), std::move(message));
    return false;
}

bool IsCanceled(const CallCancellation* cancellation) {
    return cancellation != nullptr && cancellation->Canceled();
}

// The caller gave the call up (a cancelled MCP request): nobody reads this result.
bool Canceled(ToolCallResult* failure) {
    return FailCall(failure, "canceled", "the call was canceled before the application answered");
}

// Starts the call's endpoint and waits for the editor's Hello.
bool Connect(const BridgeOptions& options, const AutomationSession& session, const CallCancellation* cancellation,
             link::LinkEndpoint& endpoint, ToolCallResult* failure) {
    link::LinkOptions linkOptions;
    linkOptions.applicationId = options.clientName;
    linkOptions.sessionNonce = session.nonce;
    linkOptions.capabilities = {"AutomationRequest", "AutomationResponse"};
    linkOptions.listen = false;
    linkOptions.maxQueue = kCallQueueLimit;
    linkOptions.pollIntervalMs = kCallReconnectPauseMs;
    linkOptions.heartbeatIntervalMs = kCallHeartbeatIntervalMs;
    linkOptions.peerProcessId = session.processId;
    std::string startError;
    if (!endpoint.Start(std::move(linkOptions), &startError)) {
        return FailCall(failure, "app_unavailable", "the automation connection could not start: " + startError);
    }
    if (endpoint.EndpointName() != session.endpoint) {
        return FailCall(failure, "invalid_session", "the automation session endpoint does not match its nonce");
    }
    const auto deadline = AddMilliseconds(Clock::now(), options.connectTimeoutMs);
    while (!endpoint.IsConnected() && Clock::now() < deadline) {
        if (IsCanceled(cancellation)) return Canceled(failure);
        endpoint.WaitForActivity(std::min(deadline, Clock::now() + kCancelCheckInterval));
    }
    if (!endpoint.IsConnected()) {
        return FailCall(
            failure, "app_unavailable",
            WithReason("the application did not accept the local automation connection", endpoint.LastError()));
    }
    return true;
}

// Queues the AutomationRequest; requestId receives its id.
bool SendRequest(const std::string& clientName, link::LinkEndpoint& endpoint, std::string_view tool,
                 const Json& arguments, std::string* requestId, ToolCallResult* failure) {
    // A process that crashed while the call connected sends nothing: its crash ends the process.
    platform::HoldIfCrashClaimed();
    *requestId = BridgeClient::NextRequestId(clientName);
    Json payload = Json::MakeObject();
    payload.Set("arguments", arguments);
    payload.Set("request_id", *requestId);
    payload.Set("tool", std::string(tool));
    if (!endpoint.Send(link::LinkMessageKind::AutomationRequest, std::move(payload), *requestId)) {
        return FailCall(failure, "app_unavailable", "the automation request queue is unavailable");
    }
    return true;
}

// The call has ended without an answer once the connection is gone.
ToolCallResult LostConnection(const std::string& lastError) {
    if (lastError == link::kLinkSizeLimitError) {
        return ToolCallResult::Failure("response_too_large",
                                       "the application response exceeded the automation message limit; request a "
                                       "smaller page or fewer details");
    }
    return ToolCallResult::Failure(
        "connection_lost", WithReason("the automation connection closed before the application answered", lastError));
}

// Waits for the answer to requestId, sleeping on the endpoint between looks; the dialog probe
// keeps its own pace. answer receives the answer's payload.
bool AwaitAnswer(const BridgeOptions& options, const AutomationSession& session, const CallCancellation* cancellation,
                 link::LinkEndpoint& endpoint, std::string_view tool, const std::string& requestId, Json* answer,
                 ToolCallResult* failure) {
    const auto queuedAt = Clock::now();
    const auto deadline = AddMilliseconds(queuedAt, options.callTimeoutMs);
    auto nextDialogCheck = queuedAt + kDialogCheckInterval;
    for (;;) {
        if (IsCanceled(cancellation)) return Canceled(failure);
        if (Clock::now() >= deadline) {
            const std::string lastError = endpoint.LastError();
            return FailCall(failure, "timeout",
                            lastError.empty() ? std::string("the application did not answer within the call timeout")
                                              : "the automation call timed out: " + lastError);
        }
        auto received = endpoint.Receive();
        link::LinkMessage* found = FindAnswer(received, requestId);
        if (!found && !endpoint.IsConnected()) {
            // An editor that answers and hangs up at once: its answer may have landed in the
            // inbox after the look above and before the connection was seen to be gone.
            received = endpoint.Receive();
            found = FindAnswer(received, requestId);
            if (!found) {
                *failure = LostConnection(endpoint.LastError());
                return false;
            }
        }
        if (found) {
            *answer = std::move(found->payload);
            return true;
        }
        const auto now = Clock::now();
        if (now >= nextDialogCheck) {
            if (auto objection = CheckNativeDialog(session, tool)) {
                *failure = std::move(*objection);
                return false;
            }
            nextDialogCheck = now + kDialogCheckInterval;
        }
        endpoint.WaitForActivity(std::min({deadline, nextDialogCheck, now + kCancelCheckInterval}));
    }
}

}  // namespace

BridgeClient::BridgeClient(BridgeOptions options) : options_(std::move(options)) {
    if (options_.clientName.empty()) options_.clientName = platform::AppIdentity::Current().appId + "-client";
}

std::string BridgeClient::NextRequestId(const std::string& clientName) {
    const std::uint64_t number = g_requestCounter.fetch_add(1);
    return clientName + "-" + ProcessToken() + "-" + std::to_string(number);
}

ToolCallResult BridgeClient::CallTool(std::string_view tool, const Json& arguments,
                                      const CallCancellation* cancellation) const {
    // A crashed process may hold corrupted state: it must not go on changing the user's project.
    platform::HoldIfCrashClaimed();
    AutomationSession session;
    std::string reason;
    if (!LoadLiveSession(options_.appFolder, &session, &reason)) {
        return ToolCallResult::Failure("app_unavailable", std::move(reason));
    }
    if (auto objection = CheckNativeDialog(session, tool)) return std::move(*objection);
    Json answer;
    {
        // Stopped by its destructor on every path out of this block.
        link::LinkEndpoint endpoint;
        std::string requestId;
        ToolCallResult failure;
        if (!Connect(options_, session, cancellation, endpoint, &failure) ||
            !SendRequest(options_.clientName, endpoint, tool, arguments, &requestId, &failure) ||
            !AwaitAnswer(options_, session, cancellation, endpoint, tool, requestId, &answer, &failure)) {
            return failure;
        }
    }
    return DecodeAnswer(answer);
}

ToolCallHandler ForwardToolCall(const BridgeClient& client) {
    return [&client](std::string_view tool, const Json& arguments, const CallCancellation* cancellation) {
        return client.CallTool(tool, arguments, cancellation);
    };
}

}  // namespace wn::automation
