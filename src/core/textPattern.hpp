#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Value.hpp"

namespace atelier::core {

// Search patterns of the data language: character classes (%a %c %d %g %l %p %s %u %w %x and
// their complements), sets [...], '.', the anchors ^ and $, the quantifiers * + - ?, captures
// with (), position captures (), back references %1-%9, %b() balances and %f[set] frontiers.
// A malformed pattern raises an error; so does one that nests too deeply.
struct PatternCapture {
    bool position;       // a () capture: just the place
    std::size_t start;   // 0-based
    std::size_t length;
};
struct PatternMatch {
    std::size_t start;  // 0-based, end exclusive
    std::size_t end;
    std::vector<PatternCapture> captures;
};

std::optional<PatternMatch> findPattern(std::string_view text, std::string_view pattern, std::size_t from = 0);

// The text search of the data language: the 1-based start and end of the first match (and its
// captures), or nil. `init` counts from the end when negative; `plain` searches literally.
Values stringFind(std::string_view text, std::string_view pattern, double init = 1, bool plain = false);

}  // namespace atelier::core
