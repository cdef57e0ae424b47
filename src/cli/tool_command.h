#pragma once
// One tool call from the command line: flags to arguments, checks, the call, images and the output line.

#include "cli/cli_context.h"
#include "cli/exit_codes.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace wn::automation {
struct ToolDefinition;
struct ToolCallResult;
}  // namespace wn::automation

namespace wn::cli {

// The tool path of RunCli: an unknown name, a tool's help, or one call; args[0] is the tool name.
[[nodiscard]] int RunToolCommand(const CliArgs& args, CliStreams streams);

// Runs one call of a found tool; args[0] is the tool name.
[[nodiscard]] int RunToolCommand(const automation::ToolDefinition& tool, const CliArgs& args, CliStreams streams);

// Takes --save-images out of the words after the tool name. Only a word where a flag can stand counts:
// the value of another flag is left alone, even when it reads "--save-images".
[[nodiscard]] bool TakeSaveImagesOption(std::string_view tool, const std::vector<std::string>& words,
                                        std::vector<std::string>* options, std::filesystem::path* folder,
                                        std::string* error);

// Saves the images of a successful call, writes the output line and returns the exit code. When the images
// cannot be saved, the line is the image_save_failed error and still carries the call's result.
[[nodiscard]] int PrintToolResult(std::string_view tool, const automation::ToolCallResult& result,
                                  const std::filesystem::path& imageFolder, std::ostream& out);

bool IsRefusalCode(std::string_view code);

}  // namespace wn::cli
