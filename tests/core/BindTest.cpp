/*
 * Checks how a C++ class is exposed to data: reads, writes and calls by name must reach the bound
 * members, with arguments and results converted on the way. Gadget supplies one member for each
 * binding form, and the fixture registers it and builds instances inside a runtime. The tests then
 * work on both sides at once, changing a value by name and reading the C++ field, or the reverse.
 * Later tests cover functions stored on a single object, optional operations, global objects and
 * setup tables.
 */
#include <gtest/gtest.h>

#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"
#include "core/protocol.hpp"
#include "testValues.hpp"

namespace atelier::core {
namespace {

// A class bound through every form of the binder.
class Gadget : public Object {
public:
    using Object::Object;
    double width = 10;
    Value label;
    Str fallbackLabel{"plain"};
    // Counts runs of the C++ push, so a test can tell whether a call reached it or a replacement.
    int pushes = 0;

    double twice() const { return 2 * width; }
    // Stores the value as the width without halving it, so size does not read back what was
    // written: setting 7 gives width 7 and a size of 14.
    void setWidthFromData(double w) { width = w; }
    virtual double area(double height) { return width * height; }
    // An object parameter by reference: a value without such an object is an error.
    double widthOf(Gadget& other) { return other.width; }
    bool push() {
        ++pushes;
        return true;
    }
    // A raw method gets its self apart from the arguments, so the second result counts the
    // arguments alone: 1, 2, 4 gives 7 and 3.
    static Values sum(Gadget&, const Values& args) {
        double total = 0;
        for (const Value& v : args) total += v.asNumber(0);
        return {total, static_cast<double>(args.size())};
    }
    static void bind(ClassBuilder<Gadget>& b);
};

namespace ops {
inline const Op<&Gadget::area> area{"area"};
inline const Op<&Gadget::push> push{"push"};
}  // namespace ops

void Gadget::bind(ClassBuilder<Gadget>& b) {
    b.field<&Gadget::width>("width");
    b.fieldOr<&Gadget::label, &Gadget::fallbackLabel>("label");
    b.getter<&Gadget::twice>("twice");
    b.property<&Gadget::twice, &Gadget::setWidthFromData>("size");
    b.op(ops::area);
    b.op(ops::push);
    b.method<&Gadget::widthOf>("widthOf");
    b.rawMethod<&Gadget::sum>("sum");
}

class BindTest : public ::testing::Test {
protected:
    Runtime rt;
    // LuaObject is defined first because Gadget names it as its parent. The runtime takes over the
    // built object, so callers must not delete the returned pointer.
    Gadget* make() {
        rt.registry().defineEngineClass<Object>("LuaObject");
        if (!rt.registry().getClass("Gadget")) rt.registry().defineEngineClass<Gadget>("Gadget", "LuaObject");
        return dynamic_cast<Gadget*>(rt.adopt(rt.registry().build("Gadget", Table::make())));
    }
};

TEST_F(BindTest, FieldsGettersAndProperties) {
    Gadget* g = make();
    EXPECT_EQ(g->get("width"), Value(10));
    g->set("width", 4);
    EXPECT_EQ(g->width, 4);
    EXPECT_EQ(g->get("twice"), Value(8));
    // The fallback reads while the field is unset, and the field once set.
    EXPECT_EQ(g->get("label"), Value("plain"));
    g->set("label", "bold");
    EXPECT_EQ(g->get("label"), Value("bold"));
    g->set("size", 7);
    EXPECT_EQ(g->width, 7);
    EXPECT_EQ(g->get("size"), Value(14));
}

TEST_F(BindTest, MethodsConvertArgumentsAndResults) {
    Gadget* g = make();
    EXPECT_EQ(first(g->call("area", {3})), Value(30));
    Gadget* other = make();
    other->width = 5;
    EXPECT_EQ(first(g->call("widthOf", {other})), Value(5));
    EXPECT_THROW(g->call("widthOf", {3}), Error);
    Values out = g->call("sum", {1, 2, 4});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], Value(7));
    EXPECT_EQ(out[1], Value(3));
    // A bound method checks its self.
    Value area = g->get("area");
    // The function is called without an object, so 1 lands in the place of self and is refused
    // before area can run.
    EXPECT_THROW(rt.call(area, {1, 2}), Error);
}

TEST_F(BindTest, AnOpCallsTheMemberUnlessTheObjectHoldsAReplacement) {
    Gadget* g = make();
    EXPECT_EQ(ops::area(*g, 2.0), 20);
    EXPECT_TRUE(ops::push(*g));
    EXPECT_EQ(g->pushes, 1);
    // The replacement receives self at index 0, so the height is at index 1 and the result is 2 +
    // 1 = 3, not the 20 of the C++ member.
    g->set("area", makeFunction("area", [](const Values& a) -> Values { return {arg(a, 1).asNumber() + 1}; }));
    g->set("push", makeFunction("push", [](const Values&) -> Values { return {false}; }));
    EXPECT_EQ(ops::area(*g, 2.0), 3);
    EXPECT_FALSE(ops::push(*g));
    EXPECT_EQ(g->pushes, 1);
}

TEST_F(BindTest, OptionalOperationsAnswerOnlyWhenBound) {
    Gadget* g = make();
    EXPECT_TRUE(respondsTo(*g, "area"));
    EXPECT_FALSE(respondsTo(*g, "fly"));
    EXPECT_FALSE(respondsTo(static_cast<Object*>(nullptr), "area"));
    // An empty optional means that nothing was called, which stays distinct from a call that
    // returned no values.
    EXPECT_EQ(callIfBound(g, "fly"), std::nullopt);
    EXPECT_EQ(askIfBound(Value(g), "area", {2}), Value(20));
    EXPECT_TRUE(askIfBound(Value(), "area").isNil());
    // A function stored on the object counts as much as a method of the class.
    g->set("fly", makeFunction("fly", [](const Values&) -> Values { return {true}; }));
    ASSERT_TRUE(callIfBound(g, "fly").has_value());
    EXPECT_EQ(askIfBound(g, "fly"), Value(true));
}

TEST_F(BindTest, AGlobalObjectIsBuiltOnceFromItsClass) {
    make();
    Gadget& a = rt.globalObject<Gadget>("gadget", "Gadget");
    EXPECT_EQ(&rt.globalObject<Gadget>("gadget", "Gadget"), &a);
    EXPECT_EQ(rt.global("gadget").asObject(), &a);
    // LuaObject is bound to the plain Object, so what it builds is no Gadget and cannot be
    // returned as one.
    EXPECT_THROW(rt.globalObject<Gadget>("other", "LuaObject"), Error);
}

TEST_F(BindTest, DataCopiesASetupOntoAnObjectThroughTheRootClass) {
    Gadget* g = make();
    rt.setGlobal("gadget", Value(g));
    // The width goes through the bound field and the unbound colour is stored on the object
    // itself, while the class key is left out of the copy.
    expr::Expression::compile("getClass('LuaObject').copySetupTable(gadget, {width = 3, class = 'Other', colour = 'red'})").evaluate(rt);
    EXPECT_EQ(g->width, 3);
    EXPECT_EQ(g->rawget("colour"), Value("red"));
    EXPECT_TRUE(g->rawget("class").isNil());
}

}  // namespace
}  // namespace atelier::core
