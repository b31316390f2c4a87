/*
 * Checks that engine flags start as runtime globals with defaults and can be set from "name=value"
 * text.
 */
#include <gtest/gtest.h>

#include "host/Engine.hpp"
#include "host/Log.hpp"
#include "host/settings/EngineFlags.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {

using core::Value;

TEST(EngineFlags, DefaultsAndSettingByText) {
    Engine engine;
    core::Runtime& rt = engine.runtime();
    EXPECT_EQ(rt.global("isMobile"), Value(false));
    EXPECT_EQ(rt.global("phoneTextSize"), Value(1.5));
    EXPECT_TRUE(rt.global("gameVersion").isString());

    setEngineFlagFromText(rt, "isMobile=true");
    setEngineFlagFromText(rt, "storyBarsDuration=250");
    // The flag holds a text, so "2.0" stays a text though it reads as a number.
    setEngineFlagFromText(rt, "gameVersion=2.0");
    EXPECT_EQ(rt.global("isMobile"), Value(true));
    EXPECT_EQ(rt.global("storyBarsDuration"), Value(250));
    EXPECT_EQ(rt.global("gameVersion"), Value("2.0"));

    // In turn: not a boolean, an unknown flag, not a number, and no "=" at all.
    for (const char* bad : {"isMobile=yes", "noSuchFlag=true", "phoneTextSize=big", "isMobile"}) {
        EXPECT_THROW(setEngineFlagFromText(rt, bad), core::Error) << bad;
    }
    EXPECT_EQ(rt.global("isMobile"), Value(true));
}

}  // namespace
}  // namespace atelier::host
