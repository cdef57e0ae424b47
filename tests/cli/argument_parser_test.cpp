/*
 * Pins the text-to-value conversions used for flag values. TryParseInt64 and TryParseDouble each
 * accept one strict grammar, and ConvertFlagValue picks a conversion by schema kind, producing
 * either a Json value or a message that names the flag.
 */
#include "cli/argument_parser.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace wn::cli {
namespace {

using platform::Json;

// Leading whitespace and a single sign are accepted, but trailing characters are not. Values one
// past either int64 limit are rejected rather than clamped, and leading zeros read as decimal.
TEST(TryParseInt64, StrictBaseTenGrammar) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    const Case cases[] = {
        {"7", true, 7},
        {"+7", true, 7},
        {" 7", true, 7},
        {"\t\n7", true, 7},
        {"-3", true, -3},
        {"007", true, 7},
        {"9223372036854775807", true, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", true, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"99999999999999999999999", false, 0},
        {"7 ", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"--7", false, 0},
        {"+-7", false, 0},
        {"1.5", false, 0},
        {"1e3", false, 0},
        {"12abc", false, 0},
        {"0x10", false, 0},
        {"\xd9\xa3", false, 0},  // an Arabic-Indic digit
    };
    for (const Case& c : cases) {
        // The output is preset to 42, so a passing case proves the parser wrote the value.
        std::int64_t value = 42;
        EXPECT_EQ(TryParseInt64(c.text, &value), c.ok) << "[" << c.text << "]";
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// Decimal and hexadecimal forms with an optional exponent are accepted, but trailing whitespace, a
// comma and an empty mantissa or exponent are rejected. Overflow to infinity and underflow below
// the smallest normal double are both rejected, yet 0e-400 is accepted as exact zero.
TEST(TryParseDouble, StrictGrammarWhateverTheLocale) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"0.5", true, 0.5},
        {"-0.5", true, -0.5},
        {"+2", true, 2.0},
        {" 1e3", true, 1000.0},
        {"1.", true, 1.0},
        {".5", true, 0.5},
        {"5E-1", true, 0.5},
        {"0x1.8p1", true, 3.0},
        {"0X10", true, 16.0},
        {"1,5", false, 0},
        {"1.5 ", false, 0},
        {"", false, 0},
        {".", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"0x", false, 0},
        {"0x-1", false, 0},
        {"--1", false, 0},
        {"1e999", false, 0},
        {"-1e999", false, 0},
        // Underflow, to zero or to a subnormal value, is out of range too; the smallest normal value is not.
        {"1e-400", false, 0},
        {"1e-320", false, 0},
        {"-1e-320", false, 0},
        {"4.9e-324", false, 0},
        {"0x1p-1070", false, 0},
        {"2.2250738585072014e-308", true, 2.2250738585072014e-308},
        {"-2.2250738585072014e-308", true, -2.2250738585072014e-308},
        {"0e-400", true, 0.0},
        {"-0", true, 0.0},
        {"abc", false, 0},
    };
    for (const Case& c : cases) {
        double value = 42;
        EXPECT_EQ(TryParseDouble(c.text, &value), c.ok) << "[" << c.text << "]";
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // Spelled-out NaN and infinity are accepted, even though digits that overflow to infinity are
    // not.
    double value = 0;
    ASSERT_TRUE(TryParseDouble("nan", &value));
    EXPECT_TRUE(std::isnan(value));
    ASSERT_TRUE(TryParseDouble("-Infinity", &value));
    EXPECT_TRUE(std::isinf(value) && value < 0);
}

// A locale with a decimal comma must not change what a number is.
TEST(TryParseDouble, IgnoresTheProcessLocale) {
    // The locale name is copied before switching because a later setlocale call may overwrite the
    // buffer the returned pointer refers to. The locale is restored before the skip, so the
    // process is never left changed.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // A POSIX-style name is tried first, then a Windows-style one. If neither exists, the
    // assertions still run under the original locale and the test is then marked skipped.
    const bool switched =
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "German_Germany.1252");
    double value = 0;
    EXPECT_TRUE(TryParseDouble("0.25", &value));
    EXPECT_EQ(value, 0.25);
    EXPECT_FALSE(TryParseDouble("0,25", &value));
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched) GTEST_SKIP() << "no decimal-comma locale installed";
}

// Booleans accept only the six lowercase spellings. Integer and number reject empty text. Object
// and array must parse as JSON of exactly that kind, and a string takes the text as given, even
// when it is empty or looks like a flag.
TEST(ConvertFlagValue, ByKind) {
    struct Case {
        const char* value;
        const char* kind;
        bool ok;
        const char* json;  // compact text of the value, or the message
    };
    const Case cases[] = {
        {"yes", "boolean", true, "true"},
        {"1", "boolean", true, "true"},
        {"no", "boolean", true, "false"},
        {"0", "boolean", true, "false"},
        {"True", "boolean", false, "--flag must be true, false, yes, no, 1, or 0"},
        {"", "boolean", false, "--flag must be true, false, yes, no, 1, or 0"},
        {"-12", "integer", true, "-12"},
        {"1.5", "integer", false, "--flag must be a whole number"},
        {"", "integer", false, "--flag must be a whole number"},
        {"2.5", "number", true, "2.5"},
        {"7", "number", true, "7.0"},
        {"", "number", false, "--flag must be a number"},
        {"{\"a\":1}", "object", true, "{\"a\":1}"},
        {"[1]", "object", false, "--flag must be a JSON object"},
        {"[1,2]", "array", true, "[1,2]"},
        {"{}", "array", false, "--flag must be a JSON array"},
        {"", "string", true, "\"\""},
        {"--other", "string", true, "\"--other\""},
    };
    for (const Case& c : cases) {
        Json out;
        std::string error;
        ASSERT_EQ(ConvertFlagValue(c.value, "--flag", c.kind, &out, &error), c.ok) << c.value << " " << c.kind;
        if (c.ok) {
            Json expected;
            ASSERT_TRUE(Json::Parse(c.json, &expected));
            EXPECT_EQ(out, expected) << c.value;
            // The kind check makes "7" read as a number come out the same kind as the parsed 7.0,
            // not as an integer.
            EXPECT_EQ(out.GetKind(), expected.GetKind()) << c.value;
        } else {
            EXPECT_EQ(error, c.json);
        }
    }
    Json out;
    std::string error;
    // For malformed JSON the message is the flag and fixed wording followed by the parser's
    // detail, so only the prefix is checked.
    ASSERT_FALSE(ConvertFlagValue("{", "--curve-json", "object", &out, &error));
    EXPECT_EQ(error.rfind("--curve-json must be a JSON object: ", 0), 0u) << error;
}

}  // namespace
}  // namespace wn::cli
