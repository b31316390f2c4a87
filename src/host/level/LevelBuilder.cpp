/*
 * Turns a level request into a Level that is fully set up but not yet started. build() drives the
 * work: it settles the location, fills the global levelDesc from content modules, runs the level's
 * description over it, checks the result, and only then constructs the level object and its parts.
 * The steps hand data on through that one table and through runtime globals such as level, event
 * and guiBar, so their order matters. Bad content is raised as a ContentError carrying a
 * displayable module or file name, while a missing or wrong LARK entry raises a plain core::Error.
 */
#include "host/level/LevelBuilder.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/expr/Expression.hpp"
#include "core/tableHelpers.hpp"
#include "host/content/ContentError.hpp"
#include "host/content/ModuleLoader.hpp"
#include "host/events/Event.hpp"
#include "host/events/eventNames.hpp"
#include "host/events/eventSetup.hpp"
#include "host/level/Character.hpp"
#include "host/level/Level.hpp"
#include "host/profile/boughtEffects.hpp"
#include "host/level/Tutorial.hpp"
#include "host/level/levelLog.hpp"
#include "host/content/dataText.hpp"
#include "host/textFile.hpp"
#include "host/level/levelNames.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "host/story/SceneAnimations.hpp"
#include "host/story/StorySlot.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {
namespace n = levelNames;
namespace en = eventNames;
using core::Value;
using core::Values;

namespace {

// Pads with zeros to at least two digits: 3 gives "03", 12 stays "12", and 123 is not cut. Folder
// names are built from this, so the padding has to match the content folders.
std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The keys every description has, whatever the files gave.
const core::Str* const kPrefilledTables[] = {&n::values,          &n::eventValues,           &n::characterTypes, &n::objects,
                                             &n::productSettings, &n::defaultProductSettings, &n::customerBehaviours};

}  // namespace

// Both arguments are kept as references, so the runtime and the loader must outlive the builder.
LevelBuilder::LevelBuilder(core::Runtime& rt, ModuleLoader& loader) : rt_(rt), loader_(loader) {}

// Reads the global afresh on each call, so nothing here goes stale if the configuration is loaded
// again.
core::TablePtr LevelBuilder::lark() const {
    const core::TablePtr t = rt_.global(n::LARK).asTable();
    if (!t) throw core::Error("LARK is not set: the configuration must load before a level is built");
    return t;
}

// An absent key fails here as well, since nil is not a string. Patterns that take no argument are
// passed an empty list.
std::string LevelBuilder::larkPath(const core::Str& key, const std::vector<std::string>& args) const {
    const Value pattern = lark()->get(key);
    if (!pattern.isString()) throw core::Error("LARK." + key.str() + " is not a path: " + pattern.describe());
    return ModuleLoader::formatPath(pattern.asString(), args);
}

core::TablePtr LevelBuilder::runTableModule(const std::string& module, const char* what) { return tableFrom(module, what, loader_.run(module)); }

// Only the first returned value counts. `what` is the word for the module's role that goes into
// the error text.
core::TablePtr LevelBuilder::tableFrom(const std::string& module, const char* what, const core::Values& returned) const {
    const Value v = core::first(returned);
    if (const core::TablePtr t = v.asTable()) return t;
    throw ContentError(loader_.displayName(module), std::string("the ") + what + " module must return a table, got " + v.describe());
}

