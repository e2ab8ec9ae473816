/*
 * Checks that stored data survives bad input, failed writes, other threads and sudden death of the
 * process. Settings are written by one `Settings` object and read back by a fresh one on the same
 * path, so that the file is tested and not the memory. Other tests cover the replacing and copying
 * of files, the removal of leftover drafts, and assets that are missing or damaged. Some of them
 * fork processes, lower a process limit or replace the log sink, which affects the whole process
 * and has to be undone before the test ends.
 */
#include "engine/files/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/GameTest.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velvetine {
namespace {

TEST(Settings, KeepsEveryTypeAndGivesDefaultsForTheRest) {
    const TemporaryFolder folder;
    {
        Settings store(folder.path() / "s.json");
        store.setBool("bool", true);
        store.setInteger("int", -7);
        store.setFloat("float", 1);
        // The text has bytes beyond ASCII as well as quotes, so it must pass through encoding and
        // escaping unharmed.
        store.setString("text", "caf\xc3\xa9 \"x\"");
        // These bytes are not valid text. What matters is that the other values still reach the
        // disk.
        store.setString("not UTF-8", "\xff");
    }
    const Settings store(folder.path() / "s.json");
    EXPECT_TRUE(store.getBool("bool"));
    EXPECT_EQ(store.getInteger("int"), -7);
    EXPECT_EQ(store.getFloat("float"), 1);
    EXPECT_EQ(store.getString("text"), "caf\xc3\xa9 \"x\"");
    // A value of another type gives the same default as a missing one.
    EXPECT_EQ(store.getInteger("text"), 0);
    EXPECT_EQ(store.getString("absent"), "");
}

TEST(Settings, ACorruptStoreIsSetAside) {
    // The contents are nothing at all, a cut-off object, a list at the top, a nested object, a
    // number too large for 32 bits, and nesting deep enough to exhaust a recursive parser.
    for (const std::string& content :
         {std::string(), std::string(R"({"a": 1, "b")"), std::string("[1]"),
          std::string(R"({"a": 1, "b": {}})"), std::string(R"({"a": 99999999999})"),
          std::string(200000, '[')}) {
        const TemporaryFolder folder;
        ASSERT_TRUE(replaceFile(folder.path() / "s.json", content));
        const Settings store(folder.path() / "s.json");
        // In some cases "a" is 1 before the fault, yet none of a damaged store is used.
        EXPECT_EQ(store.getInteger("a"), 0);
        EXPECT_EQ(readFile(folder.path() / "s.json.corrupt"), content);
    }
}

TEST(Settings, EachCorruptStoreIsKeptUpToTheNewestEight) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "s.json";
    for (int round = 1; round <= 10; ++round) {
        ASSERT_TRUE(replaceFile(file, "corrupt " + std::to_string(round)));
        // Opening the store is enough to move the file aside.
        const Settings store(file);
    }
    EXPECT_EQ(readFile(file.string() + ".corrupt"), "corrupt 10");
    for (int age = 2; age <= 8; ++age) {
        // A higher number means an older file: age 2 holds round 9 and age 8 holds round 3. Rounds
        // 1 and 2 have been dropped.
        EXPECT_EQ(readFile(file.string() + ".corrupt." + std::to_string(age)),
                  "corrupt " + std::to_string(11 - age));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 8);
}

TEST(Settings, AStoreThatCannotBeWrittenSaysSoOnceAndCatchesUpLater) {
    const TemporaryFolder folder;
    // The folder is missing, so each write fails until it is created below.
    Settings store(folder.path() / "not yet" / "s.json");
    int warnings = 0;
    setLogSink([&](const LogLine&) { ++warnings; });
    store.setInteger("a", 1);
    store.setInteger("b", 2);
    setLogSink({});
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(store.getInteger("a"), 1);

    fs::create_directory(folder.path() / "not yet");
    // The value is the same as before, but the store still owes the disk a write. That write
    // carries "a" along as well.
    store.setInteger("b", 2);
    EXPECT_EQ(Settings(folder.path() / "not yet" / "s.json").getInteger("a"), 1);
}

TEST(Settings, ThreadsLoseNoneOfEachOthersWrites) {
    const TemporaryFolder folder;
    Settings store(folder.path() / "s.json");
    const auto count = [&](const char* key) {
        for (int i = 1; i <= 30; ++i) {
            // Reading and then writing is not one step, but each key belongs to a single thread,
            // so no count can be lost between the two.
            store.setInteger(key, store.getInteger(key) + 1);
        }
    };
    {
        // The threads are joined at the end of this block, before the file is read again.
        const std::jthread first(count, "first");
        const std::jthread second(count, "second");
    }
    const Settings reread(folder.path() / "s.json");
    EXPECT_EQ(reread.getInteger("first") + reread.getInteger("second"), 60);
}

