#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "host/Log.hpp"

namespace atelier::host {

// The folder the engine keeps its saves in (settings and player profiles). A file is written
// through a temporary file and a rename, keeping the file it replaces as "<name>.bak"; a file
// that cannot be read back is reported with its path, renamed aside to "<name>.corrupt-<n>"
// and the previous save is used instead. Nothing is ever overwritten unseen.
class SaveFolder {
public:
    SaveFolder(std::filesystem::path dir, Log& log);

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path pathOf(const std::string& name) const { return dir_ / name; }

    // False, with the failure in the log, when the file could not be written; the previous
    // file is then untouched.
    bool write(const std::string& name, const std::string& text);

    // Hands the file's text to `decode`, which raises an error for a text it refuses.
    enum class Source { None, Main, Backup };
    using Decoder = std::function<void(const std::string& text)>;
    // The save itself, else its backup; None when neither exists or neither could be read.
    Source read(const std::string& name, const Decoder& decode);

    // Renames a file aside to "<file>.corrupt-<n>" with the first free n; gives the new path.
    std::filesystem::path keepAside(const std::filesystem::path& file);

private:
    bool tryRead(const std::filesystem::path& file, const Decoder& decode);

    std::filesystem::path dir_;
    Log& log_;
    // The saves whose file on disk is known good: read and checked here, or written here. Only
    // such a file becomes the backup, so a bad save never pushes out the last good one.
    std::set<std::string> trusted_;
};

// "$XDG_DATA_HOME/atelier", else "$HOME/.local/share/atelier", else "atelier-data".
std::filesystem::path defaultSaveFolder();

}  // namespace atelier::host
