#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The keyed description of a speech balloon (`MessageDialogDescription`) and the setups built
// from it. A description is a table or an object (a message task passes itself); it is always
// read into a fresh table, so the caller's stays as it was.

// A one-level copy of a description; an object gives its own fields and the description keys
// it answers to. Anything else gives an empty table.
core::TablePtr descriptionTable(const core::Value& desc);

// The factor a balloon's text size takes on phones: `phoneTextSize` (default 1.5) for ordinary
// balloons, 1.5 for the others; 1 on other devices.
double phoneTextFactor(core::Runtime& rt, bool ordinaryBalloon);
// 1.5 on phones, else 1: the scale of question buttons and of label widths.
double phoneScale(core::Runtime& rt);

// The completion every balloon kind shares: text id, dialog id, tip, line count, label width,
// content, colours, paddings by style, text size and offset point.
core::TablePtr completeDescription(core::Runtime& rt, const core::Value& desc, double textFactor);

// The "BalloonDialog" setup of a completed description, without an owner.
core::TablePtr balloonSetup(const core::TablePtr& desc);
// The "SmsBalloonDialog" setup of a completed description, without an owner.
core::TablePtr smsBalloonSetup(core::Runtime& rt, const core::TablePtr& desc);

// Copies of a description set up as a yes/no or an OK question (content, bottom padding, skip).
core::TablePtr yesNoDescription(core::Runtime& rt, const core::Value& desc);
core::TablePtr okDescription(core::Runtime& rt, const core::Value& desc);

// {def = the ordinary balloon setup, desc = the completed description}.
core::TablePtr createMessageDialogDescription(core::Runtime& rt, const core::Value& desc);

}  // namespace atelier::game
