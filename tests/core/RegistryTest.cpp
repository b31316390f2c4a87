/*
 * Exercises the class registry of a Runtime: how classes are created, derived and looked up, how
 * objects are built from setup tables, and how fields, getters, setters and methods answer on
 * them. The fixture defines two engine classes in SetUp, and tests derive further classes from
 * these or change them. A read tries the object's own field first, then raw fields along the class
 * chain, then getters; an assignment goes through a setter unless the object already holds the
 * name. Several tests repeat a read or an assignment on purpose, because results are remembered
 * and must follow later changes to the classes. The last tests cover the runtime itself: replaced
 * globals, independence and the call depth limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/AbsentRead.hpp"
#include "core/Runtime.hpp"
#include "testChecks.hpp"
#include "testValues.hpp"

namespace atelier::core {
namespace {

using testing::raisedBy;

// A small bound class: a typed field, a method and an operation data may take over.
class Widget : public Object {
public:
    using Object::Object;
    double width = 10;
    // Counts runs of the bound onClick, which shows whether the C++ body or a replacement was
    // called.
    int clicks = 0;
    std::string label() const { return "widget"; }
    // Virtual so that the method bound once on Widget reaches the override of a derived object.
    virtual double area(double height) { return width * height; }
    bool onClick() {
        ++clicks;
        return true;
    }
    static void bind(ClassBuilder<Widget>& b);
};

namespace ops {
// Calling through this object honours a replacement stored on the widget. Calling the member
// function directly would go past it.
inline const Op<&Widget::onClick> onClick{"onClick"};
}  // namespace ops

void Widget::bind(ClassBuilder<Widget>& b) {
    // The strings are the names data uses. The field reads and writes the C++ member itself, so no
    // copy appears among the object's own fields.
    b.field<&Widget::width>("width");
    b.method<&Widget::label>("label");
    b.method<&Widget::area>("area");
    b.op(ops::onClick);
}

class WideWidget : public Widget {
public:
    using Widget::Widget;
    double area(double height) override { return 2 * Widget::area(height); }
    // Nothing is bound here: area is found through the link to Widget, and the virtual call does
    // the rest.
    static void bind(ClassBuilder<WideWidget>&) {}
};

// Keeps the setup its virtual init was given.
class Recorder : public Object {
public:
    using Object::Object;
    // Stays null until this init has run, so a test can tell whether it was called.
    TablePtr seen;
    void init(const TablePtr& setup) override { seen = setup; }
    static void bind(ClassBuilder<Recorder>&) {}
};

class RegistryTest : public ::testing::Test {
protected:
    Runtime rt;
    // Initialised from rt, so it must stay declared after it.
    Registry& reg = rt.registry();
    void SetUp() override {
        // LuaObject comes first because Widget names it as its base.
        reg.defineEngineClass<Object>("LuaObject");
        reg.defineEngineClass<Widget>("Widget", "LuaObject");
    }
    // Goes through the function that scripts see, and not through the C++ method of the registry.
    Values callGlobal(const char* name, const Values& args) { return rt.call(rt.global(name), args); }
};

TEST_F(RegistryTest, CreateCppClassOnlyOnce) {
    ClassInfo* fresh = reg.createCppClass("Fresh");
    ASSERT_NE(fresh, nullptr);
    // The marker shows that the second, refused attempt leaves the existing class untouched.
    fresh->setRaw("marker", Value(1));
    EXPECT_EQ(reg.createCppClass("Fresh"), nullptr);
    // The script function reports the refusal by returning no values at all, where the C++ one
    // returns a null pointer.
    EXPECT_TRUE(callGlobal("createCppClass", {"Fresh"}).empty());
    EXPECT_EQ(reg.getClass("Fresh")->get("marker"), Value(1));
}

TEST_F(RegistryTest, SetUpErrorsAndMessages) {
    // Puts a number where a class should stand, for the case that expects a non-table to be found.
    rt.globals()->get("classes").asTable()->set("Broken", 5);
    struct Case {
        Value name, base;
        std::string message;
    };
    // The cases fail at different points: the name is no string, the base is no string, the class
    // is unknown, the entry is no table, the base is unknown. A nil base passes the string check,
    // so the third and fourth cases get as far as the look-up of the class.
    const std::vector<Case> cases = {
        {3, "LuaObject", "You need to provide a class name"},
        {"A", 7, "You need to provide a super class via a string"},
        {"Nope", Value(), "This class does not exist yet: Nope"},
        {"Broken", Value(), "A non-table was stored... WTF?: Broken"},
        {"Widget", "Missing", "Could not find the 'super' table: Missing (base: Widget)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(raisedBy([&] { reg.classSetup(c.name, c.base); }), c.message) << c.message;
    }
    // Child does not exist either, but deriving makes the class itself, so only the missing base
    // is reported.
    EXPECT_EQ(raisedBy([&] { callGlobal("deriveLuaClass", {"Child", "Missing"}); }),
              "Could not find the 'super' table: Missing (base: Child)");
}

TEST_F(RegistryTest, DeriveWithEqualNamesFailsTheAssertion) {
    EXPECT_THROW(reg.deriveLuaClass(Value("Same"), Value("Same")), Error);  // no such base either
    ASSERT_FALSE(rt.assertions().empty());
    // The equal names are only recorded as a failed assertion. The exception comes afterwards,
    // from the base that cannot be found.
    EXPECT_EQ(rt.assertions().front(), "Same == Same");
}

TEST_F(RegistryTest, RedeclaringKeepsMethodsAndRelinks) {
    ClassInfo& c = reg.deriveLuaClass(Value("Gadget"), Value("LuaObject"));
    c.setRaw("kind", Value("gadget"));
    ClassInfo& again = reg.deriveLuaClass(Value("Gadget"), Value("Widget"));
    // The class object keeps its address when it is declared again, so references taken earlier
    // remain valid and see the new base.
    EXPECT_EQ(&c, &again);
    EXPECT_EQ(again.get("kind"), Value("gadget"));
    EXPECT_EQ(again.base()->name(), Str("Widget"));
    EXPECT_EQ(again.get("className"), Value("Gadget"));
    // The super field follows the new link too, not just the C++ base pointer.
    EXPECT_EQ(again.get("super").asObject(), reg.getClass("Widget"));
}

TEST_F(RegistryTest, LookUpPrecedence) {
    ClassInfo& widget = reg.require("Widget");
    widget.setGetter("shown", [](const Object&) { return Value("from getter"); });
    // Widget already binds label as a method, and that is a raw field of the class, so this getter
    // must lose to it.
    widget.setGetter("label", [](const Object&) { return Value("getter never seen"); });
    // Derived adds no members of its own, so what its objects find here comes from Widget through
    // the chain.
    ClassInfo& derived = reg.deriveLuaClass(Value("Derived"), Value("Widget"));
    auto obj = derived.create();
    // A getter answers only when no class of the chain holds a raw field of that name.
    EXPECT_TRUE(obj->get("label").isFunction());
    EXPECT_EQ(obj->get("shown"), Value("from getter"));
    // An own field shadows methods and getters, for that instance only.
    obj->rawset("label", "own");
    EXPECT_EQ(obj->get("label"), Value("own"));
    EXPECT_TRUE(derived.create()->get("label").isFunction());
    EXPECT_EQ(obj->get("className"), Value("Derived"));
    // A name found nowhere reads as nil and is not an error.
    EXPECT_TRUE(obj->get("missing").isNil());
}

TEST_F(RegistryTest, AssignmentGoesThroughTheSetterUntilHeld) {
    ClassInfo& widget = reg.require("Widget");
    std::vector<Value> seen;
    // The setter only notes the value and stores nothing, which is why the object does not hold
    // title after the first assignment.
    widget.setSetter("title", [&](Object&, const Value& v) { seen.push_back(v); });
    auto obj = widget.create();
    obj->set("title", "a");
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(obj->holds("title"));
    // rawset stores the field without asking the setter. From then on the object holds the name,
    // and set no longer calls the setter either.
    obj->rawset("title", "own");
    obj->set("title", "b");  // held now: stored directly
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(obj->get("title"), Value("b"));
    // Bound typed fields are setters and getters over the member.
    obj->set("width", 4);
    EXPECT_EQ(static_cast<Widget&>(*obj).width, 4);
    // The assignment went to the C++ member, so the object gained no own field.
    EXPECT_FALSE(obj->holds("width"));
}

// Assignments are answered from the class's kept look-ups: a setter given later still counts.
TEST_F(RegistryTest, ASetterGivenAfterAnAssignmentTakesTheNext) {
    ClassInfo& widget = reg.require("Widget");
    ClassInfo& derived = reg.deriveLuaClass(Value("Derived"), Value("Widget"));
    std::vector<std::string> seen;
    // Makes the class look up title and find no setter. Fresh objects are used throughout, since
    // one that already holds title would never ask a setter again.
    derived.create()->set("title", "stored");  // no setter yet
    // Given to the base, yet it must also replace what Derived has remembered about the name.
    widget.setSetter("title", [&](Object&, const Value& v) { seen.push_back("base " + v.asString()); });
    derived.create()->set("title", "a");
    // The setter nearest to the object's class wins from now on, while plain widgets keep the one
    // of the base.
    derived.setSetter("title", [&](Object&, const Value& v) { seen.push_back("derived " + v.asString()); });
    derived.create()->set("title", "b");
    widget.create()->set("title", "c");
    EXPECT_EQ(seen, (std::vector<std::string>{"base a", "derived b", "base c"}));
}

// A read remembered as nothing still sees the name arrive by any way a read can find it.
TEST_F(RegistryTest, AnAbsentReadSeesTheNameArrive) {
    // One way for a name to appear: a label for failure messages, the step that adds it, and the
    // value that must be read afterwards.
    struct Arrival {
        const char* how;
        std::function<void(Object&, ClassInfo& base, ClassInfo& cls)> give;
        Value expected;
    };
    const Arrival arrivals[] = {
        {"an own field", [](Object& o, ClassInfo&, ClassInfo&) { o.set("flag", "own"); }, Value("own")},
        {"a raw field on the class", [](Object&, ClassInfo&, ClassInfo& cls) { cls.setRaw("flag", Value("raw")); }, Value("raw")},
        {"a getter on the base", [](Object&, ClassInfo& base, ClassInfo&) { base.setGetter("flag", [](const Object&) { return Value("got"); }); },
         Value("got")},
    };
    int n = 0;
    for (const Arrival& a : arrivals) {
        // Each round gets class names of its own, so a flag added in one round cannot be found in
        // the next.
        const std::string at = std::to_string(++n);
        ClassInfo& base = reg.deriveLuaClass(Value("Base" + at), Value("Widget"));
        ClassInfo& cls = reg.deriveLuaClass(Value("Fresh" + at), Value("Base" + at));
        auto obj = cls.create();
        AbsentRead read;
        EXPECT_TRUE(read.get(*obj, "flag").isNil()) << a.how;
        // The second read can be answered from the remembered absence, which is the state the next
        // step must undo.
        EXPECT_TRUE(read.get(*obj, "flag").isNil()) << a.how;
        a.give(*obj, base, cls);
        EXPECT_EQ(read.get(*obj, "flag"), a.expected) << a.how;
        // Read again to check that the found value also holds on repetition.
        EXPECT_EQ(read.get(*obj, "flag"), a.expected) << a.how;
    }
    // Another object is asked for itself.
    ClassInfo& widget = reg.require("Widget");
    AbsentRead read;
    auto plain = widget.create();
    EXPECT_TRUE(read.get(*plain, "other").isNil());
    auto holder = widget.create();
    // Both objects are of the same class, so the absence remembered for plain must not answer for
    // an object with an own field.
    holder->rawset("other", 1);
    EXPECT_EQ(read.get(*holder, "other"), Value(1));
}

TEST_F(RegistryTest, CopySetupTableSkipsKeys) {
    ClassInfo& widget = reg.require("Widget");
    // The class's list and the list in the setup both apply: secret is skipped because of the
    // class, private because of the setup.
    widget.setRaw("skipKeys", Value(Table::of({{"secret", true}})));
    auto setup = Table::of({{"class", "Widget"}, {"className", "X"}, {"super", "Y"}, {"width", 3}, {"secret", 1},
                            {"private", 2}, {"kept", "yes"}, {"skipKeys", Table::of({{"private", true}})}});
    auto obj = reg.build(setup);
    // Width goes through the bound setter into the member, while kept has no setter and becomes an
    // own field.
    EXPECT_EQ(static_cast<Widget&>(*obj).width, 3);
    EXPECT_EQ(obj->rawget("kept"), Value("yes"));
    for (const char* k : {"class", "className", "super", "skipKeys", "secret", "private"}) {
        EXPECT_FALSE(obj->holds(k)) << k;
    }
    // The class still answers with its own name, so the "X" from the setup had no effect.
    EXPECT_EQ(obj->get("className"), Value("Widget"));
}

TEST_F(RegistryTest, ForbiddenKeyInDevelopmentBuilds) {
    ClassInfo& widget = reg.require("Widget");
    widget.rawFields();
    // Using Brim.errorFunction as the setter marks the key as forbidden. It is installed through
    // the setSetter that data would call.
    rt.call(widget.get("setSetter"), {"locked", rt.path("Brim.errorFunction")});
    auto setup = Table::of({{"class", "Widget"}, {"locked", 5}});
    // Set before the build, as this test covers the behaviour of development builds.
    rt.setGlobal("isDevelopment", Value(true));
    const std::string msg = raisedBy([&] { reg.build(setup); });
    // The message contains an object number that can vary, so only its beginning and its end are
    // compared.
    EXPECT_EQ(msg.rfind("Forbidden to assign to the key 'locked' (self = Widget #", 0), 0u) << msg;
    // The expected ending, with its leading space, is 12 characters long.
    EXPECT_EQ(msg.substr(msg.size() - 12), " value = '5'");
}

TEST_F(RegistryTest, NewSuperInitAndClassInit) {
    std::vector<std::string> calls;
    ClassInfo& base = reg.deriveLuaClass(Value("Base"), Value("LuaObject"));
    // Argument 0 is the object itself, so the "x" given to new arrives as argument 1.
    base.setRaw("init", Value(makeFunction("init", [&](const Values& a) -> Values {
                    calls.push_back("base:" + arg(a, 1).describe());
                    return {};
                })));
    ClassInfo& child = reg.deriveLuaClass(Value("Child"), Value("Base"));
    Value childInit(makeFunction("init", [&, ch = &child](const Values& a) -> Values {
        // superInit runs the init of the base class. The whole argument list is passed on, with
        // the object in front, so the base sees the same call.
        rt.call(ch->get("superInit"), a);
        calls.push_back("child");
        return {};
    }));
    child.setRaw("init", childInit);
    // new creates the object and then calls the nearest init with the object followed by the given
    // arguments.
    Value obj = first(rt.call(child.get("new"), {"x"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"base:x", "child"}));
    EXPECT_EQ(obj.asObject()->classInfo(), &child);
    // superInit of a root class does nothing.
    ClassInfo& root = *reg.getClass("LuaObject");
    EXPECT_NO_THROW(rt.call(root.get("superInit"), {obj}));
    EXPECT_TRUE(first(rt.call(rt.global("derivesFrom"), {obj, "Base"})).asBool());
    // A negative answer is an empty result and not false.
    EXPECT_TRUE(rt.call(rt.global("derivesFrom"), {obj, "Widget"}).empty());
}

TEST_F(RegistryTest, MethodsCallTheVirtualAndCheckSelf) {
    reg.defineEngineClass<WideWidget>("WideWidget", "Widget");
    auto wide = reg.build(Table::of({{"class", "WideWidget"}, {"width", 3}}));
    // The override doubles 3 * 2 to give 12. A call that ignored the virtual would give 6.
    EXPECT_EQ(first(wide->call("area", {2})), Value(12));
    auto notWidget = reg.getClass("LuaObject")->create();
    // The object given as self is no Widget, so the method raises instead of treating it as one.
    EXPECT_THROW(rt.call(wide->get("area"), {notWidget.get(), 1}), Error);
}

TEST_F(RegistryTest, PerObjectReplacement) {
    auto a = reg.build(Table::of({{"class", "Widget"}}));
    auto b = reg.build(Table::of({{"class", "Widget"}}));
    auto& wa = static_cast<Widget&>(*a);
    auto& wb = static_cast<Widget&>(*b);
    const Name onClick("onClick");
    int replaced = 0;
    // Must be taken before the replacement is stored. It keeps what the object itself held, and
    // here that is nothing.
    const SavedMember saved = saveMember(wa, onClick);
    EXPECT_FALSE(saved.has_value());  // absent, not cleared
    wa.rawset(onClick, makeFunction("onClick", [&](const Values&) -> Values {
                  ++replaced;
                  // Returns false where the bound method returns true, so the result alone tells
                  // which of them ran.
                  return {false};
              }));
    EXPECT_FALSE(ops::onClick(wa));
    EXPECT_TRUE(ops::onClick(wb));
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(wa.clicks, 0);
    EXPECT_EQ(wb.clicks, 1);
    // Data calling by name sees the replacement too.
    EXPECT_EQ(first(wa.call(onClick)), Value(false));
    // Taking it over twice and undoing in order restores each step.
    const SavedMember first_ = saveMember(wa, onClick);
    // Stores a plain false in place of a function, and the next line must bring back the function.
    wa.rawset(onClick, false);
    restoreMember(wa, onClick, first_);
    EXPECT_FALSE(ops::onClick(wa));
    // Restoring an absent member removes the own field, so the class's onClick answers again and
    // clicks goes from 0 to 1.
    restoreMember(wa, onClick, saved);
    EXPECT_TRUE(ops::onClick(wa));
    EXPECT_EQ(wa.clicks, 1);
}

TEST_F(RegistryTest, WeakReferencesReadNilOnceGone) {
    auto obj = reg.build(Table::of({{"class", "Widget"}}));
    // The value refers to the object without owning it; obj is the only owner in this test.
    Value ref(obj.get());
    TablePtr holder = Table::of({{"target", ref}});
    EXPECT_TRUE(ref.isObject());
    obj.reset();
    // Existing references turn nil by themselves, including the copy inside the table. Nobody has
    // to clear them.
    EXPECT_TRUE(ref.isNil());
    EXPECT_TRUE(holder->get("target").isNil());
    EXPECT_EQ(ref, Value());
}

TEST_F(RegistryTest, CyclesDoNotLeak) {
    // Objects hold each other only weakly; tables in a cycle are cleared with the runtime.
    auto a = reg.build(Table::of({{"class", "Widget"}}));
    auto b = reg.build(Table::of({{"class", "Widget"}}));
    // The two objects point at each other, but neither keeps the other alive, so both go when a
    // and b leave scope.
    a->rawset("peer", b.get());
    b->rawset("peer", a.get());
    TablePtr t = Table::make();
    // A table does own what it holds, so this one keeps itself alive until the runtime clears it.
    t->set("self", t);
    rt.setGlobal("cyclic", Value(t));
    first(rt.call(reg.getClass("Widget")->get("new"), {}));  // adopted by the runtime
}

TEST_F(RegistryTest, ClassesAreFoundAsTheClassesTableStandsNow) {
    EXPECT_EQ(reg.getClass("Late"), nullptr);
    EXPECT_THROW(reg.build(Table::of({{"class", "Late"}})), Error);
    ClassInfo& late = reg.deriveLuaClass(Value("Late"), Value("Widget"));
    // The failed look-ups above must not be remembered: once Late is derived, the same setup
    // builds.
    EXPECT_EQ(reg.build(Table::of({{"class", "Late"}}))->classInfo(), &late);
    // Data may take a class out of the table, or put another table in its place.
    rt.global("classes").asTable()->set("Late", Value());
    EXPECT_EQ(reg.getClass("Late"), nullptr);
    // Taken before the table is replaced, because the name Widget cannot be found afterwards.
    ClassInfo* widget = reg.getClass("Widget");
    rt.setGlobal("classes", Value(Table::of({{"Late", Value(static_cast<const Object*>(widget))}})));
    // The key in the table decides, not the name the class was given: "Late" now leads to Widget.
    EXPECT_EQ(reg.getClass("Late"), widget);
    EXPECT_EQ(reg.getClass("Widget"), nullptr);
}

TEST_F(RegistryTest, ASetupIsAppliedAsItStoodBeforeTheCopy) {
    // A setter changes the setup it is copied from: the keys after it keep the values they had,
    // in a small setup and in one past the size kept in place.
    TablePtr current;
    // Captures the variable by reference, so the setter changes the setup of the current round,
    // right in the middle of its copying.
    reg.require("Widget").setSetter("first", [&current](Object&, const Value&) {
        current->set("last", "changed");
        current->set("added", 1);
    });
    // The second round has 20 more keys, 24 in all, for the larger of the two sizes.
    for (int extra : {0, 20}) {
        current = Table::of({{"class", "Widget"}, {"first", true}});
        current->set(1, "positional");
        for (int i = 0; i < extra; ++i) current->set(Value("k" + std::to_string(i)), i);
        current->set("last", "original");
        auto obj = reg.build(current);
        // Copied as it stood before the setter ran. The key the setter added is not copied at all.
        EXPECT_EQ(obj->rawget("last"), Value("original")) << extra;
        EXPECT_TRUE(obj->rawget("added").isNil()) << extra;
        // Keys that are numbers are copied as own fields like the named ones.
        EXPECT_EQ(obj->ownFields()->get(1), Value("positional")) << extra;
        if (extra) {
            EXPECT_EQ(obj->rawget("k19"), Value(19));
        }
    }
}

TEST_F(RegistryTest, BuildCallsTheInitItFinds) {
    reg.defineEngineClass<Recorder>("Recorder", "LuaObject");
    const TablePtr setup = Table::of({{"class", "Recorder"}});
    auto built = reg.build(setup);
    EXPECT_EQ(static_cast<Recorder&>(*built).seen, setup);
    // Data's own init takes the bound one's place and is given the object and the setup.
    ClassInfo& scripted = reg.deriveLuaClass(Value("Scripted"), Value("Recorder"));
    Values args;
    scripted.setRaw("init", Value(makeFunction("init", [&args](const Values& a) -> Values {
                        args = a;
                        return {};
                    })));
    const TablePtr other = Table::of({{"class", "Scripted"}});
    auto scriptedObj = reg.build(other);
    // The object comes first and the setup second, in the same order that script methods receive
    // their arguments.
    EXPECT_EQ(args, (Values{Value(static_cast<const Object*>(scriptedObj.get())), Value(other)}));
    // The scripted init does not call superInit, so the bound init never ran and seen is still
    // null.
    EXPECT_EQ(static_cast<Recorder&>(*scriptedObj).seen, nullptr);
    // The init counts as a call: building at the depth limit raises as a call there would.
    int depth = 0;
    int limit = 0;
    // Calls itself until limit calls are nested and builds only in the innermost, so the init is
    // call number limit + 1.
    rt.defineFunction("dive", [&](const Values&) -> Values {
        if (++depth < limit) return rt.call(rt.global("dive"), {});
        reg.build(setup);
        return {};
    });
    // With one call less than the limit, the init is the last call allowed. With the limit already
    // reached, it is one too many and must raise.
    for (const auto& [at, raises] : {std::pair{Runtime::kMaxCallDepth - 1, false}, std::pair{Runtime::kMaxCallDepth, true}}) {
        // The function shares this counter, so it starts again for each round.
        depth = 0;
        limit = at;
        EXPECT_EQ(!raisedBy([&] { rt.call(rt.global("dive"), {}); }).empty(), raises) << at;
    }
}

TEST_F(RegistryTest, ManyAccessorsAreEachFoundNearestFirst) {
    ClassInfo& widget = reg.require("Widget");
    ClassInfo& derived = reg.deriveLuaClass(Value("Many"), Value("Widget"));
    std::vector<int> set;
    auto name = [](int i) { return Str("field" + std::to_string(i)); };
    for (int i = 0; i < 100; ++i) {
        widget.setGetter(name(i), [i](const Object&) { return Value(i); });
        // Every third name also gets a getter on the derived class, which must win: field3 reads
        // -3, while field4 falls through to Widget and reads 4.
        if (i % 3 == 0) derived.setGetter(name(i), [i](const Object&) { return Value(-i); });
        derived.setSetter(name(i), [&set, i](Object&, const Value&) { set.push_back(i); });
    }
    auto obj = derived.create();
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(obj->get(name(i)), Value(i % 3 == 0 ? -i : i)) << i;
        // The assigned value does not matter, since each setter notes its own number. A hundred
        // notes mean that no assignment was simply stored.
        obj->set(name(i), true);
    }
    EXPECT_EQ(set.size(), 100u);
    EXPECT_TRUE(obj->get("field100").isNil());
}

TEST(RuntimeTest, GlobalReplacements) {
    Runtime rt;
    // The plain random and loadfile are taken away from scripts, and the former random stays
    // reachable under another name.
    EXPECT_TRUE(rt.path("math.random").isNil());
    EXPECT_TRUE(rt.path("loadfile").isNil());
    EXPECT_TRUE(rt.path("math.__old_random").isFunction());
    // By default a failed assert returns nothing and is only recorded. In strict mode, further
    // down, the same call raises.
    EXPECT_TRUE(rt.call(rt.global("assert"), {false, "boom"}).empty());
    ASSERT_EQ(rt.assertions().size(), 1u);
    EXPECT_EQ(rt.assertions()[0], "boom");
    rt.setStrictAssertions(true);
    EXPECT_THROW(rt.call(rt.global("assert"), {false, "again"}), Error);
    // dofile goes through the engine's loader.
    EXPECT_TRUE(rt.call(rt.global("dofile"), {"x"}).empty());
    // The dotted name places the function inside the Brim table, where dofile looks for its
    // loader.
    rt.defineFunction("Brim.loadfile", [](const Values& a) -> Values {
        const Value p = arg(a, 0);
        // The loader returns a chunk, and dofile calls it with the remaining arguments, so "mod"
        // and 3 become "mod:3". The name is captured by value because the chunk is called after
        // the loader has returned.
        return {makeFunction("chunk", [p](const Values& b) -> Values { return {p.asString() + ":" + arg(b, 0).describe()}; })};
    });
    EXPECT_EQ(first(rt.call(rt.global("dofile"), {"mod", 3})), Value("mod:3"));
}

TEST(RuntimeTest, TwoRuntimesAreIndependent) {
    // Equal seeds give equal sequences, and neither runtime advances the generator of the other.
    Runtime a(7), b(7);
    a.setGlobal("x", Value(1));
    EXPECT_TRUE(b.global("x").isNil());
    EXPECT_EQ(a.random().fraction(), b.random().fraction());
    a.registry().createCppClass("OnlyInA");
    EXPECT_EQ(b.registry().getClass("OnlyInA"), nullptr);
}

TEST(RuntimeTest, CallDepthIsLimited) {
    Runtime rt;
    // Each round goes through rt.call again, so the nesting is counted and ends in an Error before
    // the native stack runs out.
    rt.defineFunction("recurse", [&rt](const Values& a) -> Values { return rt.call(rt.global("recurse"), a); });
    EXPECT_THROW(rt.call(rt.global("recurse"), {}), Error);
}

}  // namespace
}  // namespace atelier::core
