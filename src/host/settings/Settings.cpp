/*
 * Keeps user settings in a script-visible table and mirrors volumes and full screen into plain
 * members. `install` publishes the table and the `Brim` functions; `open` resets to defaults,
 * overlays the stored values and copies the result into the members. After that the two sides are
 * separate: the setters change the members and the log, not the table, while `save` writes from
 * the table alone.
 */
#include "host/settings/Settings.hpp"

#include <algorithm>
#include <cmath>

#include "core/Table.hpp"
#include "host/settings/SaveFolder.hpp"
#include "host/settings/saveCodec.hpp"
#include "host/settings/settingNames.hpp"
#include "host/texts/locales.hpp"

namespace atelier::host {

using core::arg;
using core::Table;
using core::Value;
using core::Values;

namespace sn = settingNames;

namespace {

// The list of what is stored, used by both `save` and `restore`. `saveToRegistry` is left out
// because it is a function, not data.
const core::Name* const kSavedKeys[] = {&sn::language, &sn::languageSet, &sn::soundvolume, &sn::musicvolume, &sn::fullscreen};

// Gives a volume from 0 to 1: 1.5 becomes 1, -0.2 becomes 0. Anything that is not a finite number
// gives 0, and NaN has to be caught before `clamp`, which would let it through.
double volumeOf(const Value& v) { return v.isNumber() && std::isfinite(v.asNumber()) ? std::clamp(v.asNumber(), 0.0, 1.0) : 0.0; }

}  // namespace

Settings::Settings(core::Runtime& runtime) : runtime_(runtime), log_(runtime.service<Log>()), table_(Table::make()) {}

// The default volume globals must already hold numbers, or both volumes start at 0. The functions
// registered here capture `this`, so this object must outlive any call to them.
void Settings::install() {
    setDefaults();
    runtime_.setGlobal(sn::settings, table_);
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
    // The table is emptied rather than replaced, so the global `settings` and any script holding
    // it keep seeing the same table. That also removes `saveToRegistry`, which is why it is set
    // again below.
    table_->clear();
    table_->set(sn::languageSet, false);
    table_->set(sn::soundvolume, volumeOf(runtime_.global(sn::defaultSoundVolume)));
    table_->set(sn::musicvolume, volumeOf(runtime_.global(sn::defaultMusicVolume)));
    table_->set(sn::fullscreen, true);
    table_->set(sn::saveToRegistry, core::makeFunction(sn::saveToRegistry, [this](const Values&) -> Values { return {save()}; }));
}

std::optional<std::string> Settings::language() const {
    const Value v = table_->get(sn::language);
    // Checked on each call because scripts can write anything into the table. Defaults set no
    // language, so the result is empty until one is stored or chosen.
    if (v.isString() && isKnownLocale(v.asString())) return v.asString();
    return std::nullopt;
}

void Settings::open(std::shared_ptr<SaveFolder> folder) {
    folder_ = std::move(folder);
    // Resetting first keeps values from an earlier folder from leaking in, and gives a default to
    // each key the file lacks.
    setDefaults();
    if (folder_) {
        // A text that `decodeSave` refuses throws inside the callback, before `restore` runs,
        // which makes the folder try the backup. If nothing can be read, the defaults stand.
        folder_->read(kFileName, [this](const std::string& text) { restore(decodeSave(text, "settings")); });
    }
    applyToEngine();
}

void Settings::restore(const core::TablePtr& saved) {
    // Only the known keys are taken, each checked; a bad one is reported and keeps its default.
    for (const core::Name* keyName : kSavedKeys) {
        const core::Name& key = *keyName;
        const Value v = saved->get(key);
        if (v.isNil()) continue;
        // The language must be a known locale, the two switches must be booleans, and the
        // remaining keys, the volumes, must be finite numbers.
        const bool fits = key == sn::language                                ? v.isString() && isKnownLocale(v.asString())
                          : key == sn::languageSet || key == sn::fullscreen ? v.isBool()
                                                                            : v.isNumber() && std::isfinite(v.asNumber());
        if (!fits) {
            log_.record("settings.badValue", key.view(), v.describe());
            // Skips just this key; throwing here would make the folder reject the whole file.
            continue;
        }
        // An out-of-range volume is accepted but clamped: a stored 3 becomes 1.
        table_->set(key, v.isNumber() ? Value(volumeOf(v)) : v);
    }
}

void Settings::applyToEngine() {
    // Sets the members directly, so opening the settings logs no volume or screen change.
    sampleVolume_ = volumeOf(table_->get(sn::soundvolume));
    streamVolume_ = volumeOf(table_->get(sn::musicvolume));
    fullScreen_ = table_->get(sn::fullscreen).truthy();
}

bool Settings::save() {
    core::TablePtr out = Table::make();
    for (const core::Name* key : kSavedKeys) {
        const Value v = table_->get(*key);
        // Leaves out an unset language and any value a script set to an unsupported kind; on the
        // next load that key gets its default.
        if (v.isString() || v.isBool() || (v.isNumber() && std::isfinite(v.asNumber()))) out->set(*key, v);
    }
    if (!folder_) {
        log_.record("settings.saved", "in memory");
        return true;
    }
    return folder_->write(kFileName, encodeSave(runtime_, "settings", out));
}

void Settings::setSampleVolume(double v) {
    // Wrapped in a `Value` to share the clamping and the NaN check of `volumeOf`.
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
