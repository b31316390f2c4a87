/*
 * Builds and fills one slot in a layout of player profiles. The blueprint gives a slot its
 * background, an empty picture and a hidden level blimp; init finds those children by name, and
 * setup fills them from a description table. setup never hides the blimp again or removes the name
 * label it adds, so it suits a slot fresh from the blueprint.
 */
#include "game/frontend/ProfileSlotButton.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/frontend/AvatarButton.hpp"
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

constexpr double kSlotSize = 344;
// Negative, so neighbouring slots overlap: the step from one to the next is 344 - 70 = 274.
constexpr double kSlotSpacing = -70;
// Works out to (344 - 40) / 2 - 22.5 - 47 = 82.5, below the slot's centre.
constexpr double kLabelY = (kSlotSize - 40) / 2 - 22.5 - 47;
// The name's text size: none of the slot's users gives one, so the avatar button's is taken.
constexpr double kLabelSize = 45;
// One outline colour per avatar id, read at id - 1, so the ids 1 to 5 that setup allows need
// exactly five entries.
constexpr double kOutlines[] = {13977227, 2591672, 3892737, 15892747, 540777};

}  // namespace

void ProfileSlotButton::registerBlueprint(core::Runtime& rt) {
    // The globals are copies of the constants. The blueprint and setup read the constants
    // themselves, so changing a global later moves nothing here.
    rt.setGlobal(n::SlotUISize, Value(kSlotSize));
    rt.setGlobal(n::SlotUISpacing, Value(kSlotSpacing));
    rt.setGlobal(n::SlotUILabelY, Value(kLabelY));
    rt.ensureTable("blueprints")
        ->set("ProfileSlotButton",
              Table::of({{"class", "ProfileSlotButton"},
                         {"width", kSlotSize},
                         {"height", kSlotSize},
                         {"anchor", "center"},
                         {"children", Table::list({Value(Table::of({{"class", "BorderSprite"}, {"name", "slotBackground"}, {"image", "images/gui/screen_start/avatar_background_regular"},
                                                                    {"width", kSlotSize}, {"height", kSlotSize}, {"border", 48}, {"anchor", "center"}})),
                                                   Value(Table::of({{"class", "Sprite"}, {"name", "slotAvatar"}, {"anchor", "center"}})),
                                                   Value(Table::of({{"class", "Sprite"}, {"name", "slotLevel"}, {"image", "images/gui/screen_start/avatar_level_blimp"},
                                                                    {"x", -0.35 * kSlotSize}, {"y", -0.35 * kSlotSize}, {"visible", false}, {"anchor", "center"},
                                                                    {"children", Table::list({Value(Table::of({{"class", "Label"}, {"name", "slotLevelLabel"},
                                                                                                               {"font", "fonts/saffrel_number_large"}, {"textSize", 40},
                                                                                                               {"anchor", "center"}}))})}}))})}}));
}

// The names must match the blueprint's children. setup casts the kept values on each use and skips
// the background, picture or blimp if its cast fails.
void ProfileSlotButton::init(const TablePtr& setupTable) {
    Button::init(setupTable);
    background_ = childValue(*this, "slotBackground");
    avatar_ = childValue(*this, "slotAvatar");
    level_ = childValue(*this, "slotLevel");
    levelLabel_ = childValue(*this, "slotLevelLabel");
}

void ProfileSlotButton::setup(const Value& descValue) {
    const TablePtr desc = descValue.asTable();
    if (!desc) return;
    core::Runtime& rt = runtime();
    const double index = desc->get(n::index).asNumber(0);
    // With two rows, indices 0 to 2 stay on top at x 0, 274 and 548, while 3 and 4 go to x 172 and
    // 446 at y 314.
    if (desc->get(n::twoRows).truthy() && index > 2) {
        setPosition({(kSlotSize + kSlotSpacing) * (index - 3) + 172, kSlotSize - 30});
    } else {
        setPosition({(kSlotSize + kSlotSpacing) * index, 0});
    }
    // A nil level leaves the blimp hidden; a level of 0 is not nil and is shown. Without a format
    // string in `texts`, the bare number is printed.
    if (const Value level = desc->get(n::level); !level.isNil()) {
        if (auto* blimp = level_.as<host::GameNode>()) blimp->setVisible(true);
        const TablePtr texts = rt.global(n::texts).asTable();
        const Value format = texts ? texts->get(Value("SAVE_SLOT_LEVEL_FMT")) : Value();
        setText(levelLabel_.as<host::GameNode>(), host::formatText(format.isString() ? format.asString() : "%d", {level}));
    }
    if (desc->get(n::selected).truthy()) {
        if (auto* back = background_.as<host::Sprite>()) back->setImage(core::Str("images/gui/screen_start/avatar_background_selected"));
    }
    auto* avatar = avatar_.as<host::Sprite>();
    const Value slot = desc->get(n::avatarIndex);
    // An empty slot has no number here; it gets the plus picture and no name label.
    if (!slot.isNumber()) {
        if (avatar) avatar->setImage(core::Str("images/gui/screen_start/avatar_plus"));
        return;
    }
    // The clamp keeps both the picture and the kOutlines index in range: 0 becomes 1 and 9 becomes
    // 5.
    const int id = std::clamp(static_cast<int>(slot.asInt(1)), 1, 5);
    if (avatar) avatar->setImage(core::Str(AvatarButton::avatarImage(id)));
    const TablePtr texts = rt.global(n::texts).asTable();
    const Value name = texts ? texts->get(Value(AvatarButton::avatarNameId(id))) : Value();
    // A name missing from `texts` falls back to its text id, so the label is not left blank.
    newChild(Table::of({{"class", "Label"}, {"name", "slotLabel"}, {"y", kLabelY}, {"color0", "white"}, {"color1", kOutlines[id - 1]}, {"font", "fonts/saffrel_content"},
                        {"textSize", kLabelSize}, {"text", name.isString() ? name : Value(AvatarButton::avatarNameId(id))}, {"anchor", "center"}}));
}

void ProfileSlotButton::bind(core::ClassBuilder<ProfileSlotButton>& b) { b.method<&ProfileSlotButton::setup>("setup"); }

}  // namespace atelier::game
