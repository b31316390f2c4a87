#include "host/Engine.hpp"

#include "core/expr/Expression.hpp"
#include "core/foundation.hpp"
#include "host/Log.hpp"
#include "host/content/Content.hpp"
#include "host/platform/Platform.hpp"
#include "host/profile/Profiles.hpp"
#include "host/settings/EngineFlags.hpp"
#include "host/settings/SaveFolder.hpp"
#include "host/settings/Settings.hpp"
#include "host/texts/Texts.hpp"
#include "host/texts/contentTexts.hpp"
#include "host/texts/locales.hpp"

namespace atelier::host {

Engine::Engine(std::uint64_t seed, ContentSettings content) : runtime_(std::make_unique<core::Runtime>(seed)), log_(std::make_unique<Log>()) {
    core::installFoundation(*runtime_);
    registerEngineClasses(*runtime_);
    core::expr::installExpressionGlobals(*runtime_);
    installEngineFlags(*runtime_);
    content_ = std::make_unique<Content>(*runtime_, std::move(content));
    texts_ = std::make_unique<Texts>(*runtime_, *log_, contentTextLoader(*runtime_, content_->modules()));
    texts_->install();
    platform_ = std::make_unique<Platform>(*runtime_, *log_);
    platform_->install();
    settings_ = std::make_unique<Settings>(*runtime_, *log_);
    settings_->install();
    profiles_ = std::make_unique<Profiles>(*runtime_, *log_);
    profiles_->install();
}

Engine::~Engine() = default;

void Engine::openSaves(std::optional<std::filesystem::path> folder) {
    saveFolder_ = folder ? std::make_unique<SaveFolder>(*folder, *log_) : nullptr;
    settings_->open(saveFolder_.get());
    // The stored choice, else the build's forced locale, else the fallback language.
    std::optional<std::string> language = settings_->language();
    if (const core::Value forced = runtime_->global("forceLocale"); !language && forced.isString() && isKnownLocale(forced.asString())) {
        language = forced.asString();
    }
    if (language) texts_->loadLocale(*language);
    profiles_->open(saveFolder_.get());
}

}  // namespace atelier::host
