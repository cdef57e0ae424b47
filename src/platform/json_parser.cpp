/*
 * A recursive-descent JSON parser over a byte view. Json::Parse strips a UTF-8 byte order mark,
 * runs a JsonParser into a local value, and moves it into *out only on success. JsonParser keeps a
 * cursor pos_ and the last failure message; every step returns false on error, so callers simply
 * unwind, and ErrorText pairs the message with the cursor position. An optional cancel hook is
 * polled as the cursor advances, and an optional admission hook is asked for a byte estimate
 * before strings, number tokens, arrays and objects grow; a refusal ends the parse.
 */
#include "platform/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wn::platform {

namespace {

// ParseValue fails once depth exceeds this; the root is depth 0 and each array or object adds one,
// which bounds recursion.
constexpr int kMaxDepth = 100;
// Long strings are scanned in pieces of at most this many bytes, with a cancellation check between
// pieces.
constexpr std::size_t kStringChunk = 4096;
// The cancel hook runs again only after the cursor has moved this many bytes past the previous
// poll.
constexpr std::size_t kCancelInterval = 4096;
// Cap on any single string or number-token size under an admission hook; staying at INT64_MAX
// leaves room for the +1 terminator byte in requests without wrapping.
constexpr std::uint64_t kMaxStorage = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Offset of the first quotation mark or backslash in data[0, size), or size when there is none.
std::size_t FindQuoteOrBackslash(const char* data, std::size_t size) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    // Loads 16 bytes only while a whole block fits, so the unaligned read stays inside the buffer;
    // each byte equal to either character sets one bit of the mask.
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)));
        // The lowest set bit is the first match, e.g. a match at bit 5 of the block at i = 16
        // returns 21.
        if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    // Handles the last fewer than 16 bytes, or every byte when SSE2 is not available.
    for (; i < size; ++i) {
        if (data[i] == '"' || data[i] == '\\') return i;
    }
    return size;
}

// Returns -1 for any non-hex character, which makes ParseHex4 fail.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Single-use: it holds references to the caller's hooks, so it must not outlive the Parse call
// that builds it.
class JsonParser {
  public:
    JsonParser(std::string_view text, const Json::CancelHook& cancel, const Json::AdmissionHook& admit,
               bool rejectDuplicateKeys)
        : data_(text.data()),
          size_(text.size()),
          cancel_(cancel),
          admit_(admit),
          hasCancel_(static_cast<bool>(cancel)),
          hasAdmit_(static_cast<bool>(admit)),
          rejectDuplicateKeys_(rejectDuplicateKeys) {}

    // The input must be exactly one value with optional whitespace around it, e.g. "1 2" fails
    // with "trailing content" at byte 2.
    bool ParseDocument(Json& out) {
        if (!CheckCanceled()) return false;
        if (!SkipWhitespace()) return false;
        if (!ParseValue(out, 0)) return false;
        if (!SkipWhitespace()) return false;
        if (!CheckCanceled()) return false;
        if (pos_ != size_) return Fail("trailing content");
        return true;
    }

    // If no step set a message, the default "invalid JSON" is reported.
    std::string ErrorText() const { return std::string(message_) + " at byte " + std::to_string(pos_); }

  private:
    bool Fail(const char* message) {
        message_ = message;
        return false;
    }

    // False when parsing must stop because the caller canceled.
    bool CheckCanceled() {
        // Cancellation is sticky, so checks made while unwinding fail without calling the hook
        // again.
        if (canceled_) return Fail("canceled");
        // nextPoll_ starts at 0, so the first check at byte 0 calls the hook; repeated checks at
        // the same position return without calling it.
        if (!hasCancel_ || pos_ < nextPoll_) return true;
        nextPoll_ = pos_ + kCancelInterval;
        if (cancel_()) {
            canceled_ = true;
            return Fail("canceled");
        }
        return true;
    }

    // Asks the hook for count * size bytes, e.g. Admit(6, 72) asks for 432; the product is first
    // checked for 64-bit overflow.
    bool Admit(std::uint64_t count, std::uint64_t size) {
        if (!hasAdmit_) return true;
        // A zero size skips the division and asks for 0 bytes.
        if (size != 0 && count > std::numeric_limits<std::uint64_t>::max() / size) {
            return Fail("storage request too large");
        }
        if (!admit_(count * size)) return Fail("storage admission refused");
        return true;
    }

