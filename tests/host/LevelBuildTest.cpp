/*
 * Builds levels from location modules and level descriptions and checks the outcome, bad input
 * first. One fixture loads pairs of location and description that must fail with a ContentError,
 * and one pair where a default table is replaced. The other loads a real chapter location with a
 * description from the test data, reads ids and values out of the finished level and the
 * `levelDesc` global, then ticks the frame service until the shift yields a result. Nothing
 * advances unless a test ticks.
 */
#include <gmock/gmock.h>

#include "host/content/ContentError.hpp"
#include "host/level/Character.hpp"
#include "host/products/ProductManager.hpp"
#include "levelFixture.hpp"

namespace atelier::host {
namespace {
using core::Value;
using ::testing::HasSubstr;

// Adds nothing to the shared fixture; its own name groups these tests under one suite.
class LevelBuildErrorTest : public testing::LevelFixture {};

// Bad location data or a bad description: a clear error that names the module.
TEST_F(LevelBuildErrorTest, BadDataIsReportedWithItsModule) {
    // One build that must fail: what to load, and the pieces of text its error has to contain. The
    // pieces are matched separately, so the words between them may change without touching the
    // table.
    struct Case {
        const char* location;
        const char* description;
        std::vector<const char*> said;
    };
    // The first four rows vary the location and keep one description; the rest keep the location
    // "shop" and vary the description. A piece such as "missingTable.tbl:3:" also pins the place
    // in the data file, so adding a line above the faulty one there breaks its row.
    const Case cases[] = {
        {"entryWithoutObjects", "shift.tbl", {"entryWithoutObjects", "layout", "layout entry 3904344489", "`objects` list"}},
        {"unknownClass", "shift.tbl", {"unknownClass", "layout", "unknown class 'Sofa'"}},
        {"notATable", "shift.tbl", {"notATable", "layout", "must return a table"}},
        {"nowhere", "shift.tbl", {"nowhere", "layout", "no such module file"}},
        {"shop", "missingTable.tbl", {"missingTable.tbl:3:", "levelDesc.characterTypes.c9nobody"}},
        {"shop", "missingLayoutId.tbl", {"missingLayoutId.tbl:3:", "levelDesc.objects[999]"}},
        {"shop", "missingBehaviour.tbl", {"missingBehaviour.tbl:2:", "levelDesc.customerBehaviours.fitting"}},
        {"shop", "freshTable.tbl", {"freshTable.tbl", "levelDesc was replaced"}},
        {"shop", "valuesNotATable.tbl", {"valuesNotATable.tbl", "levelDesc.values must stay a table, got 5"}},
        {"shop", "unknownBehaviour.tbl", {"unknownBehaviour.tbl", "triggers[2].behaviourID", "'fitting'"}},
        {"shop", "unknownType.tbl", {"unknownType.tbl", "triggers[1].traits", "'c9nobody'"}},
        {"shop", "syntax.tbl", {"syntax.tbl:2:"}},
        {"shop", "notALevelClass.tbl", {"notALevelClass.tbl", "'Station' is not a level class"}},
        {"shop", "unknownLevelClass.tbl", {"unknownLevelClass.tbl", "'Nowhere' is not registered"}},
        {"shop", "replaced.tbl", {"replaced.tbl", "levelDesc must stay a table"}},
        {"shop", "absent.tbl", {"absent.tbl", "cannot be read"}},
        // Keys of the wrong kind, or times and sizes no shift can have.
        {"shop", "triggersNotAList.tbl", {"triggersNotAList.tbl", "levelDesc.triggers must be a list of trigger entries, got \"spawn\""}},
        {"shop", "triggerNotAnEntry.tbl", {"triggerNotAnEntry.tbl", "triggers[1] must be a trigger entry (a table), got 5"}},
        {"shop", "unknownTriggerType.tbl", {"unknownTriggerType.tbl", "triggers[2].trigger: unknown trigger type 'bogus'"}},
        {"shop", "classNotAName.tbl", {"classNotAName.tbl", "levelDesc.class must name a level class, got 42"}},
        {"shop", "eventDescNotATable.tbl", {"eventDescNotATable.tbl", "levelDesc.eventDesc must be a setup table, got \"x\""}},
        {"shop", "endlessDelay.tbl", {"endlessDelay.tbl", "triggers[1].delay must be a time in ms from 0 to 86400000, got"}},
        {"shop", "nanDelay.tbl", {"nanDelay.tbl", "triggers[1].delay must be a time in ms"}},
        {"shop", "negativeDelay.tbl", {"negativeDelay.tbl", "triggers[1].delay must be a time in ms from 0 to 86400000, got -5"}},
        {"shop", "endlessShift.tbl", {"endlessShift.tbl", "levelDesc.levelDuration must be a time in ms"}},
        {"shop", "negativeOrder.tbl", {"negativeOrder.tbl", "triggers[1].orderSize must be a whole number from 1 to 10, got -3"}},
        {"shop", "hugeOrder.tbl", {"hugeOrder.tbl", "triggers[1].orderSize must be a whole number from 1 to 10, got 1000000"}},
        // A tutorial's steps, each of a kind the tutorial level runs.
        {"shop", "tutorialStepOfNoType.tbl", {"tutorialStepOfNoType.tbl", "levelDesc.tutorialSteps[2].type must be \"call\", \"waitFor\" or \"condition\", got \"jump\""}},
        {"shop", "tutorialWaitsForNothing.tbl", {"tutorialWaitsForNothing.tbl", "tutorialSteps[1].onFalse.func is no happening a tutorial can wait for: \"onRain\""}},
        {"shop", "tutorialWithoutId.tbl", {"tutorialWithoutId.tbl", "levelDesc.tutorialId must name the tutorial, got nil"}},
        // An endless level's waves: a list of lists of entries, each as good as a schedule's.
        {"shop", "wavesNotAList.tbl", {"wavesNotAList.tbl", "levelDesc.triggerWaves must be a list of waves", "\"wave1\""}},
        {"shop", "emptyWave.tbl", {"emptyWave.tbl", "triggerWaves[2] must be a list of trigger entries"}},
        {"shop", "waveUnknownBehaviour.tbl", {"waveUnknownBehaviour.tbl", "triggerWaves[1][2].behaviourID", "'fitting'"}},
    };
    // The rows share one fixture instance, so a build that throws has to leave it fit for the next
    // load.
    for (const Case& c : cases) {
        // All rows run through the same assertions, so this trace is what tells which pair failed.
        SCOPED_TRACE(std::string(c.location) + " / " + c.description);
        // Only ContentError is caught. An exception of another type leaves the loop, and the rows
        // after it do not run.
        try {
            load(c.description, c.location);
            // Reached only when the build did not throw. The failure is not fatal, so the
            // remaining rows are still checked.
            ADD_FAILURE() << "built";
        } catch (const ContentError& e) {
            // Each piece is its own expectation, so one run shows all the pieces a message lacks.
            for (const char* part : c.said) EXPECT_THAT(e.what(), HasSubstr(part));
        }
    }
}

// A description may replace a pre-filled table whole: the level takes it as given, and the log
// says once that the defaults went.
TEST_F(LevelBuildErrorTest, APrefilledTableReplacedWholeStandsAndIsLogged) {
    Level& level = load("replacedValues.tbl", "shop");
    // The fallback is -1, so a result of 0 shows that the key was found in the new table; a
    // missing key would have given -1.
    EXPECT_EQ(level.calcValue("startMood", Value(-1)), Value(0));
    // The matching entries are counted, not just looked for, because the message must come exactly
    // once: neither silence nor a repeat passes.
    std::size_t said = 0;
    for (const LogEntry& e : rt.service<Log>().entries()) {
        if (e.kind == "description" && e.name == "replaces" && e.detail == "levelDesc.values whole") ++said;
    }
    EXPECT_EQ(said, 1u);
}

// Chapter 1's location from the real content: what the chapter's levels name is there, and a
// shift shaped like its fourth runs to the end with the engine's own classes.
class ChapterOneLevelTest : public ::testing::Test {
protected:
    Engine engine;
    // Refers into `engine`, so `engine` must stay declared first: members are initialised in the
    // order of their declaration.
    core::Runtime& rt = engine.runtime();

