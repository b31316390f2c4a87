#include "host/content/Content.hpp"

#include <algorithm>
#include <cctype>

#include "host/content/ContentError.hpp"
#include "host/content/contentNames.hpp"
#include "host/content/dataText.hpp"

namespace atelier::host {
namespace fs = std::filesystem;
namespace {

// `prefix` and two digits, then `suffix` or nothing.
bool numbered(std::string_view name, std::string_view prefix, std::string_view suffix = {}) {
    if (name.substr(0, prefix.size()) != prefix || name.size() < prefix.size() + 2) return false;
    const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(name[prefix.size() + i])) != 0; };
    if (!digit(0) || !digit(1)) return false;
    const std::string_view rest = name.substr(prefix.size() + 2);
    return rest.empty() || (!suffix.empty() && rest == suffix);
}

bool isBonus(std::string_view folder) { return folder.find("_bonus", folder.rfind('/') + 1) != std::string_view::npos; }

// The main level's folder of a bonus level's.
std::string mainOf(std::string_view folder) { return std::string(folder.substr(0, folder.find("_bonus", folder.rfind('/') + 1))); }

// The two digits after `prefix` in a name `numbered` took.
int numberAfter(std::string_view name, std::string_view prefix) {
    return (name[prefix.size()] - '0') * 10 + (name[prefix.size() + 1] - '0');
}

// The sub-folders of `dir` whose names pass the test, sorted; none when `dir` is absent.
template <class Test>
std::vector<std::string> folders(const fs::path& dir, Test test) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (test(name) && it->is_directory(ec)) out.push_back(std::move(name));
    }
    if (ec) throw core::Error("cannot list the folder " + dir.string() + ": " + ec.message());
    std::sort(out.begin(), out.end());
    return out;
}

