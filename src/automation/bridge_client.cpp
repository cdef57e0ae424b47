#include "automation/bridge_client.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "automation/automation_session.h"
#include "link/link_endpoint.h"
#include "platform/app_identity.h"
#include "platform/text.h"

namespace wn::automation {

using platform::Json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr auto kDialogCheckInterval = std::chrono::milliseconds(100);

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

const link::LinkMessage* FindAnswer(const std::vector<link::LinkMessage>& messages, const std::string& requestId) {
    for (const auto& message : messages) {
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
            if (!platform::Base64Decode(data.StringView(), image.data)) {
                return ToolCallResult::Failure("invalid_response",
                                               "the application returned invalid base64 image data");
            }
            answer.images.push_back(std::move(image));
        }
    }
    return answer;
}

}  // namespace

BridgeClient::BridgeClient(BridgeOptions options) : options_(std::move(options)) {
    if (options_.clientName.empty()) options_.clientName = platform::AppIdentity::Current().appId + "-client";
}

std::string BridgeClient::NextRequestId(const std::string& clientName) {
    const std::uint64_t number = g_requestCounter.fetch_add(1);
    return clientName + "-" + ProcessToken() + "-" + std::to_string(number);
}

ToolCallResult BridgeClient::CallTool(std::string_view tool, const Json& arguments) const {
    AutomationSession session;
    std::string reason;
    if (!LoadLiveSession(session, reason, options_.appFolder)) {
        return ToolCallResult::Failure("app_unavailable", std::move(reason));
    }
    if (ToolCallResult dialog = CheckNativeDialog(session, tool); !dialog.code.empty()) return dialog;

    link::LinkOptions linkOptions;
    linkOptions.applicationId = options_.clientName;
    linkOptions.sessionNonce = session.nonce;
    linkOptions.capabilities = {"AutomationRequest", "AutomationResponse"};
    linkOptions.listen = false;
    linkOptions.maxQueue = 32;
    linkOptions.pollIntervalMs = 50;
    linkOptions.heartbeatIntervalMs = 1000;
    linkOptions.peerProcessId = session.processId;

    link::LinkEndpoint endpoint;
    std::string startError;
    if (!endpoint.Start(std::move(linkOptions), &startError)) {
        return ToolCallResult::Failure("app_unavailable", "the automation connection could not start: " + startError);
    }
    const auto fail = [&endpoint](std::string code, std::string message) {
        endpoint.Stop();
        return ToolCallResult::Failure(std::move(code), std::move(message));
    };
    if (endpoint.EndpointName() != session.endpoint) {
        return fail("invalid_session", "the automation session endpoint does not match its nonce");
    }

    const auto connectDeadline = AddMilliseconds(Clock::now(), options_.connectTimeoutMs);
    while (!endpoint.IsConnected()) {
        if (Clock::now() >= connectDeadline) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    if (!endpoint.IsConnected()) {
        return fail("app_unavailable",
                    WithReason("the application did not accept the local automation connection", endpoint.LastError()));
    }

    const std::string requestId = NextRequestId(options_.clientName);
    Json payload = Json::MakeObject();
    payload.Set("arguments", arguments);
    payload.Set("request_id", requestId);
    payload.Set("tool", std::string(tool));
    if (!endpoint.Send(link::LinkMessageKind::AutomationRequest, std::move(payload), requestId)) {
        return fail("app_unavailable", "the automation request queue is unavailable");
    }

    const auto queuedAt = Clock::now();
    const auto deadline = AddMilliseconds(queuedAt, options_.callTimeoutMs);
    auto nextDialogCheck = queuedAt + kDialogCheckInterval;
    for (;;) {
        if (Clock::now() >= deadline) {
            const std::string lastError = endpoint.LastError();
            return fail("timeout", lastError.empty() ? std::string("the application did not answer within the call timeout")
                                                     : "the automation call timed out: " + lastError);
        }
        auto received = endpoint.Receive();
        const link::LinkMessage* answer = FindAnswer(received, requestId);
        if (!answer && !endpoint.IsConnected()) {
            // An editor that answers and hangs up at once: its answer may have landed in the
            // inbox after the look above and before the connection was seen to be gone.
            received = endpoint.Receive();
            answer = FindAnswer(received, requestId);
            if (!answer) {
                const std::string lastError = endpoint.LastError();
                if (lastError == link::kLinkSizeLimitError) {
                    return fail("response_too_large",
                                "the application response exceeded the automation message limit; request a smaller "
                                "page or fewer details");
                }
                return fail("connection_lost",
                            WithReason("the automation connection closed before the application answered", lastError));
            }
        }
        if (answer) {
            endpoint.Stop();
            return DecodeAnswer(answer->payload);
        }
        const auto now = Clock::now();
        if (now >= nextDialogCheck) {
            if (ToolCallResult dialog = CheckNativeDialog(session, tool); !dialog.code.empty()) {
                endpoint.Stop();
                return dialog;
            }
            nextDialogCheck = now + kDialogCheckInterval;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

ToolCallHandler ForwardToolCall(const BridgeClient& client) {
    return [&client](std::string_view tool, const Json& arguments) { return client.CallTool(tool, arguments); };
}

}  // namespace wn::automation
