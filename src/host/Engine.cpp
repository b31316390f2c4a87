/*
 * Sets up the runtime and its services in the constructor, then connects them to stored data in
 * `openSaves`. The constructor's scope decides how much is installed, and `openSaves` uses
 * services that a content-only engine has not installed.
 */
#include "host/Engine.hpp"

#include "core/expr/Expression.hpp"
#include "core/foundation.hpp"
#include "host/Log.hpp"
#include "host/content/Content.hpp"
#include "host/platform/Platform.hpp"
#include "host/profile/Profiles.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/settings/EngineFlags.hpp"
#include "host/settings/SaveFolder.hpp"
#include "host/settings/Settings.hpp"
#include "host/texts/Texts.hpp"
#include "host/texts/contentTexts.hpp"
#include "host/texts/locales.hpp"
#include "host/texts/textNames.hpp"

namespace atelier::host {

Engine::Engine(std::uint64_t seed, ContentSettings content, EngineScope scope) : runtime_(std::make_unique<core::Runtime>(seed)) {
    core::Runtime& rt = *runtime_;
    core::installFoundation(rt);
    if (scope == EngineScope::whole) {
        registerEngineClasses(rt);
    } else {
        registerBaseObjectClass(rt);
    }
    core::expr::installExpressionGlobals(rt);
    installEngineFlags(rt);
    content_ = std::make_unique<Content>(rt, std::move(content));
    // Content is ready by now; texts, platform, settings, profiles and scenes are left
    // uninstalled.
    if (scope == EngineScope::contentOnly) return;
    rt.service<Texts>().setLoader(contentTextLoader(rt, content_->modules()));
    rt.service<Texts>().install();
    rt.service<Platform>().install();
    rt.service<Settings>().install();
    rt.service<Profiles>().install();
    rt.service<Scenes>().install();
    rt.service<Scenes>().setLevelLoader(&content_->modules());
}

Engine::~Engine() = default;

void Engine::openSaves(const std::optional<std::filesystem::path>& folder) {
    core::Runtime& rt = *runtime_;
    // No folder gives a null pointer, which settings and profiles both receive; otherwise they
    // share one `SaveFolder`.
    auto saves = folder ? std::make_shared<SaveFolder>(*folder, rt.service<Log>()) : nullptr;
    Settings& settings = rt.service<Settings>();
    settings.open(saves);
    // The stored choice, else the build's forced locale, else the fallback language.
    std::optional<std::string> language = settings.language();
    // A stored language wins over the forced one. A forced value that is not a string or not a
    // known locale is ignored, and `loadLocale` is then not called.
    if (const core::Value forced = rt.global(textNames::forceLocale); !language && forced.isString() && isKnownLocale(forced.asString())) {
        language = forced.asString();
    }
    if (language) rt.service<Texts>().loadLocale(*language);
    rt.service<Profiles>().open(saves);
}

}  // namespace atelier::host
