#pragma once
// Request ids as the client wrote them. A number id comes back as the text that was sent, even where
// the JSON model would write it otherwise (1.0, 1e2, -0, a number beyond 64 bits); and the id of a
// line too long to be read is found by a scan that keeps nothing else of it.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace wn::automation {

// Finds the value of the top-level "id" member of one JSON object fed in pieces, keeping only that
// value's text (at most kMaxIdBytes) and a few bytes of the member name under test. A later "id"
// replaces an earlier one, as in the parser; text that is not an object has no id.
class RequestIdScanner {
  public:
    static constexpr std::size_t kMaxIdBytes = 1024;

    void Feed(std::string_view bytes);
    // The text of the last "id" value seen whole; empty when there was none.
    const std::string& IdText() const { return found_; }

  private:
    enum class State { Start, ExpectKey, InKey, KeyEscape, KeyHex, AfterKey, BeforeValue, InValue, AfterValue, Done };

    void KeepKeyByte(unsigned value);
    void Keep(std::string_view bytes);
    void EndValue();

    State state_ = State::Start;
    std::size_t markBytes_ = 0;  // bytes of a leading byte order mark seen; 3 once anything else came
    // The member name under test: its first bytes, and whether it already differs from "id".
    std::string key_;
    bool keyOther_ = false;
    unsigned hexValue_ = 0;
    int hexLeft_ = 0;
    // The value being read: nesting depth inside it, string state, and whether it is a bare word.
    int depth_ = 0;
    bool inString_ = false;
    bool escape_ = false;
    bool scalar_ = false;
    bool capturing_ = false;
    bool overflow_ = false;
    std::string capture_;
    std::string found_;
};

// The id to answer a request with, from the text of its "id" value: the parsed value, or for a number
// written otherwise than the JSON writer would write it, that exact text. Null when the text is empty
// or not one JSON value.
platform::Json RequestIdFromText(std::string_view text);

// Where a parsed request carries a number id whose written form could differ from what was sent, the
// id is replaced by its exact text from the line.
void KeepExactRequestId(std::string_view line, platform::Json& message);

// An id held as exact number text: a value no parsed message can hold (the parser never yields a
// NaN), so a client's own id is never mistaken for one.
platform::Json ExactNumberId(std::string text);
// The exact text of such an id; empty for any other value.
std::string_view ExactNumberIdText(const platform::Json& id);
// The id as the parser reads it: the number for an exact-text id, else the id itself.
platform::Json ParsedRequestId(const platform::Json& id);

}  // namespace wn::automation
