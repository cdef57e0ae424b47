/*
 * Holds the build's product description and the routines its substitution list drives: narrow and
 * wide text replacement, an environment prefix made from the internal name, mirroring of prefixed
 * variables, and a stream capture rewritten on destruction. With an empty list, as in
 * kProductInfo, texts come back unchanged and nothing is mirrored or captured.
 */
#include "platform/product_info.h"

#include "platform/environment.h"

#include <cctype>
#include <utility>
#include <vector>

namespace wn::platform {

const ProductInfo kProductInfo{
    "zorvane", L"Zorvane", L"Zorvane", L"Zorvane.Window", "zorvane", L".zorv", "1.1.1.0", "1.1.1", 10110, nullptr, 0,
};

namespace {

template <typename String, typename View>
void ReplaceAll(String& text, View find, View replacement) {
    if (text.size() < find.size()) return;
    std::size_t at = text.find(find);
    while (at != String::npos) {
        text.replace(at, find.size(), replacement);
        // The search resumes past the inserted replacement, so a replacement containing find is
        // not rewritten again.
        at = text.find(find, at + replacement.size());
    }
}

bool StartsWithIgnoringCase(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Bytes go through unsigned char because toupper is undefined for negative values.
        if (std::toupper(static_cast<unsigned char>(name[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string ApplyTextSubstitutions(std::string_view text, const ProductInfo& info) {
    std::string out(text);
    for (std::size_t i = 0; i < info.substitutionCount; ++i)
        ReplaceAll(out, info.substitutions[i].find, info.substitutions[i].replacement);
    return out;
}

void ApplyTextSubstitutionsWide(std::wstring& text, const ProductInfo& info) {
    for (std::size_t i = 0; i < info.substitutionCount; ++i)
        ReplaceAll(text, info.substitutions[i].findWide, info.substitutions[i].replacementWide);
}

std::string EnvironmentPrefix(const ProductInfo& info) {
    std::string prefix;
    prefix.reserve(info.internalName.size());
    for (wchar_t unit : info.internalName) {
        // Only each unit's low byte is kept and only a-z is raised: an internal name L"Abc" gives
        // "ABC".
        char c = static_cast<char>(static_cast<unsigned>(unit) & 0xFF);
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        prefix.push_back(c);
    }
    return prefix;
}

void MirrorEnvironmentPrefix(const ProductInfo& info) {
    if (info.substitutionCount == 0) return;
    const std::string a = EnvironmentPrefix(kProductInfo) + "_";
    const std::string b = EnvironmentPrefix(info) + "_";
    if (a == b) return;
    std::vector<std::string> removals;
    std::vector<std::pair<std::string, std::string>> additions;
    for (const auto& [name, value] : ListEnvironment()) {
        // A name must be longer than the prefix and match it in any case; one under the rebranded
        // prefix b is copied under the built-in prefix a, and one under a alone is removed.
        if (name.size() > b.size() && StartsWithIgnoringCase(name, b)) {
            additions.emplace_back(a + name.substr(b.size()), value);
        } else if (name.size() > a.size() && StartsWithIgnoringCase(name, a)) {
            removals.push_back(name);
        }
    }
    // Best effort, before anything else runs: a variable the system refuses to change stays as it was,
    // and the program goes on as it would without the other prefix.
    for (const auto& name : removals) (void)UnsetEnvironmentUtf8(name);
    // Removals run first, so a name both removed and added ends up with the value from b.
    for (const auto& [name, value] : additions) (void)SetEnvironmentUtf8(name, value);
}

RebrandedOutput::RebrandedOutput(std::ostream& stream, const ProductInfo& info) : stream_(stream), info_(info) {
    // rdbuf returns the old buffer; previous_ stays null without substitutions, which the
    // destructor takes as nothing to undo.
    if (info_.substitutionCount != 0) previous_ = stream_.rdbuf(buffer_.rdbuf());
}

RebrandedOutput::~RebrandedOutput() {
    if (previous_ == nullptr) return;
    stream_.rdbuf(previous_);
    // The old buffer is restored first, so the rewritten text reaches the real output.
    stream_ << ApplyTextSubstitutions(buffer_.str(), info_);
}

}  // namespace wn::platform
