/*
 * Checks how a level turns names from its data into actors, how an arrow click runs a handler
 * stored on a node, and how animations change the mood and the emotions. Each test builds its own
 * level and drives it through level->call with a method's name and an argument list. Outcomes are
 * read from the returned values, from fields of the nodes and tables, or from recorders that keep
 * the arguments of each call. Sprites must exist before a name is resolved.
 */
#include <gtest/gtest.h>

#include "levelRuntimeSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::LevelGame;
using testing::T;

// "girl" overrides the default speed of 100 with 250. The empty "door" type is there only to share
// its name with a sprite.
TablePtr typesSetup() {
    return T({{"characterTypes", T({{"default", T({{"walkSpeed", 100}})}, {"girl", T({{"walkSpeed", 250}})}, {"door", T({})}})}});
}

struct ActorLevel : LevelGame {
    ActorLevel() : LevelGame(typesSetup()) {
        sprite("game");
        sprite("door");
    }
    host::GameNode& sprite(const char* name) {
        return level->gameLayer().newChild(T({{"class", "SpriteExt"}, {"name", name}}));
    }
    // A call returns a list of values, and only the first is the actor. Without a map the second
    // argument is nil.
    Value resolve(const Value& name, const Value& map = {}) { return core::first(level->call(Str("resolveActor"), {name, map})); }
};

TEST(LevelActors, SpritesComeBeforeTypesAndExpressions) {
    ActorLevel g;
    // "game" gives the layer itself, even though the fixture made a sprite with that name.
    EXPECT_EQ(core::first(g.level->call(Str("resolveSprite"), {"game"})), Value(&g.level->gameLayer()));
    const Value door = g.resolve(Value("door"));
    ASSERT_TRUE(door.asObject());
    EXPECT_EQ(door.asObject()->className(), Str("SpriteExt")) << "a sprite wins over a type of that name";
    // An actor map entry that is a node is the answer as it stands.
    host::GameNode& other = g.sprite("other");
    EXPECT_EQ(g.resolve(Value("x"), Value(T({{"x", &other}}))), Value(&other));
    // Expressions see the globals; an unknown text comes back unchanged.
    g.rt.setGlobal(Str("someone"), Value("door"));
    // The expression gives the text "door", which is resolved in turn to the sprite.
    EXPECT_EQ(g.resolve(Value("someone")), door);
    EXPECT_EQ(g.resolve(Value("no one here")), Value("no one here"));
}

TEST(LevelActors, TypeIdsCreateANewCharacterEachTime) {
    ActorLevel g;
    const Value a = g.resolve(Value("girl"));
    const Value b = g.resolve(Value("girl"));
    ASSERT_TRUE(a.asObject() && b.asObject());
    EXPECT_NE(a, b);
    EXPECT_EQ(a.asObject()->get(Str("createdInAnimation")), Value(true));
    EXPECT_EQ(a.asObject()->get(Str("walkSpeed")), Value(250));
    // A description's own keys go over the type's.
    const Value c = core::first(g.level->call(Str("createCharacter"), {T({{"traits", "girl"}, {"walkSpeed", 5}})}));
    EXPECT_EQ(c.asObject()->get(Str("walkSpeed")), Value(5));
}

TEST(LevelActors, ArrowClickRunsTheSavedClickOnce) {
    LevelGame g(Table::make(), "TutorialLevel");
    host::GameNode& button = g.level->gameLayer().newChild(T({{"class", "SpriteExt"}}));
    std::vector<Values> clicks;
    const Value old = g.recorder(clicks);
    button.set(Str("oldOnClick"), old);
    // While the input is inactive the click is ignored and the saved handler stays in place for
    // the next call.
    button.set(Str("inputActive"), false);
    g.level->call(Str("onArrowObjectClick"), {&button});
    EXPECT_TRUE(clicks.empty());
    button.set(Str("inputActive"), true);
    g.level->call(Str("onArrowObjectClick"), {&button});
    EXPECT_EQ(clicks.size(), 1u);
    // The one click also puts the handler back in onClick and empties both helper fields.
    EXPECT_EQ(button.get(Str("onClick")), old);
    EXPECT_TRUE(button.get(Str("oldOnClick")).isNil());
    EXPECT_FALSE(button.get(Str("inputActive")).truthy());
}

TEST(LevelActors, AnimationsSetAndRestoreTheMoodAndClearEmotions) {
    LevelGame g;
    std::vector<Values> moods;
    g.level->set(Str("setMusicAndMood"), g.recorder(moods));
    g.level->set(Str("musicMood"), "calm");
    auto moodOf = [&](std::size_t i) { return core::arg(moods.at(i), 1).asTable()->get("mood"); };

    TablePtr dash = T({{"musicMoodStart", "-"}});
    g.level->call(Str("onAnimationStarted"), {dash});
    ASSERT_EQ(moods.size(), 1u);
    // A start mood of "-" is passed on as an empty mood.
    EXPECT_EQ(moodOf(0), Value(""));
    EXPECT_EQ(core::arg(moods[0], 1).asTable()->get("quickFade"), Value(true));

    TablePtr plain = Table::make();
    TablePtr entertainer = T({{"emotion", "happy"}});
    g.rt.setGlobal(Str("entertainer"), Value(entertainer));
    g.level->call(Str("onAnimationStarted"), {plain});
    EXPECT_EQ(moods.size(), 1u) << "no start mood: the music is left alone";
    g.level->call(Str("onAnimationFinished"), {plain});
    ASSERT_EQ(moods.size(), 2u);
    // Finishing goes back to the level's own musicMood, whatever the start did.
    EXPECT_EQ(moodOf(1), Value("calm"));
    EXPECT_EQ(entertainer->get("emotion"), Value("")) << "cleared though the cleaner is absent";

    entertainer->set("emotion", "sad");
    // The id "postShift" leaves the emotions as they are.
    g.level->call(Str("onAnimationFinished"), {T({{"id", "postShift"}})});
    EXPECT_EQ(entertainer->get("emotion"), Value("sad"));
}

}  // namespace
}  // namespace atelier::game
