#include "platform/json_writer.h"

#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wn::platform {

namespace {

// For each byte: 0 when written as is, 'u' for a \u00xx escape, '8' for a byte above 0x7F (written as
// is inside a well-formed UTF-8 sequence, else as U+FFFD), else the letter after the backslash.
struct EscapeTable {
    char code[256] = {};
    constexpr EscapeTable() {
        for (int c = 0; c < 0x20; ++c) code[c] = 'u';
        for (int c = 0x80; c < 0x100; ++c) code[c] = '8';
        code[0x08] = 'b';
        code[0x0C] = 'f';
        code[0x0A] = 'n';
        code[0x0D] = 'r';
        code[0x09] = 't';
        code['"'] = '"';
        code['\\'] = '\\';
    }
};
constexpr EscapeTable kEscapes;

std::uint64_t LoadWord(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Whether any of the eight bytes is below 0x20, a quote, a backslash or above 0x7F: the bytes kEscapes
// marks. Each test is exact about "any", which is all the caller asks.
bool NeedsEscape(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    const std::uint64_t quote = word ^ (kOnes * '"');
    const std::uint64_t backslash = word ^ (kOnes * '\\');
    const std::uint64_t control = (word - kOnes * 0x20) & ~word;
    const std::uint64_t zeroQuote = (quote - kOnes) & ~quote;
    const std::uint64_t zeroBackslash = (backslash - kOnes) & ~backslash;
    return ((control | zeroQuote | zeroBackslash | word) & kHighs) != 0;
}

// Past the clean words from i on, eight bytes at a time: the position of the first word that needs an
// escape, or size when the rest is clean. The last eight bytes overlap bytes already found clean (the
// text from `from` has eight or more), so a clean last word ends the search. Inlined into both
// callers: for a short text the call would cost more than the scan.
[[gnu::always_inline]] inline std::size_t SkipCleanWords(const char* data, std::size_t from, std::size_t i,
                                                         std::size_t size) {
    while (i + 8 <= size && !NeedsEscape(LoadWord(data + i))) i += 8;
    if (i < size && i + 8 > size && size - from >= 8 && !NeedsEscape(LoadWord(data + size - 8))) return size;
    return i;
}

// Past the well-formed UTF-8 sequences from i on: a byte that is not part of one stops the walk, as
// does an ASCII byte. Out of line, like CopyUtf8At: most texts are ASCII, and the loops that call
// these stay small without them.
[[gnu::noinline]] std::size_t SkipUtf8Sequences(std::string_view text, std::size_t i) {
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) break;
        i += length;
    }
    return i;
}

#if defined(__SSE2__)
// Whether the bytes above 0x7F of a block (highs, one bit each) are all two-byte sequences that lie
// wholly inside it, as most accented letters are: the block is then well-formed UTF-8.
bool OnlyWholePairs(__m128i block, unsigned highs) {
    const __m128i firstLead = _mm_set1_epi8(static_cast<char>(0xC2));
    const __m128i lastLead = _mm_set1_epi8(static_cast<char>(0xDF));
    const __m128i lastContinuation = _mm_set1_epi8(static_cast<char>(0xBF));
    const __m128i isLead = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(block, firstLead), block),
                                         _mm_cmpeq_epi8(_mm_min_epu8(block, lastLead), block));
    const auto leads = static_cast<unsigned>(_mm_movemask_epi8(isLead));
    const unsigned continuations =
        highs & static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(block, lastContinuation), block)));
    return (leads & 0x8000u) == 0 && (leads | continuations) == highs && continuations == (leads << 1);
}
#endif

// The position of the first byte at or after from that kEscapes marks, or size, passing over
// well-formed UTF-8 where that is quick: a byte above 0x7F it stops at may still start a sequence.
// Sixteen bytes at a time where SSE2 is there, then eight, then one: most texts are ASCII with
// nothing to escape.
std::size_t NextToEscape(const char* data, std::size_t from, std::size_t size) {
    std::size_t i = from;
#if defined(__SSE2__)
    if (size >= 16) {
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i lastControl = _mm_set1_epi8(0x1F);
        // The bytes of a block that need an escape; those above 0x7F have their own top bit set.
        auto escaped = [&](__m128i block) {
            // Unsigned max(block, 0x1F) == 0x1F exactly where a byte is below 0x20.
            const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(block, lastControl), lastControl);
            return _mm_or_si128(control, _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)));
        };
        while (i + 16 <= size) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i marked = escaped(block);
            const auto any = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(marked, block)));
            if (any != 0) {
                const auto first = static_cast<unsigned>(__builtin_ctz(any));
                if (_mm_movemask_epi8(marked) != 0) return i + first;
                if (!OnlyWholePairs(block, static_cast<unsigned>(_mm_movemask_epi8(block)))) return i + first;
            }
            i += 16;
        }
        if (i >= size) return size;
        // The last bytes: the final sixteen, less those before i, which were seen already.
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + size - 16));
        const auto any =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(escaped(block), block))) >> (i - (size - 16));
        return any == 0 ? size : i + static_cast<std::size_t>(__builtin_ctz(any));
    }
