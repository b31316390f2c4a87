#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "core/Runtime.hpp"
#include "host/Log.hpp"

namespace atelier::host {

// Localisation of text ids: the global `texts` holds the current language's texts over those of
// the fallback language, and the `Brim` functions read it.
class Texts {
public:
    // The texts of one locale (already checked to be known), or null when it has none. Raises
    // an error naming the file when the locale's file is bad.
    using Loader = std::function<core::TablePtr(const std::string& locale)>;

    explicit Texts(core::Runtime& runtime);

    // `texts`, `Brim.getText`, `printfText`, `toNumberString`, `toNumberFString`,
    // `SetGameLocaleID`, `LoadNewLocale`. Loads the fallback language.
    void install();
    // Later loads use this loader; the fallback language is read again at the next load.
    void setLoader(Loader loader) {
        loader_ = std::move(loader);
        fallback_ = nullptr;
    }

    const std::string& localeId() const { return localeId_; }
    // Raises an error for an id outside the known list; nothing changes then.
    void setLocaleId(std::string_view id);
    // Loads a locale's texts and makes it current.
    void loadLocale(std::string_view id);

    // The text of an id; a missing id is reported once in the log and shows as the id itself.
    std::string getText(const core::Value& id);
    std::string printfText(const core::Value& id, const core::Values& args);

private:
    static std::string checked(std::string_view id);
    core::TablePtr load(const std::string& locale);
    void rebuild();

    core::Runtime& runtime_;
    Log& log_;
    Loader loader_;
    std::string localeId_;
    core::TablePtr fallback_;
    core::TablePtr current_;
    core::TablePtr texts_;
    std::set<std::string> reported_;
};

}  // namespace atelier::host
