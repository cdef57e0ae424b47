#include "automation/mcp_request_id.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace wn::automation {

using platform::Json;

namespace {

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The position of the first quotation mark or backslash at or after from, or the size.
std::size_t NextQuoteOrBackslash(std::string_view bytes, std::size_t from) {
    const auto found = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(),
                                    [](char c) { return c == '"' || c == '\\'; });
    return static_cast<std::size_t>(found - bytes.begin());
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte an escape letter stands for; 0 for "u" and for letters that are not escapes.
char EscapedByte(char letter) {
    switch (letter) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case '/':
            return '/';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return 0;
    }
}

constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

}  // namespace

void RequestIdScanner::KeepKeyByte(unsigned value) {
    // Only "id" matters: a name longer than that, or with any byte beyond ASCII, is some other name.
    if (value >= 0x80 || key_.size() >= 2) {
        keyOther_ = true;
        return;
    }
    key_.push_back(static_cast<char>(value));
}

void RequestIdScanner::Keep(std::string_view bytes) {
    if (!capturing_ || overflow_) return;
    if (capture_.size() + bytes.size() > kMaxIdBytes) {
        overflow_ = true;
        capture_.clear();
        return;
    }
    capture_.append(bytes);
}

void RequestIdScanner::EndValue() {
    if (capturing_ && !overflow_) found_ = std::move(capture_);
    capturing_ = false;
    capture_.clear();
    state_ = State::AfterValue;
}

void RequestIdScanner::Feed(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t size = bytes.size();
    while (i < size && state_ != State::Done) {
        const char c = bytes[i];
        switch (state_) {
            case State::Start:
                // A byte order mark may lead, as the parser allows.
                if (markBytes_ < 3 && static_cast<unsigned char>(c) == kByteOrderMark[markBytes_]) {
                    ++markBytes_;
                    ++i;
                } else if (IsJsonSpace(c)) {
                    markBytes_ = 3;
                    ++i;
                } else {
                    state_ = c == '{' ? State::ExpectKey : State::Done;
                    ++i;
                }
                break;
            case State::ExpectKey:
                if (IsJsonSpace(c)) {
                    ++i;
                } else if (c == '"') {
                    key_.clear();
                    keyOther_ = false;
                    state_ = State::InKey;
                    ++i;
                } else {
                    state_ = State::Done;  // the end of the object, or not JSON
                }
                break;
            case State::InKey: {
                const std::size_t stop = NextQuoteOrBackslash(bytes, i);
                if (stop - i + key_.size() > 2) {
                    keyOther_ = true;
                } else {
                    for (std::size_t k = i; k < stop; ++k) KeepKeyByte(static_cast<unsigned char>(bytes[k]));
                }
                i = stop;
                if (i < size) {
                    state_ = bytes[i] == '"' ? State::AfterKey : State::KeyEscape;
                    ++i;
                }
                break;
            }
            case State::KeyEscape:
                if (c == 'u') {
                    hexValue_ = 0;
                    hexLeft_ = 4;
                    state_ = State::KeyHex;
                } else {
                    const char byte = EscapedByte(c);
                    if (byte == 0) keyOther_ = true;
                    KeepKeyByte(static_cast<unsigned char>(byte));
                    state_ = State::InKey;
                }
                ++i;
                break;
            case State::KeyHex: {
                const int digit = HexDigit(c);
                if (digit < 0) {
                    keyOther_ = true;
                    state_ = State::InKey;  // not this byte's business: it is read as part of the name
                    break;
                }
                hexValue_ = hexValue_ * 16 + static_cast<unsigned>(digit);
                ++i;
                if (--hexLeft_ == 0) {
                    KeepKeyByte(hexValue_);
                    state_ = State::InKey;
                }
                break;
            }
            case State::AfterKey:
                if (IsJsonSpace(c)) {
                    ++i;
                } else if (c == ':') {
                    capturing_ = !keyOther_ && key_ == "id";
                    overflow_ = false;
                    capture_.clear();
                    state_ = State::BeforeValue;
                    ++i;
                } else {
                    state_ = State::Done;
                }
                break;
            case State::BeforeValue:
                if (IsJsonSpace(c)) {
                    ++i;
                    break;
                }
                depth_ = 0;
                inString_ = false;
                escape_ = false;
                scalar_ = c != '"' && c != '{' && c != '[';
                state_ = State::InValue;
                break;
            case State::InValue:
                if (inString_) {
                    if (escape_) {
                        escape_ = false;
                        Keep(bytes.substr(i, 1));
                        ++i;
                        break;
                    }
                    const std::size_t stop = NextQuoteOrBackslash(bytes, i);
                    Keep(bytes.substr(i, stop - i));
                    i = stop;
                    if (i == size) break;
                    Keep(bytes.substr(i, 1));
                    ++i;
                    if (bytes[stop] == '\\') {
                        escape_ = true;
                    } else {
                        inString_ = false;
                        if (depth_ == 0) EndValue();  // a string value ends with its closing quote
                    }
                    break;
                }
                if (scalar_) {
                    if (IsJsonSpace(c) || c == ',' || c == '}' || c == ']' || c == '{' || c == '[' || c == '"' ||
                        c == ':') {
                        EndValue();  // the byte after the word is the next state's
                    } else {
                        Keep(bytes.substr(i, 1));
                        ++i;
                    }
                    break;
                }
                Keep(bytes.substr(i, 1));
                ++i;
                if (c == '"') {
                    inString_ = true;
                } else if (c == '{' || c == '[') {
                    ++depth_;
                } else if (c == '}' || c == ']') {
                    if (--depth_ == 0) EndValue();
                }
                break;
            case State::AfterValue:
                if (IsJsonSpace(c)) {
                    ++i;
                } else if (c == ',') {
                    state_ = State::ExpectKey;
                    ++i;
                } else {
                    state_ = State::Done;  // the closing brace, or not JSON
                }
                break;
            case State::Done:
                break;
        }
    }
}

