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
    // Seats a customer: it stands on the chair and the chair is occupied.
    void place(const core::Value& customer);
    // The seated customer gets up; the chair is free again.
    void standUp();
    core::Object* customer() const { return customer_.get(); }

    static void bind(core::ClassBuilder<Chair>& b);

private:
    core::ObjectRef customer_;
};

}  // namespace atelier::host
