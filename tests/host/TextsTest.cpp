/*
 * Tests text lookup by id, locale switching with an English fallback, and the formatting of texts
 * and numbers. The fixture swaps the loader for small in-memory tables and goes through the Brim
 * script functions, so the path from script call to service is covered as well. The content test
 * instead uses the engine's own texts and a loader over test modules, and the format tests call
 * the functions directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Table.hpp"
#include "host/Engine.hpp"
#include "testValues.hpp"
#include "host/Log.hpp"
#include "host/content/ModuleLoader.hpp"
#include "host/texts/Texts.hpp"
#include "host/texts/contentTexts.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::host {
namespace {

using core::Table;
using core::Value;
using core::Values;

class TextsTest : public ::testing::Test {
protected:
    Engine engine;
    // Refers into engine, so engine has to be declared first.
    core::Runtime& rt = engine.runtime();
    std::vector<std::string> asked;

    void SetUp() override {
        // A null table means the locale has no texts, which is not an error. The ids asked for are
        // kept so that a test can prove the loader was not reached.
        engine.runtime().service<Texts>().setLoader([this](const std::string& locale) -> core::TablePtr {
            asked.push_back(locale);
            if (locale == "en_US") return Table::of({{"HELLO", "Hello"}, {"BYE", "Bye"}, {"COINS", "%d coins"}});
            if (locale == "de_DE") return Table::of({{"HELLO", "Hallo"}});
            return nullptr;
        });
        engine.runtime().service<Texts>().loadLocale("en_US");
        // The tests count log entries, so what was logged during set-up must go.
        engine.runtime().service<Log>().clear();
    }
    Value brim(const char* fn, const Values& args = {}) { return core::first(rt.call(rt.path(std::string("Brim.") + fn), args)); }
};

TEST_F(TextsTest, MissingIdIsReportedOnceAndShowsTheId) {
    EXPECT_EQ(brim("getText", {"HELLO"}), Value("Hello"));
    EXPECT_EQ(brim("getText", {"NO_SUCH_TEXT"}), Value("NO_SUCH_TEXT"));
    EXPECT_EQ(brim("getText", {"NO_SUCH_TEXT"}), Value("NO_SUCH_TEXT"));
    const auto missing = engine.runtime().service<Log>().ofKind("text.missing");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].name, "NO_SUCH_TEXT");
    EXPECT_EQ(brim("printfText", {"COINS", 12}), Value("12 coins"));
}

TEST_F(TextsTest, LocaleSwitchFallsBackPerIdAndKeepsTheTable) {
    // Loading refills this table instead of replacing it, so a holder of the old pointer sees
    // "Hallo" too. BYE has no German text and falls back to "Bye" without a text.missing entry.
    const core::TablePtr before = rt.global("texts").asTable();
    brim("SetGameLocaleID", {"de_DE"});
    brim("LoadNewLocale", {"de_DE"});
    EXPECT_EQ(engine.runtime().service<Texts>().localeId(), "de_DE");
    EXPECT_EQ(before->get("HELLO"), Value("Hallo"));
    EXPECT_EQ(brim("getText", {"BYE"}), Value("Bye"));
    EXPECT_EQ(rt.global("texts").asTable(), before);
    EXPECT_EQ(engine.runtime().service<Log>().ofKind("text.missing").size(), 0u);

    brim("LoadNewLocale", {"fr_FR"});  // no texts of its own: the fallback shows
    EXPECT_EQ(brim("getText", {"HELLO"}), Value("Hello"));
    EXPECT_EQ(engine.runtime().service<Log>().ofKind("text.noLocale").size(), 1u);
}

TEST_F(TextsTest, UnknownLocaleIdsAreRefusedBeforeAnyLoad) {
    for (const char* bad : {"../../etc/passwd", "en_US/../de_DE", "EN_US", "", "xx_XX"}) {
        SCOPED_TRACE(bad);
        // SetUp already asked for en_US, so the list must be emptied before the check that a
        // refused id does not reach the loader. xx_XX is refused as well: looking like a locale id
        // is not enough.
        asked.clear();
        EXPECT_THROW(brim("LoadNewLocale", {bad}), core::Error);
        EXPECT_THROW(brim("SetGameLocaleID", {bad}), core::Error);
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(engine.runtime().service<Texts>().localeId(), "en_US");
    }
    // Accepted although the loader has no table for it: refusal does not depend on whether texts
    // exist.
    EXPECT_NO_THROW(brim("LoadNewLocale", {"zh-Hant"}));
}

TEST(ContentTexts, ShippedEnglishAndModulesOfBothForms) {
    Engine engine;
    core::Runtime& rt = engine.runtime();
    EXPECT_EQ(engine.runtime().service<Texts>().getText(Value("DIALOG_YESNO_YES")), "Yes");
    EXPECT_EQ(engine.runtime().service<Log>().ofKind("text.noLocale").size(), 0u);

    ModuleLoader modules(rt, std::string(ATELIER_TEST_DATA_DIR) + "/textContent");
    const Texts::Loader load = contentTextLoader(rt, modules);
    const core::TablePtr shown = rt.global("texts").asTable();
    const core::TablePtr german = load("de_DE");
    ASSERT_TRUE(german);
    EXPECT_EQ(german->get("BYE"), Value("Tschüss"));
    EXPECT_EQ(rt.global("texts").asTable(), shown);  // the global is given back
    EXPECT_FALSE(load("it_IT"));                      // no module: no texts of its own
    try {
        load("fr_FR");
        ADD_FAILURE() << "a text that is a table was taken";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("fr_FR.tbl"), std::string::npos) << e.what();
    }
    // The global must be given back on the failing path as well, not just after a load that
    // succeeds.
    EXPECT_EQ(rt.global("texts").asTable(), shown);
}

TEST(TextFormat, Directives) {
    // An explicit nil argument fills %s with "nil", whereas a directive with no argument left
    // stays as text.
    const struct {
        const char* format;
        Values args;
        const char* expected;
    } cases[] = {
        {"%d coins", {5}, "5 coins"},
        {"%s MB more", {12.5}, "12.5 MB more"},
        {"%02d:%02d:%02d", {1, 2, 3}, "01:02:03"},
        {"%.2f", {3.14159}, "3.14"},
        {"100%%", {}, "100%"},
        {"%d and %d", {1}, "1 and %d"},        // no argument left
        {"%n%p %c", {1, 2, 3}, "%n%p %c"},      // directives not filled stay as they are
        {"%s", {Value()}, "nil"},
        {"%5s|%-3s|", {"ab", "c"}, "   ab|c  |"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatText(c.format, c.args), c.expected) << c.format;
    EXPECT_EQ(formatText("%999999d", {1}).size(), 64u);  // width from data is capped
}

TEST(TextFormat, NumbersForThePlayer) {
    // 2.5 rounds up to 3, and -0.4 becomes a plain 0 with no minus sign.
    const std::map<double, std::string> whole = {
        {0, "0"}, {999, "999"}, {12500, "12,500"}, {1234567, "1,234,567"}, {-1234, "-1,234"}, {2.5, "3"}, {-0.4, "0"},
    };
    for (const auto& [n, text] : whole) EXPECT_EQ(toNumberString(n), text) << n;
    EXPECT_EQ(toNumberFString(1234.5, 2), "1,234.50");
    EXPECT_EQ(toNumberFString(4.99, 2), "4.99");
    EXPECT_EQ(toNumberFString(-0.001, 2), "0.00");
    // Asked for 99 decimals, it stops at 10.
    EXPECT_EQ(toNumberFString(1, 99), "1.0000000000");
}

}  // namespace
}  // namespace atelier::host
