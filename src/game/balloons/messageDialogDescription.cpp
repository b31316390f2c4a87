#include "game/balloons/messageDialogDescription.hpp"

#include <array>

#include "core/expr/Expression.hpp"
#include "core/random.hpp"
#include "core/tableHelpers.hpp"
#include "game/balloons/balloonNames.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {

namespace n = balloonNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

constexpr double kDefaultTextSize = 32;
constexpr double kPhoneFactor = 1.5;
constexpr double kQuestionLabelColor0 = 10877181;
constexpr double kQuestionLabelColor1 = 38839;

// The keys a description object is asked for when it does not hold them itself.
const std::array<const core::Name*, 35> kDescriptionKeys = {
    &n::text,         &n::textId,        &n::dialogId,      &n::tipType,     &n::tipSide,         &n::tipX,
    &n::customTip,    &n::maxLineCount,  &n::labelWidth,    &n::labelX,      &n::anchor,          &n::textSize,
    &n::font,         &n::color0,        &n::color1,        &n::alpha0,      &n::alpha1,          &n::style,
    &n::topPadding,   &n::sidePadding,   &n::bottomPadding, &n::offset,      &n::content,         &n::choiceId,
    &n::restrict_,    &n::doPopIn,       &n::doPopOut,      &n::onTaskSkip,  &n::onClick,         &n::task,
    &n::delayBeforeHide, &n::spacing,    &n::avatarImage,   &n::avatarNameID, &n::avatarName};

void put(const TablePtr& t, const core::Str& key, Value v) { t->set(Value(key), std::move(v)); }

void putDefault(const TablePtr& t, const core::Str& key, Value v) {
    if (t->get(key).isNil()) put(t, key, std::move(v));
}

Value orDefault(const TablePtr& t, const core::Str& key, Value fallback) {
    Value v = t->get(key);
    return v.isNil() ? fallback : v;
}

// "" is no colour; a text in braces is a value literal.
Value readColor(core::Runtime& rt, const Value& v) {
    if (!v.isString()) return v;
    const std::string& s = v.asString();
    if (s.empty()) return {};
    if (s.front() == '{') return core::expr::tryParse(rt, v).value_or(Value());
    return v;
}

// {x, y} from a point table, a two-element list or a bare number for x.
TablePtr readOffset(const Value& v) {
    Value x = 0.0, y = 0.0;
    if (const TablePtr& t = v.asTable()) {
        x = t->get(n::x);
        if (x.isNil()) x = t->get(1);
        if (x.isNil()) x = 0.0;
        y = t->get(n::y);
        if (y.isNil()) y = t->get(2);
        if (y.isNil()) y = 0.0;
    } else if (v.isNumber()) {
        x = v;
    }
    return Table::of({{Value(n::x), x}, {Value(n::y), y}});
}

// A preset from `setups` with the node's own keys laid over it.
TablePtr withPreset(core::Runtime& rt, const char* preset, std::initializer_list<std::pair<Value, Value>> own) {
    const Value setups = rt.global(n::setups);
    const TablePtr base = setups.isTable() ? setups.asTable()->get(preset).asTable() : TablePtr();
    TablePtr t = base ? core::copy(base) : Table::make();
    return core::copy_into(t, Table::of(own));
}

TablePtr questionLabel(core::Runtime& rt, const char* name, const char* textId) {
    return withPreset(rt, "outline", {{Value(n::class_), Value(n::Label)},
                                      {Value(n::name), Value(name)},
                                      {Value(n::color0), Value(kQuestionLabelColor0)},
                                      {Value(n::color1), Value(kQuestionLabelColor1)},
                                      {Value(n::textId), Value(textId)},
                                      {Value(n::textSize), Value(40.0)}});
}

TablePtr yesNoButton(core::Runtime& rt, const char* name, double x, double s) {
    const std::string labelName = std::string(name) + "_label";
    const std::string textId = std::string("BTN_") + (std::string(name) == "yes" ? "YES" : "NO");
    return withPreset(rt, "silent_btn", {{Value(n::class_), Value(n::Button)},
                                         {Value(n::name), Value(name)},
                                         {Value(n::anchor), Value("center")},
                                         {Value(n::height), Value(100.0)},
                                         {Value(n::x), Value(x)},
                                         {Value(n::y), Value(50 * s)},
                                         {Value(n::scale), Value(s)},
                                         {Value(n::label), Value(questionLabel(rt, labelName.c_str(), textId.c_str()))}});
}

// The skip of a question: a click on the balloon's button of that name.
Value clickOnSkip(const char* button) {
    const core::Str name(button);
    return Value(core::makeFunction(n::onTaskSkip, [name](const Values& a) -> Values {
        auto* balloon = core::arg(a, 0).as<host::GameNode>();
        host::GameNode* node = balloon ? balloon->getChild(name) : nullptr;
        if (!node) return {};
        return node->call(n::onClick);
    }));
}

