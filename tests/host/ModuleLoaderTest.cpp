/*
 * Checks how the loader turns a module path into a registered native function or a .tbl file under
 * one content folder, and how results and errors come back. Each fixture test gets a fresh folder,
 * runtime and loader, writes its modules as small text files and runs them directly or through the
 * global dofile. Tests that use dofile call installLoadfile() first. A file beside the content
 * folder sets the global `secret`, so a nil `secret` shows that it was not run.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "host/content/ContentError.hpp"
#include "host/content/ModuleLoader.hpp"
#include "testChecks.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {
namespace fs = std::filesystem;
using core::Value;
using testing::raisedBy;

// A content folder of its own in the temporary folder, with a sibling outside it.
class LoaderTest : public ::testing::Test {
protected:
    // The test's name is part of the path, so one test's SetUp does not wipe the files of another
    // that runs beside it.
    fs::path base = fs::temp_directory_path() / ("atelier-loader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Initialised from `base`, so it has to stay declared below it.
    fs::path dir = base / "content";
    core::Runtime rt;
    // Filled in SetUp, because the constructor raises an error when the content folder does not
    // exist yet. Declared after `rt`, so it is destroyed before the runtime it was given.
    std::unique_ptr<ModuleLoader> loader;

    // Removes what an interrupted run may have left before it builds the folders, so that old
    // modules cannot be picked up.
    void SetUp() override {
        fs::remove_all(base);
        fs::create_directories(dir);
        write(base / "outside" / "secret.tbl", "secret = 1\n");
        loader = std::make_unique<ModuleLoader>(rt, dir);
    }
    void TearDown() override { fs::remove_all(base); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a test runs the module.
    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

TEST(ModulePathTest, AnySpellingOfAPathNamesOneModule) {
    // In the last case {1} gives "q" and {0} gives "p", while {x} and {} hold no number and stay,
    // so the result ends in "/qp".
    const std::pair<std::string, std::string> cases[] = {
        {"chapters/season02/chapter01/level03/level", "chapters/season02/chapter01/level03/level"},
        {"chapters\\season02\\chapter01\\level03\\level", "chapters/season02/chapter01/level03/level"},
        {"chapters\\season02\\chapter01\\level03\\level.tbl", "chapters/season02/chapter01/level03/level"},
        {"chapters\\season02\\chapter01\\\\gameplay", "chapters/season02/chapter01/gameplay"},
        {"./script//Values", "script/Values"},
        {ModuleLoader::formatPath("locations\\{0}\\layout", {"gameplay_chapter1_design"}), "locations/gameplay_chapter1_design/layout"},
        {ModuleLoader::formatPath("chapters\\season02\\chapter{0}\\", {"04"}) + "level02" + "\\gameplay",
         "chapters/season02/chapter04/level02/gameplay"},
        {ModuleLoader::formatPath("a{x}{}\\{1}{0}", {"p", "q"}), "a{x}{}/qp"},
    };
    for (const auto& [given, expected] : cases) EXPECT_EQ(ModuleLoader::normalize(given), expected) << given;
    // One argument fills only {0}; a place with no argument raises an error instead of staying in
    // the path.
    EXPECT_THROW(ModuleLoader::formatPath("locations\\{1}\\layout", {"only one"}), core::Error);
}

TEST_F(LoaderTest, PathsThatLeaveTheContentFolderAreRefused) {
    // The path "linked/secret" has no ".." in it, so only following the link on disk can show that
    // it leads outside.
    fs::create_directory_symlink(base / "outside", dir / "linked");
    // "chapters\..\..\outside" goes one folder down and two up, which ends beside the content
    // folder. The messages quote the path as it was given, backslashes included. The NUL case
    // needs its explicit length of 8, since a string made from the bare literal would end at "ok".
    const std::pair<std::string, std::string> cases[] = {
        {"../outside/secret", "module path \"../outside/secret\" leaves the content folder"},
        {"chapters\\..\\..\\outside\\secret", "module path \"chapters\\..\\..\\outside\\secret\" leaves the content folder"},
        {"/etc/passwd", "module path \"/etc/passwd\" is absolute; module paths are relative to the content folder"},
        {"\\etc\\passwd", "is absolute"},
        {"", "names no module"},
        {std::string("ok\0/../x", 8), "holds a NUL character"},
        {"linked/secret", "linked/secret.tbl: leads outside the content folder (to "},
    };
    // Asking for a module's file has to refuse the same paths as running it, with the same
    // message.
    for (const auto& [path, expected] : cases) {
        EXPECT_NE(raisedBy([&] { loader->run(path); }).find(expected), std::string::npos) << path;
        EXPECT_NE(raisedBy([&] { loader->fileFor(path); }).find(expected), std::string::npos) << path;
    }
    EXPECT_TRUE(rt.global("secret").isNil());
    EXPECT_NE(raisedBy([] { core::Runtime r; ModuleLoader l(r, "/no/such/folder"); }).find("content folder \"/no/such/folder\" is not a folder"),
              std::string::npos);
}

TEST_F(LoaderTest, RegisteredModulesComeFirstAndFilesAreNamedInErrors) {
    // The file has the same path as the module registered next, so the result "native" shows that
    // registration wins over the file.
    write(dir / "tutorials" / "step.tbl", "this file is not run\n");
    // Registered with a backslash and run with a slash: both spellings lead to one entry.
    loader->registerModule("tutorials\\step", [](const core::Values& args) -> core::Values { return {"native", core::arg(args, 0)}; });
    const core::Values got = loader->run("tutorials/step", {7});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], Value("native"));
    EXPECT_EQ(got[1], Value(7));

    // No such file was written; fileFor only works out where it would be.
    EXPECT_EQ(loader->fileFor("a\\b"), dir / "a/b.tbl");
    EXPECT_EQ(loader->displayName("a\\b"), (dir / "a/b.tbl").string());
    try {
        loader->run("chapters/season02/chapter09/level01/level");
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), (dir / "chapters/season02/chapter09/level01/level.tbl").string());
        EXPECT_EQ(std::string(e.what()), e.file() + ": no such module file");
    }
}

TEST_F(LoaderTest, DofileGoesThroughTheLoader) {
    loader->installLoadfile();
    // Arguments after the path reach the module: 40 + 2 gives 42.
    loader->registerModule("script/answer", [](const core::Values& args) -> core::Values { return {40 + core::arg(args, 0).asNumber()}; });
    EXPECT_EQ(core::first(rt.call(rt.global("dofile"), {"script\\answer", 2})), Value(42));
    EXPECT_NE(raisedBy([&] { rt.call(rt.global("dofile"), {"../outside/secret"}); }).find("leaves the content folder"), std::string::npos);
    // A number is refused, not turned into the path "5".
    EXPECT_NE(raisedBy([&] { rt.call(rt.path("Brim.loadfile"), {5}); }).find("Brim.loadfile needs a module path, got 5"), std::string::npos);
}

TEST_F(LoaderTest, FileModulesRunAgainstTheGlobals) {
    // The module changes the globals and also returns two values; both effects are checked below.
    write(dir / "script" / "Values.tbl", "levelDesc = levelDesc or {}\nlevelDesc.values = { startMood = 0 }\nreturn levelDesc.values, 2\n");
    loader->installLoadfile();
    // The C++ literal puts two backslashes into the file, which the module's own string reads as
    // one.
    write(dir / "script" / "uses.tbl", "used = dofile(\"script\\\\Values\")\n");
    const core::Values got = loader->run("script\\Values");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].asTable()->get("startMood"), Value(0));
    EXPECT_EQ(rt.path("levelDesc.values"), got[0]);
    loader->run("script/uses");
    EXPECT_EQ(rt.path("used.startMood"), Value(0));
}

TEST_F(LoaderTest, AModuleThatMayBeAbsentRunsWhenItIsThere) {
    // `loaded` counts the runs of the file, so a later check can tell whether it ran again.
    write(dir / "script" / "data.tbl", "loaded = (loaded or 0) + 1\nreturn 5\n");
    fs::create_directories(dir / "script" / "folder.tbl");
    fs::create_directory_symlink(base / "outside", dir / "linked");
    using Present = ModuleLoader::Present;

    const std::optional<core::Values> ran = loader->runIfPresent("script\\data");
    ASSERT_TRUE(ran.has_value());
    EXPECT_EQ(core::first(*ran), Value(5));
    EXPECT_EQ(rt.global("loaded"), Value(1));
    loader->registerModule("script/data", [](const core::Values&) -> core::Values { return {"native"}; });
    EXPECT_EQ(core::first(*loader->runIfPresent("script/data")), Value("native"));  // as `run` would
    EXPECT_EQ(rt.global("loaded"), Value(1));

    // A path with nothing behind it gives an empty result in this mode too, not an error.
    EXPECT_FALSE(loader->runIfPresent("script/missing", Present::AsAnything).has_value());
    // A folder in the file's place is no file; it is something, whose trouble is told.
    EXPECT_FALSE(loader->runIfPresent("script/folder").has_value());
    EXPECT_NE(raisedBy([&] { loader->runIfPresent("script/folder", Present::AsAnything); }).find("folder.tbl"), std::string::npos);
    // A link that leads outside is an error even here; it does not count as an absent module.
    EXPECT_NE(raisedBy([&] { loader->runIfPresent("linked/secret"); }).find("leads outside the content folder"), std::string::npos);
    EXPECT_TRUE(rt.global("secret").isNil());
}

TEST_F(LoaderTest, BadModulesNameFileLineAndColumn) {
    loader->installLoadfile();
    const std::string file = (dir / "bad.tbl").string();
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        {"x = 1\ny = { 1, 2\n", file + ":3:"},
        {"x = 1\ny = = 2\n", file + ":2:5: "},
        {"x = nothing.field\n", file + ":1:"},
        {"secret = dofile(\"../outside/secret\")\n", "leaves the content folder"},
        // Data cannot end a recursion: a module that loads itself is refused at once.
        {"x = dofile(\"bad\")\n", ": module \"bad\" loads itself"},
    };
    for (const Case& c : cases) {
        // Every case reuses one path, so the loader has to read the file again after a failed run.
        write(dir / "bad.tbl", c.text);
        try {
            loader->run("bad");
            ADD_FAILURE() << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(std::string(e.what()).rfind(file + ":", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    write(dir / "bad.tbl", "x = 1\ny = = 2\n");
    try {
        // chunk() meets the syntax error without run(), and the error carries its position and the
        // offending text as separate fields.
        loader->chunk("bad");
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.column(), 5);
        EXPECT_EQ(e.near(), "=");
        EXPECT_EQ(std::string(e.what()).find(file + ":2:5: "), 0u);
    }
    EXPECT_TRUE(rt.global("secret").isNil());
}

}  // namespace
}  // namespace atelier::host
