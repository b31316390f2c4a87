/*
 * Runs one screen of the game outside a level and prints what it shows as text. The arguments are
 * parsed into MetaOptions, and the screens table supplies the dialog id and any calls to make
 * before opening. runMeta then prepares the engine, store, saves and player, enters the map, opens
 * the dialog and lets game time pass in fixed ticks. After the opening and after each click it
 * writes the gathered log first, then the dialog on top. The profile is saved and its balances
 * printed only once all clicks have found their node.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "app/commands.hpp"
#include "app/engineSetup.hpp"
#include "app/logText.hpp"
#include "core/Runtime.hpp"
#include "host/Frame.hpp"
#include "host/GameInfo.hpp"
#include "host/Log.hpp"
#include "host/content/Content.hpp"
#include "host/nodes/Button.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/Label.hpp"
#include "host/platform/Platform.hpp"
#include "host/profile/ExperienceManager.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"

namespace atelier::app {
namespace {
using core::Value;

// The step of game time given to each Frame tick; settle counts waits in whole steps of it.
constexpr double kFrameMs = 16;

// A screen: the dialog id, and what its opener calls before opening it.
struct Screen {
    const char* id;
    const char* args;  // as usage shows them
    // Runs between createDialog and openDialog. It may be empty, so runMeta tests it before the
    // call.
    std::function<void(host::Dialog&, const std::vector<std::string>&, core::Runtime&)> setUp;
};

void callOn(host::Dialog& d, const char* name, const core::Values& args = {}) { d.call(core::Str(name), args); }

const std::map<std::string, Screen>& screens() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // Being a map, it also lists the names in alphabetical order for the usage message.
    static const std::map<std::string, Screen> kScreens = {
        {"shop", {"shopDialog", "CHAPTER [PLAY-LEVEL]",
                  [](host::Dialog& d, const std::vector<std::string>& a, core::Runtime&) {
                      // parse has already made sure that there is a first argument and that it is
                      // a digit from 1 to 6.
                      callOn(d, "open", {Value(std::stod(a.at(0)))});
                      if (a.size() > 1) {
                          static const std::regex kId("([1-9][0-9]?)\\.([1-9][0-9]?)");
                          std::smatch m;
                          if (std::regex_match(a[1], m, kId)) {
                              // "3.12" becomes season 2, chapter 3, level 12, bonus 0. The pattern
                              // has no place for a bonus level's b.
                              callOn(d, "showPlayButton", {host::LevelInfo{2, std::stoi(m[1].str()), std::stoi(m[2].str()), 0}.toValue()});
                          }
                      }
                  }}},
        {"firstdress", {"firstDressCustomizeDialog", "", [](host::Dialog& d, const std::vector<std::string>&, core::Runtime&) { callOn(d, "open"); }}},
        {"abilities", {"abilities", "", {}}},
        {"achievements", {"achievements", "", {}}},
        {"presents", {"PresentDialog", "", [](host::Dialog& d, const std::vector<std::string>&, core::Runtime&) { callOn(d, "setup"); }}},
        {"daily", {"DailyChallengeDialog", "", [](host::Dialog& d, const std::vector<std::string>&, core::Runtime&) { callOn(d, "setup"); }}},
        {"calendar", {"DailyRewardsDialog", "", [](host::Dialog& d, const std::vector<std::string>&, core::Runtime&) { callOn(d, "setup"); }}},
        {"boosters", {"boost_store", "", {}}},
        {"booster", {"buy_booster", "TYPE",
                     [](host::Dialog& d, const std::vector<std::string>& a, core::Runtime& rt) {
                         const Value boost = rt.global(core::Str("boosts")).asTable() ? rt.global(core::Str("boosts")).asTable()->get(core::Str(a.at(0))) : Value();
                         // The type can be checked only here, as the boosts table exists once the
                         // content is loaded; runMeta catches the error and prints it.
                         if (boost.isNil()) throw core::Error("no booster '" + a.at(0) + "'");
                         callOn(d, "setupBooster", {boost});
                     }}},
        {"diamonds", {"buy_diamonds", "", {}}},
        {"exchange", {"exchange_diamonds", "", {}}},
        {"coins-for-diamond", {"buy_diamonds_with_coins", "", {}}},
    };
    return kScreens;
}

struct MetaOptions {
    std::string screen;
    std::vector<std::string> args;
    std::string profile;
    // The level set as the player's unlocked level; when absent, the profile keeps its own.
    std::optional<host::LevelInfo> at;
    // Kind and amount, in the order given; the same kind may come more than once.
    std::vector<std::pair<std::string, std::int64_t>> gifts;
    std::vector<std::string> clicks;
    // When empty, the platform's own purchase statuses are left as they are.
    std::vector<int> storeStatuses;
    // Game time in milliseconds that passes after the screen opens and again after each click.
    double waitMs = 2000;
    std::uint64_t seed = 1;
};

// The digit limit is what keeps the callers' later number conversions within range. Signs, spaces
// and empty text are refused.
bool wholeNumber(const std::string& s, std::size_t maxDigits) {
    return !s.empty() && s.size() <= maxDigits && s.find_first_not_of("0123456789") == std::string::npos;
}

// Returns 0 when the options are usable, else what usageError gave. Options and plain words may be
// mixed in any order: the first plain word is the screen, the rest are its arguments. A repeated
// --profile, --at, --wait or --seed overrides the earlier one, while --give, --click and
// --store-statuses add up.
int parse(Invocation& inv, MetaOptions& o) {
    static const std::regex kLevel("([1-9][0-9]?)\\.([1-9][0-9]?)");
    // A new kind must be added here, in the message below and in the chain of tests in runMeta
    // that hands out the gifts. Seven digits allow at most 9999999 of a kind.
    static const std::regex kGift("(coin|diamond|star|xp|smallPresent|bigPresent|upgrade)=([0-9]{1,7})");
    for (std::size_t i = 0; i < inv.args.size(); ++i) {
        const std::string& a = inv.args[i];
        const bool hasValue = i + 1 < inv.args.size();
        if (a == "--profile") {
            if (!hasValue || inv.args[i + 1].empty()) return usageError(inv, "meta: --profile needs a save folder");
            o.profile = inv.args[++i];
        } else if (a == "--at") {
            std::smatch m;
            if (!hasValue || !std::regex_match(inv.args[i + 1], m, kLevel)) return usageError(inv, "meta: --at needs a level such as 1.4");
            o.at = host::LevelInfo{2, std::stoi(m[1].str()), std::stoi(m[2].str()), 0};
            ++i;
        } else if (a == "--give") {
            std::smatch m;
            if (!hasValue || !std::regex_match(inv.args[i + 1], m, kGift)) {
                return usageError(inv, "meta: --give needs KIND=N, KIND one of coin, diamond, star, xp, smallPresent, bigPresent, upgrade");
            }
            o.gifts.emplace_back(m[1].str(), std::stoll(m[2].str()));
            ++i;
        } else if (a == "--click") {
            if (!hasValue || inv.args[i + 1].empty()) return usageError(inv, "meta: --click needs a node name");
            o.clicks.push_back(inv.args[++i]);
        } else if (a == "--store-statuses") {
            if (!hasValue) return usageError(inv, "meta: --store-statuses needs statuses such as 1,4");
            const std::string list = inv.args[++i];
            std::size_t start = 0;
            // The bound is inclusive so that an empty last item is seen and refused. With "1,4"
            // the commas are taken at 1 and then at the end, 3, giving "1" and "4"; start becomes
            // 4 and the loop ends. With "1," start becomes 2, the length, and the empty item is an
            // error.
            while (start <= list.size()) {
                const std::size_t comma = std::min(list.find(',', start), list.size());
                const std::string one = list.substr(start, comma - start);
                if (!wholeNumber(one, 2)) return usageError(inv, "meta: --store-statuses takes whole numbers, got '" + shown(list) + "'");
                o.storeStatuses.push_back(std::stoi(one));
                start = comma + 1;
            }
        } else if (a == "--wait") {
            if (!hasValue || !wholeNumber(inv.args[i + 1], 6)) return usageError(inv, "meta: --wait needs milliseconds");
            o.waitMs = std::stod(inv.args[++i]);
        } else if (a == "--seed") {
            // Eighteen digits fit in 64 bits, so stoull cannot overflow.
            if (!hasValue || !wholeNumber(inv.args[i + 1], 18)) return usageError(inv, "meta: --seed needs a whole number");
            o.seed = std::stoull(inv.args[++i]);
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is not an option and falls through to the plain words.
            return usageError(inv, "meta: unknown option '" + shown(a) + "'");
        } else if (o.screen.empty()) {
            o.screen = a;
        } else {
            o.args.push_back(a);
        }
    }
    // A missing screen is an empty name, which the table does not hold, so it gets the same list
    // of names as an unknown one.
    const auto it = screens().find(o.screen);
    if (it == screens().end()) {
        std::string names;
        for (const auto& [name, s] : screens()) names += (names.empty() ? "" : ", ") + name;
        return usageError(inv, "meta needs a screen: " + names);
    }
    // wholeNumber limits the text to one digit first, which makes the string comparison with "6" a
    // comparison of numbers.
    if (o.screen == "shop" && (o.args.empty() || !wholeNumber(o.args[0], 1) || o.args[0] == "0" || o.args[0] > "6")) {
        return usageError(inv, "meta shop needs a chapter from 1 to 6");
    }
    // Checked here because the shop's setUp passes over a level that does not match, without a
    // message.
    if (o.screen == "shop" && o.args.size() > 1 && !std::regex_match(o.args[1], kLevel)) return usageError(inv, "meta shop: the level to play is such as 1.4");
    if (o.screen == "booster" && o.args.size() != 1) return usageError(inv, "meta booster needs a booster type, such as WalkSpeedBoost");
    return 0;
}

// The platform store as the content's `platform/store` module describes it.
void setUpStore(host::Engine& engine, const MetaOptions& o) {
    host::PlatformSettings& settings = engine.runtime().service<host::Platform>().settings();
    host::ModuleLoader& modules = engine.content().modules();
    // Content without this module adds no products; the purchase statuses below are still applied.
    if (const std::optional<core::Values> ran = modules.runIfPresent("platform/store")) {
        const core::TablePtr store = core::first(*ran).asTable();
        const core::TablePtr products = store ? store->get(core::Str("products")).asTable() : nullptr;
        for (const Value& p : products ? products->array() : std::vector<Value>{}) {
            const core::TablePtr t = p.asTable();
            // The id is the one field a product must have. A missing price becomes 0 and a missing
            // currency an empty text.
            if (!t || !t->get(core::Str("id")).isString()) throw core::Error("platform/store: a product needs an id, got " + p.describe());
            settings.storeProducts.push_back({t->get(core::Str("id")).asString(), t->get(core::Str("price")).asNumber(0),
                                              t->get(core::Str("currencyCode")).isString() ? t->get(core::Str("currencyCode")).asString() : ""});
        }
    }
    if (!o.storeStatuses.empty()) settings.purchaseStatuses = o.storeStatuses;
}

// The screen as the player sees it: every named node shown, a label with its text, a button
// with whether it takes clicks.
void printDialog(std::ostream& out, const host::Dialog& dialog) {
    out << "screen " << dialog.dialogId().str() << "\n";
    // getNext, given the dialog as the root, steps through the tree below it and ends with null.
    // findIn walks the same way, so its k-th node follows this order, though it also counts hidden
    // nodes.
    for (const host::GameNode* node = dialog.getNext(&dialog); node; node = node->getNext(&dialog)) {
        if (!node->isShown() || node->name().empty()) continue;
        if (const auto* label = dynamic_cast<const host::Label*>(node)) {
            // Labels without text are left out, and named nodes that are neither label nor button
            // print nothing.
            if (!label->text().empty()) out << "  " << node->name().str() << ": " << label->text() << "\n";
        } else if (dynamic_cast<const host::Button*>(node)) {
            out << "  [" << node->name().str() << "]" << (node->enabled() ? "" : " disabled") << "\n";
        }
    }
}

bool shownKind(const std::string& kind) {
    // The last test matches a prefix: rfind from position 0 can find "store." only at the very
    // start of the kind.
    return kind == "meta" || kind == "shop" || kind == "track" || kind == "ability" || kind == "achievement" || kind == "experience" || kind == "floater" ||
           kind.rfind("store.", 0) == 0;
}

// A node below the dialog by name, by path ("ability_TRAY/upgrade_button"), or the k-th of a
// name in the order of the tree ("buy_button#3").
host::GameNode* findIn(const host::Dialog& dialog, const std::string& what) {
    const std::size_t hash = what.rfind('#');
    // Without digits after the last '#', the whole text is looked up as a name or path.
    if (hash == std::string::npos || hash + 1 >= what.size() || what.find_first_not_of("0123456789", hash + 1) != std::string::npos) {
        return dialog.findChild(what);
    }
    const std::string name = what.substr(0, hash);
    int left = std::stoi(what.substr(hash + 1));
    for (host::GameNode* node = dialog.getNext(&dialog); node; node = node->getNext(&dialog)) {
        // The count drops only on a node of the right name, as && tests the name first. For
        // "buy_button#3" it goes 3, 2, 1 and reaches 0 at the third such node. Counting starts at
        // 1, so "#0" finds nothing.
        if (node->name().str() == name && --left == 0) return node;
    }
    return nullptr;
}

void printBalances(std::ostream& out, const host::Player& p) {
    out << "profile: coins " << p.coins << ", diamonds " << p.diamonds << ", stars " << p.stars << ", skill points " << p.skillPoints
        << ", experience " << p.experienceManager().xp << ", presents " << p.getSmallPresent() << " small and " << p.getBigPresent() << " big\n";
}

}  // namespace

// Opens one meta-game screen on the world map, clicks what it is told to and prints the screen.
int runMeta(Invocation& inv) {
    MetaOptions o;
    // Bad arguments end the command before an engine is built.
    if (const int bad = parse(inv, o)) return bad;
    try {
        std::string logText;  // outlives the engine, whose log writes to it
        const auto enginePtr = makeEngine(inv, o.seed);
        host::Engine& engine = *enginePtr;
        core::Runtime& rt = engine.runtime();
        engine.content().loadLevelCatalogue();
        setUpStore(engine, o);
        // Without --profile no folder is passed, and the save at the end is skipped too.
        engine.openSaves(o.profile.empty() ? std::nullopt : std::optional<std::filesystem::path>(o.profile));
        auto* player = rt.global(core::Str("player")).as<host::Player>();
        if (!player) throw core::Error("there is no player profile");
        if (o.at) player->setUnlockedLevel(*o.at);
        for (const auto& [kind, n] : o.gifts) {
            // The kind has passed the pattern in parse, so exactly one of these tests holds.
            // "upgrade" is the word for skill points.
            if (kind == "coin") player->addCoins(n);
            if (kind == "diamond") player->addDiamonds(n);
            if (kind == "star") player->addStars(n);
            if (kind == "xp") player->experienceManager().addExperience(n);
            if (kind == "smallPresent") player->addSmallPresent(n);
            if (kind == "bigPresent") player->addBigPresent(n);
            if (kind == "upgrade") player->addSkillPoints(n);
        }
        host::Scenes& scenes = rt.service<host::Scenes>();
        host::Frame& frame = rt.service<host::Frame>();
        const auto settle = [&frame](double ms) {
            // Waits are rounded up to whole ticks: 2000 ms is 125 ticks, 100 ms is 7 ticks or 112
            // ms, and 0 is none.
            for (double t = 0; t < ms; t += kFrameMs) frame.tick(kFrameMs);
        };
        scenes.gotoScene("map");
        // One tick on the map before the listener is added below, so entries recorded during
        // loading, gifts and arrival stay out of the output.
        settle(kFrameMs);
        gatherLog(rt.service<host::Log>(), logText, shownKind, false);
        const Screen& screen = screens().at(o.screen);
        host::Scene* scene = scenes.current();
        // The order matters: the dialog must exist before setUp can call it, and setUp has to
        // finish before the dialog opens, as the game's own openers do.
        host::Dialog& dialog = scene->createDialog(Value(screen.id));
        if (screen.setUp) screen.setUp(dialog, o.args, rt);
        scene->openDialog(dialog);
        settle(o.waitMs);
        // What was logged while opening is printed ahead of the screen it led to; each click below
        // does the same.
        flushLog(inv.out, logText);
        printDialog(inv.out, dialog);
        for (const std::string& name : o.clicks) {
            // The newest open dialog first (a purchase dialog over its store), then the whole stage.
            host::GameNode* target = nullptr;
            if (host::Scene* now = scenes.current()) {
                if (host::Dialog* top = now->topDialog()) target = findIn(*top, name);
                // The other open dialogs are searched only while nothing has been found, and the
                // first match is kept.
                for (host::Dialog* d : now->openDialogs()) {
                    if (!target) target = findIn(*d, name);
                }
            }
            // Written before the target is tested, so the output also shows the click that failed.
            inv.out << "click " << shown(name) << "\n";
            if (!target) {
                inv.err << "atelier: no node '" << shown(name) << "' to click\n";
                // Leaves before saveToDisk and the balances below, so a mistyped name skips both.
                return 1;
            }
            rt.service<host::Input>().click(*target);
            settle(o.waitMs);
            flushLog(inv.out, logText);
            // Asked for again, since the click may have closed the dialog or changed the scene.
            // The pointers from before the click must not be used here.
            host::Scene* now = scenes.current();
            if (host::Dialog* top = now ? now->topDialog() : nullptr) {
                printDialog(inv.out, *top);
            } else {
                inv.out << "no screen open; scene " << (now ? now->sceneId().str() : std::string("none")) << "\n";
            }
        }
        // Leaving the screens, the game keeps what was bought and chosen.
        if (!o.profile.empty()) player->saveToDisk();
        printBalances(inv.out, *player);
        // Assertions are reported but do not alter the exit code, which stays 0.
        reportAssertions(inv, rt.assertions());
        return 0;
    } catch (const std::exception& e) {
        inv.err << "atelier: " << shown(e.what()) << "\n";
        return 1;
    }
}

}  // namespace atelier::app
