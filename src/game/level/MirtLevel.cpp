/*
 * Runs the level side of a work shift: script triggers, clicks and deliveries, minigames, the
 * closing animation and the actors that animations ask for. Many calls go through bound names and
 * dynamic fields, so a value may be an engine object or a plain table, and one that does not
 * answer a message is usually passed over. Minigames share the active dialog, the queue, the ids
 * and the task pairings; creating one activates or queues it, and deactivating it starts the next
 * before the completion callback runs. An animation's start saves the music mood and selection for
 * its finish.
 */
#include "game/level/MirtLevel.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/level/difficultyValues.hpp"
#include "game/level/levelHelpers.hpp"
#include "game/level/levelLifecycle.hpp"
#include "game/level/levelNames.hpp"
#include "game/minigames/MiniGame.hpp"
#include "game/objects/ObjectWork.hpp"
#include "host/customers/Customer.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"
#include "host/nodes/SpriteExt.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = levelNames;
namespace hn = host::levelNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

// Writes a field on an engine object or a plain table; for a value that is neither, such as nil,
// the write is dropped without an error.
void setField(const Value& target, const core::Str& name, Value v) {
    if (core::Object* o = target.asObject()) {
        o->set(name, std::move(v));
    } else if (const TablePtr& t = target.asTable()) {
        t->set(name, std::move(v));
    }
}

bool isNode(const Value& v) { return v.asObject() != nullptr || v.isTable(); }

}  // namespace

// --- engine hooks ---

void MirtLevel::init(const TablePtr& setup) {
    // A listener table that is already there after the base set-up is kept, whereas the queue and
    // the active minigame start empty on each init.
    host::Level::init(setup);
    if (!onClickListeners_.isTable()) onClickListeners_ = Value(Table::make());
    miniGameQueue_ = Value(Table::make());
    activeMiniGame_ = {};
}

void MirtLevel::preInitializeLevel() {
    if (get(n::triggers_).isTable()) call(n::shuffleTriggers);
}

void MirtLevel::shuffleTriggers() { game::shuffleTriggers(runtime(), get(n::triggers_).asTable()); }

void MirtLevel::initializeLevel() {
    if (get(n::closeDelay).isNil()) set(n::closeDelay, 4000);
    TablePtr settings = get(n::productSettings).asTable();
    if (!settings) {
        settings = Table::make();
        set(n::productSettings, settings);
    }
    const Value possible = fieldOf(runtime().global(n::productManager), n::possibleProducts);
    completeProductSettings(settings, get(n::defaultProductSettings).asTable(), possible.asTable(),
                            [this] { return Value(static_cast<double>(calcValueI(n::defaultProductValue))); });
}

void MirtLevel::onLevelInitialized() {
    host::Level::onLevelInitialized();
    if (core::Object* h = heroValue().asObject()) {
        h->set(n::doWalkToLock, true);
        h->set(n::positionLock, h->get(n::location));
    }
}

