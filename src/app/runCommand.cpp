/*
 * Runs the game unattended from the command line and reports how the levels went. The options are
 * parsed first, then the engine, level catalogue and saves are set up in that order before the
 * splash scene is entered. From there a loop alternates one step of the front-end player with one
 * frame, prints results as they appear, and ends on success, a player failure, a stall or the time
 * limit. The exit code is 0 on success, 1 for a failed run, or whatever the usage error returned.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/commands.hpp"
#include "app/engineSetup.hpp"
#include "app/logText.hpp"
#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/level/placeholderClasses.hpp"
#include "host/Frame.hpp"
#include "host/GameInfo.hpp"
#include "host/Log.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/autoplay/FrontEndPlayer.hpp"
#include "host/content/Content.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/settings/SaveFolder.hpp"

namespace atelier::app {
namespace {
using core::Value;

constexpr double kFrameMs = 100;
// A level with its story takes far less; more means the run hangs.
constexpr double kLevelLimitMs = 3.0 * 3600 * 1000;
// Menus and dialogs answer within seconds; this long without a click or a level means stuck.
constexpr double kStallMs = 20.0 * 60 * 1000;

struct RunOptions {
    int levels = 1;
    std::uint64_t seed = 1;
    double skill = host::AutoPlayer::kDefaultSkill;
    std::optional<std::filesystem::path> profile;
    bool endless = false;
    bool log = false;
};

bool wholeNumber(const std::string& s, std::size_t maxDigits) {
    // Digits only, so signs, spaces and decimals are refused. The length cap keeps the later
    // conversion from throwing: 3 digits stay within 999 for stoi, and 18 digits stay below the
    // 64-bit limit for stoull.
    return !s.empty() && s.size() <= maxDigits && s.find_first_not_of("0123456789") == std::string::npos;
}

// Fills the options from left to right, so a repeated option keeps its last value. Returns 0 when
// all arguments were understood; otherwise the first bad one ends parsing with the usage error's
// code.
int parseOptions(Invocation& inv, RunOptions& o) {
    for (std::size_t i = 0; i < inv.args.size(); ++i) {
        const std::string& a = inv.args[i];
        const bool hasValue = i + 1 < inv.args.size();
        if (a == "--log") {
            o.log = true;
        } else if (a == "--endless") {
            o.endless = true;
        } else if (a == "--levels") {
            // The order of the tests matters: the next argument is read only if it exists, and
            // converted only once it is known to be digits. The final test refuses zero, including
            // "000".
            if (!hasValue || !wholeNumber(inv.args[i + 1], 3) || std::stoi(inv.args[i + 1]) < 1) {
                return usageError(inv, "run: --levels needs a whole number from 1 to 999");
            }
            o.levels = std::stoi(inv.args[++i]);
        } else if (a == "--seed") {
            if (!hasValue || !wholeNumber(inv.args[i + 1], 18)) return usageError(inv, "run: --seed needs a whole number");
            o.seed = std::stoull(inv.args[++i]);
        } else if (a == "--skill") {
            const std::string s = hasValue ? inv.args[i + 1] : std::string();
            char* end = nullptr;
            const double v = std::strtod(s.c_str(), &end);
            // An end pointer short of the string's end means trailing text, as in "0.5x". The
            // empty string needs its own test because there the two pointers agree. The range is
            // written as a negation so that NaN, which fails both comparisons, is refused too.
            if (s.empty() || end != s.c_str() + s.size() || !(v >= 0 && v <= 1)) return usageError(inv, "run: --skill needs a number from 0 to 1");
            o.skill = v;
            ++i;
        } else if (a == "--profile") {
            if (!hasValue || inv.args[i + 1].empty()) return usageError(inv, "run: --profile needs a folder");
            o.profile = inv.args[++i];
        } else {
            return usageError(inv, "run: unknown argument '" + shown(a) + "'");
        }
    }
    return 0;
}

std::string levelName(const host::LevelInfo& li) {
    // Chapter 2, level 5 gives "2.5", and any bonus level of it gives "2.5b"; the bonus number
    // itself is not shown.
    return std::to_string(li.chapterID) + "." + std::to_string(li.levelID) + (li.bonusID > 0 ? "b" : "");
}

std::string number(double v) { return core::numberToString(v); }

// What the front end shows and a few of the level's milestones; the level's own detail is
// `atelier play`'s.
bool notable(const std::string& kind) {
    // A find from the end limited to position 0 is a prefix test, so every kind starting with
    // "scene." passes, while "dialog.open" must match exactly.
    return kind.rfind("scene.", 0) == 0 || kind == "dialog.open" || kind == "dialog.closed" || kind == "frontend" || kind.rfind("levelDone", 0) == 0 ||
           kind.rfind("spinner.", 0) == 0 || kind == "leaderboard.switch" || kind == "unlock" || kind == "shift" || kind == "reward" || kind == "tutorial" ||
           kind == "story" || kind == "achievement";
}

void printPlayed(std::ostream& out, const host::FrontEndPlayer::Played& p) {
    const host::LevelResult& r = p.result;
    out << "level " << levelName(p.level) << ": " << (r.won ? "won" : "lost") << ", score " << r.score << ", " << (r.diamonds ? "diamonds " : "stars ")
        << r.completionState << " of 5";
    if (r.wavesReached > 0) out << ", waves reached " << r.wavesReached;
    out << "\n";
}

void printProfile(std::ostream& out, core::Runtime& rt) {
    const auto* player = rt.global(core::Str("player")).as<host::Player>();
    // Without a player object the profile line is simply left out, and the run still counts as a
    // success.
    if (!player) return;
    const host::LevelInfo unlocked = host::LevelInfo::read(Value(player->unlockedLevel()));
    out << "profile " << player->id << ": unlocked level " << levelName(unlocked) << ", stars " << player->stars << ", coins " << player->coins
        << ", diamonds " << player->diamonds << "\n";
}

// Where the run is when it stalls, for the message.
std::string whereAt(core::Runtime& rt) {
    host::Scene* scene = rt.service<host::Scenes>().current();
    if (!scene) return "no scene";
    host::Dialog* top = scene->topDialog();
    return "scene " + scene->sceneId().str() + (top ? ", dialog " + top->dialogId().str() : "");
}

}  // namespace

// Starts the game at the splash and lets the front-end player go through the title and the map
// into the next levels, printing each level's result and the profile's progress at the end.
int runRun(Invocation& inv) {
    RunOptions o;
    if (const int bad = parseOptions(inv, o)) return bad;
    try {
        std::string logText;  // outlives the engine, whose log writes to it
        const auto enginePtr = makeEngine(inv, o.seed);
        host::Engine& engine = *enginePtr;
        core::Runtime& rt = engine.runtime();
        engine.content().loadLevelCatalogue();
        game::declarePlaceholderClasses(rt);
        engine.openSaves(o.profile ? *o.profile : host::defaultSaveFolder());
        if (o.log) gatherLog(rt.service<host::Log>(), logText, notable, true);
        host::Frame& frame = rt.service<host::Frame>();
        host::FrontEndPlayer player(rt, o.skill, o.seed);
        if (o.endless) player.playEndlessNext();
        rt.service<host::Scenes>().gotoScene("splash");
        std::size_t reported = 0;
        double lastProgress = frame.now();
        std::size_t clicks = 0;
        // The limit is in game time and grows with the levels asked for: 2 levels allow 6 hours,
        // or 21,600,000 ms.
        const double limit = o.levels * kLevelLimitMs;
        while (frame.now() < limit) {
            player.step();
            frame.tick(kFrameMs);
            if (!player.failure().empty()) {
                if (o.log) flushLog(inv.out, logText);
                inv.err << "atelier: " << shown(player.failure()) << "\n";
                return 1;
            }
            // A new click or a newly finished level counts as progress. The played count is
            // compared with what was reported up to the previous frame, so this must come before
            // the loop below catches up.
            if (player.clicks().size() != clicks || player.played().size() != reported) {
                clicks = player.clicks().size();
                lastProgress = frame.now();
            }
            // One step may finish more than one level, so all unreported results are printed. The
            // log is flushed first to put a level's events above its result line.
            while (reported < player.played().size()) {
                if (o.log) flushLog(inv.out, logText);
                printPlayed(inv.out, player.played()[reported++]);
            }
            host::Scenes& scenes = rt.service<host::Scenes>();
            const bool onMap = scenes.current() && scenes.current()->sceneId() == core::Str("map") && !scenes.transition();
            // Enough results alone do not end the run: the map must be showing with no transition
            // under way, so whatever follows the last level plays out before the profile is
            // printed.
            if (static_cast<int>(reported) >= o.levels && onMap) break;
            if (frame.now() - lastProgress > kStallMs) {
                if (o.log) flushLog(inv.out, logText);
                inv.err << "atelier: the run stalled at " << whereAt(rt) << "\n";
                return 1;
            }
        }
        if (o.log) flushLog(inv.out, logText);
        // Reached by the break above or by the time limit. A run that reported enough levels but
        // ran out of time before the map still succeeds.
        if (static_cast<int>(reported) < o.levels) {
            inv.err << "atelier: the run did not get through " << o.levels << " levels within " << number(limit / 1000) << " s\n";
            return 1;
        }
        printProfile(inv.out, rt);
        reportAssertions(inv, rt.assertions());
        return 0;
    } catch (const std::exception& e) {
        inv.err << "atelier: " << shown(e.what()) << "\n";
        return 1;
    }
}

}  // namespace atelier::app
