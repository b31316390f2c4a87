/*
 * Gives each test a directory path of its own under the system temp folder, cleared before and
 * after the test. The folder itself does not exist until writeFile first creates it, so a test can
 * also start from a missing folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace atelier::host {

// A fresh save folder per test, removed afterwards.
class SaveFolderFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs of the same test at once from deleting each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("atelier-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void writeFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string readFile(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) { return std::filesystem::exists(dir / name); }
};

}  // namespace atelier::host
