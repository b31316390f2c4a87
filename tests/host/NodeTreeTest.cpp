/*
 * Builds node trees from nested setup tables, as data would, and checks searching, moving,
 * removal, coordinates and the sizes of sprites and labels. Removal has two steps: a removed node
 * leaves its parent at once but can be read until the next tick ends, so tests hold an ObjectRef
 * to see when it is gone. Nodes are reached both through C++ methods and through the calls that
 * data makes.
 */
#include <gtest/gtest.h>

#include "hostTestSupport.hpp"
#include "host/nodes/Button.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/SpriteExt.hpp"

namespace atelier::host {
namespace {
using testing::raisedBy;

using core::Value;
using testing::L;
using testing::T;

class NodeTreeTest : public ::testing::Test, public testing::World {
protected:
    // root
    //   panel (Sprite)
    //     title (Label)
    //     ok (Button, with its label child "label")
    //   ext (SpriteExt)
    //     title (a second node of that name, found after the first)
    GameNode& buildTree() {
        // The button's label comes under its own "label" key, not in "children", and has no name
        // here; it still ends up as a child called "label".
        return add(T({{"class", "GameNode"},
                      {"name", "root"},
                      {"children",
                       L({T({{"class", "Sprite"},
                             {"name", "panel"},
                             {"children", L({T({{"class", "Label"}, {"name", "title"}, {"text", "Hi"}}),
                                             T({{"class", "Button"},
                                                {"name", "ok"},
                                                {"label", T({{"class", "Label"}, {"text", "OK"}})}})})}}),
                          T({{"class", "SpriteExt"},
                             {"name", "ext"},
                             {"children", L({T({{"class", "GameNode"}, {"name", "title"}})})}})})}}));
    }
    // Lists names with each parent before its children. Passing `root` to getNext is what ends the
    // walk at the edge of that subtree instead of going on to its siblings.
    std::vector<std::string> walk(GameNode& root) {
        std::vector<std::string> out;
        for (GameNode* n = &root; n; n = n->getNext(&root)) out.push_back(n->name().str());
        return out;
    }
};

TEST_F(NodeTreeTest, NestedSetupsBuildChildrenInOrder) {
    GameNode& root = buildTree();
    EXPECT_EQ(walk(root), (std::vector<std::string>{"root", "panel", "title", "ok", "label", "ext", "title"}));
    // getChild finds the first match depth first; a path narrows it down.
    EXPECT_EQ(root.getChild("title")->parent()->name().str(), "panel");
    // Both "/" and "." separate the steps of a path. Starting at "ext" skips the title under
    // "panel", which a plain search would find first.
    EXPECT_EQ(root.findChild("ext/title")->parent()->name().str(), "ext");
    EXPECT_EQ(root.findChild("panel.ok.label")->get("text"), Value("OK"));
    EXPECT_EQ(root.findChild("panel/missing"), nullptr);
    auto* ok = dynamic_cast<Button*>(root.getChild("ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->label(), ok->getChild("label"));
    // getSpriteExt answers only for sprite-ext nodes.
    EXPECT_EQ(root.call("getSpriteExt", {"ext"}).at(0).asObject(), root.getChild("ext"));
    EXPECT_TRUE(root.call("getSpriteExt", {"panel"}).at(0).isNil());
    // A walk from an inner node stays inside its subtree.
    EXPECT_EQ(walk(*root.getChild("panel")), (std::vector<std::string>{"panel", "title", "ok", "label"}));
}

TEST_F(NodeTreeTest, BadSetupsRaiseClearErrors) {
    // Gives the text of the error raised when `v` is added to the stage.
    auto message = [&](const Value& v) { return raisedBy([&] { stage.addChild(v); }); };
    EXPECT_EQ(message(Value(T({{"class", "Nope"}}))), "Unknown class: 'Nope'");
    // The message names the node by its id, so the expected text is built from the stage's own.
    EXPECT_EQ(message(Value(T({{"class", "LuaObject"}}))), "newChild of GameNode #" + std::to_string(stage.id()) +
                                                               ": class 'LuaObject' is not a node class");
    EXPECT_NE(message(Value(5)).find("expected a setup table or a node, got 5"), std::string::npos);
    EXPECT_NE(message(Value(T({{"class", "GameNode"}, {"children", 3}}))).find("must be a list, got 3"), std::string::npos);
    // A setup without a class builds a sprite.
    EXPECT_NE(dynamic_cast<Sprite*>(&add(T({{"image", "a"}}))), nullptr);
}

TEST_F(NodeTreeTest, MovingNodesAroundTheTree) {
    GameNode& root = buildTree();
    GameNode& panel = *root.getChild("panel");
    GameNode& ext = *root.getChild("ext");
    GameNode* ok = root.getChild("ok");
    ok->becomeChildOf(ext);
    EXPECT_EQ(ok->parent(), &ext);
    // The back is the start of the child list, so `ext` moves ahead of `panel`.
    ext.sendToBack();
    EXPECT_EQ(root.children().front().get(), &ext);
    // addChild of a node takes it from wherever it is.
    panel.addChild(Value(ok));
    EXPECT_EQ(ok->parent(), &panel);
    // By now `ok` is under `panel`, which is under `root`, so taking `root` as a child would close
    // a loop. The next line tries the same with the button's own label.
    EXPECT_THROW(ok->addChild(Value(&root)), core::Error);  // not below itself
    EXPECT_THROW(ok->becomeChildOf(*ok->getChild("label")), core::Error);
}

TEST_F(NodeTreeTest, RemovedNodesGoAtTheEndOfTheTick) {
    GameNode& root = buildTree();
    GameNode* panel = root.getChild("panel");
    // The refs turn false once their nodes are gone, so they can be tested after the tick, when
    // the plain pointer `panel` must not be used.
    const core::ObjectRef panelRef = panel->ref();
    const core::ObjectRef titleRef = root.getChild("title")->ref();
    const core::ObjectRef extRef = root.getChild("ext")->ref();
    panel->removeFromParent();
    EXPECT_EQ(root.getChild("panel"), nullptr);
    // Out of the tree but still readable until the tick ends, below it too.
    ASSERT_TRUE(titleRef);
    // Only the panel was removed, yet the title inside it reads as deleted; `ext`, outside that
    // subtree, does not.
    EXPECT_TRUE(titleRef->get("__deleted").truthy());
    EXPECT_FALSE(extRef->get("__deleted").truthy());
    // Taken back before the end of the tick, a node stays.
    root.getChild("ext")->call("remove");
    // getChild no longer finds a removed node, so the way back is the ref taken earlier. Adding
    // the node again also clears its deleted mark.
    root.addChild(Value(extRef.get()));
    tick(16);
    EXPECT_FALSE(panelRef);
    EXPECT_FALSE(titleRef);
    ASSERT_TRUE(extRef);
    EXPECT_FALSE(extRef->get("__deleted").truthy());
}

TEST_F(NodeTreeTest, NodesMadeByDataJoinTheTreeAndLeaveIt) {
    core::ClassInfo& sprite = rt.registry().require("Sprite");
    // Makes the node through the class's `new`, as data does, so at first it has no place in the
    // tree.
    auto* made = core::first(rt.call(sprite.get("new"), {})).as<GameNode>();
    ASSERT_NE(made, nullptr);
    stage.addChild(Value(made));
    EXPECT_EQ(made->parent(), &stage);
    const core::ObjectRef ref = made->ref();
    // An obsolete node goes at the end of the next tick, even one of zero length.
    made->setObsolete(true);
    tick(0);
    EXPECT_FALSE(ref);
}

TEST_F(NodeTreeTest, CoordinatesThroughScaleTurnAndAnchor) {
    GameNode& outer = add(T({{"class", "GameNode"}, {"x", 100}, {"y", 50}, {"scale", 2}}));
    GameNode& inner = outer.newChild(T({{"class", "GameNode"}, {"x", 10}, {"y", 0}, {"rotation", 90}}));
    // Working outwards: (5, 0) turned by 90 degrees is (0, 5), moved by (10, 0) it is (10, 5),
    // scaled by 2 it is (20, 10), and moved by (100, 50) it is (120, 60).
    const Point g = inner.toGlobal({5, 0});
    EXPECT_NEAR(g.x, 120, 1e-9);
    EXPECT_NEAR(g.y, 60, 1e-9);
    const Point back = inner.toLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    // Data sees points as tables and may pass them either way.
    const core::TablePtr p = core::first(inner.call("toGlobal", {5, 0})).asTable();
    EXPECT_NEAR(p->get("x").asNumber(), 120, 1e-9);
    EXPECT_NEAR(core::first(inner.call("toLocal", {p})).asTable()->get("x").asNumber(), 5, 1e-9);

    // With its anchor in the centre the box covers 450 to 550 across and 480 to 520 down. The
    // corner (450, 480) counts as inside; one unit further out does not.
    GameNode& box = add(T({{"class", "GameNode"}, {"x", 500}, {"y", 500}, {"width", 100}, {"height", 40}, {"anchor", "center"}}));
    struct Case {
        Point at;
        bool inside;
    };
    for (const Case& c : {Case{{500, 500}, true}, Case{{450, 480}, true}, Case{{449, 500}, false}, Case{{500, 521}, false}}) {
        EXPECT_EQ(box.isInside(c.at), c.inside) << c.at.x << "," << c.at.y;
    }
    // The anchor is now the top left corner, so the box covers 500 to 600 and 500 to 540.
    box.setAnchor(Value(T({{"x", 0}, {"y", 0}})));
    EXPECT_TRUE(box.isInside({599, 539}));
    // A scale of 0 cannot be undone to get a local point, so even the node's own position is
    // outside.
    box.setScale(0);
    EXPECT_FALSE(box.isInside({500, 500}));
    EXPECT_EQ(rt.call(rt.path("Brim.getUnitWidth"), {}).at(0), Value(2048));
    world.setUnitSize(2732, 1536);
    EXPECT_EQ(rt.call(rt.path("Brim.getUnitWidth"), {}).at(0), Value(2732));
}

TEST_F(NodeTreeTest, SpriteSizeComesFromItsImageUntilGivenOne) {
    // The image is 300 wide and has 4 frames. The first sprite asks for it by its last part,
    // "frame", the later one by its full path.
    world.defineImage("images/gui/frame", ImageInfo{300, 200, 4});
    auto& s = dynamic_cast<Sprite&>(add(T({{"class", "Sprite"}, {"image", "frame"}})));
    EXPECT_EQ(s.width(), 300);
    EXPECT_EQ(s.frameCount(), 4);
    s.set("frame", 3);
    EXPECT_EQ(s.width(), 300);
    // Giving only a width turns the image's size off for both directions: the height is 0, not
    // 200.
    auto& sized = dynamic_cast<Sprite&>(add(T({{"class", "Sprite"}, {"width", 50}, {"image", "images/gui/frame"}})));
    EXPECT_EQ(sized.width(), 50);
    EXPECT_EQ(sized.height(), 0);
    // An image nobody defined gives a width of 100 instead of an error.
    EXPECT_EQ(add(T({{"class", "Sprite"}, {"image", "unknown"}})).width(), 100);
}

TEST_F(NodeTreeTest, LabelMeasuresItsText) {
    rt.setGlobal("texts", Value(T({{"GREETING", "Hello there"}})));
    struct Case {
        core::TablePtr setup;
        double width, height;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {T({{"text", "abcd"}, {"textSize", 40}}), 80, 48, {"abcd"}},
        {T({{"text", "ab\ncdef"}, {"textSize", 20}}), 40, 48, {"ab", "cdef"}},
        {T({{"text", "one two three"}, {"textSize", 20}, {"maxWidth", 75}, {"wrapStyle", "word"}}), 70, 48, {"one two", "three"}},
        {T({{"text", "one two three"}, {"textSize", 20}, {"maxWidth", 75}}), 130, 24, {"one two three"}},
        {T({{"text", "a enormous"}, {"textSize", 20}, {"maxWidth", 30}, {"wordWrap", true}}), 80, 48, {"a", "enormous"}},
        {T({{"text", "x"}, {"textSize", 40}, {"lineHeight", 70}}), 20, 70, {"x"}},
        {T({{"textId", "GREETING"}, {"textSize", 10}}), 55, 12, {"Hello there"}},
        {T({{"textId", "MISSING_ID"}, {"textSize", 10}}), 50, 12, {"MISSING_ID"}},
        {T({{"text", "\xC3\xA9t\xC3\xA9"}, {"textSize", 10}}), 15, 12, {"\xC3\xA9t\xC3\xA9"}},
        {T({{"text", ""}}), 0, 0, {}},
    };
    for (const Case& c : cases) {
        // Adds the class that every case shares; without it the setup would build a sprite and the
        // cast would throw.
        c.setup->set("class", "Label");
        auto& l = dynamic_cast<Label&>(add(c.setup));
        EXPECT_EQ(l.width(), c.width) << l.text();
        EXPECT_EQ(l.height(), c.height) << l.text();
        EXPECT_EQ(l.lines(), c.lines) << l.text();
    }
}

}  // namespace
}  // namespace atelier::host