// Later sources win over earlier ones: the values, types and layout are set first, then the
// location defaults are laid over them key by key, and the description amends the result
// afterwards in runDescription().
core::TablePtr LevelBuilder::prefill(const std::string& location, bool defaultsOptional, bool layoutOptional) {
    core::TablePtr desc = core::Table::make();
    // The global is set before any module runs, so a module that touches levelDesc meets the table
    // being filled and not that of an earlier level.
    rt_.setGlobal(n::levelDesc, Value(desc));
    desc->set(n::values, runTableModule(larkPath(n::valuesFile, {}), "values"));
    desc->set(n::characterTypes, runTableModule(larkPath(n::typesFile, {}), "customer-type"));
    // A level that plays no shift at its location does without the location's data it lacks.
    const auto locationModule = [&](const core::Str& path, const char* what, bool optional) {
        // The location is the path's only argument, so the layout and the defaults of one location
        // differ just in their LARK pattern.
        const std::string module = larkPath(path, {location});
        if (!optional) return runTableModule(module, what);
        // Optional covers absence only: a missing module gives an empty table, but one that is
        // there and returns something other than a table still fails in tableFrom().
        const std::optional<core::Values> returned = loader_.runIfPresent(module, ModuleLoader::Present::AsAnything);
        return returned ? tableFrom(module, what, *returned) : core::Table::make();
    };
    desc->set(n::objects, locationModule(n::layoutPath, "layout", layoutOptional));
    const core::TablePtr defaults = locationModule(n::defaultsPath, "location defaults", defaultsOptional);
    // The defaults are spread over the top level of levelDesc, so a default keyed `objects` or
    // `values` replaces the whole table set above.
    for (const auto& [key, value] : defaults->entries()) desc->set(key, value);
    // From here on each listed key holds a table, even where the defaults put something else
    // there. checkSchedule() relies on this when it looks into the behaviours and customer types
    // without a null test.
    for (const core::Str* key : kPrefilledTables) {
        if (!desc->get(*key).isTable()) desc->set(*key, core::Table::make());
    }
    return desc;
}

// Level 2 with bonus 1 gives the chapter path followed by "level02_bonus01"; with bonus 0 the name
// ends at "level02". The folder is appended directly, so the chapter pattern must bring its own
// trailing separator.
std::string LevelBuilder::levelFolderFor(const LevelInfo& info) const {
    std::string folder = "level" + twoDigits(info.levelID);
    if (info.bonusID > 0) folder += "_bonus" + twoDigits(info.bonusID);
    return larkPath(n::chapterPath, {twoDigits(info.chapterID)}) + folder;
}

// The level pattern takes no arguments and is a plain suffix to the folder, so it must begin with
// its own separator.
std::string LevelBuilder::descriptionModuleFor(const LevelInfo& info) const { return levelFolderFor(info) + larkPath(n::levelPath, {}); }

// A description file wins over a named module, and a named module over the one derived from the
// level's identity. The description works by changing the global levelDesc, so prefill() must have
// run before; what it returns is ignored.
std::string LevelBuilder::runDescription(const LevelRequest& request) {
    if (!request.descriptionFile.empty()) {
        const std::string shown = request.descriptionFile.string();
        std::string text;
        try {
            text = readTextFile(request.descriptionFile);
        } catch (const core::Error& e) {
            throw ContentError(shown, std::string("cannot be read: the file ") + e.what());
        }
        // A blank file would run without effect and leave a level made of the pre-fill alone, so
        // it is refused like an unreadable one.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) throw ContentError(shown, "holds no level description");
        // The file may write its own event sequences; those of an earlier level are not its.
        rt_.service<SceneAnimations>().clearEntries();
        // Compiling and running share one handler, so a syntax error and a runtime error both
        // carry the file's name.
        try {
            core::expr::Module::compile(text, shown).run(rt_);
        } catch (const std::exception& e) {
            throw ContentError::wrap(shown, e);
        }
        return shown;
    }
    const std::string module = request.descriptionModule.empty() ? descriptionModuleFor(request.info) : request.descriptionModule;
    // The optional only tells whether the module was there. When the request itself names the
    // module, the second half of the test is false and an absent module passes, leaving the
    // pre-fill as it stands.
    if (!loader_.runIfPresent(module, ModuleLoader::Present::AsAnything) && request.descriptionModule.empty()) {
        // A catalogue level without its description would play as an empty shift.
        throw ContentError(loader_.displayName(module), "is missing: the level has no description to play");
    }
    return loader_.displayName(module);
}

