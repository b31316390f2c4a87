#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Table.hpp"

namespace atelier::game::testing {

using Counts = std::map<std::string, int>;
using PerActor = std::map<std::string, std::set<std::string>>;

// The indices a tree names, depth first in list order, and how deep it nests (the top list is 1).
void measureTree(const core::TablePtr& tree, int depth, std::vector<double>& indices, int& deepest);

// One scene module of a chapter as its row gives it. The figures of the given part (counts,
// notes, balloons, emotions, samples) are over the list indices up to `givenTo` (0: the whole
// list); the tree's figures are over the whole tree.
struct SceneRow {
    const char* folder = nullptr;
    const char* scene = nullptr;
    const char* id = "preShift";
    int idx = 0;
    std::vector<std::string> cast{};
    int first = 1;    // the lowest list index
    int givenTo = 0;  // the list index the given part ends at (0: the whole list is given)
    Counts counts{};
    int notes = 0;
    int disabled = 0;
    std::vector<std::string> lines{};  // "speaker textId" of the given balloons, in tree order
    PerActor emotions{};               // the given animations of each actor
    int mirrored = 0;                // given animations played mirrored
    int unlooped = 0;                // given animations that are not emotion loops (cycles -1, frame time 0)
    std::vector<std::string> sounds{};  // the given samples, in tree order
    PerActor offsets{};                 // the given balloons' offsets per speaker, "x,y"
    int treeIndices = 0;
    int highest = 0;       // the highest list index (0: as many as the tree names, counted from `first`)
    int depth = 1;
    int beforeStart = 0;   // top-level steps before the one that holds StartStoryTask
    int opening = 0;       // the indices of the tree's first element when it is a group
    int furtherBefore = -1;  // indices past the given part before the first given one, in tree order (-1: not stated)
    int furtherAfter = -1;   // and after the last given one
    const char* location = nullptr;  // where the level spec plays the scene
};

// "speaker textId" for lines numbered from 1, one speaker each.
std::vector<std::string> inTurn(const std::string& prefix, const std::vector<std::string>& speakers);
// "speaker textId" for the numbered lines given.
std::vector<std::string> numbered(const std::string& prefix, const std::vector<std::pair<int, std::string>>& lines);

// Loads the row's module alone and checks its entry against the row; the entry's text ids go to
// `texts` (every balloon, caption and subtitle of the whole list, in tree order).
void checkSceneRow(const char* chapter, const SceneRow& row, std::vector<std::string>& texts);
// Builds the level at the row's scene and location and checks that every object the enabled
// tasks act on, the camera and the story slots they name stand there.
void checkSceneFigures(int chapter, const SceneRow& row);
// The day's story lines of a chapter: each day's numbers run from 1 without a gap, and each id is
// said once but those in `twice`.
void checkDaysRunOn(const std::vector<std::string>& texts, const std::string& prefix, const std::set<std::string>& twice);

}  // namespace atelier::game::testing
