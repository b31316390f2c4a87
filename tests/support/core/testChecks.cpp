/*
 * Helpers for checking raised errors and the order of recorded events, the latter with a failure
 * message that names the first missing entry.
 */
#include "testChecks.hpp"

#include "core/Error.hpp"

namespace atelier::testing {

std::string raisedBy(const std::function<void()>& f) {
    try {
        f();
    } catch (const core::Error& e) {
        return e.what();
    }
    return "";
}

::testing::AssertionResult inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& want) {
    std::size_t at = 0;
    for (const std::string& s : seen) {
        // One greedy pass is enough: seen {a, x, b} with want {a, b} moves `at` to 1, then 2.
        if (at < want.size() && s == want[at]) ++at;
    }
    if (at == want.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << want[at] << "\" does not follow " << (at ? "\"" + want[at - 1] + "\"" : "the start");
}

}  // namespace atelier::testing
