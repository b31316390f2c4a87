#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace atelier::host {

// The most a data file, a level description or a save may hold: far above any real one, low
// enough that a wrong file (a disk image, /dev/zero) fails at once instead of filling memory.
inline constexpr std::uintmax_t kMaxTextFileBytes = std::uintmax_t{16} << 20;

// Reads a whole text file. Only a regular file is read, so a FIFO, a device or a directory
// cannot block or flood the program. It raises core::Error with what is wrong with the file
// ("does not exist", "is not a regular file", ...).
std::string readTextFile(const std::filesystem::path& file, std::uintmax_t limit = kMaxTextFileBytes);

// A folder held open, so files below it are opened by their path from it: one system call a
// file, where checking a path link by link takes one a component.
class OpenFolder {
public:
    explicit OpenFolder(const std::filesystem::path& folder);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // The folder at `relative`, opened the same way and listable; not open when it cannot be
    // opened so, and then what is below it is read by its path.
    OpenFolder below(const std::string& relative) const;
    struct Entry {
        std::string name;
        bool folder;  // a folder, or a link to one
    };
    // What the folder holds, nullopt when it cannot be listed this way.
    std::optional<std::vector<Entry>> list() const;

    // Whether `relative` leads to something below the folder without leaving it on the way (no
    // link pointing out, no absolute link); nullopt when that cannot be told this way (the
    // system cannot open a file so, or the way leaves the folder), and the caller must check the
    // path itself. A path that ends at nothing is below the folder.
    std::optional<bool> staysBelow(const std::string& relative) const;
    // Whether something is at `relative` (a link counts by what it leads to), as
    // std::filesystem::exists tells; nullopt when the folder is not open.
    std::optional<bool> holds(const std::string& relative) const;
    // The whole text of the regular file at `relative`, opened without leaving the folder;
    // nullopt when it is not read this way (anything amiss: absent, not a regular file, too
    // large, unreadable), so that the caller reads it by its path and reports what is wrong.
    std::optional<std::string> read(const std::string& relative, std::uintmax_t limit = kMaxTextFileBytes) const;
    // `read` for each of `relatives`, in order. The files are closed a batch at a time, which
    // takes one system call a batch instead of one a file.
    std::vector<std::optional<std::string>> readAll(const std::vector<std::string>& relatives, std::uintmax_t limit = kMaxTextFileBytes) const;

private:
    explicit OpenFolder(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace atelier::host
