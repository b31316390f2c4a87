/*
 * Sets up the class and prototype the boosters share, publishes the prototype as a global, and
 * files and finds boosters in the global `boosts` table. The boosters themselves stay owned by the
 * registry.
 */
#include "game/boosts/BoostRegistry.hpp"

#include "core/Runtime.hpp"
#include "game/boosts/boostNames.hpp"

namespace atelier::game {

namespace n = boostNames;
using core::Value;

BoostRegistry::BoostRegistry(core::Runtime& rt) : rt_(rt), cls_(std::make_unique<core::ClassInfo>(rt, rt.registry(), n::Boost)) {
    core::ClassBuilder<Boost> builder(*cls_);
    Boost::bind(builder);
    prototype_ = &make<Boost>();
    // `Boost.new(t)`: a booster of the prototype's defaults with t's keys over them.
    prototype_->rawset("new", Value(core::makeFunction("new", [this](const core::Values& args) -> core::Values {
        // Accepts both call styles: when the prototype itself comes first, as in `Boost:new(t)`,
        // the setup is the second argument.
        const Value& given = args.size() > 1 && args[0].asObject() == prototype_ ? args[1] : core::arg(args, 0);
        Boost& made = make<Boost>();
        if (const core::TablePtr t = given.asTable()) rt_.registry().copySetupTable(made, t);
        return {Value(&made)};
    })));
    // A `boosts` table that already exists is kept with its entries.
    if (!rt.global(n::boosts).isTable()) rt.setGlobal(n::boosts, Value(core::Table::make()));
    rt.setGlobal(n::Boost, Value(prototype_));
}

BoostRegistry::~BoostRegistry() = default;

void BoostRegistry::add(Boost& boost) {
    const core::TablePtr boosts = rt_.global(n::boosts).asTable();
    if (!boosts) return;
    // A later booster of the same type takes over the type key, while the earlier one stays under
    // its index.
    boosts->set(Value(boost.boostType), Value(&boost));
    boosts->set(next_++, Value(&boost));
}

Boost* BoostRegistry::find(const Value& type) const {
    const core::TablePtr boosts = rt_.global(n::boosts).asTable();
    return boosts && type.isString() ? boosts->get(type).as<Boost>() : nullptr;
}

}  // namespace atelier::game
