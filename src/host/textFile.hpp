#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace atelier::host {

// The most a data file, a level description or a save may hold: far above any real one, low
// enough that a wrong file (a disk image, /dev/zero) fails at once instead of filling memory.
inline constexpr std::uintmax_t kMaxTextFileBytes = std::uintmax_t{16} << 20;

// Reads a whole text file. Only a regular file is read, so a FIFO, a device or a directory
// cannot block or flood the program. It raises core::Error with what is wrong with the file
// ("does not exist", "is not a regular file", ...).
std::string readTextFile(const std::filesystem::path& file, std::uintmax_t limit = kMaxTextFileBytes);

}  // namespace atelier::host
