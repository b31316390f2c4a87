/*
 * Builds debug lines piece by piece and prints them indented. The pending text and the depth live
 * in runtime globals, so scripts and C++ share one line. pr adds to that line, pf prints and
 * clears it, and the other operations combine these two with changes of depth.
 */
#include "game/foundation/debugTrace.hpp"

#include <iostream>

#include "core/valueHelpers.hpp"
#include "game/foundation/nodeModuleNames.hpp"

namespace atelier::game::trace {

namespace nn = nodeModuleNames;
namespace {

using core::Value;

double depth(core::Runtime& rt) { return rt.global(nn::pppn).asNumber(0); }

// The depth may fall below zero after unmatched pd calls; pf then prints without tabs.
void deeper(core::Runtime& rt, double by) { rt.setGlobal(nn::pppn, depth(rt) + by); }

}  // namespace

std::string ts(core::Runtime& rt, const Value& v) { return rt.toText(v); }

void pr(core::Runtime& rt, const core::Values& args) {
    std::string line = rt.global(nn::pppp).asString();
    for (const Value& v : args) {
        // The first nil ends the arguments: (1, nil, 2) adds " 1".
        if (v.isNil()) break;
        line += " " + ts(rt, v);
    }
    rt.setGlobal(nn::pppp, line);
}

void pf(core::Runtime& rt) {
    const std::string line = rt.global(nn::pppp).asString();
    if (rt.global(nn::DO_PR).truthy() && !line.empty()) {
        const auto tabs = static_cast<std::size_t>(std::max(0.0, depth(rt)));
        const std::string out = std::string(tabs, '\t') + line;
        const Value print = rt.global(nn::print);
        if (core::isCallable(print)) {
            rt.call(print, {out});
        } else {
            std::cout << out << '\n';
        }
    }
    // Cleared even while DO_PR is off, so text gathered then does not appear later.
    rt.setGlobal(nn::pppp, Value(""));
}

void pn(core::Runtime& rt, const core::Values& args) {
    pf(rt);
    pr(rt, args);
}

void pe(core::Runtime& rt, const core::Values& args) {
    pr(rt, args);
    pf(rt);
}

void pl(core::Runtime& rt, const core::Values& args) {
    pf(rt);
    pe(rt, args);
}

void pi(core::Runtime& rt, const core::Values& args) {
    // Flushes first, so the pending line still prints at the old depth.
    pf(rt);
    deeper(rt, 1);
    pr(rt, args);
}

void pd(core::Runtime& rt, const core::Values& args) {
    // Prints before stepping back, so the closing line keeps the inner depth.
    pe(rt, args);
    deeper(rt, -1);
}

void pb(core::Runtime& rt, const core::Values& args) {
    // The line prints one tab deeper than its surroundings, then pd restores the depth.
    pi(rt, args);
    pd(rt, {});
}

void registerDebugTrace(core::Runtime& rt) {
    rt.setGlobal(nn::DO_PR, false);
    rt.setGlobal(nn::pppn, Value(0));
    rt.setGlobal(nn::pppp, Value(""));
    rt.defineFunction("ts", [&rt](const core::Values& a) -> core::Values { return {Value(ts(rt, core::arg(a, 0)))}; });
    using Op = void (*)(core::Runtime&, const core::Values&);
    const std::pair<const char*, Op> ops[] = {{"pr", pr}, {"pn", pn}, {"pe", pe}, {"pl", pl},
                                              {"pi", pi}, {"pd", pd}, {"pb", pb}};
    for (const auto& [name, op] : ops) {
        rt.defineFunction(name, [&rt, op](const core::Values& a) -> core::Values {
            op(rt, a);
            return {};
        });
    }
    rt.defineFunction("pf", [&rt](const core::Values&) -> core::Values {
        pf(rt);
        return {};
    });
}

}  // namespace atelier::game::trace
