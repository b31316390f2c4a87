#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/GameInfo.hpp"
#include "host/RemoteConfig.hpp"
#include "host/content/ContentError.hpp"
#include "host/content/ContentSettings.hpp"
#include "host/content/ModuleLoader.hpp"

namespace atelier::host {

// The engine's content services: the module loader with `Brim.loadfile`, the configuration
// (branding, `LARK`), the remote configuration and the level catalogue `gameInfo`.
class Content : private PendingSpecs {
public:
    static constexpr std::string_view kBrandingModule = "branding/branding";
    static constexpr std::string_view kSecondRoot = "secondRoot";
    static constexpr std::string_view kLarkModule = "script/lark";

    // Loads the configuration and the remote configuration at once: nothing reads them earlier.
    Content(core::Runtime& runtime, ContentSettings settings);
    ~Content() override;

    ModuleLoader& modules() { return loader_; }
    RemoteConfig& remoteConfig() { return remote_; }
    GameInfo& gameInfo() { return *gameInfo_; }
    const ContentSettings& settings() const { return settings_; }

    // The folder paths of every level-spec module, in chapter, level and bonus order:
    // "chapters/season02/chapter01/level02_bonus01".
    std::vector<std::string> levelSpecFolders() const;
    // Loads every level-spec module and files its spec with the game's `addLevelSpec`.
    // Gives the number of specs filed.
    std::size_t loadLevelCatalogue();
    // Lists the level-spec modules now and files each one when `gameInfo` is first asked about
    // its level: a command that plays one level compiles only the specs that level needs.
    void indexLevelCatalogue();
    // Loads one level-spec module from its folder and files it.
    void loadLevelSpec(const std::string& folder);

private:
    struct SpecFile {
        std::string folder;
        std::optional<std::string> text;  // the module's text when it was read while listing
        Key level{};
    };
    enum class Scan {
        listed,   // every level folder listed
        checked,  // the level folders with a spec file
        read,     // those, with the files read on the way
    };
    // The level folders in order.
    std::vector<SpecFile> scanLevelSpecs(Scan scan) const;
    static bool holdsSpec(const OpenFolder& open, const std::filesystem::path& dir, const std::string& folder);
    ContentError lostBonus(const std::string& folder) const;
    void fileLevelSpec(const std::string& folder, std::optional<std::string> text);
    bool anyPending() const override;
    void filePending(const Key& from, const Key& to) override;

    core::Runtime& runtime_;
    ContentSettings settings_;
    ModuleLoader loader_;
    RemoteConfig remote_;
    std::unique_ptr<core::Object> gameInfoObject_;
    GameInfo* gameInfo_ = nullptr;
    // The spec folders indexed but not filed yet, by level, a main level's before its bonus.
    std::map<Key, std::vector<std::string>> pending_;
};

}  // namespace atelier::host
