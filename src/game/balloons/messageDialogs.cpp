/*
 * Shows speech balloons on an owner node, keeps them by dialog id and routes their clicks. A show
 * function completes the description, builds a child node from it and passes both to the set-up
 * step, which installs the click handler, replaces a balloon already kept under the id and shows
 * the new one. The owner's `messageDialogs` table is the shared state that lookup, hiding and
 * removal work on. Where one operation needs another, several steps ask the owner by name first,
 * so a replacement there joins the same flow.
 */
#include "game/balloons/messageDialogs.hpp"

#include <vector>

#include "core/protocol.hpp"
#include "game/balloons/balloonNames.hpp"
#include "game/balloons/messageDialogDescription.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/level/levelHelpers.hpp"

namespace atelier::game {

namespace n = balloonNames;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

// A sibling operation through the owner (its own replacement first), or the C++ one for a
// node that does not carry the balloon operations.
template <class F>
Value viaOwner(host::GameNode& owner, const core::Str& op, const Values& args, F fallback) {
    // The fallback runs only when the owner lacks the operation. A nil result from the owner's own
    // version is returned as it is.
    if (core::respondsTo(owner, op)) return core::first(owner.call(op, args));
    return fallback();
}

Value build(host::GameNode& owner, const TablePtr& setup, const TablePtr& desc) {
    // The owner goes into the setup before the child is made from it. The caller gets whatever the
    // set-up step returns, so an owner's replacement also decides that result.
    setup->set(n::owner, &owner);
    host::GameNode& balloon = owner.newChild(setup);
    return viaOwner(owner, n::setupBalloonDialog, {&balloon, desc}, [&] { return setupBalloonDialog(&owner, balloon, desc); });
}

// What a click on a balloon needs; the owner and the balloon are held weakly.
struct ClickRoute {
    core::Runtime* rt;
    core::ObjectRef owner;
    core::ObjectRef balloon;
    Value dialogId;
    Value task;
    Value delayBeforeHide;
};

// A target that does not answer the operation counts as not having handled the click, just like
// one whose result is falsy.
bool asked(core::Runtime& rt, const Value& target, const core::Str& op, Values args) {
    return answers(target, op) && core::first(callOn(rt, target, op, std::move(args))).truthy();
}

// The task, the owner, the level and the event are asked in turn; an unhandled click becomes
// the scene's command and hides this balloon.
void routeClick(const ClickRoute& route, const Value& nodeName) {
    core::Runtime& rt = *route.rt;
    const Value owner(route.owner);
    // The first truthy answer ends the chain, so later targets do not see that click. The owner is
    // called without itself as third argument, which the other three receive.
    bool handled = asked(rt, route.task, n::onMessageClick, {nodeName, route.dialogId, owner});
    if (!handled) handled = asked(rt, owner, n::onMessageClick, {nodeName, route.dialogId});
    if (!handled) handled = asked(rt, rt.global(n::level), n::onMessageClick, {nodeName, route.dialogId, owner});
    if (!handled) handled = asked(rt, rt.global(n::event), n::onMessageClick, {nodeName, route.dialogId, owner});
    if (handled) return;
    const Value scene = rt.global(n::scene);
    if (answers(scene, n::cpp_handleCommand)) callOn(rt, scene, n::cpp_handleCommand, {nodeName, owner});
    if (answers(owner, n::hideMessageDialog)) {
        // The false limits hiding to this balloon; others with the same dialog id stay. The delay
        // is the one read from the description at set-up.
        callOn(rt, owner, n::hideMessageDialog, {route.balloon, false, route.delayBeforeHide});
    }
}

Value clickHandler(ClickRoute route) {
    // The route is copied into the function because the handler outlives the set-up call that
    // makes it. It returns true even when nobody handled the click, and passes a nil name when the
    // first argument is not a node.
    return Value(core::makeFunction(n::onClick, [route](const Values& a) -> Values {
        const auto* node = core::arg(a, 0).as<host::GameNode>();
        routeClick(route, node ? Value(node->name()) : Value());
        return {Value(true)};
    }));
}

// The live balloons kept, with their keys; nothing when the owner keeps none.
std::vector<std::pair<Value, host::GameNode*>> keptBalloons(const host::GameNode& owner) {
    std::vector<std::pair<Value, host::GameNode*>> out;
    const TablePtr kept = owner.get(n::messageDialogs).asTable();
    if (!kept) return out;
    // Callers walk this copy instead of the table, since hiding or removing a balloon can change
    // the table during the walk.
    kept->forEach([&](const Value& key, const Value& v) {
        if (auto* node = v.as<host::GameNode>()) out.emplace_back(key, node);
    });
    return out;
}

// The other kept balloons with the dialog id.
std::vector<std::pair<Value, host::GameNode*>> othersWithId(const host::GameNode& owner, const host::GameNode* found, const Value& id) {
    std::vector<std::pair<Value, host::GameNode*>> out;
    for (const auto& [key, node] : keptBalloons(owner)) {
        // The match is on the node's own `dialogId`, so a balloon kept under a different key is
        // found too. The key comes along because removal needs it to clear the entry.
        if (node != found && node->get(n::dialogId) == id) out.emplace_back(key, node);
    }
    return out;
}

void hideOne(host::GameNode& balloon, double delay) {
    // Hiding one balloon can run code that deletes another, so each is checked right before its
    // call.
    if (!balloon.isDeleted()) balloon.call(n::onHide, {delay});
}

}  // namespace

