#include <gmock/gmock.h>

#include <fstream>

#include "core/protocol.hpp"
#include "host/content/ContentError.hpp"
#include "host/customers/Customer.hpp"
#include "host/events/Event.hpp"
#include "host/events/EventBar.hpp"
#include "host/events/EventManager.hpp"
#include "levelFixture.hpp"

namespace atelier::host {
namespace {
using core::Value;
using core::Values;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An event that notes each hook the engine calls on it and each trigger it hears, with what the
// trigger's customer had ordered at that moment.
class RecordingEvent : public Event {
public:
    using Event::Event;
    std::vector<std::string> hooks;
    std::vector<std::string> heard;
    std::vector<std::string> about;  // the name of what each trigger was about

    void init(const core::TablePtr&) override { hooks.push_back("init"); }
    void onEventInitialize() { hooks.push_back("onEventInitialize " + core::numberToString(eventSteps)); }
    void onEventStart() { hooks.push_back("onEventStart"); }
    void onEventTick(double) {
        if (hooks.back() != "onEventTick") hooks.push_back("onEventTick");
    }
    void onPassStep(double n) { hooks.push_back("onPassStep " + core::numberToString(n)); }
    void onEventEnded() { hooks.push_back(std::string("onEventEnded ") + (passed() ? "passed" : "failed")); }
    void onEventTrigger(const Value& type, const Value& value) {
        std::string order;
        if (const core::TablePtr o = core::askIfBound(value, core::Str("getProductsFromACustomer")).asTable()) {
            for (const Value& p : o->array()) order += " " + p.asString();
        }
        heard.push_back(type.asString() + order);
        const core::Object* o = value.asObject();
        about.push_back(o ? o->get(core::Str("name")).asString() : runtime().toText(value));
    }

