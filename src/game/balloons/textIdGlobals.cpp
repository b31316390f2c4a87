#include "game/balloons/textIdGlobals.hpp"

#include <cctype>

#include "game/balloons/balloonNames.hpp"

namespace atelier::game {

namespace n = balloonNames;

namespace {

// The number the name ends with (its last run of digits), or -1 when it has none.
long trailingNumber(const std::string& name) {
    std::size_t end = name.find_last_of("0123456789");
    if (end == std::string::npos) return -1;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
    const std::string digits = name.substr(begin, end - begin + 1);
    // Longer runs than any level number are not level numbers.
    if (digits.size() > 6) return -1;
    return std::stol(digits);
}

std::string shortId(const std::string& prefix, const std::string& name) {
    if (name.find("10") != std::string::npos) return prefix + "10";
    return prefix + (name.empty() ? std::string() : name.substr(name.size() - 1));
}

}  // namespace

std::string chapterTextId(const std::string& name) { return shortId("EP", name); }

std::string levelTextId(const std::string& name) {
    // Levels up to 10 keep the ids stored texts use; later ones take their whole number, so
    // that level 12 does not read level 2's texts.
    const long number = trailingNumber(name);
    if (number > 10) return "DAY" + std::to_string(number);
    return shortId("DAY", name);
}

std::string makeCurrentChapterGlobal(core::Runtime& rt, const core::Value& name) {
    std::string id = chapterTextId(name.isNil() ? std::string() : rt.toText(name));
    rt.setGlobal(n::currentLoadedChapter, core::Value(id));
    return id;
}

std::string makeCurrentLevelGlobal(core::Runtime& rt, const core::Value& name) {
    std::string id = levelTextId(name.isNil() ? std::string() : rt.toText(name));
    rt.setGlobal(n::currentLoadedLevel, core::Value(id));
    return id;
}

}  // namespace atelier::game
