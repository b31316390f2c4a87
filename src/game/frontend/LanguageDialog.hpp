#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The language choice ("languageselector"): a scrolling list of the offered languages
// (`langTable`), one row each; a click on a visible row highlights it and makes its locale the
// `currentLanguage`. The language button that opened it wires its apply button.
class LanguageDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    core::TablePtr scrollItems;
    core::Value currentSelected;
    core::Value currentLanguage;

    void init(const core::TablePtr& setup) override;
    void layout() override {}
    void setupLangButtons();
    void onLangButtonClick(host::GameNode& row);
    host::GameNode* findButtonByLang(const core::Value& locale) const;
    void setCurrentSelectedByLanguage(const core::Value& locale);

    static core::TablePtr description(core::Runtime& rt);
    // The row blueprints `languageflag_<locale>` and the language-name table `langTextTable`.
    static void registerBlueprints(core::Runtime& rt);
    static void bind(core::ClassBuilder<LanguageDialog>& b);

private:
    void highlight(host::GameNode* row);
};

}  // namespace atelier::game
