#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Str.hpp"

namespace atelier::core {
namespace {

TEST(StrTest, EqualShortTextsAreOneObjectWhileHeld) {
    const Str a(std::string("str-test-") + "name");
    const Str b("str-test-name");
    EXPECT_EQ(a.identity(), b.identity());
    EXPECT_TRUE(a.interned());
    const Str longText(std::string(kInternLimit + 1, 'x'));
    EXPECT_FALSE(longText.interned());
    EXPECT_EQ(longText, Str(std::string(kInternLimit + 1, 'x')));
}

TEST(StrTest, TextsNobodyHoldsLeaveThePool) {
    const std::size_t before = internedCount();
    {
        std::vector<Str> held;
        for (int i = 0; i < 1000; ++i) held.emplace_back("str-test-" + std::to_string(i));
        EXPECT_GE(internedCount(), before + 1000);
        // A text made again while held is the same object.
        EXPECT_EQ(Str("str-test-7").identity(), held[7].identity());
    }
    EXPECT_EQ(internedCount(), before);
    // Made anew after it left, a text is interned again and compares equal to its copies.
    const Str again("str-test-7");
    EXPECT_EQ(again, Str("str-test-7"));
    EXPECT_EQ(internedCount(), before + 1);
}

TEST(StrTest, ThePoolKeepsEveryHeldTextAsItGrows) {
    const std::size_t before = internedCount();
    {
        // Enough texts to outgrow the pool's first table twice over.
        std::vector<Str> held;
        for (std::size_t i = 0; i < 20000; ++i) held.emplace_back("str-grow-" + std::to_string(i));
        for (std::size_t i = 0; i < 20000; i += 997) {
            EXPECT_EQ(Str("str-grow-" + std::to_string(i)).identity(), held[i].identity()) << i;
        }
        EXPECT_EQ(Str("__call").identity(), Str(std::string("__") + "call").identity());
    }
    EXPECT_EQ(internedCount(), before);
}

}  // namespace
}  // namespace atelier::core
