/*
 * Writes saves so that an interrupted or failed write leaves the earlier file in place, and reads
 * them back with a fallback to the backup. `write` goes through a temporary file and renames;
 * `read` tries the main file, then the backup, moving aside each one that fails. Both share
 * `trusted_`, which decides whether the file on disk may become the next backup.
 */
#include "host/settings/SaveFolder.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Error.hpp"
#include "host/textFile.hpp"

namespace atelier::host {
namespace fs = std::filesystem;
namespace {

fs::path withSuffix(const fs::path& file, const std::string& suffix) { return fs::path(file.string() + suffix); }

std::string readText(const fs::path& file) { return readTextFile(file); }

}  // namespace

SaveFolder::SaveFolder(fs::path dir, Log& log) : dir_(std::move(dir)), log_(log) {}

bool SaveFolder::write(const std::string& name, const std::string& text) {
    const fs::path file = pathOf(name);
    const fs::path temp = withSuffix(file, ".tmp");
    try {
        fs::create_directories(dir_);
        {
            // The inner block closes the stream before the file is renamed. The flush comes before
            // the check because a full disk may show up only when buffered text is written out.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << text;
            out.flush();
            if (!out) throw core::Error("cannot write " + temp.string());
        }
        // A file that was neither read successfully nor written by this object is replaced without
        // becoming the backup, so an existing ".bak" survives.
        if (fs::exists(file) && trusted_.count(name)) {
            // The backup too is replaced by a rename, so a crash leaves an old one, never half of one.
            const fs::path backupTemp = withSuffix(file, ".bak.tmp");
            // A copy rather than a move: the main file stays in place until the final rename
            // replaces it.
            fs::copy_file(file, backupTemp, fs::copy_options::overwrite_existing);
            fs::rename(backupTemp, withSuffix(file, ".bak"));
        }
        fs::rename(temp, file);
        trusted_.insert(name);
        log_.record("save.written", file.string());
        return true;
    } catch (const std::exception& e) {
        // The error_code overload keeps a failed clean-up from throwing out of the handler.
        std::error_code ignored;
        fs::remove(temp, ignored);
        log_.record("save.failed", file.string(), e.what());
        return false;
    }
}

bool SaveFolder::tryRead(const fs::path& file, const Decoder& decode) {
    try {
        // A failure to read and a refusal by `decode` end in the same handler, so either one gets
        // the file moved aside.
        decode(readText(file));
        return true;
    } catch (const std::exception& e) {
        const fs::path aside = keepAside(file);
        log_.record("save.corrupt", file.string(), std::string(e.what()) + "; kept as " + aside.string());
        return false;
    }
}

SaveFolder::Source SaveFolder::read(const std::string& name, const Decoder& decode) {
    const fs::path file = pathOf(name);
    const fs::path backup = withSuffix(file, ".bak");
    std::error_code ec;
    // A leftover temporary file is reported but not read; the next `write` of this name truncates
    // it.
    if (fs::exists(withSuffix(file, ".tmp"), ec)) log_.record("save.unfinished", withSuffix(file, ".tmp").string());
    const bool hadMain = fs::exists(file, ec);
    if (hadMain && tryRead(file, decode)) {
        trusted_.insert(name);
        return Source::Main;
    }
    // Reached when the main file is missing or was just refused. The name is not added to
    // `trusted_`, since what passed the check is the backup, not the main file.
    if (fs::exists(backup, ec) && tryRead(backup, decode)) {
        log_.record("save.fromBackup", backup.string(), file.string());
        return Source::Backup;
    }
    return Source::None;
}

fs::path SaveFolder::keepAside(const fs::path& file) {
    std::error_code ec;
    // With ".corrupt-1" already present, the file becomes ".corrupt-2", so earlier rejects are
    // kept.
    for (int n = 1;; ++n) {
        const fs::path aside = withSuffix(file, ".corrupt-" + std::to_string(n));
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        if (ec) log_.record("save.keepAsideFailed", file.string(), ec.message());
        return aside;
    }
}

fs::path defaultSaveFolder() {
    // An empty or relative XDG_DATA_HOME is ignored and HOME is tried next. With neither usable,
    // the folder is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "atelier";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "atelier";
    return fs::path("atelier-data");
}

}  // namespace atelier::host
