/*
 * Shows the offered languages as a scrolling list and remembers which row is picked.
 * registerBlueprints prepares a row for each known locale, init adds the rows for the locales in
 * `langTable`, and setupLangButtons gives them their click handlers. The locale doubles as the
 * row's node name, and that name is how a click is turned back into a language and a language into
 * its row. `currentSelected` holds the highlighted row and `currentLanguage` the chosen locale;
 * loading it is left to whoever reads that field.
 */
#include "game/frontend/LanguageDialog.hpp"

#include "core/Runtime.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/nodes/ScrollPanel.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// One height for three uses: the row blueprint, the spacing of the rows in init and the range test
// in onLangButtonClick.
constexpr double kRowHeight = 160;

// Pairs a locale with the text id of its name. The order here does not affect the list, which
// follows `langTable`; an offered locale that has no blueprint gets no row.
constexpr std::pair<const char*, const char*> kLanguageNames[] = {
    {"de_DE", "GERMAN"},   {"en_US", "ENGLISH"},    {"es_ES", "SPANISH"},  {"fr_FR", "FRENCH"},  {"it_IT", "ITALIAN"},
    {"nl_NL", "DUTCH"},    {"pl_PL", "POLISH"},     {"pt_BR", "PORTUGUESE"}, {"sv_SE", "SWEDISH"}, {"id_ID", "INDONESIAN"},
    {"tr_TR", "TURKISH"},  {"vi_VN", "VIETNAMESE"}, {"ru_RU", "RUSSIAN"},  {"th_TH", "THAI"},    {"ja_JP", "JAPANESE"},
    {"zh-Hans", "CHINESE_SIMPLIFIED"}, {"zh-Hant", "CHINESE_TRADITIONAL"}, {"ko_KR", "KOREAN"}};

// The rows of languages written in other scripts take their script's text preset.
const char* presetFor(std::string_view locale) {
    // Locales are compared whole, so a new variant of one of these languages needs its own line or
    // it falls to "txt".
    if (locale == "zh-Hans" || locale == "zh-Hant") return "txt_chinese";
    if (locale == "th_TH") return "txt_thai";
    if (locale == "ko_KR") return "txt_kor";
    if (locale == "ja_JP") return "txt_jap";
    return "txt";
}

}  // namespace

void LanguageDialog::registerBlueprints(core::Runtime& rt) {
    const TablePtr names = Table::make();
    const TablePtr blueprints = rt.ensureTable("blueprints");
    const TablePtr setups = rt.global(n::setups).asTable();
    for (const auto& [locale, nameId] : kLanguageNames) {
        // Collected along the way and published at the end as `langTextTable`, from which
        // LanguageButton::languageNameId reads.
        names->set(locale, nameId);
        Value preset = setups ? setups->get(presetFor(locale)) : Value();
        // A script preset that is not set up falls back to "txt"; with no `setups` at all the
        // preset stays nil.
        if (preset.isNil() && setups) preset = setups->get("txt");
        // The button is named with the bare locale, which onLangButtonClick and findButtonByLang
        // rely on. Its "background" child starts hidden because it serves as the highlight of the
        // selected row.
        blueprints->set(std::string("languageflag_") + locale,
                        Table::of({{"class", "Button"},
                                   {"name", locale},
                                   {"width", 730},
                                   {"height", kRowHeight},
                                   {"anchor", "topLeft"},
                                   {"children", Table::list({Value(Table::of({{"class", "BorderSprite"}, {"name", "background"}, {"image", "images/gui/common_components/list_bg"},
                                                                              {"width", 730}, {"height", kRowHeight}, {"border", 52}, {"anchor", "topLeft"}, {"visible", false}})),
                                                             Value(Table::of({{"class", "Sprite"}, {"name", std::string("flag_") + locale}, {"image", "images/gui/dialog_language/language_icon"},
                                                                              {"width", 122}, {"height", 122}, {"x", 20}, {"y", 20}, {"anchor", "topLeft"}})),
                                                             Value(withPreset(preset, {{"class", "Label"}, {"name", "title_text"}, {"x", 230}, {"y", 85},
                                                                                       {"textSize", 45}, {"maxWidth", 1536}, {"wordWrap", true}, {"textId", nameId}}))})}}));
    }
    rt.setGlobal(n::langTextTable, Value(names));
}