// Takes the trigger's type and its entry table. A type not handled here, an entry that is not a
// table, or an object trigger without a name goes to the base class, whose answer is returned;
// what is handled here answers nil.
Value MirtLevel::handleTrigger(const Values& args) {
    const Value type = core::arg(args, 0);
    const TablePtr entry = core::arg(args, 1).asTable();
    if (!type.isString() || !entry) return host::Level::handleTrigger(args);
    core::Runtime& rt = runtime();
    const core::Str& t = type.asStr();
    if (t == n::spawn) {
        // Params written as a string are parsed and merged into the entry itself, so the spawn
        // call below sees them as ordinary fields. A string that does not parse to a table leaves
        // the entry as it was. The merge comes before the clockSprite test because params may
        // supply that field.
        if (const Value params = entry->get(n::params); params.isString()) {
            if (const TablePtr parsed = core::expr::tryParse(rt, params).value_or(Value()).asTable()) core::copy_into(entry, parsed, 1, true);
        }
        if (entry->get(n::clockSprite).isNil() && core::respondsTo(*this, n::spawnCustomerGroup)) {
            const Value group = core::first(call(n::spawnCustomerGroup, {entry}));
            core::callIfBound(group, n::onInitialized);
        }
    } else if (t == n::call) {
        if (core::isCallable(entry->get(n::func))) rt.call(entry->get(n::func), {entry, this});
    } else if (t == n::object) {
        const Value name = entry->get(n::name);
        if (name.isNil()) return host::Level::handleTrigger(args);
        const Value sprite = resolveSprite(name);
        if (answers(sprite, n::handleTrigger)) {
            const Value kind = entry->get(n::type);
            callOn(rt, sprite, n::handleTrigger, {kind.isNil() ? Value(n::object) : kind, entry});
        }
    } else if (t == n::startShift) {
        call(n::shiftStart);
    } else if (t == n::finishShift) {
        call(n::finishShift);
    } else if (t == n::showTray || t == n::hideTray) {
        host::Tray* tray = getTray(heroValue());
        rt.assertion(tray != nullptr, "Actor '" + rt.toText(heroValue()) + "' does not have a tray!");
        if (tray) {
            // The target alpha is 1 for showTray and 0 for hideTray. A duration of 500 animates
            // towards it, while a missing, zero or negative one sets it at once.
            const double to = t == n::showTray ? 1 : 0;
            const double duration = entry->get(n::duration).asNumber(0);
            if (duration > 0) {
                animate(*tray, {Table::of({{n::class_, n::ModifierAlpha}, {n::alpha, to}, {n::duration, duration}})});
            } else {
                tray->setAlpha(to);
            }
        }
    } else if (t == n::spawnMouse) {
        const TablePtr mice = get(n::mice).asTable();
        if (mice && mice->length() > 0) {
            // The list is 1-based: with three mice the draw is asked for a number from 1 to 3, and
            // without a callable math.Random the first mouse is taken. An empty or missing list
            // falls through to the single mouse field.
            const Value draw = rt.path("math.Random");
            const std::int64_t i = core::isCallable(draw)
                                       ? core::first(rt.call(draw, {1, mice->length()})).asInt(1)
                                       : 1;
            const Value mouse = mice->get(i);
            if (answers(mouse, n::doShow)) callOn(rt, mouse, n::doShow, {});
        } else if (const Value mouse = get(n::mouse); answers(mouse, n::doShow)) {
            callOn(rt, mouse, n::doShow, {});
        }
    } else {
        return host::Level::handleTrigger(args);
    }
    return {};
}

Value MirtLevel::onDeliver(const Values& args) {
    const Value ev = runtime().global(n::event);
    if (!answers(ev, n::onDeliver)) return {};
    const Value answer = core::first(callOn(runtime(), ev, n::onDeliver, args));
    return answer.truthy() ? answer : Value();
}

void MirtLevel::handleClick(const Values& args) {
    const TablePtr listeners = onClickListeners_.asTable();
    if (!listeners) return;
    // Walks a copy of the list, so a listener that adds another during its call does not disturb
    // the loop; the addition is first called on the next click.
    for (const Value& listener : Values(listeners->array())) {
        if (answers(listener, n::onClicked)) callOn(runtime(), listener, n::onClicked, args);
    }
}

void MirtLevel::addOnClickListener(const Value& object) {
    if (!onClickListeners_.isTable()) onClickListeners_ = Value(Table::make());
    if (answers(object, n::onClicked)) onClickListeners_.asTable()->append(object);
}

// Collects the nodes first and calls them afterwards, because a call may change the tree being
// walked. Each reference is looked up just before use, so a node destroyed by an earlier call is
// passed over.
void MirtLevel::stopAllSoundLoops() {
    std::vector<core::ObjectRef> loops;
    gameLayer().forEachInTree([&loops](host::GameNode& node) {
        if (core::respondsTo(node, n::stopLoopSample)) loops.push_back(node.ref());
    });
    for (const core::ObjectRef& ref : loops) {
        if (core::Object* o = ref.get()) o->call(n::stopLoopSample);
    }
}

