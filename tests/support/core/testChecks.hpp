#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace atelier::testing {

// The message of the error `f` raises, or "" when it raises none.
std::string raisedBy(const std::function<void()>& f);

// `want` appears in `seen` in that order, with anything between.
::testing::AssertionResult inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& want);

}  // namespace atelier::testing
