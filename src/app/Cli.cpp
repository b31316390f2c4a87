#include "app/Cli.hpp"

#include <ostream>

#ifndef ATELIER_VERSION
#define ATELIER_VERSION "0.0.0"
#endif

namespace atelier::app {

void printUsage(std::ostream& os) {
    os << "usage: atelier [--content DIR] [--set NAME=VALUE]... COMMAND [ARGS...]\n"
          "       atelier --help | --version\n\n"
          "Runs the game logic of atelier headless.\n\n"
          "Options:\n"
          "  --content DIR  read data modules from DIR instead of the built-in content folder\n"
          "  --set NAME=VALUE\n"
          "                 set an engine flag (isMobile=true, phoneTextSize=1.3, ...); repeatable\n"
          "  --help         show this text\n"
          "  --version      show the program's version\n\n"
          "Commands:\n";
    for (const Command& c : commands()) {
        std::string head = c.name + (c.synopsis.empty() ? "" : " " + c.synopsis);
        os << "  " << head;
        for (std::size_t i = head.size(); i < 22; ++i) os << ' ';
        os << ' ' << c.summary << "\n";
    }
}

int usageError(Invocation& inv, const std::string& message) {
    inv.err << "atelier: " << message << "\n\n";
    printUsage(inv.err);
    return 2;
}

int runCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
#ifdef ATELIER_DEFAULT_CONTENT_DIR
    Invocation inv{ATELIER_DEFAULT_CONTENT_DIR, {}, {}, out, err};
#else
    Invocation inv{"content", {}, {}, out, err};
#endif
    std::size_t i = 0;
    for (; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (a == "--help" || a == "-h") {
            printUsage(out);
            return 0;
        }
        if (a == "--version") {
            out << "atelier " << ATELIER_VERSION << "\n";
            return 0;
        }
        if (a == "--content") {
            if (i + 1 >= argv.size()) return usageError(inv, "--content needs a folder");
            inv.contentDir = argv[++i];
            continue;
        }
        if (a.rfind("--content=", 0) == 0) {
            inv.contentDir = a.substr(10);
            continue;
        }
        if (a == "--set") {
            if (i + 1 >= argv.size()) return usageError(inv, "--set needs NAME=VALUE");
            inv.flags.push_back(argv[++i]);
            continue;
        }
        if (!a.empty() && a[0] == '-') return usageError(inv, "unknown option '" + a + "'");
        break;
    }
    if (i >= argv.size()) return usageError(inv, "no command given");
    const std::string name = argv[i];
    inv.args.assign(argv.begin() + static_cast<std::ptrdiff_t>(i) + 1, argv.end());
    for (const Command& c : commands()) {
        if (c.name == name) return c.run(inv);
    }
    return usageError(inv, "unknown command '" + name + "'");
}

}  // namespace atelier::app
