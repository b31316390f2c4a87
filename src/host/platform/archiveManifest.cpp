/*
 * Reads an archive's manifest and compares the files in the folder with it. checkArchive() drives
 * the rest: readManifest() parses and vets the lines, then each entry goes through checks of
 * location, presence, size and checksum, and the first problem ends the run. The lower functions
 * raise errors, while checkArchive() turns those into text for its caller.
 */
#include "host/platform/archiveManifest.hpp"

#include <charconv>
#include <fstream>

#include "core/Error.hpp"

namespace atelier::host {
namespace fs = std::filesystem;
namespace {

// A manifest name must stay inside the archive folder whatever it says.
bool isSafeName(const std::string& name) {
    if (name.empty()) return false;
    const fs::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const fs::path& part : p) {
        // Refuses ".." at any depth, as in "a/../b", and also a trailing slash, which yields an
        // empty last part.
        if (part == ".." || part.empty()) return false;
    }
    return true;
}

template <class N>
bool parseNumber(std::string_view text, N& out, int base) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    // The whole text must be used up: "12x" stops at the x and is refused, as is an empty field or
    // a number too large for the type.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<ManifestEntry> readManifest(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw core::Error("cannot read the archive manifest " + file.string());
    std::vector<ManifestEntry> entries;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The file is opened in binary mode, so a Windows line ending leaves a '\r' that would
        // otherwise become part of the name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::string where = file.string() + ":" + std::to_string(number) + ": ";
        const auto s1 = line.find(' ');
        const auto s2 = s1 == std::string::npos ? s1 : line.find(' ', s1 + 1);
        ManifestEntry e;
        // The test for a missing second space comes first, so the substr calls run only with valid
        // positions. "12 ff a b.txt" gives size 12, checksum 255 and the name "a b.txt", since the
        // name is the rest of the line and may hold spaces.
        if (s2 == std::string::npos || !parseNumber(std::string_view(line).substr(0, s1), e.size, 10) ||
            !parseNumber(std::string_view(line).substr(s1 + 1, s2 - s1 - 1), e.checksum, 16)) {
            throw core::Error(where + "expected '<size> <checksum> <name>', got '" + line + "'");
        }
        e.name = line.substr(s2 + 1);
        if (!isSafeName(e.name)) throw core::Error(where + "bad file name '" + e.name + "'");
        entries.push_back(std::move(e));
    }
    return entries;
}

std::uint64_t fileChecksum(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw core::Error("cannot read " + file.string());
    std::uint64_t h = 14695981039346656037ull;
    char buf[8192];
    // The last block is usually short: read() then reports failure although gcount() is above
    // zero, and those bytes still have to be hashed.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            // The cast keeps bytes above 127 from being sign-extended into the upper bits. FNV-1a
            // needs the xor before the multiplication; swapped, the sums would no longer match.
            h ^= static_cast<unsigned char>(buf[i]);
            h *= 1099511628211ull;
        }
    }
    return h;
}

std::string checkArchive(const fs::path& folder) {
    try {
        const fs::path manifest = folder / kManifestName;
        if (!fs::is_regular_file(manifest)) return "no manifest in " + folder.string();
        const fs::path root = fs::canonical(folder);
        for (const ManifestEntry& e : readManifest(manifest)) {
            const fs::path file = folder / e.name;
            std::error_code ec;
            // The name check sees only text. Resolving the path also follows symbolic links, so a
            // link that leads out of the folder shows up as a relative path starting with "..".
            const fs::path real = fs::weakly_canonical(file, ec);
            const auto rel = real.lexically_relative(root);
            if (ec || rel.empty() || *rel.begin() == "..") return "file outside the archive: " + e.name;
            if (!fs::is_regular_file(file)) return "missing file: " + e.name;
            // Comparing sizes first avoids reading a whole file that cannot match.
            if (fs::file_size(file) != e.size) {
                return "size of " + e.name + " is " + std::to_string(fs::file_size(file)) + ", manifest says " + std::to_string(e.size);
            }
            if (fileChecksum(file) != e.checksum) return "checksum of " + e.name + " does not match the manifest";
        }
        return {};
    } catch (const core::Error& e) {
        return e.what();
    } catch (const fs::filesystem_error& e) {
        return e.what();
    }
}

}  // namespace atelier::host
