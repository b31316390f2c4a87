/*
 * Turns a loose message description, given as a table or an object, into the setup tables from
 * which balloons are built. `descriptionTable` makes a table that may be changed, the yes/no and
 * OK variants add buttons and a skip action, and `completeDescription` fills in defaults and
 * applies the phone factors. `balloonSetup` and `smsBalloonSetup` then lay out the balloon and its
 * children, and count on a completed description. Presets, texts and phone settings come from the
 * runtime's globals.
 */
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

// Only nil counts as missing; a false, a 0 or an empty text set by the caller is kept.
void putDefault(const TablePtr& t, const core::Str& key, Value v) {
    if (t->get(key).isNil()) t->set(key, std::move(v));
}

Value orDefault(const TablePtr& t, const core::Str& key, Value fallback) {
    Value v = t->get(key);
    return v.isNil() ? fallback : v;
}

// "" is no colour; a text in braces is a value literal.
Value readColor(core::Runtime& rt, const Value& v) {
    // Numbers, tables and nil pass through untouched. A literal that does not parse becomes nil,
    // and `putLook` then uses its default colour.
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
        // Each coordinate is looked up on its own, by name and then by position: {x = 5} gives 5,
        // 0 and the list {7, 3} gives 7, 3. A bare 12 gives 12, 0, and a value of another kind
        // gives 0, 0.
        x = t->get(n::x);
        if (x.isNil()) x = t->get(1);
        if (x.isNil()) x = 0.0;
        y = t->get(n::y);
        if (y.isNil()) y = t->get(2);
        if (y.isNil()) y = 0.0;
    } else if (v.isNumber()) {
        x = v;
    }
    return Table::of({{n::x, x}, {n::y, y}});
}

// A preset from `setups` with the node's own keys laid over it.
TablePtr withPreset(core::Runtime& rt, const core::Name& preset, std::initializer_list<std::pair<Value, Value>> own) {
    const Value setups = rt.global(n::setups);
    const TablePtr base = setups.isTable() ? setups.asTable()->get(preset).asTable() : TablePtr();
    // The preset is shared by everything that uses it, so the node's keys go over a copy. Without
    // such a preset the node's own keys are all there is.
    TablePtr t = base ? core::copy(base) : Table::make();
    return core::copy_into(t, Table::of(own));
}

TablePtr questionLabel(core::Runtime& rt, const char* name, const char* textId) {
    return withPreset(rt, n::outline, {{n::class_, n::Label},
                                       {n::name, name},
                                       {n::color0, kQuestionLabelColor0},
                                       {n::color1, kQuestionLabelColor1},
                                       {n::textId, textId},
                                       {n::textSize, 40.0}});
}

TablePtr yesNoButton(core::Runtime& rt, const core::Name& name, double x, double s) {
    const std::string labelName = name.str() + "_label";
    // A button with a name other than `yes` gets the "no" text.
    const char* textId = name == n::yes ? "BTN_YES" : "BTN_NO";
    // The label is built first and laid in as one of the button's own keys, so it replaces a label
    // from the preset. With `s` at 1.5 the button sits at y = 75 with scale 1.5, while its height
    // stays 100.
    return withPreset(rt, n::silent_btn, {{n::class_, n::Button},
                                          {n::name, name},
                                          {n::anchor, n::center},
                                          {n::height, 100.0},
                                          {n::x, x},
                                          {n::y, 50 * s},
                                          {n::scale, s},
                                          {n::label, questionLabel(rt, labelName.c_str(), textId)}});
}

// The skip of a question: a click on the balloon's button of that name.
Value clickOnSkip(const core::Name& button) {
    // The name is captured by value because the function runs long after this call. The button is
    // looked up at that moment, and a balloon without it makes the skip do nothing.
    return Value(core::makeFunction(n::onTaskSkip, [button](const Values& a) -> Values {
        auto* balloon = core::arg(a, 0).as<host::GameNode>();
        host::GameNode* node = balloon ? balloon->getChild(button) : nullptr;
        if (!node) return {};
        return node->call(n::onClick);
    }));
}

