/*
 * Tests the file dialog helpers that need no dialog on screen: filter patterns, the default save
 * extension, picker option flags, the save-changes sentence and access grants for chosen paths. It
 * then checks that a dialog service is created only on Windows.
 */
#include "platform/file_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/translation.h"
#include "test_support/temp_folder.h"

using namespace wn::platform;
namespace fs = std::filesystem;

namespace {

TEST(FileDialogRules, FilterPatterns) {
    // A bare extension gains *., a leading dot gains *, and text already starting with * is kept.
    // An empty list means *.* and an empty extension gives *.
    const std::pair<FileFilter, std::wstring> cases[] = {
        {{L"Images", {L"png", L".jpg", L"*.gif"}}, L"*.png;*.jpg;*.gif"},
        {{L"All", {}}, L"*.*"},
        {{L"Odd", {L""}}, L"*."},
        {{L"Any", {L"*.*"}}, L"*.*"},
        {{L"Logs", {L"log*"}}, L"log*"},
    };
    for (const auto& [filter, pattern] : cases) EXPECT_EQ(FilterPattern(filter), pattern) << filter.name.size();

    const FileTypeSpecs specs = BuildFileTypeSpecs({{L"Images", {L"png"}}, {L"All files", {}}});
    EXPECT_EQ(specs.names, (std::vector<std::wstring>{L"Images", L"All files"}));
    EXPECT_EQ(specs.patterns, (std::vector<std::wstring>{L"*.png", L"*.*"}));
    EXPECT_TRUE(BuildFileTypeSpecs({}).names.empty());
}

TEST(FileDialogRules, DefaultExtension) {
    EXPECT_EQ(DefaultExtensionFor({{L"Zip", {L"*.zip"}}}), L"zip");
    EXPECT_EQ(DefaultExtensionFor({{L"Zip", {L".zip", L"x"}}}), L"zip");
    EXPECT_EQ(DefaultExtensionFor({{L"Zip", {L"zip"}}}), L"zip");
    EXPECT_EQ(DefaultExtensionFor({{L"All", {L"*.*"}}}), L"");
    // Only the first filter counts: an empty first filter gives no extension even though the
    // second has zip, while *.* gives an empty one.
    EXPECT_EQ(DefaultExtensionFor({{L"All", {}}, {L"Zip", {L"zip"}}}), std::nullopt);
    EXPECT_EQ(DefaultExtensionFor({}), std::nullopt);
}

TEST(FileDialogRules, OptionFlags) {
    EXPECT_EQ(PickerOptionFlags(PickerKind::OpenFile, 0), 0x1840u);
    EXPECT_EQ(PickerOptionFlags(PickerKind::OpenFiles, 0), 0x1A40u);
    EXPECT_EQ(PickerOptionFlags(PickerKind::ChooseFolder, 0), 0x860u);
    EXPECT_EQ(PickerOptionFlags(PickerKind::SaveFile, 0, true), 0x842u);
    // With the third argument false, bit 0x2 is cleared even though the caller passes it, while
    // 0x4 is kept; caller bits such as 0x8 are ORed into the rest.
    EXPECT_EQ(PickerOptionFlags(PickerKind::SaveFile, 0x2 | 0x4, false), 0x844u);  // prompt removed, others kept
    EXPECT_EQ(PickerOptionFlags(PickerKind::OpenFile, 0x8), 0x1848u);
}

TEST(FileDialogRules, SaveChangesSentence) {
    EXPECT_EQ(FormatText(kSaveChangesTemplate, {L"report.zorv"}), L"Save changes to \"report.zorv\" before closing?");
}

TEST(FileDialogRules, AccessGrantOnlyForExistingPaths) {
    const wn::test_support::TempFolder temp;
    const fs::path& dir = temp.path();
    const fs::path file = dir / "chosen.txt";
    std::ofstream(file) << "x";
    // The path goes in with a . segment and comes back in its weakly canonical form, with the kind
    // passed through unchanged.
    const auto grant = MakeAccessGrant(dir / "." / "chosen.txt", 3);
    ASSERT_TRUE(grant);
    EXPECT_EQ(fs::path(grant->path), fs::weakly_canonical(file));
    EXPECT_EQ(grant->kind, 3);
    EXPECT_TRUE(grant->bookmark.empty());
    fs::remove(file);
    EXPECT_FALSE(MakeAccessGrant(file, 0));  // chosen, then deleted before the grant
}

TEST(FileDialogService, AvailabilityMatchesPlatform) {
    std::string reason;
    const auto service = CreateDialogService(nullptr, &reason);
#ifdef _WIN32
    EXPECT_NE(service, nullptr);
#else
    EXPECT_EQ(service, nullptr);
    EXPECT_EQ(reason, "native file dialogs are not available on this platform");
#endif
}

}  // namespace
