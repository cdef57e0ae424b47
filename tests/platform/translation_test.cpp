/*
 * Checks the translation layer, whose settings are global static state on TranslationHost. TrLabel
 * sends only a label's body to the translate hook and keeps access keys, tab tails, counts and
 * sort arrows. FormatText fills numbered placeholders, and PseudoLocalize accents text and pads
 * it. The current language is cached, changes only on RefreshLanguage or on a watched thread's
 * periodic refresh, and notifies listeners separately. Tests that change settings must restore
 * them, since later tests read the same globals.
 */
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <thread>

using wn::platform::FormatText;
using wn::platform::TranslationHost;
using wn::platform::TrLabel;

namespace {

// The translate hook used by the fixture: wrapping in angle brackets shows exactly which part of a
// label was translated.
std::wstring Bracketed(std::wstring_view text) {
    return L"<" + std::wstring(text) + L">";
}
// The language provider answers in upper case so the tests can see it lower-cased to "fr".
std::wstring French() {
    return L"FR";
}

// A host with a visible translator: every translated piece comes back in angle brackets.
class TranslatingHost : public ::testing::Test {
  protected:
    void SetUp() override {
        TranslationHost::SetTranslateHook(&Bracketed);
        // With pass-through off, English text also goes through the hook; otherwise the brackets
        // would not appear.
        TranslationHost::SetEnglishPassThrough(false);
    }
    void TearDown() override {
        // Every global the tests may have touched is reset. RefreshLanguage runs last so the
        // cached language is worked out again with no provider and returns to "en".
        TranslationHost::SetTranslateHook(nullptr);
        TranslationHost::SetEnglishPassThrough(true);
        TranslationHost::SetPseudoLocalizationMode(0);
        TranslationHost::SetLanguageProviderHook(nullptr);
        wn::platform::RefreshLanguage();
    }
};

TEST(TranslationDefaults, EveryLabelPassesUnchangedAndLanguageStaysEnglish) {
    std::thread worker([] {
        // 3 × 4097 + 5 calls cross the 4097-call refresh period three times. This thread is not
        // watched and there is no provider, so the answer must stay "en" throughout.
        for (int i = 0; i < 3 * 4097 + 5; ++i) ASSERT_EQ(wn::platform::CurrentLanguage(), L"en");
    });
    worker.join();
    for (const wchar_t* label : {L"&Open\tCtrl+O", L"Errors  (12)", L"Name \u25B2", L"&", L"\tF1"}) {
        EXPECT_EQ(TrLabel(label), label);
    }
    EXPECT_EQ(wn::platform::LanguageSetting(), L"auto");
    EXPECT_EQ(wn::platform::Translate(L"Save"), L"Save");
}

TEST_F(TranslatingHost, LabelDecorationsStayUntranslated) {
    // Rules seen here: the leading '&', everything from the first tab, a "  (digits)" count and a
    // " ▲"/" ▼" arrow are kept outside the brackets. Only the rest is translated, even when it is
    // empty.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", L""},
        {L"Open", L"<Open>"},
        {L"&Open\tCtrl+O", L"&<Open>\tCtrl+O"},
        {L"Errors  (12)", L"<Errors>  (12)"},
        {L"Name \u25B2", L"<Name> \u25B2"},
        {L"Name \u25BC", L"<Name> \u25BC"},
        {L"Name\u25B2", L"<Name\u25B2>"},  // the arrow needs its space
        {L"Items  (x)", L"<Items  (x)>"},  // no digit: no count suffix
        {L"Items  (", L"<Items  (>"},      // nothing after the parenthesis
        {L"\tCtrl+O", L"<>\tCtrl+O"},      // empty body, whole label kept
        {L"&", L"&<>"},
        {L" \u25B2", L"<> \u25B2"},
        {L"&Files  (3) \u25B2\tF2", L"&<Files>  (3) \u25B2\tF2"},  // the count suffix wins
        {L"A\tB\tC", L"<A>\tB\tC"},                                // the tail starts at the first tab
    };
    for (const auto& [label, expected] : cases) EXPECT_EQ(TrLabel(label), expected) << label.size();
}