TEST(Settings, AnotherThreadsWriteIsOnDiskWhenItReturnsWhileABatchIsOpen) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "s.json";
    Settings store(file);
    {
        const Settings::Batch batch(store);
        store.setInteger("batched", 1);
        // The batch stays open while this thread is joined. If the write waited for the batch to
        // end, the test would hang here.
        std::thread([&] {
            store.setInteger("at once", 2);
            EXPECT_EQ(Settings(file).getInteger("at once"), 2);
        }).join();
        // The other thread's write may already have put the earlier value on disk, so the end of
        // the batch must write once more.
        store.setInteger("batched", 3);
    }
    const Settings onDisk(file);
    EXPECT_EQ(onDisk.getInteger("batched"), 3);
    EXPECT_EQ(onDisk.getInteger("at once"), 2);
}

TEST(Settings, ABatchWritesWhatItsOwnStepsNeedAndNoMore) {
    struct Case {
        const char* what;
        void (*step)(Settings&);
        bool writes;
    };
    // The failed write leaves "shared" in memory only. A batch that just reads must not write it,
    // one that sets it again must, and one that changes another key takes it along because the
    // whole store is written.
    for (const auto& [what, step, writes] :
         {Case{"reads only", [](Settings& store) { store.getInteger("shared"); }, false},
          Case{"sets what another write could not put on disk",
               [](Settings& store) { store.setInteger("shared", 1); }, true},
          Case{"changes its own key", [](Settings& store) { store.setInteger("own", 2); }, true}}) {
        const TemporaryFolder folder;
        const fs::path file = folder.path() / "later" / "s.json";
        Settings store(file);
        setLogSink([](const LogLine&) {});
        store.setInteger("shared", 1); // There is no folder for it yet.
        setLogSink({});
        fs::create_directory(file.parent_path());
        {
            const Settings::Batch batch(store);
            step(store);
        }
        EXPECT_EQ(Settings(file).getInteger("shared"), writes ? 1 : 0) << what;
    }
}

TEST(Settings, ABatchThatChangedNothingEndsWhileAnotherThreadWrites) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "later" / "s.json";
    Settings store(file);
    std::mutex mutex;
    std::condition_variable changed;
    bool writing = false;
    bool batchEnded = false;
    // The first failed write tells, and holds its writer until the batch has ended.
    setLogSink([&](const LogLine&) {
        std::unique_lock lock(mutex);
        writing = true;
        changed.notify_all();
        // The time limit turns a batch that waits for this write into a failed check instead of a
        // deadlock, since `writing` is false again by then.
        changed.wait_for(lock, std::chrono::seconds(20), [&] { return batchEnded; });
        writing = false;
    });
    std::jthread host([&] { store.setInteger("host", 1); });
    {
        std::unique_lock lock(mutex);
        // The batch may start only once the other thread is held inside its write.
        changed.wait(lock, [&] { return writing; });
    }
    {
        const Settings::Batch batch(store);
        // The new value can be read although its write has not finished.
        EXPECT_EQ(store.getInteger("host"), 1);
    }
    std::unique_lock lock(mutex);
    EXPECT_TRUE(writing) << "the batch waited for the other thread's write";
    batchEnded = true;
    changed.notify_all();
    // The writer needs this mutex to leave its wait, so joining while still holding it would hang.
    lock.unlock();
    host.join();
    setLogSink({});
}

using SettingsOnDiskTest = GameTest;

TEST_F(SettingsOnDiskTest, WhatAStepWritesIsOnDiskWhenTheStepEnds) {
    // The settings are changed from inside a step, and the file is read straight after that step,
    // with no further frame.
    Application::current().post([] {
        settings().setInteger("count", 1);
        settings().setInteger("count", 2);
        settings().setString("name", "x");
    });
    game->step();
    const Settings onDisk(writablePath("settings.json"));
    EXPECT_EQ(onDisk.getInteger("count"), 2);
    EXPECT_EQ(onDisk.getString("name"), "x");
}

