#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "game/events/EventBarCircle.hpp"
#include "host/events/Event.hpp"
#include "host/events/eventSetup.hpp"
#include "host/level/FloaterManager.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/Label.hpp"
#include "levelRuntimeSupport.hpp"

namespace atelier::game {
namespace {
using core::Value;
using core::Values;
using ::testing::ElementsAre;

// A level of the game with an event and its bar, built as the engine builds them; the scene
// notes each pause the bar asks for.
struct BarLevel : testing::LevelGame {
    host::Event* event = nullptr;
    EventBarCircle* bar = nullptr;
    std::vector<bool> pauses;
    std::unique_ptr<core::Object> scene;

    explicit BarLevel(const std::string& desc) {
        scene = rt.registry().build(testing::T({{"class", "GameNode"}}));
        scene->set(core::Str("pauseForEvent"), core::makeFunction("pauseForEvent", [this](const Values& a) -> Values {
                       pauses.push_back(core::arg(a, 1).truthy());
                       return {};
                   }));
        rt.setGlobal(core::Str("scene"), Value(scene.get()));
        event = dynamic_cast<host::Event*>(level->adoptEvent(rt.registry().build(testing::lit(desc).asTable())));
        host::buildEventBar(*level, *event);
        bar = event->bar.as<EventBarCircle>();
    }
    std::vector<host::GameNode*> marks() const {
        std::vector<host::GameNode*> out;
        for (const Value& m : bar->brackets.asTable()->array()) out.push_back(m.as<host::GameNode>());
        return out;
    }
    int shownMarks() const {
        int n = 0;
        for (const host::GameNode* m : marks()) n += m->visible() ? 1 : 0;
        return n;
    }
    host::Point fan(std::size_t i) const { return bar->barFill.as<host::ClipFanSprite>()->clipFanPointLocation(i); }
    void click(const Value& node) {
        rt.service<host::Input>().click(*node.as<host::GameNode>());
        tick(16);
    }
    std::vector<core::TablePtr> eventFloaters() const {
        std::vector<core::TablePtr> out;
        for (const core::TablePtr& f : host::FloaterManager::of(rt).floaters()) {
            if (f->get("type") == Value("eventScore")) out.push_back(f);
        }
        return out;
    }
};

const double kStart = -5.7 / 2 - std::numbers::pi / 2;

// A mark between every two steps on radius 81: grown on demand, hidden beyond a smaller count.
TEST(EventBarCircle, StepMarksStandBetweenTheSteps) {
    struct Case {
        double steps;
        int shown;
    };
    for (const Case c : {Case{4, 3}, Case{1, 0}, Case{0, 0}, Case{7, 6}}) {
        SCOPED_TRACE(c.steps);
        BarLevel g("{ class = 'Event', eventSteps = " + core::numberToString(c.steps) + ", bar = 'event_bar_circle' }");
        ASSERT_NE(g.bar, nullptr);
        EXPECT_EQ(g.shownMarks(), c.shown);
        EXPECT_EQ(g.bar->fractionPerStep, c.steps > 0 ? 1 / c.steps : 0);
        if (c.shown == 0) continue;
        const double theta = kStart + 5.7 / c.steps;
        const host::GameNode& first = *g.marks().front();
        EXPECT_NEAR(first.x(), 81 * std::cos(theta), 1e-9);
        EXPECT_NEAR(first.y(), 81 * std::sin(theta) + 4, 1e-9);
        EXPECT_NEAR(first.rotation(), (theta + std::numbers::pi / 2) * 180 / std::numbers::pi, 1e-9);
    }
    BarLevel g("{ class = 'Event', eventSteps = 4 }");
    g.event->eventSteps = 6;
    g.bar->onStepsChanged();
    EXPECT_EQ(g.shownMarks(), 5);
    g.event->removeStep(4);
    EXPECT_EQ(g.shownMarks(), 1);
    EXPECT_EQ(g.marks().size(), 5u) << "marks are kept, hidden";
}

// The fan fills the arc by the passed steps and the progress within the current one.
TEST(EventBarCircle, TheFillGrowsWithStepsAndProgress) {
    BarLevel g("{ class = 'Event', eventSteps = 4 }");
    g.event->passStep(1);
    g.event->setProgress(0.5);
    const double end = kStart + 5.7 * 1.5 / 4;
    EXPECT_EQ(g.fan(0), (host::Point{0, 0}));
    EXPECT_NEAR(g.fan(1).x, 150 * std::cos(kStart), 1e-9);
    EXPECT_NEAR(g.fan(6).x, 150 * std::cos(end), 1e-9);
    EXPECT_NEAR(g.fan(6).y, 150 * std::sin(end), 1e-9);
    g.event->removeStep(3);  // more passed than steps left: a full arc, no more
    EXPECT_NEAR(g.fan(6).x, 150 * std::cos(kStart + 5.7), 1e-9);
}

// The blueprint without progress draws no marks and no fill, whatever the event reports.
TEST(EventBarCircle, NoProgressDrawsNothingOnTheArc) {
    BarLevel g("{ class = 'Event', eventSteps = 4, bar = 'event_bar_circle_no_progress' }");
    g.event->passStep(2);
    g.event->setProgress(0.5);
    g.bar->onStepsChanged();
    EXPECT_TRUE(g.marks().empty());
    EXPECT_EQ(g.fan(6), (host::Point{0, 0}));
    EXPECT_EQ(g.bar->fractionPerStep, 0);
}

// Without an explanation the circle and the slider button do nothing; with one the panel
// shows the text with the step count, a player's click pauses the level until the panel closes,
// by a second click or after the slide and the wait, and a closing cancels the earlier wait.
TEST(EventBarCircle, ThePanelExplainsAndPausesWhileOpen) {
    {
        BarLevel g("{ class = 'Event', eventSteps = 3 }");
        g.click(g.bar->background);
        EXPECT_FALSE(g.bar->openDesc);
        EXPECT_TRUE(g.pauses.empty());
    }
    BarLevel g("{ class = 'Event', eventSteps = 3, eventText = 'EVENT_BAR_DESC_combo' }");
    auto* slider = g.bar->slider.as<host::GameNode>();
    EXPECT_EQ(g.bar->sliderText.as<host::Label>()->text(), "Check out two or more customers at once, 3 times.");
    EXPECT_EQ(slider->clipShape()->width, 900);

    g.click(g.bar->background);
    EXPECT_TRUE(g.bar->openDesc);
    EXPECT_TRUE(g.bar->paused);
    g.tick(100, 49);
    EXPECT_EQ(slider->x(), 0);
    EXPECT_TRUE(g.bar->openDesc);
    g.tick(100, 2);
    EXPECT_FALSE(g.bar->openDesc) << "closed by itself after 5 s";
    EXPECT_THAT(g.pauses, ElementsAre(true, false));

    g.click(g.bar->sliderButton);
    g.tick(100, 20);
    g.click(g.bar->sliderButton);
    EXPECT_FALSE(g.bar->openDesc);
    g.click(g.bar->background);
    g.tick(100, 40);  // past the first opening's 5 s
    EXPECT_TRUE(g.bar->openDesc) << "the wait of the first opening went with its closing";
    g.tick(100, 11);
    EXPECT_FALSE(g.bar->openDesc);
    EXPECT_THAT(g.pauses, ElementsAre(true, false, true, false, true, false));
    g.tick(100, 11);
    EXPECT_EQ(slider->x(), 725);
}

// The event's start opens the panel without a pause; its end closes an open panel and resumes
// a level it paused, and shows the check mark.
TEST(EventBarCircle, StartAndEndOfTheEvent) {
    BarLevel g("{ class = 'Event', eventSteps = 3, eventText = 'EVENT_BAR_DESC_combo', image = 'images/gui/event_bar/icon_combo' }");
    auto* icon = g.bar->icon.as<host::Sprite>();
    EXPECT_EQ(icon->image().str(), "images/gui/event_bar/icon_combo");
    EXPECT_FALSE(icon->visible());
    g.event->startEvent();
    EXPECT_TRUE(g.bar->openDesc);
    EXPECT_FALSE(g.bar->paused);
    g.tick(100, 5);
    EXPECT_TRUE(icon->visible());
    g.tick(100, 50);
    EXPECT_FALSE(g.bar->openDesc);
    EXPECT_TRUE(g.pauses.empty());

    g.click(g.bar->background);
    g.event->end(false);
    EXPECT_FALSE(g.bar->openDesc);
    EXPECT_THAT(g.pauses, ElementsAre(true, false));
    auto* check = g.bar->check.as<host::Sprite>();
    EXPECT_EQ(check->frame(), 1) << "the failed mark";
    g.tick(100, 4);
    EXPECT_TRUE(check->visible());
    EXPECT_EQ(check->scaleX(), 1);
}

// A floater per passed step when a step scores, one for the passed event when it scores, both
// at the level's score multiplier; the all-done text stays with its own floater.
TEST(EventBarCircle, ScoreFloatersForStepsAndThePassedEvent) {
    BarLevel g("{ class = 'Event', eventSteps = 2, scoreOneDone = 10, scoreAllDone = 30 }");
    g.level->set(core::Str("scoreMultiplier"), 2);
    g.event->passStep(1);
    g.event->passStep(1);
    g.event->end(true);
    EXPECT_EQ(g.eventFloaters().size(), 2u) << "the all-done floater waits for the check mark";
    g.tick(100, 4);
    const std::vector<core::TablePtr> floaters = g.eventFloaters();
    ASSERT_EQ(floaters.size(), 3u);
    EXPECT_EQ(floaters[0]->get("score"), Value(20));
    EXPECT_EQ(floaters[0]->get("text"), Value("EVENT_STEP_BONUS"));
    EXPECT_EQ(floaters[2]->get("score"), Value(60));
    EXPECT_EQ(floaters[2]->get("text"), Value("EVENT_ALL_BONUS"));
    EXPECT_EQ(g.rt.path("FloaterEventScore.text"), Value("EVENT_STEP_BONUS"));

    BarLevel none("{ class = 'Event', eventSteps = 2, scoreAllDone = 30 }");
    none.event->passStep(1);
    none.event->end(false);
    none.tick(100, 4);
    EXPECT_TRUE(none.eventFloaters().empty());
}

// `setText` puts a text in place of the icon, in one label made on first use.
TEST(EventBarCircle, SetTextReplacesTheIcon) {
    BarLevel g("{ class = 'Event', eventSteps = 2 }");
    g.bar->icon.as<host::GameNode>()->setVisible(true);
    g.bar->setText(Value("3/5"));
    g.bar->setText(Value("4/5"));
    EXPECT_FALSE(g.bar->icon.as<host::GameNode>()->visible());
    auto* label = g.bar->textLabel.as<host::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "4/5");
    int labels = 0;
    for (const auto& c : g.bar->children()) labels += dynamic_cast<host::Label*>(c.get()) ? 1 : 0;
    EXPECT_EQ(labels, 1);
}

}  // namespace
}  // namespace atelier::game