// Returns two values: the answer, and whether somebody took the removal. The product's source is
// asked before the level's event, and a truthy second value from either ends the search. If the
// source answers 5 without taking it and the event does not take it either, the result is 5 and
// false.
Values MirtLevel::onRemoveProductFromTray(const Value& tray, const Value& product) {
    core::Runtime& rt = runtime();
    Value answer;
    const Value source = fieldOf(product, n::source);
    if (answers(source, n::onRemoveProductFromTray)) {
        const Values r = callOn(rt, source, n::onRemoveProductFromTray, {tray, product});
        if (core::arg(r, 1).truthy()) return {core::arg(r, 0), true};
        answer = core::arg(r, 0);
    }
    if (answers(event(), n::onRemoveProductFromTray)) {
        const Values r = callOn(rt, event(), n::onRemoveProductFromTray, {tray, product});
        if (core::arg(r, 1).truthy()) return {core::arg(r, 0), true};
        // An event that does not take the removal has no say over the source's answer.
        if (answer.isNil()) answer = core::arg(r, 0);
    }
    return {answer, false};
}

// --- end of shift ---

namespace {

bool hasAtEnd(const Value& anim) { return answers(anim, n::atEnd); }

void chainCall(core::Runtime& rt, const Value& anim, core::Function::Native fn) {
    const TablePtr desc = Table::of({{n::class_, n::CallTask}, {n::func, core::makeFunction(n::func, std::move(fn))}});
    callOn(rt, anim, n::atEnd, {desc});
}

}  // namespace

// Builds an animation and hangs the rest of the shift's end on it, so the decision about the story
// is made when that animation ends, not when it is created. If the factory's result lacks atEnd
// even on the second try, it is returned with nothing chained.
Value MirtLevel::createPostShiftAnimation() {
    core::Runtime& rt = runtime();
    if (!get(n::stopAllSoundLoopsOnLevelEnd).isFalse()) call(n::stopAllSoundLoops);
    const Value make = rt.path("Brim.anim.animation");
    Value anim = core::isCallable(make) ? core::first(rt.call(make, {})) : Value();
    if (!hasAtEnd(anim) && core::isCallable(make)) anim = core::first(rt.call(make, {}));
    rt.assertion(hasAtEnd(anim), "1. the famous atEnd error!");
    if (!hasAtEnd(anim)) return anim;
    // The callback can run after the level is gone, so it captures a reference to look the level
    // up by, not a raw pointer.
    const core::ObjectRef self = ref();
    chainCall(rt, anim, [&rt, self](const Values&) -> Values {
        auto* level = self.as<MirtLevel>();
        if (!level) return {};
        const Value player = rt.global(n::player);
        PostShiftInputs in;
        in.skipAllStory = fieldOf(player, n::skipAllStory).truthy();
        in.skipStory = rt.global(n::SKIP_STORY).truthy();
        in.isGamePlayLevel = level->get(n::isGamePlayLevel).truthy();
        // Asked only when it decides, as the engine's own order of questions does.
        in.hasWon = !in.skipAllStory && !in.skipStory && in.isGamePlayLevel && core::first(level->call(n::hasWon)).truthy();
        // There are two ways out without a story: when the inputs rule it out, the shift goes to
        // shiftPendingFinish; when it should play but no animation could be made, it goes straight
        // to onShiftFinishEnd.
        if (!postShiftStoryPlays(in)) {
            level->call(n::shiftPendingFinish);
            return {};
        }
        const Value system = rt.global(n::taskSystem);
        const Value story = answers(system, n::createAnimation) ? core::first(callOn(rt, system, n::createAnimation, {n::postShift})) : Value();
        if (!isNode(story)) {
            level->call(n::onShiftFinishEnd);
            return {};
        }
        level->isPostShiftAnimLevel_ = true;
        if (hasAtEnd(story)) {
            chainCall(rt, story, [&rt](const Values&) -> Values {
                // Asks for the level that is current when the story ends, which need not be the
                // one that began it. The flag keeps a level that started no post-shift story from
                // being finished here.
                if (host::Level* current = host::Level::current(rt); current && current->get(n::isPostShiftAnimLevel).truthy()) {
                    current->call(n::onShiftFinishEnd);
                }
                return {};
            });
        }
        return {};
    });
    return anim;
}

// --- minigame queue ---

