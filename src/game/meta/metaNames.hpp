/*
 * Declares the shared name constants that the meta-game code uses as table keys and node names, so
 * a misspelt name fails to compile instead of missing at run time. Each is `extern` and needs
 * exactly one definition in a source file. The shop's names come in through the using directive,
 * which is how `metaNames::class_` resolves although it is not declared here; a name declared here
 * hides a shop name of the same spelling. Initialisers of globals in other source files should not
 * read them, as the order across files is not fixed.
 */
#pragma once

#include "core/Str.hpp"
#include "game/shop/shopNames.hpp"

// Names the meta-game screens read and build by, interned once (with the shop's).
namespace atelier::game::metaNames {
using namespace game::shopNames;
using core::Name;


// the abilities screen
extern const Name AbilitiesDialog;
extern const Name abilities;
extern const Name AbilityNode;
// Separate from `AbilityNode`: the two spellings are different constants and cannot stand in for
// each other.
extern const Name ability_node;
extern const Name FloaterThrowCopy;
extern const Name abilitiesParent;
extern const Name close_button;
extern const Name skillpoints_label;
extern const Name heart_button;
extern const Name buyAbility;
extern const Name descriptions;
extern const Name trophy;

// the achievements screen
extern const Name AchievementsDialog;
extern const Name achievements;
extern const Name achievement_panel;
extern const Name achievement_unlock;
extern const Name list_panel;
extern const Name exit_button;
extern const Name game_service_button;
extern const Name present_collected_popup;
extern const Name achievement_title;
extern const Name achievement_description;
extern const Name achievement_icon;
extern const Name achievement_icon_check;
extern const Name achievement_progress_label;
extern const Name button_collect;
extern const Name button_collect_bg;
extern const Name present_icon;
extern const Name collect_label;
extern const Name currentProgress;
extern const Name targetProgress;
extern const Name setRewardCollected;
extern const Name appsflyerID;
extern const Name isiOS;

// the presents screen
extern const Name PresentDialog;
extern const Name PresentCard;
extern const Name SmallPresent;
extern const Name BigPresent;
extern const Name PresentReveal;
extern const Name PresentImage;
extern const Name PresentCounter;
extern const Name rewardCards;
extern const Name RewardImage;
extern const Name BackImage;
extern const Name revealed;
extern const Name enabled;
extern const Name presentRewardTable;
// Spelled like the reward kind that `grant` compares with, and distinct from `SmallPresent`, which
// differs only in its first letter.
extern const Name smallPresent;
extern const Name bigPresent;
extern const Name chance;
// Qualified use, as in `n::min`, keeps this apart from `std::min`, which the helpers also call.
extern const Name min;
extern const Name max;
extern const Name rewardTag;
// The same spelling as the coin kind in `grant`.
extern const Name coin;

// the daily challenges
extern const Name DailyChallengeDialog;
extern const Name DailyBox;
extern const Name DailyBoxReward;
extern const Name DailyBackground;
extern const Name ValueLabel;
extern const Name dailyChallengeTable;

// the login calendar
extern const Name DailyRewardBackground;
extern const Name DailyRewardTable;
extern const Name portrait;
extern const Name days;
extern const Name dailyReward;
extern const Name ray;

// the booster store and purchase
extern const Name BoostStoreDialog;
extern const Name boost_store;
extern const Name boost_store_button;
extern const Name BuyBoosterDialog;
extern const Name boost_buttons_container;
extern const Name boost_description_title;
extern const Name boost_description_text;
extern const Name boost_icon;
extern const Name boost_amount_container;
extern const Name buy_button_image;
// `offerButton` gives this name to the light rays of each offer.
extern const Name beam_parent;
// The name `offerButton` gives the sheen on the plate. `buttonSheenFX` below is another constant.
extern const Name button_sheen_FX;
// The name of the slot picture inside an offer built by `offerButton`.
extern const Name border;
extern const Name isUnlocked;
extern const Name defaultWidth;
extern const Name defaultX;
extern const Name contentWidthOffset;
extern const Name booster_sprite;
extern const Name booster_label;
extern const Name booster_buy_count;
extern const Name button_minus;
extern const Name button_plus;
extern const Name buy_button_icon;
extern const Name buy_button_text;
extern const Name buy_button_sheen;

// diamonds
extern const Name BuyDiamondsDialog;
extern const Name buy_diamonds;
extern const Name diamond_buy_button;
extern const Name diamondsStoreData;
extern const Name diamondReward;
extern const Name price;
extern const Name currencyCode;
extern const Name buy_buttons_container;
extern const Name buy_diamonds_img;
extern const Name buy_diamonds_label;
extern const Name buy_currency_label;
// Not the same as `diamondCount`; `coin_count` and `coinCount` differ in the same way.
extern const Name diamond_count;
extern const Name coin_count;
extern const Name BuyDiamondsWithCoinsDialog;
extern const Name buy_diamonds_with_coins;
extern const Name ExchangeDiamondsDialog;
extern const Name exchange_diamonds;
extern const Name diamond_exchange_button;
extern const Name diamondToCoinsExchange;
extern const Name diamondPrice;
extern const Name diamondCount;
extern const Name coinCount;
extern const Name buttonSheenFX;
extern const Name moneyIcon;
extern const Name exchange_buttons_container;
extern const Name exchange_img_coins;
extern const Name exchange_label_coins;
extern const Name exchange_label_diamonds;
}  // namespace atelier::game::metaNames
