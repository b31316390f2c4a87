/*
 * Turns module paths into .tbl files below one content folder, compiles them and runs them against
 * the runtime, unless a native function is registered for the path. Paths are normalized first,
 * because natives_ and running_ compare plain strings. File text comes from the open folder when
 * it can; otherwise compileFile goes through fileFor, which checks for links leading outside, and
 * reports what is wrong. File modules end up in runCompiled, which guards against recursion and
 * puts the file's name on errors.
 */
#include "host/content/ModuleLoader.hpp"

#include "host/textFile.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/expr/Expression.hpp"
#include "host/content/ContentError.hpp"

namespace atelier::host {
namespace fs = std::filesystem;
namespace {

// The parser's message without a leading "<file>:<line>:<column>: " it may already carry.
std::string bareMessage(const std::string& text, const std::string& file) {
    // With file "a.tbl", the text "a.tbl:3:7: bad token" gives "bad token". ContentError adds the
    // place again, so leaving it in would print it twice.
    if (text.rfind(file + ":", 0) != 0) return text;
    const auto sep = text.find(": ", file.size());
    return sep == std::string::npos ? text : text.substr(sep + 2);
}

// Compares whole path components, so "/content2" does not count as inside "/content", as it would
// by a plain string prefix.
bool isInside(const fs::path& path, const fs::path& dir) {
    auto p = path.begin();
    for (auto d = dir.begin(); d != dir.end(); ++d, ++p) {
        if (d->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *d) return false;
    }
    return true;
}

// The text before a file name in `(contentDir / rel).lexically_normal()`, for any rel made of
// plain names, so that messages spell a file as they always have without a path built per file.
std::string shownPrefixOf(const fs::path& contentDir) {
    // For "data/../content" the probe becomes "content/x", and cutting the "x" leaves "content/"
    // with its separator.
    const std::string probe = (contentDir / "x").lexically_normal().string();
    return probe.substr(0, probe.size() - 1);
}

}  // namespace

// Members are initialized in the order of their declaration, so contentDir_ already holds the
// moved path when folder_ and shownPrefix_ are built from it.
ModuleLoader::ModuleLoader(core::Runtime& runtime, fs::path contentDir)
    : runtime_(runtime), contentDir_(std::move(contentDir)), folder_(contentDir_), shownPrefix_(shownPrefixOf(contentDir_)) {
    std::error_code ec;
    if (!fs::is_directory(contentDir_, ec)) throw core::Error("content folder \"" + contentDir_.string() + "\" is not a folder");
    // Links are resolved here because fileFor compares against a resolved path; contentDir_ keeps
    // the given spelling for messages.
    canonicalDir_ = fs::canonical(contentDir_, ec);
    if (ec) throw core::Error("content folder \"" + contentDir_.string() + "\": " + ec.message());
}

// Registering a path again, in whatever spelling, replaces the earlier function.
void ModuleLoader::registerModule(std::string_view modulePath, core::Function::Native fn) { natives_[normalize(modulePath)] = std::move(fn); }

std::string ModuleLoader::normalize(std::string_view modulePath) {
    if (modulePath.find('\0') != std::string_view::npos) throw core::Error("module path holds a NUL character");
    std::string_view path = modulePath;
    // The size test leaves a bare ".tbl" alone, since cutting it would leave no name.
    if (path.size() > kExtension.size() && path.substr(path.size() - kExtension.size()) == kExtension) {
        path.remove_suffix(kExtension.size());
    }
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) {
        throw core::Error("module path \"" + std::string(modulePath) + "\" is absolute; module paths are relative to the content folder");
    }
    std::string out;
    out.reserve(path.size());
    std::size_t start = 0;
    // Splits at both kinds of slash and drops empty and "." parts, so "a\.\b//c.tbl" becomes
    // "a/b/c".
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && path[end] != '/' && path[end] != '\\') ++end;
        const std::string_view part = path.substr(start, end - start);
        // Refused even where the path would come back inside, as in "a/../b".
        if (part == "..") throw core::Error("module path \"" + std::string(modulePath) + "\" leaves the content folder");
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    if (out.empty()) throw core::Error("module path \"" + std::string(modulePath) + "\" names no module");
    return out;
}

std::string ModuleLoader::formatPath(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        // An unclosed brace and an empty "{}" are copied as plain text, and so is a pair holding
        // anything but digits.
        if (close == std::string_view::npos || close == i + 1) {
            out += pattern[i];
            continue;
        }
        const std::string_view index = pattern.substr(i + 1, close - i - 1);
        if (index.find_first_not_of("0123456789") != std::string_view::npos) {
            out += pattern[i];
            continue;
        }
        const std::size_t n = std::stoul(std::string(index));
        if (n >= args.size()) throw core::Error("path \"" + std::string(pattern) + "\" has no value for {" + std::string(index) + "}");
        out += args[n];
        // The loop's own step then passes the closing brace. The inserted argument is not scanned,
        // so braces within it stay as they are.
        i = close;
    }
    return out;
}

