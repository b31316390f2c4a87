#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/SmallBlocks.hpp"

namespace atelier::app {
namespace {

TEST(SmallBlocksTest, ServesSizesUpTo1MiBAlignedAndApartAndReusesWhatIsReleased) {
    static SmallBlocks blocks;  // large: kept off the stack
    struct Held {
        char* at;
        std::size_t size;
    };
    std::vector<Held> held;
    // Each side of every class edge that changes how a size is rounded, small and larger.
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 48u, 100u, 511u, 512u, 513u, 640u, 641u, 1000u, 1024u, 1025u, 4096u, 5000u,
                             40000u, 65535u, 65536u, 65537u, 200000u, 1048575u, 1048576u}) {
        // Several runs of every class, within a few MiB a size.
        const std::size_t count = std::min<std::size_t>(3000, (8u << 20) / (size + 1));
        for (std::size_t i = 0; i < count; ++i) {
            void* p = blocks.allocate(size);
            ASSERT_NE(p, nullptr) << size;
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
            std::memset(p, 0xab, size);
            held.push_back(Held{static_cast<char*>(p), size});
        }
    }
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.at < b.at; });
    for (std::size_t i = 1; i < held.size(); ++i) {
        ASSERT_LE(held[i - 1].at + std::max<std::size_t>(held[i - 1].size, 1), held[i].at) << held[i - 1].size << " and " << held[i].size;
    }
    EXPECT_EQ(blocks.allocate(1048577), nullptr);  // left to the C library

    // A released block serves the next request of its class, not another class's.
    for (std::size_t size : {500u, 1000u, 60000u, 500000u}) {
        void* p = blocks.allocate(size);
        ASSERT_TRUE(blocks.release(p));
        EXPECT_NE(blocks.allocate(16), p) << size;
        EXPECT_NE(blocks.allocate(size * 2), p) << size;
        EXPECT_EQ(blocks.allocate(size - 1), p) << size;
    }

    void* foreign = std::malloc(32);
    EXPECT_FALSE(blocks.release(foreign));
    std::free(foreign);
}

}  // namespace
}  // namespace atelier::app