    // Only space, tab, line feed and carriage return count as whitespace.
    bool SkipWhitespace() {
        while (pos_ < size_) {
            const char c = data_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
            if (hasCancel_ && !CheckCanceled()) return false;
        }
        return true;
    }

    // Dispatches on the first byte; anything unrecognized goes to ParseNumber, which rejects bytes
    // that cannot start a number.
    bool ParseValue(Json& out, int depth) {
        if (!CheckCanceled()) return false;
        if (depth > kMaxDepth) return Fail("nesting too deep");
        if (pos_ >= size_) return Fail("unexpected end of input");
        switch (data_[pos_]) {
            case '"': {
                std::string text;
                if (!ParseString(text)) return false;
                out = Json(std::move(text));
                return true;
            }
            case '[':
                return ParseArray(out, depth);
            case '{':
                return ParseObject(out, depth);
            case 't':
                if (!ConsumeLiteral("true", "expected true")) return false;
                out = Json(true);
                return true;
            case 'f':
                if (!ConsumeLiteral("false", "expected false")) return false;
                out = Json(false);
                return true;
            case 'n':
                if (!ConsumeLiteral("null", "expected null")) return false;
                out = Json();
                return true;
            default:
                return ParseNumber(out);
        }
    }

    bool ConsumeLiteral(std::string_view literal, const char* message) {
        // Compares a prefix only, so "trueX" consumes "true" and leaves X for the caller to
        // reject; pos_ never exceeds size_, so the subtraction cannot wrap.
        if (size_ - pos_ < literal.size() || std::memcmp(data_ + pos_, literal.data(), literal.size()) != 0) {
            return Fail(message);
        }
        pos_ += literal.size();
        return true;
    }

    bool SkipDigits() {
        while (pos_ < size_ && IsDigit(data_[pos_])) {
            ++pos_;
            if (hasCancel_ && !CheckCanceled()) return false;
        }
        return true;
    }

