/*
 * Checks a level spec and files it in the global registry of seasons and chapters. `addLevelSpec`
 * first runs `levelSpecProblem`, which reads the level's numbers from its path and asks one
 * checker for each part of the spec: scores, kind, scenes, boosters and rewards. A checker returns
 * an empty string when its part is fine, otherwise a message that starts with the place of the
 * mistake. A problem is thrown as a `ContentError` before the registry is touched, so a rejected
 * spec leaves nothing behind.
 */
#include "game/level/ChapterHelpers.hpp"

#include <array>
#include <cmath>
#include <cstdio>

#include "host/RemoteConfig.hpp"
#include "host/content/ContentError.hpp"
#include "host/content/contentNames.hpp"
#include "host/content/dataText.hpp"
#include "game/level/levelNames.hpp"

namespace atelier::game {
namespace hn = host::names;
namespace n = levelNames;
using core::Value;
using host::dataText;

namespace {

constexpr std::array<std::string_view, 10> kBoosterTypes = {
    "WalkSpeedBoost",    "FastCleanBoost",    "ScoreMultiplierBoost", "FullRestockBoost", "TraySizeBoost",
    "CustomerMoodBoost", "InstantCleanBoost", "QuickPickupBoost",     "TimeStopBoost",    "StationMoodDropBoost",
};
// Holds the addresses of the names, not copies, so building the array reads none of them and does
// not depend on the order in which static objects are made.
const std::array<const core::Name*, 4> kBoosterValues = {&n::boostValue, &n::duration, &n::cooldown, &n::amount};
constexpr std::array<std::string_view, 4> kRewardCounts = {"coins", "diamonds", "smallPresents", "bigPresents"};
// The messages in `scenesProblem` and `boostsProblem` spell out 7 and 4 as text, so a new limit
// has to be changed there too.
constexpr std::size_t kMaxScenes = 7;
constexpr std::size_t kMaxBoosters = 4;

bool isBoosterType(const Value& v) {
    if (!v.isString()) return false;
    for (std::string_view t : kBoosterTypes) {
        if (v.asString() == t) return true;
    }
    return false;
}

// A table is a list when its entries are all in the numbered run from 1: two items plus one named
// key give a count of 3 against a length of 2 and fail. An empty table passes, so callers that
// need an entry must check the length as well.
bool isList(const core::TablePtr& t) { return t && t->count() == t->length(); }

bool isWhole(const Value& v, double least) { return v.isInteger() && v.asNumber() >= least; }

// Positions are counted from 1, as in Lua, so the second scene is reported as `scenes[2]`.
std::string index(std::string_view key, std::size_t i) { return std::string(key) + "[" + std::to_string(i) + "]"; }

// Pads the number to two digits: 3 gives `scene_03` and 12 gives `scene_12`. The direct form
// covers only numbers below 100, as a third digit has no place in it; from there on the formatted
// form takes over.
std::string sceneName(std::size_t i) {
    if (i < 100) return {'s', 'c', 'e', 'n', 'e', '_', static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    char buf[32];
    std::snprintf(buf, sizeof buf, "scene_%02zu", i);
    return buf;
}

// The remote key whose list the level spec holds, found by identity, or empty.
std::string remoteKeyOf(core::Runtime& rt, const Value& scores) {
    const core::TablePtr remote = rt.global(n::remoteConfig).asTable();
    std::string key;
    if (remote && scores.isTable()) {
        // The walk goes on after a match, so the test for an empty key keeps the first one found.
        remote->forEach([&](const Value& k, const Value& v) {
            if (key.empty() && v == scores) key = k.describe();
        });
    }
    return key;
}

// Missing scores get a message that names the remote key the level would use, but only if the
// remote table lacks that key too. Scores that are present but malformed are traced back through
// `remoteKeyOf`, so the message points to the remote list when the mistake lies there.
std::string scoresProblem(core::Runtime& rt, std::string_view path, const Value& scores) {
    if (scores.isNil()) {
        const host::LevelInfo lp = readLevelPath(path);
        const std::string key = host::RemoteConfig::scoreKey(lp.chapterID, lp.levelID, lp.bonusID);
        const core::TablePtr remote = rt.global(n::remoteConfig).asTable();
        if (!remote || remote->get(core::Str(key)).isNil()) return "scores: missing; remoteConfig has no key \"" + key + "\"";
        return "scores: missing";
    }
    const std::string problem = host::RemoteConfig::scoreGoalsProblem(scores);
    if (problem.empty()) return {};
    const std::string key = remoteKeyOf(rt, scores);
    return (key.empty() ? "scores: " : "scores (remoteConfig key \"" + key + "\"): ") + problem;
}

// `endless` is the spec's own flag, not the one `addLevelSpec` may set on the registry entry. It
// only allows `gameplayScene` to be left out; one that is given must still match a scene.
std::string scenesProblem(const core::TablePtr& spec, bool endless) {
    const Value scenes = spec->get(hn::scenes);
    const core::TablePtr& list = scenes.asTable();
    if (!isList(list) || list->length() < 1 || list->length() > kMaxScenes) {
        return "scenes: expected a list of 1 to 7 scenes, got " + dataText(scenes);
    }
    bool namesGameplay = false;
    const Value gameplay = spec->get(hn::gameplayScene);
    for (std::size_t i = 1; i <= list->length(); ++i) {
        const Value scene = list->get(static_cast<std::int64_t>(i));
        const core::TablePtr& s = scene.asTable();
        if (!s) return index("scenes", i) + ": expected a scene table, got " + dataText(scene);
        const Value name = s->get(hn::name);
        // The name is tied to the position, so the third scene must be `scene_03`. This rules out
        // gaps, duplicates and a wrong order in one test.
        if (const std::string expected = sceneName(i); name.asString() != expected) {
            return index("scenes", i) + ".name: expected \"" + expected + "\", got " + dataText(name);
        }
        const Value location = s->get(hn::location);
        if (!location.isString() || location.asString().empty()) {
            return index("scenes", i) + ".location: expected a location name, got " + dataText(location);
        }
        const Value chapterID = s->get(hn::chapterID);
        if (!chapterID.isNil() && !isWhole(chapterID, 1)) {
            return index("scenes", i) + ".chapterID: expected a chapter number, got " + dataText(chapterID);
        }
        if (name == gameplay) namesGameplay = true;
    }
    if (gameplay.isNil()) return endless ? std::string() : "gameplayScene: missing (only an endless level may leave it out)";
    if (!namesGameplay) return "gameplayScene: " + dataText(gameplay) + " names no entry of scenes";
    return {};
}

// At most one of the four kind flags may be true, and the level's number decides which are
// allowed: challenge and endless need a bonus level, while tailor and reward are not restricted by
// it.
std::string kindProblem(const core::TablePtr& spec, const host::LevelInfo& lp) {
    std::string kinds;
    for (const core::Name* flag : {&hn::tailor, &hn::reward, &hn::endless, &hn::challenge}) {
        const Value v = spec->get(*flag);
        if (!v.isNil() && !v.isBool()) return flag->str() + ": expected true or false, got " + dataText(v);
        if (v.asBool()) kinds += (kinds.empty() ? "" : ", ") + flag->str();
    }
    // A separator is added only before a second name, so finding one means that at least two flags
    // are true, and the message can list them.
    if (kinds.find(", ") != std::string::npos) return "more than one kind flag: " + kinds;
    const Value challenge = spec->get(hn::challenge);
    // On a bonus level an absent flag does not count as false; the spec has to say which of the
    // two kinds it is.
    if (lp.bonusID > 0 && !challenge.isBool()) {
        return "challenge: missing on a bonus level (true for a challenge level, false for the endless level)";
    }
    if (lp.bonusID == 0 && (challenge.asBool() || spec->get(hn::endless).asBool())) {
        return (challenge.asBool() ? "challenge" : "endless") + std::string(": only a bonus level can be of this kind");
    }
    const Value text = spec->get(hn::eventTextForEndless);
    if (!text.isNil() && !text.isString()) return "eventTextForEndless: expected a text id, got " + dataText(text);
    return {};
}

// Boosters are optional, and an empty list passes as well as a missing one.
std::string boostsProblem(const core::TablePtr& spec) {
    const Value boosts = spec->get(hn::levelBoosts);
    if (boosts.isNil()) return {};
    const core::TablePtr& list = boosts.asTable();
    if (!isList(list) || list->length() > kMaxBoosters) return "levelBoosts: expected a list of up to 4 boosters, got " + dataText(boosts);
    for (std::size_t i = 1; i <= list->length(); ++i) {
        const Value entry = list->get(static_cast<std::int64_t>(i));
        const core::TablePtr& e = entry.asTable();
        if (!e) return index("levelBoosts", i) + ": expected a booster entry, got " + dataText(entry);
        const Value t = e->get(n::type);
        if (!isBoosterType(t)) return index("levelBoosts", i) + ".type: unknown booster type " + dataText(t);
        for (std::size_t j = 1; j < i; ++j) {
            // Earlier entries have already passed the table check in this loop, so they can be
            // used without testing again. The third entry, for instance, is compared with the
            // first and the second.
            if (list->get(static_cast<std::int64_t>(j)).asTable()->get(n::type) == t) {
                return index("levelBoosts", i) + ".type: " + dataText(t) + " is offered twice";
            }
        }
        for (const core::Name* key : kBoosterValues) {
            const Value v = e->get(*key);
            if (!v.isNil() && !v.isNumber()) return index("levelBoosts", i) + "." + key->str() + ": expected a number, got " + dataText(v);
        }
    }
    return {};
}

// The callback cannot end the walk, so once a problem is set the remaining calls return at once
// and the first message survives. An entry with no keys passes.
std::string rewardEntryProblem(const core::TablePtr& entry) {
    std::string problem;
    entry->forEach([&](const Value& k, const Value& v) {
        if (!problem.empty()) return;
        // The place is put together only when a message needs it. The fixed index 1 is right
        // because `rewardsProblem` admits exactly one entry.
        const auto place = [&k] { return "rewards[1]." + k.describe(); };
        if (k == Value(n::boosters)) {
            const core::TablePtr& b = v.asTable();
            if (!b) {
                problem = place() + ": expected a table of booster counts, got " + dataText(v);
                return;
            }
            b->forEach([&](const Value& kind, const Value& n) {
                if (!problem.empty()) return;
                if (!isBoosterType(kind)) {
                    problem = place() + ": unknown booster type " + dataText(kind);
                } else if (!isWhole(n, 1)) {
                    // A booster that is listed must be given at least once, whereas the plain
                    // counts below may be 0.
                    problem = place() + "." + kind.describe() + ": expected a count, got " + dataText(n);
                }
            });
            return;
        }
        for (std::string_view count : kRewardCounts) {
            if (k.isString() && k.asString() == count) {
                if (!isWhole(v, 0)) problem = place() + ": expected a whole number, got " + dataText(v);
                return;
            }
        }
        // Reached only by a key that is neither `boosters` nor one of the four counts, so a
        // misspelt reward is reported rather than ignored.
        problem = place() + ": unknown reward kind";
    });
    return problem;
}

std::string rewardsProblem(const core::TablePtr& spec) {
    const Value rewards = spec->get(hn::rewards);
    if (rewards.isNil()) return {};
    const core::TablePtr& list = rewards.asTable();
    if (!isList(list) || list->length() != 1 || !list->get(1).isTable()) {
        return "rewards: expected a list of one reward entry, got " + dataText(rewards);
    }
    return rewardEntryProblem(list->get(1).asTable());
}

// Returns the table under `key`, making and storing one if there is none. A value there that is
// not a table is replaced. The caller gets the stored table itself, so what it writes shows up in
// the parent.
core::TablePtr tableAt(const core::TablePtr& parent, const Value& key) {
    core::TablePtr t = parent->get(key).asTable();
    if (!t) {
        t = core::Table::make();
        parent->set(key, t);
    }
    return t;
}

// Lua reads two characters as a number; a folder number is read when both are digits.
int twoDigits(std::string_view path, std::size_t at) {
    // The start is capped at the path's end because `substr` throws beyond it. `07` gives 7, a
    // lone `7` at the very end gives 7 too, but `7/` gives 0, since the second character is not a
    // digit.
    const std::string_view s = path.substr(std::min(at, path.size()), 2);
    if (s.empty()) return 0;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

// Looks for the four words in order, each from just behind the previous number.
// `season01/chapter02/level03` gives 1, 2, 3 and 0: after `season01` the search goes on at
// position 8, after `chapter02` at 18, and the missing `bonus` leaves its 0. The digits must
// follow the word directly.
host::LevelInfo readLevelPath(std::string_view path) {
    std::array<int, 4> numbers{};
    const std::array<std::string_view, 4> words = {"season", "chapter", "level", "bonus"};
    std::size_t from = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t at = path.find(words[i], from);
        if (at == std::string_view::npos) {
            // After a word that is missing, the next one is searched from the start of the path
            // again.
            from = 0;
            continue;
        }
        numbers[i] = twoDigits(path, at + words[i].size());
        from = std::min(at + words[i].size() + 2, path.size());
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string levelSpecProblem(core::Runtime& rt, std::string_view path, const Value& spec) {
    const core::TablePtr& t = spec.asTable();
    if (!t) return "a level spec must be a table, got " + dataText(spec);
    const host::LevelInfo lp = readLevelPath(path);
    // All five checks run before the loop starts, so each must cope with a spec that another one
    // rejects. Their order in the list decides which problem is reported when there are several.
    for (const std::string& problem :
         {scoresProblem(rt, path, t->get(hn::scores)), kindProblem(t, lp), scenesProblem(t, t->get(hn::endless).asBool()), boostsProblem(t),
          rewardsProblem(t)}) {
        if (!problem.empty()) return problem;
    }
    return {};
}

void addLevelSpec(core::Runtime& rt, std::string_view path, const Value& spec, const std::string& file) {
    // Capturing by reference is enough here, as the callback is used only while this call lasts.
    addLevelSpec(rt, path, spec, [&file] { return file; });
}

// The file's name comes from a callback, so a caller for whom it is costly to work out pays only
// when the spec is rejected.
void addLevelSpec(core::Runtime& rt, std::string_view path, const Value& spec, const std::function<std::string()>& file) {
    if (std::string problem = levelSpecProblem(rt, path, spec); !problem.empty()) throw host::ContentError(file(), problem);
    const host::LevelInfo lp = readLevelPath(path);
    core::TablePtr registry = rt.global(hn::seasonsChapters).asTable();
    if (!registry) {
        registry = core::Table::make();
        rt.setGlobal(hn::seasonsChapters, registry);
    }
    const core::TablePtr entry = tableAt(tableAt(tableAt(registry, Value(lp.seasonID)), Value(lp.chapterID)), Value(lp.levelID));
    // The flag goes on the entry, not into the spec, and depends on the path alone: any bonus
    // level under level 10 sets it, whatever kind its spec names.
    if (lp.bonusID > 0 && lp.levelID == 10) entry->set(hn::endless, true);
    // The normal and the bonus spec of a level lie side by side in one entry, so adding one keeps
    // the other, while adding the same kind again replaces it. The bonus number only selects the
    // slot and is not stored as a key.
    entry->set(lp.bonusID > 0 ? hn::bonus : hn::normal, spec);
}

}  // namespace atelier::game