// The label keys both balloon kinds share: font, colours and alphas.
void putLook(const TablePtr& label, const TablePtr& desc, Value color0, Value color1) {
    label->set(n::font, orDefault(desc, n::font, "saffrel_content_small"));
    // The description's colours win over the ones passed in, which are only fallbacks.
    label->set(n::color0, orDefault(desc, n::color0, std::move(color0)));
    label->set(n::color1, orDefault(desc, n::color1, std::move(color1)));
    label->set(n::alpha0, orDefault(desc, n::alpha0, 1.0));
    label->set(n::alpha1, orDefault(desc, n::alpha1, 0.0));
    label->set(n::alpha2, 0.0);
    label->set(n::alpha3, 0.0);
}

// The balloon keys both kinds pass on from the description.
void putPassed(const TablePtr& setup, const TablePtr& desc) {
    for (const core::Name* key : {&n::choiceId, &n::tipType, &n::customTip, &n::tipSide, &n::tipX, &n::maxLineCount}) {
        setup->set(*key, desc->get(*key));
    }
    // The one key that changes its name on the way from description to setup.
    setup->set(n::restrictScreenPosition, desc->get(n::restrict_));
    for (const core::Name* key : {&n::doPopIn, &n::doPopOut, &n::content, &n::offset, &n::onTaskSkip}) {
        setup->set(*key, desc->get(*key));
    }
}

// Nil has to become an empty text here, before `toText` sees it.
std::string textOf(core::Runtime& rt, const Value& v) { return v.isNil() ? std::string() : rt.toText(v); }

Value lookUpText(core::Runtime& rt, const Value& id) {
    const Value texts = rt.global(n::texts);
    // Without an id or a table of texts the result is nil, which leaves the caller free to try its
    // next source.
    if (id.isNil() || !texts.isTable()) return {};
    return texts.asTable()->get(id);
}

}  // namespace

TablePtr descriptionTable(const Value& desc) {
    // A copy, so the defaults and scaled sizes written later do not end up in the caller's table.
    // A value that is neither table nor object gives an empty table.
    if (const TablePtr& t = desc.asTable()) return core::copy(t);
    TablePtr out = Table::make();
    core::Object* o = desc.asObject();
    if (!o) return out;
    // All of the object's own fields are taken, even those outside the key list; the list serves
    // only to ask for values the object gets from elsewhere, and own fields win.
    if (const TablePtr& own = o->ownFieldsIfAny()) own->forEach([&](const Value& k, const Value& v) { out->set(k, v); });
    for (const core::Name* key : kDescriptionKeys) {
        if (out->has(*key)) continue;
        // Methods of the object's class are not description keys.
        Value v = o->get(*key);
        if (!v.isNil() && !v.isFunction()) out->set(*key, std::move(v));
    }
    return out;
}

double phoneScale(core::Runtime& rt) { return rt.global(n::isPhone).truthy() ? kPhoneFactor : 1; }

double phoneTextFactor(core::Runtime& rt, bool ordinaryBalloon) {
    if (!rt.global(n::isPhone).truthy()) return 1;
    // An ordinary balloon follows the `phoneTextSize` global and the other kinds keep the fixed
    // 1.5. Off the phone both use 1.
    return ordinaryBalloon ? rt.global(n::phoneTextSize).asNumber(kPhoneFactor) : kPhoneFactor;
}

