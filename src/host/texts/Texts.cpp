/*
 * Keeps one script table of texts in which the current locale's entries lie over the fallback's,
 * and answers lookups from the global that holds it. Loading a locale fills the layers, then
 * rebuilds that table in place. A loader set before install() serves the first load; one set later
 * takes effect only at the next loadLocale.
 */
#include "host/texts/Texts.hpp"

#include "core/Table.hpp"
#include "host/texts/locales.hpp"
#include "host/texts/textFormat.hpp"
#include "host/texts/textNames.hpp"

namespace atelier::host {

using core::arg;
using core::Value;
using core::Values;

Texts::Texts(core::Runtime& runtime)
    : runtime_(runtime), log_(runtime.service<Log>()), localeId_(kFallbackLocale), texts_(core::Table::make()) {}

// The functions that capture `this` need this object to outlive their last call from a script.
void Texts::install() {
    runtime_.setGlobal(textNames::texts, Value(texts_));
    runtime_.defineFunction("Brim.getText", [this](const Values& a) -> Values { return {getText(arg(a, 0))}; });
    runtime_.defineFunction("Brim.printfText", [this](const Values& a) -> Values {
        return {printfText(arg(a, 0), a.size() > 1 ? Values(a.begin() + 1, a.end()) : Values())};
    });
    runtime_.defineFunction("Brim.toNumberString", [](const Values& a) -> Values { return {toNumberString(arg(a, 0).asNumber())}; });
    runtime_.defineFunction("Brim.toNumberFString", [](const Values& a) -> Values {
        return {toNumberFString(arg(a, 0).asNumber(), static_cast<int>(arg(a, 1).asInt(0)))};
    });
    runtime_.defineFunction("Brim.SetGameLocaleID", [this](const Values& a) -> Values {
        setLocaleId(arg(a, 0).asString());
        return {};
    });
    runtime_.defineFunction("Brim.LoadNewLocale", [this](const Values& a) -> Values {
        loadLocale(arg(a, 0).asString());
        return {};
    });
    loadLocale(kFallbackLocale);
}

std::string Texts::checked(std::string_view id) {
    if (!isKnownLocale(id)) throw core::Error("Unknown locale id: '" + std::string(id) + "'");
    return std::string(id);
}

// Changes the id alone: the texts on show stay as they are until loadLocale.
void Texts::setLocaleId(std::string_view id) { localeId_ = checked(id); }

core::TablePtr Texts::load(const std::string& locale) {
    core::TablePtr got = loader_ ? loader_(locale) : nullptr;
    // No loader and no texts both end as an empty table, so rebuild() never meets a null layer.
    if (!got) {
        log_.record("text.noLocale", locale);
        return core::Table::make();
    }
    return got;
}

void Texts::loadLocale(std::string_view id) {
    const std::string locale = checked(id);
    if (!fallback_) fallback_ = load(std::string(kFallbackLocale));
    // A load that throws leaves the current layer, the locale id and the shown texts as they were.
    current_ = locale == kFallbackLocale ? fallback_ : load(locale);
    localeId_ = locale;
    reported_.clear();
    rebuild();
}

void Texts::rebuild() {
    // The same table stays the global, so holders of `texts` see the new language too.
    texts_->clear();
    // The later layer wins: fallback {a = "Hi", b = "Bye"} under {a = "Salut"} gives "Salut" and
    // "Bye".
    for (const core::TablePtr& layer : {fallback_, current_}) {
        layer->forEach([&](const Value& k, const Value& v) { texts_->set(k, v); });
    }
    runtime_.setGlobal(textNames::texts, Value(texts_));
}

std::string Texts::getText(const Value& id) {
    const std::string key = id.isString() ? id.asString() : id.isNumber() ? id.describe() : std::string();
    // Reads the global, not texts_, so a table that a script put there is used until the next
    // rebuild.
    const core::TablePtr table = runtime_.global(textNames::texts).asTable();
    const Value text = table && !key.empty() ? table->get(Value(key)) : Value();
    if (text.isString()) return text.asString();
    if (text.isNumber()) return text.describe();
    // Ids that are neither string nor number share the empty key, so only the first of them is
    // logged until a locale is loaded again.
    if (reported_.insert(key).second) log_.record("text.missing", key.empty() ? id.describe() : key, localeId_);
    return key;
}

std::string Texts::printfText(const Value& id, const Values& args) { return formatText(getText(id), args); }

}  // namespace atelier::host
