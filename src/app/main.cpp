#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/Cli.hpp"

// Under a sanitizer the process ends the usual way, so that the leak check sees everything freed.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kLeaveAtExit = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kLeaveAtExit = false;
#else
constexpr bool kLeaveAtExit = true;
#endif
#else
constexpr bool kLeaveAtExit = true;
#endif

int main(int argc, char** argv) {
    int code = 1;
    try {
        code = atelier::app::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, kLeaveAtExit);
    } catch (const std::exception& e) {
        std::cerr << "atelier: " << e.what() << "\n";
    }
    if (!kLeaveAtExit) return code;
    // What is left (the command's engine, the interned names) is only memory, which the system
    // takes back at once; the output is all that must be out first.
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(code);
}
