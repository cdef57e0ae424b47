#pragma once
// The translation layer every user-visible framework text passes through: process-wide language
// state, optional host hooks (translator, language provider), pseudo-localisation, numbered
// templates ({0}, {1}, ...) and labels whose mnemonic, accelerator, count and sort-arrow
// decorations stay untranslated. Without hooks every text passes through unchanged.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace wn::platform {

const std::wstring& LanguageSetting();
// The language in effect, lower case ("en" unless a language provider says otherwise).
// The reference stays valid for the whole process, also after a language change.
const std::wstring& CurrentLanguage();
std::wstring CopyCurrentLanguage();

// Asks the language provider; true when the language changed.
bool RefreshLanguage();
void NotifyLanguageChanged();
std::uint64_t LanguageGeneration();

std::wstring Translate(std::wstring_view text);
std::wstring TrLabel(std::wstring_view label);

std::wstring FormatTemplate(std::wstring_view pattern, std::span<const std::wstring_view> arguments);
std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments);
std::wstring FormatText(std::wstring_view pattern, const std::vector<std::wstring_view>& arguments);

// Mode 0 off; 1 accents only; any other value also adds middle dots and brackets.
std::wstring PseudoLocalize(std::wstring_view text, int mode);
wchar_t PseudoAccent(wchar_t unit);
std::wstring LowerCaseMove(std::wstring text);

// What a host application may install; this program installs nothing.
using TranslateHook = std::wstring (*)(std::wstring_view text);
using LanguageProviderHook = std::wstring (*)();
struct TranslationHost {
    static void SetTranslateHook(TranslateHook hook);
    static void SetLanguageProviderHook(LanguageProviderHook hook);
    static void SetPseudoLocalizationMode(int mode);
    static void SetTranslationEnabled(bool enabled);
    static void SetEnglishPassThrough(bool passThrough);
    static void SetLanguageSetting(std::wstring setting);
    // The one thread that refreshes the language, on every 4097th call of CurrentLanguage.
    static void WatchLanguageOnThread(std::thread::id owner, bool watch);
    static int AddLanguageListener(std::function<void()> callback);
    static void RemoveLanguageListener(int id);
};

}  // namespace wn::platform
