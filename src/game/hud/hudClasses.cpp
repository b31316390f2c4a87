#include "game/hud/hudClasses.hpp"

#include "core/Registry.hpp"
#include "game/hud/InGameUIDialog.hpp"
#include "game/hud/hudNames.hpp"

namespace atelier::game {

namespace n = hudNames;
using core::Table;

void registerHudClasses(core::Runtime& rt) {
    rt.registry().defineGameClass<InGameUIDialog>(n::InGameUIDialog, n::Sprite);
    const core::TablePtr blueprints = rt.ensureTable("blueprints");
    blueprints->set(n::InGameUIDialog, Table::of({{n::class_, n::InGameUIDialog},
                                                  {n::name, n::InGameUIDialog},
                                                  {n::anchor, "bottomLeft"},
                                                  {"children", Table::list({Table::of({{n::class_, n::Tray}, {n::name, n::tray}})})}}));
}

}  // namespace atelier::game
