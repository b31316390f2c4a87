#pragma once

#include "core/Str.hpp"
#include "game/shop/shopNames.hpp"

// Names the meta-game screens read and build by, interned once (with the shop's).
namespace atelier::game::metaNames {
using namespace game::shopNames;
using core::Name;

inline const Name saveToDisk{"saveToDisk"};

// the abilities screen
inline const Name AbilitiesDialog{"AbilitiesDialog"};
inline const Name abilities{"abilities"};
inline const Name AbilityNode{"AbilityNode"};
inline const Name ability_node{"ability_node"};
inline const Name FloaterThrowCopy{"FloaterThrowCopy"};
inline const Name heroAbilities{"heroAbilities"};
inline const Name abilitiesParent{"abilitiesParent"};
inline const Name close_button{"close_button"};
inline const Name skillpoints_label{"skillpoints_label"};
inline const Name upgrade_button{"upgrade_button"};
inline const Name heart_button{"heart_button"};
inline const Name buyAbility{"buyAbility"};
inline const Name descriptions{"descriptions"};
inline const Name trophy{"trophy"};

// the achievements screen
inline const Name AchievementsDialog{"AchievementsDialog"};
inline const Name achievements{"achievements"};
inline const Name achievement_panel{"achievement_panel"};
inline const Name achievement_unlock{"achievement_unlock"};
inline const Name list_panel{"list_panel"};
inline const Name exit_button{"exit_button"};
inline const Name game_service_button{"game_service_button"};
inline const Name present_collected_popup{"present_collected_popup"};
inline const Name achievement_title{"achievement_title"};
inline const Name achievement_description{"achievement_description"};
inline const Name achievement_icon{"achievement_icon"};
inline const Name achievement_icon_check{"achievement_icon_check"};
inline const Name progressBar{"progressBar"};
inline const Name achievement_progress_label{"achievement_progress_label"};
inline const Name button_collect{"button_collect"};
inline const Name button_collect_bg{"button_collect_bg"};
inline const Name present_icon{"present_icon"};
inline const Name collect_label{"collect_label"};
inline const Name currentProgress{"currentProgress"};
inline const Name targetProgress{"targetProgress"};
inline const Name achieved{"achieved"};
inline const Name isRewardCollected{"isRewardCollected"};
inline const Name setRewardCollected{"setRewardCollected"};
inline const Name appsflyerID{"appsflyerID"};
inline const Name isPlayStore{"isPlayStore"};
inline const Name isiOS{"isiOS"};

// the presents screen
inline const Name PresentDialog{"PresentDialog"};
inline const Name PresentCard{"PresentCard"};
inline const Name SmallPresent{"SmallPresent"};
inline const Name BigPresent{"BigPresent"};
inline const Name PresentReveal{"PresentReveal"};
inline const Name PresentImage{"PresentImage"};
inline const Name PresentCounter{"PresentCounter"};
inline const Name ButtonClose{"ButtonClose"};
inline const Name rewardCards{"rewardCards"};
inline const Name Image{"Image"};
inline const Name RewardImage{"RewardImage"};
inline const Name BackImage{"BackImage"};
inline const Name revealed{"revealed"};
inline const Name enabled{"enabled"};
inline const Name presentRewardTable{"presentRewardTable"};
inline const Name smallPresent{"smallPresent"};
inline const Name bigPresent{"bigPresent"};
inline const Name chance{"chance"};
inline const Name value{"value"};
inline const Name min{"min"};
inline const Name max{"max"};
inline const Name rewardTag{"rewardTag"};
inline const Name coin{"coin"};

// the daily challenges
inline const Name DailyChallengeDialog{"DailyChallengeDialog"};
inline const Name DailyBox{"DailyBox"};
inline const Name DailyBoxReward{"DailyBoxReward"};
inline const Name DailyBackground{"DailyBackground"};
inline const Name Counter{"Counter"};
inline const Name ValueLabel{"Value"};
inline const Name dailyChallengeTable{"dailyChallengeTable"};

// the login calendar
inline const Name DailyRewardsDialog{"DailyRewardsDialog"};
inline const Name DailyRewardBackground{"DailyRewardBackground"};
inline const Name DailyRewardTable{"DailyRewardTable"};
inline const Name portrait{"portrait"};
inline const Name days{"days"};
inline const Name dailyReward{"dailyReward"};
inline const Name ray{"ray"};
inline const Name index{"index"};

// the booster store and purchase
inline const Name BoostStoreDialog{"BoostStoreDialog"};
inline const Name boost_store{"boost_store"};
inline const Name boost_store_button{"boost_store_button"};
inline const Name BuyBoosterDialog{"BuyBoosterDialog"};
inline const Name buy_booster{"buy_booster"};
inline const Name boosts{"boosts"};
inline const Name levelBoosts{"levelBoosts"};
inline const Name boost_buttons_container{"boost_buttons_container"};
inline const Name boost_description_title{"boost_description_title"};
inline const Name boost_description_text{"boost_description_text"};
inline const Name boost_icon{"boost_icon"};
inline const Name boost_amount_container{"boost_amount_container"};
inline const Name buy_button_image{"buy_button_image"};
inline const Name beam_parent{"beam_parent"};
inline const Name button_sheen_FX{"button_sheen_FX"};
inline const Name border{"border"};
inline const Name isUnlocked{"isUnlocked"};
inline const Name defaultWidth{"defaultWidth"};
inline const Name defaultX{"defaultX"};
inline const Name contentWidthOffset{"contentWidthOffset"};
inline const Name onBuyCallback{"onBuyCallback"};
inline const Name booster_sprite{"booster_sprite"};
inline const Name booster_label{"booster_label"};
inline const Name booster_buy_count{"booster_buy_count"};
inline const Name button_minus{"button_minus"};
inline const Name button_plus{"button_plus"};
inline const Name buy_button_icon{"buy_button_icon"};
inline const Name buy_button_text{"buy_button_text"};
inline const Name buy_button_sheen{"buy_button_sheen"};

// diamonds
inline const Name BuyDiamondsDialog{"BuyDiamondsDialog"};
inline const Name buy_diamonds{"buy_diamonds"};
inline const Name diamond_buy_button{"diamond_buy_button"};
inline const Name diamondsStoreData{"diamondsStoreData"};
inline const Name diamondReward{"diamondReward"};
inline const Name price{"price"};
inline const Name currencyCode{"currencyCode"};
inline const Name buy_buttons_container{"buy_buttons_container"};
inline const Name buy_diamonds_img{"buy_diamonds_img"};
inline const Name buy_diamonds_label{"buy_diamonds_label"};
inline const Name buy_currency_label{"buy_currency_label"};
inline const Name diamond_count{"diamond_count"};
inline const Name coin_count{"coin_count"};
inline const Name yes_no{"yes_no"};
inline const Name BuyDiamondsWithCoinsDialog{"BuyDiamondsWithCoinsDialog"};
inline const Name buy_diamonds_with_coins{"buy_diamonds_with_coins"};
inline const Name ExchangeDiamondsDialog{"ExchangeDiamondsDialog"};
inline const Name exchange_diamonds{"exchange_diamonds"};
inline const Name diamond_exchange_button{"diamond_exchange_button"};
inline const Name diamondToCoinsExchange{"diamondToCoinsExchange"};
inline const Name diamondPrice{"diamondPrice"};
inline const Name diamonds{"diamonds"};
inline const Name coins{"coins"};
inline const Name diamondCount{"diamondCount"};
inline const Name coinCount{"coinCount"};
inline const Name buttonSheenFX{"buttonSheenFX"};
inline const Name moneyIcon{"moneyIcon"};
inline const Name diamond{"diamond"};
inline const Name exchange_buttons_container{"exchange_buttons_container"};
inline const Name exchange_img_coins{"exchange_img_coins"};
inline const Name exchange_label_coins{"exchange_label_coins"};
inline const Name exchange_label_diamonds{"exchange_label_diamonds"};
}  // namespace atelier::game::metaNames
