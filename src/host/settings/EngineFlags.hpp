#pragma once

#include <string_view>

#include "core/Runtime.hpp"

namespace atelier::host {

// A build flag or engine global that the game reads as a global and a test or the `atelier`
// program may set.
struct EngineFlag {
    enum class Kind { Boolean, Number, Text };
    std::string_view name;
    Kind kind;
    bool flag = false;
    double number = 0;
    std::string_view text = {};
};

// Every flag with its default: the one place they are listed.
inline constexpr EngineFlag kEngineFlags[] = {
    {"isDevelopment", EngineFlag::Kind::Boolean},
    {"isMobile", EngineFlag::Kind::Boolean},
    {"isPhone", EngineFlag::Kind::Boolean},
    {"iOS", EngineFlag::Kind::Boolean},
    {"isiOS", EngineFlag::Kind::Boolean},
    {"isPlayStore", EngineFlag::Kind::Boolean},
    {"isiOSAppStore", EngineFlag::Kind::Boolean},
    {"isKindleStore", EngineFlag::Kind::Boolean},
    {"isInfiniteBoosts", EngineFlag::Kind::Boolean},
    {"isOmbrel", EngineFlag::Kind::Boolean},
    {"isQuillon", EngineFlag::Kind::Boolean},
    {"SKIP_STORY", EngineFlag::Kind::Boolean},
    {"SKIP_SHOP", EngineFlag::Kind::Boolean},
    {"SKIP_STORY_START_DIALOGS", EngineFlag::Kind::Boolean},
    {"debug", EngineFlag::Kind::Boolean},
    {"gameVersion", EngineFlag::Kind::Text, false, 0, "0.1.0"},
    {"storyBarsDuration", EngineFlag::Kind::Number, false, 500},
    {"defaultMessageBalloonWidth", EngineFlag::Kind::Number, false, 800},
    {"phoneTextSize", EngineFlag::Kind::Number, false, 1.5},
    {"defaultSoundVolume", EngineFlag::Kind::Number, false, 1},
    {"defaultMusicVolume", EngineFlag::Kind::Number, false, 1},
};

// Sets every flag to its default.
void installEngineFlags(core::Runtime& rt);
// Sets a listed flag; raises an error for a name not listed or a value of another kind.
void setEngineFlag(core::Runtime& rt, std::string_view name, const core::Value& value);
// "name=value" as a command line gives it: "isMobile=true", "phoneTextSize=1.3", "gameVersion=2.0".
void setEngineFlagFromText(core::Runtime& rt, std::string_view assignment);

}  // namespace atelier::host
