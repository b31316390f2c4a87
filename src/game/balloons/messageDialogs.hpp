#pragma once

#include <utility>

#include "core/Runtime.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {

// The balloon operations of a level object, the owner: showing each kind of balloon, the set-up
// with its click routing, and the balloons it keeps in `messageDialogs` by dialog id. Sibling
// operations are reached through the owner by name, so an owner's own replacement is what runs.

core::Value showMessageDialog(host::GameNode& owner, const core::Value& desc);
core::Value showSmsMessageDialog(host::GameNode& owner, const core::Value& desc);
core::Value showYesNoMessage(host::GameNode& owner, const core::Value& desc);
core::Value showOkMessage(host::GameNode& owner, const core::Value& desc);
core::Value showInputMessage(host::GameNode& owner, const core::Value& desc);

// Routes the balloon's clicks, keeps it, shows and names it, lets the owner place it.
core::Value setupBalloonDialog(host::GameNode* owner, host::GameNode& balloon, const core::Value& desc);

// The kept balloons, made when absent.
core::TablePtr messageDialogsOf(host::GameNode& owner);
// {balloon, id}: by balloon (its key, else its `dialogId`) or by text id; nothing for anything else.
std::pair<core::Value, core::Value> getMessageDialogAndId(host::GameNode& owner, const core::Value& balloonOrId);
// The balloon kept under an id, a description's `dialogId` or `textId`; nil when none.
core::Value findMessageDialog(host::GameNode& owner, const core::Value& balloonOrIdOrDesc);
void removeMessageDialog(host::GameNode& owner, const core::Value& balloonOrId, bool alsoSameId = true);
void hideMessageDialog(host::GameNode& owner, const core::Value& balloonOrId, bool alsoSameId = true, double delay = 0);
void hideAllMessageDialogs(host::GameNode& owner, double delay = 0);

}  // namespace atelier::game