/// A process id that nothing has any more.
pid_t endedProcess() {
    // The child ends at once and is then waited for. Until that happens an ended process still
    // occupies its id, and would look alive.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

using StaleDraftTest = GameTest;

TEST_F(StaleDraftTest, AStartRemovesTheDraftsOfEndedGamesAndNothingElse) {
    const std::string ended = std::to_string(endedProcess());
    // The test's own process stands in for a game that is still running.
    const std::string running = std::to_string(::getpid());
    const std::set<std::string> stale = {".settings.json." + ended + ".part",
                                         ".Image_Save.png." + ended + ".part",
                                         ".a.b." + ended + ".part"};
    // Each name misses the pattern in one way: a living process, no leading dot, another ending, a
    // leading zero, no name before the id, a letter after the id, a minus sign, or no likeness to
    // a draft at all.
    const std::set<std::string> others = {".Girl.png." + running + ".part",
                                          "settings.json." + ended + ".part",
                                          ".x." + ended + ".partial",
                                          ".x.0" + ended + ".part",
                                          "." + ended + ".part",
                                          ".x." + ended + "a.part",
                                          ".x.-" + ended + ".part",
                                          "notes.txt"};
    for (const auto& names : {stale, others}) {
        for (const std::string& name : names) {
            ASSERT_TRUE(replaceFile(scratch.path() / name, std::string(1000, 'd')));
        }
    }
    // A folder stays even though its name fits the pattern.
    fs::create_directory(scratch.path() / (".folder." + ended + ".part"));

    relaunch({.data = scratch.path()});
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(scratch.path())) {
        left.insert(entry.path().filename());
    }
    std::set<std::string> expected = others;
    // The relaunched game writes its own settings file, so that is expected as well.
    expected.insert({"settings.json", ".folder." + ended + ".part"});
    EXPECT_EQ(left, expected);
}

TEST(Files, TheDraftSweepGoesOnPastADraftThatAnotherGameRemoved) {
    const TemporaryFolder folder;
    const std::string ended = std::to_string(endedProcess());
    for (const char* name : {"a", "b", "c", "d"}) {
        ASSERT_TRUE(replaceFile(folder.path() / ("." + std::string(name) + "." + ended + ".part"),
                                "draft"));
    }
    // The order of a directory listing is unspecified, so it is recorded first. The sink needs it
    // to know which draft comes second.
    std::vector<fs::path> inOrder; // As the sweep will come to them.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        inOrder.push_back(entry.path());
    }
    // Once the first is gone, the next vanishes before the sweep looks at it.
    int removed = 0;
    setLogSink([&](const LogLine&) {
        if (++removed == 1) {
            fs::remove(inOrder.at(1));
        }
    });
    removeStaleDrafts(folder.path());
    setLogSink({});
    // One line is logged for each draft the sweep removes itself. The second of the four was taken
    // by the sink, which leaves three.
    EXPECT_EQ(removed, 3);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(Files, AWriteThatRunsOutOfRoomFailsAndLeavesOnlyTheOldFile) {
    const TemporaryFolder folder;
    const TemporaryFolder gallery;
    const fs::path file = folder.path() / "picture";
    const std::string old(5000, 'o');
    ASSERT_TRUE(replaceFile(file, old));

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 1000 bytes. Keeping the hard limit lets the process raise it
    // again afterwards.
    const rlimit small{1000, usual.rlim_max};
    // Going over the limit sends this signal, which ends the process by default. Once it is
    // ignored, the write reports an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setLogSink([](const LogLine&) {}); // The limit would hold for a log file too.
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool replaced = replaceFile(file, std::string(5000, 'n'));
    const bool copied = copyToNewFile(file, gallery.path() / "copy").has_value();
    ::setrlimit(RLIMIT_FSIZE, &usual);
    setLogSink({});

    EXPECT_FALSE(replaced);
    EXPECT_FALSE(copied);
    EXPECT_EQ(readFile(file), old);
    // The count also shows that no half-written draft was left beside the old file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    EXPECT_TRUE(fs::is_empty(gallery.path()));
}