    // Plain integers become Int64, or Uint64 when positive and above INT64_MAX. Fractions,
    // exponents and integers that overflow 64 bits are converted as double from the whole token,
    // e.g. "18446744073709551616" gives 1.8446744073709552e19.
    bool ParseNumber(Json& out) {
        const std::size_t start = pos_;
        const bool negative = data_[pos_] == '-';
        if (negative) ++pos_;
        if (pos_ >= size_) return Fail("invalid number");
        std::uint64_t magnitude = 0;
        bool overflow = false;
        // A leading zero must stand alone: "0" and "0.5" pass, "012" fails; "-0" ends up as Int64
        // 0.
        if (data_[pos_] == '0') {
            ++pos_;
            if (pos_ < size_ && IsDigit(data_[pos_])) return Fail("invalid number");
        } else if (data_[pos_] >= '1' && data_[pos_] <= '9') {
            while (pos_ < size_ && IsDigit(data_[pos_])) {
                const auto digit = static_cast<std::uint64_t>(data_[pos_] - '0');
                // Tests before multiplying: magnitude * 10 + digit exceeds UINT64_MAX exactly when
                // magnitude > (UINT64_MAX - digit) / 10. Scanning continues after overflow, but
                // magnitude is then unused.
                if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) overflow = true;
                magnitude = magnitude * 10 + digit;
                ++pos_;
                if (hasCancel_ && !CheckCanceled()) return false;
            }
        } else {
            return Fail("invalid number");
        }
        bool isDouble = false;
        if (pos_ < size_ && data_[pos_] == '.') {
            ++pos_;
            if (pos_ >= size_ || !IsDigit(data_[pos_])) return Fail("invalid number");
            if (!SkipDigits()) return false;
            isDouble = true;
        }
        if (pos_ < size_ && (data_[pos_] == 'e' || data_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < size_ && (data_[pos_] == '+' || data_[pos_] == '-')) ++pos_;
            if (pos_ >= size_ || !IsDigit(data_[pos_])) return Fail("invalid number");
            if (!SkipDigits()) return false;
            isDouble = true;
        }
        if (!isDouble && !overflow) {
            constexpr auto kInt64Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            if (!negative) {
                if (magnitude <= kInt64Max) {
                    out = Json(static_cast<std::int64_t>(magnitude));
                } else {
                    out = Json(magnitude);
                }
                return true;
            }
            if (magnitude <= kInt64Max) {
                // Negation cannot overflow because magnitude is at most INT64_MAX here.
                out = Json(-static_cast<std::int64_t>(magnitude));
                return true;
            }
            // "-9223372036854775808" has a magnitude one above INT64_MAX and is the only negative
            // beyond that range kept as an integer; "-9223372036854775809" goes to ParseDouble.
            if (magnitude == kInt64Max + 1) {
                out = Json(std::numeric_limits<std::int64_t>::min());
                return true;
            }
        }
        // The token starts at start, so it includes any minus sign.
        return ParseDouble(std::string_view(data_ + start, pos_ - start), out);
    }

    bool ParseDouble(std::string_view token, Json& out) {
        if (hasAdmit_) {
            // The request is 2 * (token length + 1) bytes, e.g. 12 for the five-byte "1.5e3"; the
            // size check keeps the +1 from wrapping.
            if (token.size() >= kMaxStorage) return Fail("storage request too large");
            if (!Admit(token.size() + 1, 2)) return false;
        }
        double value = 0;
        // Counts as converted only if from_chars reports no error and consumed the whole token.
        const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
        bool converted = result.ec == std::errc() && result.ptr == token.data() + token.size();
        if (!converted) {
            // Second opinion from the classic-locale stream reader (it may accept what from_chars flags).
            std::istringstream stream{std::string(token)};
            stream.imbue(std::locale::classic());
            stream >> std::noskipws >> value;
            // The stream result counts only without a failure flag and with nothing left after the
            // number.
            converted = !stream.fail() && stream.peek() == std::char_traits<char>::eof();
        }
        // Values that overflow to infinity, such as "1e999", fail with "number out of range".
        if (!converted || !std::isfinite(value)) return Fail("number out of range");
        out = Json(value);
        return true;
    }

    // Appends bytes to a string; with an admission hook, growth is asked for first.
    bool AppendBytes(std::string& text, const char* bytes, std::size_t count) {
        if (count == 0) return true;
        if (hasAdmit_) {
            const std::uint64_t needed = static_cast<std::uint64_t>(text.size()) + count;
            if (needed > text.capacity()) {
                if (needed > kMaxStorage) return Fail("string too large");
                const std::uint64_t capacity = text.capacity();
                const std::uint64_t grown = std::min<std::uint64_t>(capacity + capacity / 2, kMaxStorage);
                const std::uint64_t newCapacity = std::max(needed, grown);
                if (!Admit(1, newCapacity + 1)) return false;
                text.reserve(static_cast<std::size_t>(newCapacity));
            }
        }
        text.append(bytes, count);
        return true;
    }

    // Code points above U+10FFFF and surrogates become U+FFFD; e.g. U+00E9 encodes as 0xC3 0xA9
    // and U+1F600 as 0xF0 0x9F 0x98 0x80.
    bool AppendUtf8(std::string& text, std::uint32_t codePoint) {
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
        char bytes[4];
        std::size_t count = 0;
        if (codePoint < 0x80) {
            bytes[count++] = static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            bytes[count++] = static_cast<char>(0xC0 | (codePoint >> 6));
            bytes[count++] = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint <= 0xFFFF) {
            bytes[count++] = static_cast<char>(0xE0 | (codePoint >> 12));
            bytes[count++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            bytes[count++] = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            bytes[count++] = static_cast<char>(0xF0 | (codePoint >> 18));
            bytes[count++] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            bytes[count++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            bytes[count++] = static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        return AppendBytes(text, bytes, count);
    }

    // Four hex digits at the position; the position does not move.
    bool ParseHex4(std::uint32_t& value) const {
        // Leaves pos_ alone so callers advance by 4 only on success.
        if (size_ - pos_ < 4) return false;
        value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const int digit = HexValue(data_[pos_ + i]);
            if (digit < 0) return false;
            value = (value << 4) | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    bool ParseUnicodeEscape(std::string& text) {
        std::uint32_t codePoint = 0;
        if (!ParseHex4(codePoint)) return Fail("bad \\u escape");
        pos_ += 4;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (size_ - pos_ >= 2 && data_[pos_] == '\\' && data_[pos_ + 1] == 'u') {
                pos_ += 2;
                std::uint32_t low = 0;
                if (!ParseHex4(low)) return Fail("bad \\u escape");
                pos_ += 4;
                codePoint =
                    (low >= 0xDC00 && low <= 0xDFFF) ? 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
            } else {
                codePoint = 0xFFFD;
            }
        } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            // A low surrogate with no high surrogate before it becomes U+FFFD.
            codePoint = 0xFFFD;
        }
        return AppendUtf8(text, codePoint);
    }

    // Enters with pos_ on the backslash and leaves it past the whole escape; the eight
    // one-character escapes each append one byte.
    bool ParseEscape(std::string& text) {
        ++pos_;  // the backslash
        if (pos_ >= size_) return Fail("unterminated escape");
        char replacement = 0;
        switch (data_[pos_]) {
            case '"':
                replacement = '"';
                break;
            case '\\':
                replacement = '\\';
                break;
            case '/':
                replacement = '/';
                break;
            case 'b':
                replacement = '\b';
                break;
            case 'f':
                replacement = '\f';
                break;
            case 'n':
                replacement = '\n';
                break;
            case 'r':
                replacement = '\r';
                break;
            case 't':
                replacement = '\t';
                break;
            case 'u':
                ++pos_;
                return ParseUnicodeEscape(text);
            default:
                return Fail("unknown escape");
        }
        ++pos_;
        return AppendBytes(text, &replacement, 1);
    }

    // Raw control bytes and bytes that are not UTF-8 are kept as they stand.
    bool ParseString(std::string& text) {
        ++pos_;  // the opening quotation mark
        text.clear();
        for (;;) {
            if (!CheckCanceled()) return false;
            if (pos_ >= size_) return Fail("unterminated string");
            const std::size_t chunk = std::min(kStringChunk, size_ - pos_);
            const std::size_t plain = FindQuoteOrBackslash(data_ + pos_, chunk);
            if (!AppendBytes(text, data_ + pos_, plain)) return false;
            pos_ += plain;
            // No quote or backslash in this piece, so scanning continues with the next piece.
            if (plain == chunk) continue;
            if (data_[pos_] == '"') {
                ++pos_;
                return true;
            }
            if (!ParseEscape(text)) return false;
        }
    }

    // With a hook, each element is parsed into a local first, then capacity growth is asked for as
    // newCapacity × 72 bytes and each element as 32 more; e.g. a full capacity of 4 grows to 6 and
    // asks for 432. Without a hook, elements are parsed in place.
    bool ParseArray(Json& out, int depth) {
        ++pos_;  // [
        Json::Array array;
        if (!SkipWhitespace()) return false;
        // Only an immediately closing bracket makes an empty array; "[1,]" fails with "invalid
        // number" at the ']'.
        if (pos_ < size_ && data_[pos_] == ']') {
            ++pos_;
            out = Json(std::move(array));
            return true;
        }
        if (!CheckCanceled()) return false;
        for (;;) {
            if (!SkipWhitespace()) return false;
            if (hasAdmit_) {
                Json element;
                if (!ParseValue(element, depth + 1)) return false;
                if (array.size() == array.capacity()) {
                    const std::uint64_t capacity = array.capacity();
                    const std::uint64_t newCapacity =
                        std::max<std::uint64_t>(array.size() + 1, capacity + capacity / 2);
                    if (!Admit(newCapacity, 72)) return false;
                    array.reserve(static_cast<std::size_t>(newCapacity));
                }
                if (!Admit(1, 32)) return false;
                array.push_back(std::move(element));
            } else {
                array.emplace_back();
                if (!ParseValue(array.back(), depth + 1)) return false;
            }
            if (!SkipWhitespace()) return false;
            if (pos_ >= size_) return Fail("unterminated array");
            const char c = data_[pos_];
            if (c == ',') {
                ++pos_;
                if (!CheckCanceled()) return false;
                continue;
            }
            if (c == ']') {
                ++pos_;
                break;
            }
            return Fail("expected , or ] in array");
        }
        out = Json(std::move(array));
        return true;
    }

    bool ParseObject(Json& out, int depth) {
        ++pos_;  // {
        // Every object, even an empty one, asks for 64 bytes before parsing members.
        if (!Admit(1, 64)) return false;
        Json::Object object;
        if (!SkipWhitespace()) return false;
        if (pos_ < size_ && data_[pos_] == '}') {
            ++pos_;
            out = Json(std::move(object));
            return true;
        }
        if (!CheckCanceled()) return false;
        // Written documents list keys sorted: while they come in order they go straight to the end of
        // the flat object. The first key out of order (or repeated) moves the members into a map,
        // which sorts the rest and resolves duplicates; the map is flattened at the end.
        std::map<std::string, Json, std::less<>> unordered;
        bool inOrder = true;
        for (;;) {
            if (!SkipWhitespace()) return false;
            // Keys must be quoted strings, so "{a:1}" and trailing commas fail here.
            if (pos_ >= size_ || data_[pos_] != '"') return Fail("expected a quoted key");
            std::string key;
            if (!ParseString(key)) return false;
            // The test is true when the key is less than or equal to the last key. E.g.
            // {"b":1,"a":2,"b":3}: "a" moves the members into the map, and the later "b" replaces
            // 1 with 3, giving a:2, b:3.
            if (inOrder && !object.empty() && !(object.back().first < key)) {
                // While keys stay in order, a duplicate can only equal the last key; older
                // duplicates are caught by the map lookup below.
                if (rejectDuplicateKeys_ && object.back().first == key) return Fail("duplicate object key");
                // The flat object is sorted and unique, so hinting at the map's end inserts each
                // member in order.
                for (auto& member : object) unordered.emplace_hint(unordered.end(), std::move(member));
                object.clear();
                inOrder = false;
            }
            if (!inOrder && rejectDuplicateKeys_ && unordered.find(key) != unordered.end()) {
                return Fail("duplicate object key");
            }
            if (!SkipWhitespace()) return false;
            if (pos_ >= size_ || data_[pos_] != ':') return Fail("expected : after key");
            ++pos_;
            if (!SkipWhitespace()) return false;
            if (hasAdmit_) {
                Json value;
                if (!ParseValue(value, depth + 1)) return false;
                // Each member asks for 136 bytes once its value has parsed.
                if (!Admit(1, 136)) return false;
                if (inOrder) {
                    object.emplace_back(std::move(key), std::move(value));
                } else {
                    unordered.insert_or_assign(std::move(key), std::move(value));
                }
            } else if (inOrder) {
                object.emplace_back(std::move(key), Json());
                if (!ParseValue(object.back().second, depth + 1)) return false;
            } else {
                const std::size_t before = unordered.size();
                // try_emplace leaves the size unchanged when the key already exists, which is how
                // a repeated key is detected.
                auto it = unordered.try_emplace(unordered.end(), std::move(key));
                if (unordered.size() == before) it->second = Json();  // a later duplicate replaces the earlier value
                if (!ParseValue(it->second, depth + 1)) return false;
            }
            if (!SkipWhitespace()) return false;
            if (pos_ >= size_) return Fail("unterminated object");
            const char c = data_[pos_];
            if (c == ',') {
                ++pos_;
                if (!CheckCanceled()) return false;
                continue;
            }
            if (c == '}') {
                ++pos_;
                break;
            }
            return Fail("expected , or } in object");
        }
        if (!inOrder) {
            object.reserve(unordered.size());
            // Map keys are const, so they are copied; values are moved.
            for (auto& [key, value] : unordered) object.emplace_back(key, std::move(value));
        }
        out = Json(std::move(object));
        return true;
    }

    const char* data_;
    std::size_t size_;
    // References to the caller's hooks; hasCancel_ and hasAdmit_ cache whether each is set, so
    // empty hooks are never called.
    const Json::CancelHook& cancel_;
    const Json::AdmissionHook& admit_;
    bool hasCancel_;
    bool hasAdmit_;
    bool rejectDuplicateKeys_;
    std::size_t pos_ = 0;
    std::size_t nextPoll_ = 0;
    bool canceled_ = false;
    const char* message_ = "invalid JSON";
};

}  // namespace

// No hooks, and repeated keys keep the later value.
bool Json::Parse(std::string_view text, Json* out, std::string* error) {
    return Parse(text, out, {}, {}, false, error);
}

bool Json::Parse(std::string_view text, Json* out, const CancelHook& cancel, const AdmissionHook& admit,
                 bool rejectDuplicateKeys, std::string* error) {
    // A null out fails without writing error.
    if (out == nullptr) return false;
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        // The byte order mark is dropped before parsing, so error byte offsets count from just
        // after it.
        text.remove_prefix(3);
    }
    JsonParser parser(text, cancel, admit, rejectDuplicateKeys);
    // Parsing into a local leaves *out untouched when parsing fails.
    Json value;
    if (!parser.ParseDocument(value)) {
        if (error != nullptr) *error = parser.ErrorText();
        return false;
    }
    *out = std::move(value);
    return true;
}

}  // namespace wn::platform
