// The editor's side of the link, played from a script so tests can make it answer, refuse,
// fail, stall, hang up or misbehave on purpose.
//
//   zorv_editor_double --data-dir DIR [--script FILE] [--record FILE] [--broken KIND]
//                      [--dialog TITLE] [--lifetime-ms N] [--watch-stdin 0|1]
//   zorv_editor_double --idle-ms N            (helper child: sleeps, then exits)
//
// It writes automation-session.json into DIR, prints "ready <pid>" and owns the pipe until its
// standard input ends (unless --watch-stdin 0) or the lifetime passes (default 120000 ms). KIND: endpoint
// (a pipe name that is not the nonce's), dead-pid (a process that has exited), schema (schema_version 2),
// squatter (the session names another live process while this one owns the pipe), no-accept (the pipe
// exists but no client is ever taken off it, its queue already full: a stopped editor).
//
// Script (JSON object):
//   "hello":    items written when a client connects (default: one standard Hello)
//   "requests": one list of items per AutomationRequest received, in order
//   "default":  items for requests beyond that list (default: ok with {"tool": <tool>})
// Items: {"hello": true | payload}, {"response": payload} ("request_id" filled in when absent),
//   {"raw": text, "newline": bool}, {"raw_base64": bytes} (each "@request_id@" in them becomes the
//   request's id), {"oversize": bytes}, {"event": type},
//   {"sleep_ms": n}, {"hangup": true}, {"heartbeats_ms": n}, {"dialog": title}.
// An empty list is silence. Every received byte is appended to the record file.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "double_process.h"
#include "link/native_transport.h"
#include "platform/base64.h"
#include "platform/json.h"
#include "platform/json_file.h"
#include "platform/path_text.h"

namespace {

using wn::platform::Json;
using namespace std::chrono_literals;
namespace detail = wn::link::detail;

// Set by the standard-input watcher or the lifetime thread and checked by every wait, read and
// write; it is never cleared.
std::atomic<bool> g_stop{false};
// Numbers every message this process writes, across all connections, so each id is unique.
std::uint64_t g_messageNumber = 1;
// Counts requests across connections: a client that reconnects continues the script's requests
// list instead of starting it again.
std::size_t g_requestCount = 0;

struct Arguments {
    std::string dataDir;
    std::string script;
    std::string record;
    std::string broken;
    std::string dialog;
    long long lifetimeMs = 120000;
    // Non-negative only in helper mode, set by --idle-ms.
    long long idleMs = -1;
    bool watchStdin = true;
};

// Adds eight hex digits per draw, then trims the text: 64 digits take eight draws.
std::string RandomHex(std::size_t digits) {
    std::random_device random;
    std::string text;
    while (text.size() < digits) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        text += part;
    }
    text.resize(digits);
    return text;
}

std::string Line(const std::string& type, Json payload) {
    Json message = Json::MakeObject();
    // Each call uses up one message number, whether or not the write that follows succeeds.
    message.Set("id", "zorvane-double-" + std::to_string(g_messageNumber++));
    message.Set("payload", std::move(payload));
    message.Set("protocol", "wn-link");
    message.Set("sender", "zorvane");
    message.Set("type", type);
    message.Set("version", 1);
    // One message per line: the newline is what the reader splits on.
    return message.Dump() + "\n";
}

Json StandardHello() {
    Json hello = Json::MakeObject();
    Json capabilities = Json::MakeArray();
    capabilities.PushBack("AutomationRequest");
    capabilities.PushBack("AutomationResponse");
    hello.Set("application", "zorvane");
    hello.Set("capabilities", std::move(capabilities));
    return hello;
}

class Connection {
  public:
    // Holds references, so the transport and the record stream must outlive the Connection.
    Connection(detail::NativeTransport& transport, std::ofstream& record) : transport_(transport), record_(record) {}

    bool Write(const std::string& bytes) {
        std::string error;
        // g_stop lets a blocked write give up when the double stops; the error text is dropped and
        // only success counts.
        return transport_.Write(bytes, g_stop, &error);
    }