// The caller owns the returned level. Everything that can be checked on the description is checked
// before the level object exists; the layout, heroine, products, tray and event then need that
// object and are set up after it.
std::unique_ptr<Level> LevelBuilder::build(const LevelRequest& request) {
    core::TablePtr spec = request.spec;
    // A spec given in the request wins over the catalogue. It may stay null, which is accepted as
    // long as the request names a location.
    if (!spec) {
        if (auto* catalogue = rt_.global(n::gameInfo).as<GameInfo>()) spec = catalogue->getLevelSpec(request.info).asTable();
    }
    std::string location = request.location;
    // With the gameplay scene "kitchen", a request for "intro" is a story scene, while one for
    // "kitchen" or for no scene at all plays the shift.
    const Value gameplayScene = spec ? spec->get(n::gameplayScene) : Value();
    // Without a named gameplay scene (the endless levels) the one scene is played as it.
    const bool storyScene = !request.scene.empty() && gameplayScene.isString() && gameplayScene.asString() != request.scene;
    // The scene asked for is looked up first, the gameplay scene otherwise. If neither is named,
    // `scene` is nil and the first table in the list supplies the location. Of two scenes with the
    // same name the earlier one counts.
    if (location.empty()) {
        if (!spec) throw core::Error("no level spec for level " + rt_.toText(request.info.toValue()));
        const Value scene = request.scene.empty() ? gameplayScene : Value(request.scene);
        if (const core::TablePtr scenes = spec->get(n::scenes).asTable()) {
            for (const Value& s : scenes->array()) {
                const core::TablePtr t = s.asTable();
                if (t && (scene.isNil() || t->get(n::name) == scene)) {
                    location = t->get(n::location).asString();
                    break;
                }
            }
        }
        if (location.empty()) throw core::Error("the level spec names no location for its " + std::string(storyScene ? "scene " : "gameplay scene ") + scene.describe());
    }

    const bool tailor = spec && spec->get(n::tailor).truthy();
    // A story scene may lack the location's defaults but not its layout, because it is still shown
    // there; a tailor level may lack both.
    const core::TablePtr desc = prefill(location, storyScene || tailor, tailor);
    // Remembers the tables as they are before the description runs, in the order of
    // kPrefilledTables, because checkDescription() pairs the two lists by position.
    std::vector<Value> prefilled;
    for (const core::Str* key : kPrefilledTables) prefilled.push_back(desc->get(*key));
    // A story scene plays no shift: the level's description is the shift's and stays out.
    const std::string shown = storyScene ? loader_.displayName(larkPath(n::layoutPath, {location})) : runDescription(request);
    // Must come before the event and shop steps below, which work on `desc` and would otherwise
    // meet a description of the wrong shape.
    checkDescription(desc, prefilled, shown);
    // checkShape() has already refused an eventDesc that is neither nil nor a table, so null here
    // means there is no event. The event is checked before its overrides change the description.
    if (const core::TablePtr eventDesc = desc->get(n::eventDesc).asTable()) {
        checkEventDesc(rt_, eventDesc, shown);
        applyEventOverrides(rt_, desc, shown);
    }
    // What the player bought in the shop and the abilities screen changes the shift.
    if (!storyScene) applyBoughtEffects(rt_, desc, request.info);

    // A story scene ignores any class the location defaults may give and uses the default level
    // class.
    const Value cls = storyScene ? Value() : desc->get(n::class_);
    const core::Str className = cls.isString() ? cls.asStr() : n::MirtLevel;
    const core::ClassInfo* info = rt_.registry().getClass(className);
    // A null `info` means an unregistered name; a non-null one means a registered class of another
    // kind. The message tells the two apart.
    if (!info || !info->derivesFrom(*rt_.registry().getClass(n::Level))) {
        throw ContentError(shown, "the level class '" + className.str() + "' is not " + (info ? "a level class" : "registered"));
    }
    // A tailor level without its description would play as an empty shift.
    if (spec && spec->get(n::tailor).truthy() && !info->derivesFrom(*rt_.registry().getClass(n::TailorLevel))) {
        throw ContentError(shown, "a tailor level's description must set class = \"TailorLevel\" and its minigames");
    }
    std::unique_ptr<core::Object> built;
    try {
        built = rt_.registry().build(className, desc);
    } catch (const std::exception& e) {
        throw ContentError::wrap(shown, e);
    }
    // Ownership moves from the generic object pointer to the level pointer. The derivesFrom test
    // above is what allows the cast to be used without a null check.
    std::unique_ptr<Level> level(core::objectCast<Level>(built.release()));
    // The identity comes before the set-up steps because setUpEvent() reads the spec back from the
    // level.
    level->setIdentity(request.info, spec, core::Str(location));
    level->setStoryScene(storyScene);
    rt_.setGlobal(n::level, Value(level.get()));

    // The layout goes first because the later steps search what it built: setUpHero() looks for
    // the heroine by name and setUpProducts() walks the game layer for ingredient buttons.
    buildLayout(*level, desc->get(n::objects).asTable(), larkPath(n::layoutPath, {location}));
    StorySlot::fillStorySlots(*level);
    setUpHero(*level, desc);
    setUpProducts(*level, desc);
    if (!storyScene) {
        setUpTray(*level, desc);
        setUpEvent(*level, desc, shown);
    } else {
        // Clears the event of an earlier level, which setUpEvent() does itself when a shift is
        // played.
        rt_.setGlobal(n::event, Value());
    }

    // Earlier results are optional: without a stats table the level's previous score and state are
    // not touched, and a missing field in the table counts as 0.
    const Value stats = core::askIfBound(rt_.global(n::player), n::getLevelStats, {request.info.toValue()});
    if (const core::TablePtr s = stats.asTable()) {
        level->setPreviousStats(s->get(n::cumulativeScore).asNumber(0), static_cast<int>(s->get(n::completionState).asInt(0)));
    }

    if (TaskSystem* system = TaskSystem::of(rt_)) {
        // The resolver stays with the task system after build() returns, so it holds a reference
        // object instead of a raw pointer and answers nil once the level can no longer be reached.
        core::ObjectRef ref = level->ref();
        system->setActorResolver([ref](const Value& id) -> Value {
            auto* lv = ref.as<Level>();
            if (!lv || !id.isString()) return {};
            // A level that answers resolveActor itself has the last word, even if its answer is
            // nil. Otherwise the hero's id gives the current heroine, whatever her name, and other
            // ids are looked up as object names.
            if (core::respondsTo(*lv, n::resolveActor)) return core::first(lv->call(n::resolveActor, {id}));
            if (id.asStr() == n::hero) return lv->heroValue();
            return Value(lv->getObject(id.asStr()));
        });
    }
    loadSceneAnimations(request, storyScene);
    return level;
}

