/*
 * Prepares a level's event from its description. checkEventDesc rejects bad data with a
 * ContentError that names the key and the value found, applyEventOverrides merges the event's
 * values and product settings into the level description, and buildEventBar creates the bar node
 * and ties it to the event. The merge writes into the description it is given, so it has to happen
 * before the level reads those tables. Copies are taken wherever a blueprint or a setup would
 * otherwise be changed.
 */
#include "host/events/eventSetup.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"
#include "host/content/ContentError.hpp"
#include "host/content/dataText.hpp"
#include "host/events/Event.hpp"
#include "host/events/eventNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::host {
namespace n = eventNames;
using core::Value;

namespace {

// Where the bar stands on the screen: the top right corner, clear of the HUD's clock and score.
constexpr double kBarX = 1880;
constexpr double kBarY = 330;

const std::string kWhere = "levelDesc.eventDesc.";

// Builds one form of message for all keys, such as "levelDesc.eventDesc.name must be a text, got
// ...". It does not return, so callers need no return after it.
[[noreturn]] void bad(const std::string& shown, const core::Str& key, const std::string& what, const Value& got) {
    throw ContentError(shown, kWhere + key.str() + " " + what + ", got " + dataText(got));
}

void optionalText(const core::TablePtr& desc, const core::Str& key, const std::string& shown) {
    const Value v = desc->get(key);
    if (!v.isNil() && !v.isString()) bad(shown, key, "must be a text", v);
}

void optionalNumber(const core::TablePtr& desc, const core::Str& key, const std::string& shown) {
    const Value v = desc->get(key);
    // A missing number is fine, but infinity and NaN are refused along with other types, because
    // these values go into the score arithmetic.
    if (!v.isNil() && !(v.isNumber() && std::isfinite(v.asNumber()))) bad(shown, key, "must be a number", v);
}

core::TablePtr blueprintsOf(core::Runtime& rt) { return rt.global(n::blueprints).asTable(); }

}  // namespace

void checkEventDesc(core::Runtime& rt, const core::TablePtr& desc, const std::string& shown) {
    const Value cls = desc->get(n::class_);
    if (!cls.isString()) bad(shown, n::class_, "must name an event class", cls);
    const core::ClassInfo* info = rt.registry().getClass(cls.asStr());
    if (!info) throw ContentError(shown, kWhere + "class: no class '" + cls.asString() + "'");
    // Event itself must be registered by now, since its class info is dereferenced here.
    if (!info->derivesFrom(*rt.registry().getClass(n::Event))) {
        throw ContentError(shown, kWhere + "class: '" + cls.asString() + "' is not an event class");
    }
    optionalText(desc, n::name, shown);
    optionalText(desc, n::image, shown);
    optionalText(desc, n::eventText, shown);
    optionalNumber(desc, n::scoreOneDone, shown);
    optionalNumber(desc, n::scoreAllDone, shown);
    const Value steps = desc->get(n::eventSteps);
    // Zero is allowed and means an event without steps; 2.5 fails the integer test and a negative
    // count the range test.
    if (!steps.isNil() && !(steps.isInteger() && steps.asNumber() >= 0 && steps.asNumber() <= kMaxEventSteps)) {
        bad(shown, n::eventSteps, "must be a whole number from 0 to " + core::numberToString(kMaxEventSteps), steps);
    }
    const Value undecided = desc->get(n::undecidedSteps);
    if (!undecided.isNil() && !undecidedStepsFrom(undecided)) bad(shown, n::undecidedSteps, "must be \"fail\", \"pass\" or \"won\"", undecided);
    const Value bar = desc->get(n::bar);
    if (bar.isString()) {
        const core::TablePtr blueprints = blueprintsOf(rt);
        // A string is taken as a blueprint id and must lead to a table, so a mistyped id is
        // reported here and not when the bar is built.
        if (!blueprints || !blueprints->get(bar).isTable()) throw ContentError(shown, kWhere + "bar: no blueprint '" + bar.asString() + "'");
    } else if (const core::TablePtr setup = bar.asTable()) {
        const Value barClass = setup->get(n::class_);
        if (!barClass.isString() || !rt.registry().getClass(barClass.asStr())) {
            bad(shown, n::bar, "must be a blueprint id or a setup naming a registered class", bar);
        }
    } else if (!bar.isNil()) {
        bad(shown, n::bar, "must be a blueprint id or a setup table", bar);
    }
}