    // Runs one list of items; false when the connection is to end.
    bool Run(const Json& items, const std::string& requestId, const std::string& tool) {
        // Each item acts on the first key it holds in the order below; an item with none of them
        // is skipped.
        for (const Json& item : items.AsArray()) {
            if (item.Contains("hello")) {
                const Json& hello = item.Get("hello");
                // A hello that is an object is sent as given; true or any other value sends the
                // standard Hello.
                if (!Write(Line("Hello", hello.IsObject() ? hello : StandardHello()))) return false;
            } else if (item.Contains("response")) {
                Json payload = item.Get("response");
                // Only an object payload that lacks request_id gets one, so {"ok":false} answering
                // request r7 gains request_id r7; a payload that is not an object is sent
                // unchanged.
                if (payload.IsObject() && !payload.Contains("request_id")) payload.Set("request_id", requestId);
                if (!Write(Line("AutomationResponse", std::move(payload)))) return false;
            } else if (item.Contains("raw")) {
                std::string bytes = item.Get("raw").AsString();
                // The newline is added unless "newline" is false, so raw text forms a line of its
                // own by default.
                if (item.Get("newline").AsBool(true)) bytes.push_back('\n');
                if (!Write(bytes)) return false;
            } else if (item.Contains("raw_base64")) {
                std::vector<std::uint8_t> bytes;
                // Bad base64 counts as a script error and ends the connection.
                if (!wn::platform::Base64Decode(item.Get("raw_base64").StringView(), &bytes)) {
                    std::cerr << "zorv_editor_double: bad script: raw_base64 is not base64\n";
                    return false;
                }
                std::string text(bytes.begin(), bytes.end());
                constexpr std::string_view kRequestId = "@request_id@";
                // Every "@request_id@" is replaced; in hello items the id is empty, so the marker
                // simply disappears.
                for (std::size_t at; (at = text.find(kRequestId)) != std::string::npos;) {
                    text.replace(at, kRequestId.size(), requestId);
                }
                if (!Write(text)) return false;
            } else if (item.Contains("oversize")) {
                Json result = Json::MakeObject();
                // Sends a well-formed success response whose result.data holds that many "x"
                // characters, 9000000 when no count is given.
                result.Set("data", std::string(item.Get("oversize").AsUint64(9000000), 'x'));
                Json payload = Json::MakeObject();
                payload.Set("ok", true);
                payload.Set("request_id", requestId);
                payload.Set("result", std::move(result));
                if (!Write(Line("AutomationResponse", std::move(payload)))) return false;
            } else if (item.Contains("event")) {
                if (!Write(Line(item.Get("event").AsString(), Json::MakeObject()))) return false;
            } else if (item.Contains("sleep_ms")) {
                // This Sleep wakes early when the double stops.
                Sleep(item.Get("sleep_ms").AsInt64(0));
            } else if (item.Contains("hangup")) {
                // A hang-up ends the connection; main then closes the transport and listens again.
                return false;
            } else if (item.Contains("heartbeats_ms")) {
                // Takes effect in Serve's loop; 0 or less turns heartbeats off.
                heartbeatMs_ = item.Get("heartbeats_ms").AsInt64(0);
            } else if (item.Contains("dialog")) {
                wn::tools::ShowNativeDialog(item.Get("dialog").AsString());
            }
        }
        (void)tool;
        return true;
    }

    void Serve(const Json& script) {
        const Json& hello = script.Get("hello");
        // A missing or non-array hello uses DefaultHello; if the hello items end the connection,
        // it closes before anything is read.
        if (!Run(hello.IsArray() ? hello : DefaultHello(), {}, {})) return;
        std::string buffer;
        // nextBeat starts at now, so once heartbeats are on, the first one goes out on the next
        // pass.
        auto nextBeat = std::chrono::steady_clock::now();
        while (!g_stop.load()) {
            // Heartbeats are checked only between reads and rescheduled from the end of the
            // previous write, so they come at least heartbeatMs_ apart.
            if (heartbeatMs_ > 0 && std::chrono::steady_clock::now() >= nextBeat) {
                Json beat = Json::MakeObject();
                // monotonicMs is always 0.
                beat.Set("monotonicMs", static_cast<std::uint64_t>(0));
                if (!Write(Line("Heartbeat", std::move(beat)))) return;
                nextBeat = std::chrono::steady_clock::now() + std::chrono::milliseconds(heartbeatMs_);
            }
            std::string chunk;
            std::string error;
            const auto status = transport_.Read(&chunk, 5, g_stop, &error);
            if (status == detail::TransportReadStatus::Closed || status == detail::TransportReadStatus::Failed) return;
            // Any status other than Data goes back round the loop without touching the buffer.
            if (status != detail::TransportReadStatus::Data) continue;
            // Every received byte is recorded before parsing, including partial lines and messages
            // that are not requests.
            record_.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            record_.flush();
            buffer += chunk;
            // Handles each complete line; a partial line stays in the buffer until its newline
            // arrives.
            for (std::size_t end; (end = buffer.find('\n')) != std::string::npos;) {
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                Json message;
                // Lines that are not JSON, or not an AutomationRequest, are skipped without a
                // reply.
                if (!Json::Parse(line, &message) || message.Get("type").AsString() != "AutomationRequest") continue;
                const std::string requestId = message.Get("payload").Get("request_id").AsString();
                const std::string tool = message.Get("payload").Get("tool").AsString();
                const Json& requests = script.Get("requests");
                // With two lists under requests, the first two requests use them and the third
                // uses default, or, when default is not an array, gets an ok response echoing its
                // tool.
                const std::size_t index = g_requestCount++;
                bool keep;
                if (index < requests.Size()) {
                    keep = Run(requests.At(index), requestId, tool);
                } else if (script.Get("default").IsArray()) {
                    keep = Run(script.Get("default"), requestId, tool);
                } else {
                    Json result = Json::MakeObject();
                    result.Set("tool", tool);
                    Json payload = Json::MakeObject();
                    payload.Set("ok", true);
                    payload.Set("request_id", requestId);
                    payload.Set("result", std::move(result));
                    keep = Write(Line("AutomationResponse", std::move(payload)));
                }
                // Once the connection is to end, lines still waiting in the buffer get no answer.
                if (!keep) return;
            }
        }
    }

