/*
 * Prints the catalogue of levels as text, one line for each valid level. runLevels checks its
 * argument, loads the content without a full game, then walks the nested registry of seasons,
 * chapters and levels through numberedKeys. printLevel turns a level's spec table into one line,
 * with a small text helper for each part of it. The lines collect in one string, which is written
 * after the walk, so an exception on the way leaves no partial listing.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include "app/commands.hpp"
#include "app/engineSetup.hpp"
#include "core/Table.hpp"
#include "game/Game.hpp"
#include "host/content/Content.hpp"
#include "host/content/contentNames.hpp"

namespace atelier::app {
namespace {
namespace hn = host::names;
using core::TablePtr;
using core::Value;

// The whole-number keys of a table, ascending.
std::vector<int> numberedKeys(const TablePtr& t) {
    // A key counts only when its value is a table, so other entries beside the numbered ones are
    // passed over. A null table gives an empty list, which lets the nested loops of runLevels run
    // on without tests of their own.
    std::vector<int> keys;
    if (t) {
        t->forEach([&keys](const Value& k, const Value& v) {
            if (k.isInteger() && v.isTable()) keys.push_back(static_cast<int>(k.asInt()));
        });
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The first test that holds decides, so a level that passes several gets the earliest word.
// Reordering the lines changes the listing.
std::string kindOf(host::GameInfo& info, const host::LevelInfo& level) {
    if (info.isEndlessLevel(level)) return "endless";
    if (info.isChallengeLevel(level)) return "challenge";
    if (info.isTailorLevel(level)) return "tailor";
    if (info.isRewardLevel(level)) return "reward";
    return "regular";
}

// Needs a non-null spec. Scenes are joined with ", " and look like "NAME LOCATION (chapter 2)
// [gameplay]", the last two parts only where they apply.
std::string scenesText(const TablePtr& spec) {
    std::string out;
    const TablePtr scenes = spec->get(hn::scenes).asTable();
    const Value gameplay = spec->get(hn::gameplayScene);
    // A spec without scenes loops over an empty list and gives an empty text.
    for (const Value& s : scenes ? scenes->array() : std::vector<Value>{}) {
        const TablePtr& scene = s.asTable();
        if (!scene) continue;
        if (!out.empty()) out += ", ";
        out += scene->get(hn::name).describe() + " " + scene->get(hn::location).describe();
        if (const Value c = scene->get(hn::chapterID); !c.isNil()) out += " (chapter " + c.describe() + ")";
        if (scene->get(hn::name) == gameplay) out += " [gameplay]";
    }
    return out;
}

// Keeps two cases apart: "none" when the spec has no list at all, "empty list" when it has one of
// length 0.
std::string boostersText(const TablePtr& spec) {
    const TablePtr boosts = spec->get(hn::levelBoosts).asTable();
    if (!boosts) return "none";
    if (boosts->length() == 0) return "empty list";
    std::string out;
    // An entry is either a table, shown by its type, or a plain value, shown as it is.
    for (const Value& b : boosts->array()) out += (out.empty() ? "" : ", ") + (b.isTable() ? b.asTable()->get(hn::type).describe() : b.describe());
    return out;
}

// Only exactly 1 takes the singular: 1 gives "1 coin", 0 gives "0 coins".
std::string counted(const Value& n, const std::string& one, const std::string& many) {
    return n.describe() + " " + (n.asNumber() == 1 ? one : many);
}

// Describes the first entry of the rewards list, at key 1; further entries are not shown.
std::string rewardText(const TablePtr& spec) {
    const TablePtr rewards = spec->get(hn::rewards).asTable();
    if (!rewards) return "none";
    const TablePtr entry = rewards->get(1).asTable();
    if (!entry || entry->empty()) return "empty entry";
    std::vector<std::string> parts;
    if (Value v = entry->get(hn::coins); !v.isNil()) parts.push_back(counted(v, "coin", "coins"));
    if (Value v = entry->get(hn::diamonds); !v.isNil()) parts.push_back(counted(v, "diamond", "diamonds"));
    if (Value v = entry->get(hn::smallPresents); !v.isNil()) parts.push_back(counted(v, "small present", "small presents"));
    if (Value v = entry->get(hn::bigPresents); !v.isNil()) parts.push_back(counted(v, "big present", "big presents"));
    if (const TablePtr b = entry->get(hn::boosters).asTable()) {
        // Here the key is the booster type and the value its count, so the count is put first.
        b->forEach([&parts](const Value& type, const Value& n) { parts.push_back(n.describe() + " " + type.describe()); });
    }
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string scoresText(const TablePtr& spec) {
    std::string out;
    const TablePtr scores = spec->get(hn::scores).asTable();
    for (const Value& s : scores ? scores->array() : std::vector<Value>{}) out += (out.empty() ? "" : " ") + s.describe();
    return out;
}

// Text as long as the width or longer is added whole, with no space after it. An id such as "2.7b"
// in a width of 7 gets three spaces.
void appendPadded(std::string& out, const std::string& s, std::size_t width) {
    out += s;
    if (s.size() < width) out.append(width - s.size(), ' ');
}

// The level's line, added to `out`: the listing is written at once when it is whole.
void printLevel(std::string& out, host::GameInfo& info, const host::LevelInfo& level) {
    const TablePtr spec = info.getLevelSpec(level).asTable();
    const std::string id = std::to_string(level.chapterID) + "." + std::to_string(level.levelID) + (level.bonusID > 0 ? "b" : "");
    appendPadded(out, id, 7);
    appendPadded(out, kindOf(info, level), 11);
    out += "scenes: ";
    out += scenesText(spec);
    out += "; boosters: ";
    out += boostersText(spec);
    out += "; reward: ";
    out += rewardText(spec);
    out += "; scores: ";
    out += scoresText(spec);
    out += '\n';
}

}  // namespace

// Loads the content and prints the level catalogue, a line per level, or one chapter's.
int runLevels(Invocation& inv) {
    if (inv.args.size() > 1) return usageError(inv, "levels takes at most one chapter number");
    // 0 stands for no filter, which is why chapter 0 is refused below.
    int only = 0;
    if (!inv.args.empty()) {
        const std::string& a = inv.args[0];
        // The length and digit tests come before stoi, so it gets one to three digits and cannot
        // throw. "007" passes as 7, "000" is refused.
        if (a.empty() || a.size() > 3 || a.find_first_not_of("0123456789") != std::string::npos || std::stoi(a) < 1) {
            return usageError(inv, "levels: CHAPTER must be a chapter number, got '" + a + "'");
        }
        only = std::stoi(a);
    }
    try {
        const auto enginePtr = makeEngine(inv, 1, host::EngineScope::contentOnly);
        host::Engine& engine = *enginePtr;
        engine.content().loadLevelCatalogue();
        host::GameInfo& info = engine.content().gameInfo();
        const TablePtr registry = engine.runtime().global(hn::seasonsChapters).asTable();
        std::string listing;
        for (int season : numberedKeys(registry)) {
            const TablePtr chapters = registry->get(season).asTable();
            for (int chapter : numberedKeys(chapters)) {
                // The filter compares the chapter number alone, so the chapter is listed from each
                // season that has it.
                if (only != 0 && chapter != only) continue;
                const TablePtr levels = chapters->get(chapter).asTable();
                for (int level : numberedKeys(levels)) {
                    // The main level comes before its bonus level, and isValidLevel drops
                    // whichever of the two does not exist.
                    for (int bonus : {0, 1}) {
                        const host::LevelInfo li{season, chapter, level, bonus};
                        if (!info.isValidLevel(li)) continue;
                        printLevel(listing, info, li);
                    }
                }
            }
        }
        inv.out << listing;
        // An empty listing is an error only when a chapter was asked for.
        if (only != 0 && listing.empty()) {
            inv.err << "atelier: no chapter " << only << " in the catalogue of " << inv.contentDir << "\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        inv.err << "atelier: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace atelier::app
