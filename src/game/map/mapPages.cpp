/*
 * Turns chapter and level numbers into positions on the map's page strip and back. The table of
 * pages per chapter is the single source: the other functions sum it, so a change there moves the
 * later chapters along. Chapters and levels count from 1, pages from 0.
 */
#include "game/map/mapPages.hpp"

#include <array>
#include <cmath>

namespace atelier::game {

namespace {

constexpr std::array<int, kChapters> kPages{3, 6, 6, 6, 8, 8};
constexpr int kLevelsPerPage = 5;

// Fractions from data round down, so -0.5 becomes -1; a value that is not a number counts as 0.
int whole(const core::Values& a, std::size_t i) { return static_cast<int>(std::floor(core::arg(a, i).asNumber(0))); }

}  // namespace

int chapterPages(int chapter) { return chapter >= 1 && chapter <= kChapters ? kPages[static_cast<std::size_t>(chapter - 1)] : 0; }

int chapterLevels(int chapter) { return chapterPages(chapter) * kLevelsPerPage; }

int countPages() { return getPagesToChapter(kChapters); }

// A chapter below 1 gives 0, and one above 6 gives the full 37.
int getPagesToChapter(int chapter) {
    int pages = 0;
    for (int c = 1; c <= chapter && c <= kChapters; ++c) pages += chapterPages(c);
    return pages;
}

int chapterToPage(int chapter) { return getPagesToChapter(chapter - 1); }

// Page 3 is not below chapter 1's total of 3 but is below 9, so it belongs to chapter 2. A
// negative page gives chapter 1.
int pageToChapter(int page) {
    for (int c = 1; c <= kChapters; ++c) {
        if (page < getPagesToChapter(c)) return c;
    }
    return kChapters + 1;
}

std::vector<int> getTransitionPages() {
    std::vector<int> out;
    for (int c = 1; c <= kChapters; ++c) out.push_back(getPagesToChapter(c));
    return out;
}

// Chapter 2, level 6: first page 3 plus 5 / 5 gives page 4.
int getLevelPage(int chapter, int level) { return chapterToPage(chapter) + (level - 1) / kLevelsPerPage; }

int mainLevelNumber(int chapter, int level) { return getPagesToChapter(chapter - 1) * kLevelsPerPage + level; }

void registerPageFunctions(core::Runtime& rt) {
    rt.defineFunction("countPages", [](const core::Values&) -> core::Values { return {countPages()}; });
    rt.defineFunction("chapterToPage", [](const core::Values& a) -> core::Values { return {chapterToPage(whole(a, 0))}; });
    rt.defineFunction("getPagesToChapter", [](const core::Values& a) -> core::Values { return {getPagesToChapter(whole(a, 0))}; });
    rt.defineFunction("pageToChapter", [](const core::Values& a) -> core::Values { return {pageToChapter(whole(a, 0))}; });
    rt.defineFunction("getLevelPage", [](const core::Values& a) -> core::Values { return {getLevelPage(whole(a, 0), whole(a, 1))}; });
    rt.defineFunction("getTransitionPages", [](const core::Values&) -> core::Values {
        core::TablePtr list = core::Table::make();
        for (int p : getTransitionPages()) list->append(p);
        return {core::Value(list)};
    });
}

}  // namespace atelier::game