    static void bind(core::ClassBuilder<RecordingEvent>& b) {
        using T = RecordingEvent;
        b.method<&T::onEventInitialize>("onEventInitialize");
        b.method<&T::onEventStart>("onEventStart");
        b.method<&T::onEventTick>("onEventTick");
        b.method<&T::onPassStep>("onPassStep");
        b.method<&T::onEventEnded>("onEventEnded");
        b.method<&T::onEventTrigger>("onEventTrigger");
    }
};

// A bar that notes the hooks it is told of, in the same list as the event's.
class RecordingBar : public EventBar {
public:
    using EventBar::EventBar;
    void onSetupEvent() override { note("bar onSetupEvent"); }
    void onEventStart() override { note("bar onEventStart"); }
    void onEventEnd(bool passed) override { note(std::string("bar onEventEnd ") + (passed ? "passed" : "failed")); }
    void onCreateEventPassedEffect() override { note("bar onCreateEventPassedEffect"); }
    static void bind(core::ClassBuilder<RecordingBar>&) {}

private:
    void note(const std::string& what) {
        if (auto* ev = event.as<RecordingEvent>()) ev->hooks.push_back(what);
    }
};

class EventTest : public testing::LevelFixture {
protected:
    EventTest() {
        rt.registry().defineGameClass<RecordingEvent>("RecordingEvent", "Event");
        rt.registry().defineGameClass<RecordingBar>("RecordingBar", "EventBar");
    }
    // A description written for the test: a short shift with the given event description.
    std::filesystem::path description(const std::string& name, const std::string& body) const {
        const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(file) << "levelDesc = levelDesc or {}\nlevelDesc.autoStartShift = true\n" << body << "\n";
        return file;
    }
    Level& loadWritten(const std::string& name, const std::string& body) {
        LevelRequest r = request("shift.tbl");
        r.descriptionFile = description(name, body);
        return load(r);
    }
    Event& bare(const std::string& desc) {
        std::unique_ptr<core::Object> built = rt.registry().build(testing::lit(desc).asTable());
        auto* ev = dynamic_cast<Event*>(built.get());
        held.emplace_back(std::move(built));
        return *ev;
    }
    std::vector<std::unique_ptr<core::Object>> held;
};

// Steps passed, failed and removed, and how the end decides: a table of step sequences.
TEST_F(EventTest, TheEngineCountsStepsAndDecidesTheEnd) {
    struct Case {
        const char* desc;
        std::vector<std::pair<const char*, double>> steps;  // pass, fail, remove; 0 for no count
        bool endsByItself;                                  // every step decided before the shift's end
        bool shiftWon;
        double passed, failed, total;
        bool eventPassed;
    };
    const Case cases[] = {
        {"{ class = 'Event', eventSteps = 2 }", {{"pass", 0}, {"pass", 1}}, true, true, 2, 0, 2, true},
        {"{ class = 'Event', eventSteps = 2 }", {{"pass", 1}, {"fail", 0}}, true, true, 1, 1, 2, false},
        {"{ class = 'Event', eventSteps = 2 }", {{"pass", 2}, {"fail", 1}, {"pass", 1}}, true, true, 2, 0, 2, true},
        {"{ class = 'Event', eventSteps = 3 }", {{"pass", 1}, {"fail", 5}}, true, true, 1, 2, 3, false},
        {"{ class = 'Event', eventSteps = 3 }", {{"pass", 2}, {"remove", 0}}, true, true, 2, 0, 2, true},
        {"{ class = 'Event', eventSteps = 2 }", {{"remove", 5}}, false, true, 0, 0, 0, true},
        {"{ class = 'Event', eventSteps = 3 }", {{"pass", -1}, {"fail", 0}, {"pass", 1}}, false, true, 1, 1, 3, false},
        // At the shift's end, the undecided steps: missed, kept, or kept when the shift was won.
        {"{ class = 'Event', eventSteps = 3 }", {{"pass", 2}}, false, true, 2, 0, 3, false},
        {"{ class = 'Event', eventSteps = 3, undecidedSteps = 'pass' }", {}, false, false, 3, 0, 3, true},
        {"{ class = 'Event', eventSteps = 3, undecidedSteps = 'pass' }", {{"fail", 1}}, false, false, 2, 1, 3, false},
        {"{ class = 'Event', eventSteps = 3, undecidedSteps = 'won' }", {{"pass", 1}}, false, true, 3, 0, 3, true},
        {"{ class = 'Event', eventSteps = 3, undecidedSteps = 'won' }", {{"pass", 1}}, false, false, 1, 0, 3, false},
        // An event without steps passes when none failed (and the shift was won, for "won").
        {"{ class = 'Event' }", {{"pass", 1}}, false, false, 1, 0, 0, true},
        {"{ class = 'Event' }", {{"fail", 1}}, false, true, 0, 1, 0, false},
        {"{ class = 'Event', undecidedSteps = 'won' }", {}, false, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        Event& ev = bare(c.desc);
        std::string trail;
        for (const auto& [what, count] : c.steps) {
            trail += std::string(" ") + what + " " + core::numberToString(count);
            // From data, as the tasks and objects call them; no count is one step.
            Values args = {Value(&ev)};
            if (count != 0) args.emplace_back(count);
            rt.call(ev.get(core::Str(std::string(what) + "Step")), args);
        }
        SCOPED_TRACE(std::string(c.desc) + trail);
        ev.tick(16);
        EXPECT_EQ(ev.ended(), c.endsByItself);
        ev.end(c.shiftWon);
        EXPECT_TRUE(ev.ended());
        EXPECT_EQ(ev.eventStepsPassed, c.passed);
        EXPECT_EQ(ev.eventStepsFailed, c.failed);
        EXPECT_EQ(ev.eventSteps, c.total);
        EXPECT_EQ(ev.passed(), c.eventPassed);
        ev.passStep(1);  // an ended event counts nothing more
        EXPECT_EQ(ev.eventStepsPassed, c.passed);
    }
}

// The hooks in the order of the event's life, its bar told of its start and end, and the
// passed event's effect at the level's end.
TEST_F(EventTest, TheHooksComeInTheOrderOfTheEventsLife) {
    Level& level = loadWritten("hooks.tbl", R"(
levelDesc.eventDesc = { class = "RecordingEvent", name = "one", eventSteps = 1, scoreOneDone = 10, scoreAllDone = 30, bar = { class = "RecordingBar" } }
levelDesc.triggers = { { trigger = "call", delay = 500, func = function(entry, level) return level.event:passStep() end } }
)");
    auto* ev = level.event().as<RecordingEvent>();
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(rt.global(core::Str("event")).asObject(), ev);
    ASSERT_TRUE(tickUntil([&] { return level.result().has_value(); }, 60000));
    EXPECT_THAT(ev->hooks, ElementsAre("init", "onEventInitialize 1", "bar onSetupEvent", "onEventStart", "bar onEventStart", "onEventTick",
                                       "onPassStep 1", "onEventEnded passed", "bar onEventEnd passed", "bar onCreateEventPassedEffect"));
    EXPECT_EQ(level.score(), 40);  // the step and the all-done bonus
    const LevelResult& r = *level.result();
    EXPECT_TRUE(r.hasEvent);
    EXPECT_EQ(r.eventName, "one");
    EXPECT_TRUE(r.eventPassed);
    EXPECT_EQ(level.get(core::Str("result")).asTable()->get("event").asTable()->get("stepsPassed").asNumber(), 1);
}

// The bus hands the simulation's happenings to the event at once, each with the customer it is
// about; the angry leave goes under both its names while the order still stands. A named
// trigger reaches the event first, and one it takes goes no further.
TEST_F(EventTest, TheBusBringsTheEventEachHappeningWithItsCustomer) {
    const std::filesystem::path file = description("bus.tbl", R"(
levelDesc.values.shiftExtraTime = 60000
levelDesc.eventDesc = { class = "RecordingEvent", name = "bus" }
levelDesc.triggers = { { trigger = "spawn", delay = 100, behaviourID = "counter", traits = "c1regular", orderProducts = { "#a1", "#d1" } } }
)");
    // Chapter 1's location from the real content.
    Engine real;
    real.runtime().registry().defineGameClass<RecordingEvent>("RecordingEvent", "Event");
    Level& level = testing::loadContentLevel(real, LevelInfo{2, 1, 4, 0}, "chapters/season02/chapter01/level04/level", file);
    const auto tickUntil = [&](const std::function<bool()>& done, double ms) { return testing::tickUntil(real.runtime(), done, ms); };
    auto* ev = level.event().as<RecordingEvent>();
    ASSERT_NE(ev, nullptr);
    ASSERT_TRUE(tickUntil([&] { return level.result().has_value(); }, 200000));
    std::vector<std::string> aboutCustomers;
    for (std::size_t i = 0; i < ev->heard.size(); ++i) {
        if (ev->heard[i].rfind("onCharacterWorkAssigned", 0) == 0 || ev->heard[i].rfind("DirtyStation", 0) == 0) continue;
        aboutCustomers.push_back(ev->heard[i]);
        EXPECT_EQ(ev->about[i], "Group 1, Customer #1") << ev->heard[i];
    }
    EXPECT_THAT(aboutCustomers, ElementsAre("ProductOrdered #a1 #d1", "LeaveAngry #a1 #d1", "AngryLeave #a1 #d1", "CustomerGroupLeave"));
}

TEST_F(EventTest, ANamedTriggerTheEventTakesEndsTheChain) {
    Level& level = loadWritten("takes.tbl", R"(
levelDesc.eventDesc = { class = "Event", handleTrigger = function(self, type, entry) return type == "mark" end }
levelDesc.triggers = { { trigger = "mark", delay = 100 }, { trigger = "call", delay = 100, func = function(entry, level) return level:addScore(5) end } }
)");
    std::vector<std::string> reached;
    level.set(core::Str("handleTrigger"), core::makeFunction("handleTrigger", [&](const Values& a) -> Values {
                  reached.push_back(core::arg(a, 1).asString());
                  return {};
              }));
    tick(100, 5);
    EXPECT_THAT(reached, ElementsAre("call")) << "the event took the mark";
}

// The event's own overrides of level values and product settings hold only on a level with an
// event; without one the level plays with its own values.
TEST_F(EventTest, EventValuesAndProductSettingsHoldOnlyWithAnEvent) {
    const std::string overrides = R"(
levelDesc.values.quickBonus = 20
levelDesc.eventValues.quickBonus = 0
levelDesc.eventProductSettings = { ["#d1"] = { points = 0 }, ["#x9"] = { points = 5 } }
)";
    for (const bool withEvent : {true, false}) {
        SCOPED_TRACE(withEvent ? "with an event" : "without");
        Level& level = loadWritten("overrides.tbl", overrides + (withEvent ? "levelDesc.eventDesc = { class = 'Event' }" : ""));
        EXPECT_EQ(level.calcValue(core::Str("quickBonus"), Value()), Value(withEvent ? 0 : 20));
        const core::TablePtr settings = level.get(core::Str("productSettings")).asTable();
        EXPECT_EQ(settings->get("#d1").asTable()->get("points"), Value(withEvent ? 0 : 40));
        EXPECT_EQ(settings->get("#x9").isTable(), withEvent);
    }
}

// A bad event description is a content error naming the file and the key.
TEST_F(EventTest, ABadEventDescriptionNamesItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"levelDesc.eventDesc = { name = 'x' }", "levelDesc.eventDesc.class must name an event class, got nil"},
        {"levelDesc.eventDesc = { class = 'Nowhere' }", "levelDesc.eventDesc.class: no class 'Nowhere'"},
        {"levelDesc.eventDesc = { class = 'Station' }", "levelDesc.eventDesc.class: 'Station' is not an event class"},
        {"levelDesc.eventDesc = { class = 'Event', eventSteps = -1 }", "levelDesc.eventDesc.eventSteps must be a whole number from 0 to 10000, got -1"},
        {"levelDesc.eventDesc = { class = 'Event', eventSteps = 2.5 }", "levelDesc.eventDesc.eventSteps must be a whole number"},
        {"levelDesc.eventDesc = { class = 'Event', scoreOneDone = 'lots' }", "levelDesc.eventDesc.scoreOneDone must be a number, got \"lots\""},
        {"levelDesc.eventDesc = { class = 'Event', eventText = 5 }", "levelDesc.eventDesc.eventText must be a text, got 5"},
        {"levelDesc.eventDesc = { class = 'Event', undecidedSteps = 'maybe' }", "levelDesc.eventDesc.undecidedSteps must be \"fail\", \"pass\" or \"won\""},
        {"levelDesc.eventDesc = { class = 'Event', bar = 'nosuch' }", "levelDesc.eventDesc.bar: no blueprint 'nosuch'"},
        {"levelDesc.eventDesc = { class = 'Event', bar = { class = 'Sofa' } }", "levelDesc.eventDesc.bar must be a blueprint id or a setup"},
        {"levelDesc.eventDesc = { class = 'Event' }\nlevelDesc.eventValues.quickBonus = 'none'", "levelDesc.eventValues.quickBonus must be a number or a list"},
        {"levelDesc.eventDesc = { class = 'Event' }\nlevelDesc.eventProductSettings = 3", "levelDesc.eventProductSettings must be a table of product settings, got 3"},
        {"levelDesc.eventDesc = { class = 'Event' }\nlevelDesc.eventProductSettings = { ['#d1'] = 0 }", "levelDesc.eventProductSettings[\"#d1\"] must be a table"},
    };
    for (const auto& [body, said] : cases) {
        SCOPED_TRACE(body);
        try {
            loadWritten("bad.tbl", body);
            ADD_FAILURE() << "built";
        } catch (const ContentError& e) {
            EXPECT_THAT(e.what(), HasSubstr("bad.tbl"));
            EXPECT_THAT(e.what(), HasSubstr(said));
        }
    }
}