// Without a scene no module is loaded, and only sequences written by a description file are taken
// over under that file's name. A story scene loads just its own module; the gameplay scene adds
// the level's gameplay module after it.
void LevelBuilder::loadSceneAnimations(const LevelRequest& request, bool storyScene) {
    if (request.scene.empty()) {
        if (!request.descriptionFile.empty()) rt_.service<SceneAnimations>().adopt(request.descriptionFile.string());
        return;
    }
    const std::string folder = levelFolderFor(request.info);
    std::vector<std::string> modules = {SceneAnimations::sceneModule(folder, request.scene)};
    if (!storyScene) modules.push_back(SceneAnimations::gameplayModule(folder));
    rt_.service<SceneAnimations>().load(loader_, modules);
}

void LevelBuilder::checkDescription(const core::TablePtr& desc, const std::vector<Value>& prefilled, const std::string& shown) const {
    const Value now = rt_.global(n::levelDesc);
    // build() goes on working with `desc`, so changes made to another table put in the global
    // would be lost without a word. Both a non-table and a different table are therefore refused.
    if (!now.isTable()) throw ContentError(shown, "levelDesc must stay a table, got " + now.describe());
    if (now.asTable() != desc) throw ContentError(shown, "levelDesc was replaced; a description keeps the pre-filled table (levelDesc = levelDesc or {})");
    for (std::size_t i = 0; i < prefilled.size(); ++i) {
        // A description may replace a pre-filled table whole (its defaults then go); it must
        // stay a table, and the log says so, since the defaults are easy to lose unaware.
        const Value given = desc->get(*kPrefilledTables[i]);
        if (given == prefilled[i]) continue;
        if (!given.isTable()) {
            throw ContentError(shown, "levelDesc." + kPrefilledTables[i]->str() + " must stay a table, got " + given.describe());
        }
        levelLog(rt_, "description", "replaces", "levelDesc." + kPrefilledTables[i]->str() + " whole");
    }
    // Comes before the schedule checks: it refuses a `triggers` that is not a table, so the null
    // test on the next line skips only an absent one.
    checkShape(desc, shown);
    if (const core::TablePtr triggers = desc->get(n::triggers).asTable()) checkSchedule(desc, triggers, "triggers", shown);
    const Value waves = desc->get(n::triggerWaves);
    // No waves at all is fine, but a list that is present and empty is an error.
    if (waves.isNil()) return;
    const core::TablePtr order = waves.asTable();
    if (!order || order->length() == 0) {
        throw ContentError(shown, "levelDesc.triggerWaves must be a list of waves, each a list of trigger entries, got " + dataText(waves));
    }
    // Script lists count from 1, and so do the names in the messages: the third entry of the
    // second wave is reported as "triggerWaves[2][3]".
    for (std::size_t w = 1; w <= order->length(); ++w) {
        const Value wave = order->get(static_cast<std::int64_t>(w));
        const std::string where = "triggerWaves[" + std::to_string(w) + "]";
        const core::TablePtr entries = wave.asTable();
        // A wave without an entry would pass at once, and the run with it.
        if (!entries || entries->length() == 0) throw ContentError(shown, where + " must be a list of trigger entries, got " + dataText(wave));
        checkSchedule(desc, entries, where, shown);
    }
}

