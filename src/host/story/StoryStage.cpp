/*
 * Runs a level's story presentation: the sliding bars, the click prompt, the conscience figures
 * and the script calls that drive them. registerStoryClasses() puts those calls on the Level
 * class. Calls that start something go through StoryStage::of(), which makes the stage as a named
 * child of the interface layer, while hiding, removing and reading inStory use find() and leave a
 * level without a stage as it is. The prompt's delay is counted in tick(), whereas bar slides and
 * fades are queued as node animations.
 */
#include "host/story/StoryStage.hpp"

#include "core/Function.hpp"
#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/story/FocusLayer.hpp"
#include "host/story/StorySlot.hpp"
#include "host/story/storyNames.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {

namespace n = storyNames;
using core::Value;
using core::Values;

// The stage is looked up by its child name at each call, so no pointer is kept that could outlast
// it.
StoryStage* StoryStage::find(const Level& level) { return core::objectCast<StoryStage>(level.guiLayer().getChild(n::storyStage)); }

StoryStage& StoryStage::of(Level& level) {
    if (StoryStage* found = find(level)) return *found;
    GameNode& made = level.guiLayer().newChild(core::Table::of({{n::class_, n::StoryStage}, {n::name, n::storyStage}}));
    // The cast relies on registerStoryClasses() having tied this class name to StoryStage, so that
    // must run before the first call.
    return static_cast<StoryStage&>(made);
}

// Finds the bar or makes it hidden at y. An existing bar ignores y and keeps its present place, so
// a slide that was interrupted goes on from where it stopped.
GameNode& StoryStage::bar(const char* name, double y) {
    if (GameNode* found = getChild(core::Str(name))) return *found;
    const double width = runtime().service<NodeWorld>().unitWidth();
    return newChild(core::Table::of({{n::class_, n::Sprite}, {n::name, core::Str(name)}, {n::x, 0}, {n::y, y},
                                     {n::width, width}, {n::height, kBarHeight}, {n::visible, false}}));
}

void StoryStage::moveBars(bool in, bool animated) {
    const double height = runtime().service<NodeWorld>().unitHeight();
    // A duration global that is not a number gives 0, which places the bars at once.
    const double duration = animated ? runtime().global(n::storyBarsDuration).asNumber(0) : 0;
    // In, the bars cover the screen's edges; out, they sit just beyond them.
    const struct {
        const char* name;
        double inY;
        double outY;
    } bars[] = {{"storyBarTop", 0, -kBarHeight}, {"storyBarBottom", height - kBarHeight, height}};
    for (const auto& b : bars) {
        // A new bar is made at the far end of its move, so that it has a way to travel. On a
        // screen 1000 units high, coming in takes the top bar from -150 to 0 and the bottom bar
        // from 1000 to 850.
        GameNode& node = bar(b.name, in ? b.outY : b.inY);
        // Drops what an earlier move still has queued; its final hiding step could otherwise make
        // bars vanish that are coming in again.
        node.cancelAnimations();
        node.setVisible(true);
        const double to = in ? b.inY : b.outY;
        if (duration <= 0) {
            node.setY(to);
            node.setVisible(in);
            continue;
        }
        node.beginAnimation(n::storyBars);
        node.addSequentialAnimation(0, core::Table::of({{n::duration, duration}, {n::y, to}}));
        // Queued behind the slide, so the bar stays visible until it is past the edge.
        if (!in) node.addSequentialAnimation(0, core::Table::of({{n::visible, false}}));
    }
}

void StoryStage::startStory(bool barsAnimated, bool showBars) {
    inStory_ = true;
    levelLog(runtime(), "story", "start", showBars ? "" : "without bars");
    // Without bars, barsAnimated has no effect and bars already on the screen are left alone.
    if (showBars) moveBars(true, barsAnimated);
}

