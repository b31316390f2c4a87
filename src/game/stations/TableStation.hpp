#pragma once

#include "core/AbsentRead.hpp"
#include "game/stations/Station.hpp"

namespace atelier::game {

// A station that seats a whole customer group ("TableStation"): the members walk to free
// chairs, sit and think once all have arrived, the main customer orders, they eat when the
// order is delivered, and the table is then dirty until a worker cleans it. While a group sits
// there the selected entertainer may work the table to entertain it. Its chairs, plates and
// state objects (nodes whose frames show clean, eating or dirty) are named in its setup.
class TableStation : public Station {
public:
    using Station::Station;

    void init(const core::TablePtr& setup) override;
    void onLevelInitialized() override;
    void onTick(double dt) override;

    // --- the customers' station hooks ---
    virtual bool mayOccupy(const core::Value& customer);
    virtual void behaviourComeInTasks(const core::Value& customer);
    virtual void behaviourOccupyTasks(const core::Value& customer);
    virtual void onStationLeave(const core::Value& customer);

    // --- work on the table: cleaning, serving the group, entertaining it ---
    core::Value getWorkCharacter() override;
    core::Value getWorkPos(const core::Value& actor) override;
    core::Value getWorkTarget(const core::Value& worker) override;
    core::Value onWorkStart(const core::Value& task) override;
    void onWorkFinish(const core::Value& task) override;
    void onWorkCancel(const core::Value& task) override;

    // --- the cycle ---
    virtual void checkMaySit();
    virtual void placeOrder();
    virtual void addEatingTasks();
    virtual void onTableReached(const core::Value& customer);
    virtual void onOrderDelivered();
    virtual void onFinishedEating();
    // The first chair in floor order that nobody has reserved, or nothing.
    virtual core::Value getFreeChair();
    virtual void resetTable();

    // --- dirt and what shows the table's state ---
    virtual void setDirty(bool flag);
    virtual void clean(bool withSparkle);
    virtual void showPlates(bool flag);
    virtual void setPlateState(bool dirty);
    // "clean", "eating" or "dirty" on the state objects' frames.
    virtual void changeObjectStates(const core::Str& state);
    virtual void onDirty() {}
    virtual void onClean() {}

    // --- fields (setup keys, with their defaults) ---
    core::Str thinkAnimation{"read"};
    core::Str orderAnimation{"order"};
    double orderAnimationTime = 100;
    core::Str eatingAnimation{"eat"};
    double eatingAnimationTime = 100;
    core::Str cleanAnimation{"clean"};
    double cleanAnimationTime = 100;
    core::Value cleanParticle;
    core::Value plateImage;
    double cleanDuration = 2000;
    double eatingMultiplier = 1;
    core::Value clearEffectPosition;
    core::Value orderBalloonPosition;
    core::Value chairIds;
    core::Value stateObjectIds;
    core::Str dirtyIconName{"exclamation_icon"};
    core::Value cleanDirection;
    bool eatingOnly = false;
    bool becomesDirty = true;
    bool hasThinkingSound = true;
    bool playDefaultAnimationOnArrival = true;

    core::TablePtr chairs = core::Table::make();
    core::TablePtr plates = core::Table::make();
    core::TablePtr stateObjects = core::Table::make();
    bool isDirty = false;
    bool hasEaten = false;
    core::Str state{"available"};
    double occupantsAtTable = 0;
    core::Value currentGroup;
    bool entertainable = true;
    core::Value orderBalloon;
    core::Value originalMainOverheadPos;

    static void bind(core::ClassBuilder<TableStation>& b);

private:
    core::Object* group() const { return currentGroup.asObject(); }
    core::Object* mainCustomer() const;
    core::Object* entertainer() const;
    bool isEntertainer(const core::Value& actor) const;
    // Every customer at the station.
    std::vector<core::Object*> occupantList() const;
    void setGroupMoodDrop(bool on);
    // A looped animation started at a random frame of it.
    void playFromRandomFrame(core::Object& customer, const core::Str& animation, double frameTime);
    // Runs one of this table's operations by name after `ms` ms, through the object.
    void after(double ms, const core::Str& operation);
    core::Value queueAtFront(core::Object& customer, const core::TablePtr& desc);
    core::Value callTask(const core::Str& operation, const core::Value& customer);
    void putUpDirtySign();
    void takeDownDirtySign();
    void releaseClaimOf(const core::Value& actor);

    // The level's `entertainer`, read every frame; most levels have none.
    mutable core::AbsentRead entertainerRead_;
};

// The table's steps that data may replace on one table, declared once.
namespace ops {
inline const core::Op<&TableStation::checkMaySit> checkMaySit{"checkMaySit"};
inline const core::Op<&TableStation::getFreeChair> getFreeChair{"getFreeChair"};
inline const core::Op<&TableStation::addEatingTasks> addEatingTasks{"addEatingTasks"};
inline const core::Op<&TableStation::resetTable> resetTable{"resetTable"};
inline const core::Op<&TableStation::setDirty> setDirty{"setDirty"};
inline const core::Op<&TableStation::clean> clean{"clean"};
inline const core::Op<&TableStation::showPlates> showPlates{"showPlates"};
inline const core::Op<&TableStation::setPlateState> setPlateState{"setPlateState"};
inline const core::Op<&TableStation::changeObjectStates> changeObjectStates{"changeObjectStates"};
inline const core::Op<&TableStation::onDirty> onDirty{"onDirty"};
inline const core::Op<&TableStation::onClean> onClean{"onClean"};
}  // namespace ops

}  // namespace atelier::game