// An event that learns its steps when it is initialized, as the events of objects do.
class CountingEvent : public Event {
public:
    using Event::Event;
    void onEventInitialize() { eventSteps = 4; }
    static void bind(core::ClassBuilder<CountingEvent>& b) { b.method<&CountingEvent::onEventInitialize>("onEventInitialize"); }
};

// The engine picks the bar by the steps the event has once it is initialized: the blueprint
// with progress for an event with steps, the other for one without; a description may name one.
TEST_F(EventTest, TheBarIsChosenOnceTheEventKnowsItsSteps) {
    rt.registry().defineGameClass<CountingEvent>("CountingEvent", "Event");
    const core::TablePtr blueprints = rt.global(core::Str("blueprints")).asTable();
    blueprints->set("event_bar_circle", testing::T({{"class", "EventBar"}, {"name", "withProgress"}}));
    blueprints->set("event_bar_circle_no_progress", testing::T({{"class", "EventBar"}, {"name", "noProgress"}}));
    const std::pair<const char*, const char*> cases[] = {
        {"{ class = 'CountingEvent' }", "withProgress"},
        {"{ class = 'Event' }", "noProgress"},
        {"{ class = 'Event', eventSteps = 2 }", "withProgress"},
        {"{ class = 'Event', eventSteps = 2, bar = 'event_bar_circle_no_progress' }", "noProgress"},
    };
    for (const auto& [desc, barName] : cases) {
        SCOPED_TRACE(desc);
        Level& level = loadWritten("bar.tbl", std::string("levelDesc.eventDesc = ") + desc);
        auto* ev = level.event().as<Event>();
        auto* bar = ev->bar.as<EventBar>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->name().str(), barName);
        EXPECT_EQ(bar->event.asObject(), ev);
        EXPECT_EQ(bar->parent(), &level.guiLayer());
    }
}

}  // namespace
}  // namespace atelier::host