// Serves both the plain trigger list and each single wave; `name` is the prefix that tells them
// apart in messages.
void LevelBuilder::checkSchedule(const core::TablePtr& desc, const core::TablePtr& entries, const std::string& name, const std::string& shown) const {
    const core::TablePtr behaviours = desc->get(n::customerBehaviours).asTable();
    const core::TablePtr types = desc->get(n::characterTypes).asTable();
    for (std::size_t i = 1; i <= entries->length(); ++i) {
        const core::TablePtr entry = entries->get(static_cast<std::int64_t>(i)).asTable();
        const std::string where = name + "[" + std::to_string(i) + "]";
        // Throws when the entry is not a table, which is why `entry` can be used without a null
        // test below.
        checkTrigger(entry, entries->get(static_cast<std::int64_t>(i)), where, shown);
        // `params` may name the behaviour or the type only when the entry fires.
        if (entry->get(n::trigger) != Value(n::spawn) || !entry->get(n::params).isNil()) continue;
        // Only a string is looked up; an absent behaviour is left alone here.
        const Value behaviour = entry->get(n::behaviourID);
        if (behaviour.isString() && !behaviours->get(behaviour).isTable()) {
            throw ContentError(shown, where + ".behaviourID: no behaviour '" + behaviour.asString() + "' in levelDesc.customerBehaviours");
        }
        const Value traits = entry->get(n::traits);
        const core::TablePtr list = traits.asTable();
        // Traits may be one type or a list. A single value is wrapped in a list of one so that the
        // same loop serves both, and nil traits fall through as a non-string.
        for (const Value& type : list ? list->array() : std::vector<Value>{traits}) {
            if (type.isString() && !types->get(type).isTable()) {
                throw ContentError(shown, where + ".traits: no customer type '" + type.asString() + "' in levelDesc.characterTypes");
            }
        }
    }
}

namespace {

// A time in ms a description gives: finite, not negative, and within a day of play.
bool saneTime(const Value& v) { return v.isNumber() && std::isfinite(v.asNumber()) && v.asNumber() >= 0 && v.asNumber() <= kMaxLevelTimeMs; }

}  // namespace

// Looks at kinds and ranges only. The keys checked directly here are optional, so nil passes.
void LevelBuilder::checkShape(const core::TablePtr& desc, const std::string& shown) const {
    const Value cls = desc->get(n::class_);
    if (!cls.isNil() && !cls.isString()) throw ContentError(shown, "levelDesc.class must name a level class, got " + dataText(cls));
    const Value event = desc->get(n::eventDesc);
    if (!event.isNil() && !event.isTable()) throw ContentError(shown, "levelDesc.eventDesc must be a setup table, got " + dataText(event));
    Tutorial::checkDescription(desc, shown);
    // The limit is 24 * 3600 * 1000 = 86400000 ms; 0 and the limit itself are accepted.
    const Value duration = desc->get(n::levelDuration);
    if (!duration.isNil() && !saneTime(duration)) {
        throw ContentError(shown, "levelDesc.levelDuration must be a time in ms from 0 to " + core::numberToString(kMaxLevelTimeMs) + ", got " + dataText(duration));
    }
    const Value triggers = desc->get(n::triggers);
    if (!triggers.isNil() && !triggers.isTable()) {
        throw ContentError(shown, "levelDesc.triggers must be a list of trigger entries, got " + dataText(triggers));
    }
}