  private:
    // The same as a script hello of [{"hello": true}], which sends one standard Hello.
    static Json DefaultHello() {
        Json items = Json::MakeArray();
        Json item = Json::MakeObject();
        item.Set("hello", true);
        items.PushBack(std::move(item));
        return items;
    }

    // Checks g_stop every 5 ms, so a stop cuts the sleep short; a zero or negative ms returns at
    // once.
    static void Sleep(std::int64_t ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!g_stop.load() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
    }

    detail::NativeTransport& transport_;
    std::ofstream& record_;
    std::int64_t heartbeatMs_ = 0;
};

bool ParseArguments(int argc, char** argv, Arguments& out) {
    // Every flag takes the next argument as its value; a flag without one, or an unknown flag,
    // makes parsing fail.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (flag == "--data-dir")
            out.dataDir = value;
        else if (flag == "--script")
            out.script = value;
        else if (flag == "--record")
            out.record = value;
        else if (flag == "--broken")
            out.broken = value;
        else if (flag == "--dialog")
            out.dialog = value;
        else if (flag == "--lifetime-ms")
            out.lifetimeMs = std::stoll(value);
        else if (flag == "--idle-ms")
            out.idleMs = std::stoll(value);
        else if (flag == "--watch-stdin")
            out.watchStdin = value != "0";
        else
            return false;
    }
    // Parsing succeeds in helper mode or when a data directory was given.
    return out.idleMs >= 0 || !out.dataDir.empty();
}

