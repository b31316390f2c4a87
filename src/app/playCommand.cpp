#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

#include "app/commands.hpp"
#include "app/engineSetup.hpp"
#include "app/logText.hpp"
#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/level/placeholderClasses.hpp"
#include "host/GameInfo.hpp"
#include "host/Log.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/content/Content.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelBuilder.hpp"
#include "host/level/LevelHost.hpp"
#include "host/profile/Player.hpp"

namespace atelier::app {
namespace {
using core::Value;

// A story scene waits for clicks at most; ten minutes of it mean it hangs.
constexpr double kStorySceneLimitMs = 600000;

struct PlayOptions {
    std::string level;
    // The catalogue level whose place a description file is played at.
    std::string at;
    std::uint64_t seed = 1;
    bool log = false;
    bool strict = false;
    bool skipStory = false;
    bool replay = false;
    double skill = host::AutoPlayer::kDefaultSkill;
    std::int64_t boosters = 0;  // of each booster the level offers, given to the fresh profile
    bool boostersGiven = false;
    // A save folder whose active profile plays the level and keeps what it wins.
    std::string profile;
};

// A number of one or two digits, not starting with 0, read from the front of `text`.
std::optional<int> leadingNumber(std::string_view& text) {
    const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    if (!digit(0) || text[0] == '0') return std::nullopt;
    const std::size_t n = digit(1) ? 2 : 1;
    int value = 0;
    for (std::size_t i = 0; i < n; ++i) value = value * 10 + (text[i] - '0');
    text.remove_prefix(n);
    return value;
}

// "C.L" or "C.Lb": chapter and level of one or two digits each, a bonus level with the b.
std::optional<host::LevelInfo> parseLevelId(const std::string& whole) {
    std::string_view text = whole;
    const std::optional<int> chapter = leadingNumber(text);
    if (!chapter || text.empty() || text[0] != '.') return std::nullopt;
    text.remove_prefix(1);
    const std::optional<int> level = leadingNumber(text);
    if (!level || text.size() > 1 || (text.size() == 1 && text[0] != 'b')) return std::nullopt;
    return host::LevelInfo{2, *chapter, *level, text.empty() ? 0 : 1};
}

bool looksLikePath(const std::string& text) {
    return text.find('/') != std::string::npos || (text.size() > 4 && text.compare(text.size() - 4, 4, ".tbl") == 0);
}

std::string levelName(const host::LevelInfo& li) {
    return std::to_string(li.chapterID) + "." + std::to_string(li.levelID) + (li.bonusID > 0 ? "b" : "");
}

std::string number(double v) { return core::numberToString(v); }

// Each reward with its amount; a table of boosters gives each booster with its count.
std::string rewardsText(const core::TablePtr& rewards) {
    if (!rewards || rewards->empty()) return "none";
    std::string out;
    const auto add = [&out](const Value& k, const Value& v) { out += (out.empty() ? "" : ", ") + k.describe() + " " + v.describe(); };
    rewards->forEach([&add](const Value& k, const Value& v) {
        if (const core::TablePtr& inner = v.asTable()) {
            inner->forEach(add);
        } else {
            add(k, v);
        }
    });
    return out;
}

void printResult(std::ostream& out, const std::string& name, const host::LevelResult& r) {
    const char* unit = r.diamonds ? "diamonds" : "stars";
    out << "level " << name << ": " << (r.won ? "won" : "lost") << "\n";
    out << "score " << r.score << "\n";
    out << unit << " " << r.completionState << " of 5 (goals";
    for (double g : r.goals) out << " " << number(g);
    out << "; cumulative score " << r.cumulativeScore << ")\n";
    out << "customers served " << number(r.customersServed) << ", lost " << number(r.customersLost) << "\n";
    if (r.wavesReached > 0) out << "waves reached " << r.wavesReached << "\n";
    if (r.hasEvent) {
        out << "event " << r.eventName << ": " << number(r.eventStepsPassed) << " of " << number(r.eventSteps) << " steps, "
            << (r.eventPassed ? "passed" : "failed") << "\n";
    }
    out << "rewards: " << rewardsText(r.rewards) << "\n";
}

// The result's last line when the engine recorded assertions during the shift.
void printAssertionCount(std::ostream& out, std::size_t count) {
    if (count > 0) out << "assertions failed " << count << "\n";
}

bool notable(const std::string& kind) {
    return kind == "customer" || kind == "shift" || kind == "trigger" || kind == "event" || kind == "station" || kind == "levelDone" ||
           kind == "reward" || kind == "story" || kind == "work" || kind == "description" || kind == "minigame" || kind == "booster" ||
           kind == "hud" || kind == "effect" || kind == "animation" || kind == "task" || kind == "tailor" ||
           kind == "speech" || kind == "movie" || kind == "tutorial" || kind == "mouse";
}

// The profile that plays the level: a fresh one in memory, or the active one of a save folder.
// It has reached the level, plays it and, when asked, holds `boosters` of each booster it offers.
void startProfile(host::Engine& engine, const host::LevelInfo& info, const PlayOptions& o) {
    engine.openSaves(o.profile.empty() ? std::nullopt : std::optional<std::filesystem::path>(o.profile));
    auto* player = engine.runtime().global(core::Str("player")).as<host::Player>();
    if (!player) return;
    const host::LevelInfo unlocked = host::LevelInfo::read(Value(player->unlockedLevel()));
    auto order = [](const host::LevelInfo& l) { return std::tuple(l.seasonID, l.chapterID, l.levelID); };
    if (o.profile.empty() || order(unlocked) < order(info.mainLevel())) player->setUnlockedLevel(info.mainLevel());
    player->setChapterLevelScene(info.toValue(), 1);
    if (!o.profile.empty() && !o.boostersGiven) return;
    const core::TablePtr spec = engine.content().gameInfo().getLevelSpec(info).asTable();
    const core::TablePtr offered = spec ? spec->get(core::Str("levelBoosts")).asTable() : nullptr;
    if (!offered) return;
    for (const Value& entry : offered->array()) {
        if (const core::TablePtr e = entry.asTable()) player->setBoostAmount(e->get(core::Str("type")), o.boosters);
    }
}

// What a kept profile holds after the level.
void printProfile(std::ostream& out, host::Engine& engine) {
    const auto* p = engine.runtime().global(core::Str("player")).as<host::Player>();
    if (!p) return;
    out << "profile: coins " << p->coins << ", diamonds " << p->diamonds << ", stars " << p->stars << ", skill points " << p->skillPoints
        << ", presents " << p->getSmallPresent() << " small and " << p->getBigPresent() << " big\n";
}

int parseOptions(Invocation& inv, PlayOptions& o) {
    for (std::size_t i = 0; i < inv.args.size(); ++i) {
        const std::string& a = inv.args[i];
        if (a == "--log") {
            o.log = true;
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--skip-story") {
            o.skipStory = true;
        } else if (a == "--replay") {
            o.replay = true;
        } else if (a == "--skill") {
            if (i + 1 >= inv.args.size()) return usageError(inv, "play: --skill needs a number from 0 to 1");
            const std::string& s = inv.args[++i];
            char* end = nullptr;
            const double v = std::strtod(s.c_str(), &end);
            if (s.empty() || end != s.c_str() + s.size() || !(v >= 0 && v <= 1)) {
                return usageError(inv, "play: --skill must be a number from 0 to 1, got '" + s + "'");
            }
            o.skill = v;
        } else if (a == "--boosters") {
            if (i + 1 >= inv.args.size()) return usageError(inv, "play: --boosters needs a number from 0 to 99");
            const std::string& s = inv.args[++i];
            if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos) {
                return usageError(inv, "play: --boosters must be a whole number from 0 to 99, got '" + s + "'");
            }
            o.boosters = std::stoll(s);
            o.boostersGiven = true;
        } else if (a == "--profile") {
            if (i + 1 >= inv.args.size() || inv.args[i + 1].empty()) return usageError(inv, "play: --profile needs a save folder");
            o.profile = inv.args[++i];
        } else if (a == "--at") {
            if (i + 1 >= inv.args.size()) return usageError(inv, "play: --at needs a level, such as 1.2b");
            o.at = inv.args[++i];
            if (!parseLevelId(o.at)) return usageError(inv, "play: --at must be a level such as 1.4 or 2.7b, got '" + o.at + "'");
        } else if (a == "--seed") {
            if (i + 1 >= inv.args.size()) return usageError(inv, "play: --seed needs a number");
            const std::string& s = inv.args[++i];
            if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) {
                return usageError(inv, "play: --seed must be a whole number, got '" + s + "'");
            }
            o.seed = std::stoull(s);
        } else if (a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1]))) {
            return usageError(inv, "play: unknown option '" + a + "'");
        } else if (o.level.empty()) {
            o.level = a;
        } else {
            return usageError(inv, "play takes one level, got '" + a + "' too");
        }
    }
    if (o.level.empty()) return usageError(inv, "play needs a level, such as 1.4 or 2.7b, or a level-description file");
    if (!o.at.empty() && parseLevelId(o.level)) return usageError(inv, "play: --at places a level-description file, not a level of the catalogue");
    return 0;
}

}  // namespace

