#pragma once

#include "host/nodes/Button.hpp"

namespace atelier::game {

// The language button: opens the language choice; a changed language, after the "MAP_WARNING"
// confirmation when `showWarning` is set, is tracked, loaded, stored in the settings and shown by
// rebuilding the scene `reloadScene` (read from the setup key spelt `realoadScene`).
class LanguageButton : public host::Button {
public:
    using Button::Button;

    core::Value reloadScene;
    bool showWarning = false;
    core::Value languageDialog;
    core::Value warningDialog;

    void init(const core::TablePtr& setup) override;
    core::Value onClick() override;
    bool hasLanguageChanged() const;
    void switchLocale();
    void showWarningDialog();
    void apply();

    // The text id of a locale's name (`langTextTable`), "en_US" standing in for none.
    static std::string languageNameId(core::Runtime& rt, const core::Value& locale);
    static void bind(core::ClassBuilder<LanguageButton>& b);

private:
    core::Value storedLanguage() const;
    void closeChoice();
};

}  // namespace atelier::game
