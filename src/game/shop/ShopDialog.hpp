#pragma once

#include <vector>

#include "game/shop/UpgradeCard.hpp"
#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The chapter shop, full screen: the chapter's upgrades as cards on one panel and its products on
// a second, two tabs between them, the coins, the chapter's title and, on the way into a level, a
// Play button that starts it. A card shows the price of its next level (half the data's price),
// its stars, its icon by level and variant; a purchase goes through the profile's upgrade
// manager, which takes the coins. The cheapest-ranked buyable card of each panel carries the
// recommended banner.
class ShopDialog : public host::MirtDialog {
public:
    static constexpr int CARD_STATE_LOCKED = 0;
    static constexpr int CARD_STATE_BUYABLE = 1;
    static constexpr int CARD_STATE_FULLY_UPGRADED = 2;
    static constexpr int CARD_STATE_ANIMATED = 3;

    ShopDialog(core::Runtime& rt, core::ClassInfo* cls);

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void layout() override;

    // Builds the shop of a chapter (from 1); the level number is kept and used for nothing.
    void openShop(int chapter, const core::Value& levelNumber);
    // Shows Play, which starts the level.
    void showPlayButton(const core::Value& levelInfo);
    void changeActivePanel();

    UpgradeCard* createCard(int upgradeId, const core::TablePtr& record, int level, int type, bool discount);
    UpgradeCard* createLockedCard(bool product, const core::TablePtr& record);
    UpgradeCard& addUpgradeCard(const core::Str& blueprint);
    UpgradeCard& addProductCard(const core::Str& blueprint);
    void sortCards(std::vector<core::ObjectRef>& cards);
    void createStars(UpgradeCard& card);
    void updateCardIcon(UpgradeCard& card);
    void setupDiscountedCard(UpgradeCard& card);
    void setupFullyUpgradedCard(UpgradeCard& card);
    void updateBuyCard(UpgradeCard& card);
    void onBuyClicked(UpgradeCard& card);
    void updateCardsOnBuy(const std::vector<core::ObjectRef>& cards);
    UpgradeCard* getRecomendedCard(const std::vector<core::ObjectRef>& cards, bool swap);
    UpgradeCard* updateRecomendedCard(const std::vector<core::ObjectRef>& cards, UpgradeCard* current, bool swap);
    void onCustomizeClick(UpgradeCard& card);
    void onPlayClicked();

    int chapterId = 0;
    core::Value levelNumber;
    int levelId = 0;
    bool enableDiscounts = true;
    core::ObjectRef recomendedUpgrade;
    core::ObjectRef recomendedProduct;
    core::Value levelToPlay;  // what Play starts, after `showPlayButton`

    const std::vector<core::ObjectRef>& upgrades() const { return upgrades_; }
    const std::vector<core::ObjectRef>& products() const { return products_; }
    std::vector<UpgradeCard*> cards(bool productsPanel) const;
    bool productsShown() const { return productsShown_; }
    host::GameNode* panel(bool productsPanel) const;
    host::GameNode* moneyLabel() const;

    // The price of a card's next level by the price rule.
    static double priceFor(const UpgradeCard& card);

    static core::TablePtr description(core::Runtime& rt);
    // The shop's blueprints: `upgradeCard`, `lockedCard`, `upgradeBottomDiscounted`,
    // `upgradeBottomFull`, `recommendedBanner`.
    static void addBlueprints(core::Runtime& rt);
    static void bind(core::ClassBuilder<ShopDialog>& b);

private:
    UpgradeCard& addCard(bool product, const core::Str& blueprint);
    void setChapterLabel();
    void setScrollWidths(int extraCards);
    void slideBottom(UpgradeCard& card);
    bool isRecommended(const UpgradeCard& card) const;
    void tryStoreTutorial();

    std::vector<core::ObjectRef> upgrades_;
    std::vector<core::ObjectRef> products_;
    bool productsShown_ = false;
};

}  // namespace atelier::game
