/*
 * Tests the host's animated and audible nodes by adding them to a small test world, advancing its
 * time with tick and reading back their state or the log. Methods are reached both directly in C++
 * and by name through call, get and set, so the two routes are covered together.
 */
#include <gtest/gtest.h>

#include "hostTestSupport.hpp"
#include "host/Log.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/Clock.hpp"
#include "host/nodes/ParticleEffect.hpp"
#include "host/nodes/SpriteExt.hpp"
#include "host/nodes/TheoraVideo.hpp"
#include "host/nodes/TypeLabel.hpp"

namespace atelier::host {
namespace {

using core::Value;
using testing::L;
using testing::T;

class ComponentsTest : public ::testing::Test, public testing::World {
protected:
    // Writes the class name into the setup before adding the node. The cast to a reference throws
    // std::bad_cast if the world builds another type, so a test cannot go on with the wrong node.
    template <class C>
    C& make(core::TablePtr setup, const char* cls) {
        setup->set("class", cls);
        return dynamic_cast<C&>(add(setup));
    }
};

TEST_F(ComponentsTest, TypeLabelTypesItsTextOut) {
    // The two escaped bytes are one UTF-8 character, so the text has five characters at a width of
    // 10 each. After 25 ms at a speed of 10, two characters are shown, which are three bytes.
    auto& l = make<TypeLabel>(T({{"text", "h\xC3\xA9llo"}, {"typeSpeed", 10}, {"textSize", 20}}), "TypeLabel");
    EXPECT_EQ(l.width(), 50);  // measured whole from the start
    tick(25);
    EXPECT_EQ(l.shownText(), "h\xC3\xA9");
    EXPECT_TRUE(l.isTyping());
    l.call("finishTyping");
    EXPECT_EQ(l.shownText(), "h\xC3\xA9llo");
    EXPECT_FALSE(l.isTyping());
    l.setText("new");
    EXPECT_EQ(l.shownText(), "");
}

TEST_F(ComponentsTest, ClockTurnsItsPointer) {
    auto& c = make<Clock>(T({{"endTime", 1000},
                             {"children", L({T({{"class", "Sprite"}, {"name", "hand"}})})},
                             {"pointer", "hand"}}),
                          "Clock");
    tick(250);
    // A quarter of endTime is a quarter turn: 250 / 1000 * 360 = 90.
    EXPECT_EQ(c.getChild("hand")->rotation(), 90);
    tick(1000);
    // 1250 ms have passed by now, but the time stops at endTime.
    EXPECT_EQ(c.get("time"), Value(1000));
    c.set("reversed", true);
    tick(250);
    EXPECT_EQ(c.fraction(), 0.25);
}

TEST_F(ComponentsTest, MovieEndsOnceWhenItsLengthPassesOrItIsSkipped) {
    // Shared by both movies, so the later counts build on the first movie's single end.
    int ended = 0;
    auto counter = Value(core::makeFunction("end", [&](const core::Values&) -> core::Values {
        ++ended;
        return {};
    }));
    auto& movie = make<TheoraVideo>(T({{"resourceID", "video/intro"}, {"duration", 1000}}), "TheoraVideo");
    movie.rawset("onEndReached", counter);
    movie.call("play");
    tick(600, 3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(rt.service<Log>().ofKind("movie").at(0).name, "video/intro");
    auto& looped = make<TheoraVideo>(T({{"duration", 1000}, {"looped", true}}), "TheoraVideo");
    looped.rawset("onEndReached", counter);
    looped.play();
    tick(600, 3);
    // The looped movie has run past its 1000 ms without reporting an end.
    EXPECT_EQ(ended, 1);
    looped.call("skip");
    looped.skip();
    // Two skips add only one, because a movie that has ended does not end again.
    EXPECT_EQ(ended, 2);
}

TEST_F(ComponentsTest, ParticlesAndSounds) {
    auto& once = make<ParticleEffect>(T({{"library", "lib"}, {"emitter", "burst"}, {"loop", false}, {"speedMultiplier", 2},
                                         {"removeWhenFinished", true}}),
                                      "ParticleEffect");
    auto& looping = make<ParticleEffect>(T({{"emitter", "smoke"}}), "ParticleEffect");
    // Held as a reference object because the effect removes itself, after which the C++ reference
    // must not be used.
    const core::ObjectRef onceRef = once.ref();
    once.call("play");
    looping.play();
    tick(400);
    // 400 ms at double speed is 800 of the 1000 ms, so the effect still exists.
    ASSERT_TRUE(onceRef);
    tick(100);  // 1000 ms of effect at double speed
    EXPECT_FALSE(onceRef);
    EXPECT_TRUE(looping.playing());

    auto& s = make<SpriteExt>(T({}), "SpriteExt");
    // A sample can be given as a name, a table or a list; without a volume it is logged with 1.
    s.call("playSample", {"sound/a"});
    s.call("playSample", {T({{"sound", "sound/b"}, {"volume", 0.5}})});
    s.call("loopSample", {L({"sound/loop", 0.3})});
    s.call("stopLoopSample");
    s.call("stopLoopSample");  // nothing left to stop
    std::vector<std::string> got;
    for (const auto& e : rt.service<Log>().entries()) got.push_back(e.kind + ":" + e.name + ":" + e.detail);
    EXPECT_EQ(got, (std::vector<std::string>{"particle:burst:lib", "particle:smoke:", "sound:sound/a:1", "sound:sound/b:0.5",
                                             "loop:sound/loop:0.3", "loopStop:sound/loop:"}));
}

TEST_F(ComponentsTest, ClipFanPointZeroIsTheCentre) {
    auto& fan = make<ClipFanSprite>(T({{"clipFanPointAmount", 3}}), "ClipFanSprite");
    fan.call("setClipFanPointLocation", {0, T({{"x", 1}, {"y", 2}})});
    fan.call("setClipFanPointLocation", {2, 5, 6});
    EXPECT_EQ(fan.clipFanPointLocation(0), (Point{1, 2}));
    EXPECT_EQ(fan.clipFanPointLocation(2), (Point{5, 6}));
    // With three points the valid indexes are 0 to 2, so both -1 and 3 throw.
    EXPECT_THROW(fan.call("setClipFanPointLocation", {-1, 1, 2}), core::Error);
    EXPECT_THROW(fan.setClipFanPointLocation(3, {}), core::Error);
}

}  // namespace
}  // namespace atelier::host