void applyEventOverrides(core::Runtime& rt, const core::TablePtr& levelDesc, const std::string& shown) {
    const core::TablePtr values = levelDesc->get(n::values).asTable();
    std::string changed;
    // The values are merged when the description has both tables; otherwise this part is skipped.
    if (const core::TablePtr eventValues = levelDesc->get(n::eventValues).asTable(); eventValues && values) {
        for (const auto& [key, v] : eventValues->entries()) {
            if (!v.isNumber() && !v.isTable()) {
                throw ContentError(shown, "levelDesc.eventValues." + rt.toText(key) + " must be a number or a list by difficulty, got " + dataText(v));
            }
            // The whole entry is replaced, so a list by difficulty gives way to a single number
            // and the other way round.
            values->set(key, v);
            changed += (changed.empty() ? "" : ", ") + rt.toText(key) + " " + dataText(v);
        }
    }
    if (!changed.empty()) levelLog(rt, "event", "values", changed);

    const Value given = levelDesc->get(n::eventProductSettings);
    if (given.isNil()) return;
    const core::TablePtr overrides = given.asTable();
    if (!overrides) throw ContentError(shown, "levelDesc.eventProductSettings must be a table of product settings, got " + dataText(given));
    core::TablePtr settings = levelDesc->get(n::productSettings).asTable();
    // A level without product settings gets a new table, so the event's settings have somewhere to
    // go.
    if (!settings) {
        settings = core::Table::make();
        levelDesc->set(n::productSettings, settings);
    }
    std::size_t count = 0;
    for (const auto& [id, s] : overrides->entries()) {
        const core::TablePtr own = s.asTable();
        if (!own) throw ContentError(shown, "levelDesc.eventProductSettings[" + dataText(id) + "] must be a table of settings, got " + dataText(s));
        const core::TablePtr base = settings->get(id).asTable();
        // The product's settings are copied in full before the event's are copied in, so the
        // original table stays as it was for anyone else holding it. A product without settings
        // starts from an empty table.
        settings->set(id, core::copy_into(base ? core::copy(base, core::kAllLevels) : core::Table::make(), own, core::kAllLevels));
        ++count;
    }
    if (count > 0) levelLog(rt, "event", "productSettings", std::to_string(count) + " products");
}

void buildEventBar(Level& level, Event& event) {
    core::Runtime& rt = level.runtime();
    // At this point event.bar still holds the choice from the description, a table, an id or
    // nothing; further down the built node takes its place. Call this once per event, as a second
    // call would no longer find the choice.
    const Value chosen = event.bar;
    core::TablePtr setup;
    if (const core::TablePtr own = chosen.asTable()) {
        // Copied because the name and position may be filled in below, which would otherwise write
        // into the event's own table.
        setup = core::copy(own, core::kAllLevels);
    } else {
        // With no id given, the step count picks the bar: 5 steps take event_bar_circle, 0 steps
        // event_bar_circle_no_progress.
        const Value id = chosen.isString() ? chosen : Value(event.eventSteps > 0 ? n::event_bar_circle : n::event_bar_circle_no_progress);
        const core::TablePtr blueprints = blueprintsOf(rt);
        const core::TablePtr blueprint = blueprints ? blueprints->get(id).asTable() : nullptr;
        // Without the game's blueprints (the engine alone) the bar is the engine's own.
        setup = blueprint ? core::copy(blueprint, core::kAllLevels) : core::Table::of({{n::class_, n::EventBar}});
    }
    // Fills in just what is missing, so a name or position from the setup or blueprint stays.
    if (setup->get(n::name).isNil()) setup->set(n::name, n::eventBar);
    if (setup->get(n::x).isNil()) setup->set(n::x, kBarX);
    if (setup->get(n::y).isNil()) setup->set(n::y, kBarY);
    GameNode& bar = level.guiLayer().newChild(setup);
    // Bar and event are linked both ways before onSetupEvent, so the hook can read the event's
    // counts and text, and later messages from the event reach this node.
    bar.set(n::event, &event);
    event.bar = Value(&bar);
    levelLog(rt, "event", "bar", bar.className().str());
    core::callIfBound(&bar, n::onSetupEvent);
    // A bar event may start full: the bar shows it from the start.
    if (event.progress != 0) core::callIfBound(&bar, n::onProgressChanged, {event.progress});
}

}  // namespace atelier::host
