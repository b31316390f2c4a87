#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Runtime.hpp"
#include "host/textFile.hpp"

namespace atelier::core::expr {
class Module;
}

namespace atelier::host {

// Runs data modules from the content folder. A module path is relative to the folder, has no
// extension and may use slashes or backslashes: "chapters/season02/chapter01/level03/level" is
// the file "<content>/chapters/season02/chapter01/level03/level.tbl". A path that would leave
// the folder (a "..", an absolute path, a link pointing outside) is refused.
class ModuleLoader {
public:
    static constexpr std::string_view kExtension = ".tbl";

    ModuleLoader(core::Runtime& runtime, std::filesystem::path contentDir);
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    const std::filesystem::path& contentDir() const { return contentDir_; }

    // A module that holds logic: a C++ function run in place of a file of the same path.
    void registerModule(std::string_view modulePath, core::Function::Native fn);

    // Runs a module against the globals and gives its returned values (none without `return`).
    core::Values run(std::string_view modulePath, const core::Values& args = {});
    // Runs the module's file even where a C++ module of that path stands in for it: a C++
    // module runs the data of its own file this way before it adds its logic.
    core::Values runFile(std::string_view modulePath);
    // The text of a module's file when it can be read at once from the content folder held
    // open; nothing when it must go the way `run` takes (which says what is wrong with it).
    std::optional<std::string> readModuleText(std::string_view modulePath) const;
    // The content folder, held open.
    const OpenFolder& folder() const { return folder_; }
    // `run` for a module whose file's text was read with `readModuleText`.
    core::Values runText(std::string_view modulePath, std::string text);
    // What counts as a module's file being there: a regular file, or anything of that name.
    enum class Present { AsFile, AsAnything };
    // `run` when the module's file is there, nothing when it is not; a file read at once from
    // the folder held open is not looked for first.
    std::optional<core::Values> runIfPresent(std::string_view modulePath, Present present = Present::AsFile);
    // The module ready to run: syntax errors are raised now, as `loadfile` does.
    core::FunctionPtr chunk(std::string_view modulePath);
    // Installs `Brim.loadfile(path, arg)`, the one way data loads a module.
    void installLoadfile();

    // The file a module path names, checked to lie inside the content folder.
    std::filesystem::path fileFor(std::string_view modulePath) const;
    // The file's name as messages give it (the content folder as it was given, then the path).
    std::string displayName(std::string_view modulePath) const;

    // "chapters/season02/chapter01/level03/level" for any spelling of that path.
    static std::string normalize(std::string_view modulePath);
    // A path pattern with {0}, {1}, ... replaced by the arguments: "locations\{0}\layout".
    static std::string formatPath(std::string_view pattern, const std::vector<std::string>& args);

private:
    // Both take a normalized module path.
    std::string shownName(const std::string& rel) const { return shownPrefix_ + rel + std::string(kExtension); }
    std::shared_ptr<const core::expr::Module> compileFile(const std::string& rel) const;
    std::shared_ptr<const core::expr::Module> compileText(const std::string& rel, const std::string& text) const;
    core::Values runCompiled(const std::string& modulePath, const core::expr::Module& module);

    core::Runtime& runtime_;
    std::filesystem::path contentDir_;
    std::filesystem::path canonicalDir_;
    OpenFolder folder_;
    std::string shownPrefix_;  // what comes before a module's file name in messages
    std::unordered_map<std::string, core::Function::Native> natives_;
    std::vector<std::string> running_;  // the file modules being run, outermost first
};

}  // namespace atelier::host
