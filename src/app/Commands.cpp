/*
 * Holds the table that ties each command name to the function that runs it. Usage prints its rows
 * in order and runCli takes the first row whose name matches, so names must stay unique.
 */
#include "app/Cli.hpp"
#include "app/commands.hpp"

namespace atelier::app {

const std::vector<Command>& commands() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The synopsis is display text only: changing it does not change what a command
    // accepts, since the run functions check their own arguments.
    static const std::vector<Command> list = {
        {"classes", "", "print the registered class tree (name and base)", runClasses},
        {"eval", "TEXT", "evaluate an expression text and print its value", runEval},
        {"levels", "[CHAPTER]", "print the level catalogue, or one chapter of it", runLevels},
        {"meta", "SCREEN [ARGS] [--profile DIR] [--at LEVEL] [--give KIND=N]... [--click NODE[#K]]... [--store-statuses S,S] [--wait MS] [--seed N]",
         "open a meta-game screen (shop CHAPTER [PLAY-LEVEL], firstdress, abilities, achievements, presents, daily, calendar, boosters, booster TYPE, diamonds, exchange, coins-for-diamond), click nodes and print it", runMeta},
        {"play", "LEVEL [--at LEVEL] [--seed N] [--skill S] [--boosters N] [--profile DIR] [--log] [--strict] [--skip-story] [--replay]", "play a level's story and shift with the automatic player and print the result (--replay: then once more on the same profile; --profile: the profile of a save folder plays and keeps what it wins)", runPlay},
        {"run", "[--levels N] [--seed N] [--skill S] [--profile DIR] [--endless] [--log]", "start the game at the splash and let the automatic player go through the title and the map into the next N levels (1 by default; --endless: the endless level first), keeping the profile in DIR", runRun},
    };
    return list;
}

}  // namespace atelier::app
