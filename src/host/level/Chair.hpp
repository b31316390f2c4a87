#pragma once

#include "host/level/LevelObject.hpp"

namespace atelier::host {

// A seat of a station ("Chair"): reserved by one customer and occupied while it sits.
class Chair : public LevelObject {
public:
    using LevelObject::LevelObject;

    core::Value table;
    core::Value platePosition;
    core::Value sitAnimation;
    bool reserved = false;
    bool occupied = false;

    void setTable(const core::Value& t) { table = t; }

    static void bind(core::ClassBuilder<Chair>& b);
};

}  // namespace atelier::host
