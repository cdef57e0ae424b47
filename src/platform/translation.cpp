/*
 * Keeps process-wide translation state and passes texts through an optional host translator, a
 * post-process hook and pseudo-localisation, in that order. State lazily builds one
 * TranslationState; the TranslationHost setters store into its atomics, and the readers load them
 * without taking a lock. Language names are interned, so a reference handed out once stays valid.
 * CurrentLanguage asks the language provider only on the watched owner thread, every 4097th call,
 * and on a change bumps the generation and runs the listeners. TrLabel translates only a label's
 * body, and FormatTemplate fills {n} placeholders after TrLabel.
 */
#include "platform/translation.h"

#include <atomic>
#include <cwctype>
#include <deque>
#include <mutex>

#include "platform/post_process.h"

namespace wn::platform {

namespace {

// Language texts are handed out by reference; a replaced text stays alive (languages change
// rarely), so a reader on another thread never sees a string being rewritten.
class InternedText {
  public:
    explicit InternedText(const wchar_t* initial) { current_.store(&Intern(initial)); }
    // The acquire load pairs with the release store in Set, so a reader that sees the new pointer
    // also sees the fully built string.
    const std::wstring& Get() const { return *current_.load(std::memory_order_acquire); }
    void Set(std::wstring text) { current_.store(&Intern(std::move(text)), std::memory_order_release); }

  private:
    // Does a linear search over every text seen so far, so setting the same language again reuses
    // its entry instead of growing the store. A deque keeps element addresses fixed on
    // emplace_back, which a vector would not, and texts are never removed.
    const std::wstring& Intern(std::wstring text) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::wstring& known : texts_) {
            if (known == text) return known;
        }
        return texts_.emplace_back(std::move(text));
    }

    std::mutex mutex_;
    std::deque<std::wstring> texts_;
    std::atomic<const std::wstring*> current_{nullptr};
};

struct LanguageListener {
    int id = 0;
    std::function<void()> callback;
};

struct TranslationState {
    InternedText languageSetting{L"auto"};
    InternedText currentLanguage{L"en"};
    std::atomic<bool> translationEnabled{true};
    std::atomic<bool> englishPassThrough{true};
    // Starts at 1 and only ever grows, so a caller can detect a language change by comparing
    // against a value it saved earlier.
    std::atomic<std::uint64_t> languageGeneration{1};
    std::atomic<TranslateHook> translateHook{nullptr};
    std::atomic<LanguageProviderHook> languageProviderHook{nullptr};
    std::atomic<int> pseudoLocalizationMode{0};
    std::mutex ownerMutex;
    // A default-constructed id equals no running thread's id, so IsOwnerThread stays false until
    // WatchLanguageOnThread names an owner.
    std::thread::id languageOwnerThread;
    std::atomic<bool> watchLanguageOnOwnerThread{false};
    std::mutex listenersMutex;
    std::vector<LanguageListener> listeners;
    int nextListenerId = 1;
};

// The function-local static is built on its first use, with thread-safe initialisation, so the
// state exists whichever function here runs first.
TranslationState& State() {
    static TranslationState state;
    return state;
}

// Each thread counts down on its own. A thread serves the cached language 4096 times, and its next
// call performs the check.
thread_local int languageCheckCountdown = 4096;

bool IsOwnerThread() {
    TranslationState& state = State();
    std::lock_guard<std::mutex> lock(state.ownerMutex);
    return state.languageOwnerThread == std::this_thread::get_id();
}

}  // namespace

const std::wstring& LanguageSetting() {
    return State().languageSetting.Get();
}

const std::wstring& CurrentLanguage() {
    TranslationState& state = State();
    // While translation is disabled, the raw setting (for example "auto") is returned and the
    // countdown is left untouched.
    if (!state.translationEnabled.load()) return state.languageSetting.Get();
    if (languageCheckCountdown > 0) {
        --languageCheckCountdown;
        return state.currentLanguage.Get();
    }
    languageCheckCountdown = 4096;
    // On other threads, or while watching is off, only the counter is reset. On the owner thread,
    // the refresh and any listener callbacks run inside this call.
    if (state.watchLanguageOnOwnerThread.load() && IsOwnerThread()) {
        if (RefreshLanguage()) NotifyLanguageChanged();
    }
    return state.currentLanguage.Get();
}

std::wstring CopyCurrentLanguage() {
    return CurrentLanguage();
}

// Lowers each UTF-16 unit on its own with towlower. The text is taken by value, so a caller can
// move it in without a copy.
std::wstring LowerCaseMove(std::wstring text) {
    for (wchar_t& unit : text) unit = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(unit)));
    return text;
}

bool RefreshLanguage() {
    TranslationState& state = State();
    const LanguageProviderHook provider = state.languageProviderHook.load();
    std::wstring language = provider != nullptr ? provider() : std::wstring();
    // A missing provider or an empty answer both give "en"; any other answer is lower-cased, so
    // "EN-GB" becomes "en-gb".
    language = language.empty() ? std::wstring(L"en") : LowerCaseMove(std::move(language));
    if (language == state.currentLanguage.Get()) return false;
    state.currentLanguage.Set(std::move(language));
    return true;
}

