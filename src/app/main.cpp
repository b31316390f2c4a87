#include <exception>
#include <iostream>

#include "app/Cli.hpp"

int main(int argc, char** argv) {
    try {
        return atelier::app::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "atelier: " << e.what() << "\n";
        return 1;
    }
}
