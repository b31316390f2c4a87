#include "host/autoplay/AutoPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "host/Frame.hpp"
#include "host/autoplay/autoplayNames.hpp"
#include "host/customers/Customer.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/customers/customerNames.hpp"
#include "host/customers/customerSim.hpp"
#include "host/events/Event.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/LevelHost.hpp"
#include "host/level/TailorRun.hpp"
#include "host/level/Tutorial.hpp"
#include "host/level/Station.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/products/Tray.hpp"
#include "host/story/StoryStage.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {
using core::Value;

namespace {

namespace n = autoplayNames;

enum NeedKind : int { Checkout = 0, Serve = 1, Clean = 2, CallCustomer = 3, Request = 4, CatchMouse = 5, Repair = 6, Find = 7, TaskRequest = 8, Shoo = 9 };
// A need's key: the object it is about times this, plus its kind.
constexpr std::uint64_t kKinds = 16;

}  // namespace

AutoPlayer::AutoPlayer(core::Runtime& rt, double skill, std::uint64_t seed)
    : rt_(rt),
      skill_(std::clamp(skill, 0.0, 1.0)),
      random_(seed * 0x9E3779B97F4A7C15ull + 0x5DEECE66Dull),
      gestures_(rt, skill_, [this] { return chance(); }) {}

Level* AutoPlayer::level() const { return Level::current(rt_); }

