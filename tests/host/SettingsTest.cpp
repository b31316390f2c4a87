/*
 * Checks that settings are stored in a file of their own, survive a restart, fall back to defaults
 * when a stored value is bad, and can be changed by calls from data. A value travels from the
 * global `settings` table to disk and back, and on opening it is also applied to the Settings and
 * Texts services. A second engine on the same folder plays the restart.
 */
#include <gtest/gtest.h>

#include "host/Engine.hpp"
#include "host/Log.hpp"
#include "host/settings/Settings.hpp"
#include "host/texts/Texts.hpp"
#include "saveFolderFixture.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {

using core::Value;
using core::Values;

class SettingsTest : public SaveFolderFixture {
protected:
    // Resolves a dotted path such as "settings.saveToRegistry" and keeps only the first result.
    static Value call(Engine& e, const char* path, const Values& args = {}) { return core::first(e.runtime().call(e.runtime().path(path), args)); }
};

TEST_F(SettingsTest, SavedApartFromTheProfileAndAppliedOnOpen) {
    {
        Engine e;
        e.openSaves(dir);
        const core::TablePtr settings = e.runtime().global("settings").asTable();
        EXPECT_EQ(settings->get("soundvolume"), Value(1));
        EXPECT_TRUE(settings->get("language").isNil());
        settings->set("soundvolume", 0);
        settings->set("language", "de_DE");
        settings->set("languageSet", true);
        settings->set("fullscreen", false);
        EXPECT_EQ(call(e, "settings.saveToRegistry", {settings}), Value(true));
        // Saving settings must not create a profile as a side effect.
        EXPECT_FALSE(exists("profile1.tbl"));
    }
    Engine e;
    e.openSaves(dir);
    const core::TablePtr settings = e.runtime().global("settings").asTable();
    EXPECT_EQ(settings->get("soundvolume"), Value(0));
    EXPECT_EQ(settings->get("languageSet"), Value(true));
    // The loaded values are in force right after opening, with no further call from data.
    EXPECT_EQ(e.runtime().service<Settings>().sampleVolume(), 0);
    EXPECT_FALSE(e.runtime().service<Settings>().fullScreen());
    EXPECT_EQ(e.runtime().service<Texts>().localeId(), "de_DE");
}

TEST_F(SettingsTest, BadStoredValuesKeepTheirDefaults) {
    // The language is not a locale id and the volume is not a number, while fullscreen is valid.
    // Each value is judged by itself, so one bad entry does not discard the rest.
    writeFile("settings.tbl", "settings = { language = \"../../etc\", musicvolume = \"loud\", fullscreen = false }");
    Engine e;
    e.openSaves(dir);
    const core::TablePtr settings = e.runtime().global("settings").asTable();
    EXPECT_TRUE(settings->get("language").isNil());
    EXPECT_EQ(settings->get("musicvolume"), Value(1));
    EXPECT_EQ(settings->get("fullscreen"), Value(false));
    // One entry for each of the two refused values.
    EXPECT_EQ(e.runtime().service<Log>().ofKind("settings.badValue").size(), 2u);
    EXPECT_EQ(e.runtime().service<Texts>().localeId(), "en_US");
}

TEST_F(SettingsTest, VolumesAndFullScreenAreRecordedHostState) {
    Engine e;
    call(e, "Brim.setOverallSampleVolume", {0});
    call(e, "Brim.setOverallStreamVolume", {0.5});
    call(e, "Brim.setFullScreenTo", {false});
    EXPECT_EQ(e.runtime().service<Settings>().sampleVolume(), 0);
    EXPECT_EQ(e.runtime().service<Settings>().streamVolume(), 0.5);
    EXPECT_FALSE(e.runtime().service<Settings>().fullScreen());
    // Of the three calls, the one for the screen leaves this entry.
    EXPECT_EQ(e.runtime().service<Log>().ofKind("screen.fullScreen").size(), 1u);
}

}  // namespace
}  // namespace atelier::host