#endif
    for (i = SkipCleanWords(data, from, i, size); i < size; ++i) {
        if (kEscapes.code[static_cast<unsigned char>(data[i])] != 0) return i;
    }
    return size;
}

constexpr char kHex[] = "0123456789abcdef";
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// Strings up to this many bytes are escaped into a buffer on the stack and appended at once: most
// strings of a document are keys and short values, and for them the calls cost more than the bytes.
constexpr std::size_t kShortText = 24;
// A short text escaped, with its quotes, a separator before and a colon after: 6 bytes per byte at most
// (a byte that is not UTF-8 takes 3).
constexpr std::size_t kShortBuffer = kShortText * 6 + 4;
// A member with a short key and a short scalar value: both texts, written whole.
constexpr std::size_t kShortMemberBuffer = 2 * kShortBuffer;

// The escape of one byte that kEscapes marks 'u' or with a letter, at dest; returns the end.
char* EscapeByte(char* dest, unsigned char byte, char code) {
    if (code == 'u') {
        const char escape[6] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
        std::memcpy(dest, escape, sizeof escape);
        return dest + sizeof escape;
    }
    dest[0] = '\\';
    dest[1] = code;
    return dest + 2;
}

struct Utf8Step {
    char* dest;
    std::size_t next;
};

// At data[i], a byte above 0x7F: the well-formed sequence it starts is copied to dest, or U+FFFD is
// written for that one byte.
[[gnu::noinline]] Utf8Step CopyUtf8At(char* dest, const char* data, std::size_t size, std::size_t i) {
    const std::size_t length = Utf8SequenceLength(std::string_view(data, size), i);
    if (length == 0) {
        std::memcpy(dest, kReplacement, 3);
        return {dest + 3, i + 1};
    }
    for (std::size_t k = 0; k < length; ++k) dest[k] = data[i + k];
    return {dest + length, i + length};
}

// Writes the escaped form of the bytes at dest and returns the end; dest has room for 6 per byte.
// A byte that is not part of a well-formed UTF-8 sequence is written as U+FFFD, so every written
// document is UTF-8 whatever its strings hold.
char* EscapeInto(char* dest, const char* data, std::size_t size) {
    // Texts of a word or more are checked many bytes at a time, and a clean one is copied whole.
    if (size >= 8 && SkipCleanWords(data, 0, 0, size) == size) {
        std::memcpy(dest, data, size);
        return dest + size;
    }
    for (std::size_t i = 0; i < size;) {
        const auto byte = static_cast<unsigned char>(data[i]);
        const char code = kEscapes.code[byte];
        if (code == 0) {
            *dest++ = static_cast<char>(byte);
            ++i;
        } else if (code == '8') [[unlikely]] {
            const Utf8Step step = CopyUtf8At(dest, data, size, i);
            dest = step.dest;
            i = step.next;
        } else {
            dest = EscapeByte(dest, byte, code);
            ++i;
        }
    }
    return dest;
}

// The text escaped between quotes at dest; returns the end.
char* QuotedInto(char* dest, std::string_view text) {
    *dest++ = '"';
    dest = EscapeInto(dest, text.data(), text.size());
    *dest++ = '"';
    return dest;
}

// A long string: clean runs are found sixteen bytes at a time and appended whole; well-formed UTF-8
// sequences stay inside a run.
void AppendLongJsonString(std::string& out, const char* data, std::size_t size) {
    out.push_back('"');
    const std::string_view text(data, size);
    std::size_t runStart = 0;
    for (std::size_t i = NextToEscape(data, 0, size); i < size; i = NextToEscape(data, i, size)) {
        if (static_cast<unsigned char>(data[i]) >= 0x80) {
            const std::size_t end = SkipUtf8Sequences(text, i);
            if (end > i) {
                i = end;
                continue;
            }
            out.append(data + runStart, i - runStart);
            out.append(kReplacement, 3);
            runStart = ++i;
            continue;
        }
        out.append(data + runStart, i - runStart);
        const auto byte = static_cast<unsigned char>(data[i]);
        char escape[6];
        out.append(escape, static_cast<std::size_t>(EscapeByte(escape, byte, kEscapes.code[byte]) - escape));
        runStart = ++i;
    }
    out.append(data + runStart, size - runStart);
    out.push_back('"');
}

