#pragma once
// The one in-memory JSON value: null, bool, int64, uint64, double, UTF-8 string, array or object.
// Objects keep their members in byte-wise key order, so every written document lists keys sorted.
// They are held flat, sorted and unique by key: one block per object, found by binary search.
// Readers never fail: misses give a shared null or the caller's fallback.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wn::platform {

class Json {
  public:
    enum class Kind : int { Null = 0, Bool = 1, Int64 = 2, Uint64 = 3, Double = 4, String = 5, Array = 6, Object = 7 };
    using Array = std::vector<Json>;
    // Sorted by key, keys unique; only Json itself and its parser build one.
    using Object = std::vector<std::pair<std::string, Json>>;

    using CancelHook = std::function<bool()>;
    using AdmissionHook = std::function<bool(std::uint64_t)>;

    Json() noexcept;
    Json(bool value) noexcept;
    template <std::signed_integral T>
    Json(T value) noexcept : Json(static_cast<std::int64_t>(value), SignedTag{}) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) Json(T value)
    noexcept : Json(static_cast<std::uint64_t>(value), UnsignedTag{}) {}
    Json(double value) noexcept;
    Json(const char* text);
    Json(std::string text) noexcept;
    Json(Array array) noexcept;
    Json(Object object) noexcept;

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json MakeArray();
    static Json MakeObject();

    static const Json& SharedNull();
    static const Array& SharedEmptyArray();
    static const Object& SharedEmptyObject();

    Kind GetKind() const noexcept { return kind_; }
    bool IsNull() const noexcept { return kind_ == Kind::Null; }
    bool IsBool() const noexcept { return kind_ == Kind::Bool; }
    bool IsString() const noexcept { return kind_ == Kind::String; }
    bool IsArray() const noexcept { return kind_ == Kind::Array; }
    bool IsObject() const noexcept { return kind_ == Kind::Object; }
    bool IsNumber() const noexcept { return kind_ == Kind::Int64 || kind_ == Kind::Uint64 || kind_ == Kind::Double; }
    bool IsInteger() const noexcept { return kind_ == Kind::Int64 || kind_ == Kind::Uint64; }

    const Json& Get(std::string_view key) const;
    const Json& At(std::size_t index) const;
    bool Contains(std::string_view key) const;
    std::size_t Size() const noexcept;
    const Array& AsArray() const;
    const Object& AsObject() const;
    std::string AsString(std::string fallback = {}) const;
    bool AsBool(bool fallback = false) const noexcept;
    std::int64_t AsInt64(std::int64_t fallback = 0) const noexcept;
    std::uint64_t AsUint64(std::uint64_t fallback = 0) const noexcept;
    double AsDouble(double fallback = 0.0) const noexcept;

    // A reference to the string bytes without a copy; empty for other kinds.
    std::string_view StringView() const noexcept;

    Json& Set(std::string key, Json value);
    Json& PushBack(Json value);

    // Compact (indent <= 0) or indented text; indented text ends with one line feed.
    std::string Dump(int indent = 0) const;

    // Parses text; on failure out is unchanged and error gets "<reason> at byte <n>".
    [[nodiscard]] static bool Parse(std::string_view text, Json* out, std::string* error = nullptr);
    [[nodiscard]] static bool Parse(std::string_view text, Json* out, const CancelHook& cancel,
                                    const AdmissionHook& admit, bool rejectDuplicateKeys, std::string* error);

    bool operator==(const Json& other) const;

  private:
    struct SignedTag {};
    struct UnsignedTag {};
    Json(std::int64_t value, SignedTag) noexcept;
    Json(std::uint64_t value, UnsignedTag) noexcept;
    void Release() noexcept;
    void CopyFrom(const Json& other);
    void MoveFrom(Json& other) noexcept;
    const Json* Find(std::string_view key) const noexcept;

    Kind kind_ = Kind::Null;
    union {
        bool bool_;
        std::int64_t int_;
        std::uint64_t uint_;
        double double_;
        std::string string_;
        Array array_;
        Object object_;
    };
};

}  // namespace wn::platform