// Must run once per description, because it multiplies `labelWidth` and `textSize` in place: with
// a factor of 1.5 a size of 32 becomes 48, and a second pass would make it 72.
TablePtr completeDescription(core::Runtime& rt, const Value& desc, double textFactor) {
    TablePtr d = descriptionTable(desc);
    if (d->get(n::text).isNil()) putDefault(d, n::textId, "");
    // Comes after the `textId` default, since the id is taken from there. A description with a
    // text but no `textId` gets a random number instead.
    if (d->get(n::dialogId).isNil()) {
        const Value textId = d->get(n::textId);
        d->set(n::dialogId, textId.isNil() ? Value(core::random(rt, 999999)) : textId);
    }
    putDefault(d, n::tipType, "point");
    putDefault(d, n::tipSide, n::center);
    putDefault(d, n::maxLineCount, 4.0);
    const Value width = d->get(n::labelWidth);
    // A width of 300 becomes 450 on a phone. A width that is no number gives way to the global
    // default, or to 0 when that is no number either.
    const double base = width.isNumber() ? width.asNumber() : rt.global(n::defaultMessageBalloonWidth).asNumber(0);
    d->set(n::labelWidth, base * phoneScale(rt));
    if (const TablePtr content = d->get(n::content).asTable()) {
        // The caller's setup is copied before its defaults are filled in.
        TablePtr own = core::copy(content);
        putDefault(own, n::y, 10.0);
        putDefault(own, n::class_, n::Sprite);
        d->set(n::content, own);
    }
    d->set(n::color0, readColor(rt, d->get(n::color0)));
    d->set(n::color1, readColor(rt, d->get(n::color1)));
    // A jagged balloon gets 45 on the three paddings, others 25 on top and 20 elsewhere; a padding
    // the caller set stays as it is.
    const bool jagged = d->get(n::style) == Value("jagged");
    putDefault(d, n::topPadding, jagged ? 45.0 : 25.0);
    putDefault(d, n::sidePadding, jagged ? 45.0 : 20.0);
    putDefault(d, n::bottomPadding, jagged ? 45.0 : 20.0);
    const Value size = d->get(n::textSize);
    // A size that is no number counts as missing, so with a factor of 1.5 it ends up as 32 * 1.5 =
    // 48.
    d->set(n::textSize, (size.isNumber() ? size.asNumber() : kDefaultTextSize) * textFactor);
    // From here on the offset is a table with both x and y, whatever form it came in.
    d->set(n::offset, readOffset(d->get(n::offset)));
    return d;
}

// Reads widths, paddings and sizes without defaults of its own, so the description has to come
// from `completeDescription`.
TablePtr balloonSetup(const TablePtr& desc) {
    TablePtr setup = Table::make();
    setup->set(n::class_, n::BalloonDialog);
    setup->set(n::dialogId, desc->get(n::dialogId));
    setup->set(n::anchor, n::top);
    for (const core::Name* key : {&n::topPadding, &n::sidePadding, &n::bottomPadding, &n::textId}) setup->set(*key, desc->get(*key));
    putPassed(setup, desc);
    setup->set(n::style, orDefault(desc, n::style, n::default_));

    TablePtr label = Table::make();
    label->set(n::class_, n::TypeLabel);
    label->set(n::name, "message");
    // Only a literal text goes to the label; a `textId` travels on the setup itself, whereas the
    // SMS balloon looks its text up while it is built.
    label->set(n::text, desc->get(n::text));
    label->set(n::maxWidth, desc->get(n::labelWidth));
    label->set(n::wrapStyle, "word");
    putLook(label, desc, 0.0, 0.0);
    // The description's anchor places the label; the balloon's own is fixed to the top above.
    label->set(n::anchor, orDefault(desc, n::anchor, n::top));
    label->set(n::x, desc->get(n::labelX));
    label->set(n::textSize, desc->get(n::textSize));
    setup->set(n::children, Table::list({label}));
    return setup;
}