// A draw in [0, 1) from the player's own source (splitmix64), apart from the game's.
double AutoPlayer::chance() {
    std::uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// A person's reaction: quick and steady at full skill, slower and more uneven below it, with
// now and then a hesitation.
double AutoPlayer::reactionMs() {
    const double base = 200 + 1300 * (1 - skill_);
    double ms = base * (0.7 + 0.6 * chance());
    if (chance() < 0.3 * (1 - skill_)) ms += 1000 + 3000 * chance();
    return ms;
}

bool AutoPlayer::heroBusy() const {
    const Level* lv = level();
    const TaskSystem* system = TaskSystem::of(rt_);
    return !lv || !lv->hero() || (system && system->hasTaskFor(lv->heroValue()));
}

bool AutoPlayer::workComing(const GameNode& node) const {
    const TaskSystem* system = TaskSystem::of(rt_);
    return system && system->hasWorkTaskOn(node);
}

bool AutoPlayer::clickable(const GameNode& node) const { return node.clickable() && node.isShown(); }

void AutoPlayer::click(GameNode& node) {
    rt_.service<Input>().click(node);
    clicks_.push_back(node.name().str());
    settle_ = 2;
}

GameNode* AutoPlayer::sourceFor(const std::vector<GameNode*>& objects, const core::Str& product) const {
    const core::Object* hero = level()->hero();
    for (GameNode* node : objects) {
        auto* source = core::objectCast<IngredientButton>(node);
        if (!source || source->ingredientName != product || !clickable(*source) || !source->checkStock()) continue;
        if (source->state() != n::available || (source->holder() && source->holder() != hero) || workComing(*source)) continue;
        return source;
    }
    return nullptr;
}

GameNode* AutoPlayer::restockerFor(const std::vector<GameNode*>& objects, const IngredientButton& source) const {
    for (GameNode* node : objects) {
        if (!clickable(*node) || workComing(*node)) continue;
        const core::TablePtr linked = node->get(n::restockObjects).asTable();
        if (!linked) continue;
        const bool feeds = std::any_of(linked->array().begin(), linked->array().end(), [&](const Value& l) { return l.asObject() == &source; });
        if (!feeds) continue;
        // One that restocks by itself needs nothing while it refills this source, and is told
        // which source to refill through its chooser, once the chooser is open.
        if (node->get(n::restockObject).asObject() == &source) return nullptr;
        if (GameNode* choice = chooserButtonFor(*node, source)) return choice;
        return node;
    }
    return nullptr;
}

GameNode* AutoPlayer::chooserButtonFor(const GameNode& restocker, const IngredientButton& source) const {
    const auto* balloon = restocker.get(n::groupBalloon).as<GameNode>();
    const core::TablePtr buttons = restocker.get(n::balloonButtons).asTable();
    if (!balloon || !balloon->isShown() || !buttons) return nullptr;
    for (const Value& b : buttons->array()) {
        auto* button = b.as<GameNode>();
        if (button && button->get(n::ingButton).asObject() == &source && clickable(*button)) return button;
    }
    return nullptr;
}

GameNode* AutoPlayer::clickFor(const std::vector<GameNode*>& objects, const core::Str& want) const {
    core::Str product = want;
    // A compound is made part by part on the tray: the next part is what to fetch, and while
    // one is in the making the tray takes nothing else.
    const Tray* tray = level()->getDefaultTray();
    const std::string sofar = tray ? tray->currentParts() : std::string();
    const std::vector<core::Str> parts = ProductManager::of(rt_).partsOf(want);
    if (parts.empty() && !sofar.empty()) return nullptr;
    if (!parts.empty()) {
        std::string made;
        std::size_t next = 0;
        while (next < parts.size() && made.size() < sofar.size()) made += parts[next++].str();
        // Another compound in the making is not broken off for this one.
        if (made != sofar || next >= parts.size()) return nullptr;
        product = parts[next];
    }
    if (GameNode* source = sourceFor(objects, product)) return source;
    for (GameNode* node : objects) {
        auto* source = core::objectCast<IngredientButton>(node);
        if (!source || source->ingredientName != product) continue;
        // A source inside a closed bin is reached by opening the bin.
        if (auto* group = source->get(n::ingredientButtonGroup).as<GameNode>();
            group && source->checkStock() && !group->get(n::groupIsOpen).truthy() && clickable(*group) && !workComing(*group)) {
            return group;
        }
        // No source has it to give: an empty one with a restocker gets refilled.
        if (source->checkStock()) continue;
        if (GameNode* restocker = restockerFor(objects, *source)) return restocker;
    }
    return nullptr;
}

void AutoPlayer::addNeed(std::vector<Need>& out, double nowMs, int kind, const core::Object& about, GameNode* clickOn) {
    const std::uint64_t key = about.id() * kKinds + static_cast<std::uint64_t>(kind);
    const auto [it, fresh] = seen_.try_emplace(key, nowMs);
    (void)fresh;
    out.push_back(Need{key, it->second, clickOn ? clickOn->ref() : core::ObjectRef()});
}

std::vector<AutoPlayer::Need> AutoPlayer::needs(double nowMs) {
    std::vector<Need> out;
    Level* lv = level();
    const Tray* tray = lv->getDefaultTray();
    // Other work would break off a compound in the making: it is finished first.
    const bool making = tray && !tray->currentParts().empty();
    const Cast& typed = cast();
    for (std::size_t i = 0; i < typed.stations.size(); ++i) {
        Station* st = typed.stations[i];
        // All three only read; most stations need nothing, which spares the walk up for shown.
        const bool checkout = customerSim::hasCustomersToCheckOut(*st);
        // customerSim::isDirty, through the station's remembered read.
        const bool dirty = typed.dirtyReads[i]->get(*st, customerNames::isDirty).truthy();
        if (!(checkout || dirty) || !st->isShown()) continue;
        if (checkout) addNeed(out, nowMs, Checkout, *st, clickable(*st) && !making ? st : nullptr);
        if (dirty) addNeed(out, nowMs, Clean, *st, clickable(*st) && !workComing(*st) && !making ? st : nullptr);
    }

    // Orders, the oldest first: the products on the tray go to them in that order.
    // The lists of a decision reuse the room of the last one.
    std::vector<Customer*> ordering = std::move(orderingRoom_);
    ordering.clear();
    for (Customer* c : cast().customers) {
        if (!c->obsolete() && c->isOrdering()) ordering.push_back(c);
    }
    for (Customer* c : ordering) seen_.try_emplace(c->id() * kKinds + Serve, nowMs);
    // A stable sort by when each was first seen, in place: a handful of customers at most.
    const auto seenAt = [this](const Customer* c) { return seen_.find(c->id() * kKinds + Serve)->second; };
    for (std::size_t i = 1; i < ordering.size(); ++i) {
        Customer* c = ordering[i];
        const double at = seenAt(c);
        std::size_t j = i;
        for (; j > 0 && at < seenAt(ordering[j - 1]); --j) ordering[j] = ordering[j - 1];
        ordering[j] = c;
    }
    std::vector<core::Str> carried = std::move(carriedRoom_);
    carried.clear();
    if (tray) {
        for (const Product* p : tray->products()) carried.push_back(p->name());
    }
    const bool room = tray && !tray->full();
    const std::uint64_t objectsVersion = rt_.service<NodeWorld>().treeVersion();
    std::vector<GameNode*> objects = std::move(objectsRoom_);
    const std::vector<GameNode*>& listed = lv->objectNodes();
    objects.assign(listed.begin(), listed.end());
    for (Customer* c : ordering) {
        GameNode* act = nullptr;
        bool served = false;
        for (const core::Str& want : c->wanted()) {
            if (const auto it = std::find(carried.begin(), carried.end(), want); it != carried.end()) {
                carried.erase(it);  // on the tray for this customer
                if (!served && !making) act = c;
                served = true;
                continue;
            }
            if (act || !room) continue;
            act = clickFor(objects, want);
        }
        addNeed(out, nowMs, Serve, *c, act);
    }

    // Nobody waits and the shop is all but empty: the next group is called early, when the HUD offers it.
    if (GameNode* next = nextCustomerButton(); next && lv->stage() == LevelStage::Shift && shopIsQuiet(nowMs)) {
        addNeed(out, nowMs, CallCustomer, *next, next);
    }
    // A mouse out of its hole is there only a moment: the player goes for it first.
    if (const core::TablePtr mice = lv->get(n::mice).asTable()) {
        for (const Value& m : mice->array()) {
            auto* mouse = m.as<GameNode>();
            if (mouse && clickable(*mouse) && mouse->get(n::showing).truthy()) {
                addNeed(out, nowMs, CatchMouse, *mouse, mouse);
                out.back().since = -2;
            }
        }
    }
    // A challenge of single checkouts: the player checks each customer out as soon as one waits.
    const auto* ev = lv->event().as<Event>();
    if (ev && !ev->ended() && ev->className() == n::DontMakeAnyCheckoutCombosEvent) {
        for (Need& need : out) {
            if (need.key % kKinds == Checkout) need.since = -1;
        }
    }

    // A request of the challenge: the player answers it, fetching the product it asks for first.
    if (ev && !ev->ended()) {
        if (auto* target = core::askIfBound(lv->event(), n::getRequestClick).as<GameNode>(); target && clickable(*target)) {
            const Value product = core::askIfBound(lv->event(), n::getRequestProduct);
            GameNode* act = target;
            if (product.isString() && std::find(carried.begin(), carried.end(), product.asStr()) == carried.end()) {
                act = room ? sourceFor(objects, product.asStr()) : nullptr;
            }
            addNeed(out, nowMs, Request, *target, act);
        }
    }

    keep(objects, *lv, objectsVersion);
    repairNeeds(out, nowMs, objects);
    findNeeds(out, nowMs);
    taskRequestNeeds(out, nowMs, objects, carried, room);
    shooNeeds(out, nowMs);

    // A need that is over is forgotten, so when it comes again it is new.
    for (auto it = seen_.begin(); it != seen_.end();) {
        const bool current = std::any_of(out.begin(), out.end(), [&](const Need& n) { return n.key == it->first; });
        it = current ? std::next(it) : seen_.erase(it);
    }
    orderingRoom_ = std::move(ordering);
    carriedRoom_ = std::move(carried);
    objectsRoom_ = std::move(objects);
    return out;
}

void AutoPlayer::keep(const std::vector<GameNode*>& objects, const Level& from, std::uint64_t version) {
    if (kept_.level == &from && kept_.version == version) return;
    if (kept_.level != &from) {
        brokenReads_.clear();
        requestReads_.clear();
    }
    kept_.hidden.clear();
    kept_.brokenReads.clear();
    for (GameNode* node : objects) {
        if (node && node->derivesFrom(n::HiddenObject)) kept_.hidden.push_back(node);
        kept_.brokenReads.push_back(node ? &brokenReads_[node->id()] : nullptr);
    }
    kept_.level = &from;
    kept_.version = version;
}

bool AutoPlayer::readsBroken(const GameNode& node, core::AbsentRead& read) { return read.get(node, n::isBroken).truthy(); }

void AutoPlayer::repairNeeds(std::vector<Need>& out, double nowMs, const std::vector<GameNode*>& objects) {
    // `objects` are the ones `keep` went through last.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameNode* node = objects[i];
        if (node && clickable(*node) && readsBroken(*node, *kept_.brokenReads[i])) addNeed(out, nowMs, Repair, *node, workComing(*node) ? nullptr : node);
    }
}

