/*
 * Holds the one definition of each string key that the map uses to look up nodes, setup fields and
 * table entries. Other code shares these objects through the extern declarations in the header, so
 * each spelling is written down once, in the string here. Data is matched by that string, not by
 * the identifier.
 */
#include "game/map/mapNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::mapNames {

// Initializers with a lower number run first and those without one last, so ordinary static
// objects can already use these names. Another object with priority 1000 in a different file must
// not rely on them. A new name needs its extern line in the header too, or the const stays local
// to this file.
[[gnu::init_priority(1000)]] const Name World{"World"};
[[gnu::init_priority(1000)]] const Name additive{"additive"};
[[gnu::init_priority(1000)]] const Name blockAnimations{"blockAnimations"};
[[gnu::init_priority(1000)]] const Name canBuyAnyUpgrade{"canBuyAnyUpgrade"};
[[gnu::init_priority(1000)]] const Name chapterArt{"chapterArt"};
[[gnu::init_priority(1000)]] const Name chapterLabel{"chapterLabel"};
[[gnu::init_priority(1000)]] const Name chapters{"chapters"};
[[gnu::init_priority(1000)]] const Name choosenBorder{"choosenBorder"};
[[gnu::init_priority(1000)]] const Name count{"count"};
[[gnu::init_priority(1000)]] const Name cumulativeLevelID{"cumulativeLevelID"};
[[gnu::init_priority(1000)]] const Name endlessNodeFx{"endlessNodeFx"};
[[gnu::init_priority(1000)]] const Name exp_label{"exp_label"};
[[gnu::init_priority(1000)]] const Name getChapterUpgradesLevel{"getChapterUpgradesLevel"};
[[gnu::init_priority(1000)]] const Name hasEvent{"hasEvent"};
[[gnu::init_priority(1000)]] const Name heroButton{"heroButton"};
[[gnu::init_priority(1000)]] const Name levelText{"levelText"};
[[gnu::init_priority(1000)]] const Name lock{"lock"};
[[gnu::init_priority(1000)]] const Name lockedImage{"lockedImage"};
[[gnu::init_priority(1000)]] const Name normalBorder{"normalBorder"};
[[gnu::init_priority(1000)]] const Name number{"number"};
[[gnu::init_priority(1000)]] const Name onShopCloseCallback{"onShopCloseCallback"};
[[gnu::init_priority(1000)]] const Name plus{"plus"};
[[gnu::init_priority(1000)]] const Name prevXp{"prevXp"};
[[gnu::init_priority(1000)]] const Name shopButton{"shopButton"};
[[gnu::init_priority(1000)]] const Name skillArrow{"skillArrow"};
[[gnu::init_priority(1000)]] const Name timer{"timer"};
[[gnu::init_priority(1000)]] const Name tryAchieveNextLevel{"tryAchieveNextLevel"};
[[gnu::init_priority(1000)]] const Name unlockedImage{"unlockedImage"};

}  // namespace atelier::game::mapNames
