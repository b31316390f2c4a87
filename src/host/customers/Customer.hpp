#pragma once

#include <optional>
#include <vector>

#include "host/level/Character.hpp"

namespace atelier::host {

class CustomerGroup;
class OrderBalloon;
class Product;
class Station;
class Tray;

// The engine's customer ("Customer"): walks the station visits of its group's behaviour
// (`behaviourList`), one after another. At each station it asks the station where to stand
// and what to do there (the station hooks, or the engine's own visit when a station has none):
// think, order through an `OrderTask` and the `OrderBalloon`, wait for the delivery with its
// mood falling, use what it got; at a checkout station it waits to pay; the last visit takes it
// out. A mood that reaches zero sends its whole group out angry.
class Customer : public Character {
public:
    Customer(core::Runtime& rt, core::ClassInfo* cls);

    static constexpr int kMaxMood = 5;

    int customerIndex = 0;
    bool moodDropEnabled = false;
    // False: the mood never drops (a tutorial's customer).
    bool moodDropAvailable = true;
    bool hasPaid = false;
    bool isLeaving = false;
    bool isAngry = false;
    int currentBehaviourIndex = 0;  // 1-based; 0 before the first visit
    core::TablePtr behaviourList;
    double thinkTime = 3000;
    double eatingTime = 4000;
    double checkoutBonus = 0;
    double moodDropMultiplier = 1;
    int orderSize = 1;
    // A customer whose setup gave no position appears where its first station places it.
    bool appearsAtFirstStation = false;

    int stepCount() const { return behaviourList ? static_cast<int>(behaviourList->length()) : 0; }
    CustomerGroup* group() const;
    void setGroup(CustomerGroup* g);
    Station* station() const;
    bool isMain() const;

    double getMood() const { return mood_; }
    void setMood(double m);
    void changeMood(double delta);
    // Where the customer's mood shows, in its own coordinates: the top of its picture.
    Point getMoodPos() const;
    void setOrderStateThinking();
    double getThinkTime();
    double getEatingTime();
    // Orders again what it has not got yet (a fresh balloon and order task).
    void reorder();

    // --- the order ---
    bool isOrdering() const { return ordering_; }
    const std::vector<core::Str>& wanted() const { return wanted_; }
    // The product ids of the order as it stands: what the customer still waits for.
    core::TablePtr getProductsFromACustomer() const;
    // Shows the order for `ms`, then hides it behind a question mark until shown again; a
    // negative time shows it for good.
    void hideAndShowQuestionMark(double ms);
    // The question mark takes its place anew over what is left of the order.
    void repositionQuestionMark();
    bool orderHidden() const;
    OrderBalloon* balloon() const;
    // Starts the order an order task stands for (the task ends when it is delivered).
    void onOrderTaskStart(const core::Value& task);
    // Takes what the worker's tray holds of the order; true when something was delivered. The
    // level's `onDeliver(customer, products, worker)` is offered the delivery first, and takes
    // it with a true answer. A visit whose step lists `deliverMinigames` hands the delivery to
    // the customer's `createMiniGameOnDelivery(record, position, anchor, product)`: the products
    // stay on the tray until the minigames are won (the record's `isMiniGameOnDeliveryRunning`
    // turns false); when they end otherwise, the products are dropped and the customer waits on.
    bool deliverFrom(core::Object* worker);
    // A delivery waits on its minigames.
    bool isDeliveryPending() const { return pending_.has_value(); }
    // --- checkout ---
    bool isWaitingForCheckout() const { return visit_ == Visit::Checkout && !hasPaid; }
    // Pays at the register; the points it paid.
    double pay();

    // Starts walking its behaviour after `delay` ms.
    void begin(const core::TablePtr& behaviour, double delay);
    // Leaves at once for the exit, angry.
    void leaveAngry();
    // The engine's own visit at a station with no visit of its own.
    void beginDefaultVisit(Station& st);

    // --- the customer as a work target: serving it ---
    core::Value cpp_onClick() override;
    core::Value getWorkPos(const core::Value& actor) override;
    core::Value onWorkStart(const core::Value& task) override;
    void onWorkFinish(const core::Value& task) override;

    void tick(double dt) override;

    static void bind(core::ClassBuilder<Customer>& b);

private:
    enum class Phase { Idle, Delay, Seeking, Walking, Visiting, Gone };
    enum class Visit { None, Custom, Follow, Think, Order, Use, Checkout };

    void nextStep();
    // The customer has left the level: the log, the bus, then its group.
    void gone();
    bool tryStation(const core::TablePtr& step);
    void arrive();
    void leaveStation();
    void finishVisit();
    void startOrder(const core::Value& task);
    void endOrder();
    void dropMood(double dt);
    bool hasTasks() const;
    void queue(const core::Value& descs);
    double moodDropTime();
    core::TablePtr currentStep() const;
    // Starts the visit's delivery minigames; false when the delivery goes ahead at once.
    bool startDeliveryMinigames(core::Object* worker, const std::vector<Product*>& given);
    void checkPendingDelivery();
    void completeDelivery(Tray* tray, const std::vector<Product*>& given);
    // The customer, or the group's main customer, is being served through a minigame.
    bool attended() const;

    struct PendingDelivery {
        core::Value record;
        core::ObjectRef worker;
        core::ObjectRef hold;  // the task that holds the worker while the minigames run
        std::vector<core::ObjectRef> products;
    };
    std::optional<PendingDelivery> pending_;

    core::ObjectRef group_;
    core::ObjectRef station_;
    core::ObjectRef balloon_;
    core::ObjectRef orderTask_;
    Phase phase_ = Phase::Idle;
    Visit visit_ = Visit::None;
    double delay_ = 0;
    double visitLeft_ = 0;
    double mood_ = 3;
    double moodClock_ = 0;
    double orderedFor_ = 0;
    double questionMarkIn_ = -1;  // ms the order still shows before its question mark; -1: none due
    bool ordering_ = false;
    int delivered_ = 0;
    std::vector<core::Str> wanted_;
};

}  // namespace atelier::host