// Writes a short scalar at dest and returns the end, or returns null when the value is not one:
// null, a bool, an integer, or a string of up to kShortText bytes.
char* ShortScalarInto(char* dest, const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null:
            std::memcpy(dest, "null", 4);
            return dest + 4;
        case Json::Kind::Bool:
            if (value.AsBool()) {
                std::memcpy(dest, "true", 4);
                return dest + 4;
            }
            std::memcpy(dest, "false", 5);
            return dest + 5;
        case Json::Kind::Int64:
            return std::to_chars(dest, dest + 24, value.AsInt64()).ptr;
        case Json::Kind::Uint64:
            return std::to_chars(dest, dest + 24, value.AsUint64()).ptr;
        case Json::Kind::String: {
            const std::string_view text = value.StringView();
            return text.size() > kShortText ? nullptr : QuotedInto(dest, text);
        }
        default:
            return nullptr;
    }
}

void AppendNewLine(std::string& out, int indent, int depth) {
    out.push_back('\n');
    out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(depth), ' ');
}

template <typename T>
void AppendInteger(std::string& out, T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        // JSON has no NaN or infinity; 0 keeps the document valid.
        out.push_back('0');
        return;
    }
    // to_chars with general format and a precision is printf "%.17g" in the C locale,
    // so the decimal separator never follows the user's locale.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view bytes) {
    if (bytes.size() > kShortText) {
        AppendLongJsonString(out, bytes.data(), bytes.size());
        return;
    }
    char buffer[kShortBuffer];
    out.append(buffer, static_cast<std::size_t>(QuotedInto(buffer, bytes) - buffer));
}

void AppendJsonValue(std::string& out, const Json& value, int indent, int depth) {
    switch (value.GetKind()) {
        case Json::Kind::Null:
            out.append("null", 4);
            return;
        case Json::Kind::Bool:
            if (value.AsBool()) {
                out.append("true", 4);
            } else {
                out.append("false", 5);
            }
            return;
        case Json::Kind::Int64:
            AppendInteger(out, value.AsInt64());
            return;
        case Json::Kind::Uint64:
            AppendInteger(out, value.AsUint64());
            return;
        case Json::Kind::Double:
            AppendDouble(out, value.AsDouble());
            return;
        case Json::Kind::String:
            AppendJsonString(out, value.StringView());
            return;
        case Json::Kind::Array: {
            const Json::Array& array = value.AsArray();
            if (array.empty()) {
                out.append("[]", 2);
                return;
            }
            out.push_back('[');
            bool first = true;
            for (const Json& element : array) {
                if (!first) out.push_back(',');
                first = false;
                if (indent > 0) AppendNewLine(out, indent, depth + 1);
                AppendJsonValue(out, element, indent, depth + 1);
            }
            if (indent > 0) AppendNewLine(out, indent, depth);
            out.push_back(']');
            return;
        }
        case Json::Kind::Object: {
            const Json::Object& object = value.AsObject();
            if (object.empty()) {
                out.append("{}", 2);
                return;
            }
            out.push_back('{');
            bool first = true;
            for (const auto& [key, member] : object) {
                if (indent > 0) {
                    if (!first) out.push_back(',');
                    AppendNewLine(out, indent, depth + 1);
                    AppendJsonString(out, key);
                    out.append(": ", 2);
                } else if (key.size() > kShortText) {
                    if (!first) out.push_back(',');
                    AppendLongJsonString(out, key.data(), key.size());
                    out.push_back(':');
                } else {
                    // Key and value in one append where the value is a short scalar, as most are.
                    char buffer[kShortMemberBuffer];
                    char* end = buffer;
                    if (!first) *end++ = ',';
                    end = QuotedInto(end, key);
                    *end++ = ':';
                    first = false;
                    if (char* written = ShortScalarInto(end, member)) {
                        out.append(buffer, static_cast<std::size_t>(written - buffer));
                        continue;
                    }
                    out.append(buffer, static_cast<std::size_t>(end - buffer));
                }
                first = false;
                AppendJsonValue(out, member, indent, depth + 1);
            }
            if (indent > 0) AppendNewLine(out, indent, depth);
            out.push_back('}');
            return;
        }
    }
}

std::string Json::Dump(int indent) const {
    std::string out;
    out.reserve(256);
    if (indent < 0) indent = 0;
    AppendJsonValue(out, *this, indent, 0);
    if (indent > 0) out.push_back('\n');
    return out;
}

}  // namespace wn::platform