void AutoPlayer::findNeeds(std::vector<Need>& out, double nowMs) {
    for (GameNode* node : kept_.hidden) {
        if (clickable(*node)) addNeed(out, nowMs, Find, *node, node);
    }
}

GameNode* AutoPlayer::requestClickOf(Task& task) {
    const Value fn = requestReads_[task.id()].get(task, n::getRequestClick);
    if (!core::isCallable(fn)) return nullptr;
    return core::first(rt_.call(fn, {Value(&task)})).as<GameNode>();
}

void AutoPlayer::taskRequestNeeds(std::vector<Need>& out, double nowMs, const std::vector<GameNode*>& objects, const std::vector<core::Str>& carried,
                                  bool room) {
    const TaskSystem* system = TaskSystem::of(rt_);
    if (!system) return;
    system->runningTasks(running_);
    for (Task* task : running_) {
        auto* target = requestClickOf(*task);
        if (!target || !clickable(*target)) continue;
        const Value product = core::askIfBound(task, n::getRequestProduct);
        GameNode* act = workComing(*target) ? nullptr : target;
        if (product.isString() && std::find(carried.begin(), carried.end(), product.asStr()) == carried.end()) {
            act = room ? sourceFor(objects, product.asStr()) : nullptr;
        }
        addNeed(out, nowMs, TaskRequest, *target, act);
    }
}

