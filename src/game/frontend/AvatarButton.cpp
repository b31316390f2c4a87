/*
 * Builds a selectable button out of child nodes and keeps their pictures and texts in step with
 * its own state. The init step reads the setup with defaults, then creates the background, avatar,
 * name and level label. The later setters find these children again by name, so the names given at
 * creation tie the two halves together. The selected flag and the two stored background images are
 * shared by init and the selection setter.
 */
#include "game/frontend/AvatarButton.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// A null setup and a nil entry both give the fallback, while an explicit false is kept, because
// only nil counts as absent.
Value setupOr(const TablePtr& setup, const char* key, Value fallback) {
    const Value v = setup ? setup->get(Value(key)) : Value();
    return v.isNil() ? fallback : v;
}

}  // namespace

// Slots outside the range are clamped: 0 gives the picture ending in 1, and 9 the one ending in 5.
std::string AvatarButton::avatarImage(int slot) { return "images/gui/screen_start/avatar_" + std::to_string(std::clamp(slot, 1, 5)); }

std::string AvatarButton::avatarNameId(int slot) { return "AVATAR_NAME_" + std::to_string(std::clamp(slot, 1, 5)); }

void AvatarButton::init(const TablePtr& setup) {
    Button::init(setup);
    backgroundActive_ = setupOr(setup, "backgroundActive", Value("images/gui/screen_start/avatar_background_selected"));
    backgroundInactive_ = setupOr(setup, "backgroundInactive", Value("images/gui/screen_start/avatar_background_regular"));
    id = static_cast<int>(setupOr(setup, "id", Value(1)).asInt(1));
    selected = setupOr(setup, "selected", Value(false)).truthy();
    // The image is chosen from `selected` here because `setSelected` returns early when the flag
    // does not change, and so would not correct a wrong first picture.
    newChild(Table::of({{"class", "BorderSprite"}, {"name", "avatar_background"}, {"image", selected ? backgroundActive_ : backgroundInactive_}, {"width", 344},
                        {"height", 344}, {"border", 48}, {"anchor", "center"}}));
    newChild(Table::of({{"class", "Sprite"}, {"name", "avatar"}, {"image", setupOr(setup, "avatarImage", Value("images/gui/screen_start/avatar_1"))}, {"anchor", "center"}}));
    newChild(Table::of({{"class", "Label"}, {"name", "avatar_name"}, {"font", "fonts/saffrel_content"}, {"textSize", 45}, {"y", 82.5}, {"color0", "white"},
                        {"color1", setupOr(setup, "labelColor", Value("white"))}, {"textId", setupOr(setup, "avatarTextId", Value("AVATAR_NAME_1"))},
                        {"anchor", "center"}}));
    newChild(Table::of({{"class", "Sprite"}, {"name", "avatar_level_blimp"}, {"image", "images/gui/screen_start/avatar_level_blimp"}, {"x", -120}, {"y", -120},
                        {"anchor", "center"},
                        {"children", Table::list({Value(Table::of({{"class", "Label"}, {"name", "level_label"}, {"font", "fonts/saffrel_number_large"},
                                                                   {"textSize", 40}, {"textId", "SAVE_SLOT_LEVEL_FMT"}, {"anchor", "center"}}))})}}));
    // Stands until `updateLevel` supplies a number.
    setText(getChild(n::level_label), "1");
    reseted = false;
}

void AvatarButton::setSelected(bool on) {
    if (on == selected) return;
    selected = on;
    // If the background child is missing or is not a sprite, the flag is still stored and only the
    // picture change is skipped.
    if (auto* background = dynamic_cast<host::Sprite*>(getChild(n::avatar_background))) {
        background->setImage((selected ? backgroundActive_ : backgroundInactive_).asStr());
    }
}

// The cast drops the fraction, so 12.0 and 12.7 both show as 12.
void AvatarButton::updateLevel(double level) { setText(getChild(n::level_label), std::to_string(static_cast<long long>(level))); }

// The id keeps the slot as given, while the picture and the name id are clamped; slot 3 gives id
// 3, `avatar_3` and `AVATAR_NAME_3`.
void AvatarButton::updateProfileId(int slot) {
    id = slot;
    if (auto* avatar = dynamic_cast<host::Sprite*>(getChild(n::avatar))) avatar->setImage(core::Str(avatarImage(slot)));
    setTextId(getChild(n::avatar_name), avatarNameId(slot));
}

void AvatarButton::bind(core::ClassBuilder<AvatarButton>& b) {
    using T = AvatarButton;
    b.field<&T::id>("id");
    b.field<&T::selected>("selected");
    b.field<&T::reseted>("reseted");
    b.method<&T::setSelected>("setSelected");
    b.method<&T::updateLevel>("updateLevel");
    b.method<&T::updateProfileId>("updateProfileId");
}

}  // namespace atelier::game
