#pragma once

#include "game/objects/WorkObject.hpp"
#include "host/level/Station.hpp"

namespace atelier::game {

// The engine's station with the game's work protocol; the engine's own station work (checkout,
// cleaning, serving) is what gives the final acceptance and does the engine's part of a finish.
class Station : public WorkObject<host::Station> {
public:
    using WorkObject::WorkObject;

    void init(const core::TablePtr& setup) override;

    static void bind(core::ClassBuilder<Station>& b);

protected:
    bool engineOnWorkStart(const core::Value& task) override;
    void engineOnWorkFinish(const core::Value& task) override;
    // The level object of that name, or null (a name the level lacks is ignored).
    core::Object* levelObject(const core::Value& name) const;
};

}  // namespace atelier::game