// The label keys both balloon kinds share: font, colours and alphas.
void putLook(const TablePtr& label, const TablePtr& desc, Value color0, Value color1) {
    put(label, n::font, orDefault(desc, n::font, Value("saffrel_content_small")));
    put(label, n::color0, orDefault(desc, n::color0, std::move(color0)));
    put(label, n::color1, orDefault(desc, n::color1, std::move(color1)));
    put(label, n::alpha0, orDefault(desc, n::alpha0, Value(1.0)));
    put(label, n::alpha1, orDefault(desc, n::alpha1, Value(0.0)));
    put(label, n::alpha2, Value(0.0));
    put(label, n::alpha3, Value(0.0));
}

// The balloon keys both kinds pass on from the description.
void putPassed(const TablePtr& setup, const TablePtr& desc) {
    for (const core::Name* key : {&n::choiceId, &n::tipType, &n::customTip, &n::tipSide, &n::tipX, &n::maxLineCount}) {
        put(setup, *key, desc->get(*key));
    }
    put(setup, n::restrictScreenPosition, desc->get(n::restrict_));
    for (const core::Name* key : {&n::doPopIn, &n::doPopOut, &n::content, &n::offset, &n::onTaskSkip}) {
        put(setup, *key, desc->get(*key));
    }
}

std::string textOf(core::Runtime& rt, const Value& v) { return v.isNil() ? std::string() : rt.toText(v); }

Value lookUpText(core::Runtime& rt, const Value& id) {
    const Value texts = rt.global(n::texts);
    if (id.isNil() || !texts.isTable()) return {};
    return texts.asTable()->get(id);
}

}  // namespace

TablePtr descriptionTable(const Value& desc) {
    if (const TablePtr& t = desc.asTable()) return core::copy(t);
    TablePtr out = Table::make();
    core::Object* o = desc.asObject();
    if (!o) return out;
    if (const TablePtr& own = o->ownFieldsIfAny()) own->forEach([&](const Value& k, const Value& v) { out->set(k, v); });
    for (const core::Name* key : kDescriptionKeys) {
        if (out->has(Value(*key))) continue;
        // Methods of the object's class are not description keys.
        Value v = o->get(*key);
        if (!v.isNil() && !v.isFunction()) put(out, *key, std::move(v));
    }
    return out;
}

double phoneScale(core::Runtime& rt) { return rt.global(n::isPhone).truthy() ? kPhoneFactor : 1; }

double phoneTextFactor(core::Runtime& rt, bool ordinaryBalloon) {
    if (!rt.global(n::isPhone).truthy()) return 1;
    return ordinaryBalloon ? rt.global(n::phoneTextSize).asNumber(kPhoneFactor) : kPhoneFactor;
}

TablePtr completeDescription(core::Runtime& rt, const Value& desc, double textFactor) {
    TablePtr d = descriptionTable(desc);
    if (d->get(n::text).isNil()) putDefault(d, n::textId, Value(""));
    if (d->get(n::dialogId).isNil()) {
        const Value textId = d->get(n::textId);
        put(d, n::dialogId, textId.isNil() ? Value(core::random(rt, 999999)) : textId);
    }
    putDefault(d, n::tipType, Value("point"));
    putDefault(d, n::tipSide, Value("center"));
    putDefault(d, n::maxLineCount, Value(4.0));
    const Value width = d->get(n::labelWidth);
    const double base = width.isNumber() ? width.asNumber() : rt.global(n::defaultMessageBalloonWidth).asNumber(0);
    put(d, n::labelWidth, Value(base * phoneScale(rt)));
    if (const TablePtr content = d->get(n::content).asTable()) {
        // The caller's setup is copied before its defaults are filled in.
        TablePtr own = core::copy(content);
        putDefault(own, n::y, Value(10.0));
        putDefault(own, n::class_, Value(n::Sprite));
        put(d, n::content, Value(own));
    }
    put(d, n::color0, readColor(rt, d->get(n::color0)));
    put(d, n::color1, readColor(rt, d->get(n::color1)));
    const bool jagged = d->get(n::style) == Value("jagged");
    putDefault(d, n::topPadding, Value(jagged ? 45.0 : 25.0));
    putDefault(d, n::sidePadding, Value(jagged ? 45.0 : 20.0));
    putDefault(d, n::bottomPadding, Value(jagged ? 45.0 : 20.0));
    const Value size = d->get(n::textSize);
    put(d, n::textSize, Value((size.isNumber() ? size.asNumber() : kDefaultTextSize) * textFactor));
    put(d, n::offset, Value(readOffset(d->get(n::offset))));
    return d;
}

TablePtr balloonSetup(const TablePtr& desc) {
    TablePtr setup = Table::make();
    put(setup, n::class_, Value(n::BalloonDialog));
    put(setup, n::dialogId, desc->get(n::dialogId));
    put(setup, n::anchor, Value("top"));
    for (const core::Name* key : {&n::topPadding, &n::sidePadding, &n::bottomPadding, &n::textId}) put(setup, *key, desc->get(*key));
    putPassed(setup, desc);
    put(setup, n::style, orDefault(desc, n::style, Value("default")));

    TablePtr label = Table::make();
    put(label, n::class_, Value(n::TypeLabel));
    put(label, n::name, Value("message"));
    put(label, n::text, desc->get(n::text));
    put(label, n::maxWidth, desc->get(n::labelWidth));
    put(label, n::wrapStyle, Value("word"));
    putLook(label, desc, Value(0.0), Value(0.0));
    put(label, n::anchor, orDefault(desc, n::anchor, Value("top")));
    put(label, n::x, desc->get(n::labelX));
    put(label, n::textSize, desc->get(n::textSize));
    put(setup, n::children, Value(Table::list({Value(label)})));
    return setup;
}

