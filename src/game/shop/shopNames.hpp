#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the chapter shop and the variant dialogs read and build by, interned once.
namespace atelier::game::shopNames {
using namespace game::keys;
using core::Name;

// registries, classes, dialogs and blueprints
inline const Name dialogs{"dialogs"};
inline const Name ShopDialog{"ShopDialog"};
inline const Name shopDialog{"shopDialog"};
inline const Name UpgradeCard{"UpgradeCard"};
inline const Name upgradeCard{"upgradeCard"};
inline const Name lockedCard{"lockedCard"};
inline const Name upgradeBottomDiscounted{"upgradeBottomDiscounted"};
inline const Name upgradeBottomFull{"upgradeBottomFull"};
inline const Name recommendedBanner{"recommendedBanner"};
inline const Name CustomeizeDialog{"CustomeizeDialog"};
inline const Name customizeDialog{"customizeDialog"};
inline const Name FirstDressCustomizeDialog{"FirstDressCustomizeDialog"};
inline const Name firstDressCustomizeDialog{"firstDressCustomizeDialog"};
inline const Name customizeProduct{"customizeProduct"};
inline const Name ScrollPanel{"ScrollPanel"};

// the shop data
inline const Name upgradesv2{"upgradesv2"};
inline const Name unlockDay{"unlockDay"};
inline const Name isProduct{"isProduct"};
inline const Name prices{"prices"};
inline const Name maxLevel{"maxLevel"};
inline const Name recommended{"recommended"};
inline const Name removeLevelPostfix{"removeLevelPostfix"};
inline const Name bought{"bought"};
inline const Name maxCustomization{"maxCustomization"};
inline const Name iconScale{"iconScale"};

// nodes of the dialog and its cards
inline const Name topBar{"topBar"};
inline const Name topBarSprite{"topBarSprite"};
inline const Name bottomBar{"bottomBar"};
inline const Name button_close{"button_close"};
inline const Name button_photo{"button_photo"};
inline const Name button_store{"button_store"};
inline const Name button_products{"button_products"};
inline const Name button_play{"button_play"};
inline const Name money_field{"money_field"};
inline const Name money_label{"money_label"};
inline const Name overlay{"overlay"};
inline const Name upgradesPanel{"upgradesPanel"};
inline const Name productsPanel{"productsPanel"};
inline const Name chapter_name_label{"chapter_name_label"};
inline const Name bg{"bg"};
inline const Name header{"header"};
inline const Name description{"description"};
inline const Name customize{"customize"};
inline const Name stars{"stars"};
inline const Name icon{"icon"};
inline const Name card_bottom{"card_bottom"};
inline const Name bottom{"bottom"};
inline const Name price_label{"price_label"};
inline const Name buy_button{"buy_button"};
inline const Name buy_sprite{"buy_sprite"};
inline const Name recommendedNode{"recommended"};
inline const Name types{"types"};
inline const Name frameNode{"frame"};
inline const Name button_accept{"button_accept"};
inline const Name bg_top{"bg_top"};

// the tutorial runner of the front end, when there is one
inline const Name UITutorial{"UITutorial"};
inline const Name canStartTutorial{"canStartTutorial"};
inline const Name storeTutorial{"storeTutorial"};
inline const Name unlockedLevel{"unlockedLevel"};
inline const Name scenes{"scenes"};
inline const Name splashTransition{"splashTransition"};
inline const Name open{"open"};
inline const Name closeOnEscape{"closeOnEscape"};
inline const Name determineFirstDressCustomizations{"determineFirstDressCustomizations"};
}  // namespace atelier::game::shopNames
