/*
 * Runs one tool from the command line. RunToolCommand(args) looks the tool up in the catalog and
 * answers its help. The other overload first strips --save-images, then sends the words and the
 * parsed arguments through refusals, parsing, integer rewriting, and the required, enum, range and
 * schema checks in that order. The first failure writes its message to standard error with the
 * bad-arguments exit. Only then does a bridge client with default options make the call, and
 * PrintToolResult saves any images and writes one JSON result line.
 */
#include "cli/tool_command.h"

#include "automation/argument_validation.h"
#include "automation/bridge_client.h"
#include "automation/tool_images.h"
#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"
#include "cli/argument_checks.h"
#include "cli/argument_parser.h"
#include "cli/option_table.h"
#include "cli/tool_help.h"
#include "cli/tool_refusals.h"
#include "cli/usage.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/path_text.h"
#include "platform/text.h"

#include <array>
#include <system_error>

namespace wn::cli {

namespace {

using platform::Json;

constexpr std::string_view kSaveImages = "--save-images";
constexpr std::string_view kSaveImagesEquals = "--save-images=";

// Error codes that get kExitRefused instead of kExitCallFailed. Adding a code also means raising
// the 31 in the array type, since more initialisers than that do not compile.
constexpr std::array<std::string_view, 31> kRefusalCodes = {
    "export_busy",
    "export_not_ready",
    "export_no_sequence",
    "export_empty_sequence",
    "export_settings_invalid",
    "export_worker_failed",
    "export_unknown_format",
    "export_unknown_preset",
    "export_no_destination",
    "export_destination_is_folder",
    "export_destination_folder_missing",
    "export_destination_not_writable",
    "export_destination_extension_unsupported",
    "export_destination_is_source",
    "export_media_offline",
    "export_media_missing",
    "export_media_file_missing",
    "export_encoder_unavailable",
    "no_export_result",
    "export_not_retryable",
    "clear_refused",
    "transcription_busy",
    "confirmation_required",
    "speech_download_unsupported",
    "speech_setup_busy",
    "capture_busy",
    "image_sequence_busy",
    "export_frame_refused",
    "viewer_empty",
    "sequence_nested_elsewhere",
    "sequence_delete_refused",
};

// Whether the parser would take the word after this flag as its value.
bool FlagTakesValue(std::string_view tool, const std::string& flag, const std::string* next) {
    CliOptionMatch match;
    // --arguments and any flag the table does not know are assumed to take the next word. For a
    // known flag, TakesValueWord decides from its row and that word.
    if (flag != "--arguments" && FindCliOption(tool, flag, &match)) return TakesValueWord(*match.option, next);
    return true;
}

// The shape of every failure line on standard output: {"error": {"code", "message"}, "ok": false}.
Json ErrorLine(const std::string& code, const std::string& message) {
    Json error = Json::MakeObject();
    error.Set("code", code);
    error.Set("message", message);
    Json line = Json::MakeObject();
    line.Set("error", std::move(error));
    line.Set("ok", false);
    return line;
}

// Messages may quote the words as typed, which on Linux are any bytes.
int Refuse(std::ostream& err, std::string_view message) {
    // Refusals go to standard error as plain text, not as JSON lines on standard output.
    err << platform::ValidUtf8(message) << "\n";
    return kExitBadArguments;
}

}  // namespace

// A linear, exact and case-sensitive comparison against each listed code.
bool IsRefusalCode(std::string_view code) {
    for (std::string_view entry : kRefusalCodes) {
        if (entry == code) return true;
    }
    return false;
}

bool TakeSaveImagesOption(std::string_view tool, const std::vector<std::string>& words,
                          std::vector<std::string>* options, std::filesystem::path* folder, std::string* error) {
    std::size_t i = 0;
    while (i < words.size()) {
        const std::string& word = words[i];
        const std::string* next = i + 1 < words.size() ? &words[i + 1] : nullptr;
        if (word == kSaveImages) {
            // "--save-images" as the last word is an error. Any word after it, even one starting
            // with "--", becomes the folder.
            if (!next) return platform::Fail(error, "--save-images requires a directory");
            *folder = platform::PathFromUtf8(*next);
            // A repeated flag overwrites the folder, so the last one wins.
            i += 2;
            continue;
        }
        // "--save-images=" with nothing after it gives an empty path, which PrintToolResult treats
        // as the current directory.
        if (word.starts_with(kSaveImagesEquals)) {
            *folder = platform::PathFromUtf8(std::string_view(word).substr(kSaveImagesEquals.size()));
            i += 1;
            continue;
        }
        options->push_back(word);
        i += 1;
        // A flag's value is copied as it stands; a word that is not a flag is left for the parser to refuse.
        if (word.starts_with("--") && next && FlagTakesValue(tool, word, next)) {
            options->push_back(*next);
            i += 1;
        }
    }
    return true;
}

int PrintToolResult(std::string_view tool, const automation::ToolCallResult& result,
                    const std::filesystem::path& imageFolder, std::ostream& out) {
    // The error line goes to standard output. The exit code is kExitEditorNotRunning for
    // app_unavailable, kExitRefused for a listed refusal code, and kExitCallFailed otherwise.
    if (!result.ok) {
        out << ErrorLine(result.code, result.message).Dump(0) << "\n";
        if (result.code == "app_unavailable") return kExitEditorNotRunning;
        return IsRefusalCode(result.code) ? kExitRefused : kExitCallFailed;
    }
    Json structured = result.structured;
    if (!result.images.empty()) {
        std::filesystem::path folder = imageFolder;
        // With no folder given, images go to the process's current directory, or to "." when that
        // cannot be read.
        if (folder.empty()) {
            std::error_code ec;
            folder = std::filesystem::current_path(ec);
            if (ec) folder = platform::PathFromUtf8(".");
        }
        Json saved;
        std::string error;
        if (!automation::SaveToolImages(tool, result.images, folder, &saved, &error)) {
            // The editor has done the work: its result goes out with the failure, so nothing it returned is lost.
            Json line = ErrorLine("image_save_failed", error);
            line.Set("result", std::move(structured));
            out << line.Dump(0) << "\n";
            return kExitCallFailed;
        }
        // A result that is not an object is replaced by an empty object before saved_images is
        // added to it.
        if (!structured.IsObject()) structured = Json::MakeObject();
        structured.Set("saved_images", std::move(saved));
    }
    Json line = Json::MakeObject();
    line.Set("ok", true);
    line.Set("result", std::move(structured));
    out << line.Dump(0) << "\n";
    return kExitOk;
}

int RunToolCommand(const automation::ToolDefinition& tool, const CliArgs& args, CliStreams streams) {
    // Drops args[0], the tool name.
    const std::vector<std::string> words(args.begin() + 1, args.end());
    std::vector<std::string> options;
    std::filesystem::path imageFolder;
    std::string error;
    if (!TakeSaveImagesOption(tool.name, words, &options, &imageFolder, &error)) return Refuse(streams.err, error);

    // Word-level refusals run before parsing, on the words left after --save-images was taken out.
    if (auto refusal = RefusalOfWords(tool.name, options)) return Refuse(streams.err, *refusal);

    Json arguments = Json::MakeObject();
    if (!ParseToolArguments(tool, options, &arguments, &error)) return Refuse(streams.err, error);
    // Placed between parsing and the checks, so every check below sees the arguments as
    // WholeNumbersAsIntegers has rewritten them.
    automation::WholeNumbersAsIntegers(tool.inputSchema, &arguments);
    // Each check stops at its first problem, so a run reports one message. Only CheckRequired
    // receives the arguments by pointer and may change them.
    if (!CheckRequired(tool, &arguments, &error)) return Refuse(streams.err, error);
    if (auto refusal = RefusalOfArguments(tool.name, arguments)) return Refuse(streams.err, *refusal);
    if (!CheckEnums(tool, arguments, &error)) return Refuse(streams.err, error);
    if (!CheckRanges(tool, arguments, &error)) return Refuse(streams.err, error);
    if (!automation::ValidateArguments(tool.inputSchema, arguments, &error)) return Refuse(streams.err, error);

    // The default name, folder and timeouts.
    automation::BridgeClient client(automation::BridgeOptions{});
    // Nobody can give a one-shot call up: it has no cancellation.
    const automation::ToolCallResult result = client.CallTool(tool.name, arguments, nullptr);
    return PrintToolResult(tool.name, result, imageFolder, streams.out);
}

int RunToolCommand(const CliArgs& args, CliStreams streams) {
    // args[0] exists, because RunCommand sends an empty list to usage before dispatching here.
    const automation::ToolDefinition* tool = catalog::FindCatalogTool(args[0]);
    if (!tool) {
        // An unknown name puts its message on standard error, the usage on standard output, and
        // exits with the bad-arguments code.
        streams.err << "Unknown tool: " << platform::ValidUtf8(args[0]) << "\n";
        PrintUsage(streams.out);
        return kExitBadArguments;
    }
    // Only the exact "tool -h" form shows help. A help word among other options goes to the parser
    // with the rest.
    if (args.size() == 2 && IsHelpArg(args[1])) {
        PrintToolHelp(*tool, streams.out);
        return kExitOk;
    }
    return RunToolCommand(*tool, args, streams);
}

}  // namespace wn::cli