Value MirtLevel::createMiniGame(const Value& id, const Value& position, const Value& anchor, const Value& traits,
                                const Value& product) {
    core::Runtime& rt = runtime();
    const TablePtr registry = rt.global(n::minigames).asTable();
    const TablePtr desc = registry && !id.isNil() ? registry->get(id).asTable() : nullptr;
    if (!desc) return {};
    if (host::TaskSystem* system = host::TaskSystem::of(rt); system && system->skipping()) return {};
    Value dialog;
    const Value scene = rt.global(n::scene);
    if (answers(scene, n::createDialog)) {
        dialog = core::first(callOn(rt, scene, n::createDialog, {desc}));
    } else {
        // Without a scene the level's gui layer holds the dialog.
        std::unique_ptr<core::Object> built = rt.registry().build(desc);
        // Ownership moves to the gui layer only if the built object is a GameNode; otherwise the
        // unique_ptr keeps it and destroys it at the end of this block.
        if (auto* node = dynamic_cast<host::GameNode*>(built.get())) {
            built.release();
            dialog = Value(&guiLayer().addChild(std::unique_ptr<host::GameNode>(node)));
        }
    }
    if (!isNode(dialog)) return {};
    const host::Point at = host::readPoint(position).value_or(host::Point{});
    setField(dialog, n::location, host::pointTable(toGlobal(at)));
    setField(dialog, n::anchor, anchor.isNil() ? Value(n::center) : anchor);
    setField(dialog, n::minigameTraits, traits.isNil() ? Value("") : traits);
    setField(dialog, n::minigameProduct, product.isNil() ? Value("") : product);
    // A blocking task left by the previous starter belongs to the previous minigame.
    const Value task = rt.global(n::MainTaskForIngredients);
    // Pairs the global task with the last created minigame before that one is replaced. Example: A
    // is created and its starter sets task T; when B is created, T is filed under A, so
    // cancelIngredientTaskOf finds T for A. A task already paired is not filed again.
    if (task.asObject() && lastCreatedMiniGame_) {
        bool bound = false;
        for (const auto& [d, t] : ingredientTasks_) bound = bound || t == task;
        if (!bound) ingredientTasks_.emplace_back(lastCreatedMiniGame_, task);
    }
    lastCreatedMiniGame_ = dialog.asObjectRef();
    std::erase_if(miniGameIds_, [](const auto& entry) { return !entry.first; });
    miniGameIds_.emplace_back(dialog.asObjectRef(), id);
    if (!activeMiniGame_.asObject() && !activeMiniGame_.isTable()) {
        activateMiniGame(dialog);
    } else {
        if (!miniGameQueue_.isTable()) miniGameQueue_ = Value(Table::make());
        miniGameQueue_.asTable()->append(dialog);
    }
    return dialog;
}

void MirtLevel::activateMiniGame(const Value& dialog) {
    if (activeMiniGame_.asObject() || activeMiniGame_.isTable() || !isNode(dialog)) return;
    core::Runtime& rt = runtime();
    // Set before the scene and the dialog are called, so that a minigame created from inside those
    // calls is queued instead of opened on top.
    activeMiniGame_ = dialog;
    for (const auto& [game, id] : miniGameIds_) {
        if (game.get() == dialog.asObject()) host::levelLog(rt, "minigame", "started", id.isString() ? id.asString() : host::logName(rt, dialog));
    }
    const Value scene = rt.global(n::scene);
    if (answers(scene, n::openDialog)) callOn(rt, scene, n::openDialog, {dialog});
    if (answers(dialog, n::start)) callOn(rt, dialog, n::start, {});
}