// The names `listPanel`, `scrollbar` and `button_apply` are looked up later, the first two by init
// and the last by LanguageButton::onClick.
TablePtr LanguageDialog::description(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    auto node = [](const char* cls, std::initializer_list<std::pair<Value, Value>> entries) {
        TablePtr t = Table::of(entries);
        t->set("class", cls);
        // Centred unless an anchor is given; the list panel gives "topLeft".
        if (t->get("anchor").isNil()) t->set("anchor", "center");
        return Value(t);
    };
    // The list panel starts at -390, -401 and measures 780 by 802, so it lies centred within the
    // 820 by 820 field drawn behind it.
    return Table::of(
        {{"class", "LanguageDialog"},
         {"modal", true},
         {"autoCenter", true},
         {"children",
          Table::list({node("BorderSprite", {{"image", "images/gui/common_components/pu_bg_blueb"}, {"width", 1000}, {"height", 1100}}),
                       Value(withPreset(setups ? setups->get("txt_level_name") : Value(), {{"class", "Label"}, {"textId", "LANGUAGE_TITLE"}, {"y", -500}, {"anchor", "center"}})),
                       node("BorderSprite", {{"image", "images/gui/common_components/scroll_field"}, {"width", 820}, {"height", 820}}),
                       node("Sprite", {{"image", "images/gui/common_components/scroll_field_shdw"}, {"y", -400}}),
                       node("Sprite", {{"image", "images/gui/common_components/scroll_field_shdw_bottom"}, {"y", 400}}),
                       node("ScrollPanel", {{"name", "listPanel"}, {"x", -390}, {"y", -401}, {"width", 780}, {"height", 802}, {"anchor", "topLeft"},
                                            {"contentClipping", true}, {"scrollLockY", true}, {"scrollTickDistance", 60}, {"outOfBoundsMultiplier", 0.05}}),
                       node("Sprite", {{"image", "images/gui/common_components/scrollbarv"}, {"x", 440}}),
                       node("Slider", {{"name", "scrollbar"}, {"x", 440}, {"y", -405}, {"height", 810}, {"minY", 0}, {"maxY", 740},
                                       {"children", Table::list({node("Button", {{"image", "images/gui/common_components/btn_scrollv_purple"}})})}}),
                       Value(withPreset(setups ? setups->get("btn") : Value(),
                                        {{"class", "Button"}, {"name", "button_apply"}, {"image", "images/gui/common_components/btn_rect_green"}, {"width", 500},
                                         {"height", 114}, {"y", 480}, {"anchor", "center"},
                                         {"label", withPreset(setups ? setups->get("outline") : Value(), {{"class", "Label"}, {"textId", "BTN_APPLY"}, {"textSize", 55}})}}))})}});
}

void LanguageDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    core::Runtime& rt = runtime();
    scrollItems = Table::make();
    auto* panel = dynamic_cast<host::ScrollPanel*>(getChild(n::listPanel));
    // Leaves `currentLanguage` unset, so the language button will see no change to apply.
    if (!panel) return;
    if (host::GameNode* slider = getChild(n::scrollbar)) panel->set(n::verticalScroll, Value(slider));
    host::GameNode& area = panel->createScrollNode(false);
    const TablePtr offered = rt.global(n::langTable).asTable();
    const TablePtr blueprints = rt.global(n::blueprints).asTable();
    std::size_t rows = 0;
    // The conditional yields a vector of its own, so the loop walks a copy and a missing
    // `langTable` simply gives no rows.
    for (const Value& locale : offered ? offered->array() : std::vector<Value>{}) {
        const Value row = blueprints ? blueprints->get(Value("languageflag_" + rt.toText(locale))) : Value();
        // An offered locale without a row blueprint is passed over.
        if (!row.isTable()) continue;
        host::GameNode& button = area.addChild(row);
        // `rows` counts the rows added, not the locales tried, so a skipped locale leaves no gap:
        // the rows stand at 0, 160, 320 and so on.
        button.setY(kRowHeight * static_cast<double>(rows++));
        scrollItems->append(Value(&button));
    }
    // Twenty units of room are left below the last row: 18 rows give 18 * 160 + 20 = 2900.
    panel->set(n::scrollAreaHeight, static_cast<double>(rows) * kRowHeight + 20);
    // Called again once the rows are in and the area's height is known.
    panel->createScrollNode(false);
    // Has to run before the first selection, since highlight() finds a row's background through
    // the entry stored here.
    setupLangButtons();
    const Value stored = rt.global(n::settings).isTable() ? rt.global(n::settings).asTable()->get(n::language) : Value();
    // The stored language is kept even if it has no row in the list; then no row is highlighted.
    currentLanguage = stored.isString() ? stored : Value("en_US");
    setCurrentSelectedByLanguage(currentLanguage);
}

