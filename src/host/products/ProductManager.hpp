#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

// The level's product catalogue (the global `productManager`): the products its sources make
// (`possibleProducts`), the compound products made of several parts by the location's rules
// (a compound's id joins its parts' ids, "#c1-3#c1-4"), and each product's settings from the
// level description.
class ProductManager : public core::Object {
public:
    using core::Object::Object;

    static ProductManager& of(core::Runtime& rt);

    // Forgets the last level's products; `rules` is a list of part lists.
    void reset(const core::TablePtr& rules);
    void addPossible(const core::Str& name);
    const std::vector<core::Str>& possible() const { return possible_; }
    bool isPossible(const core::Str& name) const;

    // A product a customer can be given: a possible product that is not only a compound part,
    // or a compound whose parts are all possible. Not strict: any name the level knows.
    bool isValidProduct(const core::Str& name, bool strict) const;
    bool isCompoundPart(const core::Str& name) const;
    // The parts of a possible compound in the order they go on the tray; none for anything else.
    std::vector<core::Str> partsOf(const core::Str& compound) const;
    // True when the ingredients so far are the first parts of a possible compound.
    bool startsCompound(const std::string& sofar) const;

    // The product's settings from the level description, else its default settings, else nil.
    core::Value getProductSettings(const core::Str& name) const;
    // What the product is worth: its settings' `points`, else the level value "defaultProductValue".
    double pointsOf(const core::Str& name) const;
    // "#d1" gives "icon#d1"; an event product "#event111" likewise.
    core::Str getProductIconId(const core::Str& name) const;
    core::Str getProductButtonId(const core::Str& name) const;
    // A customized product id ends in "_" and the customization; the suffix keeps the "_": "#d1_red" gives "_red".
    core::Str getProductMainCustomization(const core::Str& name) const;
    core::Str getProductWithCustomization(const core::Str& name, const core::Value& customization) const;
    // The engine chooses no first dress customizations: an empty list.
    core::TablePtr determineFirstDressCustomizations() const;

    static void bind(core::ClassBuilder<ProductManager>& b);

private:
    using IdCache = std::vector<std::pair<core::Str, core::Str>>;
    static core::Str derivedId(IdCache& cache, std::string_view prefix, const core::Str& name);
    mutable IdCache iconIds_;
    mutable IdCache buttonIds_;
    bool compoundPossible(const std::vector<core::Str>& parts) const;

    std::vector<core::Str> possible_;
    std::vector<std::vector<core::Str>> compounds_;
};

}  // namespace atelier::host