    Level& load() {
        // The level path names real content, while the description comes from the test data. The
        // leading numbers 2, 1, 4 agree with season, chapter and level in the path; change them
        // together.
        return testing::loadContentLevel(engine, LevelInfo{2, 1, 4, 0}, "chapters/season02/chapter01/level04/level",
                                         testing::levelData() / "descriptions" / "chapter1Level4.tbl");
    }
};

// Levels refer to these things by name or number, so an id dropped from the location would
// otherwise show only when some level asks for it.
TEST_F(ChapterOneLevelTest, TheLocationHoldsEveryIdTheChaptersLevelsName) {
    Level& level = load();
    EXPECT_EQ(level.locationName().str(), "gameplay_chapter1_design");
    // Read after the build, so the checks below see what the location and the description have
    // left in this table together.
    const core::TablePtr desc = rt.global(core::Str("levelDesc")).asTable();

    for (const char* name : {"velissa", "helper_cleaner", "d1", "d1_pattern", "register", "stationFitting1", "s1", "s3", "banner_high",
                             "ladder", "mannequin_dress1", "mannequin_dress2", "mannequin_dress3", "sunglasses_stand", "white_overlay",
                             "black_overlay", "c1-3", "c1-4", "sewingmachine_broken", "sketchbook", "event2_sketchbook", "event4_phone",
                             "event7_character", "event9_murray", "entrance", "exit", "counter", "mouse1"}) {
        EXPECT_NE(level.getObject(core::Str(name)), nullptr) << name;
    }
    const core::TablePtr objects = desc->get("objects").asTable();
    // These are numeric keys written as doubles. Some, such as 3904344489, are above 2147483647
    // and would not fit a signed 32-bit integer, while a double holds them exactly.
    for (double id : {106806930.0, 2349378265.0, 3457936706.0, 3904344489.0, 1451277695.0}) {
        const core::TablePtr entry = objects->get(Value(id)).asTable();
        // Fatal on purpose: the next line goes through `entry`, which would be null for a missing
        // id.
        ASSERT_NE(entry, nullptr) << id;
        // Reads the entry's `objects`, its first element, then `moodDropSpeed`; lists count from
        // 1.
        EXPECT_EQ(entry->get("objects").asTable()->get(1).asTable()->get("moodDropSpeed").asNumber(), 1) << id;
    }

    const core::TablePtr behaviours = desc->get("customerBehaviours").asTable();
    for (const char* id : {"counter", "fitting", "shoes", "fittingDouble", "fittingMinigameDress", "fittingMinigameSleeve",
                           "shoeMinigameMeasure", "tutorialDay1", "challenge4counter", "challenge4fitting",
                           "challenge4fittingMinigameDress", "challenge4fittingMinigameSleeve", "challenge4shoeMinigameMeasure",
                           "challenge4shoes"}) {
        const core::TablePtr steps = behaviours->get(id).asTable();
        ASSERT_NE(steps, nullptr) << id;
        // A behaviour has to bring the customer in and take them out again, so its first step is
        // at the entrance and its last at the exit.
        EXPECT_EQ(steps->get(1).asTable()->get("station").asString(), "entrance") << id;
        // Lists start at 1, so the index `length()` is the last step and not one past it.
        EXPECT_EQ(steps->get(static_cast<std::int64_t>(steps->length())).asTable()->get("station").asString(), "exit") << id;
    }

    const core::TablePtr types = desc->get("characterTypes").asTable();
    for (const char* id : {"default", "c1regular", "c1regular2", "c1senior", "c1senior2", "c2regular", "c2regular2", "c2regular3", "c2rich",
                           "c2senior", "c2men", "c3regular", "c3regular2", "c3regular3", "c3regular4", "c3rich1", "c3rich2", "c3rich2man"}) {
        // A missing id gives something that is not a table, so this one check covers both absence
        // and a wrong kind of value.
        EXPECT_TRUE(types->get(id).isTable()) << id;
    }

    for (const char* key : {"defaultProductValue", "startMood", "mouseBonus", "minigameQuickBonus", "sewingQuickBonus", "minigameQuickBonusTime",
                            "maxTraySize", "mouseShowTime", "checkoutBonusMoodAngry", "checkoutBonusMoodAnnoyed", "checkoutBonusMoodNormal",
                            "checkoutBonusMoodHappy", "checkoutBonusMoodEcstatic", "cleanBonus", "cleanBonusComboAdd", "cleanStoreBonus",
                            "comboMultiplier", "emptyTrayBonus", "moneyCustomerChain2", "moneyCustomerChain3", "moneyCustomerChain4",
                            "moneyCustomerChain5", "moneyFullOrderAtOncePerProduct", "quickBonus", "quickBonusTimeBase",
                            "quickBonusTimePerProduct", "productMoodMultiplayer", "heroWalkSpeed", "closeDelay", "endlessTime",
                            "endlessTimeSpeedIncreasePerWave"}) {
        // The fallback is an empty Value, so a key the location does not define cannot pass as a
        // number.
        EXPECT_TRUE(level.calcValue(core::Str(key), Value()).isNumber()) << key;
    }
    // These hold tables and not single numbers, so they are read from the description directly and
    // not through `calcValue`.
    for (const char* key : {"eventValues", "defaultProductSettings", "productSettings", "eventProductSettings"}) {
        EXPECT_TRUE(desc->get(key).isTable()) << key;
    }

    EXPECT_EQ(level.hero()->name().str(), "velissa");
    EXPECT_EQ(level.hero()->walkSpeed, 900);
    // Animation lengths come from the location's catalogue, with ten frames for the rest.
    EXPECT_DOUBLE_EQ(level.hero()->getAnimationDuration(Value("walk"), 100), 800);
    // The second argument is the time for one frame: 800 at 100 makes eight frames for "walk", and
    // 500 at 50 makes the default ten.
    EXPECT_DOUBLE_EQ(level.hero()->getAnimationDuration(Value("unlisted"), 50), 500);
    const ProductManager& pm = ProductManager::of(rt);
    for (const char* product : {"#a1", "#a2", "#a3", "#d1", "#d2", "#d3", "#s1", "#s2", "#s3"}) {
        EXPECT_TRUE(pm.isValidProduct(core::Str(product), true)) << product;
    }
    EXPECT_FALSE(pm.isPossible(core::Str("#c1-3")));  // not used until its story brings it in
    EXPECT_EQ(level.getObject(core::Str("entrance"))->className().str(), "EntranceStation");
    // The exact class is the narrower one, yet the entrance must still count as a Station for code
    // that asks by base class.
    EXPECT_TRUE(level.getObject(core::Str("entrance"))->derivesFrom(core::Str("Station")));
}

TEST_F(ChapterOneLevelTest, TheShiftRunsItsScheduleToTheEnd) {
    Level& level = load();
    EXPECT_DOUBLE_EQ(level.get(core::Str("levelDuration")).asNumber(), 92000 + 30000);
    // The shift closes when the last customer, left alone, has given up and gone.
    for (int i = 0; i < 4000 && !level.result(); ++i) rt.service<Frame>().tick(100);
    // The loop stops after 4000 ticks of 100 ms, 400 s of play, so a shift that never closes fails
    // here instead of hanging. The check is fatal because the lines below read through the result.
    ASSERT_TRUE(level.result().has_value());
    // Belongs with the ten lost customers below: as many were lost as entries fired.
    EXPECT_EQ(level.schedule().fired(), 10u);
    EXPECT_FALSE(level.result()->won);  // nobody was served
    EXPECT_EQ(level.get(core::Str("customersLost")).asNumber(), 10);
}

}  // namespace
}  // namespace atelier::host
