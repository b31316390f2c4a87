#pragma once

#include "core/Str.hpp"
#include "core/names.hpp"
#include "host/keys.hpp"

// The keys the node classes read from setups and tables, the hooks they call by name and the
// classes they build, interned once.
namespace atelier::host::nodeNames {
using namespace host::keys;
using core::Name;
inline const Name Button{"Button"};
inline const Name Label{"Label"};
inline const Name Switch{"Switch"};

inline const Name a{"a"};
inline const Name b{"b"};
inline const Name bottom{"bottom"};
inline const Name color0{"color0"};
inline const Name color1{"color1"};
inline const Name downScale{"downScale"};
inline const Name font{"font"};
inline const Name g{"g"};
inline const Name hasHighlightFrame{"hasHighlightFrame"};
inline const Name hasPressedDownFrame{"hasPressedDownFrame"};
inline const Name label{"label"};
inline const Name onEndReached{"onEndReached"};
inline const Name overheadSign{"overheadSign"};
inline const Name parent{"parent"};
inline const Name onMouseLeftDown{"onMouseLeftDown"};
inline const Name onMouseLeftUp{"onMouseLeftUp"};
inline const Name onMouseMoved{"onMouseMoved"};
inline const Name onMouseOut{"onMouseOut"};
inline const Name r{"r"};
inline const Name scrollNode{"scrollNode"};
inline const Name soundId{"soundId"};
inline const Name stage{"stage"};
inline const Name textSize{"textSize"};
inline const Name top{"top"};
inline const Name valueChanged{"valueChanged"};
inline const Name contentHeight{"contentHeight"};
inline const Name leaderboardItemUI{"leaderboardItemUI"};
inline const Name onSpinFinish{"onSpinFinish"};
inline const Name place{"place"};
}  // namespace atelier::host::nodeNames
