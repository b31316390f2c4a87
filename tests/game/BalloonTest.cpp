/*
 * Checks how a balloon description becomes a full setup table, and how an owner node shows, finds,
 * hides and removes the balloons built from such setups. The setup tests feed descriptions to the
 * free functions and compare the resulting table, written as text by show(), with a golden string.
 * The other tests go through script methods on one "speaker" node, whose messageDialogs table is
 * the shared state: showing adds an entry under the dialog id, hiding leaves it there, and
 * removing clears it. A click runs from the balloon or its children through a chain of handlers
 * and ends in a hide when nobody takes it. The fixture starts a game before each test, and tests
 * that loop over cases start another for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/balloons/messageDialogDescription.hpp"
#include "game/balloons/textIdGlobals.hpp"
#include "gameTestSupport.hpp"
#include "host/nodes/Label.hpp"
#include "host/settings/EngineFlags.hpp"

namespace atelier::game {
namespace {

using core::TablePtr;
using core::Value;
using core::Values;
using testing::L;
using testing::T;

// A value as text with the keys of every table sorted, so a whole setup compares as one string.
std::string show(const Value& v) {
    if (v.isNil()) return "nil";
    if (v.isBool()) return v.truthy() ? "true" : "false";
    if (v.isNumber()) {
        // Whole numbers need their own format: 16777215 prints in full with "%.0f", while "%g"
        // would round it to 1.67772e+07 and hide a wrong colour. Fractions such as 0.7 or -37.5
        // take "%g".
        char buf[32];
        const double d = v.asNumber();
        std::snprintf(buf, sizeof buf, d == std::floor(d) ? "%.0f" : "%g", d);
        return buf;
    }
    // The quotes keep the string "1" apart from the number 1 in a golden text.
    if (v.isString()) return "\"" + v.asString() + "\"";
    // A function has no text to compare, so a golden can tell that one is present, as in
    // onTaskSkip=fn, but not which one.
    if (v.isFunction()) return "fn";
    if (v.asObject()) return "<" + v.asObject()->className().str() + ">";
    const TablePtr& t = v.asTable();
    if (!t) return "?";
    std::vector<std::string> parts;
    // Array items come first, in their own order, because the order of children is part of what a
    // setup means. The recursion has no stop for cycles, so a table given to show() must not
    // contain itself.
    for (const Value& item : t->array()) parts.push_back(show(item));
    std::vector<std::pair<std::string, std::string>> keyed;
    t->forEach([&](const Value& k, const Value& val) {
        // Number keys are skipped because the array items were already written above; without this
        // they would appear twice.
        if (!k.isNumber()) keyed.emplace_back(k.asString(), show(val));
    });
    // Sorting makes the text independent of the order in which forEach visits the keys.
    std::sort(keyed.begin(), keyed.end());
    for (const auto& [k, val] : keyed) parts.push_back(k + "=" + val);
    std::string out = "{";
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out + "}";
}

// Holds one running game and shortcuts into it. Both raw pointers belong to the current game and
// are renewed by start().
struct Balloons : ::testing::Test {
    std::unique_ptr<testing::Game> game;
    core::Runtime* rt = nullptr;
    host::GameNode* owner = nullptr;

    // Replaces the whole game, so nodes and values taken from the earlier one must not be used
    // afterwards. Tests call it again to change the phone flag or to get an owner with no kept
    // balloons and no handlers of its own.
    void start(bool phone = false) {
        game = std::make_unique<testing::Game>([phone](core::Runtime& r) { host::setEngineFlag(r, "isPhone", Value(phone)); });
        rt = &game->rt;
        owner = &game->add(T({{"class", "Object"}, {"name", "speaker"}}));
    }
    void SetUp() override { start(); }

    // Calls a script method on the owner and drops every result but the first. Tests that need the
    // second result of getMessageDialogAndId call the owner directly.
    Value op(const char* name, const Values& args = {}) { return core::first(owner->call(core::Str(name), args)); }
    // Gives null when the value is not a node, which is why tests check the result before using
    // it.
    host::GameNode* balloon(const Value& v) { return v.as<host::GameNode>(); }
    // Fetches the table afresh from the current owner, so it stays right after start(). It is the
    // live table: writing to it changes what later lookups find.
    TablePtr kept() { return owner->get(core::Str("messageDialogs")).asTable(); }
};

// --- golden setups ---

struct SetupCase {
    const char* what;
    bool phone;
    std::function<TablePtr(core::Runtime&, const Value&)> make;
    TablePtr desc;
    const char* golden;
};

// Completes the description first and then arranges it into a setup. Passing true to
// phoneTextFactor lets the phoneTextSize flag set the text factor; the text message variant passes
// false and keeps 1.5 on a phone.
TablePtr ordinary(core::Runtime& rt, const Value& d) { return balloonSetup(completeDescription(rt, d, phoneTextFactor(rt, true))); }
TablePtr sms(core::Runtime& rt, const Value& d) { return smsBalloonSetup(rt, completeDescription(rt, d, phoneTextFactor(rt, false))); }
// The question builders return another description, not a setup, so their result still goes
// through completion like any ordinary one.
TablePtr yesNo(core::Runtime& rt, const Value& d) { return ordinary(rt, Value(yesNoDescription(rt, d))); }
TablePtr ok(core::Runtime& rt, const Value& d) { return ordinary(rt, Value(okDescription(rt, d))); }
// The result holds two tables: "def" is the finished setup, and "desc" is the completed
// description that other tests read.
TablePtr described(core::Runtime& rt, const Value& d) { return createMessageDialogDescription(rt, d)->get("def").asTable(); }

// The phone rows show the scaling: text size 32 becomes 48 and label width 800 becomes 1200, both
// times 1.5, while a given topPadding of 1 stays 1. Text message labels are 145 narrower than
// ordinary ones in both modes, 655 and 1055. A spacing of 300 puts the yes and no buttons at 150
// and -150.
TEST_F(Balloons, GoldenSetupsForEachStyle) {
    // The rows also cover the forms an offset may take: the number 7 gives x=7,y=0, the list 3,4
    // gives x=3,y=4, and a table with y=9 gets x=0. In the text message rows the sender's name is
    // put before the message, and a second label with the name alone sits at the same position in
    // other colours.
    const SetupCase cases[] = {
        {"ordinary, all defaults", false, ordinary, T({{"textId", "HELLO"}}),
         R"({)"
         R"(anchor="top",bottomPadding=20,children={{alpha0=1,alpha1=0,alpha2=0,alpha3=0,anchor="top",class="TypeLabel",color0=0,color1=0,font="saffrel_content_small",maxWidth=800,name="message",textSize=32,wrapStyle="word"}},class="BalloonDialog",dialogId="HELLO",maxLineCount=4,offset={x=0,y=0},sidePadding=20,style="default",textId="HELLO",tipSide="center",tipType="point",topPadding=25})"},
        {"jagged with everything given", false, ordinary,
         T({{"text", "Hi!"}, {"dialogId", "d1"}, {"style", "jagged"}, {"tipType", "longPoint"}, {"tipSide", "left"}, {"tipX", 0.7},
            {"customTip", "images/balloon/default/balloon_pointer_left"}, {"maxLineCount", 2}, {"labelWidth", 450}, {"labelX", 5},
            {"anchor", "center"}, {"textSize", 30}, {"font", "f"}, {"color0", 255}, {"color1", "{r = 1}"}, {"alpha0", 0.5},
            {"alpha1", 1}, {"offset", L({3, 4})}, {"choiceId", 2}, {"restrict", true}, {"doPopIn", true}, {"doPopOut", false},
            {"content", T({{"image", "pic"}})}}),
         R"({)"
         R"(anchor="top",bottomPadding=45,children={{alpha0=0.5,alpha1=1,alpha2=0,alpha3=0,anchor="center",class="TypeLabel",color0=255,color1={r=1},font="f",maxWidth=450,name="message",text="Hi!",textSize=30,wrapStyle="word",x=5}},choiceId=2,class="BalloonDialog",content={class="Sprite",image="pic",y=10},customTip="images/balloon/default/balloon_pointer_left",dialogId="d1",doPopIn=true,doPopOut=false,)"
         R"(maxLineCount=2,offset={x=3,y=4},restrictScreenPosition=true,sidePadding=45,style="jagged",tipSide="left",tipType="longPoint",tipX=0.7,topPadding=45})"},
        {"ordinary on a phone", true, ordinary, T({{"textId", "HELLO"}, {"offset", 7}, {"topPadding", 1}}),
         R"({)"
         R"(anchor="top",bottomPadding=20,children={{alpha0=1,alpha1=0,alpha2=0,alpha3=0,anchor="top",class="TypeLabel",color0=0,color1=0,font="saffrel_content_small",maxWidth=1200,name="message",textSize=48,wrapStyle="word"}},class="BalloonDialog",dialogId="HELLO",maxLineCount=4,offset={x=7,y=0},sidePadding=20,style="default",textId="HELLO",tipSide="center",tipType="point",topPadding=1})"},
        {"text message", false, sms, T({{"textId", "SMS_1"}, {"avatarImage", "images/avatars/kitty"}, {"avatarName", "Kitty"}, {"text", "Sale!"}}),
         R"({anchor="topleft",bottomPadding=0,children={{anchor="topleft",class="Sprite",image="images/avatars/kitty",name="avatar",scale=0.8,x=19,y=32},)"
         R"({alpha0=1,alpha1=0,alpha2=0,alpha3=0,anchor="topleft",class="Label",color0=16777215,color1=16717512,font="saffrel_content_small",maxWidth=655,name="message",text="Kitty: Sale!",textSize=32,wrapStyle="word",x=134,y=16},)"
         R"({alpha0=1,alpha1=0,alpha2=0,alpha3=0,anchor="topleft",class="Label",color0=11990271,color1=27058,font="saffrel_content_small",maxWidth=655,name="avatarName",text="Kitty: ",textSize=32,wrapStyle="word",x=134,y=16}},)"
         R"(class="SmsBalloonDialog",dialogId="SMS_1",maxLineCount=4,offset={x=0,y=0},sidePadding=65,style="sms",tipSide="center",tipType="point",topPadding=20})"},
        {"text message on a phone", true, sms, T({{"textId", "BTN_OK"}, {"avatarNameID", "BTN_CANCEL"}, {"style", "sms_green"}}),
         R"({anchor="topleft",bottomPadding=0,children={{anchor="topleft",class="Sprite",name="avatar",scale=0.8,x=19,y=32},)"
         R"({alpha0=1,alpha1=0,alpha2=0,alpha3=0,anchor="topleft",class="Label",color0=16777215,color1=16717512,font="saffrel_content_small",maxWidth=1055,name="message",text="Cancel: OK",textSize=48,wrapStyle="word",x=134,y=16},)"
         R"({alpha0=1,alpha1=0,alpha2=0,alpha3=0,anchor="topleft",class="Label",color0=11990271,color1=27058,font="saffrel_content_small",maxWidth=1055,name="avatarName",text="Cancel: ",textSize=48,wrapStyle="word",x=134,y=16}},)"
         R"(class="SmsBalloonDialog",dialogId="BTN_OK",maxLineCount=4,offset={x=0,y=0},sidePadding=65,style="sms_green",tipSide="center",tipType="point",topPadding=20})"},
        {"yes/no question", false, yesNo, T({{"textId", "ASK"}, {"spacing", 300}}),
         R"({)"
         R"(anchor="top",bottomPadding=90,children={{alpha0=1,alpha1=0,alpha2=0,alpha3=0,anchor="top",class="TypeLabel",color0=0,color1=0,font="saffrel_content_small",maxWidth=800,name="message",textSize=32,wrapStyle="word"}},class="BalloonDialog",content={children={)"
         R"({anchor="center",class="Button",downScale=0.95,hasHighlightFrame=true,hasPressedDownFrame=true,height=100,label={class="Label",color0=10877181,color1=38839,font="fonts/outline",name="yes_label",textId="BTN_YES",textSize=40},name="yes",scale=1,x=150,y=50},)"
         R"({anchor="center",class="Button",downScale=0.95,hasHighlightFrame=true,hasPressedDownFrame=true,height=100,label={class="Label",color0=10877181,color1=38839,font="fonts/outline",name="no_label",textId="BTN_NO",textSize=40},name="no",scale=1,x=-150,y=50}},)"
         R"(class="Sprite",y=25},dialogId="ASK",maxLineCount=4,offset={x=0,y=0},onTaskSkip=fn,sidePadding=20,style="default",textId="ASK",tipSide="center",tipType="point",topPadding=25})"},
        {"OK question on a phone", true, ok, T({{"textId", "TOLD"}}),
         R"({)"
         R"(anchor="top",bottomPadding=135,children={{alpha0=1,alpha1=0,alpha2=0,alpha3=0,anchor="top",class="TypeLabel",color0=0,color1=0,font="saffrel_content_small",maxWidth=1200,name="message",textSize=48,wrapStyle="word"}},class="BalloonDialog",content={children={)"
         R"({anchor="top",class="Button",downScale=0.95,hasHighlightFrame=true,hasPressedDownFrame=true,label={class="Label",color0=10877181,color1=38839,font="fonts/outline",name="yes_label",textId="BTN_OK",textSize=40},name="ok",scale=1.5,soundId="sound/gui/button_click"}},)"
         R"(class="Sprite",y=-37.5},dialogId="TOLD",maxLineCount=4,offset={x=0,y=0},onTaskSkip=fn,sidePadding=20,style="default",textId="TOLD",tipSide="center",tipType="point",topPadding=25})"},
        {"described, on a phone the text is 1.5 times", true, described, T({{"textId", "X"}, {"offset", T({{"y", 9}})}}),
         R"({)"
         R"(anchor="top",bottomPadding=20,children={{alpha0=1,alpha1=0,alpha2=0,alpha3=0,anchor="top",class="TypeLabel",color0=0,color1=0,font="saffrel_content_small",maxWidth=1200,name="message",textSize=48,wrapStyle="word"}},class="BalloonDialog",dialogId="X",maxLineCount=4,offset={x=0,y=9},sidePadding=20,style="default",textId="X",tipSide="center",tipType="point",topPadding=25})"},
    };
    for (const SetupCase& c : cases) {
        // The phone flag belongs to a game, so each row needs one started with its own setting
        // before the builder runs.
        start(c.phone);
        EXPECT_EQ(show(Value(c.make(*rt, Value(c.desc)))), c.golden) << c.what;
    }
}

// With the flag at 1.2 a text size of 40 becomes 48 for an ordinary balloon. The described form
// and the text message ignore the flag and give 40 * 1.5 = 60.
TEST_F(Balloons, PhoneTextSizeScalesOnlyOrdinaryBalloons) {
    start(true);
    // The flag is set after the game has started, so the factor has to be read when a description
    // is completed and not once at startup.
    host::setEngineFlag(*rt, "phoneTextSize", Value(1.2));
    const TablePtr d = T({{"textId", "A"}, {"textSize", 40}});
    EXPECT_DOUBLE_EQ(completeDescription(*rt, Value(d), phoneTextFactor(*rt, true))->get("textSize").asNumber(), 48);
    EXPECT_DOUBLE_EQ(createMessageDialogDescription(*rt, Value(d))->get("desc").asTable()->get("textSize").asNumber(), 60);
    // The avatar sprite is the first child and has no text size, so a later child, one of the
    // labels, is read here.
    EXPECT_DOUBLE_EQ(sms(*rt, Value(d))->get("children").asTable()->get(2).asTable()->get("textSize").asNumber(), 60);
}

// Completion adds class and y to the nested content table. It has to do so in a copy, because a
// caller may use the same description again, and the string comparison would show any key added at
// either level.
TEST_F(Balloons, CompletionLeavesTheCallersDescriptionAlone) {
    const TablePtr content = T({{"image", "pic"}});
    const TablePtr d = T({{"text", "x"}, {"content", content}, {"color0", ""}});
    const TablePtr done = completeDescription(*rt, Value(d), 1);
    EXPECT_EQ(show(Value(d)), R"({color0="",content={image="pic"},text="x"})");
    EXPECT_TRUE(done->get("color0").isNil());  // "" is no colour: the label takes its default
    EXPECT_TRUE(done->get("textId").isNil());
    EXPECT_EQ(show(done->get("content")), R"({class="Sprite",image="pic",y=10})");
}

// A text that opens like a table but cannot be read as one becomes nil, so the label falls back to
// its default. A plain word such as "red" is passed on unchanged.
TEST_F(Balloons, ColourTextsThatDoNotParseAreNoColour) {
    const TablePtr done = completeDescription(*rt, Value(T({{"textId", "A"}, {"color0", "{r = "}, {"color1", "red"}})), 1);
    EXPECT_TRUE(done->get("color0").isNil());
    EXPECT_EQ(done->get("color1"), Value("red"));
}

// An empty description gets the id "", so two of them share one key in the kept table. A
// description with a text but no textId gets a random whole number from 1 to 999999, and such
// number ids are treated differently from strings by some lookups.
TEST_F(Balloons, DialogIdIsTheTextIdOrARandomNumber) {
    EXPECT_EQ(completeDescription(*rt, Value(T({})), 1)->get("dialogId"), Value(""));
    const Value random = completeDescription(*rt, Value(T({{"text", "hi"}})), 1)->get("dialogId");
    // Stops the test here if the id is no number, since the range checks below read it as one.
    ASSERT_TRUE(random.isNumber());
    EXPECT_GE(random.asNumber(), 1);
    EXPECT_LE(random.asNumber(), 999999);
    EXPECT_EQ(random.asNumber(), std::floor(random.asNumber()));
}

// A node may serve as the description. Its inherited onClick must not be picked up, because an
// onClick in a description replaces the balloon's normal click routing.
TEST_F(Balloons, AnObjectDescriptionIsReadByItsKeys) {
    host::GameNode& task = game->add(T({{"class", "Sprite"}, {"textId", "T1"}, {"tipSide", "left"}}));
    const TablePtr done = completeDescription(*rt, Value(&task), 1);
    EXPECT_EQ(done->get("dialogId"), Value("T1"));
    EXPECT_EQ(done->get("tipSide"), Value("left"));
    EXPECT_TRUE(done->get("onClick").isNil());  // the node's own method is not a description key
}

// --- showing ---

TEST_F(Balloons, AnOrdinaryBalloonIsBuiltKeptShownAndNamed) {
    const Value b = op("showMessageDialog", {T({{"textId", "BTN_OK"}})});
    host::GameNode* node = balloon(b);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->parent(), owner);
    EXPECT_EQ(node->className().str(), "BalloonDialog");
    EXPECT_EQ(node->get("owner"), Value(owner));
    EXPECT_EQ(node->name().str(), "BTN_OK");
    EXPECT_TRUE(node->visible());
    EXPECT_EQ(kept()->get("BTN_OK"), b);
    auto* message = dynamic_cast<host::Label*>(node->getChild(core::Str("message")));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "OK");
    // every node routes its clicks
    EXPECT_TRUE(node->rawget(core::Str("onClick")).isFunction());
    // The label shares the balloon's own handler, so a click that lands on the text acts like a
    // click on the balloon. rawget reads the field set on the node itself, not one found through
    // its class.
    EXPECT_EQ(message->rawget(core::Str("onClick")), node->rawget(core::Str("onClick")));
}

// The owner's setup function replaces the normal one and receives the owner, the balloon already
// built, and the completed table. Whatever it returns becomes the result of showMessageDialog.
TEST_F(Balloons, AnOwnersOwnSetupIsUsedAndItsPlacementAsked) {
    std::vector<Values> setups, placed;
    owner->set(core::Str("setupBalloonDialog"), core::makeFunction("mine", [&](const Values& a) -> Values {
        setups.push_back(a);
        return {"mine"};
    }));
    EXPECT_EQ(op("showMessageDialog", {T({{"textId", "A"}})}), Value("mine"));
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0][0], Value(owner));
    EXPECT_EQ(balloon(setups[0][1])->className().str(), "BalloonDialog");
    EXPECT_EQ(setups[0][2].asTable()->get("dialogId"), Value("A"));

    // Setting the field to nil removes the override, so the normal setup runs again; that is the
    // one that asks calcMessagePosition, once per balloon.
    owner->set(core::Str("setupBalloonDialog"), Value());
    owner->set(core::Str("calcMessagePosition"), core::makeFunction("place", [&](const Values& a) -> Values {
        placed.push_back(a);
        return {};
    }));
    op("showMessageDialog", {T({{"textId", "B"}})});
    EXPECT_EQ(placed.size(), 1u);
}

// Skipping the task must act as a click on the safe answer: "no" for a yes/no question and "ok"
// for a plain confirmation.
TEST_F(Balloons, QuestionBalloonsCarryTheirButtonsAndSkipClicksThem) {
    struct Case {
        const char* op;
        const char* button;
    };
    for (const Case c : {Case{"showYesNoMessage", "no"}, Case{"showOkMessage", "ok"}}) {
        start();
        std::vector<std::string> clicked;
        rt->setGlobal(core::Str("event"), Value(T({{"onMessageClick", core::makeFunction("e", [&](const Values& a) -> Values {
                                                           // a[0] is the event table itself, so the name of the
                                                           // clicked button is a[1]. Returning true takes the
                                                           // click and ends the routing here.
                                                           clicked.push_back(a[1].asString());
                                                           return {true};
                                                       })}})));
        host::GameNode* node = balloon(op(c.op, {T({{"textId", "Q"}})}));
        ASSERT_NE(node, nullptr) << c.op;
        host::GameNode* button = node->getChild(core::Str(c.button));
        ASSERT_NE(button, nullptr) << c.op;
        EXPECT_EQ(button->rawget(core::Str("onClick")), node->rawget(core::Str("onClick"))) << c.op;
        node->call(core::Str("onTaskSkip"));
        EXPECT_EQ(clicked, std::vector<std::string>{c.button}) << c.op;
    }
}

// The call records an assertion with the runtime but still returns a balloon, so a script that
// uses it can carry on.
TEST_F(Balloons, TypingInBalloonsIsReportedAndTheBalloonStillShows) {
    const Value b = op("showInputMessage", {T({{"textId", "TYPE"}})});
    EXPECT_NE(balloon(b), nullptr);
    EXPECT_EQ(rt->assertions(), std::vector<std::string>{"Text typing in dialog bubbles has not been implemented yet!"});
}

// Text messages use another class and layout but share the owner's messageDialogs table, so they
// are kept by dialog id as well.
TEST_F(Balloons, ATextMessageBalloonIsKeptLikeTheOthers) {
    const Value b = op("showSmsMessageDialog", {T({{"textId", "S"}, {"avatarName", "Nina"}, {"text", "hey"}})});
    ASSERT_NE(balloon(b), nullptr);
    EXPECT_EQ(balloon(b)->className().str(), "SmsBalloonDialog");
    EXPECT_EQ(kept()->get("S"), b);
    EXPECT_NE(balloon(b)->getChild(core::Str("avatar")), nullptr);
}

// --- click routing ---

struct RouteCase {
    // One letter for each of task, owner, level, event: '-' has no onMessageClick, 'n' leaves the
    // click, 'y' handles it.
    const char* answers;
    // The expected log, with calls separated by spaces in the order they happen. Each shows its
    // arguments without the receiver, and nodes appear by name.
    const char* calls;
};

// A click is offered to the task, the owner, the level and the event in that order, and the first
// true answer ends it. With "nynn" the task declines and the owner accepts, so level and event are
// not called. If nobody accepts, the scene is told and the balloon hides after its delay. The
// owner is given the button and dialog id; the other three also get the speaker.
TEST_F(Balloons, ClickRoutingOrder) {
    const RouteCase cases[] = {
        {"----", "scene(yes,speaker) hide(250)"},
        {"nnnn", "task(yes,Q,speaker) owner(yes,Q) level(yes,Q,speaker) event(yes,Q,speaker) scene(yes,speaker) hide(250)"},
        {"ynnn", "task(yes,Q,speaker)"},
        {"nynn", "task(yes,Q,speaker) owner(yes,Q)"},
        {"nnyn", "task(yes,Q,speaker) owner(yes,Q) level(yes,Q,speaker)"},
        {"nnny", "task(yes,Q,speaker) owner(yes,Q) level(yes,Q,speaker) event(yes,Q,speaker)"},
        {"-y-n", "owner(yes,Q)"},
        {"--y-", "level(yes,Q,speaker)"},
    };
    for (const RouteCase& c : cases) {
        start();
        std::string calls;
        // Builds a handler that logs its call and gives a fixed answer. self is the number of
        // leading arguments to leave out, here the receiver. The tag and answer are copied into
        // the handler, since it runs long after this lambda has returned.
        auto responder = [&](const char* tag, char answer, std::size_t self) {
            return Value(core::makeFunction(tag, [&calls, tag, answer, self](const Values& a) -> Values {
                std::string line = std::string(tag) + "(";
                for (std::size_t i = self; i < a.size(); ++i) {
                    const Value& v = a[i];
                    line += (i > self ? "," : "") + (v.as<host::GameNode>() ? v.as<host::GameNode>()->name().str() : v.asString());
                }
                calls += (calls.empty() ? "" : " ") + line + ")";
                // The nil returned for 'n' is what passes the click on to the next handler.
                return {answer == 'y' ? Value(true) : Value()};
            }));
        };
        TablePtr task = T({});
        if (c.answers[0] != '-') task->set("onMessageClick", responder("task", c.answers[0], 1));
        if (c.answers[1] != '-') owner->set(core::Str("onMessageClick"), responder("owner", c.answers[1], 1));
        host::GameNode& level = game->add(T({{"class", "Sprite"}}));
        if (c.answers[2] != '-') level.set(core::Str("onMessageClick"), responder("level", c.answers[2], 1));
        // The level and event are found through globals, while the task travels in the description
        // and the owner is known to the balloon.
        rt->setGlobal(core::Str("level"), Value(&level));
        if (c.answers[3] != '-') rt->setGlobal(core::Str("event"), Value(T({{"onMessageClick", responder("event", c.answers[3], 1)}})));
        rt->setGlobal(core::Str("scene"), Value(T({{"cpp_handleCommand", responder("scene", 'n', 1)}})));

        host::GameNode* node = balloon(op("showYesNoMessage", {T({{"textId", "Q"}, {"task", task}, {"delayBeforeHide", 250}})}));
        ASSERT_NE(node, nullptr);
        // Stands in for the real hide, so the delay is logged at once and no time needs to pass.
        // It must be set before the click below.
        node->set(core::Str("onHide"), core::makeFunction("hide", [&calls](const Values& a) -> Values {
            calls += (calls.empty() ? "" : " ") + std::string("hide(") + show(a[1]) + ")";
            return {};
        }));
        // The click reports true whoever took it, even when no handler did and the balloon is
        // hidden.
        EXPECT_EQ(core::first(node->getChild(core::Str("yes"))->call(core::Str("onClick"))), Value(true)) << c.answers;
        EXPECT_EQ(calls, c.calls) << c.answers;
        EXPECT_EQ(kept()->get("Q"), Value(node)) << c.answers;  // hidden balloons stay kept
        // Clears the global that refers to a node of this game before the next start() replaces
        // the game.
        rt->setGlobal(core::Str("level"), Value());
    }
}

// A handler in the description takes the place of the routing on the balloon's children too: the
// click goes to the label and is counted once.
TEST_F(Balloons, ADescriptionsOwnClickHandlerIsUsed) {
    int clicks = 0;
    const Value mine(core::makeFunction("mine", [&](const Values&) -> Values {
        ++clicks;
        return {};
    }));
    host::GameNode* node = balloon(op("showMessageDialog", {T({{"textId", "A"}, {"onClick", mine}})}));
    node->getChild(core::Str("message"))->call(core::Str("onClick"));
    EXPECT_EQ(clicks, 1);
}

// The real onHide is used here. Right after the click the balloon is still visible; the delay of
// 100 runs out within the tick of 150. The entry stays in the kept table.
TEST_F(Balloons, AnUnhandledClickHidesTheBalloonAfterItsDelay) {
    auto* node = balloon(op("showMessageDialog", {T({{"textId", "A"}, {"delayBeforeHide", 100}})}));
    node->call(core::Str("onClick"));
    EXPECT_TRUE(node->visible());
    game->tick(150);
    EXPECT_FALSE(node->visible());
    EXPECT_EQ(kept()->get("A"), Value(node));
}

// --- kept balloons ---

TEST_F(Balloons, ANewBalloonUnderAKeptIdReplacesTheOld) {
    const Value first = op("showMessageDialog", {T({})});
    const Value second = op("showMessageDialog", {T({})});
    EXPECT_TRUE(balloon(first)->isDeleted());
    EXPECT_EQ(kept()->get(""), second);
    EXPECT_EQ(owner->children().size(), 1u);
}

// findMessageDialog takes an id or a description, where dialogId wins over textId.
// getMessageDialogAndId also takes the balloon itself and returns the balloon with its key.
TEST_F(Balloons, FindingBalloons) {
    const Value a = op("showMessageDialog", {T({{"textId", "A"}})});
    const Value numbered = op("showMessageDialog", {T({{"text", "no id"}})});
    const Value number = balloon(numbered)->get(core::Str("dialogId"));
    EXPECT_EQ(op("findMessageDialog", {"A"}), a);
    EXPECT_EQ(op("findMessageDialog", {T({{"textId", "A"}})}), a);
    EXPECT_EQ(op("findMessageDialog", {T({{"dialogId", "A"}, {"textId", "B"}})}), a);
    EXPECT_EQ(op("findMessageDialog", {number}), numbered);
    EXPECT_TRUE(op("findMessageDialog", {"missing"}).isNil());

    const Values byBalloon = owner->call(core::Str("getMessageDialogAndId"), {numbered});
    EXPECT_EQ(byBalloon, (Values{numbered, number}));
    EXPECT_EQ(owner->call(core::Str("getMessageDialogAndId"), {"A"}), (Values{a, "A"}));
    // Unlike findMessageDialog, this lookup finds nothing for a number id; the balloon has to be
    // passed instead.
    EXPECT_EQ(core::first(owner->call(core::Str("getMessageDialogAndId"), {number})), Value());

    // a balloon kept under another key is found by its dialog id
    kept()->set("A", Value());
    kept()->set("elsewhere", a);
    EXPECT_EQ(owner->call(core::Str("getMessageDialogAndId"), {"A"}), (Values{a, "A"}));
    EXPECT_EQ(owner->call(core::Str("getMessageDialogAndId"), {a}), (Values{a, "elsewhere"}));
}

// Removing deletes the balloon and clears its entry, so the table ends up empty.
TEST_F(Balloons, RemovingBalloons) {
    const Value a = op("showMessageDialog", {T({{"textId", "A"}})});
    const Value numbered = op("showMessageDialog", {T({{"text", "no id"}})});
    const Value number = balloon(numbered)->get(core::Str("dialogId"));
    // a number id finds nothing to remove; the balloon itself does
    op("removeMessageDialog", {number});
    EXPECT_FALSE(balloon(numbered)->isDeleted());
    op("removeMessageDialog", {numbered});
    EXPECT_TRUE(balloon(numbered)->isDeleted());
    EXPECT_TRUE(kept()->get(number).isNil());

    // other balloons with the same dialog id go too, unless asked not to
    const Value twin = op("showMessageDialog", {T({{"textId", "A"}, {"dialogId", "A2"}})});
    // The twin stays under the key "A2" while its dialogId now says "A", so a search by field
    // reaches it but a lookup by key does not.
    balloon(twin)->set(core::Str("dialogId"), "A");
    // The false limits the removal to the entry found for "A"; the later call without it also
    // takes the twin.
    op("removeMessageDialog", {"A", false});
    EXPECT_TRUE(balloon(a)->isDeleted());
    EXPECT_FALSE(balloon(twin)->isDeleted());
    const Value b = op("showMessageDialog", {T({{"textId", "A"}})});
    op("removeMessageDialog", {"A"});
    EXPECT_TRUE(balloon(b)->isDeleted());
    EXPECT_TRUE(balloon(twin)->isDeleted());
    EXPECT_TRUE(kept()->empty());
    op("removeMessageDialog", {"A"});  // nothing kept: nothing happens
}

TEST_F(Balloons, HidingBalloons) {
    std::vector<std::string> hidden;
    // Replaces onHide with a recorder, so nothing really hides and the same balloons can be hidden
    // again with other arguments. a[1] is the delay.
    auto watch = [&](const Value& b, const char* tag) {
        balloon(b)->set(core::Str("onHide"), core::makeFunction("hide", [&hidden, tag](const Values& a) -> Values {
            hidden.push_back(std::string(tag) + ":" + show(a[1]));
            return {};
        }));
    };
    const Value a = op("showMessageDialog", {T({{"textId", "A"}})});
    const Value twin = op("showMessageDialog", {T({{"dialogId", "A2"}, {"textId", "x"}})});
    balloon(twin)->set(core::Str("dialogId"), "A");
    const Value c = op("showMessageDialog", {T({{"textId", "C"}})});
    watch(a, "a");
    watch(twin, "twin");
    watch(c, "c");

    op("hideMessageDialog", {"A"});
    // Without a delay argument onHide gets 0, and balloons sharing the dialog id are hidden along
    // with the one found.
    EXPECT_EQ(hidden, (std::vector<std::string>{"a:0", "twin:0"}));
    hidden.clear();
    // The second argument leaves the twin out, and the third is the delay handed to onHide.
    op("hideMessageDialog", {a, false, 300});
    EXPECT_EQ(hidden, (std::vector<std::string>{"a:300"}));
    hidden.clear();
    balloon(twin)->removeFromParent();  // deleted by the engine but still kept
    // The deleted twin still has its entry and its dialogId, but hiding by id passes over it.
    op("hideMessageDialog", {"A"});
    EXPECT_EQ(hidden, (std::vector<std::string>{"a:0"}));
    hidden.clear();
    op("hideMessageDialog", {"missing"});
    EXPECT_TRUE(hidden.empty());
    op("hideAllMessageDialogs", {50});
    // Hiding everything goes by the table, in the order the balloons were shown, and calls onHide
    // for the deleted twin as well. No entry is dropped by hiding.
    EXPECT_EQ(hidden, (std::vector<std::string>{"a:50", "twin:50", "c:50"}));
    EXPECT_EQ(kept()->count(), 3u);
}

// The setup function is fetched as a plain value so that nil can be passed in the owner's place.
// Even with no description the balloon gets a fallback name and a click handler that returns true.
TEST_F(Balloons, SetupWithoutAnOwnerOrDescription) {
    host::GameNode& loose = game->add(T({{"class", "BalloonDialog"}}));
    const Value result = core::first(rt->call(owner->get(core::Str("setupBalloonDialog")), {Value(), &loose}));
    EXPECT_EQ(result, Value(&loose));
    EXPECT_EQ(loose.name().str(), "Unnamed Message Dialog");
    EXPECT_TRUE(loose.rawget(core::Str("onClick")).isFunction());
    EXPECT_EQ(core::first(loose.call(core::Str("onClick"))), Value(true));
}

// --- chapter and level ids ---

TEST(BalloonTextIds, ChapterAndLevelIds) {
    const std::pair<const char*, const char*> chapters[] = {
        {"chapter03", "EP3"}, {"chapter10", "EP10"}, {"chapter1", "EP1"}, {"", "EP"}};
    for (const auto& [name, id] : chapters) EXPECT_EQ(chapterTextId(name), id) << name;
    const std::pair<const char*, const char*> levels[] = {
        {"level00", "DAY0"}, {"level01", "DAY1"}, {"level09", "DAY9"}, {"level10", "DAY10"},
        // past 10 every level has its own id
        {"level11", "DAY11"}, {"level12", "DAY12"}, {"level20", "DAY20"}, {"level30", "DAY30"}, {"level110", "DAY110"},
        {"level03_bonus01", "DAY1"}, {"start", "DAYt"}, {"", "DAY"}};
    for (const auto& [name, id] : levels) EXPECT_EQ(levelTextId(name), id) << name;
}

// Each function both returns the id and stores it in a global for later readers. The description
// made through the script function has no owner in its setup, since no node was involved in the
// call.
TEST_F(Balloons, TheIdGlobalsAreSet) {
    EXPECT_EQ(game->call("MakeCurrentChapterGlobal", {"chapter02"}), (Values{"EP2"}));
    EXPECT_EQ(game->call("MakeCurrentLevelGlobal", {"level12"}), (Values{"DAY12"}));
    EXPECT_EQ(rt->global(core::Str("currentLoadedChapter")), Value("EP2"));
    EXPECT_EQ(rt->global(core::Str("currentLoadedLevel")), Value("DAY12"));
    const TablePtr made = core::first(game->call("createMessageDialogDescription", {T({{"textId", "A"}})})).asTable();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->get("desc").asTable()->get("dialogId"), Value("A"));
    EXPECT_TRUE(made->get("def").asTable()->get("owner").isNil());
}

}  // namespace
}  // namespace atelier::game