// `given` is the raw value behind `entry`. When that is not a table, `entry` is null and only
// `given` can tell the message what was there.
void LevelBuilder::checkTrigger(const core::TablePtr& entry, const Value& given, const std::string& where, const std::string& shown) const {
    if (!entry) throw ContentError(shown, where + " must be a trigger entry (a table), got " + dataText(given));
    const Value type = entry->get(n::trigger);
    if (!type.isString()) throw ContentError(shown, where + ".trigger must name a trigger type, got " + dataText(type));
    // Without a table of known types in the runtime, any string passes as a trigger type.
    const core::TablePtr known = rt_.global(n::triggerTypes).asTable();
    if (known && !known->get(type).truthy()) throw ContentError(shown, where + ".trigger: unknown trigger type '" + type.asString() + "'");
    for (const core::Str* key : {&n::delay, &n::spawnDelay}) {
        const Value v = entry->get(*key);
        if (!v.isNil() && !saneTime(v)) {
            throw ContentError(shown, where + "." + key->str() + " must be a time in ms from 0 to " + core::numberToString(kMaxLevelTimeMs) + ", got " + dataText(v));
        }
    }
    // Sizes 1 and 10 pass, while 0, 11 and 2.5 are refused; nil leaves the size open.
    const Value size = entry->get(n::orderSize);
    if (!size.isNil() && !(size.isInteger() && size.asNumber() >= 1 && size.asNumber() <= kMaxOrderSize)) {
        throw ContentError(shown, where + ".orderSize must be a whole number from 1 to " + core::numberToString(kMaxOrderSize) + ", got " + dataText(size));
    }
}

// Each entry pairs a layout id with a list of setup tables, and each setup becomes a child of the
// game layer. The first fault stops the build with an error naming the entry.
void LevelBuilder::buildLayout(Level& level, const core::TablePtr& objects, const std::string& layoutModule) {
    if (!objects) return;
    const std::string shown = loader_.displayName(layoutModule);
    for (const auto& [id, entryValue] : objects->entries()) {
        const std::string where = "layout entry " + rt_.toText(id);
        const core::TablePtr entry = entryValue.asTable();
        const core::TablePtr list = entry ? entry->get(n::objects).asTable() : nullptr;
        // Only the first element has to be a table; later elements that are not tables are skipped
        // in the loop below.
        if (!list || !list->get(1).isTable()) {
            throw ContentError(shown, where + " needs an `objects` list whose first element is a setup table");
        }
        for (const Value& element : list->array()) {
            const core::TablePtr setup = element.asTable();
            if (!setup) continue;
            const Value cls = setup->get(n::class_);
            if (!cls.isString()) throw ContentError(shown, where + ": the setup names no class (" + cls.describe() + ")");
            // Tested ahead of the construction so that a misspelt class gets a message of its own.
            if (!rt_.registry().getClass(cls.asStr())) throw ContentError(shown, where + ": unknown class '" + cls.asString() + "'");
            try {
                GameNode& node = level.gameLayer().newChild(setup);
                // All nodes built from one entry carry the same id, so an entry with three setups
                // gives three nodes that can be traced back to it.
                node.rawset(n::layoutId, id);
            } catch (const std::exception& e) {
                throw ContentError(shown, where + " (" + setup->get(n::name).describe() + "): " + e.what());
            }
        }
    }
}

// Prefers a character the layout already placed under the heroine's name and builds one only when
// there is none.
void LevelBuilder::setUpHero(Level& level, const core::TablePtr& desc) {
    const Value id = desc->get(n::heroId);
    const core::Str heroName = id.isString() ? id.asStr() : n::velissa;
    auto* hero = core::objectCast<Character>(level.getObject(heroName));
    if (!hero) {
        core::TablePtr setup = core::Table::make();
        if (const core::TablePtr types = desc->get(n::characterTypes).asTable()) {
            // A copy of all levels, since the name and class are written into the setup below and
            // must not reach the type table in levelDesc.
            if (const core::TablePtr type = types->get(heroName).asTable()) setup = core::copy(type, core::kAllLevels);
        }
        setup->set(n::name, heroName);
        if (!setup->get(n::class_).isString()) setup->set(n::class_, n::MirtCharacter);
        hero = core::objectCast<Character>(&level.add(setup));
        if (!hero) throw core::Error("the heroine '" + heroName.str() + "' is not a character");
    }
    // A stand-in hero waits out of view in the layout until a level names her.
    hero->setVisible(true);
    // The speed is worked out through the level's calculated values; a result that is not a
    // number, or is zero or less, leaves the character's own walking speed in place.
    const Value speed = level.calcValue(n::heroWalkSpeed, Value());
    if (speed.isNumber() && speed.asNumber() > 0) hero->walkSpeed = speed.asNumber();
    level.setHero(hero);
}