bool WriteSession(const std::filesystem::path& file, const Json& session) {
    // Written under a .tmp name first and then renamed onto the target, so the session file
    // appears under its own name only once it is fully written.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << session.Dump();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        std::cerr << "usage: zorv_editor_double --data-dir DIR [--script FILE] [--record FILE] [--broken KIND] "
                     "[--dialog TITLE] [--lifetime-ms N] [--watch-stdin 0|1]\n"
                     "Serves DIR until its standard input ends or the lifetime (default 120000 ms) passes.\n"
                     "Started by hand in the background, give it --watch-stdin 0 and a --lifetime-ms long enough.\n";
        return 2;
    }
    // Helper mode, used by dead-pid and squatter: sleep, then exit 0.
    if (arguments.idleMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(arguments.idleMs));
        return 0;
    }
    Json script = Json::MakeObject();
    if (!arguments.script.empty()) {
        std::string error;
        const auto path = wn::platform::PathFromUtf8(arguments.script);
        // A script that is not a JSON object is refused with exit 2.
        if (!wn::platform::ReadJsonFile(path, &script, {}, UINT64_MAX, &error) || !script.IsObject()) {
            std::cerr << "zorv_editor_double: bad script: " << error << "\n";
            return 2;
        }
    }
    // Without --record the stream stays unopened and writes to it do nothing.
    std::ofstream record;
    if (!arguments.record.empty()) {
        record.open(wn::platform::PathFromUtf8(arguments.record), std::ios::binary | std::ios::trunc);
    }

    // 64 random hex digits name the pipe and go into the session file.
    const std::string nonce = RandomHex(64);
    wn::tools::ChildProcess helper;
    std::uint64_t sessionPid = wn::tools::CurrentProcessId();
    if (arguments.broken == "dead-pid" || arguments.broken == "squatter") {
        const bool dead = arguments.broken == "dead-pid";
        // For dead-pid the helper exits at once and is reaped, so the session names a process that
        // no longer runs; for squatter it sleeps 600000 ms, so the named process is alive but does
        // not own the pipe.
        helper = wn::tools::SpawnProcess(wn::tools::SelfExecutablePath(), {"--idle-ms", dead ? "0" : "600000"});
        sessionPid = helper.processId;
        if (dead) wn::tools::WaitProcess(helper);
    }
    Json session = Json::MakeObject();
    session.Set("endpoint",
                arguments.broken == "endpoint" ? detail::LinkPipeName(nonce + "-other") : detail::LinkPipeName(nonce));
    session.Set("nonce", nonce);
    session.Set("process_id", sessionPid);
    session.Set("schema_version", arguments.broken == "schema" ? 2 : 1);
    const std::filesystem::path dataDir = wn::platform::PathFromUtf8(arguments.dataDir);
    std::error_code ignored;
    // An existing folder is fine; a failure here shows up when the session file is written.
    std::filesystem::create_directories(dataDir, ignored);
    const std::filesystem::path sessionFile = dataDir / "automation-session.json";
    if (!WriteSession(sessionFile, session)) {
        std::cerr << "zorv_editor_double: cannot write the session file\n";
        return 1;
    }
    // The dialog is shown before the ready line is printed.
    if (!arguments.dialog.empty()) wn::tools::ShowNativeDialog(arguments.dialog);

    if (arguments.watchStdin) {
        // Detached, so it may still be blocked in getchar when main returns.
        std::thread([] {
            // The test ends the double by closing its standard input.
            for (int c; (c = std::getchar()) != EOF;) {
            }
            std::cerr << "zorv_editor_double: standard input ended, stopping\n";
            g_stop = true;
        }).detach();
    }
    const auto lifetimeEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(arguments.lifetimeMs);
    // Ends the double after lifetimeMs; the message is printed only when nothing else stopped it
    // first.
    std::thread([lifetimeEnd] {
        while (!g_stop.load() && std::chrono::steady_clock::now() < lifetimeEnd) std::this_thread::sleep_for(20ms);
        if (!g_stop.load()) std::cerr << "zorv_editor_double: its lifetime passed, stopping\n";
        g_stop = true;
    }).detach();

    if (arguments.broken == "no-accept") {
        // no-accept holds the nonce's endpoint without serving it, prints ready, waits for stop,
        // then gives the endpoint back and removes the session file.
        if (!wn::tools::HoldEndpointWithoutAccepting(detail::LinkPipeName(nonce))) {
            std::cerr << "zorv_editor_double: cannot hold the endpoint\n";
            return 1;
        }
        // std::endl flushes, so a test waiting for the ready line sees it at once.
        std::cout << "ready " << wn::tools::CurrentProcessId() << std::endl;
        while (!g_stop.load()) std::this_thread::sleep_for(20ms);
        wn::tools::ReleaseHeldEndpoint();
        std::filesystem::remove(sessionFile, ignored);
        return 0;
    }
    std::cout << "ready " << wn::tools::CurrentProcessId() << std::endl;

    wn::link::LinkOptions options;
    options.applicationId = "zorvane";
    options.sessionNonce = nonce;
    options.listen = true;
    // A fresh transport for each client: after each connection ends the double listens again,
    // until g_stop is set.
    while (!g_stop.load()) {
        auto transport = detail::CreateNativeTransport();
        std::string error;
        if (!transport->Open(options, g_stop, &error)) {
            // An Open failure that comes with an error text is reported; either way it retries
            // after 20 ms.
            if (!error.empty()) std::cerr << "zorv_editor_double: " << error << "\n";
            std::this_thread::sleep_for(20ms);
            continue;
        }
        Connection(*transport, record).Serve(script);
        transport->Close();
    }
    // Ends the squatter helper; it does nothing when no helper was started or the helper has
    // already been waited for.
    wn::tools::KillProcess(helper);
    // The session file is removed on the way out.
    std::filesystem::remove(sessionFile, ignored);
    return 0;
}
