#include "host/autoplay/AutoPlayer.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/Frame.hpp"
#include "host/autoplay/autoplayNames.hpp"
#include "host/customers/Customer.hpp"
#include "host/customers/customerSim.hpp"
#include "host/level/Level.hpp"
#include "host/level/Station.hpp"
#include "host/nodes/Input.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/Product.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {
using core::Value;

AutoPlayer::AutoPlayer(core::Runtime& rt) : rt_(rt) {}

Level* AutoPlayer::level() const { return Level::current(rt_); }

bool AutoPlayer::heroBusy() const {
    const Level* lv = level();
    const TaskSystem* system = TaskSystem::of(rt_);
    return !lv || !lv->hero() || (system && system->hasTaskFor(lv->heroValue()));
}

void AutoPlayer::click(GameNode& node) {
    rt_.service<Input>().click(node);
    clicks_.push_back(node.name().str());
    settle_ = 2;
}

std::vector<Customer*> AutoPlayer::orderingCustomers() const {
    std::vector<Customer*> out;
    const Level* lv = level();
    if (!lv) return out;
    GameNode& root = lv->systemLayer();
    for (GameNode* node = &root; node; node = node->getNext(&root)) {
        if (auto* c = dynamic_cast<Customer*>(node); c && !c->obsolete() && c->isOrdering()) out.push_back(c);
    }
    return out;
}

bool AutoPlayer::step() {
    if (settle_ > 0) {
        --settle_;
        return false;
    }
    Level* lv = level();
    if (!lv || !lv->isPlaying() || lv->isPaused() || heroBusy()) return false;
    const std::vector<Customer*> waiting = orderingCustomers();
    return useBoosters() || deliver(waiting) || checkOut() || fetch(waiting) || clean();
}

bool AutoPlayer::checkOut() {
    const core::TablePtr stations = level()->getStations();
    for (const Value& v : stations->array()) {
        auto* st = v.as<Station>();
        if (st && st->clickable() && st->isShown() && customerSim::hasCustomersToCheckOut(*st)) {
            click(*st);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::deliver(const std::vector<Customer*>& waiting) {
    const Tray* tray = level()->getDefaultTray();
    if (!tray) return false;
    for (Customer* c : waiting) {
        for (const Product* p : tray->products()) {
            const std::vector<core::Str>& wants = c->wanted();
            if (std::find(wants.begin(), wants.end(), p->name()) != wants.end()) {
                click(*c);
                return true;
            }
        }
    }
    return false;
}

bool AutoPlayer::fetch(const std::vector<Customer*>& waiting) {
    Level* lv = level();
    const Tray* tray = lv->getDefaultTray();
    if (!tray || tray->full()) return false;
    std::vector<core::Str> carried;
    for (const Product* p : tray->products()) carried.push_back(p->name());
    const core::TablePtr objects = lv->getObjects();
    for (const Customer* c : waiting) {
        for (const core::Str& want : c->wanted()) {
            if (const auto it = std::find(carried.begin(), carried.end(), want); it != carried.end()) {
                carried.erase(it);  // already on its way
                continue;
            }
            for (const Value& v : objects->array()) {
                auto* source = v.as<IngredientButton>();
                if (source && source->ingredientName == want && source->isShown() && source->clickable() && source->checkStock() &&
                    source->state().str() == "available" && !source->holder()) {
                    click(*source);
                    return true;
                }
            }
        }
    }
    return false;
}

bool AutoPlayer::clean() {
    const core::TablePtr stations = level()->getStations();
    for (const Value& v : stations->array()) {
        auto* st = v.as<Station>();
        if (st && st->clickable() && st->isShown() && customerSim::isDirty(*st)) {
            click(*st);
            return true;
        }
    }
    return false;
}

double AutoPlayer::play(double frameMs, double limitMs) {
    double played = 0;
    Frame& frame = rt_.service<Frame>();
    while (played < limitMs) {
        Level* lv = level();
        if (!lv || lv->result()) break;
        // The shift's start is the start dialog's to give; nothing shows it here.
        if (lv->stage() == LevelStage::Started) lv->call(autoplayNames::shiftStart);
        step();
        frame.tick(frameMs);
        played += frameMs;
    }
    return played;
}

}  // namespace atelier::host
