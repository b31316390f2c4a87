#pragma once

#include <string>
#include <vector>

#include "game/products/IngredientButton.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game::testing {

// A level whose heroine carries a tray, with the products d1, d2, s1, s2, s3 and the compound
// c1-3 + c1-4, and helpers to make product buttons in it.
struct ProductLevel : WorkLevel {
    host::Tray* tray = nullptr;

    ProductLevel() {
        host::ProductManager& pm = host::ProductManager::of(rt);
        pm.reset(L({L({"#c1-3", "#c1-4"})}));
        for (const char* p : {"#d1", "#d2", "#s1", "#s2", "#s3", "#c1-3", "#c1-4"}) pm.addPossible(core::Str(p));
        tray = dynamic_cast<host::Tray*>(&level->guiLayer().newChild(T({{"class", "Tray"}, {"name", "tray"}})));
        tray->isDefaultTray = true;
        tray->setOwner(hero);
        level->addTray(*tray);
    }
    // A used product button named after its product unless the setup names it.
    IngredientButton& button(const char* product, std::initializer_list<std::pair<core::Value, core::Value>> more = {}) {
        core::TablePtr setup = T(more);
        setup->set("class", "IngredientButton");
        if (setup->get(core::Str("isUsed")).isNil()) setup->set("isUsed", true);
        if (product) setup->set("ingredientName", product);
        if (setup->get(core::Str("name")).isNil()) setup->set("name", product ? product : "button");
        return dynamic_cast<IngredientButton&>(object(setup));
    }
    // A stock button: `stock` of `maxStock`.
    IngredientButton& stocked(const char* product, int stock, int maxStock, std::initializer_list<std::pair<core::Value, core::Value>> more = {}) {
        IngredientButton& b = button(product, more);
        b.usesStock = true;
        b.maxStock = maxStock;
        b.set(core::Str("stock"), stock);
        return b;
    }
    std::vector<std::string> onTray() const {
        std::vector<std::string> names;
        for (const host::Product* p : tray->products()) names.push_back(p->name().str());
        return names;
    }
    std::string animationOf(const host::LevelObject& o) const {
        const core::Value a = o.currentAnimation();
        return a.isString() ? a.asString() : "";
    }
    // Nodes on the level's top layer whose name ends in "_copy": the flying copies.
    std::size_t flyingCopies() const {
        std::size_t count = 0;
        for (const auto& child : level->topLayer().children()) {
            const std::string& name = child->name().str();
            count += (name.size() >= 5 && name.compare(name.size() - 5, 5, "_copy") == 0) ? 1u : 0u;
        }
        return count;
    }
};

}  // namespace atelier::game::testing