void AutoPlayer::shooNeeds(std::vector<Need>& out, double nowMs) {
    const Level* lv = level();
    const auto* ev = lv->event().as<Event>();
    if (!ev || ev->ended() || ev->className() != n::SabotageEvent || !ev->get(n::sneaking).truthy()) return;
    auto* saboteur = ev->get(n::saboteur).as<GameNode>();
    if (!saboteur || !clickable(*saboteur)) return;
    if (const auto* target = ev->get(n::sabotagedProduct).as<GameNode>()) {
        const Point a = saboteur->position();
        const Point b = target->position();
        if (std::hypot(a.x - b.x, a.y - b.y) > kSaboteurNearby) return;
    }
    addNeed(out, nowMs, Shoo, *saboteur, workComing(*saboteur) ? nullptr : saboteur);
}

bool AutoPlayer::catchEventMouse(double nowMs) {
    const Level* lv = level();
    const auto* ev = lv ? lv->event().as<Event>() : nullptr;
    auto* mouse = ev && !ev->ended() && ev->className() == n::MouseEvent ? ev->get(n::currentMouse).as<GameNode>() : nullptr;
    if (!mouse || ev->get(n::eventState) != Value(n::showing) || !clickable(*mouse)) {
        mouseSeen_ = core::ObjectRef();
        return false;
    }
    if (mouseSeen_.get() != mouse) {
        mouseSeen_ = mouse->ref();
        mouseClickAt_ = nowMs + reactionMs();
    }
    if (nowMs < mouseClickAt_) return false;
    mouseSeen_ = core::ObjectRef();
    click(*mouse);
    return true;
}

