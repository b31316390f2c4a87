#pragma once

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

// The base of the player's managers: each keeps a part of the profile and writes it as data.
class Player;

class ProfileManager : public core::Object {
public:
    using Object::Object;

    // The profile the manager belongs to (null while it is being made).
    Player* player() const { return player_; }
    void setPlayer(Player* p) { player_ = p; }

    // The manager's part of the save: literals and tables only.
    virtual core::TablePtr save() const;
    // Takes a saved part back; raises an error naming the bad value.
    virtual void restore(const core::TablePtr& saved);

    static void bind(core::ClassBuilder<ProfileManager>& b);

private:
    Player* player_ = nullptr;
};

}  // namespace atelier::host