TEST(Files, AKillDuringSavesLeavesWholeFilesAndReplacesNoCopy) {
    const TemporaryFolder folder;
    const fs::path picture = folder.path() / "picture";
    const fs::path gallery = folder.path() / "gallery";
    // The versions differ in both length and letter, so a mixed or cut-off file matches neither.
    const std::string versions[] = {std::string(200000, 'a'), std::string(300000, 'b')};
    ASSERT_TRUE(replaceFile(picture, "the first"));
    // The gallery folder does not exist yet, so the copy has to create it. The returned path
    // identifies this copy at the end.
    const auto first = copyToNewFile(picture, gallery / "copy.png");
    ASSERT_TRUE(replaceFile(picture, versions[0]));
    Settings(folder.path() / "s.json").setBool("kept", true);

    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Settings store(folder.path() / "s.json");
            // The child goes on saving until it is killed. It leaves the loop only if a save
            // fails, and then exits without running the rest of the test program.
            for (int i = 0; replaceFile(picture, versions[i % 2]); ++i) {
                store.setInteger("count", i);
                copyToNewFile(picture, gallery / "copy.png");
            }
            ::_exit(1);
        }
        // The delay grows from 0 to 11.7 milliseconds over the rounds, so the kill lands at
        // different points of the saving.
        std::this_thread::sleep_for(std::chrono::microseconds(300 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const std::string left = readFile(picture).value_or("");
        ASSERT_TRUE(left == versions[0] || left == versions[1]);
        ASSERT_TRUE(Settings(folder.path() / "s.json").getBool("kept"));
    }
    for (const auto& entry : fs::directory_iterator(gallery)) {
        const std::string copy = readFile(entry).value_or("");
        // A killed copy may leave a draft with another extension, which is passed over. Whatever
        // bears the final extension must be whole.
        if (entry.path().extension() == ".png") {
            // The first copy must still hold its original text, because later copies of the same
            // name have to take new names.
            EXPECT_TRUE(entry.path() == first ? copy == "the first"
                                              : copy == versions[0] || copy == versions[1]);
        }
    }
}

using AssetsTest = GameTest;

TEST_F(AssetsTest, NamesIgnoreCaseAndAFaultIsReportedOnceWithoutACrash) {
    assetFaultsExpected = true;
    const std::string png = readFile(*assets().find("SETTING_DONE.PNG")).value();
    // Half a picture has a proper beginning, so it fails in decoding and not in the search for the
    // file.
    relaunchWithAsset("Setting_done.png", png.substr(0, png.size() / 2));
    game->events().clear();

    // The same faults occur twice, and the list below allows one log line for each.
    for (int i = 0; i < 2; ++i) {
        screenLayer().add(Sprite::create("Setting_done.png"));
        screenLayer().add(Sprite::create("nothing.png"));
        screenLayer().add(ParticleSystem::create("nothing.plist"));
        audio().playLoop("nothing.mp3");
        game->step();
        game->screenshot();
    }
    using testing::HasSubstr;
    EXPECT_THAT(namesOf(*game, Event::Kind::Log),
                testing::UnorderedElementsAre(HasSubstr("Setting_done.png"),
                                              HasSubstr("nothing.png"), HasSubstr("nothing.plist"),
                                              HasSubstr("nothing.mp3")));
}

TEST_F(AssetsTest, AMangledParticleDefinitionIsRefusedOrHarmless) {
    assetFaultsExpected = true;
    const std::string name = "eventPartical1.plist";
    const std::string whole = assets().read(name).value();
    // The relaunch puts an empty file in the place of the definition. The lambda then overwrites
    // it with one variant after another.
    relaunchWithAsset(name, "");
    const fs::path file = *assets().find(name);
    const auto loads = [&](const std::string& content) {
        return replaceFile(file, content) && ParticleDefinition::load(name).has_value();
    };

    // Each piece lacks at least the last 20 characters, so none of them is a complete document.
    for (std::size_t length = 0; length + 20 < whole.size(); length += 41) {
        EXPECT_FALSE(loads(whole.substr(0, length))) << length;
    }
    // Every array is closed again, so the depth is all that sets this apart from a well-formed
    // list.
    std::string deep = "<plist><dict><key>a</key>";
    for (int i = 0; i < 50000; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < 50000; ++i) {
        deep += "</array>";
    }
    EXPECT_FALSE(loads(deep + "</dict></plist>"));
    EXPECT_TRUE(logged(*game, "\"" + name + "\": malformed property list"));

    const char* const wild[] = {"1e38", "-1e38", "nan", "0", "-1", "x"};
    for (std::size_t at = whole.find("<real>"); at != std::string::npos;
         at = whole.find("<real>", at + 1)) {
        for (const char* value : wild) {
            // The value goes right behind the six characters of the tag, so "5" becomes "nan 5".
            // The result is ignored, since the definition may be refused or accepted as long as
            // the emitter then runs without harm.
            loads(std::string(whole).insert(at + 6, std::string(value) + " "));
            // Taken away by hand, since nothing tells it to leave when it is over.
            const auto emitter = ParticleSystem::create(name);
            screenLayer().add(emitter);
            // Particles get time to appear and move before the batch is built, so that extreme
            // numbers reach the drawing code too.
            game->wait(0.2);
            game->engine().batch();
            emitter->removeFromParent();
        }
    }
}

} // namespace
} // namespace velvetine