bool AutoPlayer::answerTimedBar(double nowMs) {
    const Level* lv = level();
    const Tray* tray = lv ? lv->getDefaultTray() : nullptr;
    const TaskSystem* system = TaskSystem::of(rt_);
    GameNode* target = nullptr;
    if (system && !(tray && !tray->currentParts().empty())) {
        system->runningTasks(running_);
        for (Task* task : running_) {
            auto* asked = requestClickOf(*task);
            if (asked && task->get(n::attentionBarTime).asNumber(0) > 0 && clickable(*asked) && !workComing(*asked)) {
                target = asked;
                break;
            }
        }
    }
    if (!target) {
        barSeen_ = core::ObjectRef();
        return false;
    }
    if (barSeen_.get() != target) {
        barSeen_ = target->ref();
        // A less skilled player leaves some, in step with the skill, until the heroine is free.
        barCredit_ += skill_;
        const bool attended = barCredit_ >= 1;
        if (attended) barCredit_ -= 1;
        barClickAt_ = attended ? nowMs + reactionMs() : kNever;
    }
    if (nowMs < barClickAt_) return false;
    barSeen_ = core::ObjectRef();
    click(*target);
    return true;
}

GameNode* AutoPlayer::nextCustomerButton() const {
    auto* hud = rt_.global(n::guiBar).as<GameNode>();
    GameNode* button = hud ? hud->getChild(n::nextCustomerButton) : nullptr;
    if (!button || !button->get(n::hasNextCusotmer).truthy() || !button->enabled() || button->alpha() <= 0) return nullptr;
    return clickable(*button) ? button : nullptr;
}

bool AutoPlayer::shopIsQuiet(double nowMs) {
    if (waitingCustomers() > 0) return false;
    int staying = 0;
    bool settled = true;
    for (GameNode* node : level()->systemNodes()) {
        auto* group = core::objectCast<CustomerGroup>(node);
        if (!group || group->obsolete()) continue;
        const std::vector<Customer*> members = group->members();
        if (!members.empty() && std::all_of(members.begin(), members.end(), [](const Customer* c) { return c->isLeaving; })) continue;
        ++staying;
        const auto [it, fresh] = groupsSeen_.try_emplace(group->id(), nowMs);
        (void)fresh;
        if (nowMs - it->second < kSettleMs) settled = false;
    }
    return staying <= 1 && settled;
}

int AutoPlayer::waitingCustomers() const {
    if (waitingCountedAt_ == steps_) return waiting_;
    const Cast& typed = cast();
    int count = 0;
    for (const Customer* c : typed.customers) {
        if (!c->obsolete() && c->isOrdering()) ++count;
    }
    // Both only read; few stations have anyone to check out, so that is asked first.
    for (const Station* st : typed.stations) {
        if (customerSim::hasCustomersToCheckOut(*st) && st->isShown()) ++count;
    }
    waitingCountedAt_ = steps_;
    waiting_ = count;
    return count;
}

const AutoPlayer::Cast& AutoPlayer::cast() const {
    const Level* lv = level();
    const std::uint64_t version = rt_.service<NodeWorld>().treeVersion();
    if (cast_.level == lv && cast_.version == version) return cast_;
    if (cast_.level != lv) dirtyReads_.clear();
    cast_.customers.clear();
    cast_.stations.clear();
    cast_.dirtyReads.clear();
    for (GameNode* node : lv->systemNodes()) {
        if (auto* c = core::objectCast<Customer>(node)) cast_.customers.push_back(c);
    }
    for (GameNode* node : lv->stationNodes()) {
        if (auto* st = core::objectCast<Station>(node)) {
            cast_.stations.push_back(st);
            cast_.dirtyReads.push_back(&dirtyReads_[st->id()]);
        }
    }
    cast_.level = lv;
    cast_.version = version;
    return cast_;
}