TEST_F(TranslatingHost, TemplatesFillPlaceholdersWithUntranslatedArguments) {
    const std::wstring saveChanges = L"Save changes to \"{0}\" before closing?";
    // The whole filled sentence is bracketed once and the file name is not bracketed on its own,
    // so arguments never reach the hook.
    EXPECT_EQ(FormatText(saveChanges, {L"report.zorv"}), L"<Save changes to \"report.zorv\" before closing?>");
    EXPECT_EQ(FormatText(L"{0}", {L"Open"}), L"<Open>");
}

TEST(TranslationTemplates, PlaceholderRules) {
    struct Case {
        std::wstring pattern;
        std::vector<std::wstring_view> arguments;
        std::wstring expected;
    };
    // Indices are decimal and may have leading zeros. An index with no matching argument, however
    // large, and malformed braces are left as written. Doubled braces are not an escape, so
    // "{{0}}" gives "{a}". Filled text is not scanned again.
    const Case cases[] = {
        {L"Save changes to \"{0}\" before closing?",
         {L"report.zorv"},
         L"Save changes to \"report.zorv\" before closing?"},
        {L"{0} and {1}", {L"a", L"b"}, L"a and b"},
        {L"{1}{0}{1}", {L"a", L"b"}, L"bab"},
        {L"{1}", {L"only"}, L"{1}"},
        {L"{01}", {L"a", L"b"}, L"b"},
        {L"{00000000000000000000}", {L"a"}, L"a"},
        {L"{12345678901234567890}", {L"a", L"b"}, L"{12345678901234567890}"},
        {L"{99999999999999999999999999999999999999}", {L"a"}, L"{99999999999999999999999999999999999999}"},
        {L"{x} {} {5} {0", {L"a", L"b"}, L"{x} {} {5} {0"},
        {L"{{0}}", {L"a"}, L"{a}"},
        {L"{0}", {L"{1}", L"b"}, L"{1}"},  // an inserted argument is not scanned again
        {L"{0}", {}, L"{0}"},
        {L"", {L"a"}, L""},
        {L"end {", {L"a"}, L"end {"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.pattern, c.arguments), c.expected) << c.pattern.size();
}

TEST(TranslationPseudo, AccentsDotsAndBrackets) {
    // Mode 0 leaves text as is and mode 1 only accents letters. Mode 2 and above also add brackets
    // and a space followed by dots: "Save" has 4 letters and gets two.
    EXPECT_EQ(wn::platform::PseudoLocalize(L"Save", 2), L"[\u0160\u00E0\u1E7D\u00E9 \u00B7\u00B7]");
    EXPECT_EQ(wn::platform::PseudoLocalize(L"Save", 1), L"\u0160\u00E0\u1E7D\u00E9");
    EXPECT_EQ(wn::platform::PseudoLocalize(L"Save", 0), L"Save");
    EXPECT_EQ(wn::platform::PseudoLocalize(L"", 2), L"");
    // Digits and symbols are not accented and add no dots, but the brackets still appear.
    EXPECT_EQ(wn::platform::PseudoLocalize(L"123 +", 2), L"[123 +]");
    // 1 letter: one dot; 5 letters: two dots; 6 letters: three dots
    EXPECT_EQ(wn::platform::PseudoLocalize(L"x", 7), L"[\u1E8B \u00B7]");
    EXPECT_EQ(wn::platform::PseudoLocalize(L"abcde", 2), L"[\u00E0\u0180\u00E7\u00F0\u00E9 \u00B7\u00B7]");
    // "abcdef" gives 2 brackets + 6 letters + 1 space + 3 dots = 12 units.
    EXPECT_EQ(wn::platform::PseudoLocalize(L"abcdef", 2).size(), 2u + 6 + 1 + 3);
    const std::wstring upper = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::wstring lower = L"abcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(wn::platform::PseudoLocalize(upper, 1),
              L"\u00C5\u0181\u00C7\u010E\u00C9\u0191\u011E\u0124\u00CE\u0134\u0136\u013B\u1E3E\u00D1\u00D6\u00DE"
              L"\u01EA\u0158\u0160\u0162\u00DB\u1E7C\u0174\u1E8A\u00DD\u017D");
    EXPECT_EQ(wn::platform::PseudoLocalize(lower, 1),
              L"\u00E0\u0180\u00E7\u00F0\u00E9\u0192\u011F\u0125\u00EE\u0135\u0137\u013C\u1E3F\u00F1\u00F6\u00FE"
              L"\u01EB\u0159\u0161\u0163\u00FB\u1E7D\u0175\u1E8B\u00FD\u017E");
}

