#pragma once

#include <memory>
#include <vector>

#include "core/ClassInfo.hpp"
#include "game/boosts/Boost.hpp"

namespace atelier::game {

// Holds the run's boosters and the record type data sees them through ("Boost", kept out of the
// class registry: a booster is a record, not a class to build from setups). The global `boosts`
// names each booster under its type and its store index.
class BoostRegistry {
public:
    explicit BoostRegistry(core::Runtime& rt);
    ~BoostRegistry();

    // The prototype every booster reads its defaults from, also the global `Boost`.
    Boost& prototype() const { return *prototype_; }
    // A booster of type T with the prototype's defaults, held for the run.
    template <class T>
    T& make() {
        auto made = std::make_unique<T>(rt_, cls_.get());
        T& ref = *made;
        owned_.push_back(std::move(made));
        return ref;
    }
    // Files a booster under its type and the next store index.
    void add(Boost& boost);
    // The booster registered under a type name, or null.
    Boost* find(const core::Value& type) const;

private:
    core::Runtime& rt_;
    std::unique_ptr<core::ClassInfo> cls_;
    std::vector<std::unique_ptr<Boost>> owned_;
    Boost* prototype_ = nullptr;
    std::int64_t next_ = 1;
};

}  // namespace atelier::game
