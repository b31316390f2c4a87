#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace atelier::app {

// What every command receives: the global options and its own arguments.
struct Invocation {
    std::string contentDir;
    std::vector<std::string> flags;  // engine flags as "name=value", from --set
    std::vector<std::string> args;
    std::ostream& out;
    std::ostream& err;
    // The process ends right after the command: what it made for its whole run (the engine)
    // may be left for the system to take back instead of being taken apart object by object.
    bool processEnds = false;
};

struct Command {
    std::string name;
    std::string synopsis;  // the arguments, as usage shows them
    std::string summary;
    std::function<int(Invocation&)> run;
};

// Every command of the program, in the order usage lists them.
const std::vector<Command>& commands();

// Runs the program on its arguments; returns the exit code (0 done, 1 failed, 2 bad usage).
// `processEnds`: the caller exits right after (see Invocation::processEnds).
int runCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err, bool processEnds = false);

// Usage text and the bad-usage exit, for commands that check their own arguments.
void printUsage(std::ostream& os);
int usageError(Invocation& inv, const std::string& message);

// A text from outside (an argument, a path) as it may be echoed: control bytes as \xNN, so
// they cannot move the cursor or rewrite the terminal.
std::string shown(const std::string& text);

// Prints the engine assertions recorded so far on the error stream, one line each.
void reportAssertions(Invocation& inv, const std::vector<std::string>& assertions);

}  // namespace atelier::app
