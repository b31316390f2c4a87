#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {
using ::testing::HasSubstr;
using ::testing::Not;

std::string played(const std::string& level) {
    std::ostringstream out, err;
    const int code = runCli({"--content", ATELIER_CONTENT_DIR, "play", level, "--strict", "--log"}, out, err);
    EXPECT_EQ(code, 0) << level << ": " << err.str();
    EXPECT_THAT(out.str(), Not(HasSubstr("assertions failed"))) << level;
    return out.str();
}

// The lines come in this order in the run's log.
void inOrder(const std::string& log, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found + line.size();
    }
}

// A level's scenes play in the order of its spec: the story scene at its location, then the
// gameplay scene's frame and the shift; and the chapter's close after the last shift.
TEST(StoryScenesPlay, ChapterTwosScenesPlayAroundTheShifts) {
    inOrder(played("2.2"), {"story scene scene_01 at location_concept_home\n", "speech velissa: EP2_DAY12_DAY_START1\n",
                            "speech murray: EP2_DAY12_DAY_START8\n", "story scene scene_02 at gameplay_chapter2_concept\n", "story start\n",
                            "story end\n", "shift start\n"});
    inOrder(played("2.8"), {"story scene scene_01 at location_hollywood_boulevard\n", "story caption LOCATION_LABEL_17\n",
                            "speech velissa: EP2_DAY16_DAY_START9\n", "story caption CS_FS_TEXT_NEXTDAY\n", "story scene scene_02 at ", "shift start\n"});
    inOrder(played("2.30"), {"speech kelly: EP2_DAY30_DAY_START1\n", "shift start\n", "story scene scene_02 at location_tier3\n",
                             "movie video/c3_v1\n", "movie subtitle EP2_DAY30_DAY_END1\n", "movie video/c3_v9\n"});
}

// The endless level's post-shift frame follows the run; the tailor frame plays before the
// minigames with the figures out of sight.
TEST(StoryScenesPlay, TheEndlessRunEndsInTheStoryBarsAndTheTailorFramesPlay) {
    const std::string endless = played("2.10b");
    inOrder(endless, {"animation started preShift\n", "shift start\n", "shift closed ", "animation started postShift\n", "story start\n",
                      "story end\n", "animation ended postShift\n"});
    for (const char* tailor : {"2.7", "3.6"}) {
        SCOPED_TRACE(tailor);
        inOrder(played(tailor), {"task VisibleTask velissa\n", "task VisibleTask helper_cleaner\n", "story start\n", "story end\n"});
    }
}

TEST(StoryScenesPlay, ChapterThreesDreamPassesFromTheShopToTheBoulevardAndBack) {
    inOrder(played("3.13"), {"story scene scene_01 at gameplay_chapter3_flagship\n", "speech diane: EP3_DAY39_DAY_START1\n",
                             "speech velissa: EP3_DAY39_DAY_START10\n", "story scene scene_02 at location_hollywood_boulevard\n",
                             "speech velissa: EP3_DAY39_DAY_START11\n", "story scene scene_03 at gameplay_chapter3_flagship\n",
                             "task PlayAnimationTask velissa\n", "story start\n", "story end\n", "shift start\n"});
}

}  // namespace
}  // namespace atelier::app