Value showMessageDialog(host::GameNode& owner, const Value& desc) {
    core::Runtime& rt = owner.runtime();
    // The completed table is used twice, as the source of the setup and as the description the
    // set-up step reads, so both see the same dialog id.
    const TablePtr d = completeDescription(rt, desc, phoneTextFactor(rt, true));
    return build(owner, balloonSetup(d), d);
}

Value showSmsMessageDialog(host::GameNode& owner, const Value& desc) {
    core::Runtime& rt = owner.runtime();
    const TablePtr d = completeDescription(rt, desc, phoneTextFactor(rt, false));
    return build(owner, smsBalloonSetup(rt, d), d);
}

Value showYesNoMessage(host::GameNode& owner, const Value& desc) {
    const Value d(yesNoDescription(owner.runtime(), desc));
    // The question is only prepared here. Completion and building happen in `showMessageDialog`,
    // so an owner that replaces that operation handles questions as well.
    return viaOwner(owner, n::showMessageDialog, {d}, [&] { return showMessageDialog(owner, d); });
}

Value showOkMessage(host::GameNode& owner, const Value& desc) {
    const Value d(okDescription(owner.runtime(), desc));
    return viaOwner(owner, n::showMessageDialog, {d}, [&] { return showMessageDialog(owner, d); });
}

Value showInputMessage(host::GameNode& owner, const Value& desc) {
    owner.runtime().assertion(false, "Text typing in dialog bubbles has not been implemented yet!");
    return viaOwner(owner, n::showMessageDialog, {desc}, [&] { return showMessageDialog(owner, desc); });
}

Value setupBalloonDialog(host::GameNode* owner, host::GameNode& balloon, const Value& descValue) {
    core::Runtime& rt = balloon.runtime();
    const Value desc = descValue.isNil() ? Value(core::Table::make()) : descValue;
    // The description's id wins over the balloon's own. With neither, the balloon is still shown
    // but is not kept, so no lookup by id will find it.
    Value dialogId = fieldOf(desc, n::dialogId);
    if (dialogId.isNil()) dialogId = balloon.rawget(n::dialogId);

    Value handler = fieldOf(desc, n::onClick);
    if (handler.isNil()) {
        handler = clickHandler({&rt, owner ? owner->ref() : core::ObjectRef(), balloon.ref(), dialogId, fieldOf(desc, n::task),
                                fieldOf(desc, n::delayBeforeHide)});
        // A table description receives the handler made here, bound to this owner and balloon; an
        // object description is not written to.
        if (const TablePtr& t = desc.asTable()) t->set(n::onClick, handler);
    }

    if (owner && !dialogId.isNil()) {
        const TablePtr kept = messageDialogsOf(*owner);
        const Value old = kept->get(dialogId);
        // Setting up the balloon already kept must not remove it, hence the identity test. An
        // older one is removed before the new entry is stored, because removal clears the key and
        // could otherwise wipe the new entry.
        if (old.asObject() && old.asObject() != &balloon) {
            viaOwner(*owner, n::removeMessageDialog, {old}, [&] {
                removeMessageDialog(*owner, old);
                return Value();
            });
        }
        kept->set(dialogId, &balloon);
    }

    // One handler serves all visited nodes, since it reads the clicked node's name from its
    // argument.
    traverse(balloon, [&](host::GameNode&, host::GameNode& node) {
        node.rawset(n::onClick, handler);
        return Value();
    });

    balloon.call(n::onShow);
    if (balloon.name().empty()) balloon.setName(dialogId.isNil() ? n::unnamedDialog : core::Str(rt.toText(dialogId)));

    // Placement comes last, so that the owner's calculation finds a balloon with an id already
    // kept, shown and named.
    core::callIfBound(owner, n::calcMessagePosition);
    return Value(&balloon);
}