void NotifyLanguageChanged() {
    TranslationState& state = State();
    state.languageGeneration.fetch_add(1);
    // The list is copied under the lock and the callbacks run after it is released, so a callback
    // may add or remove listeners without deadlocking. A listener removed during the loop can
    // still be called once.
    std::vector<LanguageListener> copy;
    {
        std::lock_guard<std::mutex> lock(state.listenersMutex);
        copy = state.listeners;
    }
    for (const LanguageListener& listener : copy) {
        if (listener.callback) listener.callback();
    }
}

std::uint64_t LanguageGeneration() {
    return State().languageGeneration.load();
}

// Maps ASCII letters by their offset from 'A' or 'a' into the 26-entry tables (so 'C' uses
// kUpper[2]); every other unit, including non-ASCII letters, comes back unchanged.
wchar_t PseudoAccent(wchar_t unit) {
    static constexpr wchar_t kUpper[26] = {0x00C5, 0x0181, 0x00C7, 0x010E, 0x00C9, 0x0191, 0x011E, 0x0124, 0x00CE,
                                           0x0134, 0x0136, 0x013B, 0x1E3E, 0x00D1, 0x00D6, 0x00DE, 0x01EA, 0x0158,
                                           0x0160, 0x0162, 0x00DB, 0x1E7C, 0x0174, 0x1E8A, 0x00DD, 0x017D};
    static constexpr wchar_t kLower[26] = {0x00E0, 0x0180, 0x00E7, 0x00F0, 0x00E9, 0x0192, 0x011F, 0x0125, 0x00EE,
                                           0x0135, 0x0137, 0x013C, 0x1E3F, 0x00F1, 0x00F6, 0x00FE, 0x01EB, 0x0159,
                                           0x0161, 0x0163, 0x00FB, 0x1E7D, 0x0175, 0x1E8B, 0x00FD, 0x017E};
    if (unit >= L'A' && unit <= L'Z') return kUpper[unit - L'A'];
    if (unit >= L'a' && unit <= L'z') return kLower[unit - L'a'];
    return unit;
}

// Accents each unit while counting letters with iswalpha. Modes other than 0 and 1 append a space
// plus ceil(2 × letters / 5) middle dots, computed as (2 × letters + 4) / 5, and wrap the result
// in brackets. For example, "Hello" has 5 letters and gets 2 dots.
std::wstring PseudoLocalize(std::wstring_view text, int mode) {
    if (mode == 0 || text.empty()) return std::wstring(text);
    std::wstring result;
    result.reserve(text.size() + 8);
    std::size_t letters = 0;
    for (wchar_t unit : text) {
        if (std::iswalpha(static_cast<std::wint_t>(unit))) ++letters;
        result += PseudoAccent(unit);
    }
    if (mode == 1) return result;
    if (letters > 0) {
        result += L' ';
        result.append((2 * letters + 4) / 5, L'\u00B7');
    }
    return L"[" + result + L"]";
}

// The translator output, or a copy of the text if there is none, is post-processed in place.
// Pseudo-localisation is applied last, so its marks cover the translated text.
std::wstring Translate(std::wstring_view text) {
    TranslationState& state = State();
    const TranslateHook translate = state.translateHook.load();
    std::wstring result = translate != nullptr ? translate(text) : std::wstring(text);
    if (const PostProcessHookFunction postProcess = CurrentPostProcessHook(); postProcess != nullptr) {
        postProcess(result);
    }
    const int mode = state.pseudoLocalizationMode.load();
    if (mode != 0) return PseudoLocalize(result, mode);
    return result;
}