TEST_F(TranslatingHost, PseudoModeAppliesAfterTheTranslator) {
    // With no translator, pseudo mode alone changes the body, and the label's decorations stay
    // plain.
    TranslationHost::SetTranslateHook(nullptr);
    TranslationHost::SetPseudoLocalizationMode(2);
    EXPECT_EQ(TrLabel(L"&Save\tCtrl+S"), L"&[\u0160\u00E0\u1E7D\u00E9 \u00B7\u00B7]\tCtrl+S");
}

TEST_F(TranslatingHost, LanguageProviderAnswerIsLowerCasedAndNotifies) {
    int notified = 0;
    const int id = TranslationHost::AddLanguageListener([&] { ++notified; });
    const auto generation = wn::platform::LanguageGeneration();
    TranslationHost::SetLanguageProviderHook(&French);
    // The first refresh changes the cached language and returns true; the second finds it
    // unchanged and returns false. Neither calls the listener nor bumps the generation, since both
    // go up by exactly one at the single notify below.
    EXPECT_TRUE(wn::platform::RefreshLanguage());
    EXPECT_FALSE(wn::platform::RefreshLanguage());
    EXPECT_EQ(wn::platform::CopyCurrentLanguage(), L"fr");
    wn::platform::NotifyLanguageChanged();
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(wn::platform::LanguageGeneration(), generation + 1);
    TranslationHost::RemoveLanguageListener(id);
    // After removal the listener no longer runs, so the count stays at 1.
    wn::platform::NotifyLanguageChanged();
    EXPECT_EQ(notified, 1);
    TranslationHost::SetLanguageProviderHook(nullptr);
    EXPECT_TRUE(wn::platform::RefreshLanguage());  // no provider: back to "en"
    EXPECT_EQ(wn::platform::CopyCurrentLanguage(), L"en");
}

TEST(TranslationDefaults, DisabledTranslationAnswersTheSetting) {
    // While translation is disabled, CurrentLanguage reports the setting ("auto") instead of a
    // language; enabling it again brings back "en".
    TranslationHost::SetTranslationEnabled(false);
    EXPECT_EQ(wn::platform::CurrentLanguage(), L"auto");
    TranslationHost::SetTranslationEnabled(true);
    EXPECT_EQ(wn::platform::CurrentLanguage(), L"en");
}

TEST(TranslationDefaults, OwnerThreadRefreshesOnEvery4097thCall) {
    // Setting the provider does not refresh the cached value, so the owner thread first sees "en".
    TranslationHost::SetLanguageProviderHook(&French);
    std::thread owner([] {
        TranslationHost::WatchLanguageOnThread(std::this_thread::get_id(), true);
        // On a watched thread, calls 1 to 4096 return the cached value and call 4097 refreshes
        // from the provider, which gives "fr".
        for (int i = 0; i < 4096; ++i) ASSERT_EQ(wn::platform::CurrentLanguage(), L"en") << i;
        EXPECT_EQ(wn::platform::CurrentLanguage(), L"fr");
        TranslationHost::WatchLanguageOnThread({}, false);
    });
    owner.join();
    TranslationHost::SetLanguageProviderHook(nullptr);
    // The refresh runs after the provider is removed so the shared cache goes back to "en" for
    // later tests.
    wn::platform::RefreshLanguage();
    EXPECT_EQ(wn::platform::CopyCurrentLanguage(), L"en");
}

}  // namespace