TablePtr smsBalloonSetup(core::Runtime& rt, const TablePtr& desc) {
    Value sender = lookUpText(rt, desc->get(n::avatarNameID));
    if (sender.isNil()) sender = desc->get(n::avatarName);
    Value message = desc->get(n::text);
    if (message.isNil()) message = lookUpText(rt, desc->get(n::textId));
    const std::string name = textOf(rt, sender) + ": ";

    TablePtr setup = Table::make();
    put(setup, n::class_, Value(n::SmsBalloonDialog));
    put(setup, n::dialogId, desc->get(n::dialogId));
    put(setup, n::anchor, Value("topleft"));
    put(setup, n::topPadding, Value(20.0));
    put(setup, n::sidePadding, Value(65.0));
    put(setup, n::bottomPadding, Value(0.0));
    putPassed(setup, desc);
    put(setup, n::style, orDefault(desc, n::style, Value("sms")));

    TablePtr avatar = Table::of({{Value(n::class_), Value(n::Sprite)},
                                 {Value(n::name), Value("avatar")},
                                 {Value(n::anchor), Value("topleft")},
                                 {Value(n::x), Value(19.0)},
                                 {Value(n::y), Value(32.0)}});
    put(avatar, n::image, desc->get(n::avatarImage));
    put(avatar, n::scale, Value(0.8));

    auto smsLabel = [&](const char* labelName, std::string text, Value color0, Value color1) {
        TablePtr label = Table::make();
        put(label, n::class_, Value(n::Label));
        put(label, n::name, Value(labelName));
        put(label, n::text, Value(std::move(text)));
        put(label, n::maxWidth, Value(desc->get(n::labelWidth).asNumber() - 145));
        put(label, n::wrapStyle, Value("word"));
        putLook(label, desc, std::move(color0), std::move(color1));
        put(label, n::anchor, Value("topleft"));
        put(label, n::x, Value(134.0));
        put(label, n::y, Value(16.0));
        put(label, n::textSize, desc->get(n::textSize));
        return label;
    };
    TablePtr messageLabel = smsLabel("message", name + textOf(rt, message), Value(16777215.0), Value(16717512.0));
    // The name lies over the start of the message in its own colours.
    TablePtr nameLabel = smsLabel("avatarName", name, Value(11990271.0), Value(27058.0));
    put(nameLabel, n::color0, Value(11990271.0));
    put(nameLabel, n::color1, Value(27058.0));
    put(setup, n::children, Value(Table::list({Value(avatar), Value(messageLabel), Value(nameLabel)})));
    return setup;
}

TablePtr yesNoDescription(core::Runtime& rt, const Value& desc) {
    TablePtr d = descriptionTable(desc);
    const double s = phoneScale(rt);
    putDefault(d, n::spacing, Value(200.0));
    if (d->get(n::content).isNil()) {
        const double spacing = d->get(n::spacing).asNumber(200);
        put(d, n::content, Value(Table::of({{Value(n::y), Value(25 * s)},
                                            {Value(n::children), Value(Table::list({Value(yesNoButton(rt, "yes", spacing / 2, s)),
                                                                                     Value(yesNoButton(rt, "no", -spacing / 2, s))}))}})));
    }
    put(d, n::bottomPadding, Value(90 * s));
    put(d, n::onTaskSkip, clickOnSkip("no"));
    return d;
}

TablePtr okDescription(core::Runtime& rt, const Value& desc) {
    TablePtr d = descriptionTable(desc);
    const double s = phoneScale(rt);
    if (d->get(n::content).isNil()) {
        TablePtr ok = withPreset(rt, "btn", {{Value(n::class_), Value(n::Button)},
                                             {Value(n::name), Value("ok")},
                                             {Value(n::anchor), Value("top")},
                                             {Value(n::scale), Value(s)},
                                             {Value(n::label), Value(questionLabel(rt, "yes_label", "BTN_OK"))}});
        put(d, n::content, Value(Table::of({{Value(n::y), Value(-25 * s)}, {Value(n::children), Value(Table::list({Value(ok)}))}})));
    }
    put(d, n::bottomPadding, Value(90 * s));
    put(d, n::onTaskSkip, clickOnSkip("ok"));
    return d;
}

TablePtr createMessageDialogDescription(core::Runtime& rt, const Value& desc) {
    TablePtr d = completeDescription(rt, desc, phoneTextFactor(rt, false));
    return Table::of({{Value(n::def), Value(balloonSetup(d))}, {Value(n::desc), Value(d)}});
}

}  // namespace atelier::game