void StoryStage::endStory(bool barsAnimated, bool skipped, bool emptyCutscene) {
    inStory_ = false;
    // This also calls off a prompt whose delay is still running, which would otherwise appear
    // after the story has ended.
    hideClickToContinue();
    levelLog(runtime(), "story", "end", skipped ? "skipped" : (emptyCutscene ? "empty" : ""));
    // Skipped, the bars go at once: nothing of the story should linger on the screen.
    moveBars(false, barsAnimated && !skipped);
}

void StoryStage::showClickToContinue(double delayMs) {
    promptPending_ = true;
    promptDelay_ = delayMs > 0 ? delayMs : 0;
    // A prompt without delay is due now, and tick(0) shows it through the usual path instead of
    // waiting for the next update. A negative delay has become 0 above and takes this way too.
    if (promptDelay_ == 0) tick(0);
}

void StoryStage::hideClickToContinue() {
    promptPending_ = false;
    if (GameNode* prompt = getChild(n::clickToContinue)) prompt->setVisible(false);
}

// Reads the node and not the pending flag, so a first prompt still waiting for its delay does not
// count as shown.
bool StoryStage::clickPromptShown() const {
    const GameNode* prompt = getChild(n::clickToContinue);
    return prompt && prompt->visible();
}

// Needs no stage, since the layer hangs on the level's top layer. It is made hidden, so that
// asking for it does not yet bring it on the screen.
GameNode& StoryStage::focusLayer(Level& level) {
    if (GameNode* found = level.topLayer().getChild(n::focusLayer)) return *found;
    return level.topLayer().newChild(core::Table::of({{n::class_, n::FocusLayer}, {n::name, n::focusLayer}, {n::visible, false}}));
}

GameNode* StoryStage::spawnConscience(Level& level, const Value& name, const Value& type, Point at) {
    if (!name.isString() || level.getObject(name.asStr())) return nullptr;
    // The type also picks the picture folder: "devil" gives "images/characters/devil/", and a type
    // that is not text falls back to the angel.
    const std::string kind = type.isString() ? type.asString() : std::string("angel");
    GameNode& figure = level.gameLayer().newChild(core::Table::of({{n::class_, n::MirtCharacter},
                                                                   {n::name, name},
                                                                   {n::x, at.x},
                                                                   {n::y, at.y},
                                                                   {n::baseAnimation, "images/characters/" + kind + "/"},
                                                                   {n::defaultAnimation, n::idle}}));
    // Only figures noted here can be taken away by removeConscience(); another object of the same
    // name is not touched by it.
    consciences_.push_back(figure.ref());
    levelLog(runtime(), "story", "conscience", kind + " " + name.asString());
    return &figure;
}

GameNode* StoryStage::removeConscience(const Value& name) {
    for (auto it = consciences_.begin(); it != consciences_.end(); ++it) {
        auto* figure = it->as<GameNode>();
        if (!figure || figure->name() != name.asStr()) continue;
        // Erased before the fade begins, so a second call for the same name finds nothing and does
        // not start the fade again. The figure's pointer was read out first, because erasing
        // invalidates the iterator.
        consciences_.erase(it);
        levelLog(runtime(), "story", "conscienceLeaves", name.asString());
        figure->beginAnimation(n::conscienceLeaves);
        figure->addSequentialAnimation(0, core::Table::of({{n::duration, 500}, {n::alpha, 0}}));
        // Comes last in the sequence, so the figure is marked obsolete only after it has faded to
        // alpha 0.
        figure->addSequentialAnimation(0, core::Table::of({{n::obsolete, true}}));
        return figure;
    }
    return nullptr;
}

void StoryStage::tick(double dt) {
    GameNode::tick(dt);
    if (!promptPending_) return;
    // A delay of 500 with updates of 200 leaves 300, 100 and then -100, so the prompt shows at the
    // third update.
    promptDelay_ -= dt;
    if (promptDelay_ > 0) return;
    promptPending_ = false;
    GameNode* prompt = getChild(n::clickToContinue);
    // The prompt is made at its first showing and reused afterwards; hiding only turns its
    // visibility off.
    if (!prompt) {
        const NodeWorld& world = runtime().service<NodeWorld>();
        prompt = &newChild(core::Table::of({{n::class_, n::Sprite}, {n::name, n::clickToContinue},
                                            {n::x, world.unitWidth() - 200}, {n::y, world.unitHeight() - 100}}));
    }
    prompt->setVisible(true);
}

