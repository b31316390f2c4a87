/*
 * Holds the names by which the shop code refers to classes, blueprints, child nodes and table
 * entries. The C++ identifier matters only to the compiler; the quoted text is what lookups use,
 * so changing it changes what is found, and data that spells the same name must change with it.
 */
#include "game/shop/shopNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::shopNames {

// Lower priorities are constructed first, and objects without the attribute come after those that
// have one, so ordinary static initialisers in the program can already use these names. A name
// added without the attribute would lose that guarantee.
[[gnu::init_priority(1000)]] const Name ShopDialog{"ShopDialog"};
[[gnu::init_priority(1000)]] const Name UpgradeCard{"UpgradeCard"};
// Differs from the class name above only in the case of its first letter; the two are separate
// keys and cannot be swapped.
[[gnu::init_priority(1000)]] const Name upgradeCard{"upgradeCard"};
[[gnu::init_priority(1000)]] const Name lockedCard{"lockedCard"};
[[gnu::init_priority(1000)]] const Name upgradeBottomDiscounted{"upgradeBottomDiscounted"};
[[gnu::init_priority(1000)]] const Name upgradeBottomFull{"upgradeBottomFull"};
[[gnu::init_priority(1000)]] const Name recommendedBanner{"recommendedBanner"};
[[gnu::init_priority(1000)]] const Name CustomeizeDialog{"CustomeizeDialog"};
[[gnu::init_priority(1000)]] const Name FirstDressCustomizeDialog{"FirstDressCustomizeDialog"};
[[gnu::init_priority(1000)]] const Name customizeProduct{"customizeProduct"};
[[gnu::init_priority(1000)]] const Name ScrollPanel{"ScrollPanel"};
[[gnu::init_priority(1000)]] const Name unlockDay{"unlockDay"};
[[gnu::init_priority(1000)]] const Name isProduct{"isProduct"};
[[gnu::init_priority(1000)]] const Name removeLevelPostfix{"removeLevelPostfix"};
[[gnu::init_priority(1000)]] const Name bought{"bought"};
[[gnu::init_priority(1000)]] const Name maxCustomization{"maxCustomization"};
[[gnu::init_priority(1000)]] const Name iconScale{"iconScale"};
[[gnu::init_priority(1000)]] const Name topBar{"topBar"};
[[gnu::init_priority(1000)]] const Name topBarSprite{"topBarSprite"};
[[gnu::init_priority(1000)]] const Name bottomBar{"bottomBar"};
[[gnu::init_priority(1000)]] const Name button_photo{"button_photo"};
[[gnu::init_priority(1000)]] const Name button_store{"button_store"};
[[gnu::init_priority(1000)]] const Name button_products{"button_products"};
[[gnu::init_priority(1000)]] const Name money_field{"money_field"};
[[gnu::init_priority(1000)]] const Name money_label{"money_label"};
[[gnu::init_priority(1000)]] const Name overlay{"overlay"};
[[gnu::init_priority(1000)]] const Name upgradesPanel{"upgradesPanel"};
[[gnu::init_priority(1000)]] const Name chapter_name_label{"chapter_name_label"};
[[gnu::init_priority(1000)]] const Name bg{"bg"};
// The fallback for `customizationBtn`. The form with an id is spelled out separately in
// UpgradeCard.cpp, so a change here does not reach it.
[[gnu::init_priority(1000)]] const Name customize{"customize"};
[[gnu::init_priority(1000)]] const Name card_bottom{"card_bottom"};
[[gnu::init_priority(1000)]] const Name price_label{"price_label"};
// Sought under the card's bottom part when no child there is called `buy_button_` plus the card's
// id; that prefix is also a literal of its own.
[[gnu::init_priority(1000)]] const Name buy_button{"buy_button"};
[[gnu::init_priority(1000)]] const Name buy_sprite{"buy_sprite"};
[[gnu::init_priority(1000)]] const Name recommendedNode{"recommended"};
[[gnu::init_priority(1000)]] const Name types{"types"};
// The identifier differs from the text: `VariantSlots` looks for a child called "frame", not
// "frameNode".
[[gnu::init_priority(1000)]] const Name frameNode{"frame"};
[[gnu::init_priority(1000)]] const Name button_accept{"button_accept"};
[[gnu::init_priority(1000)]] const Name bg_top{"bg_top"};
[[gnu::init_priority(1000)]] const Name determineFirstDressCustomizations{"determineFirstDressCustomizations"};

}  // namespace atelier::game::shopNames