void MirtLevel::deActivateMiniGame(const Value& dialog) {
    core::Runtime& rt = runtime();
    // A tailor minigame never stood in the queue: it only stops and leaves.
    if (dialog.asObject() && !dynamic_cast<MiniGame*>(dialog.asObject())) {
        setField(dialog, n::started, false);
        if (answers(dialog, n::remove)) callOn(rt, dialog, n::remove, {});
        return;
    }
    // The result must be logged and the loss read before remove is called on the dialog, while its
    // fields can still be relied on.
    const bool workWaits = noteMiniGameEnd(dialog);
    miniGameFailed_ = fieldOf(dialog, n::failed).truthy();
    setField(dialog, n::started, false);
    if (answers(dialog, n::remove)) callOn(rt, dialog, n::remove, {});
    // Cleared before the queue is looked at, because activateMiniGame returns at once while
    // something is active. The next minigame is therefore already started when the completion
    // callback of this one is called.
    activeMiniGame_ = {};
    if (const TablePtr queue = miniGameQueue_.asTable(); queue && queue->length() > 0) activateMiniGame(core::pop_front(queue));
    const Value callback = onMiniGameComplete_;
    if (core::isCallable(callback)) {
        rt.call(callback, {this});
        cancelIngredientTaskOf(dialog);
        // A callback that set a new one for the next minigame keeps it.
        if (onMiniGameComplete_ == callback) onMiniGameComplete_ = {};
    } else {
        // Without a callback, miniGameFailed_ is kept for whoever still waits on this minigame: a
        // task paired with it, the global task if it was the last one created, or a starter that
        // has a holder.
        bool waiting = false;
        for (const auto& [d, t] : ingredientTasks_) waiting = waiting || (d.get() == dialog.asObject() && t.asObject());
        if (!waiting && dialog.asObject() == lastCreatedMiniGame_.get()) waiting = rt.global(n::MainTaskForIngredients).asObject() != nullptr;
        // A work that ran the minigame reads the loss when it finishes.
        waiting = waiting || workWaits;
        // Nobody is left to read the loss: it must not cost the next product.
        if (!waiting) miniGameFailed_ = false;
    }
    std::erase_if(ingredientTasks_, [](const auto& b) { return !b.first || !b.second.asObject(); });
}

// Logs how the minigame ended and answers whether the object that started it is a level object
// with a holder. It also forgets the id, which is why that is copied out before the entries are
// erased.
bool MirtLevel::noteMiniGameEnd(const Value& dialog) {
    core::Object* d = dialog.asObject();
    if (!d) return false;
    Value id;
    for (const auto& [game, made] : miniGameIds_) {
        if (game.get() == d) id = made;
    }
    std::erase_if(miniGameIds_, [d](const auto& entry) { return !entry.first || entry.first.get() == d; });
    // The object that started it holds it as its `activeMiniGame`.
    core::Object* starter = nullptr;
    for (host::GameNode* root : {&gameLayer(), &systemLayer()}) {
        for (host::GameNode* node = root; node && !starter; node = node->getNext(root)) {
            if (const ObjectWork* w = ObjectWork::of(node); w && w->activeMiniGame.asObject() == d) starter = node;
        }
    }
    const auto* game = dynamic_cast<const MiniGame*>(d);
    // Finished is tested first below: an unfinished game is logged as closed even if failed is
    // set, and a finished one as lost or won by the failed flag.
    const bool finished = d->get(n::finished).truthy();
    const bool failed = d->get(n::failed).truthy();
    // A minigame is lost only by running out of time; one closed unfinished went with its work.
    const char* result = !finished ? "closed" : failed ? "lost" : "won";
    std::string detail = id.isString() ? id.asString() : host::logName(runtime(), dialog);
    if (starter) {
        const Value station = starter->get(n::station);
        detail += " at " + host::logName(runtime(), dynamic_cast<host::Customer*>(starter) && station.asObject() ? station : Value(starter));
    }
    // The timer is shown in tenths of a second: 12340 / 100 is 123.4, which rounds to 123 and
    // prints as 12.3 s.
    if (game && finished && !failed) detail += " in " + core::numberToString(std::round(game->timer / 100) / 10) + " s";
    host::levelLog(runtime(), "minigame", result, detail);
    auto* held = dynamic_cast<host::LevelObject*>(starter);
    return held && held->holder();
}