// The manager is reached through the runtime and not owned by the level, so it is reset with this
// level's compound products before any ingredient is added.
void LevelBuilder::setUpProducts(Level& level, const core::TablePtr& desc) {
    ProductManager& pm = ProductManager::of(rt_);
    pm.reset(desc->get(n::compoundProducts).asTable());
    GameNode& root = level.gameLayer();
    // Walks the whole tree under the game layer, not just its direct children. Only buttons marked
    // as used make their ingredient possible.
    for (GameNode* node = &root; node; node = node->getNext(&root)) {
        auto* button = core::objectCast<IngredientButton>(node);
        if (button && button->get(n::isUsed).truthy()) pm.addPossible(button->ingredientName);
    }
}

void LevelBuilder::setUpTray(Level& level, const core::TablePtr& desc) {
    const core::TablePtr blueprints = rt_.global(n::blueprints).asTable();
    // A tailor level has a HUD of its own and no tray.
    const bool tailor = level.derivesFrom(n::TailorLevel);
    // Missing blueprints and a missing dialog both end as null, and the two kinds of level then
    // part ways: an ordinary level gets the engine's tray, a tailor level gets nothing.
    const core::TablePtr hud = blueprints ? blueprints->get(tailor ? n::InTailorLevelUIDialog : n::InGameUIDialog).asTable() : nullptr;
    if (hud || tailor) {
        if (!hud) return;
        GameNode& bar = level.guiLayer().newChild(hud);
        // Set before the bar's own setup is called, so that code run by the setup can already find
        // the bar through the global.
        rt_.setGlobal(n::guiBar, Value(&bar));
        core::callIfBound(&bar, n::setup);
        return;
    }
    // Until the game's HUD makes it, the engine gives the heroine a tray of its own.
    const Value forced = desc->get(n::forceMaxTraySize);
    // A numeric forceMaxTraySize beats the calculated value: forced 5 against a calculated 4 gives
    // 5. With neither given the tray holds 3.
    const Value size = forced.isNumber() ? forced : level.calcValue(n::maxTraySize, Value(3));
    GameNode& node = level.guiLayer().newChild(
        core::Table::of({{n::class_, n::Tray}, {n::name, n::tray}, {n::isDefaultTray, true}, {n::maxSize, size}}));
    auto* tray = core::objectCast<Tray>(&node);
    if (!tray) throw core::Error("the class 'Tray' does not make a tray");
    level.addTray(*tray);
}

void LevelBuilder::setUpEvent(Level& level, const core::TablePtr& desc, const std::string& module) {
    // Both globals are cleared before the early return, so a level without an event does not show
    // the one played before it.
    rt_.setGlobal(n::event, Value());
    rt_.setGlobal(n::ActiveEvent, Value());
    const core::TablePtr eventDesc = desc->get(n::eventDesc).asTable();
    if (!eventDesc) return;
    // The endless level's bar explains its event with the text its spec names.
    const Value endlessText = level.levelSpec() ? level.levelSpec()->get(n::eventTextForEndless) : Value();
    // The spec's text only fills a gap and never replaces a text of the description. It has to be
    // in the table before the event is built from it.
    if (endlessText.isString() && eventDesc->get(en::eventText).isNil()) eventDesc->set(en::eventText, endlessText);
    std::unique_ptr<core::Object> ev;
    try {
        ev = rt_.registry().build(eventDesc);
    } catch (const std::exception& e) {
        throw ContentError(module, std::string("levelDesc.eventDesc: ") + e.what());
    }
    // The registry builds whatever class the table names, so the kind of object is tested before
    // the level takes ownership.
    if (!dynamic_cast<Event*>(ev.get())) throw ContentError(module, "levelDesc.eventDesc: class '" + ev->className().str() + "' does not make an event");
    level.adoptEvent(std::move(ev));
}

}  // namespace atelier::host
