/*
 * Checks the decor classes by building them from layout tables in a small test game, advancing
 * time with tick and comparing the result with values worked out by hand. Most cases go through
 * the small fixtures and helpers at the top of each section, which fill in the class name and hand
 * back the concrete type. The table-driven tests build a new game for each row, so counters,
 * phases and random draws do not leak from one row to the next. Tolerances are used where sines or
 * repeated additions round; elsewhere the numbers must match to double precision.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "core/ClassInfo.hpp"
#include "game/decor/Camera.hpp"
#include "game/decor/ParticleObject.hpp"
#include "game/decor/PointCollection.hpp"
#include "game/decor/RotatingObject.hpp"
#include "game/decor/SimpleCutscenePoints.hpp"
#include "game/decor/TransformObject.hpp"
#include "game/decor/Wheel.hpp"
#include "host/nodes/ParticleEffect.hpp"
#include "host/platform/perlin.hpp"
#include "host/tasks/taskHelpers.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::TablePtr;
using core::Value;
using testing::L;
using testing::point;
using testing::T;

constexpr double kPi = std::numbers::pi;

// A value that does not read as a point becomes (-999, -999), which no test expects, so a missing
// point fails the comparison instead of passing as the origin.
host::Point pointOf(const Value& v) { return host::readPoint(v).value_or(host::Point{-999, -999}); }

// The reference form of dynamic_cast throws std::bad_cast when the game builds another class than
// N, so a wrong or unregistered class name ends the test at once rather than giving a null pointer
// to check.
template <class N>
N& build(testing::Game& g, TablePtr setup) {
    return dynamic_cast<N&>(g.add(setup));
}

// --- Camera ---

struct CameraLevel : testing::LevelGame {
    // Writes the class into the caller's own table, so a table passed in is changed. The default
    // argument is evaluated on each call, which gives every call without a setup its own fresh
    // table. The camera becomes a child of the game layer, the same node it moves.
    Camera& camera(TablePtr setup = T({})) {
        setup->set("class", "Camera");
        return dynamic_cast<Camera&>(level->gameLayer().newChild(setup));
    }
    host::GameNode& layer() { return level->gameLayer(); }
};

// The rows follow one rule per axis: the layer's scale is 1 / camera scale, and its position is
// the centre (1024, 768) minus the camera's position divided by its scale. For the last row x is
// 1024 - 1500 / 2 = 274 and y is 768 - 600 / 4 = 618, with scales 0.5 and 0.25. Unequal scales
// there show that the axes are worked out apart.
TEST(Camera, PlacesTheGameLayerSoItsPointShowsAtTheCentre) {
    struct Case {
        double x, y, sx, sy;
        double layerX, layerY, layerSx, layerSy;
    };
    const Case cases[] = {
        {1024, 768, 1, 1, 0, 0, 1, 1},
        {1024, 768, 2, 2, 512, 384, 0.5, 0.5},
        {1024, 768, 0.5, 0.5, -1024, -768, 2, 2},
        {0, 0, 1, 1, 1024, 768, 1, 1},
        {2048, 1536, 1, 1, -1024, -768, 1, 1},
        {1500, 600, 2, 4, 274, 618, 0.5, 0.25},
    };
    for (const Case& c : cases) {
        CameraLevel g;
        Camera& cam = g.camera(T({{"x", c.x}, {"y", c.y}}));
        // The scales are set after the camera was built, so the placement made at init is out of
        // date by now and the tick below has to bring the layer into line.
        cam.setScaleX(c.sx);
        cam.setScaleY(c.sy);
        g.tick(16);
        // Adds the camera's position to any failure message in this pass, since the four checks
        // below do not say which row they belong to.
        SCOPED_TRACE("camera at " + std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_DOUBLE_EQ(g.layer().x(), c.layerX);
        EXPECT_DOUBLE_EQ(g.layer().y(), c.layerY);
        EXPECT_DOUBLE_EQ(g.layer().scaleX(), c.layerSx);
        EXPECT_DOUBLE_EQ(g.layer().scaleY(), c.layerSy);
    }
}

TEST(Camera, RepositionsAtInitAndFollowsOnlyWhileActive) {
    CameraLevel g;
    Camera& cam = g.camera(T({{"x", 1024}, {"y", 768}, {"scale", 2}}));
    EXPECT_FALSE(cam.visible());
    EXPECT_DOUBLE_EQ(g.layer().x(), 512);  // placed at init, before any tick
    EXPECT_DOUBLE_EQ(g.layer().scaleX(), 0.5);

    // Position and scale go in through the property names here, as a script would set them, and
    // must reach the same state as the setters. With the camera at the origin and scale 1 the
    // layer lands on the centre itself, 1024 - 0 and 768 - 0.
    cam.set(Str("position"), point(0, 0));
    cam.set(Str("scale"), 1);
    g.tick(16);
    EXPECT_DOUBLE_EQ(g.layer().x(), 1024);
    EXPECT_DOUBLE_EQ(g.layer().y(), 768);

    cam.set(Str("active"), false);
    cam.set(Str("position"), point(500, 500));
    g.tick(16);
    EXPECT_DOUBLE_EQ(g.layer().x(), 1024);  // left where it was

    // A zero scale has no inverse: the layer stays put instead of going to infinity.
    cam.set(Str("active"), true);
    // The camera is active again and still at (500, 500), so with a scale of 1 this tick would
    // move the layer to 1024 - 500 = 524. Finding 1024 therefore proves that the zero scale
    // stopped the move, not that nothing was due.
    cam.setScaleX(0);
    g.tick(16);
    EXPECT_DOUBLE_EQ(g.layer().x(), 1024);
    EXPECT_TRUE(std::isfinite(g.layer().scaleX()));
}

TEST(Camera, KeepsItsClassAndIsFoundByTheNameCamera) {
    CameraLevel g;
    Camera& cam = g.camera();
    core::ClassInfo* cls = g.rt.registry().getClass(Str("Camera"));
    ASSERT_NE(cls, nullptr);
    // The layout gives the class as a string, but reading it back from the object gives the class
    // object from the registry. Values holding objects are compared here through a core::Object
    // pointer, hence the cast.
    EXPECT_EQ(cam.get(Str("class")), Value(static_cast<const core::Object*>(cls)));
    EXPECT_EQ(cam.className(), Str("Camera"));
    EXPECT_TRUE(cam.derivesFrom(Str("SpriteExt")));
    // The class's own operation stays reachable through the object's `class`, as take-overs use it.
    cam.setX(0);
    // Calls the operation directly with the camera as its argument and without a tick, so the move
    // of the layer can come from nowhere else. With x at 0 and the default scale the layer goes to
    // 1024.
    g.rt.call(cls->get(Str("RepositionLevel")), {&cam});
    EXPECT_DOUBLE_EQ(g.layer().x(), 1024);
    EXPECT_EQ(cam.get(Str("name")), Value("camera"));
    EXPECT_EQ(g.level->getObject(Str("camera")), &cam);
    // Counted before the second camera is added below; after that the level holds two.
    EXPECT_EQ(g.level->getObjectsByExactType(Str("Camera"))->length(), 1u);

    // A layout that names its camera keeps the name.
    Camera& other = g.camera(T({{"name", "overview"}}));
    EXPECT_EQ(other.name(), Str("overview"));
}

// The camera sits in a plain game with no level to look up, and a tick must pass without a crash
// and leave its own position alone.
TEST(Camera, WithoutALevelDoesNothing) {
    testing::Game g;
    Camera& cam = build<Camera>(g, T({{"class", "Camera"}, {"x", 10}}));
    g.tick(16);
    EXPECT_DOUBLE_EQ(cam.x(), 10);
}

// --- ParticleObject ---

TEST(ParticleObject, BuildsItsEffectFromTheSetup) {
    testing::Game g;
    auto& p = build<ParticleObject>(g, T({{"class", "ParticleObject"},
                                          {"emitter", "sparkle"},
                                          {"emitterLocation", point(5, 7)},
                                          {"loop", true},
                                          {"speedMultiplier", 2},
                                          {"particleScale", 0.5},
                                          {"emitterEnabled", false}}));
    // The effect is a child node of its own. Library, emitter, loop and the multiplier are passed
    // on as properties, while emitterLocation becomes the child's position and particleScale its
    // scale, so the parent's own placement is not touched.
    host::ParticleEffect* fx = p.particle();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(p.get(Str("particle")), Value(static_cast<const core::Object*>(fx)));
    EXPECT_EQ(fx->parent(), &p);
    EXPECT_EQ(fx->get(Str("library")), Value("particles/effects"));
    EXPECT_EQ(fx->get(Str("emitter")), Value("sparkle"));
    EXPECT_EQ(fx->position(), (host::Point{5, 7}));
    EXPECT_EQ(fx->get(Str("loop")), Value(true));
    EXPECT_EQ(fx->get(Str("speedMultiplier")), Value(2));
    EXPECT_DOUBLE_EQ(fx->scaleX(), 0.5);
    EXPECT_EQ(fx->get(Str("emitterEnabled")), Value(false));
    EXPECT_TRUE(fx->playing());
}

// The setting start wins whenever it is given, and play counts just where start is absent: start
// true with play false plays, start false with play true does not. An empty Value stands for a
// setting the layout leaves out. The number 0 is not false, so it does not hold the effect back.
TEST(ParticleObject, StartsUnlessStartOrPlayIsFalse) {
    struct Case {
        Value start, play;
        bool playing;
    };
    const Case cases[] = {
        {Value(), Value(), true},
        {false, Value(), false},
        {Value(), false, false},
        {true, false, true},
        {false, true, false},
        {0, Value(), true},  // only false holds it back
    };
    for (const Case& c : cases) {
        testing::Game g;
        TablePtr setup = T({{"class", "ParticleObject"}});
        setup->set("start", c.start);
        setup->set("play", c.play);
        auto& p = build<ParticleObject>(g, setup);
        // An effect that is held back still exists, so it can be started later; the pointer is
        // checked before it is used for playing().
        ASSERT_NE(p.particle(), nullptr);
        EXPECT_EQ(p.particle()->playing(), c.playing) << c.start.describe() << " / " << c.play.describe();
    }
}

// Builds a hiding and an ordinary object side by side with isMobile off and on. Just the
// combination of hideMobile and a mobile platform leaves the object without an effect, and then
// the pointer, the property and the list of children must all agree that there is none.
TEST(ParticleObject, HiddenOnMobileHasNoParticle) {
    for (bool mobile : {false, true}) {
        testing::Game g([mobile](core::Runtime& rt) { rt.setGlobal(Str("isMobile"), Value(mobile)); });
        auto& hidden = build<ParticleObject>(g, T({{"class", "ParticleObject"}, {"hideMobile", true}}));
        auto& shown = build<ParticleObject>(g, T({{"class", "ParticleObject"}}));
        EXPECT_EQ(hidden.particle() == nullptr, mobile);
        EXPECT_EQ(hidden.get(Str("particle")).isNil(), mobile);
        EXPECT_EQ(hidden.children().empty(), mobile);
        EXPECT_NE(shown.particle(), nullptr);
    }
}

// --- PointCollection ---

struct Points : testing::Game {
    PointCollection& collection(TablePtr setup) {
        setup->set("class", "PointCollection");
        return build<PointCollection>(*this, setup);
    }
    static TablePtr abc() { return L({point(1, 0), point(2, 0), point(3, 0)}); }
    // Calls the getter by name the given number of times and keeps the x of each answer. Each call
    // counts as a request, so the collection's counters move on by that number. No answer is
    // written as 0, which is not an x in abc(), so a missing point shows up in the comparison.
    static std::vector<double> xs(PointCollection& pc, const char* getter, int times) {
        std::vector<double> out;
        for (int i = 0; i < times; ++i) {
            const Value p = core::first(pc.call(Str(getter)));
            out.push_back(p.isNil() ? 0 : pointOf(p).x);
        }
        return out;
    }
};

TEST(PointCollection, HandsOutInTurnAndRepeatsTheLast) {
    Points g;
    PointCollection& pc = g.collection(T({{"points", Points::abc()}, {"startPoints", Points::abc()}, {"endPoints", L({point(9, 0)})}}));
    EXPECT_EQ(pc.pointsRequested, 0);
    // Five requests on three points: the first three go through the list and the other two repeat
    // its last entry instead of wrapping round to the first.
    EXPECT_EQ(Points::xs(pc, "getStartPoint", 5), (std::vector<double>{1, 2, 3, 3, 3}));
    // Each list keeps its own count.
    EXPECT_EQ(Points::xs(pc, "getPoint", 2), (std::vector<double>{1, 2}));
    EXPECT_EQ(Points::xs(pc, "getEndPoint", 2), (std::vector<double>{9, 9}));
    // The counters run on past the end of the list: five requests are recorded though there were
    // three points to give.
    EXPECT_EQ(pc.get(Str("startPointsRequested")), Value(5));
    EXPECT_EQ(pc.get(Str("pointsRequested")), Value(2));
    EXPECT_EQ(pc.get(Str("endPointsRequested")), Value(2));
}

TEST(PointCollection, RandomPicksFromTheListAndEmptyGivesNothing) {
    Points g;
    PointCollection& pc = g.collection(T({{"points", Points::abc()}, {"randomPoints", true}}));
    // Collects the distinct answers, as their order is random. If the draw is even, the chance
    // that 60 draws miss one of the three points is about 3 * (2/3)^60, below one in a billion, so
    // the test does not depend on the seed in practice.
    std::set<double> seen;
    for (double x : Points::xs(pc, "getPoint", 60)) seen.insert(x);
    EXPECT_EQ(seen, (std::set<double>{1, 2, 3}));

    // Defaults: empty lists answer nothing, in turn or at random.
    PointCollection& bare = g.collection(T({}));
    EXPECT_TRUE(core::first(bare.call(Str("getPoint"))).isNil());
    EXPECT_TRUE(core::first(bare.call(Str("getStartPoint"))).isNil());
    // Asks for a random pick from an empty table directly. There is no index to draw from, and the
    // answer must be nil without an assertion being raised.
    EXPECT_TRUE(bare.getPointFromArray(Value(core::Table::make()), true, 1).isNil());
    EXPECT_TRUE(g.rt.assertions().empty());
}

// Unlike the other two lists, missing end points are reported. The message must carry the object's
// name and the field, so that a layout's author can find the node.
TEST(PointCollection, MissingEndPointsAreReportedAndGiveNothing) {
    Points g;
    PointCollection& pc = g.collection(T({{"name", "visitorPath"}}));
    EXPECT_TRUE(pc.getEndPoint().isNil());
    ASSERT_EQ(g.rt.assertions().size(), 1u);
    EXPECT_NE(g.rt.assertions()[0].find("visitorPath"), std::string::npos);
    EXPECT_NE(g.rt.assertions()[0].find("endPoints"), std::string::npos);
}

// --- SimpleCutscenePoints ---

TEST(SimpleCutscenePoints, GivesSidesAndSlotsByIdAndReportsTheRest) {
    // No rightPoint is given, so "right" answers the default (0, 0) without a report. An id that
    // matches nothing also answers (0, 0) but with one assertion, which is why the cases check the
    // report as well as the point. Slots count from 1: a digit string such as "2" works like the
    // number, while 0, 3 of 2, 1.5, an unknown word and nil are reported.
    testing::Game g;
    auto& pts = build<SimpleCutscenePoints>(g, T({{"class", "SimpleCutscenePoints"},
                                                 {"leftPoint", point(-5, 1)},
                                                 {"slotPoints", L({point(10, 0), point(20, 0)})}}));
    struct Case {
        Value id;
        host::Point expected;
        bool reported;
    };
    const Case cases[] = {
        {"left", {-5, 1}, false}, {"right", {0, 0}, false}, {1, {10, 0}, false},
        {2, {20, 0}, false},      {"2", {20, 0}, false},    {3, {0, 0}, true},
        {0, {0, 0}, true},        {1.5, {0, 0}, true},      {"middle", {0, 0}, true},
        {Value(), {0, 0}, true},
    };
    for (const Case& c : cases) {
        // Assertions pile up in the runtime, so they are cleared before each id to let the count
        // below speak for that one call.
        g.rt.clearAssertions();
        const Value slot = core::first(pts.call(Str("getSlot"), {c.id}));
        EXPECT_EQ(pointOf(slot), c.expected) << c.id.describe();
        EXPECT_EQ(g.rt.assertions().size(), c.reported ? 1u : 0u) << c.id.describe();
    }
    g.rt.clearAssertions();
    pts.getSlot(Value(3));
    ASSERT_EQ(g.rt.assertions().size(), 1u);
    // The message is compared whole, letter for letter: the id that was asked for, then the number
    // of slots there are.
    EXPECT_EQ(g.rt.assertions()[0], "not enought simpleCutscenePoints requested :3 has 2");
}

// --- RotatingObject ---

TEST(RotatingObject, TurnsByTypeOverTicks) {
    struct Case {
        const char* type;
        double speed, sinAngle, rotation;
        double ms;
        int ticks;
        double expected;
    };
    const Case cases[] = {
        {"Circle", 0.005, 30, 0, 100, 10, 5},  // the dialogs' light rays: 5 degrees a second
        {"Circle", 0.5, 30, 10, 16, 1, 18},
        {"Circle", -0.1, 30, 0, 50, 4, -20},
        {"Sinus", 1, 30, 0, kPi / 2 * 1000, 1, 30},
        {"Sinus", 1, 30, 0, kPi / 2 * 1000, 3, -30},
        {"Sinus", 1, 30, 0, kPi / 2 * 1000, 4, 0},  // a period of 2 pi seconds
        {"Sinus", 2, 10, 45, kPi / 4 * 1000, 1, 55},  // swings around where the layout put it
        {"Unknown", 0.5, 30, 0, 10, 2, 10},  // any other type turns in a circle
    };
    for (const Case& c : cases) {
        testing::Game g;
        auto& r = build<RotatingObject>(g, T({{"class", "RotatingObject"},
                                              {"rotateType", c.type},
                                              {"rotationSpeed", c.speed},
                                              {"sinAngle", c.sinAngle},
                                              {"rotation", c.rotation}}));
        g.tick(c.ms, c.ticks);
        EXPECT_NEAR(r.rotation(), c.expected, 1e-9) << c.type << " " << c.speed << " x" << c.ticks;
        // The running time is kept for every type in the table, including the circle, which does
        // not need it for its angle.
        EXPECT_DOUBLE_EQ(r.totalTime, c.ms * c.ticks);
    }
}

// On each tick the angle grows by speed * (noise + 1) * variation * dt, with the noise read at the
// total time in seconds. The new time is added before the noise is sampled, so the loop must
// update total first. The uneven steps matter: a result built on the step count or on a fixed
// frame time would drift away from the expected sum.
TEST(RotatingObject, PerlinSpeedWandersWithTheNoise) {
    testing::Game g;
    auto& r = build<RotatingObject>(g, T({{"class", "RotatingObject"},
                                          {"rotateType", "Perlin"},
                                          {"rotationSpeed", 0.2},
                                          {"rotationNoiseVariation", 0.75},
                                          {"rotation", 7}}));
    double expected = 7;
    double total = 0;
    for (double dt : {100.0, 250.0, 16.0, 1000.0}) {
        g.tick(dt);
        total += dt;
        expected += 0.2 * (host::perlin1d(total * 0.001) + 1) * 0.75 * dt;
        EXPECT_NEAR(r.rotation(), expected, 1e-9) << "after " << total << " ms";
    }
}

// What is drawn depends on the type: a circle draws its angle, a sine draws the count it starts
// from and keeps its angle, and Perlin leaves the angle alone. The starting rotation of 0.5 is not
// a whole number, so a circle that kept it would fail the first check. Twenty seeds try the bounds
// on different draws.
TEST(RotatingObject, StartRandomByType) {
    for (int seed = 1; seed <= 20; ++seed) {
        testing::Game g;
        g.rt.random().seed(static_cast<std::uint64_t>(seed));
        auto make = [&](const char* type) -> RotatingObject& {
            return build<RotatingObject>(g, T({{"class", "RotatingObject"},
                                               {"rotateType", type},
                                               {"startRandom", true},
                                               {"rotation", 0.5}}));
        };
        RotatingObject& circle = make("Circle");
        EXPECT_TRUE(Value(circle.rotation()).isInteger());
        EXPECT_GE(circle.rotation(), 1);
        EXPECT_LE(circle.rotation(), 360);
        RotatingObject& sinus = make("Sinus");
        EXPECT_TRUE(Value(sinus.sinCount).isInteger());
        EXPECT_GE(sinus.sinCount, 1);
        EXPECT_LE(sinus.sinCount, 100);
        EXPECT_DOUBLE_EQ(sinus.rotation(), 0.5);
        // The swing is centred on the layout's angle, so the random start must go into sinCount
        // and must not shift this base.
        EXPECT_DOUBLE_EQ(sinus.sinBase, 0.5);
        EXPECT_DOUBLE_EQ(make("Perlin").rotation(), 0.5);
    }
}

// --- TransformObject ---

struct Transform : testing::Game {
    TransformObject& object(TablePtr setup) {
        setup->set("class", "TransformObject");
        return build<TransformObject>(*this, setup);
    }
};

TEST(TransformObject, ChannelsSwingAroundTheirStartValues) {
    struct Case {
        const char* amountKey;
        const char* speedKey;
        double amount, speed;
        double objectScale;
        double ms;
        int ticks;
        // A plain function pointer can hold these lambdas because they capture nothing. It also
        // serves as an identity: the loop compares it with px and rot to tell which channel the
        // row is about.
        double (*read)(const TransformObject&);
        double expected;
    };
    double (*const sx)(const TransformObject&) = [](const TransformObject& o) { return o.scaleX(); };
    double (*const sy)(const TransformObject&) = [](const TransformObject& o) { return o.scaleY(); };
    double (*const px)(const TransformObject&) = [](const TransformObject& o) { return o.x(); };
    double (*const py)(const TransformObject&) = [](const TransformObject& o) { return o.y(); };
    double (*const rot)(const TransformObject&) = [](const TransformObject& o) { return o.rotation(); };
    // Speed 1 is 0.01 rad per ms: 50 pi ms is a quarter turn of the sine.
    const double quarter = 50 * kPi;
    // Motion and scale amounts are multiplied by the object's own scale: 20 at scale 3 moves it
    // 60, and 0.1 at scale 2 adds 0.2. Rotation is not: 15 at scale 2 stays 15.
    const Case cases[] = {
        {"motionXAmount", "motionXSpeed", 20, 1, 1, quarter, 1, px, 100 + 20},
        {"motionXAmount", "motionXSpeed", 20, 1, 1, quarter, 3, px, 100 - 20},
        {"motionYAmount", "motionYSpeed", 5, 2, 1, quarter / 2, 1, py, 50 + 5},
        {"motionXAmount", "motionXSpeed", 20, 1, 3, quarter, 1, px, 100 + 60},  // amount in own scale
        {"scaleXAmount", "scaleXSpeed", 0.1, 1, 2, quarter, 1, sx, 2 + 0.2},
        {"scaleYAmount", "scaleYSpeed", 0.1, 1, 2, quarter, 1, sy, 2 + 0.2},
        {"rotationAmount", "rotationSpeed", 15, 1, 2, quarter, 1, rot, 10 + 15},  // not scaled
        {"rotationAmount", "rotationSpeed", 15, 0.5, 1, quarter, 4, rot, 10},  // half a turn: back at the start
    };
    for (const Case& c : cases) {
        Transform g;
        // The amount and speed keys come from the row, so a single channel is switched on and the
        // rest have no amount.
        TransformObject& o = g.object(T({{"x", 100}, {"y", 50}, {"rotation", 10},
                                         {"scale", c.objectScale}, {c.amountKey, c.amount},
                                         {c.speedKey, c.speed}}));
        EXPECT_TRUE(o.initialized);
        g.tick(c.ms, c.ticks);
        EXPECT_NEAR(c.read(o), c.expected, 1e-9) << c.amountKey << " x" << c.ticks;
        // The channels that are off stay where they were.
        if (c.read != px) {
            EXPECT_DOUBLE_EQ(o.x(), 100);
        }
        if (c.read != rot) {
            EXPECT_DOUBLE_EQ(o.rotation(), 10);
        }
        EXPECT_DOUBLE_EQ(o.alpha(), 1);
    }
}

TEST(TransformObject, DefaultSpeedAndStartValues) {
    Transform g;
    TransformObject& o = g.object(T({{"x", 3}, {"alpha", 0.8}, {"motionXAmount", 4}}));
    // The default is already in radians per ms, so 1000 ms gives a phase of 1 and x ends at 3 +
    // sin(1) * 4. A speed written in the layout is worth a hundredth of that unit, as the table in
    // the test above shows.
    EXPECT_DOUBLE_EQ(o.get(Str("motionXSpeed")).asNumber(), 0.001);
    EXPECT_EQ(o.get(Str("startX")), Value(3));
    EXPECT_EQ(o.get(Str("startAlpha")), Value(0.8));
    g.tick(1000);
    EXPECT_NEAR(o.x(), 3 + std::sin(1.0) * 4, 1e-9);
}

// Alpha flickers: each tick advances its phase by 0.01 * speed * ms times a random whole factor of
// 0, 1 or 2, so here by 0, 0.1 or 0.2. As the factor cannot be foretold, the test reads the phase
// from the object and checks both the size of the step and the alpha that follows from the phase.
TEST(TransformObject, AlphaStepsByAWholeRandomFactor) {
    Transform g;
    TransformObject& o = g.object(T({{"alpha", 0.5}, {"alphaAmount", 0.25}, {"alphaSpeed", 1}}));
    std::set<double> factors;
    double phase = 0;
    for (int i = 0; i < 40; ++i) {
        g.tick(10);
        const double step = o.channel(TransformObject::Alpha).phase - phase;
        phase = o.channel(TransformObject::Alpha).phase;
        // Rounding turns the step back into its factor; without it, tiny errors from subtracting
        // phases would make equal factors look like different entries in the set.
        factors.insert(std::round(step / 0.1));
        EXPECT_NEAR(step, std::round(step / 0.1) * 0.1, 1e-9);
        EXPECT_NEAR(o.alpha(), 0.5 + std::sin(phase) * 0.25, 1e-9);
    }
    EXPECT_EQ(factors, (std::set<double>{0, 1, 2}));
}

TEST(TransformObject, HiddenOrUninitialisedItHoldsStillAndResumes) {
    Transform g;
    TransformObject& o = g.object(T({{"motionXAmount", 10}, {"motionXSpeed", 1}}));
    const double quarter = 50 * kPi;
    g.tick(quarter / 2);
    const double before = o.x();
    const double phase = o.channel(TransformObject::MotionX).phase;
    o.setVisible(false);
    // Three quarter turns pass while the object is hidden. Had the phase gone on in the
    // background, the object would jump when shown again.
    g.tick(quarter, 3);
    EXPECT_DOUBLE_EQ(o.channel(TransformObject::MotionX).phase, phase);
    EXPECT_DOUBLE_EQ(o.x(), before);
    o.setVisible(true);
    g.tick(quarter / 2);
    EXPECT_NEAR(o.x(), 10, 1e-9);  // goes on from the phase where it stopped

    // At this point the phase is a quarter turn. One more active tick of that length would bring
    // the sine to 0 and x back to 0, so staying at 10 shows that the flag alone holds the object.
    o.set(Str("initialized"), false);
    g.tick(quarter);
    EXPECT_NEAR(o.x(), 10, 1e-9);
}

// The layout sets no amounts, so the channels are drawn even while they are off. More than one
// distinct value shows that the channels do not share a single draw.
TEST(TransformObject, StartRandomDrawsAWholePhasePerChannel) {
    Transform g;
    TransformObject& o = g.object(T({{"startRandom", true}}));
    std::set<double> phases;
    for (std::size_t i = 0; i < TransformObject::kChannels; ++i) {
        const double p = o.channel(static_cast<TransformObject::ChannelId>(i)).phase;
        EXPECT_TRUE(Value(p).isInteger());
        EXPECT_GE(p, 1);
        EXPECT_LE(p, 100);
        phases.insert(p);
    }
    EXPECT_GT(phases.size(), 1u);
}

// --- Wheel ---

TEST(Wheel, RollsWithItsCarrier) {
    // The wheel rolls by the distance its x travels together with the carrier, times rotSpeed.
    // From 300 to 310 is 10 * 2 = 20; staying there adds nothing; back to 305 gives 20 - 10 = 10;
    // down to 250 gives 10 - 110 = -100. previousX holds the carrier's x plus the wheel's own 20.
    testing::Game g;
    host::GameNode& car = g.add(T({{"class", "GameNode"}, {"x", 300}}));
    auto& wheel = dynamic_cast<Wheel&>(car.newChild(T({{"class", "Wheel"}, {"x", 20}, {"rotSpeed", 2}})));
    g.tick(16);
    // The first tick just records where the wheel is. Without this the step from the initial
    // previousX to 320 could count as travel and spin the wheel at once.
    EXPECT_DOUBLE_EQ(wheel.rotation(), 0);  // joining the carrier is no roll
    EXPECT_DOUBLE_EQ(wheel.previousX, 320);
    struct Step {
        double carX;
        double rotation;
    };
    for (const Step& s : {Step{310, 20}, Step{310, 20}, Step{305, 10}, Step{250, -100}}) {
        car.setX(s.carX);
        g.tick(16);
        EXPECT_DOUBLE_EQ(wheel.rotation(), s.rotation) << "carrier at " << s.carX;
        EXPECT_DOUBLE_EQ(wheel.previousX, s.carX + 20);
    }
    EXPECT_EQ(wheel.get(Str("rotSpeed")), Value(2));
}

TEST(Decor, ClassesSitOnTheirBases) {
    testing::Game g;
    const std::pair<const char*, const char*> classes[] = {
        {"Camera", "SpriteExt"},          {"ParticleObject", "SpriteExt"}, {"PointCollection", "SpriteExt"},
        {"SimpleCutscenePoints", "GameNode"}, {"RotatingObject", "SpriteExt"}, {"TransformObject", "SpriteExt"},
        {"Wheel", "Sprite"},
    };
    for (const auto& [name, base] : classes) {
        core::ClassInfo* cls = g.rt.registry().getClass(Str(name));
        ASSERT_NE(cls, nullptr) << name;
        // Checks the direct base, not just any ancestor, so putting a class in between would fail
        // here. The null checks stop the test before the name is read.
        ASSERT_NE(cls->base(), nullptr) << name;
        EXPECT_EQ(cls->base()->name(), Str(base)) << name;
    }
}

}  // namespace
}  // namespace atelier::game
