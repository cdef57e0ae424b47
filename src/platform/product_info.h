#pragma once
// The product's constant description, fixed at build time, and the text-substitution list
// (empty in this build, so every substitution leaves its input unchanged).

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace wn::platform {

struct TextSubstitution {
    std::string_view find;
    std::wstring_view findWide;
    std::string_view replacement;
    std::wstring_view replacementWide;
};

struct ProductInfo {
    std::string_view id;
    std::wstring_view displayName;
    std::wstring_view internalName;
    std::wstring_view windowClass;
    std::string_view appId;
    std::wstring_view projectExtension;
    std::string_view fileVersion;
    std::string_view version;
    std::uint64_t buildNumber = 0;
    const TextSubstitution* substitutions = nullptr;
    std::size_t substitutionCount = 0;
};

extern const ProductInfo kProductInfo;

std::string ApplyTextSubstitutions(std::string_view text, const ProductInfo& info);
void ApplyTextSubstitutionsWide(std::wstring& text, const ProductInfo& info);
std::string EnvironmentPrefix(const ProductInfo& info);
void MirrorEnvironmentPrefix(const ProductInfo& info);

// While alive, collects what is written to the stream and writes it back rebranded at the end.
class RebrandedOutput {
  public:
    RebrandedOutput(std::ostream& stream, const ProductInfo& info);
    ~RebrandedOutput();
    RebrandedOutput(const RebrandedOutput&) = delete;
    RebrandedOutput& operator=(const RebrandedOutput&) = delete;

  private:
    std::ostream& stream_;
    const ProductInfo& info_;
    std::streambuf* previous_ = nullptr;
    std::stringstream buffer_;
};

}  // namespace wn::platform
