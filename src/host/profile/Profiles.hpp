#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/profile/WallClock.hpp"
#include "host/profile/Player.hpp"

namespace atelier::host {

class SaveFolder;

struct ProfileSettings {
    // How long the player waits between two spins for the endless level.
    double endlessSpinPeriodSeconds = 24 * 3600;
    // A daily challenge stands this long before it is replaced; a refreshed one cannot be
    // refreshed again for the cool-down; after a collect its successor counts nothing for the wait.
    double dailyChallengePeriodSeconds = 24 * 3600;
    double dailyRefreshCooldownSeconds = 3 * 3600;
    double dailyCollectWaitSeconds = 0;
    // One day of the login calendar may be claimed this long after the previous one.
    double loginRewardPeriodSeconds = 24 * 3600;
};

// The five profile slots. Each stored slot is a file "profile<N>.tbl" of the save folder and the
// active slot's number is kept in "profiles.tbl"; the active profile is the global `player`.
class Profiles {
public:
    static constexpr int kSlots = 5;
    static constexpr const char* kIndexFile = "profiles.tbl";

    explicit Profiles(core::Runtime& runtime);
    ~Profiles();

    // `Brim.players()`, `Brim.resetPlayer(id)`.
    void install();

    ProfileSettings& settings() { return settings_; }
    const WallClock& clock() const { return *clock_; }
    void setClock(std::shared_ptr<WallClock> clock) { clock_ = std::move(clock); }

    // Reads every stored slot and the active slot's number from the folder (null: profiles live
    // in memory only) and makes the active profile the global `player`. Profiles are built from
    // the class registered as "MirtPlayer" at this moment, so the game's modules load first.
    void open(std::shared_ptr<SaveFolder> folder);
    bool isOpen() const { return opened_; }

    // The active profile; opens in memory first when nothing was opened.
    Player& active();
    int activeId() const { return activeId_; }
    // The slot's profile, or null when the slot holds none.
    Player* slot(int id) const;

    void changePlayer(int id);
    // A fresh profile in the slot, stored at once; when it is the active slot the global
    // `player` becomes the fresh profile.
    void resetPlayer(int id);
    // Writes a profile to its slot's file. A profile no slot holds any more (its slot was reset)
    // is refused, so it cannot overwrite the profile that replaced it.
    bool save(Player& player);
    // The slot holding the profile, or 0.
    int slotOf(const Player& player) const;

    // {id, season, chapter, level} of each stored slot's furthest level, by slot.
    core::TablePtr players() const;

    // Runs after the active profile changed (the scene tells its open dialogs).
    void addPlayerChangedListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    static std::string fileOf(int id) { return "profile" + std::to_string(id) + ".tbl"; }
    // The slot a value names; raises an error unless it is a whole number from 1 to 5.
    static int checkedSlot(const core::Value& id);

private:
    std::unique_ptr<Player> create(int id);
    std::unique_ptr<Player> load(int id);
    void publish();
    void saveIndex();

    core::Runtime& runtime_;
    Log& log_;
    ProfileSettings settings_;
    std::shared_ptr<WallClock> clock_;
    std::shared_ptr<SaveFolder> folder_;
    bool opened_ = false;
    int activeId_ = 1;
    std::array<std::unique_ptr<Player>, kSlots> slots_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace atelier::host
