#include "host/settings/Settings.hpp"

#include <algorithm>
#include <cmath>

#include "core/Table.hpp"
#include "host/settings/SaveFolder.hpp"
#include "host/settings/saveCodec.hpp"
#include "host/texts/locales.hpp"

namespace atelier::host {

using core::arg;
using core::Table;
using core::Value;
using core::Values;

namespace {

const char* const kSavedKeys[] = {"language", "languageSet", "soundvolume", "musicvolume", "fullscreen"};

double volumeOf(const Value& v) { return v.isNumber() && std::isfinite(v.asNumber()) ? std::clamp(v.asNumber(), 0.0, 1.0) : 0.0; }

}  // namespace

Settings::Settings(core::Runtime& runtime) : runtime_(runtime), log_(runtime.service<Log>()), table_(Table::make()) {}

void Settings::install() {
    setDefaults();
    runtime_.setGlobal("settings", Value(table_));
    runtime_.defineFunction("Brim.setOverallSampleVolume", [this](const Values& a) -> Values {
        setSampleVolume(arg(a, 0).asNumber());
        return {};
    });
    runtime_.defineFunction("Brim.setOverallStreamVolume", [this](const Values& a) -> Values {
        setStreamVolume(arg(a, 0).asNumber());
        return {};
    });
    runtime_.defineFunction("Brim.setFullScreenTo", [this](const Values& a) -> Values {
        setFullScreen(arg(a, 0).truthy());
        return {};
    });
}

void Settings::setDefaults() {
    table_->clear();
    table_->set("languageSet", Value(false));
    table_->set("soundvolume", Value(volumeOf(runtime_.global("defaultSoundVolume"))));
    table_->set("musicvolume", Value(volumeOf(runtime_.global("defaultMusicVolume"))));
    table_->set("fullscreen", Value(true));
    table_->set("saveToRegistry", Value(core::makeFunction("saveToRegistry", [this](const Values&) -> Values { return {Value(save())}; })));
}

std::optional<std::string> Settings::language() const {
    const Value v = table_->get("language");
    if (v.isString() && isKnownLocale(v.asString())) return v.asString();
    return std::nullopt;
}

void Settings::open(std::shared_ptr<SaveFolder> folder) {
    folder_ = std::move(folder);
    setDefaults();
    if (folder_) {
        folder_->read(kFileName, [this](const std::string& text) { restore(decodeSave(text, "settings")); });
    }
    applyToEngine();
}

void Settings::restore(const core::TablePtr& saved) {
    // Only the known keys are taken, each checked; a bad one is reported and keeps its default.
    for (const char* key : kSavedKeys) {
        const Value v = saved->get(key);
        if (v.isNil()) continue;
        const bool fits = key == std::string_view("language")   ? v.isString() && isKnownLocale(v.asString())
                          : key == std::string_view("languageSet") || key == std::string_view("fullscreen") ? v.isBool()
                                                                                                          : v.isNumber() && std::isfinite(v.asNumber());
        if (!fits) {
            log_.record("settings.badValue", key, v.describe());
            continue;
        }
        table_->set(key, v.isNumber() ? Value(volumeOf(v)) : v);
    }
}

void Settings::applyToEngine() {
    sampleVolume_ = volumeOf(table_->get("soundvolume"));
    streamVolume_ = volumeOf(table_->get("musicvolume"));
    fullScreen_ = table_->get("fullscreen").truthy();
}

bool Settings::save() {
    core::TablePtr out = Table::make();
    for (const char* key : kSavedKeys) {
        const Value v = table_->get(key);
        if (v.isString() || v.isBool() || (v.isNumber() && std::isfinite(v.asNumber()))) out->set(key, v);
    }
    if (!folder_) {
        log_.record("settings.saved", "in memory");
        return true;
    }
    return folder_->write(kFileName, encodeSave(runtime_, "settings", out));
}

void Settings::setSampleVolume(double v) {
    sampleVolume_ = volumeOf(Value(v));
    log_.record("sound.sampleVolume", core::numberToString(sampleVolume_));
}

void Settings::setStreamVolume(double v) {
    streamVolume_ = volumeOf(Value(v));
    log_.record("sound.streamVolume", core::numberToString(streamVolume_));
}

void Settings::setFullScreen(bool on) {
    fullScreen_ = on;
    log_.record("screen.fullScreen", on ? "true" : "false");
}

}  // namespace atelier::host
