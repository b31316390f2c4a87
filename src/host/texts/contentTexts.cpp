/*
 * Runs a locale's content module with the global `texts` swapped for an empty table, then checks
 * and returns what the module left there; the swap comes before the run and the read before the
 * old value returns.
 */
#include "host/texts/contentTexts.hpp"


#include "core/Table.hpp"
#include "host/content/ModuleLoader.hpp"
#include "host/texts/textNames.hpp"

namespace atelier::host {

using core::Value;

Texts::Loader contentTextLoader(core::Runtime& rt, ModuleLoader& modules) {
    // The loader keeps references, so the runtime and the module loader must outlive it.
    return [&rt, &modules](const std::string& locale) -> core::TablePtr {
        const std::string path = "texts/" + locale;
        const Value before = rt.global(textNames::texts);
        rt.setGlobal(textNames::texts, Value(core::Table::make()));
        // Puts the old global back on the null return and when an error is thrown too. It refers
        // to `before`, which is declared earlier and so outlives it.
        struct Restore {
            core::Runtime& rt;
            const Value& before;
            ~Restore() { rt.setGlobal(textNames::texts, before); }
        } restore{rt, before};
        if (!modules.runIfPresent(path)) return nullptr;
        const Value got = rt.global(textNames::texts);
        const std::string file = modules.displayName(path);
        if (!got.isTable()) throw core::Error(file + ": `texts` should be a table, got " + got.describe());
        got.asTable()->forEach([&](const Value& id, const Value& text) {
            if (!id.isString() || !text.isString()) throw core::Error(file + ": the text " + id.describe() + " should be a text, got " + text.describe());
        });
        return got.asTable();
    };
}

}  // namespace atelier::host
