#pragma once

#include <vector>

#include "core/Runtime.hpp"

namespace atelier::game {

// The map's strip of pages, numbered from 0: each chapter holds five levels a page (chapter 1
// three pages, chapters 2 to 4 six, chapters 5 and 6 eight; 37 in all).
inline constexpr int kChapters = 6;
int countPages();
// The pages of a chapter (0 outside 1 to 6) and its levels.
int chapterPages(int chapter);
int chapterLevels(int chapter);
// The first page of a chapter.
int chapterToPage(int chapter);
// The pages of chapters 1 up to the chapter.
int getPagesToChapter(int chapter);
// The chapter that holds a page; 7 for a page past the last.
int pageToChapter(int page);
// {3, 9, 15, 21, 29, 37}: the first page of each chapter after the first, and one past the last.
std::vector<int> getTransitionPages();
int getLevelPage(int chapter, int level);
// The running number of a chapter's main level among all main levels in map order, from 1.
int mainLevelNumber(int chapter, int level);

// The page functions as globals, for data.
void registerPageFunctions(core::Runtime& rt);

}  // namespace atelier::game
