/*
 * Checks that reading many files through one OpenFolder gives each text at its name's place, gives
 * nothing for names that are not regular files, and leaves the process with the same open
 * descriptors as before.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/textFile.hpp"

namespace atelier::host {
namespace {
namespace fs = std::filesystem;

// The iterator's own descriptor is counted too, but in every call alike, so two counts can be
// compared.
std::size_t openFiles() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST(OpenFolderTest, ReadsManyFilesInOrderAndClosesOnlyItsOwn) {
    const fs::path dir = fs::temp_directory_path() / ("atelier-open-folder-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.tbl");
    // Opening a fifo for reading normally waits for a writer, and none comes here, so readAll must
    // pass it without blocking.
    ASSERT_EQ(::mkfifo((dir / "fifo.tbl").c_str(), 0600), 0);
    // More files than one batch holds open, with what is not read among them.
    std::vector<std::string> names;
    for (int i = 0; i < 150; ++i) {
        names.push_back("f" + std::to_string(i) + ".tbl");
        std::ofstream(dir / names.back()) << "text " << i;
        if (i == 3) names.push_back("missing.tbl");
        if (i == 70) names.push_back("folder.tbl");
        if (i == 100) names.push_back("fifo.tbl");
    }
    const int other = ::open((dir / "f0.tbl").c_str(), O_RDONLY | O_CLOEXEC);  // opened elsewhere, kept open
    ASSERT_GE(other, 0);
    const std::size_t before = openFiles();
    {
        // The inner block ends the folder's life before the descriptors are counted again.
        const OpenFolder folder(dir);
        const std::vector<std::optional<std::string>> texts = folder.readAll(names);
        ASSERT_EQ(texts.size(), names.size());
        // Counts only the real files, as the other names shift the positions: f4.tbl is at index
        // 5.
        int next = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == "missing.tbl" || names[i] == "folder.tbl" || names[i] == "fifo.tbl") {
                EXPECT_FALSE(texts[i].has_value()) << names[i];
                continue;
            }
            ASSERT_TRUE(texts[i].has_value()) << names[i];
            EXPECT_EQ(*texts[i], "text " + std::to_string(next++));
        }
    }
    EXPECT_EQ(openFiles(), before);
    char c = 0;
    // Reading a byte proves that this descriptor is still open; an equal count alone would not.
    EXPECT_EQ(::read(other, &c, 1), 1);
    ::close(other);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace atelier::host
