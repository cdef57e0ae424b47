/*
 * Tests derive from CrashFolderTest, work inside folder_, and use Write to put raw bytes into
 * files there. TearDown first gives the owner full rights on the folder, so a test that narrowed
 * its permissions does not keep remove_all from deleting it.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace wn::crash::testing {

class CrashFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // A random number in the name keeps folders from separate tests or runs apart.
        folder_ = std::filesystem::temp_directory_path() / ("zorv-crash-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // Cleanup errors are swallowed so that teardown never fails a test.
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
    void Write(const std::filesystem::path& path, const std::string& bytes) {
        // Binary mode writes the bytes exactly, with no newline translation.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::filesystem::path folder_;
};

}  // namespace wn::crash::testing
