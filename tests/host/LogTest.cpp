#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Engine.hpp"
#include "host/Log.hpp"

namespace atelier::host {
namespace {

// The log keeps its latest entries, however long the engine runs; a listener sees every entry,
// the ones kept before it came first.
TEST(LogTest, KeepsTheLatestEntriesAndTellsListenersOfEvery) {
    Engine engine;
    Log& log = engine.runtime().service<Log>();
    log.clear();
    log.recordAt(0, "k", "before");
    std::vector<std::string> heard;
    log.addListener([&heard](const LogEntry& e) { heard.push_back(e.name); });
    const std::size_t total = Log::kWindow * 2 + 10;
    for (std::size_t i = 0; i < total; ++i) log.recordAt(static_cast<double>(i), "k", std::to_string(i));

    ASSERT_EQ(heard.size(), total + 1);
    EXPECT_EQ(heard.front(), "before");
    EXPECT_EQ(heard.back(), std::to_string(total - 1));
    ASSERT_EQ(log.entries().size(), Log::kWindow);
    EXPECT_EQ(log.entries().front().name, std::to_string(total - Log::kWindow));
    EXPECT_EQ(log.entries().back().name, std::to_string(total - 1));
    EXPECT_EQ(log.ofKind("k").size(), Log::kWindow);
}

}  // namespace
}  // namespace atelier::host