void MirtLevel::cancelIngredientTaskOf(const Value& dialog) {
    core::Runtime& rt = runtime();
    Value task;
    for (auto it = ingredientTasks_.begin(); it != ingredientTasks_.end(); ++it) {
        if (it->first.get() == dialog.asObject()) {
            task = it->second;
            ingredientTasks_.erase(it);
            break;
        }
    }
    const Value global = rt.global(n::MainTaskForIngredients);
    if (task.isNil()) {
        // The global task may already be paired with another minigame, and cancelling it would
        // stop that one's task. If B's pair holds the global task and this dialog has no pair,
        // task stays nil and nothing is cancelled.
        bool ownedByOther = false;
        for (const auto& [d, t] : ingredientTasks_) ownedByOther = ownedByOther || t == global;
        if (!ownedByOther) task = global;
    }
    auto* t = task.as<host::Task>();
    host::TaskSystem* system = host::TaskSystem::of(rt);
    if (!t || !system) return;
    system->cancelTask(t);
    // The global is cleared only if it is the task just cancelled, so a different one set for
    // another minigame stays.
    if (global == task) rt.setGlobal(n::MainTaskForIngredients, Value());
}

// --- actors ---

Value MirtLevel::resolveSprite(const Value& name) {
    if (!name.isString()) return {};
    if (name.asStr() == n::hero) return heroValue();
    if (name.asStr() == n::game) return Value(&gameLayer());
    return Value(dynamic_cast<host::SpriteExt*>(getChild(name.asStr())));
}

// Turns what a script names as an actor into a node where it can. The order is the actor map, a
// sprite of the level, a character type, an expression and last the value itself, so a sprite
// called like a character type wins and no second character is made.
Value MirtLevel::resolveActor(const Value& name, const Value& actorMap, const Value& evaluate) {
    Value actor = name;
    if (const TablePtr map = actorMap.asTable(); map && !name.isNil()) {
        if (Value entry = map->get(name); !entry.isNil()) {
            if (isNode(entry)) return entry;
            actor = entry;
        }
    }
    if (actor.isString()) {
        if (Value sprite = resolveSprite(actor); isNode(sprite)) return sprite;
        const TablePtr types = get(n::characterTypes).asTable();
        if (types && types->get(actor).isTable()) return resolveDescription(Table::of({{n::traits, actor}}));
        if (!evaluate.isFalse()) {
            // Expressions reach the runtime's globals only: nothing here can touch more.
            if (std::optional<Value> value = core::expr::tryParse(runtime(), actor); value && !value->isNil()) {
                // The false stops the result from being evaluated once more. An expression that
                // gives the hero's name still resolves to the hero, while one giving a string that
                // names nothing returns that string.
                const Value resolved = resolveActor(*value, actorMap, Value(false));
                return resolved.isNil() ? *value : resolved;
            }
        }
        return actor;
    }
    if (actor.isTable()) return resolveDescription(actor.asTable());
    return actor;
}

Value MirtLevel::resolveDescription(const TablePtr& description) {
    // Traits serve as the key only when there is no name. A sprite already on the level under that
    // key is reused instead of building a second one.
    Value key = description->get(n::name);
    if (key.isNil()) key = description->get(n::traits);
    if (key.isString()) {
        if (Value sprite = resolveSprite(key); isNode(sprite)) return sprite;
    } else if (key.asObject()) {
        return key;
    }
    const Value made = createCharacter(description);
    auto* character = made.as<host::GameNode>();
    if (!character) return made;
    core::Runtime& rt = runtime();
    if (rt.global(n::isTestingAnimation).truthy() && character->x() <= -9999) {
        if (std::optional<host::Point> valid = host::readPoint(get(n::validPosition))) character->setPosition(*valid);
    }
    // Reached for a newly built character alone; a sprite that was found and reused returns
    // earlier and does not get this mark.
    character->set(n::createdInAnimation, true);
    return made;
}

Value MirtLevel::createCharacter(const Value& description) {
    core::Runtime& rt = runtime();
    const TablePtr types = get(n::characterTypes).asTable();
    const TablePtr fallback = types ? types->get(n::default_).asTable() : nullptr;
    rt.assertion(fallback != nullptr, "the level's characterTypes must be a table holding 'default'");
    if (!fallback) return {};
    // The default is deep-copied because the merges write into it and the level's own table must
    // stay as it is for the next character. The type goes in first and the description last. Past
    // the check above, types cannot be null, as fallback came out of it.
    TablePtr setup = core::deepcopy(Value(fallback)).asTable();
    const TablePtr desc = description.asTable();
    if (desc) {
        if (const TablePtr type = types->get(desc->get(n::traits)).asTable()) core::copy_into(setup, type, core::kAllLevels, true);
        core::copy_into(setup, desc, core::kAllLevels, true);
    }
    return Value(&add(setup));
}