TablePtr smsBalloonSetup(core::Runtime& rt, const TablePtr& desc) {
    // For the sender the looked-up text wins over the literal name; for the message it is the
    // other way round, and the id is tried only without a literal text.
    Value sender = lookUpText(rt, desc->get(n::avatarNameID));
    if (sender.isNil()) sender = desc->get(n::avatarName);
    Value message = desc->get(n::text);
    if (message.isNil()) message = lookUpText(rt, desc->get(n::textId));
    const std::string name = textOf(rt, sender) + ": ";

    TablePtr setup = Table::make();
    setup->set(n::class_, n::SmsBalloonDialog);
    setup->set(n::dialogId, desc->get(n::dialogId));
    setup->set(n::anchor, "topleft");
    // These paddings are fixed to suit the avatar layout, so those of the description have no
    // effect here.
    setup->set(n::topPadding, 20.0);
    setup->set(n::sidePadding, 65.0);
    setup->set(n::bottomPadding, 0.0);
    putPassed(setup, desc);
    setup->set(n::style, orDefault(desc, n::style, "sms"));

    TablePtr avatar = Table::of({{n::class_, n::Sprite},
                                 {n::name, "avatar"},
                                 {n::anchor, "topleft"},
                                 {n::x, 19.0},
                                 {n::y, 32.0}});
    avatar->set(n::image, desc->get(n::avatarImage));
    avatar->set(n::scale, 0.8);

    auto smsLabel = [&](const char* labelName, std::string text, Value color0, Value color1) {
        TablePtr label = Table::make();
        label->set(n::class_, n::Label);
        label->set(n::name, labelName);
        label->set(n::text, std::move(text));
        // A width of 450 leaves 305 for the text, which starts at x = 134, right of the avatar.
        // The width must be a number by now, as completion makes it.
        label->set(n::maxWidth, desc->get(n::labelWidth).asNumber() - 145);
        label->set(n::wrapStyle, "word");
        putLook(label, desc, std::move(color0), std::move(color1));
        label->set(n::anchor, "topleft");
        label->set(n::x, 134.0);
        label->set(n::y, 16.0);
        label->set(n::textSize, desc->get(n::textSize));
        return label;
    };
    // The message repeats the name, as in "Boss: Hello", and the second label holds just "Boss: ".
    // Font, size, width and position are the same for both, so the two names coincide; a change to
    // one label's layout must be made to both.
    TablePtr messageLabel = smsLabel("message", name + textOf(rt, message), 16777215.0, 16717512.0);
    // The name lies over the start of the message in its own colours.
    TablePtr nameLabel = smsLabel("avatarName", name, 11990271.0, 27058.0);
    // Set again because `putLook` lets the description's colours win, which would give the name
    // the colours of the message.
    nameLabel->set(n::color0, 11990271.0);
    nameLabel->set(n::color1, 27058.0);
    setup->set(n::children, Table::list({avatar, messageLabel, nameLabel}));
    return setup;
}

TablePtr yesNoDescription(core::Runtime& rt, const Value& desc) {
    TablePtr d = descriptionTable(desc);
    const double s = phoneScale(rt);
    putDefault(d, n::spacing, 200.0);
    // A caller's own content replaces the buttons, but the skip below still looks for one named
    // `no`.
    if (d->get(n::content).isNil()) {
        const double spacing = d->get(n::spacing).asNumber(200);
        // With a spacing of 200, yes goes to x = 100 and no to x = -100. The spacing is not scaled
        // for phones, unlike the y position, which goes from 25 to 37.5.
        d->set(n::content, Table::of({{n::y, 25 * s},
                                      {n::children, Table::list({yesNoButton(rt, n::yes, spacing / 2, s), yesNoButton(rt, n::no, -spacing / 2, s)})}}));
    }
    // Replaces even a padding the caller gave, to leave room for the buttons: 90, or 135 on a
    // phone. `completeDescription` keeps it, as it fills only nil paddings.
    d->set(n::bottomPadding, 90 * s);
    d->set(n::onTaskSkip, clickOnSkip(n::no));
    return d;
}

TablePtr okDescription(core::Runtime& rt, const Value& desc) {
    TablePtr d = descriptionTable(desc);
    const double s = phoneScale(rt);
    // As with yes/no, the caller's content is kept, and then needs a button named `ok` for the
    // skip to have an effect.
    if (d->get(n::content).isNil()) {
        TablePtr ok = withPreset(rt, n::btn, {{n::class_, n::Button},
                                              {n::name, n::ok},
                                              {n::anchor, n::top},
                                              {n::scale, s},
                                              {n::label, questionLabel(rt, "yes_label", "BTN_OK")}});
        d->set(n::content, Table::of({{n::y, -25 * s}, {n::children, Table::list({ok})}}));
    }
    d->set(n::bottomPadding, 90 * s);
    d->set(n::onTaskSkip, clickOnSkip(n::ok));
    return d;
}

TablePtr createMessageDialogDescription(core::Runtime& rt, const Value& desc) {
    // False selects the fixed phone factor, so the `phoneTextSize` global plays no part here.
    TablePtr d = completeDescription(rt, desc, phoneTextFactor(rt, false));
    // Both entries come from the same completed table, so the sizes in `desc` are already scaled
    // and match those in `def`.
    return Table::of({{n::def, balloonSetup(d)}, {n::desc, d}});
}

}  // namespace atelier::game
