#pragma once
// The command-line option table: which flag sets which argument of which tool, what kind of value it takes
// and how that value is read.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace wn::automation {
struct ToolDefinition;
}

namespace wn::cli {

// Largest Lottie file taken by --lottie-json-file.
inline constexpr std::uint64_t kMaxLottieFileBytes = 4u * 1024u * 1024u;

// The kind of value a flag takes: the JSON type of the argument it sets. A list is an array of
// elements of the named type.
enum class OptionKind { Boolean, Integer, Number, String, Object, IntegerList, NumberList, StringList, ObjectList };

bool IsList(OptionKind kind);
// "boolean", "integer", "number", "string", "object", or "array" for a list.
std::string_view JsonTypeName(OptionKind kind);
// The element type of a list ("integer", "number", "string", "object"), empty for any other kind.
std::string_view ItemTypeName(OptionKind kind);

// Where the value comes from: the word after the flag, or the file that word names (read as JSON, or taken
// as text).
enum class ValueSource { Word, JsonFile, TextFile };

// What the value must satisfy beyond its kind, checked as the flag is read.
enum class ValueRule {
    None,
    PositiveInteger,   // a whole number above 0, kept unsigned
    ZeroOrMore,        // a whole number or a number, not below 0
    WholeNumberTicks,  // every element of the file's array is a whole number
};

struct CliOption {
    std::string flag;  // as typed, with its two leading dashes
    OptionKind kind = OptionKind::String;
    ValueSource source = ValueSource::Word;
    ValueRule rule = ValueRule::None;
    std::uint64_t maxFileBytes = 0;  // the largest file a file flag reads

    bool FromFile() const { return source != ValueSource::Word; }
    // A list flag given as words collects one element per use; a file flag sets the whole list at once.
    bool Repeatable() const { return IsList(kind) && !FromFile(); }
    std::string_view Type() const { return JsonTypeName(kind); }
    std::string_view ItemType() const { return ItemTypeName(kind); }
};

struct CliOptionMatch {
    std::string name;                   // the argument the flag sets
    const CliOption* option = nullptr;  // the row, alive for the whole process
};

// Keys are "tool.argument" (that tool only) or "argument" (every tool whose schema has it).
using CliOptionMap = std::map<std::string, CliOption, std::less<>>;

const CliOptionMap& CliOptionTable();

[[nodiscard]] bool FindCliOption(std::string_view tool, std::string_view flag, CliOptionMatch* out);
bool IsKnownFlag(std::string_view flag);
const CliOption* OptionFor(std::string_view tool, const std::string& argument);
std::string ValidOptionsList(const automation::ToolDefinition& tool);
std::string ValidOptionsHint(const automation::ToolDefinition& tool);

}  // namespace wn::cli
