#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Runtime.hpp"
#include "host/Log.hpp"

namespace atelier::host {

class SaveFolder;

// The settings shared by every profile, in the global table `settings` (`language`,
// `languageSet`, `soundvolume`, `musicvolume`, `fullscreen`), stored apart from the profiles
// by `settings:saveToRegistry()`. Also the engine state they drive: the overall volumes and
// full screen, as last set.
class Settings {
public:
    static constexpr const char* kFileName = "settings.tbl";

    explicit Settings(core::Runtime& runtime);

    // `settings` with its defaults; `Brim.setOverallSampleVolume`, `setOverallStreamVolume`,
    // `setFullScreenTo`.
    void install();
    // Reads the stored settings (null: they live in memory only); later saves go there.
    void open(std::shared_ptr<SaveFolder> folder);
    bool save();

    const core::TablePtr& table() const { return table_; }
    // The stored language, when it is one of the known locales.
    std::optional<std::string> language() const;

    double sampleVolume() const { return sampleVolume_; }
    double streamVolume() const { return streamVolume_; }
    bool fullScreen() const { return fullScreen_; }
    void setSampleVolume(double v);
    void setStreamVolume(double v);
    void setFullScreen(bool on);

private:
    void setDefaults();
    void restore(const core::TablePtr& saved);
    void applyToEngine();

    core::Runtime& runtime_;
    Log& log_;
    std::shared_ptr<SaveFolder> folder_;
    core::TablePtr table_;
    double sampleVolume_ = 1;
    double streamVolume_ = 1;
    bool fullScreen_ = true;
};

}  // namespace atelier::host