fs::path ModuleLoader::fileFor(std::string_view modulePath) const {
    const std::string rel = normalize(modulePath);
    fs::path file = contentDir_ / (rel + std::string(kExtension));
    // The open folder answers at once for a path that stays inside; the rest is checked link by link.
    if (folder_.staysBelow(rel + std::string(kExtension)) == true) return file;
    std::error_code ec;
    // Accepts a file that does not exist, so a missing module passes this check and is reported by
    // whoever reads it.
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) throw core::Error("module \"" + rel + "\": " + ec.message());
    if (!isInside(real, canonicalDir_)) throw ContentError(displayName(rel), "leads outside the content folder (to " + real.string() + ")");
    return file;
}

std::string ModuleLoader::displayName(std::string_view modulePath) const { return shownName(normalize(modulePath)); }

std::shared_ptr<const core::expr::Module> ModuleLoader::compileFile(const std::string& rel) const {
    std::string text;
    if (std::optional<std::string> read = folder_.read(rel + std::string(kExtension))) {
        text = std::move(*read);
    } else {
        // Read by its path, which checks the path and tells what is wrong with the file.
        const fs::path file = fileFor(rel);
        try {
            text = readTextFile(file);
        } catch (const core::Error& e) {
            const std::string why = e.what();
            // The reader's message is only a predicate such as "does not exist", so it gets a
            // subject here.
            throw ContentError(shownName(rel), why == "does not exist" ? "no such module file" : "the file " + why);
        }
    }
    return compileText(rel, text);
}

std::shared_ptr<const core::expr::Module> ModuleLoader::compileText(const std::string& rel, const std::string& text) const {
    const std::string shown = shownName(rel);
    try {
        return std::make_shared<const core::expr::Module>(core::expr::Module::compile(text, shown));
    } catch (const core::expr::ParseError& e) {
        throw ContentError(shown, bareMessage(e.what(), shown), e.line(), e.column(), e.near());
    }
}

core::Values ModuleLoader::runCompiled(const std::string& modulePath, const core::expr::Module& module) {
    // Modules have no way to stop a recursion, so a module loading itself is refused at once.
    if (std::find(running_.begin(), running_.end(), modulePath) != running_.end()) {
        // Loops through other modules are caught too: if a loads b and b loads a, a is still in
        // running_.
        throw core::Error("module \"" + modulePath + "\" loads itself");
    }
    running_.push_back(modulePath);
    // Pops on a throw as well; otherwise a module that failed once would be refused later as
    // loading itself.
    struct Pop {
        std::vector<std::string>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{running_};
    try {
        return module.run(runtime_);
    } catch (const core::Error& e) {
        // An error from a nested module is already a ContentError and passes through unchanged, so
        // the innermost file is the one named.
        throw ContentError::wrap(module.fileName(), e);
    }
}

core::Values ModuleLoader::run(std::string_view modulePath, const core::Values& args) {
    const std::string rel = normalize(modulePath);
    // The arguments reach native functions only; a file module runs without them.
    if (auto it = natives_.find(rel); it != natives_.end()) return it->second(args);
    return runCompiled(rel, *compileFile(rel));
}

// Skips natives_, so a native function can run the file of its own path without calling itself.
// Natives are not entered in running_, so the recursion check does not stop it either.
core::Values ModuleLoader::runFile(std::string_view modulePath) {
    const std::string rel = normalize(modulePath);
    return runCompiled(rel, *compileFile(rel));
}

std::optional<std::string> ModuleLoader::readModuleText(std::string_view modulePath) const {
    return folder_.read(normalize(modulePath) + std::string(kExtension));
}

core::Values ModuleLoader::runText(std::string_view modulePath, std::string text) {
    const std::string rel = normalize(modulePath);
    // A registered function still wins here, and the text is then dropped.
    if (auto it = natives_.find(rel); it != natives_.end()) return it->second({});
    return runCompiled(rel, *compileText(rel, text));
}

std::optional<core::Values> ModuleLoader::runIfPresent(std::string_view modulePath, Present present) {
    const std::string rel = normalize(modulePath);
    // A regular file read from below the folder is there by either test.
    if (std::optional<std::string> text = folder_.read(rel + std::string(kExtension))) return runText(rel, std::move(*text));
    std::error_code ec;
    const fs::path file = fileFor(rel);
    // A failed lookup counts as absent. The file decides even for a registered native: without a
    // file, the function is not called.
    if (!(present == Present::AsFile ? fs::is_regular_file(file, ec) : fs::exists(file, ec))) return std::nullopt;
    return run(rel);
}

core::FunctionPtr ModuleLoader::chunk(std::string_view modulePath) {
    const std::string rel = normalize(modulePath);
    if (auto it = natives_.find(rel); it != natives_.end()) return core::makeFunction(core::Str(rel), it->second);
    auto module = compileFile(rel);
    // The function shares ownership of the compiled module, so repeated calls do not parse again.
    // It also holds this, so the loader must outlive it.
    return core::makeFunction(core::Str(rel), [this, rel, module](const core::Values&) { return runCompiled(rel, *module); });
}

void ModuleLoader::installLoadfile() {
    runtime_.defineFunction("Brim.loadfile", [this](const core::Values& args) -> core::Values {
        const core::Value& path = core::arg(args, 0);
        if (!path.isString()) throw core::Error("Brim.loadfile needs a module path, got " + path.describe());
        return {chunk(path.asString())};
    });
}

}  // namespace atelier::host
