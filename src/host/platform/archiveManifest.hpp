#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace atelier::host {

// The file an archive folder lists its contents in: one line per file, "<size> <checksum> <name>",
// the checksum 64-bit FNV-1a in hexadecimal, the name relative to the folder; blank lines and
// lines starting with '#' are skipped.
inline constexpr const char* kManifestName = "manifest.txt";

struct ManifestEntry {
    std::string name;
    std::uintmax_t size = 0;
    std::uint64_t checksum = 0;
};

// Raises core::Error naming the file and the line for a malformed line or a name that would
// leave the folder.
std::vector<ManifestEntry> readManifest(const std::filesystem::path& file);

// 64-bit FNV-1a over the file's bytes. Raises core::Error when the file cannot be read.
std::uint64_t fileChecksum(const std::filesystem::path& file);

// Empty when every file the manifest lists is in the folder with its size and checksum;
// otherwise what is wrong, naming the file.
std::string checkArchive(const std::filesystem::path& folder);

}  // namespace atelier::host