TablePtr messageDialogsOf(host::GameNode& owner) {
    TablePtr kept = owner.get(n::messageDialogs).asTable();
    // A value that is not a table is replaced as well. The new table is stored on the owner, so
    // later calls share it.
    if (!kept) {
        kept = core::Table::make();
        owner.set(n::messageDialogs, kept);
    }
    return kept;
}

std::pair<Value, Value> getMessageDialogAndId(host::GameNode& owner, const Value& x) {
    if (const core::Object* balloon = x.asObject()) {
        // A balloon that is not kept is still returned, with its own `dialogId`, so it can be
        // hidden or removed too.
        for (const auto& [key, node] : keptBalloons(owner)) {
            if (node == balloon) return {x, key};
        }
        return {x, balloon->get(n::dialogId)};
    }
    if (!x.isString()) return {};
    for (const auto& [key, node] : keptBalloons(owner)) {
        if (key == x) return {node, x};
    }
    // Keys are tried before `dialogId` fields. With one balloon kept under "A" and another under
    // "B" whose `dialogId` is "A", asking for "A" gives the first.
    for (const auto& [key, node] : keptBalloons(owner)) {
        if (node->get(n::dialogId) == x) return {node, x};
    }
    return {Value(), x};
}

Value findMessageDialog(host::GameNode& owner, const Value& x) {
    Value id = x;
    if (x.isTable() || x.asObject()) {
        id = fieldOf(x, n::dialogId);
        if (id.isNil()) id = fieldOf(x, n::textId);
    }
    for (const auto& [key, node] : keptBalloons(owner)) {
        // Only keys are compared here, unlike in `getMessageDialogAndId`, so a node's differing
        // `dialogId` does not match.
        if (key == id) return Value(node);
    }
    return {};
}

void removeMessageDialog(host::GameNode& owner, const Value& x, bool alsoSameId) {
    const auto [found, id] = getMessageDialogAndId(owner, x);
    auto* balloon = found.as<host::GameNode>();
    if (!balloon) return;
    const TablePtr kept = owner.get(n::messageDialogs).asTable();
    std::vector<std::pair<Value, host::GameNode*>> others;
    // Collected before the first removal, whose call may run code that changes the table.
    if (alsoSameId) others = othersWithId(owner, balloon, id);
    balloon->call(n::removeFromParent);
    if (kept && !id.isNil()) kept->set(id, Value());
    for (const auto& [key, node] : others) {
        // `kept` cannot be null here, because the list is filled from that same table and stays
        // empty without it.
        kept->set(key, Value());
        node->call(n::removeFromParent);
    }
}

void hideMessageDialog(host::GameNode& owner, const Value& x, bool alsoSameId, double delay) {
    const auto [found, id] = getMessageDialogAndId(owner, x);
    auto* balloon = found.as<host::GameNode>();
    if (!balloon) return;
    hideOne(*balloon, delay);
    if (!alsoSameId) return;
    // The list is made after the first balloon's `onHide`, so it reflects what that call changed.
    // Entries are not cleared here, as they are in removal.
    for (const auto& [key, node] : othersWithId(owner, balloon, id)) hideOne(*node, delay);
}

void hideAllMessageDialogs(host::GameNode& owner, double delay) {
    for (const auto& [key, node] : keptBalloons(owner)) node->call(n::onHide, {delay});
}

}  // namespace atelier::game