bool AutoPlayer::fireBooster() {
    const Level* lv = level();
    const core::TablePtr offered = lv->levelSpec() ? lv->levelSpec()->get(n::levelBoosts).asTable() : nullptr;
    const core::TablePtr registry = rt_.global(n::boosts).asTable();
    if (!offered || !registry || offered->length() == 0 || waitingCustomers() < 2) return false;
    const bool infinite = rt_.global(n::isInfiniteBoosts).truthy();
    for (const Value& entry : offered->array()) {
        core::Object* booster = registry->get(core::fieldOf(entry, n::type)).asObject();
        if (!booster || !core::askIfBound(booster, n::isReady).truthy()) continue;
        if (!infinite && core::askIfBound(booster, n::getAmount).asNumber(0) <= 0) continue;
        auto* button = booster->get(n::button).as<GameNode>();
        if (!button || !clickable(*button) || !button->enabled()) continue;
        click(*button);
        return true;
    }
    return false;
}

bool AutoPlayer::continueReveal(double nowMs) {
    Level* lv = level();
    if (!lv || !lv->tailorRun()) return false;
    auto* shown = reveal_.as<GameNode>();
    if (!shown || !shown->isShown()) {
        shown = nullptr;
        GameNode& root = lv->guiLayer();
        for (GameNode* node = &root; node && !shown; node = node->getNext(&root)) {
            if (node->className() == n::FinishedProductDialog && node->isShown() && !node->isDeleted()) shown = node;
        }
        // Inside the scene "game" the reveal is one of the scene's dialogs.
        if (const Scene* scene = rt_.service<Scenes>().current(); scene && !shown) {
            for (Dialog* d : scene->openDialogs()) {
                if (d->className() == n::FinishedProductDialog && d->isShown()) shown = d;
            }
        }
        if (!shown) {
            reveal_ = core::ObjectRef();
            return false;
        }
        reveal_ = shown->ref();
        revealSeenAt_ = nowMs;
    }
    // A person takes in the finished piece before clicking on.
    if (nowMs - revealSeenAt_ < 1500 + 1500 * (1 - skill_)) return true;
    if (clickable(*shown)) rt_.service<Input>().click(*shown);
    revealSeenAt_ = nowMs + 1e9;  // clicked once; it is the reveal's to move on
    return true;
}

bool AutoPlayer::step() {
    ++steps_;
    const double nowMs = rt_.service<Frame>().now();
    if (settle_ > 0) {
        --settle_;
        return false;
    }
    Level* lv = level();
    if (lv && readStory(*lv, nowMs)) return true;
    const Tutorial* tutorial = lv ? lv->tutorial() : nullptr;
    const bool inTutorial = tutorial && tutorial->running();
    if (lv && !inTutorial && readScreenTutorialHint(nowMs)) return true;
    if (!lv || (!lv->isPlaying() && !inTutorial) || lv->isPaused()) return false;
    if (continueReveal(nowMs)) {
        planned_ = core::ObjectRef();
        return false;
    }
    if (gestures_.play(nowMs)) {
        planned_ = core::ObjectRef();
        return false;
    }
    if (inTutorial && followHint(nowMs)) {
        planned_ = core::ObjectRef();
        return true;
    }
    // Before the shift the tutorial is all there is to play.
    if (!lv->isPlaying()) return false;
    // A booster takes a glance at the column, not the heroine: it goes before her next job.
    if (fireBooster()) return true;
    if (catchEventMouse(nowMs)) return true;
    if (answerTimedBar(nowMs)) return true;
    if (heroBusy()) {
        planned_ = core::ObjectRef();
        return false;
    }
    const std::vector<Need> current = needs(nowMs);
    if (planned_) {
        if (nowMs < plannedAt_) return false;
        GameNode* target = planned_.as<GameNode>();
        planned_ = core::ObjectRef();
        const bool stillNeeded = std::any_of(current.begin(), current.end(), [&](const Need& n) { return n.click.get() == target; });
        if (!target || !stillNeeded || !clickable(*target) || workComing(*target)) return false;
        click(*target);
        return true;
    }
    std::vector<const Need*> doable;
    for (const Need& n : current) {
        if (n.click) doable.push_back(&n);
    }
    if (doable.empty()) return false;
    std::stable_sort(doable.begin(), doable.end(), [](const Need* a, const Need* b) { return a->since < b->since; });
    // Attention goes to the oldest need; now and then it strays to another.
    std::size_t pick = 0;
    if (doable.size() > 1 && chance() < 0.4 * (1 - skill_)) pick = 1 + static_cast<std::size_t>(chance() * static_cast<double>(doable.size() - 1));
    planned_ = doable[std::min(pick, doable.size() - 1)]->click;
    plannedAt_ = nowMs + reactionMs();
    return false;
}

