/*
 * Makes the profile classes known to the runtime's registry, tying each C++ type to the name
 * scripts use and to the name of its parent. Profiles builds its players by name through the same
 * registry, so this has to run before the first profile is made.
 */
#include "host/profile/profileClasses.hpp"

#include "host/profile/AchievementManager.hpp"
#include "host/profile/ExperienceManager.hpp"
#include "host/profile/HeroAbilityManager.hpp"
#include "host/profile/HintManager.hpp"
#include "host/profile/MirtPlayer.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/profile/UpgradeManager.hpp"

namespace atelier::host {

void registerProfileClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    // Each parent defined here comes before the classes that name it: keep ProfileManager ahead of
    // the managers and Player ahead of MirtPlayer.
    reg.defineEngineClass<ProfileManager>("ProfileManager", "LuaObject");
    reg.defineEngineClass<TutorialManager>("TutorialManager", "ProfileManager");
    reg.defineEngineClass<AchievementManager>("AchievementManager", "ProfileManager");
    reg.defineEngineClass<ExperienceManager>("ExperienceManager", "ProfileManager");
    reg.defineEngineClass<HeroAbilityManager>("HeroAbilityManager", "ProfileManager");
    reg.defineEngineClass<UpgradeManager>("UpgradeManager", "ProfileManager");
    reg.defineEngineClass<HintManager>("HintManager", "ProfileManager");
    reg.defineEngineClass<Player>("Player", "LuaObject");
    reg.defineEngineClass<MirtPlayer>("MirtPlayer", "Player");
}

}  // namespace atelier::host