std::wstring TrLabel(std::wstring_view label) {
    if (label.empty()) return {};
    TranslationState& state = State();
    // With pass-through on and the language English, the label is returned untouched, and no hook
    // runs at all.
    if (state.englishPassThrough.load() && CurrentLanguage() == L"en") return std::wstring(label);

    const PostProcessHookFunction postProcess = CurrentPostProcessHook();
    // English with pass-through off and no pseudo mode: only the post-process hook is applied, and
    // the translator is skipped.
    const bool postProcessOnly =
        postProcess != nullptr && state.pseudoLocalizationMode.load() == 0 && CurrentLanguage() == L"en";
    const auto translatePiece = [&](std::wstring_view piece) {
        if (!postProcessOnly) return Translate(piece);
        std::wstring text(piece);
        postProcess(text);
        return text;
    };

    std::wstring_view body = label;
    std::wstring_view tail;
    // Everything from the first tab on is kept verbatim as the tail; "&Open\tCtrl+O" splits into
    // body "&Open" and tail "\tCtrl+O".
    if (const std::size_t tab = label.find(L'\t'); tab != std::wstring_view::npos) {
        body = label.substr(0, tab);
        tail = label.substr(tab);
    }
    const bool mnemonic = !body.empty() && body.front() == L'&';
    if (mnemonic) body.remove_prefix(1);

    std::wstring_view suffix;
    // Only the first "  (" is examined. "Files  (12)" keeps "  (12)" as the suffix, and "Name ▲"
    // keeps " ▲".
    const std::size_t count = body.size() >= 3 ? body.find(L"  (") : std::wstring_view::npos;
    if (count != std::wstring_view::npos && count + 3 < body.size() &&
        std::iswdigit(static_cast<std::wint_t>(body[count + 3]))) {
        suffix = body.substr(count);
    } else if (body.size() >= 2 && body[body.size() - 2] == L' ' &&
               (body.back() == L'\u25B2' || body.back() == L'\u25BC')) {
        suffix = body.substr(body.size() - 2);
    }
    body.remove_suffix(suffix.size());

    // The pieces are rebuilt in their original order, with the mnemonic marker first and the
    // accelerator tail last.
    std::wstring result;
    if (mnemonic) result += L'&';
    result += translatePiece(body);
    result += suffix;
    result += tail;
    return result;
}

// The pattern goes through TrLabel with its placeholders intact. A '{' followed by one or more
// digits and a '}' is replaced only when the index is below the argument count; otherwise the '{'
// is copied and scanning resumes after it. With arguments "3" and "10", "{1} of {0}" becomes "10
// of 3", while "{5}" and "{}" stay literal. Arguments are appended as given, without translation
// or further scanning.
std::wstring FormatTemplate(std::wstring_view pattern, std::span<const std::wstring_view> arguments) {
    const std::wstring text = TrLabel(pattern);
    const std::size_t count = arguments.size();
    std::wstring result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != L'{') {
            result += text[i++];
            continue;
        }
        std::size_t j = i + 1;
        std::size_t index = 0;
        // Once the index reaches the argument count it stays there, so no digit run can overflow it.
        while (j < text.size() && text[j] >= L'0' && text[j] <= L'9') {
            // With 2 arguments, "{123}" goes 1, then 12, then stops at 2, so the placeholder stays
            // literal.
            index = index < count ? index * 10 + static_cast<std::size_t>(text[j] - L'0') : count;
            ++j;
        }
        if (j > i + 1 && j < text.size() && text[j] == L'}' && index < count) {
            result += arguments[index];
            i = j + 1;
        } else {
            result += L'{';
            ++i;
        }
    }
    return result;
}

std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments) {
    // The views in the initializer list stay alive until FormatTemplate returns.
    return FormatTemplate(pattern, std::span<const std::wstring_view>(arguments.begin(), arguments.size()));
}

std::wstring FormatText(std::wstring_view pattern, const std::vector<std::wstring_view>& arguments) {
    return FormatTemplate(pattern, arguments);
}

// Each setter is a plain atomic store, read by the next call that uses the value.
void TranslationHost::SetTranslateHook(TranslateHook hook) {
    State().translateHook.store(hook);
}
void TranslationHost::SetLanguageProviderHook(LanguageProviderHook hook) {
    State().languageProviderHook.store(hook);
}
void TranslationHost::SetPseudoLocalizationMode(int mode) {
    State().pseudoLocalizationMode.store(mode);
}
void TranslationHost::SetTranslationEnabled(bool enabled) {
    State().translationEnabled.store(enabled);
}
void TranslationHost::SetEnglishPassThrough(bool passThrough) {
    State().englishPassThrough.store(passThrough);
}
void TranslationHost::SetLanguageSetting(std::wstring setting) {
    // The previous setting stays interned, so references LanguageSetting already returned remain
    // valid.
    State().languageSetting.Set(std::move(setting));
}

void TranslationHost::WatchLanguageOnThread(std::thread::id owner, bool watch) {
    TranslationState& state = State();
    std::lock_guard<std::mutex> lock(state.ownerMutex);
    // The owner and the flag are set under ownerMutex, the same lock IsOwnerThread reads the owner
    // under.
    state.languageOwnerThread = owner;
    state.watchLanguageOnOwnerThread.store(watch);
}

int TranslationHost::AddLanguageListener(std::function<void()> callback) {
    TranslationState& state = State();
    std::lock_guard<std::mutex> lock(state.listenersMutex);
    // Ids start at 1 and increase, and listeners are called in the order they were added.
    const int id = state.nextListenerId++;
    state.listeners.push_back({id, std::move(callback)});
    return id;
}

void TranslationHost::RemoveLanguageListener(int id) {
    TranslationState& state = State();
    std::lock_guard<std::mutex> lock(state.listenersMutex);
    // An id that is not registered leaves the list unchanged.
    std::erase_if(state.listeners, [id](const LanguageListener& listener) { return listener.id == id; });
}

}  // namespace wn::platform
