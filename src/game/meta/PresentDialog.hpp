#pragma once

#include <array>
#include <vector>

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// Opens the player's small and big presents: each opening takes one present and deals three
// reward cards, each drawn from the present's reward table and granted (and saved) at once; the
// cards are then turned one by one, or all by Reveal. The open buttons come back once every card
// is turned, enabled while a present of their size is left.
class PresentDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    static constexpr int kSmall = 0;
    static constexpr int kBig = 1;
    static constexpr int numberOfCards = 3;

    void init(const core::TablePtr& setup) override;
    void setup();
    void onShow() override;
    void onMouseLeftDown();

    // The steps of an opening, in their order.
    void openPresent(int kind);
    bool UpdatePresentButtonImage(int kind, std::int64_t count);
    void AnimateCards(int kind);
    void CreateReward(host::GameNode& card, int kind);
    void FinalizeReward(const std::string& tag, std::int64_t amount, host::GameNode& card);
    void CardClick(int index);
    bool CheckIfAllCardsRevealed() const;
    void FadeOpenButtons(int direction);
    void FadeButton(host::GameNode& button, int direction, double delayMs, bool enable);
    void AnimatePresents();
    void revealAll();
    void closeClicked();

    bool hasTutorial = false;
    // The dealt cards (0 to 2); none between openings.
    std::vector<host::GameNode*> cards() const;
    host::GameNode* openButton(int kind) const;
    host::GameNode* presentReveal() const;

    static core::TablePtr description(core::Runtime& rt);
    static core::TablePtr cardBlueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<PresentDialog>& b);

private:
    struct Portrait {
        const char* image;
        bool used = false;
    };
    host::GameNode* presentNode(int kind) const;
    double panelWidth() const;

    std::vector<core::ObjectRef> cards_;
    std::array<Portrait, 5> portraits_{{{"images/gui/RewardsScreen/velissaloading_anxious"},
                                        {"images/gui/RewardsScreen/velissaloading_laugh"},
                                        {"images/gui/RewardsScreen/velissaloading_smile"},
                                        {"images/gui/RewardsScreen/velissaloading_smirk"},
                                        {"images/gui/RewardsScreen/velissaloading_stunned"}}};
};

}  // namespace atelier::game