void MirtLevel::onAnimationStarted(const Value& animation) {
    const Value mood = musicMoodString(fieldOf(animation, n::musicMoodStart));
    // The mood from before the animation is kept on the animation itself and must be read before
    // setMusicAndMood changes it. The finish falls back on it when the animation names no end
    // mood.
    setField(animation, n::musicMoodEnd_original, get(n::musicMood));
    if (!mood.isNil() && core::isCallable(get(n::setMusicAndMood))) {
        call(n::setMusicAndMood, {Table::of({{n::mood, mood}, {n::quickFade, true}})});
    }
    if (core::Object* selected = selectedObject().asObject()) {
        wasSelected_ = selected->get(n::selected);
        selected->set(n::selected, false);
    }
    anim_ = animation;
}

void MirtLevel::onAnimationFinished(const Value& animation) {
    Value mood = musicMoodString(fieldOf(animation, n::musicMoodEnd));
    if (mood.isNil()) mood = fieldOf(animation, n::musicMoodEnd_original);
    if (core::isCallable(get(n::setMusicAndMood))) {
        TablePtr options = Table::of({{n::quickFade, true}});
        if (!mood.isNil()) options->set(n::mood, mood);
        call(n::setMusicAndMood, {options});
    }
    if (core::Object* selected = selectedObject().asObject()) selected->set(n::selected, wasSelected_);
    // Must precede clearEmotions, which reads this field and would otherwise treat nil as the name
    // of a single sprite and find nobody.
    if (fieldOf(animation, n::resetEmotionsOnFinish).isNil()) setField(animation, n::resetEmotionsOnFinish, n::default_);
    clearEmotions(animation);
}

// The setting selects whose emotion is reset: nobody, the three default actors, the actors the
// animation reports, or else the one sprite it names. An animation with the post-shift id is left
// alone whatever its setting says.
void MirtLevel::clearEmotions(const Value& animation) {
    core::Runtime& rt = runtime();
    const Value setting = fieldOf(animation, n::resetEmotionsOnFinish);
    if (fieldOf(animation, n::id) == Value(n::postShift) || setting == Value(n::none)) return;
    Values actors;
    if (setting == Value(n::default_)) {
        actors = {heroValue(), rt.global(n::cleaner), rt.global(n::entertainer)};
    } else if (setting == Value(n::all)) {
        if (answers(animation, n::getActors)) {
            if (const TablePtr list = core::first(callOn(rt, animation, n::getActors, {})).asTable()) {
                list->forEach([&](const Value&, const Value& a) { actors.push_back(a); });
            }
        }
    } else {
        actors = {resolveSprite(setting)};
    }
    for (const Value& actor : actors) {
        const Value emotion = fieldOf(actor, n::emotion);
        if (emotion.isString() && !emotion.asString().empty()) setField(actor, n::emotion, Value(""));
    }
}

void MirtLevel::debugHeroWalkTo(double x, double y) {
    const Value hero = heroValue();
    host::TaskSystem* system = host::TaskSystem::of(runtime());
    if (!hero.asObject() || !system) return;
    system->addTask(Table::of({{n::class_, n::WalkToTask}, {n::actor, hero}, {n::target, host::pointTable({x, y})}, {n::playDefaultOnFinish, true}}));
}

// Lets the object take one click through here: the saved handler runs and is put back as onClick,
// and clearing inputActive makes a further call return at once. Without a callable saved handler
// nothing changes.
void TutorialLevel::onArrowObjectClick(const Value& object) {
    core::Object* o = object.asObject();
    if (!o || !o->get(n::inputActive).truthy()) return;
    const Value old = o->get(n::oldOnClick);
    if (!core::isCallable(old)) return;
    runtime().call(old, {object});
    o->set(n::onClick, old);
    o->set(n::oldOnClick, Value());
    o->set(n::inputActive, false);
}

Value MirtLevel::getDifficultyValue(const Value& value) { return difficulty_.valueOf(runtime(), value); }

