/*
 * Builds the map's scene description as plain data: nested tables whose "class" entry names a node
 * type and whose "children" entry lists the nodes inside it. Small helpers make one sprite, label,
 * effect or bar; larger builders assemble them into level nodes, buttons, chapter backgrounds and
 * finally the whole map dialog. registerMapBlueprints stores the results under fixed keys in the
 * runtime's "blueprints" and "dialogs" tables. Label and switch styles are read from the runtime's
 * setups table while the tables are being built, so that table has to be filled before
 * registration. chapterBackgroundArt stands apart: it needs no runtime and hands its tree straight
 * to the caller.
 */
#include "game/map/mapBlueprints.hpp"

#include <cmath>
#include <string>

#include "game/map/mapNames.hpp"
#include "game/scenes/sharedBlueprints.hpp"

namespace atelier::game {

namespace n = mapNames;
namespace {

using core::Table;
using core::TablePtr;
using core::Value;
using Entries = std::initializer_list<std::pair<Value, Value>>;

// Writes the extra entries into the table it was given and returns that same table, not a copy. An
// entry in `more` therefore replaces a default already set under the same key, which is how
// callers adjust position, scale or visibility. Pass only a freshly built, non-null table, or the
// change shows up wherever else that table is held.
TablePtr with(TablePtr t, Entries more) {
    for (const auto& [k, v] : more) t->set(k, v);
    return t;
}

// `name` may be null, and then no "name" key is written. `more` is applied last, so a name can
// also arrive through it, as addStars does for names it computes.
TablePtr sprite(const char* name, const char* image, Entries more = {}) {
    TablePtr t = Table::of({{"class", "Sprite"}, {"image", image}});
    if (name) t->set("name", name);
    return with(t, more);
}

// Starts from the named preset in the setups table. If setups is not a table, an empty Value goes
// to withPreset in its place and the label is still built from its class and name. The preset is
// read once, here, so a later change of the setups entry does not pick a new one for labels
// already built.
TablePtr label(core::Runtime& rt, const char* preset, const char* name, Entries more = {}) {
    const TablePtr setups = rt.global(n::setups).asTable();
    TablePtr t = withPreset(setups ? setups->get(preset) : Value(), {{"class", "Label"}, {"name", name}});
    return with(t, more);
}

// Effects loop unless `more` sets "loop" otherwise. As with sprite, a null name leaves the node
// unnamed.
TablePtr effect(const char* name, const char* library, const char* emitter, Entries more = {}) {
    TablePtr t = Table::of({{"class", "ParticleEffect"}, {"library", library}, {"emitter", emitter}, {"loop", true}});
    if (name) t->set("name", name);
    return with(t, more);
}

TablePtr list(std::initializer_list<Value> items) { return Table::list(items); }

// The five hidden sprites over a node, on an arc, filled left to right.
void addStars(core::TablePtr& children, const char* image, double scale) {
    // The stars lie on a circle of radius 110 around (0, -40), 0.45 radians apart, with star3 in
    // the middle. For i = 3 the angle is 0, giving (0, -150); for i = 1 it is -0.9, giving about
    // (-86, -108), and star5 mirrors that at x = 86. The names star1 to star5 follow the order
    // from left to right.
    for (int i = 1; i <= 5; ++i) {
        const double angle = (i - 3) * 0.45;
        // The name is put together at run time, so it goes in through the entries while the const
        // char* parameter stays null.
        children->append(Value(sprite(nullptr, image,
                                      {{"name", "star" + std::to_string(i)},
                                       {"x", 110 * std::sin(angle)},
                                       {"y", -40 - 110 * std::cos(angle)},
                                       {"scale", scale},
                                       {"visible", false}})));
    }
}

// What differs between the sorts of map node; levelNode turns one of these into a table. The rows
// in registerMapBlueprints are filled by position, so reordering the fields, above all the three
// bools at the end, would still compile but change the nodes.
struct NodeKind {
    const char* unlocked;
    const char* locked;
    const char* starImage;
    double starScale;
    int numberLabel;  // 0 none, 1 shown, 2 hidden
    bool mouse;
    bool diamond;
    bool endless;
};

// Builds the switch for one node kind and adds only the children the kind asks for. A part that is
// switched off is left out altogether, not hidden, so code looking up "mouse", "diamond", "timer"
// or "number" by name has to expect that some kinds lack it.
TablePtr levelNode(core::Runtime& rt, const NodeKind& k) {
    const TablePtr setups = rt.global(n::setups).asTable();
    // "image" starts out the same as "unlockedImage", so a node shows its unlocked look until
    // something changes it. Both pictures are kept on the node under their own keys.
    TablePtr node = withPreset(setups ? setups->get("swtch") : Value(), {{"class", "Switch"},
                                                                         {"group", 1},
                                                                         {"playSound", false},
                                                                         {"image", k.unlocked},
                                                                         {"unlockedImage", k.unlocked},
                                                                         {"lockedImage", k.locked},
                                                                         {"anchor", "center"},
                                                                         {"width", 150},
                                                                         {"height", 150}});
    TablePtr children = Table::make();
    // 1 and 2 both create the label and differ only in visibility, so a kind with 2 still has a
    // "number" child that can be filled or shown later. With 0 there is no such child.
    if (k.numberLabel > 0) children->append(Value(label(rt, "txt_outline_number", "number", {{"text", ""}, {"visible", k.numberLabel == 1}})));
    addStars(children, k.starImage, k.starScale);
    if (k.mouse) children->append(Value(sprite("mouse", "images/map_scene/node_mouse", {{"x", 60}, {"y", 45}, {"visible", false}})));
    if (k.diamond) children->append(Value(sprite("diamond", "images/map_scene/diamond_event", {{"x", -60}, {"y", 45}, {"visible", false}})));
    // The endless kind carries a timer label and a looping sparkle. The timer text is only a
    // starting value.
    if (k.endless) {
        children->append(Value(label(rt, "txt_outline_number", "timer", {{"text", "00:00:00"}, {"y", 95}})));
        children->append(Value(effect("endlessNodeFx", "particles/effectsUI", "sparklesCircleEndless")));
    }
    node->set("children", children);
    return node;
}

// The bar is always named "progressBar" unless `more` renames it, so look it up from its own
// button rather than from the whole dialog, where several exist. startClip depends on the fill
// picture: the callers here pass 225 for the large bar and 110 for the shop bar.
TablePtr progressBar(const char* back, const char* front, double startClip, Entries more = {}) {
    return with(Table::of({{"class", "ProgressBar"},
                           {"name", "progressBar"},
                           {"startClip", startClip},
                           {"endClip", 0},
                           {"back", sprite(nullptr, back, {{"anchor", "center"}})},
                           {"front", sprite(nullptr, front, {{"anchor", "center"}})}}),
                more);
}

// Returns a new table on each call, which lets worldDialog add a "y" to its own copy without
// touching the registered "heroButton" blueprint. "level_label" sits inside the round purple
// sprite, one level deeper than "exp_label", so a search of the button's direct children does not
// reach it.
TablePtr heroButton(core::Runtime& rt) {
    return Table::of({{"class", "HeroButton"},
                      {"name", "heroButton"},
                      {"scale", 0.75},
                      {"width", 500},
                      {"height", 180},
                      {"anchor", "center"},
                      {"children", list({Value(progressBar("images/map_scene/progress_large_empty", "images/map_scene/progress_large_fill", 225, {{"x", 60}})),
                                         Value(sprite(nullptr, "images/map_scene/velissa_portrait", {{"x", -180}})),
                                         Value(label(rt, "txt_number_small", "exp_label", {{"x", 60}, {"y", 50}})),
                                         Value(sprite(nullptr, "images/gui/common_components/btn_round_purple",
                                                      {{"x", -110}, {"y", 50}, {"scale", 0.5},
                                                       {"children", list({Value(label(rt, "txt_outline_number", "level_label"))})}})),
                                         Value(sprite("skillArrow", "images/gui/common_components/skill_arrow", {{"x", -230}, {"y", -60}, {"visible", false}}))})}});
}

// Used for the registered blueprint and once in each chapter background, with a separate table
// every time. Here "level_label" is a direct child of the button, unlike in heroButton.
TablePtr shopButton(core::Runtime& rt) {
    return Table::of({{"class", "ShopMapButton"},
                      {"name", "shopButton"},
                      {"width", 400},
                      {"height", 160},
                      {"anchor", "center"},
                      {"children", list({Value(Table::of({{"class", "BorderSprite"}, {"name", "shopButton_bg"}, {"image", "images/gui/dialog_level/event_field"},
                                                          {"width", 400}, {"height", 160}})),
                                         Value(sprite(nullptr, "images/map_scene/shop_logo", {{"x", -120}})),
                                         Value(progressBar("images/map_scene/progress_empty", "images/map_scene/shoplevel_fill", 110, {{"scale", 0.4}, {"x", 60}, {"y", 30}})),
                                         Value(label(rt, "txt_number_small", "level_label", {{"x", 60}, {"y", -20}})),
                                         Value(sprite("check", "images/gui/event_bar/check", {{"x", 160}, {"visible", false}}))})}});
}

// The two borders have the same size and position, and the button starts with "normalBorder" shown
// and "choosenBorder" hidden. Whoever marks a chapter as chosen has to switch both, or they
// overlap. The group is 2, apart from the level nodes' group 1.
TablePtr chapterButton(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    TablePtr button = withPreset(setups ? setups->get("swtch") : Value(),
                                 {{"class", "Switch"}, {"name", "chapter"}, {"group", 2}, {"anchor", "center"}, {"width", 320}, {"height", 180}});
    button->set("children", list({Value(Table::of({{"class", "BorderSprite"}, {"name", "normalBorder"}, {"image", "images/map_scene/chapter_btn_pink"},
                                                   {"width", 320}, {"height", 180}})),
                                  Value(Table::of({{"class", "BorderSprite"}, {"name", "choosenBorder"}, {"image", "images/map_scene/chapter_btn_blue"},
                                                   {"width", 320}, {"height", 180}, {"visible", false}})),
                                  Value(label(rt, "txt_button", "chapterLabel"))}));
    return button;
}

// A chapter background: its art container, its title frame and its shop button.
TablePtr chapterBackground(core::Runtime& rt, const char* name) {
    // The "container" sprite starts with no children. Title and number are children of the frame,
    // so they belong to its 0.75 scale, while the shop button is its sibling and does not.
    return Table::of({{"class", "Sprite"},
                      {"name", name},
                      {"anchor", "topLeft"},
                      {"children", list({Value(Table::of({{"class", "Sprite"}, {"name", "container"}})),
                                         Value(sprite(nullptr, "images/map_scene/title_frame",
                                                      {{"scale", 0.75}, {"x", 400}, {"y", 120},
                                                       {"children", list({Value(label(rt, "txt_title", "title", {{"maxWidth", 500}, {"wordWrap", true}, {"align", "center"}})),
                                                                          Value(label(rt, "txt_title_small", "number", {{"rotation", -8}, {"y", -90}}))})}})),
                                         Value(with(shopButton(rt), {{"x", 400}, {"y", 330}}))})}});
}

// A currency widget: a field with an icon, a plus sign (not on the stars) and a count.
TablePtr widget(core::Runtime& rt, const char* name, const char* icon, bool plus) {
    // The count starts as "0", and no x is set, only a shared y of 70, so the horizontal place has
    // to come from elsewhere. Without `plus` the sprite is missing rather than hidden.
    TablePtr children = list({Value(Table::of({{"class", "BorderSprite"}, {"image", "images/gui/dialog_score/value_field"}, {"width", 300}, {"height", 80}})),
                              Value(sprite(nullptr, icon, {{"x", -150}})), Value(label(rt, "txt_number_small", "count", {{"text", "0"}}))});
    if (plus) children->append(Value(sprite("plus", "images/gui/common_components/plus", {{"x", 150}})));
    return Table::of({{"class", "Button"}, {"name", name}, {"width", 300}, {"height", 80}, {"anchor", "center"}, {"y", 70}, {"children", children}});
}

// A round side button; the ones that bring news carry an exclamation mark and its sparkle.
TablePtr sideButton(const char* name, bool news) {
    // Only buttons built with `news` have the children "exclamation" and "particles", and both
    // start hidden. All side buttons get the same position (100, 100), so this table alone does
    // not spread them out.
    TablePtr children = list({Value(sprite("bg", "images/gui/common_components/btn_round_purple"))});
    if (news) {
        children->append(Value(sprite("exclamation", "images/gui/common_components/exclamation", {{"x", 50}, {"y", -50}, {"visible", false}})));
        children->append(Value(effect("particles", "particles/effectsUI", "exclamation", {{"visible", false}})));
    }
    return Table::of({{"class", "Button"}, {"name", name}, {"width", 160}, {"height", 160}, {"anchor", "center"}, {"x", 100}, {"y", 100}, {"children", children}});
}

// Left and right arrows differ only in name and flip; both start at x = 64, so the right one
// reaches its own side only once something moves it.
TablePtr arrow(const char* name, bool mirrored) {
    return Table::of({{"class", "Button"},
                      {"name", name},
                      {"image", "images/gui/common_components/btn_prevnext"},
                      {"flipHorizontal", mirrored},
                      {"anchor", "center"},
                      {"width", 120},
                      {"height", 200},
                      {"x", 64},
                      {"y", 960}});
}

// The tree for the whole map. The child names are the link to the code that looks nodes up, so
// renaming one here means renaming it there too. The two backgrounds come first in the list, ahead
// of the "World" strip that is shown in front of them.
TablePtr worldDialog(core::Runtime& rt) {
    TablePtr hero = heroButton(rt);
    hero->set("y", 100);
    return Table::of({{"class", "WorldDialog"},
                      {"closeOnEscape", false},
                      {"playShowHideSound", false},
                      {"doDarkenBackground", false},
                      {"children", list({Value(chapterBackground(rt, "background_left")), Value(chapterBackground(rt, "background_right")),
                                         Value(Table::of({{"class", "ScrollPanel"}, {"name", "World"}})),
                                         Value(Table::of({{"class", "Sprite"}, {"name", "shortcutContainer"}, {"anchor", "bottom"}})),
                                         Value(widget(rt, "diamondWidget", "images/gui/common_components/diamond", true)),
                                         Value(widget(rt, "coinWidget", "images/gui/common_components/coin", true)),
                                         Value(widget(rt, "starWidget", "images/gui/dialog_score/star_outline", false)), Value(hero),
                                         Value(sideButton("menuButton", false)), Value(sideButton("achievementButton", true)),
                                         Value(sideButton("presentButton", true)), Value(sideButton("boosterButton", false)),
                                         Value(sideButton("DailyChallengeButton", true)), Value(arrow("buttonLeft", false)),
                                         Value(arrow("buttonRight", true))})}});
}

}  // namespace

// Returns one hidden sprite per chapter, named ch1 to ch6 after the order of the rows, so
// inserting a row in the middle renumbers the chapters after it. WorldDialog keeps its own chapter
// count, which does not follow this array.
core::TablePtr chapterBackgroundArt() {
    struct Art {
        const char* image;
        std::initializer_list<std::tuple<const char*, const char*, int>> effects;
        const char* board;
    };
    // Each effect is a library, an emitter and how many copies to add. The effect lists live as
    // long as this local array; copying an Art out of the function would not keep their elements
    // alive.
    const Art arts[] = {
        {"images/map_scene/map1_fg", {{"particles/effectsGeneric", "lightGlow", 2}, {"particles/effectsMapscene", "leaves", 3}}, nullptr},
        {"images/map_scene/map2_fg", {{"particles/effectsGeneric", "lightDust", 2}}, nullptr},
        {"images/map_scene/map3_bg", {{"particles/effectsMapscene", "starsHorizontal", 1}}, nullptr},
        {"images/map_scene/map4_bg", {{"particles/effectsGeneric", "butterfly", 3}, {"particles/effectsMapscene", "leaves", 2}}, nullptr},
        {"images/map_scene/map5_bg", {{"particles/effectsMapscene", "floodLights", 1}}, "images/map_scene/map5_board"},
        {"images/map_scene/map6_fg", {{"particles/effectsMapscene", "starsHorizontal", 1}}, nullptr},
    };
    TablePtr children = Table::make();
    int chapter = 1;
    for (const Art& art : arts) {
        // The picture goes first, then the board if there is one, then the effects. Chapter 1 gets
        // 1 picture + 2 glows + 3 leaves = 6 parts; chapter 5 gets picture, board and 1 effect = 3
        // parts.
        TablePtr parts = list({Value(sprite(nullptr, art.image))});
        if (art.board) parts->append(Value(sprite(nullptr, art.board)));
        for (const auto& [library, emitter, count] : art.effects) {
            // The copies are identical, with neither name nor position, and each is a table of its
            // own.
            for (int i = 0; i < count; ++i) parts->append(Value(effect(nullptr, library, emitter)));
        }
        children->append(Value(Table::of({{"class", "Sprite"}, {"name", "ch" + std::to_string(chapter++)}, {"visible", false}, {"children", parts}})));
    }
    return Table::of({{"class", "Sprite"}, {"name", "chapterArt"}, {"children", children}});
}

// Call this after the setups table is filled, since the presets are looked up during this call.
// Calling it again builds new tables and sets the same keys once more.
void registerMapBlueprints(core::Runtime& rt) {
    const TablePtr blueprints = rt.ensureTable("blueprints");
    // The day and reward kinds differ only in their unlocked picture, and the tailor kind has
    // neither mouse nor diamond. All three share one locked picture, so they look alike until
    // unlocked.
    const NodeKind day{"images/map_scene/story_node_unlocked", "images/map_scene/story_node_locked", "images/map_scene/star_story", 1, 1, true, true, false};
    const NodeKind tailor{"images/map_scene/story_node_tailor", "images/map_scene/story_node_locked", "images/map_scene/star_story", 1, 1, false, false, false};
    const NodeKind reward{"images/map_scene/story_node_reward", "images/map_scene/story_node_locked", "images/map_scene/star_story", 1, 1, true, true, false};
    const NodeKind challenge{"images/map_scene/challenge_node_unlocked", "images/map_scene/challenge_node_locked",
                             "images/map_scene/diamond_challenge", 1, 2, true, false, false};
    // Both states use the same picture, so locking does not change the look of an endless node. It
    // has no number label; the timer takes its place.
    const NodeKind endless{"images/map_scene/endless_node", "images/map_scene/endless_node", "images/map_scene/diamond_endless", 0.95, 0, true, false, true};
    blueprints->set("map_scene_day", levelNode(rt, day));
    blueprints->set("map_scene_tailor", levelNode(rt, tailor));
    blueprints->set("map_scene_reward_day", levelNode(rt, reward));
    blueprints->set("map_scene_challenge", levelNode(rt, challenge));
    blueprints->set("map_scene_endless", levelNode(rt, endless));
    blueprints->set("heroButton", heroButton(rt));
    blueprints->set("shopButton", shopButton(rt));
    blueprints->set("chapterButton", chapterButton(rt));
    // The dialog goes into "dialogs", not "blueprints", under the id "map_world". It holds its own
    // hero and shop button tables, so editing the blueprints set above does not alter the dialog.
    rt.ensureTable("dialogs")->set("map_world", worldDialog(rt));
}

}  // namespace atelier::game
