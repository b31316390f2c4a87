/*
 * Turns the program's arguments into one command call and gives back its exit code. runCli reads
 * global options from the left into an Invocation until the first argument that is not an option.
 * That argument is looked up by exact name in the table from commands(), and everything after it
 * goes to the command unread. Misuse found on the way ends in usageError, whose result of 2
 * callers return directly. Text echoed from outside goes through shown first.
 */
#include "app/Cli.hpp"

#include <charconv>
#include <ostream>

#include "host/settings/EngineFlags.hpp"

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
        // Pads the head to 22 columns so that summaries line up: "eval TEXT" is 9 characters and
        // gets 13 spaces. A head of 22 or more gets a new line with 24 spaces, and the space
        // before the summary then brings both forms to the same column.
        for (std::size_t i = head.size(); i < 22; ++i) os << ' ';
        if (head.size() >= 22) os << "\n" << std::string(24, ' ');  // a long synopsis takes a line of its own
        os << ' ' << c.summary << "\n";
    }
}

int usageError(Invocation& inv, const std::string& message) {
    inv.err << "atelier: " << shown(message) << "\n\n";
    printUsage(inv.err);
    return 2;
}

std::string shown(const std::string& text) {
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, pass the
        // test below 0x20 and break UTF-8 text. An escape byte 0x1b comes out as \x1b, a newline
        // as \x0a.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

void reportAssertions(Invocation& inv, const std::vector<std::string>& assertions) {
    for (const std::string& a : assertions) inv.err << "atelier: assertion failed: " << shown(a) << "\n";
}

namespace {

// Why a --set assignment cannot be taken, or nothing: the name must be a known flag and the
// value of its kind.
std::string badFlag(const std::string& assignment) {
    // Splits at the first '=', so a value may itself contain more of them.
    const auto eq = assignment.find('=');
    if (eq == std::string::npos) return "--set needs NAME=VALUE, got '" + assignment + "'";
    const std::string name = assignment.substr(0, eq);
    const std::string value = assignment.substr(eq + 1);
    for (const host::EngineFlag& f : host::kEngineFlags) {
        if (f.name != name) continue;
        if (f.kind == host::EngineFlag::Kind::Boolean && value != "true" && value != "false") {
            return "--set: the flag '" + name + "' is true or false, got '" + value + "'";
        }
        if (f.kind == host::EngineFlag::Kind::Number) {
            double n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The whole value must be consumed: "1.3" passes, while "1.3x" stops at the x and is
            // refused.
            if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
                return "--set: the flag '" + name + "' is a number, got '" + value + "'";
            }
        }
        return {};
    }
    std::string known;
    for (const host::EngineFlag& f : host::kEngineFlags) known += (known.empty() ? "" : ", ") + std::string(f.name);
    return "--set: unknown engine flag '" + name + "'; the flags are " + known;
}

}  // namespace

int runCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err, bool processEnds) {
#ifdef ATELIER_DEFAULT_CONTENT_DIR
    Invocation inv{ATELIER_DEFAULT_CONTENT_DIR, {}, {}, out, err, processEnds};
#else
    Invocation inv{"content", {}, {}, out, err, processEnds};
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
        // The prefix is 10 characters long, which is where the folder's name starts.
        if (a.rfind("--content=", 0) == 0) {
            inv.contentDir = a.substr(10);
            continue;
        }
        if (a == "--set") {
            if (i + 1 >= argv.size()) return usageError(inv, "--set needs NAME=VALUE");
            const std::string& assignment = argv[++i];
            // Checked before any engine exists, so a bad flag is a usage error with exit code 2.
            // Good ones pile up in the order given.
            if (const std::string bad = badFlag(assignment); !bad.empty()) return usageError(inv, bad);
            inv.flags.push_back(assignment);
            continue;
        }
        // An empty argument is not an option; it ends the loop and is then looked up as a command
        // name.
        if (!a.empty() && a[0] == '-') return usageError(inv, "unknown option '" + a + "'");
        break;
    }
    if (i >= argv.size()) return usageError(inv, "no command given");
    const std::string name = argv[i];
    // For "--set A=B eval X" the loop stops at i = 2, so the name is "eval" and args holds only
    // "X". An option written after the command, even --help, is therefore the command's own to
    // handle.
    inv.args.assign(argv.begin() + static_cast<std::ptrdiff_t>(i) + 1, argv.end());
    for (const Command& c : commands()) {
        if (c.name == name) return c.run(inv);
    }
    return usageError(inv, "unknown command '" + name + "'");
}

}  // namespace atelier::app
