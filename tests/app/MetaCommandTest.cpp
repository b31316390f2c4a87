/*
 * Plays levels and opens the meta screens through runCli, in process, and checks exit codes and
 * printed text. The first test chains its commands over one profile folder, so coins won by a
 * level pay for a shop upgrade that then acts in the next level, and the order of its runs
 * matters. The other tests leave the profile out or pass arguments that must be refused.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {
using ::testing::HasSubstr;
using ::testing::Not;

struct MetaRun {
    int code;
    std::string out, err;
};

// The content option goes ahead of the command words. Each call has fresh streams, so out and err
// hold the text of that run alone.
MetaRun atelier(std::vector<std::string> args) {
    std::vector<std::string> argv = {"--content", ATELIER_CONTENT_DIR};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out, err;
    const int code = runCli(argv, out, err);
    return {code, out.str(), err.str()};
}

// The process id keeps suites running side by side apart. The folder is also removed on
// construction, because leftovers from an aborted run under a reused id would change the coin
// totals.
struct SaveFolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("atelier-meta-" + std::to_string(::getpid()));
    SaveFolder() { std::filesystem::remove_all(dir); }
    ~SaveFolder() { std::filesystem::remove_all(dir); }
};

TEST(MetaCommandTest, WhatALevelWinsIsSpentInTheShopAndTheUpgradeReachesTheNextShift) {
    SaveFolder save;
    const MetaRun won = atelier({"play", "1.1", "--profile", save.dir.string()});
    ASSERT_EQ(won.code, 0) << won.err;
    EXPECT_THAT(won.out, HasSubstr("profile: coins 2800,"));
    const MetaRun shop = atelier({"meta", "shop", "1", "--profile", save.dir.string(), "--at", "1.2", "--click", "buy_button_1"});
    ASSERT_EQ(shop.code, 0) << shop.err;
    EXPECT_THAT(shop.out, HasSubstr("shop bought ch1u1 level 1 for 500 coins"));
    // The 2800 coins won less the price of 500.
    EXPECT_THAT(shop.out, HasSubstr("profile: coins 2300,"));
    const MetaRun next = atelier({"play", "1.2", "--profile", save.dir.string(), "--log"});
    ASSERT_EQ(next.code, 0) << next.err;
    EXPECT_THAT(next.out, HasSubstr("effect bought upgrade ch1u1 level 1 heroWalkSpeed plus 100"));
    // Played again, the level gives nothing more.
    const MetaRun again = atelier({"play", "1.1", "--profile", save.dir.string()});
    EXPECT_THAT(again.out, HasSubstr("rewards: none"));
    // Neither the shift of 1.2 nor this replay has changed the total left by the shop.
    EXPECT_THAT(again.out, HasSubstr("profile: coins 2300,"));
}

TEST(MetaCommandTest, WithoutAProfileThePlayPrintsNoProfileAndTheShopIsEmptyHanded) {
    const MetaRun plain = atelier({"play", "1.1"});
    EXPECT_THAT(plain.out, Not(HasSubstr("profile:")));
    const MetaRun shop = atelier({"meta", "shop", "1", "--click", "buy_button_1"});
    ASSERT_EQ(shop.code, 0) << shop.err;
    EXPECT_THAT(shop.out, HasSubstr("[buy_button_1] disabled"));
    EXPECT_THAT(shop.out, Not(HasSubstr("shop bought")));
}

TEST(MetaCommandTest, BadUsageIsRefused) {
    const std::vector<std::string> bad[] = {{"meta"}, {"meta", "nowhere"}, {"meta", "shop"}, {"meta", "shop", "9"}, {"meta", "booster"},
                                            {"meta", "shop", "1", "--give", "gold=5"}, {"meta", "abilities", "--click"}};
    for (const auto& args : bad) {
        const MetaRun r = atelier(args);
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_THAT(r.err, HasSubstr("meta"));
    }
    // The command is well formed here and fails only when it looks for the node, hence code 1 and
    // not 2.
    const MetaRun missing = atelier({"meta", "abilities", "--click", "no_such_node"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_THAT(missing.err, HasSubstr("no node 'no_such_node' to click"));
}

}  // namespace
}  // namespace atelier::app
