/*
 * Runs the desktop's gallery, opener, share sheet, notifications and analytics against real files,
 * processes and sockets in a temporary data folder. Answers from the gallery are looked for after
 * RunFrames, while those that depend on another process or thread are awaited with Eventually.
 * Faults are made by hooks in Files, by small shell scripts that stand in for the opener, and by a
 * bus address that leads nowhere or to a silent socket. Tests that end their process do so in a
 * forked child, and the engine is stopped before the fork.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <csignal>
#include <set>

#include "engine/storage/FileDescriptor.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/LocalAnalytics.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"

namespace Tessarune::Platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// For what another process or thread does, which no game clock moves.
bool Eventually(const std::function<bool()>& condition) {
    // Gives up after 2000 waits of 10 ms, about 20 seconds. The condition is asked once more after
    // the loop, so it must bear being called again after it has held.
    for (int tries = 0; tries < 2000 && !condition(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

class DesktopTest : public EngineTest {
protected:
    // Sorts each answer into `saved` or `failed`, so a test can count both once the frames have
    // run.
    Gallery::SaveCallback NoteSave() {
        return [this](bool success, const Path& path) { (success ? saved : failed).push_back(path); };
    }

    void ScheduleNow(DesktopNotifications& notifications) {
        notifications.Schedule({.title = "Title", .body = "Body", .fireTime = clock.LocalNow()}, "channel");
    }

    Owner owner;
    FakeOpener opener;
    // Takes `opener` when it is built, so it has to be declared after it.
    DesktopGallery gallery{{dataFolder / "Pictures", dataFolder / "Videos"}, opener};
    std::vector<Path> saved;
    std::vector<Path> failed;
};

TEST_F(DesktopTest, TheGalleryNeverReplacesAFile) {
    Files::Write(dataFolder / "Pictures/Album/9-5-7.png", "yesterday");
    // All three saves ask for the same taken name before any frame runs, so they compete with each
    // other as well as with the old file.
    for (const char* contents : {"a", "b", "c"}) gallery.SaveImage(contents, "Album", "9-5-7.png", owner, NoteSave());
    RunFrames(2);

    std::set<std::string> contents;
    for (const Path& path : saved) contents.insert(Files::Read(path));
    EXPECT_THAT(contents, ElementsAre("a", "b", "c"));
    EXPECT_EQ(Files::Read(dataFolder / "Pictures/Album/9-5-7.png"), "yesterday");
    // The old file keeps the plain name, so the three saves take (2), (3) and (4).
    EXPECT_TRUE(Files::Exists(dataFolder / "Pictures/Album/9-5-7 (4).png"));
}

TEST_F(DesktopTest, AFailedSaveSaysSoAndLeavesNothing) {
    Files::Write(dataFolder / "Pictures/Blocked", "a file where the album should be");
    gallery.SaveImage("png", "Blocked", "1.png", owner, NoteSave());
    gallery.SaveImage("png", "Album", "../1.png", owner, NoteSave());
    gallery.SaveVideo(dataFolder / "missing.mp4", "Album", "1.mp4", owner, NoteSave());
    // Lets the first three saves fail for their own reasons before the hook makes writing fail for
    // the fourth.
    RunFrames(2);
    // Returning true makes that step fail; the other steps go ahead, so there is something to
    // clean up.
    Files::SetFaultHook([](const Path&, Files::WriteStep step) { return step == Files::WriteStep::Write; });
    gallery.SaveImage("png", "Album", "1.png", owner, NoteSave());
    RunFrames(2);
    Files::SetFaultHook({});

    EXPECT_THAT(saved, IsEmpty());
    EXPECT_EQ(failed.size(), 4);
    // Also fails if the last save never made the album, since is_empty throws for a folder that
    // does not exist.
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder / "Pictures/Album"));
}

std::set<std::string> NamesIn(const Path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST_F(DesktopTest, ASavedFileHasItsNameOnlyOnceWholeAndWhatAKilledSaveLeftGoesAtTheNextStart) {
    const Path album = dataFolder / "Pictures/Album";
    std::vector<bool> wasNamed;
    // Looks at every step of the write whether the final name exists already, and returns false so
    // that the save itself succeeds.
    Files::SetFaultHook([&](const Path&, Files::WriteStep) {
        wasNamed.push_back(std::filesystem::exists(album / "1.png"));
        return false;
    });
    gallery.SaveImage("png", "Album", "1.png", owner, NoteSave());
    RunFrames(2);
    Files::SetFaultHook({});
    // Each holds for an empty list as well, so the list must be shown to have entries.
    EXPECT_THAT(wasNamed, testing::AllOf(testing::Not(IsEmpty()), testing::Each(false)));
    ASSERT_THAT(saved, ElementsAre(album / "1.png"));
    EXPECT_EQ(Files::Read(saved[0]), "png");
    EXPECT_THAT(NamesIn(album), ElementsAre("1.png"));

    // No process has a number this high, so these saves were killed; one of this process may be under way.
    const std::string underWay = fmt::format(".4.png.{}-1.tmp", getpid());
    // A number that no process can have is no save of ours, and the sweep goes on past it.
    const std::string notAProcess = ".6.png.99999999999999999999-1.tmp";
    // An unfinished save is called by a dot, the file's name, the process number, a dash, a count
    // and .tmp. The second name is such a save of a file whose own name already has that form, so
    // the process number must be read from the end. The list mixes in c_str() because its elements
    // must all have one type.
    for (const std::string name : {".2.png.4194305-1.tmp", "..3.png.4194305-2.tmp.4194305-3.tmp", underWay.c_str(),
                                   ".notes", notAProcess.c_str()}) {
        Files::Write(album / name, "half");
    }
    // A folder is listed in no fixed order. With twenty files to remove, a sweep that stopped at
    // the odd name would very likely leave some behind.
    for (int number = 0; number < 20; ++number) {
        Files::Write(dataFolder / fmt::format("Videos/Album/.{}.mp4.4194305-4.tmp", number), "half");
    }
    Files::Write(dataFolder / "Videos/Album" / notAProcess, "half");
    gallery.RemoveUnfinishedSaves("Album");
    RunFrames(2);
    // What stays is a file of another form, a save of this running process, the number too large
    // for any process, and the finished picture.
    EXPECT_THAT(NamesIn(album), testing::UnorderedElementsAre(".notes", underWay, notAProcess, "1.png"));
    EXPECT_THAT(NamesIn(dataFolder / "Videos/Album"), ElementsAre(notAProcess));
}

TEST_F(DesktopTest, TheOpenerGetsTheAddressUntouchedAndNothingElse) {
    const Path program = dataFolder / "opener";
    // The script writes each argument on a line of its own to opener.log, talks on both output
    // streams and then fails with code 3.
    Files::Write(program,
                 "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\necho 'opener: browser not found' >&2\n"
                 "echo 'opener: trying the next one'\nexit 3\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const std::string address = "https://example.org/a b;$(touch x)'\"&c=`d`";

    DesktopOpener desktop(program);
    // An option, a file address and a plain path are all refused by this form of Open, which takes
    // web addresses.
    for (const std::string& refused : {std::string("--help"), std::string("file:///etc"), program.string()}) {
        desktop.Open(refused);
    }
    EXPECT_EQ(log.Matching("Not a web address").size(), 3);
    // Capturing has to begin before the opener starts, because a child process inherits the
    // streams as they are at that moment.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    desktop.Open(address);
    // The result is kept and asserted only after both captures are fetched, since a failed ASSERT
    // returns at once and would leave the streams captured.
    const bool hasEnded = Eventually([&] { return log.Contains("could not open"); });
    // The opener's own words are not the game's to show in the terminal.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("opener:")));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("opener:")));
    ASSERT_TRUE(hasEnded);
    // The script appends, so an exact match shows two things: the address came as one argument
    // that no shell had touched, and none of the refused ones was ever run.
    EXPECT_EQ(Files::Read(dataFolder / "opener.log"), address + "\n");

    DesktopOpener(dataFolder / "missing").Open(address);
    EXPECT_TRUE(Eventually([&] { return log.Contains("Cannot run"); }));
}

TEST_F(DesktopTest, SharingKeepsACopyOfTheFileThatNoLaterShareReplacesAndOpensItsFolder) {
    std::vector<ShareResult> results;
    const auto share = [&](const Path& file) {
        // The sheet is destroyed before the frames run, so an answer that comes in one of them
        // must do without it.
        DesktopShareSheet(opener, gallery).Share({.file = file}, owner, [&](ShareResult result, const std::string&) {
            results.push_back(result);
        });
        RunFrames(3);
    };
    // The file does not exist yet, so this first share gives NotShared and opens no folder.
    share(dataFolder / "share_image.png");
    for (const char* contents : {"first", "second"}) {
        Files::Write(dataFolder / "share_image.png", contents);
        share(dataFolder / "share_image.png");
    }
    Files::Write(dataFolder / "share_video.mp4", "video");
    share(dataFolder / "share_video.mp4");
    EXPECT_THAT(results,
                ElementsAre(ShareResult::NotShared, ShareResult::Unknown, ShareResult::Unknown, ShareResult::Unknown));

    const Path album = dataFolder / "Pictures" / GetApplication().productName;
    // A multiset keeps equal copies apart, where a set would hide a file stored twice.
    std::multiset<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(album)) copies.insert(Files::Read(entry.path()));
    EXPECT_THAT(copies, ElementsAre("first", "second")) << "each share keeps its own copy";
    EXPECT_EQ(Files::Read(dataFolder / "share_image.png"), "second") << "the shared file stays where it was";
    const Path videos = dataFolder / "Videos" / GetApplication().productName;
    // Three entries for four shares: two for the pictures, one for the video and none for the
    // share that failed.
    EXPECT_THAT(opener.opened, ElementsAre(album.string(), album.string(), videos.string()));
}

TEST_F(DesktopTest, TheOpenerSaysWhetherTheFolderOpened) {
    const auto openerThat = [this](std::string_view name, std::string_view body) {
        const Path program = dataFolder / name;
        Files::Write(program, fmt::format("#!/bin/sh\n{}\n", body));
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program;
    };
    struct Case {
        Path program;
        std::string address;
        bool opens;
    };
    // The sleep of 30 seconds is longer than Eventually waits, so "stays" must be answered while
    // its program still runs. "opens2" would succeed if it were run, so a false answer shows that
    // the option was refused first.
    const Case cases[] = {
        {openerThat("fails", "exit 4"), dataFolder.path().string(), false},
        {openerThat("opens", "exit 0"), dataFolder.path().string(), true},
        // As a file manager that the opener runs until the player closes it.
        {openerThat("stays", "sleep 30"), dataFolder.path().string(), true},
        {openerThat("opens2", "exit 0"), "--help", false},
        {dataFolder / "missing", dataFolder.path().string(), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.program.filename().string() + " " + test.address);
        DesktopOpener desktop(test.program.string());
        // Empty until the answer comes, which tells no answer apart from the answer false.
        std::optional<bool> opened;
        // Unlike the form without a callback, this one takes a folder's path.
        desktop.Open(test.address, owner, [&opened](bool answer) { opened = answer; });
        ASSERT_TRUE(Eventually([&] {
            // Frames have to run while waiting, or an answer delivered in a frame would never
            // arrive.
            RunFrames();
            return opened.has_value();
        }));
        EXPECT_EQ(*opened, test.opens);
    }
}

TEST_F(DesktopTest, WithoutANotificationServiceAReminderIsALogLine) {
    // Set before the notifications are built, so that they look for a bus at a path where there is
    // none and not at the one of the player's session.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dataFolder / "no-bus").string()).c_str(), 1);
    DesktopNotifications notifications;
    ScheduleNow(notifications);
    EXPECT_TRUE(Eventually([&] { return log.Contains("The desktop showed no notification"); }));
}

TEST_F(DesktopTest, ABusThatNeverAnswersDoesNotKeepTheGameFromEnding) {
    const auto runAndQuit = [this] {
        // The bytes not named here are zero, and the copy leaves the last one alone, so the path
        // always ends in a zero.
        sockaddr_un address{.sun_family = AF_UNIX};
        (dataFolder / "bus").string().copy(address.sun_path, sizeof address.sun_path - 1);
        const FileDescriptor bus(socket(AF_UNIX, SOCK_STREAM, 0));
        if (bind(bus.number(), reinterpret_cast<sockaddr*>(&address), sizeof address) || listen(bus.number(), 1))
            _exit(1);
        // Read back from sun_path, so the client is given exactly the path that was bound.
        setenv("DBUS_SESSION_BUS_ADDRESS", fmt::format("unix:path={}", address.sun_path).c_str(), 1);

        // If ending hangs, the alarm kills the child, and the test fails because it expects exit
        // code 0.
        alarm(20);
        std::optional<DesktopNotifications> notifications(std::in_place);
        ScheduleNow(*notifications);
        // Blocks until the notifications have connected, so what follows happens while they wait
        // for a reply. The connection is kept open in a variable, because closing it would itself
        // be an answer.
        const FileDescriptor silentConnection(accept(bus.number(), nullptr, nullptr));
        notifications->Cancel(1);
        // The step under test: destroying the notifications must return although the bus has said
        // nothing.
        notifications.reset();
        _exit(0);
    };
    StopEngine();
    // Both calls run only in the child, which starts an engine of its own.
    EXPECT_EXIT((StartEngine(), runAndQuit()), testing::ExitedWithCode(0), "");
}

TEST_F(DesktopTest, UsageNotesGoOnTheEndOfTheirFileAndOneThatCannotBeReadIsLeftAsItIs) {
    const Path file = dataFolder / "analytics.jsonl";
    const AnalyticsEvent event{"pic_open", {{"pic_name", std::string("10_fox")}}};
    const auto startAnalytics = [this] {
        auto analytics = std::make_unique<LocalAnalytics>(dataFolder.path());
        analytics->SetCollectionAllowed(true);
        analytics->Start();
        return analytics;
    };
    // A file that is added to keeps its inode, while one replaced by a rename gets another.
    const auto inode = [&file] {
        struct stat status {};
        stat(file.c_str(), &status);
        return status.st_ino;
    };

    Files::Write(file, "earlier, not even JSON\n");
    // Makes reading fail for this file alone.
    Files::SetReadFaultHook([&file](const Path& path) { return path == file; });
    auto analytics = startAnalytics();
    EXPECT_FALSE(analytics->Send(event));
    Files::SetReadFaultHook({});
    // The file can be read again, yet sending still fails: one failed read counts until the next
    // start.
    EXPECT_FALSE(analytics->Send(event)) << "left alone for the rest of the run";
    EXPECT_EQ(Files::Read(file), "earlier, not even JSON\n");

    // Stands for the next run of the game, where the file is tried afresh.
    StopEngine();
    StartEngine();
    analytics = startAnalytics();
    const auto before = inode();
    EXPECT_TRUE(analytics->Send(event));
    EXPECT_TRUE(analytics->Send(event));
    EXPECT_EQ(inode(), before) << "added to, not replaced";
    const std::string lines = Files::Read(file);
    EXPECT_TRUE(lines.starts_with("earlier, not even JSON\n"));
    // One line from before and one for each of the two events.
    EXPECT_EQ(std::ranges::count(lines, '\n'), 3);
    // Cuts out the last line. The search starts before the final line break: in "a\nb\n" it begins
    // at index 2, finds the break at 1 and leaves "b\n".
    EXPECT_THAT(lines.substr(lines.rfind('\n', lines.size() - 2) + 1), HasSubstr(R"("pic_name":"10_fox")"));

    // A file grown past its bound loses its oldest half, whole lines only.
    const std::string old = "old line " + std::string(90, 'x') + "\n";
    // Each old line is 100 bytes, so the file ends up with 3072 of them, exactly 300 KB.
    std::string many;
    while (many.size() < 300 * 1024) many += old;
    Files::Write(file, many);
    StopEngine();
    StartEngine();
    analytics = startAnalytics();
    EXPECT_TRUE(analytics->Send(event));
    const std::string trimmed = Files::Read(file);
    // Half of the file is 150 KB, so the limit of 200 KB leaves room for the new event but not for
    // an untrimmed file.
    EXPECT_LT(trimmed.size(), 200 * 1024);
    EXPECT_TRUE(trimmed.starts_with(old));
    EXPECT_THAT(trimmed.substr(trimmed.size() - 60), HasSubstr("10_fox"));
}

TEST_F(DesktopTest, ACrashLeavesANoteAndStillEndsTheProcess) {
    // Runs in the child, so nothing it changes in memory reaches the test; only the files it
    // writes do.
    const auto crash = [this] {
        StartEngine();
        LocalAnalytics analytics(dataFolder.path());
        analytics.SetCollectionAllowed(true);
        analytics.Start();
        analytics.ReportUncaughtExceptionsAsFatal();
        // Guarded deals with this exception before the abort, and the note is still expected to
        // give its reason.
        Guarded("a hook", [] { throw std::runtime_error("the reason"); });
        std::abort();
    };
    // The engine's threads must not be running when the test forks.
    StopEngine();
    // The child must die of SIGABRT itself, so whatever writes the note may not swallow the signal
    // or exit normally.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");

    // Takes the first entry of the folder, and throws if the child never made that folder.
    const std::string note = Files::Read(*std::filesystem::directory_iterator(dataFolder / "crashes"));
    EXPECT_THAT(note, AllOf(HasSubstr("a hook: the reason"), HasSubstr("SIGABRT"), HasSubstr("[0x")));
}

}  // namespace
}  // namespace Tessarune::Platform
