/*
 * Checks the process-wide AppIdentity before and after the product registers itself, the product
 * info constants and the environment prefix derived from them. It also checks the text
 * substitution helpers, including RebrandedOutput, which holds back a stream's output and writes
 * the substituted text when it goes out of scope.
 */
#include "platform/app_identity.h"
#include "platform/product_info.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using wn::platform::AppIdentity;

TEST(AppIdentity, FrameworkDefaultsUntilRegistered) {
    // Each test runs in a process of its own, so nothing has registered yet.
    const AppIdentity& identity = AppIdentity::Current();
    EXPECT_EQ(identity.internalName, L"Wendle");
    EXPECT_EQ(identity.displayName, L"Wendle");
    EXPECT_EQ(identity.appId, "wn");
    EXPECT_EQ(identity.version, "0.1.0");
    EXPECT_EQ(identity.instructions, "");
    EXPECT_EQ(identity.folderGrantsMagic, "WNFOLDERGRANTS");
}

// After RegisterApplication, every identity field holds the product's values. The instructions
// form a single line with no newline, ending in a period.
TEST(AppIdentity, RegisterFillsTheProductValues) {
    wn::platform::RegisterApplication();
    const AppIdentity& identity = AppIdentity::Current();
    EXPECT_EQ(identity.internalName, L"Zorvane");
    EXPECT_EQ(identity.displayName, L"Zorvane");
    EXPECT_EQ(identity.windowClass, L"Zorvane.Window");
    EXPECT_EQ(identity.appId, "zorvane");
    EXPECT_EQ(identity.version, "1.1.1.0");
    EXPECT_EQ(identity.cliName, "zorv");
    EXPECT_EQ(identity.folderGrantsMagic, "ZVFOLDERGRANTS");
    EXPECT_EQ(identity.settingsFileName, L"settings.json");
    EXPECT_EQ(identity.instructions.rfind("Read zorv://agent/guide before planning an editing workflow.", 0), 0u);
    EXPECT_NE(identity.instructions.find("Times are int64 ticks at 254016000000 per second;"), std::string::npos);
    EXPECT_EQ(identity.instructions.back(), '.');
    EXPECT_EQ(identity.instructions.find('\n'), std::string::npos);
}

// The file version has four parts and the plain version three; the environment prefix is derived
// from the product info.
TEST(ProductInfo, ConstantsAndEnvironmentPrefix) {
    using wn::platform::kProductInfo;
    EXPECT_EQ(kProductInfo.fileVersion, "1.1.1.0");
    EXPECT_EQ(kProductInfo.version, "1.1.1");
    EXPECT_EQ(kProductInfo.buildNumber, 10110u);
    EXPECT_EQ(wn::platform::EnvironmentPrefix(kProductInfo), "ZORVANE");
}

// With no substitution entries, text comes back unchanged, even a byte that is not valid UTF-8.
TEST(TextSubstitution, EmptyListLeavesTextAlone) {
    using wn::platform::kProductInfo;
    EXPECT_EQ(wn::platform::ApplyTextSubstitutions("Zorvane zorv\xff", kProductInfo), "Zorvane zorv\xff");
    std::wstring wide = L"Zorvane";
    wn::platform::ApplyTextSubstitutionsWide(wide, kProductInfo);
    EXPECT_EQ(wide, L"Zorvane");
}

// Replacing "ab" by "b" in "aab" gives "ab": the search resumes after the inserted "b", so the new
// "ab" it forms with the leading "a" is not replaced again. The wide version follows the same
// rule.
TEST(TextSubstitution, SearchResumesAfterTheReplacement) {
    static const wn::platform::TextSubstitution entries[] = {
        {"ab", L"ab", "b", L"b"},
        {"Zorvane", L"Zorvane", "Other", L"Other"},
    };
    wn::platform::ProductInfo info = wn::platform::kProductInfo;
    info.substitutions = entries;
    info.substitutionCount = 2;
    EXPECT_EQ(wn::platform::ApplyTextSubstitutions("aab", info), "ab");
    EXPECT_EQ(wn::platform::ApplyTextSubstitutions("Zorvane and Zorvane", info), "Other and Other");
    EXPECT_EQ(wn::platform::ApplyTextSubstitutions("a", info), "a");
    std::wstring wide = L"aab";
    wn::platform::ApplyTextSubstitutionsWide(wide, info);
    EXPECT_EQ(wide, L"ab");

    // Rebranded output collects while alive and writes the substituted text at the end.
    std::ostringstream out;
    {
        // While the scope lives, writes to out are held back; the substituted text appears only
        // when the scope ends.
        wn::platform::RebrandedOutput scope(out, info);
        out << "Zorvane";
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(out.str(), "Other");
}

}  // namespace
