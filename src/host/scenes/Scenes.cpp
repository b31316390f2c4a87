/*
 * Changes scenes and applies the input rules of the current scene's dialogs. A request to
 * gotoScene either enters the scene at once or puts a transition node on the stage and keeps the
 * target in `pendingScene_`. The transition then reports back from its ticks: transitionCovered
 * enters the target, transitionEnded takes the cover away. The current scene and transition are
 * held as refs and resolved at each use, while the stage's tree holds the nodes themselves.
 */
#include "host/scenes/Scenes.hpp"

#include <utility>

#include "core/Table.hpp"
#include "core/names.hpp"
#include "host/Log.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/Profiles.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Transition.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

namespace sn = sceneNames;
using core::Table;
using core::Value;
using core::Values;

namespace {

// The scenes and transitions the engine knows without a description in `scenes`.
core::TablePtr builtInScene(const std::string& id) {
    if (id == "splash") return Table::of({{core::names::class_, sn::SplashScene}});
    if (id == "map") return Table::of({{core::names::class_, sn::MapScene}, {sn::dialog, sn::map_world}});
    if (id == "game") return Table::of({{core::names::class_, sn::GameScene}});
    if (id == "start") return Table::of({{core::names::class_, sn::Scene}, {sn::dialog, sn::start_dialog}});
    return nullptr;
}

core::TablePtr builtInTransition(const std::string& id) {
    // The time decides how gotoScene uses the entry: 500 builds a cover, while the 0 of
    // "noTransition" enters the scene directly and builds no node.
    if (id == "fadeBlackTransition") return Table::of({{core::names::class_, sn::FadeBlackTransition}, {sn::time, 500}});
    if (id == "noTransition") return Table::of({{core::names::class_, sn::Transition}, {sn::time, 0}});
    return nullptr;
}

}  // namespace

Scenes::Scenes(core::Runtime& rt) : rt_(rt) {}

void Scenes::install() {
    // A table that is already there is kept with its entries; any other value is replaced by an
    // empty table.
    if (!rt_.global(sn::scenes).isTable()) rt_.setGlobal(sn::scenes, Value(Table::make()));
    rt_.defineFunction("Brim.setTransition", [this](const Values& a) -> Values {
        setTransition(core::arg(a, 0));
        return {};
    });
    rt_.defineFunction("Brim.createAndGotoScene", [this](const Values& a) -> Values {
        const Value& id = core::arg(a, 0);
        if (!id.isString()) throw core::Error("createAndGotoScene: expected a scene id, got " + id.describe());
        gotoScene(id.asString());
        return {};
    });
    rt_.service<Input>().addClickInterceptor([this](GameNode* node, Point at) { return interceptClick(node, at); });
    // The scene is looked up when the player changes, so the listener follows every scene change
    // and does nothing before the first scene.
    rt_.service<Profiles>().addPlayerChangedListener([this] {
        if (Scene* s = current()) s->broadcastPlayerChanged();
    });
}

Scene* Scenes::current() const { return current_.as<Scene>(); }
Transition* Scenes::transition() const { return transition_.as<Transition>(); }

// An entry in `scenes` wins over the built-in one of the same id, so data can redefine "map" or
// "game". Null means that neither knows the id.
core::TablePtr Scenes::sceneSetup(const std::string& id) const {
    const core::TablePtr registry = rt_.global(sn::scenes).asTable();
    const core::TablePtr entry = registry ? registry->get(Value(id)).asTable() : nullptr;
    if (entry) return entry;
    return builtInScene(id);
}

core::TablePtr Scenes::transitionSetup(const std::string& id) const {
    const core::TablePtr registry = rt_.global(sn::scenes).asTable();
    const core::TablePtr entry = registry ? registry->get(Value(id)).asTable() : nullptr;
    return entry ? entry : builtInTransition(id);
}

// Looks the id up now, so a wrong one raises here and not at the later scene change, and the
// earlier choice stays in place.
void Scenes::setTransition(const Value& id) {
    const std::string text = id.isString() ? id.asString() : id.describe();
    if (!transitionSetup(text)) throw core::Error("Unknown transition: '" + text + "'");
    nextTransition_ = text;
}