// Builds a level, plays its shift with the automatic player and prints the result.
int runPlay(Invocation& inv) {
    PlayOptions o;
    if (const int bad = parseOptions(inv, o)) return bad;
    const std::optional<host::LevelInfo> id = parseLevelId(o.level);
    if (!id && !looksLikePath(o.level)) {
        return usageError(inv, "play: LEVEL must be a level such as 1.4 or 2.7b, or a level-description file, got '" + o.level + "'");
    }
    try {
        std::string logText;  // outlives the engine, whose log writes to it
        const auto enginePtr = makeEngine(inv, o.seed);
        host::Engine& engine = *enginePtr;
        core::Runtime& rt = engine.runtime();
        if (o.log) gatherLog(rt.service<host::Log>(), logText, notable, true);
        rt.setStrictAssertions(o.strict);
        if (o.skipStory) rt.setGlobal(core::Str("SKIP_STORY"), Value(true));
        engine.content().indexLevelCatalogue();
        game::declarePlaceholderClasses(rt);
        host::LevelRequest request;
        // A description file is played at the place, goals and kind of the level --at names,
        // else of the first level.
        request.info = id ? *id : o.at.empty() ? host::LevelInfo{2, 1, 1, 0} : *parseLevelId(o.at);
        if (!engine.content().gameInfo().isValidLevel(request.info)) {
            inv.err << "atelier: no level " << shown(o.level) << " in the catalogue of " << inv.contentDir << "\n";
            return 1;
        }
        if (!id) request.descriptionFile = o.level;
        startProfile(engine, request.info, o);
        if (o.log) {
            host::EventManager::of(rt).addListener([&rt](const core::Str& type, const Value&) { rt.service<host::Log>().record("event", type.str()); });
        }
        host::LevelHost& stage = rt.service<host::LevelHost>();
        host::AutoPlayer player(rt, o.skill, o.seed);
        // A replay plays the level again on the same profile, as a player coming back to it would.
        for (int round = 1; round <= (o.replay ? 2 : 1); ++round) {
            if (round > 1) inv.out << "replay of level " << (id ? levelName(*id) : shown(o.level)) << "\n";
            try {
                // A level of the catalogue plays its scenes; a description file is a shift alone.
                if (id) {
                    stage.play(request, engine.content().modules());
                } else {
                    stage.load(request, engine.content().modules());
                }
            } catch (const std::exception& e) {
                inv.err << "atelier: level " << shown(o.level) << " cannot be built: " << shown(e.what()) << "\n";
                return 1;
            }
            while (!stage.finished()) {
                host::Level* level = stage.current();
                if (!level) break;
                const core::ObjectRef scene = level->ref();
                const bool story = level->isStoryScene();
                // A scene ends by its own clock or story; the limit only guards against one that never does.
                // An endless run ends when its clock runs out, however many waves that takes.
                const double limit = story                ? kStorySceneLimitMs
                                     : level->endlessRun() ? host::kMaxLevelTimeMs
                                                           : std::min(level->get(core::Str("levelDuration")).asNumber(0), host::kMaxLevelTimeMs) + 600000;
                player.play(100, limit);
                if (scene.get() == stage.current() && !level->sceneOver()) {
                    if (o.log) inv.out << logText;
                    inv.err << "atelier: the " << (story ? "story" : "shift") << " of level " << shown(o.level) << " did not end within "
                            << number(limit / 1000) << " s\n";
                    return 1;
                }
            }
            if (o.log) flushLog(inv.out, logText);
            rt.service<host::Log>().clear();
            const std::optional<host::LevelResult> result = stage.result();
            if (!result) {
                inv.err << "atelier: level " << shown(o.level) << " ended without the shift's result\n";
                return 1;
            }
            printResult(inv.out, id ? levelName(*id) : shown(o.level), *result);
            if (!o.profile.empty()) printProfile(inv.out, engine);
        }
        reportAssertions(inv, rt.assertions());
        printAssertionCount(inv.out, rt.assertions().size());
        return 0;
    } catch (const std::exception& e) {
        inv.err << "atelier: " << shown(e.what()) << "\n";
        return 1;
    }
}

}  // namespace atelier::app