void StoryStage::bind(core::ClassBuilder<StoryStage>& b) { b.getter<&StoryStage::inStory>("inStory"); }

namespace {

// Scripts pass the level as the first argument. Anything else throws an error that names the call,
// so the natives below can use the reference without a check.
Level& levelOf(const Values& args, const char* what) {
    auto* level = core::arg(args, 0).as<Level>();
    if (!level) throw core::Error(std::string(what) + ": bad self " + core::arg(args, 0).describe());
    return *level;
}

// Any value but false counts as true, as the story tasks pass their settings on.
bool unlessFalse(const Value& v) { return !v.isFalse(); }

void give(core::ClassInfo& level, const core::Str& name, core::Function::Native fn) { level.setRaw(name, Value(core::makeFunction(name, std::move(fn)))); }

}  // namespace

void registerStoryClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<StoryStage>(n::StoryStage, n::GameNode);
    reg.defineEngineClass<FocusLayer>(n::FocusLayer, n::GameNode);
    reg.defineEngineClass<StorySlot>(n::StorySlot, n::GameNode);
    // The Level class must be registered before this runs, as the calls are attached to it here.
    core::ClassInfo& level = reg.require(n::Level);
    give(level, n::startStory, [](const Values& a) -> Values {
        StoryStage::of(levelOf(a, "startStory")).startStory(unlessFalse(core::arg(a, 1)), unlessFalse(core::arg(a, 2)));
        return {};
    });
    give(level, n::endStory, [](const Values& a) -> Values {
        // When left out, barsAnimated counts as true, but skipped and emptyCutscene count as
        // false, so a bare endStory() slides the bars away as a normal end.
        StoryStage::of(levelOf(a, "endStory")).endStory(unlessFalse(core::arg(a, 1)), core::arg(a, 2).truthy(), core::arg(a, 3).truthy());
        return {};
    });
    give(level, n::showClickToContinue, [](const Values& a) -> Values {
        StoryStage::of(levelOf(a, "showClickToContinue")).showClickToContinue(core::arg(a, 1).asNumber(0));
        return {};
    });
    give(level, n::hideClickToContinue, [](const Values& a) -> Values {
        // Hiding has nothing to do on a level without a stage, so none is made for it.
        if (StoryStage* stage = StoryStage::find(levelOf(a, "hideClickToContinue"))) stage->hideClickToContinue();
        return {};
    });
    give(level, n::spawnConscience, [](const Values& a) -> Values {
        Level& lv = levelOf(a, "spawnConscience");
        const Point at = readPoint(core::arg(a, 3)).value_or(Point{});
        GameNode* figure = StoryStage::of(lv).spawnConscience(lv, core::arg(a, 1), core::arg(a, 2), at);
        return {figure ? Value(figure) : Value()};
    });
    give(level, n::removeConscience, [](const Values& a) -> Values {
        StoryStage* stage = StoryStage::find(levelOf(a, "removeConscience"));
        GameNode* figure = stage ? stage->removeConscience(core::arg(a, 1)) : nullptr;
        return {figure ? Value(figure) : Value()};
    });
    level.setGetter(n::getFocusLayer, [](const core::Object& o) -> Value {
        // Reading the field makes the layer the first time, as the engine's level has one always.
        auto* lv = dynamic_cast<Level*>(const_cast<core::Object*>(&o));
        return lv ? Value(&StoryStage::focusLayer(*lv)) : Value();
    });
    level.setGetter(n::inStory, [](const core::Object& o) -> Value {
        const auto* lv = dynamic_cast<const Level*>(&o);
        const StoryStage* stage = lv ? StoryStage::find(*lv) : nullptr;
        return Value(stage && stage->inStory());
    });
}

}  // namespace atelier::host