void Scenes::gotoScene(const std::string& id) {
    if (!sceneSetup(id)) throw core::Error("Unknown scene: '" + id + "'");
    rt_.service<Log>().record("scene.goto", id, nextTransition_);
    if (Transition* running = transition()) {
        // Under a cover already: change now; else the running transition takes the new target.
        if (running->covered()) {
            enter(id);
        } else {
            // The last request wins: with "map" pending, a call for "game" before the cover is
            // complete enters only "game". `nextTransition_` is not used up on this path and stays
            // for a later change.
            pendingScene_ = id;
        }
        return;
    }
    // Taking the choice out makes it hold for one change; the next one has no cover unless
    // setTransition is called again.
    const std::string transitionId = std::exchange(nextTransition_, std::string());
    const core::TablePtr setup = transitionId.empty() ? nullptr : transitionSetup(transitionId);
    if (!setup || setup->get(sn::time).asNumber(0) <= 0) {
        enter(id);
        return;
    }
    std::unique_ptr<core::Object> made = rt_.registry().build(setup);
    auto* t = core::objectCast<Transition>(made.get());
    if (!t) throw core::Error("'" + transitionId + "' does not make a transition: its class is " + made->className().str());
    // Raised while `made` still owns the object, so the object is freed. Only after this check
    // does ownership pass to the stage.
    made.release();
    GameNode& stage = rt_.service<NodeWorld>().stage();
    stage.addChild(std::unique_ptr<GameNode>(t));
    transition_ = t->ref();
    pendingScene_ = id;
    // Called once `transition_` and `pendingScene_` are set, so a gotoScene made from the hook
    // finds this transition running and replaces its target.
    const Value activate = t->get(sn::onActivate);
    if (activate.isFunction()) rt_.call(activate, {Value(static_cast<const core::Object*>(t))});
}

// Ignores a transition that is no longer the current one. The pending id is cleared before enter
// runs, so a target is entered once.
void Scenes::transitionCovered(Transition& t) {
    if (&t != transition() || pendingScene_.empty()) return;
    enter(std::exchange(pendingScene_, std::string()));
}

void Scenes::transitionEnded(Transition& t) {
    if (&t != transition()) return;
    transition_ = core::ObjectRef();
    t.removeFromParent();
}

// The new scene was added to the stage after the cover, so the cover is detached and added again
// to come last among the children. Ownership goes from detach straight into addChild.
void Scenes::keepTransitionOnTop() {
    Transition* t = transition();
    if (!t || !t->parent()) return;
    GameNode& stage = *t->parent();
    stage.addChild(t->detach());
}

// Builds and checks the new scene before touching the old one: an unknown id or a class that is no
// scene raises with the old scene still in place.
void Scenes::enter(const std::string& id) {
    const core::TablePtr setup = sceneSetup(id);
    if (!setup) throw core::Error("Unknown scene: '" + id + "'");
    const Value className = setup->get(core::names::class_);
    // A description whose class is missing or not a string makes a plain Scene.
    core::ClassInfo& cls = rt_.registry().require(className.isString() ? className.asStr() : sn::Scene);
    std::unique_ptr<core::Object> made = cls.create();
    auto* scene = core::objectCast<Scene>(made.get());
    if (!scene) throw core::Error("scene '" + id + "' is not a scene: its class is " + cls.name().str());
    made.release();

    if (Scene* old = current()) {
        // The old scene gets this call while it is still in the tree and still the current one.
        old->leave();
        old->removeFromParent();
    }
    GameNode& stage = rt_.service<NodeWorld>().stage();
    stage.addChild(std::unique_ptr<GameNode>(scene));
    keepTransitionOnTop();
    scene->setSceneId(core::Str(id));
    current_ = scene->ref();
    // The new scene is `scene` before its `init` runs, so what it builds can find it.
    rt_.setGlobal(sn::scene, Value(static_cast<const core::Object*>(scene)));
    rt_.registry().copySetupTable(*scene, setup);
    // An `init` found on the scene as a function or table is called with the scene and its
    // description; otherwise the C++ method runs. The two are alternatives, so the engine's part
    // is not called from here in the first case.
    const Value init = scene->get(core::names::init);
    if (init.isFunction() || init.isTable()) {
        rt_.call(init, {Value(static_cast<const core::Object*>(scene)), Value(setup)});
    } else {
        scene->init(setup);
    }
    rt_.service<Log>().record("scene.enter", id);
}

bool Scenes::interceptClick(GameNode* node, Point at) {
    // With a time of 500, clicks are held back for the first 500 ms; during the fade-out covered()
    // is true and the dialog rules below apply again.
    if (Transition* t = transition(); t && !t->covered()) return true;  // nothing takes clicks under a cover
    Scene* s = current();
    Dialog* top = s ? s->topDialog() : nullptr;
    if (!top) return false;
    // The area test also counts a click that hit no node of the dialog, so its blank parts are not
    // taken for outside.
    const bool inside = (node && (node == top || top->isAncestorOf(*node))) || top->covers(at);
    // A dialog with input off swallows clicks on itself instead of letting them reach its buttons.
    if (inside) return !top->inputActive;
    // The closing click is used up, so it does not also press what lies under the dialog. Without
    // closing, only a modal dialog blocks clicks outside it.
    if (top->closeOnClickOutside && top->inputActive) {
        top->close();
        return true;
    }
    return top->modal;
}

void Scenes::keyDown(double key) {
    Scene* s = current();
    Dialog* top = s ? s->topDialog() : nullptr;
    if (!top || !top->inputActive) return;
    if (key == kEscape && top->closeOnEscape) {
        top->close();
        return;
    }
    ops::onKeyDown(*top, key);
}

void Scenes::layoutDialogs() {
    if (Scene* s = current()) {
        for (Dialog* d : s->openDialogs()) d->relayout();
    }
}

}  // namespace atelier::host
