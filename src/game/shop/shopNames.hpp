#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the chapter shop and the variant dialogs read and build by, interned once.
namespace atelier::game::shopNames {
using namespace game::keys;
using core::Name;

// registries, classes, dialogs and blueprints
extern const Name ShopDialog;
extern const Name UpgradeCard;
extern const Name upgradeCard;
extern const Name lockedCard;
extern const Name upgradeBottomDiscounted;
extern const Name upgradeBottomFull;
extern const Name recommendedBanner;
extern const Name CustomeizeDialog;
extern const Name FirstDressCustomizeDialog;
extern const Name customizeProduct;
extern const Name ScrollPanel;

// the shop data
extern const Name unlockDay;
extern const Name isProduct;
extern const Name removeLevelPostfix;
extern const Name bought;
extern const Name maxCustomization;
extern const Name iconScale;

// nodes of the dialog and its cards
extern const Name topBar;
extern const Name topBarSprite;
extern const Name bottomBar;
extern const Name button_photo;
extern const Name button_store;
extern const Name button_products;
extern const Name money_field;
extern const Name money_label;
extern const Name overlay;
extern const Name upgradesPanel;
extern const Name chapter_name_label;
extern const Name bg;
extern const Name customize;
extern const Name card_bottom;
extern const Name price_label;
extern const Name buy_button;
extern const Name buy_sprite;
extern const Name recommendedNode;
extern const Name types;
extern const Name frameNode;
extern const Name button_accept;
extern const Name bg_top;

// the tutorial runner of the front end, when there is one
extern const Name determineFirstDressCustomizations;
}  // namespace atelier::game::shopNames
