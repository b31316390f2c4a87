#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "app/SmallBlocks.hpp"

namespace atelier::app {
namespace {

TEST(SmallBlocksTest, ServesSmallSizesAlignedAndApartAndReusesWhatIsReleased) {
    static SmallBlocks blocks;  // large: kept off the stack
    std::vector<void*> held;
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 48u, 100u, 511u, 512u}) {
        for (int i = 0; i < 3000; ++i) {  // several runs of the larger classes
            void* p = blocks.allocate(size);
            ASSERT_NE(p, nullptr) << size;
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
            std::memset(p, 0xab, size);
            held.push_back(p);
        }
    }
    EXPECT_EQ(std::set<void*>(held.begin(), held.end()).size(), held.size());
    EXPECT_EQ(blocks.allocate(513), nullptr);  // left to the C library

    // A released block serves the next request of its class, not another class's.
    void* p = held.back();
    ASSERT_TRUE(blocks.release(p));
    EXPECT_NE(blocks.allocate(16), p);
    EXPECT_EQ(blocks.allocate(500), p);

    void* foreign = std::malloc(32);
    EXPECT_FALSE(blocks.release(foreign));
    std::free(foreign);
}

}  // namespace
}  // namespace atelier::app
