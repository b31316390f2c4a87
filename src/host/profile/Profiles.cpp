/*
 * Keeps the profiles of all slots in memory, owns them, and mirrors them to a save folder when
 * there is one. Opening reads the index and then each slot, fills the active slot if it is empty,
 * and publishes that profile as the global `player`. Later code reaches profiles through the
 * active slot number, so a change of that number or of the object in the active slot has to be
 * followed by publish(). Saving goes by the slot that holds a profile, not by the id the profile
 * carries.
 */
#include "host/profile/Profiles.hpp"

#include "core/Table.hpp"
#include "host/profile/profileNames.hpp"
#include "host/profile/saveFields.hpp"
#include "host/settings/SaveFolder.hpp"
#include "host/settings/saveCodec.hpp"

namespace atelier::host {

using core::arg;
using core::Table;
using core::Value;
using core::Values;

Profiles::Profiles(core::Runtime& runtime) : runtime_(runtime), log_(runtime.service<Log>()), clock_(std::make_shared<SystemClock>()) {}

Profiles::~Profiles() {
    // The global must not outlive the profile it names.
    runtime_.setGlobal(profileNames::player, Value());
}

void Profiles::install() {
    runtime_.defineFunction("Brim.players", [this](const Values&) -> Values { return {Value(players())}; });
    runtime_.defineFunction("Brim.resetPlayer", [this](const Values& a) -> Values {
        resetPlayer(checkedSlot(arg(a, 0)));
        return {};
    });
}

int Profiles::checkedSlot(const Value& id) {
    if (!id.isInteger() || id.asInt() < 1 || id.asInt() > kSlots) throw core::Error("No profile slot " + id.describe() + " (slots are 1 to 5)");
    return static_cast<int>(id.asInt());
}

std::unique_ptr<Player> Profiles::create(int id) {
    std::unique_ptr<core::Object> made = runtime_.registry().build(profileNames::MirtPlayer, nullptr);
    auto* player = core::objectCast<Player>(made.get());
    if (!player) throw core::Error("the class MirtPlayer does not make player profiles");
    // Ownership moves to `out` only after the cast has succeeded; an object of the wrong class is
    // still owned by `made` and freed when the error is raised.
    made.release();
    std::unique_ptr<Player> out(player);
    out->id = id;
    out->attach(this);
    return out;
}

std::unique_ptr<Player> Profiles::load(int id) {
    // Made before reading, so a class problem is raised as one and never taken for a bad save.
    std::unique_ptr<Player> candidate = create(id);
    const auto source = folder_->read(fileOf(id), [&](const std::string& text) {
        const core::TablePtr saved = decodeSave(text, "profile");
        // A candidate is missing here only when an earlier call of this reader failed and dropped
        // it.
        if (!candidate) candidate = create(id);
        try {
            candidate->restore(saved);
        } catch (...) {
            candidate.reset();  // half restored: the next try starts afresh
            throw;
        }
        // Set again after the restore, so the id matches the slot whatever the saved data held.
        candidate->id = id;
    });
    if (source == SaveFolder::Source::None) return nullptr;
    return candidate;
}

void Profiles::open(std::shared_ptr<SaveFolder> folder) {
    folder_ = std::move(folder);
    // Set before publish() below, which calls active(): with the flag still false, active() would
    // call open() again without end.
    opened_ = true;
    for (auto& s : slots_) s.reset();
    activeId_ = 1;
    if (folder_) {
        // A number outside 1 to 5 raises before the assignment, so activeId_ then keeps the 1 set
        // above.
        folder_->read(kIndexFile, [&](const std::string& text) { activeId_ = checkedSlot(Value(readWhole(decodeSave(text, "profiles"), "active", 1))); });
        for (int id = 1; id <= kSlots; ++id) slots_[static_cast<std::size_t>(id - 1)] = load(id);
    }
    auto& activeSlot = slots_[static_cast<std::size_t>(activeId_ - 1)];
    // The active slot must hold a profile from here on, since active() dereferences it without a
    // check. The other slots may stay empty.
    if (!activeSlot) activeSlot = create(activeId_);
    publish();
}

Player& Profiles::active() {
    if (!opened_) open(nullptr);
    return *slots_[static_cast<std::size_t>(activeId_ - 1)];
}

Player* Profiles::slot(int id) const { return id >= 1 && id <= kSlots ? slots_[static_cast<std::size_t>(id - 1)].get() : nullptr; }

void Profiles::publish() { runtime_.setGlobal(profileNames::player, Value(static_cast<const core::Object*>(&active()))); }

void Profiles::changePlayer(int id) {
    checkedSlot(Value(id));
    // This may open the profiles, which clears every slot, so it has to come before the target
    // slot is looked at.
    Player& outgoing = active();
    // Choosing the slot that is already active skips this save, but the index is still written and
    // the listeners still run.
    if (id != activeId_) save(outgoing);
    auto& target = slots_[static_cast<std::size_t>(id - 1)];
    if (!target) target = create(id);
    activeId_ = id;
    saveIndex();
    publish();
    log_.record("profile.changed", std::to_string(id));
    // Listeners run last, when the global and the index already name the new profile.
    for (const auto& listener : listeners_) listener();
}

void Profiles::resetPlayer(int id) {
    checkedSlot(Value(id));
    // Opening comes first because open() clears the slots and would drop a profile put there
    // before it.
    if (!opened_) open(nullptr);
    slots_[static_cast<std::size_t>(id - 1)] = create(id);
    save(*slots_[static_cast<std::size_t>(id - 1)]);
    if (id == activeId_) publish();
    log_.record("profile.reset", std::to_string(id));
}

int Profiles::slotOf(const Player& player) const {
    // Compares addresses, not ids: a profile outside the slots gives 0 even if its id says 2.
    for (int id = 1; id <= kSlots; ++id) {
        if (slots_[static_cast<std::size_t>(id - 1)].get() == &player) return id;
    }
    return 0;
}

bool Profiles::save(Player& player) {
    const int slot = slotOf(player);
    if (slot == 0) {
        log_.record("profile.notSaved", std::to_string(player.id), "the profile's slot holds another profile");
        return false;
    }
    player.id = slot;
    // Without a folder, keeping the profile in its slot counts as saved.
    if (!folder_) {
        log_.record("profile.saved", std::to_string(slot), "in memory");
        return true;
    }
    // An error raised while the profile is gathered, encoded or written ends as a log entry and
    // false, so callers such as changePlayer carry on.
    try {
        return folder_->write(fileOf(slot), encodeSave(runtime_, "profile", player.save()));
    } catch (const std::exception& e) {
        log_.record("save.failed", folder_->pathOf(fileOf(slot)).string(), e.what());
        return false;
    }
}

void Profiles::saveIndex() {
    if (folder_) folder_->write(kIndexFile, encodeSave(runtime_, "profiles", Table::of({{"active", activeId_}})));
}

core::TablePtr Profiles::players() const {
    core::TablePtr list = Table::make();
    for (const auto& p : slots_) {
        // Empty slots leave no gap, so a place in the list is not a slot number: with slots 1 and
        // 3 filled, the second entry has id 3.
        if (!p) continue;
        const LevelInfo furthest = LevelInfo::from(Value(p->unlockedLevel()));
        list->append(Table::of({{"id", p->id}, {"season", furthest.seasonID}, {"chapter", furthest.chapterID}, {"level", furthest.levelID}}));
    }
    return list;
}

}  // namespace atelier::host