bool AutoPlayer::readStory(const Level& lv, double nowMs) {
    // The stage is looked for again only once the tree has changed.
    const std::uint64_t version = rt_.service<NodeWorld>().treeVersion();
    if (storyFor_ != &lv || storyVersion_ != version) {
        const StoryStage* found = StoryStage::find(lv);
        story_ = found ? found->ref() : core::ObjectRef();
        storyFor_ = &lv;
        storyVersion_ = version;
    }
    const auto* story = story_.as<StoryStage>();
    if (!story || !story->clickPromptShown()) {
        promptSince_ = -1;
        return false;
    }
    // The player reads what the story shows for a moment, the same every time, then clicks on.
    if (promptSince_ < 0) promptSince_ = nowMs;
    if (nowMs - promptSince_ < kReadingMs) return false;
    promptSince_ = -1;
    rt_.service<Input>().clickAt({1, 1});
    clicks_.emplace_back("story");
    return true;
}

bool AutoPlayer::followHint(double nowMs) {
    const Tutorial::Hint* hint = level()->tutorial()->pointingHint();
    if (!hint) return false;
    if (hint->index != hintSeen_) {
        hintSeen_ = hint->index;
        hintActAt_ = nowMs + reactionMs() + (hint->shape == Tutorial::Shape::GotIt ? kHintReadingMs : 0);
    }
    if (nowMs < hintActAt_) return true;
    if (hint->shape == Tutorial::Shape::GotIt) {
        LevelHints::of(rt_).actOn(hint->index);
        settle_ = 2;
        return true;
    }
    // The hint points at a part of something that takes the click, or at the thing itself.
    GameNode* node = hint->target.as<GameNode>();
    while (node && !node->clickable()) node = node->parent();
    if (node && clickable(*node)) click(*node);
    return true;
}

bool AutoPlayer::readScreenTutorialHint(double nowMs) {
    const TailorRun* run = level()->tailorRun();
    const core::Object* runner = rt_.global(n::UITutorial).asObject();
    if (!run || !runner || !runner->get(n::hasActiveTutorial).truthy()) return false;
    LevelHints& hints = LevelHints::of(rt_);
    std::size_t index = hints.hints().size();
    for (const LevelHints::Hint* h : hints.active()) {
        // Arrows only point; a step waits on its text or sprite hint. A hint from before the
        // level (a screen's tutorial left open) is not the level's.
        const auto at = static_cast<std::size_t>(h - hints.hints().data());
        if (at >= run->hintsBefore() && (h->shape == n::sprite || h->shape == n::gotIt)) index = at;
    }
    if (index == hints.hints().size()) return false;
    if (index != screenHintSeen_) {
        screenHintSeen_ = index;
        screenHintActAt_ = nowMs + reactionMs() + kHintReadingMs;
    }
    if (nowMs < screenHintActAt_) return true;
    clicks_.push_back("hint " + rt_.toText(hints.hints()[index].kind));
    hints.actOn(index);
    settle_ = 2;
    return true;
}

double AutoPlayer::play(double frameMs, double limitMs) {
    double played = 0;
    Frame& frame = rt_.service<Frame>();
    const Level* const scene = level();
    while (played < limitMs) {
        Level* lv = level();
        // One scene at a time: the next scene's level is the caller's to play on.
        if (!lv || lv != scene) break;
        LevelHost* stage = rt_.findService<LevelHost>();
        if (lv->sceneOver() && (!stage || stage->finished())) break;
        // The shift's start is the start dialog's to give; nothing shows it here.
        if (lv->stage() == LevelStage::Started) lv->call(n::shiftStart);
        step();
        frame.tick(frameMs);
        played += frameMs;
    }
    return played;
}

}  // namespace atelier::host
