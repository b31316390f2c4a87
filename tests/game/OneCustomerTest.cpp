#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/placeholderClasses.hpp"
#include "game/objects/HelperCharacter.hpp"
#include "game/products/IngredientButton.hpp"
#include "game/stations/EntranceStation.hpp"
#include "game/stations/ExitStation.hpp"
#include "game/stations/TableStation.hpp"
#include "gameTestSupport.hpp"
#include "host/Log.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;

// What a log line says, as "kind name detail".
std::vector<std::string> lines(const host::Log& log) {
    std::vector<std::string> out;
    for (const host::LogEntry& e : log.entries()) out.push_back(e.kind + " " + e.name + (e.detail.empty() ? "" : " " + e.detail));
    return out;
}

// The first line starting with `prefix` at or after `from`; its index, or npos.
std::size_t find(const std::vector<std::string>& seen, const std::string& prefix, std::size_t from) {
    for (std::size_t i = from; i < seen.size(); ++i) {
        if (seen[i].rfind(prefix, 0) == 0) return i;
    }
    return std::string::npos;
}

// The text after `marker` in `line`, up to `end` (or the end of the line).
std::string between(const std::string& line, const std::string& marker, const std::string& end = "") {
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) return "";
    const std::size_t begin = at + marker.size();
    const std::size_t stop = end.empty() ? std::string::npos : line.find(end, begin);
    return line.substr(begin, stop == std::string::npos ? std::string::npos : stop - begin);
}

// The first customer of level 1.4 on the chapter 1 location, played by the automatic player:
// spawned by a "spawn" entry, in through the entrance, seated at a table, ordering, served by
// the heroine from a product button, paying at the register and out through the exit; its
// table gets dirty and is cleaned by the heroine or by a helper working there.
TEST(OneCustomer, WalksThroughTheShopEndToEnd) {
    testing::Game game;
    core::Runtime& rt = game.rt;
    host::Level& level = host::testing::loadCatalogueLevel(game.engine, host::LevelInfo{2, 1, 4, 0});

    host::AutoPlayer player(rt);
    const std::string customer = "Group 1, Customer #1";
    std::vector<std::string> seen;
    for (int i = 0; i < 400 && find(seen, "customer leaves " + customer, 0) == std::string::npos; ++i) {
        player.play(100, 100);
        seen = lines(rt.service<host::Log>());
    }
    const std::string story = ::testing::PrintToString(seen);

    // Each step in order, each after the one before.
    std::size_t at = find(seen, "trigger spawn", 0);
    ASSERT_NE(at, std::string::npos) << story;
    const std::vector<std::string> steps = {"customer arrives CustomerGroup 1", "customer enters " + customer + " at ",
                                            "customer sits CustomerGroup 1 at ",  "customer orders " + customer + ": ",
                                            "work takes ",                        "customer served " + customer + ": ",
                                            "customer pays " + customer,          "station checkout ",
                                            "customer exits " + customer + " at ", "customer leaves " + customer};
    std::vector<std::string> found;
    for (const std::string& step : steps) {
        at = find(seen, step, at);
        ASSERT_NE(at, std::string::npos) << "missing after the previous step: " << step << "\n" << story;
        found.push_back(seen[at]);
    }

    // The stations are the game's own classes.
    EXPECT_NE(dynamic_cast<EntranceStation*>(level.getObject(Str(between(found[1], " at ")))), nullptr) << found[1];
    const std::string tableName = between(found[2], " at ");
    auto* table = dynamic_cast<TableStation*>(level.getObject(Str(tableName)));
    ASSERT_NE(table, nullptr) << found[2];
    EXPECT_NE(dynamic_cast<ExitStation*>(level.getObject(Str(between(found[8], " at ")))), nullptr) << found[8];

    // The heroine took the ordered product from a product button.
    const std::string ordered = between(found[3], ": ");
    const std::string hero = host::logName(rt, level.heroValue());
    EXPECT_EQ(between(found[4], "work takes ", ": "), hero) << found[4];
    EXPECT_EQ(between(found[4], ": ", " from "), ordered) << found[4];
    EXPECT_NE(dynamic_cast<IngredientButton*>(level.getObject(Str(between(found[4], " from ")))), nullptr) << found[4];
    EXPECT_EQ(between(found[5], ": "), ordered);
    EXPECT_EQ(between(found[7], "station checkout ", ":"), "register") << found[7];

    // The table it used got dirty after the customer rose, and was cleaned.
    const std::size_t dirty = find(seen, "station dirty " + tableName, find(seen, found[2], 0));
    ASSERT_NE(dirty, std::string::npos) << story;
    std::size_t cleaned = std::string::npos;
    for (int i = 0; i < 200; ++i) {
        for (cleaned = find(seen, "work cleans ", dirty); cleaned != std::string::npos; cleaned = find(seen, "work cleans ", cleaned + 1)) {
            if (between(seen[cleaned], " at ") == tableName) break;
        }
        if (cleaned != std::string::npos) break;
        player.play(100, 100);
        seen = lines(rt.service<host::Log>());
    }
    ASSERT_NE(cleaned, std::string::npos) << ::testing::PrintToString(seen);
    EXPECT_NE(find(seen, "station clean " + tableName, cleaned), std::string::npos);
    const std::string cleaner = between(seen[cleaned], "work cleans ", " at ");
    if (cleaner != hero) {
        auto* helper = dynamic_cast<HelperCharacter*>(level.getObject(Str(cleaner)));
        ASSERT_NE(helper, nullptr) << seen[cleaned];
        bool works = false;
        if (const core::TablePtr places = helper->workPlaceIds.asTable()) {
            for (const Value& id : places->array()) works = works || (id.isString() && id.asString() == tableName);
        }
        EXPECT_TRUE(works) << cleaner << " does not work at " << tableName;
    }
    EXPECT_FALSE(table->isDirty);
}

}  // namespace
}  // namespace atelier::game
