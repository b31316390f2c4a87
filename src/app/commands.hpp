/*
 * Declares the functions behind the command table; what each returns becomes the program's exit
 * code.
 */
#pragma once

#include "app/Cli.hpp"

namespace atelier::app {

int runClasses(Invocation& inv);
int runEval(Invocation& inv);
int runLevels(Invocation& inv);
int runMeta(Invocation& inv);
int runPlay(Invocation& inv);
int runRun(Invocation& inv);

}  // namespace atelier::app