namespace {

// Whether a number id read from its text could be written back otherwise: an integer token comes back
// the same except -0; a token with a fraction or an exponent, or beyond 64 bits, is held as a double.
bool MayBeWrittenOtherwise(const Json& id) {
    if (id.GetKind() == Json::Kind::Double) return true;
    return id.GetKind() == Json::Kind::Int64 && id.AsInt64() == 0;
}

}  // namespace

Json RequestIdFromText(std::string_view text) {
    Json id;
    if (text.empty() || !Json::Parse(text, &id)) return Json();
    if (id.IsNumber() && MayBeWrittenOtherwise(id) && id.Dump() != text) return ExactNumberId(std::string(text));
    return id;
}

void KeepExactRequestId(std::string_view line, Json& message) {
    if (!message.IsObject()) return;
    const Json& id = message.Get("id");
    if (!id.IsNumber() || !MayBeWrittenOtherwise(id)) return;
    RequestIdScanner scanner;
    scanner.Feed(line);
    const std::string& text = scanner.IdText();
    if (text.empty() || text == id.Dump()) return;
    // The scan and the parser agree on which member is the id; the check keeps that promise cheap to trust.
    Json scanned;
    if (!Json::Parse(text, &scanned) || !(scanned == id)) return;
    message.Set("id", ExactNumberId(text));
}

Json ExactNumberId(std::string text) {
    Json id = Json::MakeArray();
    id.PushBack(std::numeric_limits<double>::quiet_NaN());
    id.PushBack(std::move(text));
    return id;
}

std::string_view ExactNumberIdText(const Json& id) {
    if (!id.IsArray() || id.Size() != 2) return {};
    const Json& mark = id.At(0);
    if (mark.GetKind() != Json::Kind::Double || !std::isnan(mark.AsDouble())) return {};
    return id.At(1).StringView();
}

Json ParsedRequestId(const Json& id) {
    const std::string_view text = ExactNumberIdText(id);
    if (text.empty()) return id;
    Json parsed;
    // The text was read by the parser once already; were it ever refused, the id keeps its own form
    // rather than turning into null, which names another request.
    if (!Json::Parse(text, &parsed)) return id;
    return parsed;
}

}  // namespace wn::automation