void LanguageDialog::setupLangButtons() {
    const core::ObjectRef self = ref();
    for (const Value& v : scrollItems->array()) {
        auto* row = v.as<host::GameNode>();
        if (!row) continue;
        host::GameNode* background = row->getChild(n::background);
        // Stored on the row itself, so that highlight() needs no search; nil for a row without a
        // background.
        row->rawset(n::highlight, background ? Value(background) : Value());
        // The handler keeps references to dialog and row and acts when both still resolve at the
        // click.
        const core::ObjectRef rowRef = row->ref();
        row->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self, rowRef](const core::Values&) -> core::Values {
            auto* d = self.as<LanguageDialog>();
            auto* r = rowRef.as<host::GameNode>();
            if (d && r) d->onLangButtonClick(*r);
            return {true};
        })));
    }
}

// Hides the old highlight before showing the new one, so picking the same row twice leaves it lit.
// `row` must not be null.
void LanguageDialog::highlight(host::GameNode* row) {
    if (auto* previous = currentSelected.as<host::GameNode>()) {
        if (auto* h = previous->rawget(n::highlight).as<host::GameNode>()) h->setVisible(false);
    }
    if (auto* h = row->rawget(n::highlight).as<host::GameNode>()) h->setVisible(true);
    currentSelected = Value(row);
}

void LanguageDialog::onLangButtonClick(host::GameNode& row) {
    const auto* panel = dynamic_cast<host::ScrollPanel*>(getChild(n::listPanel));
    const double p = panel ? panel->scrollOffset() : 0;
    // Ignores rows scrolled well out of view. At offset 320 a row's y must lie from 160 to 1080;
    // without a panel the offset counts as 0, which gives -160 to 760.
    if (row.y() < p - kRowHeight || row.y() > p + kRowHeight + 600) return;
    const Value locale(row.name());
    // Picking the current language again makes no sound and changes nothing.
    if (locale == currentLanguage) return;
    playInterfaceSound(runtime(), "sound/UI/button");
    highlight(&row);
    // Records the choice; the game's locale stays as it is until the choice is applied.
    currentLanguage = locale;
}

// Null for a locale that is no string, for one without a row, or before init has made the list.
host::GameNode* LanguageDialog::findButtonByLang(const Value& locale) const {
    if (!scrollItems || !locale.isString()) return nullptr;
    for (const Value& v : scrollItems->array()) {
        auto* row = v.as<host::GameNode>();
        if (row && row->name() == locale.asStr()) return row;
    }
    return nullptr;
}

// Moves the highlight but not `currentLanguage`, which the caller sets. A locale without a row
// leaves the earlier highlight in place.
void LanguageDialog::setCurrentSelectedByLanguage(const Value& locale) {
    if (host::GameNode* row = findButtonByLang(locale)) highlight(row);
}

void LanguageDialog::bind(core::ClassBuilder<LanguageDialog>& b) {
    using T = LanguageDialog;
    b.field<&T::scrollItems>("scrollItems");
    b.field<&T::currentSelected>("currentSelected");
    b.field<&T::currentLanguage>("currentLanguage");
    b.method<&T::setupLangButtons>("setupLangButtons");
    b.method<&T::onLangButtonClick>("onLangButtonClick");
    b.method<&T::findButtonByLang>("findButtonByLang");
    b.method<&T::setCurrentSelectedByLanguage>("setCurrentSelectedByLanguage");
}

}  // namespace atelier::game
