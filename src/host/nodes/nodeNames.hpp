#pragma once

#include "core/Str.hpp"
#include "core/names.hpp"
#include "host/keys.hpp"

// The keys the node classes read from setups and tables, the hooks they call by name and the
// classes they build, interned once.
namespace atelier::host::nodeNames {
using namespace host::keys;
using core::Name;
extern const Name Button;
extern const Name Label;
extern const Name Switch;

extern const Name a;
extern const Name b;
extern const Name bottom;
extern const Name color0;
extern const Name color1;
extern const Name downScale;
extern const Name font;
extern const Name g;
extern const Name hasHighlightFrame;
extern const Name hasPressedDownFrame;
extern const Name label;
extern const Name onEndReached;
extern const Name overheadSign;
extern const Name parent;
extern const Name onMouseLeftDown;
extern const Name onMouseLeftUp;
extern const Name onMouseMoved;
extern const Name onMouseOut;
extern const Name r;
extern const Name scrollNode;
extern const Name soundId;
extern const Name stage;
extern const Name textSize;
extern const Name top;
extern const Name valueChanged;
extern const Name contentHeight;
extern const Name leaderboardItemUI;
extern const Name onSpinFinish;
extern const Name place;
}  // namespace atelier::host::nodeNames