// `folders` of a folder held open: listed through it, or by its path when that cannot be done.
template <class Test>
std::vector<std::string> folders(const OpenFolder& open, const fs::path& dir, Test test) {
    const std::optional<std::vector<OpenFolder::Entry>> entries = open.list();
    if (!entries) return folders(dir, test);
    std::vector<std::string> out;
    for (const OpenFolder::Entry& e : *entries) {
        if (e.folder && test(e.name)) out.push_back(e.name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

Content::Content(core::Runtime& runtime, ContentSettings settings)
    : runtime_(runtime), settings_(std::move(settings)), loader_(runtime, settings_.folder), remote_(runtime) {
    loader_.installLoadfile();
    runtime_.registry().defineEngineClass<GameInfo>(names::GameInfo, names::LuaObject);
    gameInfoObject_ = runtime_.registry().build(names::GameInfo, core::Table::make());
    gameInfo_ = core::objectCast<GameInfo>(gameInfoObject_.get());
    runtime_.setGlobal(names::gameInfo, core::Value(gameInfoObject_.get()));

    const std::string root = settings_.brandingRoot == ResourceRoot::Second ? std::string(kSecondRoot) + "/" : std::string();
    loader_.run(root + std::string(kBrandingModule));
    loader_.run(kLarkModule);
    remote_.load(loader_);
}

Content::~Content() = default;

std::vector<Content::SpecFile> Content::scanLevelSpecs(Scan scan) const {
    const bool read = scan == Scan::read;
    const auto season = [](std::string_view name) { return numbered(name, "season"); };
    const auto chapter = [](std::string_view name) { return numbered(name, "chapter"); };
    const auto level = [](std::string_view name) { return numbered(name, "level", "_bonus01"); };
    const fs::path chapters = loader_.contentDir() / "chapters";
    // Folders held open on the way down: each file is then opened from its chapter's folder.
    const OpenFolder chaptersOpen = loader_.folder().below("chapters");
    std::vector<SpecFile> out;
    for (const std::string& s : folders(chaptersOpen, chapters, season)) {
        const OpenFolder seasonOpen = chaptersOpen.below(s);
        for (const std::string& c : folders(seasonOpen, chapters / s, chapter)) {
            const OpenFolder chapterOpen = seasonOpen.below(c);
            const std::string chapterFolder = "chapters/" + s + "/" + c + "/";
            std::vector<std::string> present;  // the chapter's level folders with a spec file
            const std::vector<std::string> levels = folders(chapterOpen, chapters / s / c, level);
            // Read now, a spec's file is known to be there without asking first.
            std::vector<std::optional<std::string>> texts(levels.size());
            if (read && chapterOpen.isOpen()) {
                std::vector<std::string> files;
                for (const std::string& l : levels) files.push_back(l + "/level.tbl");
                texts = chapterOpen.readAll(files);
            }
            for (std::size_t i = 0; i < levels.size(); ++i) {
                const std::string& l = levels[i];
                const std::string folder = chapterFolder + l;
                std::optional<std::string>& text = texts[i];
                if (read && !chapterOpen.isOpen()) text = loader_.readModuleText(folder + "/level");
                if (scan != Scan::listed) {
                    if (!text && !holdsSpec(chapterOpen, chapters / s / c, l)) continue;
                    present.push_back(l);
                    // The main folder sorts before its bonus, so it is listed by now when it has its spec.
                    if (isBonus(l) && std::find(present.begin(), present.end(), mainOf(l)) == present.end()) throw lostBonus(folder);
                }
                out.push_back(SpecFile{folder, std::move(text), {numberAfter(s, "season"), numberAfter(c, "chapter"), numberAfter(l, "level")}});
            }
        }
    }
    return out;
}

std::vector<std::string> Content::levelSpecFolders() const {
    std::vector<std::string> out;
    for (SpecFile& f : scanLevelSpecs(Scan::checked)) out.push_back(std::move(f.folder));
    return out;
}

void Content::loadLevelSpec(const std::string& folder) { fileLevelSpec(folder, std::nullopt); }

void Content::fileLevelSpec(const std::string& folder, std::optional<std::string> text) {
    const std::string module = folder + "/level";
    const core::Value spec = core::first(text ? loader_.runText(module, std::move(*text)) : loader_.run(module));
    try {
        if (spec.isFunction()) {
            // The module's own filing function, called with its folder.
            runtime_.call(spec, {core::Value(folder)});
            return;
        }
        if (!spec.isTable()) throw core::Error("a level-spec module must return its spec table, got " + dataText(spec));
        const core::Value file = runtime_.global(names::addLevelSpec);
        if (file.isNil()) throw core::Error("addLevelSpec is not defined: the game must be loaded before the level specs");
        runtime_.call(file, {core::Value(folder), spec});
    } catch (const core::Error& e) {
        // The file's name is worked out only for the message: a spec that files well never needs it.
        throw ContentError::wrap(loader_.displayName(module), e);
    }
}

std::size_t Content::loadLevelCatalogue() {
    std::vector<SpecFile> all = scanLevelSpecs(Scan::read);
    for (SpecFile& f : all) fileLevelSpec(f.folder, std::move(f.text));
    return all.size();
}

void Content::indexLevelCatalogue() {
    for (SpecFile& f : scanLevelSpecs(Scan::listed)) pending_[f.level].push_back(std::move(f.folder));
    gameInfo_->setPending(pending_.empty() ? nullptr : this);
}

void Content::filePending(const Key& fromKey, const Key& toKey) {
    if (!(fromKey < toKey)) return;
    const auto from = pending_.lower_bound(fromKey);
    const auto to = pending_.lower_bound(toKey);
    if (from == to) return;
    // Taken out first: filing a spec may ask the catalogue about its own level again.
    std::vector<std::string> folders;
    for (auto it = from; it != to; ++it) {
        for (std::string& folder : it->second) folders.push_back(std::move(folder));
    }
    pending_.erase(from, to);
    if (pending_.empty()) gameInfo_->setPending(nullptr);
    // Only the folders were listed: a folder without a spec file is no level, as when the
    // catalogue is loaded at once.
    std::vector<std::string> present;
    for (const std::string& folder : folders) {
        std::optional<std::string> text = loader_.readModuleText(folder + "/level");
        if (!text && !holdsSpec(loader_.folder(), loader_.contentDir(), folder)) continue;
        // A level's folders come main first, so its main level is filed by now when it has its spec.
        if (isBonus(folder) && std::find(present.begin(), present.end(), mainOf(folder)) == present.end()) throw lostBonus(folder);
        present.push_back(folder);
        fileLevelSpec(folder, std::move(text));
    }
}

bool Content::anyPending() const {
    for (const auto& [level, folders] : pending_) {
        for (const std::string& folder : folders) {
            if (holdsSpec(loader_.folder(), loader_.contentDir(), folder)) return true;
        }
    }
    return false;
}

bool Content::holdsSpec(const OpenFolder& open, const fs::path& dir, const std::string& folder) {
    const std::string file = folder + "/level.tbl";
    if (const std::optional<bool> held = open.holds(file)) return *held;
    std::error_code ec;
    return fs::exists(dir / file, ec);
}

// A bonus level is played after its main level: without the main one it is lost.
ContentError Content::lostBonus(const std::string& folder) const {
    const std::string main = mainOf(folder);
    return ContentError(loader_.displayName(folder + "/level"),
                        "a bonus level needs its main level, and " + main.substr(main.rfind('/') + 1) + "/level.tbl is missing");
}

}  // namespace atelier::host
