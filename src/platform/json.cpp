/*
 * Holds one JSON value as a tagged union: kind_ says which member is live. Strings, arrays and
 * objects are built in place and destroyed by Release, and the other kinds are plain fields.
 * CopyFrom and MoveFrom fill a value that holds no storage, and the constructors and assignments
 * combine them with Release. An object is a sequence of key and value pairs kept in ascending key
 * order, and Find's binary search depends on that order. Lookups that miss return references to
 * shared null or empty values, so chained reads never fail. Readers convert between kinds or give
 * the caller's fallback.
 */
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

namespace wn::platform {

namespace {

constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow64 = 18446744073709551616.0;

// Kinds whose payload owns heap storage, and so may contain the source of an assignment.
bool OwnsChildren(Json::Kind kind) {
    // If this owns none of these, other cannot be stored inside it, so Release cannot destroy the
    // source.
    return kind == Json::Kind::String || kind == Json::Kind::Array || kind == Json::Kind::Object;
}

}  // namespace

Json::Json() noexcept : kind_(Kind::Null), int_(0) {}
Json::Json(bool value) noexcept : kind_(Kind::Bool), bool_(value) {}
Json::Json(std::int64_t value, SignedTag) noexcept : kind_(Kind::Int64), int_(value) {}
Json::Json(std::uint64_t value, UnsignedTag) noexcept : kind_(Kind::Uint64), uint_(value) {}
Json::Json(double value) noexcept : kind_(Kind::Double), double_(value) {}
Json::Json(const char* text) : kind_(Kind::String) {
    // A null pointer gives an empty string rather than a null value.
    new (&string_) std::string(text ? text : "");
}
Json::Json(std::string text) noexcept : kind_(Kind::String) {
    new (&string_) std::string(std::move(text));
}
Json::Json(Array array) noexcept : kind_(Kind::Array) {
    new (&array_) Array(std::move(array));
}
// Find searches by binary search, so an object passed here must already be in ascending key order
// with no repeated keys.
Json::Json(Object object) noexcept : kind_(Kind::Object) {
    new (&object_) Object(std::move(object));
}

Json::Json(const Json& other) : kind_(Kind::Null), int_(0) {
    CopyFrom(other);
}
Json::Json(Json&& other) noexcept : kind_(Kind::Null), int_(0) {
    MoveFrom(other);
}

Json& Json::operator=(const Json& other) {
    if (this == &other) return *this;
    if (!OwnsChildren(kind_)) {
        // Nothing of ours can hold other: copy straight in.
        Release();
        CopyFrom(other);
        return *this;
    }
    // other may live inside this value (v = v.Get("a")): copy it out before releasing.
    Json copy(other);
    Release();
    MoveFrom(copy);
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    if (this == &other) return *this;
    if (!OwnsChildren(kind_)) {
        Release();
        MoveFrom(other);
        return *this;
    }
    // other may be a member of this value: take its storage first, then release ours.
    Json taken(std::move(other));
    Release();
    MoveFrom(taken);
    return *this;
}

Json::~Json() {
    Release();
}

void Json::Release() noexcept {
    switch (kind_) {
        case Kind::String:
            string_.~basic_string();
            break;
        case Kind::Array:
            array_.~Array();
            break;
        case Kind::Object:
            object_.~Object();
            break;
        default:
            break;
    }
    // After Release the value is Null with its integer field zeroed, which CopyFrom and MoveFrom
    // require.
    kind_ = Kind::Null;
    int_ = 0;
}

// Precondition: this holds no storage (kind Null after Release or construction).
void Json::CopyFrom(const Json& other) {
    switch (other.kind_) {
        case Kind::Null:
            int_ = 0;
            break;
        case Kind::Bool:
            bool_ = other.bool_;
            break;
        case Kind::Int64:
            int_ = other.int_;
            break;
        case Kind::Uint64:
            uint_ = other.uint_;
            break;
        case Kind::Double:
            double_ = other.double_;
            break;
        case Kind::String:
            new (&string_) std::string(other.string_);
            break;
        case Kind::Array:
            new (&array_) Array(other.array_);
            break;
        case Kind::Object:
            new (&object_) Object(other.object_);
            break;
    }
    kind_ = other.kind_;
}

// Precondition as CopyFrom. The source keeps its kind; its string, array or object is left empty.
void Json::MoveFrom(Json& other) noexcept {
    switch (other.kind_) {
        case Kind::Null:
            int_ = 0;
            break;
        case Kind::Bool:
            bool_ = other.bool_;
            break;
        case Kind::Int64:
            int_ = other.int_;
            break;
        case Kind::Uint64:
            uint_ = other.uint_;
            break;
        case Kind::Double:
            double_ = other.double_;
            break;
        case Kind::String:
            new (&string_) std::string(std::move(other.string_));
            other.string_.clear();
            break;
        case Kind::Array:
            new (&array_) Array(std::move(other.array_));
            other.array_.clear();
            break;
        case Kind::Object:
            new (&object_) Object(std::move(other.object_));
            other.object_.clear();
            break;
    }
    kind_ = other.kind_;
}

Json Json::MakeArray() {
    return Json(Array{});
}
Json Json::MakeObject() {
    return Json(Object{});
}

const Json& Json::SharedNull() {
    // Built on first use and never destroyed before exit, so references to these stay valid for
    // the life of the program.
    static const Json value;
    return value;
}

const Json::Array& Json::SharedEmptyArray() {
    static const Array value;
    return value;
}

const Json::Object& Json::SharedEmptyObject() {
    static const Object value;
    return value;
}

namespace {

// The first member whose key is not less than key.
Json::Object::const_iterator LowerBound(const Json::Object& object, std::string_view key) {
    return std::lower_bound(object.begin(), object.end(), key,
                            [](const auto& member, std::string_view wanted) { return member.first < wanted; });
}

}  // namespace

const Json* Json::Find(std::string_view key) const noexcept {
    // A non-object, or a key that is absent, gives null.
    if (kind_ != Kind::Object) return nullptr;
    auto it = LowerBound(object_, key);
    return it != object_.end() && it->first == key ? &it->second : nullptr;
}

const Json& Json::Get(std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : SharedNull();
}

const Json& Json::At(std::size_t index) const {
    // A non-array, or an index past the end, gives the shared null, so v.At(9).Get("x") reads as
    // null rather than failing.
    if (kind_ != Kind::Array || index >= array_.size()) return SharedNull();
    return array_[index];
}

bool Json::Contains(std::string_view key) const {
    return Find(key) != nullptr;
}

std::size_t Json::Size() const noexcept {
    if (kind_ == Kind::Array) return array_.size();
    if (kind_ == Kind::Object) return object_.size();
    return 0;
}

const Json::Array& Json::AsArray() const {
    return kind_ == Kind::Array ? array_ : SharedEmptyArray();
}
const Json::Object& Json::AsObject() const {
    return kind_ == Kind::Object ? object_ : SharedEmptyObject();
}

std::string Json::AsString(std::string fallback) const {
    if (kind_ == Kind::String) return string_;
    return fallback;
}

std::string_view Json::StringView() const noexcept {
    if (kind_ == Kind::String) return string_;
    return {};
}

bool Json::AsBool(bool fallback) const noexcept {
    switch (kind_) {
        case Kind::Bool:
            return bool_;
        case Kind::Int64:
            return int_ != 0;
        case Kind::Uint64:
            return uint_ != 0;
        // Doubles, strings, arrays, objects and null give the fallback.
        default:
            return fallback;
    }
}

std::int64_t Json::AsInt64(std::int64_t fallback) const noexcept {
    switch (kind_) {
        case Kind::Bool:
            return bool_ ? 1 : 0;
        case Kind::Int64:
            return int_;
        case Kind::Uint64:
            return uint_ <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? static_cast<std::int64_t>(uint_)
                       : fallback;
        case Kind::Double: {
            // This rounds halves away from zero: 2.5 gives 3, -2.5 gives -3 and 2.4 gives 2.
            const double rounded = std::trunc(double_ < 0 ? double_ - 0.5 : double_ + 0.5);
            // Casting a double outside the int64 range is undefined; such values (NaN too) give the minimum.
            if (!(rounded >= -kTwoPow63 && rounded < kTwoPow63)) return std::numeric_limits<std::int64_t>::min();
            return static_cast<std::int64_t>(rounded);
        }
        default:
            return fallback;
    }
}

std::uint64_t Json::AsUint64(std::uint64_t fallback) const noexcept {
    switch (kind_) {
        case Kind::Bool:
            return bool_ ? 1 : 0;
        case Kind::Int64:
            return int_ >= 0 ? static_cast<std::uint64_t>(int_) : fallback;
        case Kind::Uint64:
            return uint_;
        case Kind::Double: {
            // 1.5 gives 2, -0.1 gives the fallback, and NaN fails both comparisons and gives the
            // fallback too.
            if (!(double_ >= 0 && double_ < kTwoPow64)) return fallback;  // negative, too large or NaN
            const double rounded = std::trunc(double_ + 0.5);
            // Checked again after rounding, so a sum that reaches the limit is never cast.
            if (!(rounded < kTwoPow64)) return fallback;
            return static_cast<std::uint64_t>(rounded);
        }
        default:
            return fallback;
    }
}

double Json::AsDouble(double fallback) const noexcept {
    switch (kind_) {
        case Kind::Bool:
            return bool_ ? 1.0 : 0.0;
        case Kind::Int64:
            return static_cast<double>(int_);
        case Kind::Uint64:
            return static_cast<double>(uint_);
        case Kind::Double:
            return double_;
        default:
            return fallback;
    }
}

Json& Json::Set(std::string key, Json value) {
    // A value of any other kind is discarded, so Set on a number turns it into an object with one
    // member.
    if (kind_ != Kind::Object) {
        Release();
        new (&object_) Object();
        kind_ = Kind::Object;
    }
    // Small objects are the common case: room for four members at once instead of growing 1, 2, 4.
    if (object_.capacity() == 0) object_.reserve(4);
    // Builders mostly add keys in order: then the member goes at the end without a search.
    if (object_.empty() || object_.back().first < key) {
        object_.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    // Turns the const_iterator from LowerBound into a mutable one at the same position. With keys
    // "a" and "c", Set("b") inserts before "c", and Set("c") replaces the value of "c".
    auto it = object_.begin() + (LowerBound(object_, key) - object_.cbegin());
    if (it->first == key) {
        it->second = std::move(value);
    } else {
        object_.emplace(it, std::move(key), std::move(value));
    }
    return *this;
}

Json& Json::PushBack(Json value) {
    // Like Set: a value that is not an array is discarded first.
    if (kind_ != Kind::Array) {
        Release();
        new (&array_) Array();
        kind_ = Kind::Array;
    }
    array_.push_back(std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Integers compare by value across the two integer kinds (5 built as unsigned equals 5 parsed).
    if (kind_ == Kind::Int64 && other.kind_ == Kind::Uint64)
        return int_ >= 0 && static_cast<std::uint64_t>(int_) == other.uint_;
    if (kind_ == Kind::Uint64 && other.kind_ == Kind::Int64) return other == *this;
    // Any other kinds differ, so 5 as a double is not equal to 5 as an integer.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return bool_ == other.bool_;
        case Kind::Int64:
            return int_ == other.int_;
        case Kind::Uint64:
            return uint_ == other.uint_;
        case Kind::Double:
            // NaN never equals itself, so a value holding NaN is unequal to its own copy.
            return double_ == other.double_;
        case Kind::String:
            return string_ == other.string_;
        case Kind::Array:
            // Arrays and objects compare member by member with this operator, so the integer-kind
            // rule also holds inside them.
            return array_ == other.array_;
        case Kind::Object:
            return object_ == other.object_;
    }
    return false;
}

}  // namespace wn::platform