Value MirtLevel::resolveDifficulty(const Value& v) {
    if (!v.isTable()) return v;
    const Value bound = get(hn::getDifficultyValue);
    const core::FunctionPtr& fn = bound.asFunction();
    // Calls the native method directly when the bound function is still this class's own, which
    // skips the dynamic call. If another function is bound under that name, the base class
    // resolves the value instead.
    if (fn && fn->boundThunk() == &core::detail::methodThunk<MirtLevel, &MirtLevel::getDifficultyValue>) return getDifficultyValue(v);
    return host::Level::resolveDifficulty(v);
}

// --- binding ---

namespace {

// Deliveries and clicks pass on whatever they came with; the embedded values take any number
// of fractions or positions after the value.
Values deliver(MirtLevel& level, const Values& args) { return {level.onDeliver(args)}; }

Values click(MirtLevel& level, const Values& args) {
    level.handleClick(args);
    return {};
}

// The size test also covers an empty list, where begin() + 1 would lie past the end.
Values rest(const Values& args) { return args.size() > 1 ? Values(args.begin() + 1, args.end()) : Values{}; }

Values interpolatedEmbedValue(MirtLevel& level, const Values& args) {
    return {getInterpolatedEmbedValue(level.runtime(), core::arg(args, 0), rest(args))};
}

Values interpolatedEmbedValueByValue(MirtLevel& level, const Values& args) {
    return {getInterpolatedEmbedValueByValue(level.runtime(), core::arg(args, 0), rest(args))};
}

}  // namespace

// Registers the names under which dynamic calls and field reads reach the C++ members. Code above
// depends on some of them, such as call(n::stopAllSoundLoops) and the isPostShiftAnimLevel flag,
// so a changed name must change on both sides.
void MirtLevel::bind(core::ClassBuilder<MirtLevel>& b) {
    using T = MirtLevel;
    b.field<&T::onClickListeners_>("onClickListeners");
    b.field<&T::miniGameQueue_>(n::miniGameQueue);
    b.field<&T::activeMiniGame_>(n::activeMiniGame);
    b.field<&T::miniGameFailed_>(n::miniGameFailed);
    b.field<&T::onMiniGameComplete_>(n::onMiniGameComplete);
    b.field<&T::isPostShiftAnimLevel_>(n::isPostShiftAnimLevel);
    b.field<&T::anim_>("anim");
    b.field<&T::wasSelected_>("wasSelected");
    b.method<&T::shuffleTriggers>(n::shuffleTriggers);
    b.method<&T::shouldCreateTrigger>("shouldCreateTrigger");
    b.rawMethod<&deliver>(n::onDeliver);
    b.rawMethod<&click>("handleClick");
    b.method<&T::addOnClickListener>(n::addOnClickListener);
    b.method<&T::stopAllSoundLoops>(n::stopAllSoundLoops);
    b.method<&T::onRemoveProductFromTray>(n::onRemoveProductFromTray);
    b.method<&T::onWorkFinish>(n::onWorkFinish);
    b.method<&T::createMiniGame>(n::createMiniGame);
    b.method<&T::activateMiniGame>("activateMiniGame");
    b.method<&T::deActivateMiniGame>(n::deActivateMiniGame);
    b.method<&T::resolveSprite>(n::resolveSprite);
    b.method<&T::resolveActor>("resolveActor");
    b.method<&T::createCharacter>("createCharacter");
    // The direct call in resolveDifficulty depends on this binding: it compares the bound function
    // with this method's thunk, so binding a wrapper here would turn the shortcut off.
    b.method<&T::getDifficultyValue>(hn::getDifficultyValue);
    b.rawMethod<&interpolatedEmbedValue>("getInterpolatedEmbedValue");
    b.rawMethod<&interpolatedEmbedValueByValue>("getInterpolatedEmbedValueByValue");
    b.method<&T::onAnimationStarted>("onAnimationStarted");
    b.method<&T::onAnimationFinished>("onAnimationFinished");
    b.method<&T::debugHeroWalkTo>("debugHeroWalkTo");
}

void TutorialLevel::bind(core::ClassBuilder<TutorialLevel>& b) { b.method<&TutorialLevel::onArrowObjectClick>("onArrowObjectClick"); }

}  // namespace atelier::game
