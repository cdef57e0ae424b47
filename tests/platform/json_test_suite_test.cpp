// The published JSON parsing test suite: y_ files must parse, n_ files must be refused (except where
// this parser is lenient on purpose), i_ files may go either way but must not crash.

#include "platform/json.h"
#include "platform/path_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using wn::platform::Json;

std::filesystem::path SuiteFolder() {
    std::string folder = ZORV_TEST_DATA_DIR "/json_test_suite/test_parsing";
#ifdef _WIN32
    // Under Wine the host's root is drive Z:.
    if (!folder.empty() && folder[0] == '/') folder = "Z:" + folder;
#endif
    return wn::platform::PathFromUtf8(folder);
}

std::vector<std::filesystem::path> SuiteFiles(char prefix) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SuiteFolder())) {
        const std::string name = wn::platform::PathToUtf8(entry.path().filename());
        if (name.size() > 2 && name[0] == prefix && name[1] == '_') files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Name(const std::filesystem::path& path) {
    return wn::platform::PathToUtf8(path.filename());
}

// Texts of the n_ group this parser accepts on purpose: bytes inside a string are kept as they stand.
const std::map<std::string, std::string> kAcceptedOnPurpose = {
    {"n_string_unescaped_ctrl_char.json", "a raw control byte (NUL) inside a string is kept"},
    {"n_string_unescaped_newline.json", "a raw line feed inside a string is kept"},
    {"n_string_unescaped_tab.json", "a raw tab inside a string is kept"},
};

TEST(JsonTestSuite, EveryYesFileParses) {
    const auto files = SuiteFiles('y');
    ASSERT_GE(files.size(), 90u) << SuiteFolder();
    for (const auto& file : files) {
        Json value;
        std::string error;
        EXPECT_TRUE(Json::Parse(ReadBytes(file), &value, &error)) << Name(file) << ": " << error;
    }
}

TEST(JsonTestSuite, EveryNoFileIsRefusedUnlessAcceptedOnPurpose) {
    const auto files = SuiteFiles('n');
    ASSERT_GE(files.size(), 180u) << SuiteFolder();
    std::size_t acceptedOnPurpose = 0;
    for (const auto& file : files) {
        Json value("untouched");
        std::string error;
        const bool parsed = Json::Parse(ReadBytes(file), &value, &error);
        const auto lenient = kAcceptedOnPurpose.find(Name(file));
        if (lenient != kAcceptedOnPurpose.end()) {
            EXPECT_TRUE(parsed) << Name(file) << " should be accepted: " << lenient->second << "; got " << error;
            ++acceptedOnPurpose;
        } else {
            EXPECT_FALSE(parsed) << Name(file) << " was accepted as " << value.Dump();
            EXPECT_EQ(value.AsString(), "untouched") << Name(file);
            EXPECT_NE(error.find(" at byte "), std::string::npos) << Name(file) << ": " << error;
        }
    }
    EXPECT_EQ(acceptedOnPurpose, kAcceptedOnPurpose.size());
}

TEST(JsonTestSuite, ImplementationDefinedFilesDoNotCrash) {
    const auto files = SuiteFiles('i');
    ASSERT_GE(files.size(), 30u) << SuiteFolder();
    for (const auto& file : files) {
        Json value;
        std::string error;
        if (Json::Parse(ReadBytes(file), &value, &error)) {
            // Whatever was read can be written and read back.
            Json again;
            EXPECT_TRUE(Json::Parse(value.Dump(), &again, &error)) << Name(file) << ": " << error;
        } else {
            EXPECT_NE(error.find(" at byte "), std::string::npos) << Name(file) << ": " << error;
        }
    }
}

// What this parser chose for a few of the implementation-defined files.
TEST(JsonTestSuite, ChosenBehaviourOfImplementationDefinedFiles) {
    const std::map<std::string, std::string> expected = {
        {"i_structure_500_nested_arrays.json", "nesting too deep at byte 101"},
        {"i_structure_UTF-8_BOM_empty_object.json", "{}"},
        {"i_string_lone_second_surrogate.json", "[\"\xEF\xBF\xBD\"]"},
        // The parser keeps the byte; the writer gives U+FFFD for it, so what is written stays UTF-8.
        {"i_string_invalid_utf-8.json", "[\"\xEF\xBF\xBD\"]"},
        {"i_number_too_big_pos_int.json", "[1e+20]"},
        {"i_number_huge_exp.json", "number out of range at byte 136"},
        {"i_number_real_pos_overflow.json", "number out of range at byte 14"},
    };
    for (const auto& [name, result] : expected) {
        Json value;
        std::string error;
        const bool parsed = Json::Parse(ReadBytes(SuiteFolder() / name), &value, &error);
        EXPECT_EQ(parsed ? value.Dump() : error, result) << name;
    }
    Json value;
    ASSERT_TRUE(Json::Parse(ReadBytes(SuiteFolder() / "i_string_invalid_utf-8.json"), &value));
    EXPECT_EQ(value.At(0).StringView(), "\xFF");
}

}  // namespace
