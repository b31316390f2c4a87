#pragma once

#include "host/nodes/Button.hpp"

namespace atelier::game {

class ProgressBar;

// The map's heroine button: her experience level on a badge and the experience of the level
// being filled in a bar, which fills (800 experience a second) from what was shown before the
// latest gains up to what she has now, raising the level once per threshold crossed; a pulsing
// arrow shows while an ability can be bought with the skill points.
class HeroButton : public host::Button {
public:
    using Button::Button;

    int maxLevel = 0;
    int level = 1;
    double xpToNextLevel = 0;
    double currentXp = 0;
    double targetXp = 0;
    bool animated = false;

    void init(const core::TablePtr& setup) override;
    bool canStartXpAnimation();
    // One frame of the fill; true when the fill is over.
    bool updateXp(double dt);
    bool tryLevelUp();
    void updateProgress();
    void updateSkillArrow();
    void updateOnMaxLevel();

    static void bind(core::ClassBuilder<HeroButton>& b);

private:
    core::Object* experience() const;
    // The entry of `experiencePerLevel` at a position (from 1), clamped to the table.
    double experienceAt(int position) const;
    ProgressBar* bar() const;
};

}  // namespace atelier::game
