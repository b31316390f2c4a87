/*
 * Keeps two lists that decide what can be made: the single products reported as possible and the
 * part lists of the compound rules. `reset` has to come before the `addPossible` calls, since it
 * empties both lists. The id of a compound is not stored with its rule; lookups join the part ids
 * of a rule and compare the result with the text asked for, and a rule counts only while all of
 * its parts are possible. Settings and points are read from the current level at each call.
 */
#include "host/products/ProductManager.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/level/Level.hpp"
#include "host/products/productNames.hpp"

namespace atelier::host {
namespace n = productNames;
using core::Value;
using core::Values;

ProductManager& ProductManager::of(core::Runtime& rt) { return rt.globalObject<ProductManager>(n::productManager, n::ProductManager); }

// The icon and button id caches survive a reset, because those ids depend on the product name
// alone. Null rules leave a catalogue without compounds.
void ProductManager::reset(const core::TablePtr& rules) {
    possible_.clear();
    compounds_.clear();
    if (!rules) return;
    for (const Value& rule : rules->array()) {
        const core::TablePtr parts = rule.asTable();
        if (!parts || parts->length() < 2) continue;
        std::vector<core::Str> list;
        for (const Value& p : parts->array()) {
            if (p.isString()) list.push_back(p.asStr());
        }
        // A rule with a part that is not a string is dropped whole, not shortened: with {"#c1-3",
        // 5} one name is collected against a length of two.
        if (list.size() == parts->length()) compounds_.push_back(std::move(list));
    }
}

void ProductManager::addPossible(const core::Str& name) {
    if (!name.empty() && !isPossible(name)) possible_.push_back(name);
}

bool ProductManager::isPossible(const core::Str& name) const {
    return std::find(possible_.begin(), possible_.end(), name) != possible_.end();
}

bool ProductManager::isCompoundPart(const core::Str& name) const {
    return std::any_of(compounds_.begin(), compounds_.end(),
                       [&](const auto& parts) { return std::find(parts.begin(), parts.end(), name) != parts.end(); });
}

bool ProductManager::compoundPossible(const std::vector<core::Str>& parts) const {
    return std::all_of(parts.begin(), parts.end(), [this](const core::Str& p) { return isPossible(p); });
}

// A possible product that is also a part, such as "#c1-3" of "#c1-3#c1-4", fails the first two
// tests, so strict callers refuse it and others accept it.
bool ProductManager::isValidProduct(const core::Str& name, bool strict) const {
    if (isPossible(name) && !isCompoundPart(name)) return true;
    if (!partsOf(name).empty()) return true;
    if (strict) return false;
    return isPossible(name) || !getProductSettings(name).isNil();
}

std::vector<core::Str> ProductManager::partsOf(const core::Str& compound) const {
    for (const auto& parts : compounds_) {
        std::string joined;
        for (const core::Str& p : parts) joined += p.str();
        if (joined == compound.str() && compoundPossible(parts)) return parts;
    }
    return {};
}

bool ProductManager::startsCompound(const std::string& sofar) const {
    if (sofar.empty()) return false;
    for (const auto& parts : compounds_) {
        if (!compoundPossible(parts)) continue;
        std::string joined;
        // Stops before the last part, so a finished compound is no start: with parts a, b and c,
        // "a" and "ab" match but "abc" does not.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            joined += parts[i].str();
            if (joined == sofar) return true;
        }
    }
    return false;
}

Value ProductManager::getProductSettings(const core::Str& name) const {
    const Level* level = Level::current(runtime());
    if (!level) return {};
    if (const core::TablePtr all = level->get(n::productSettings).asTable()) {
        if (Value s = all->get(name); s.isTable()) return s;
    }
    return {};
}

double ProductManager::pointsOf(const core::Str& name) const {
    const Value settings = getProductSettings(name);
    // Settings without numeric `points` fall through to the level value; without a level the worth
    // is 0.
    if (const core::TablePtr s = settings.asTable(); s && s->get(n::points).isNumber()) return s->get(n::points).asNumber();
    Level* level = Level::current(runtime());
    return level ? level->calcValue(n::defaultProductValue, Value(0)).asNumber() : 0;
}

core::Str ProductManager::getProductIconId(const core::Str& name) const { return derivedId(iconIds_, "icon", name); }
core::Str ProductManager::getProductButtonId(const core::Str& name) const { return derivedId(buttonIds_, "button", name); }

// The products are few and asked for often: each id is made once.
core::Str ProductManager::derivedId(IdCache& cache, std::string_view prefix, const core::Str& name) {
    for (const auto& [product, id] : cache) {
        if (product == name) return id;
    }
    cache.emplace_back(name, core::Str(std::string(prefix) + name.str()));
    // Returned by value, so a later entry that makes the vector grow cannot disturb an id already
    // handed out.
    return cache.back().second;
}

core::Str ProductManager::getProductMainCustomization(const core::Str& name) const {
    // Cuts at the last "_", so "#d1_red_big" gives "_big"; a name without one gives an empty
    // string.
    const std::size_t cut = name.str().rfind('_');
    return cut == std::string::npos ? core::Str() : core::Str(name.str().substr(cut));
}

core::Str ProductManager::getProductWithCustomization(const core::Str& name, const Value& customization) const {
    if (!customization.isString() || customization.asString().empty()) return name;
    return core::Str(name.str() + "_" + customization.asString());
}

core::TablePtr ProductManager::determineFirstDressCustomizations() const { return core::Table::make(); }

namespace {

// Builds a fresh table at each read, so data that changes it leaves the catalogue as it is.
Value possibleOf(const ProductManager& m) {
    core::TablePtr list = core::Table::make();
    for (const core::Str& p : m.possible()) list->append(p);
    return list;
}

// Strict unless told otherwise.
Values isValidProductFromData(ProductManager& m, const Values& a) {
    return {m.isValidProduct(core::fromValue<core::Str>(core::arg(a, 0)), !core::arg(a, 1).isFalse())};
}

}  // namespace

void ProductManager::bind(core::ClassBuilder<ProductManager>& b) {
    using T = ProductManager;
    b.getter<&possibleOf>("possibleProducts");
    b.rawMethod<&isValidProductFromData>("isValidProduct");
    b.method<&T::getProductSettings>("getProductSettings");
    b.method<&T::getProductIconId>("getProductIconId");
    b.method<&T::getProductButtonId>("getProductButtonId");
    b.method<&T::getProductMainCustomization>("getProductMainCustomization");
    b.method<&T::getProductWithCustomization>("getProductWithCustomization");
    b.method<&T::determineFirstDressCustomizations>("determineFirstDressCustomizations");
}

}  // namespace atelier::host
