// The process runner: a program started with an argument vector from a working folder,
// with no input, its output kept and its end reported to a window.

#include "platform/ui/NProcessRunner.h"
#include "platform/ui/NWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::ui;

// Starts a probe program through the runner, turns the Qt event loop until the end message reaches
// a window, then compares message, exit code, reason and kept output. The window gathers messages
// in a vector, so waiting means polling for a first entry, and a vector used for a second program
// has to be emptied first. Other cases are a program that cannot start, a crash, a window
// destroyed before the end is delivered and a runner destroyed while its program runs.
constexpr unsigned kEnded = 1528;

class EndWindow : public NWindow {
public:
    struct End {
        unsigned message;
        NWParam w;
        NLParam l;
    };
    std::vector<End> ends;
    NMessageResult OnMessage(unsigned message, NWParam w, NLParam l) override {
        ends.push_back({message, w, l});
        return 0;
    }
};

bool WaitForEnd(const EndWindow& w) {
    // Up to 500 turns of 10 ms, about five seconds; each turn runs the event loop, without which a
    // posted end would not be delivered.
    for (int i = 0; i < 500 && w.ends.empty(); ++i) QTest::qWait(10);
    return !w.ends.empty();
}

TEST(ProcessRunner, ReportsTheEndExitCodeAndOutputWithArgumentsIntact) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* exitCode;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"0", {"/work/my data/h_command_file.txt"}},
        {"3", {"a b", "\"quoted\" 'single'", "x; rm -rf /tmp/nothing", "$HOME `id` *", ""}},
        {"255", {"-in", "C:\\data\\house.xml"}},
    };
    for (const auto& c : cases) {
        EndWindow w;
        NProcessRunner runner;
        // The probe takes its exit code as the first argument and echoes the others.
        std::vector<std::string> args = {c.exitCode};
        args.insert(args.end(), c.arguments.begin(), c.arguments.end());
        ASSERT_TRUE(runner.Start(PROCESS_PROBE, args, folder.path().toStdString(), w.Handle(), kEnded));
        EXPECT_TRUE(runner.IsRunning());
        EXPECT_FALSE(runner.Start(PROCESS_PROBE, args, ".", w.Handle(), kEnded)) << "one at a time";
        ASSERT_TRUE(WaitForEnd(w));
        ASSERT_EQ(w.ends.size(), 1u);
        EXPECT_EQ(w.ends[0].message, kEnded);
        EXPECT_EQ(static_cast<int>(w.ends[0].w), std::atoi(c.exitCode));
        EXPECT_EQ(w.ends[0].l, kProcessExited);
        EXPECT_FALSE(runner.IsRunning());

        // Links in the temporary path are resolved, because the probe prints its working folder in
        // resolved form.
        std::string expected = "folder " + QDir(folder.path()).canonicalPath().toStdString() + "\n";
        // One bracketed line per argument: "a b" gives [a b] and the empty one gives [], so
        // splitting, dropping or shell expansion would show.
        for (const auto& a : c.arguments) expected += "[" + a + "]\n";
        expected += "input 0\ndone\n";
        EXPECT_EQ(runner.Output(), expected);
    }
}

TEST(ProcessRunner, AProgramThatCannotStartOrCrashesIsReported) {
    EndWindow w;
    NProcessRunner runner;
    // Start succeeds even for a path that does not exist; the failure comes later as a message
    // with -1 in place of an exit code.
    ASSERT_TRUE(runner.Start("/nonexistent/tessiv", {}, ".", w.Handle(), kEnded));
    ASSERT_TRUE(WaitForEnd(w));
    EXPECT_EQ(static_cast<intptr_t>(w.ends[0].w), -1);
    EXPECT_EQ(w.ends[0].l, kProcessFailedToStart);

    // A leftover end would make the next WaitForEnd return at once.
    w.ends.clear();
    ASSERT_TRUE(runner.Start(PROCESS_PROBE, {"abort"}, ".", w.Handle(), kEnded));
    ASSERT_TRUE(WaitForEnd(w));
    EXPECT_EQ(static_cast<intptr_t>(w.ends[0].w), -1);
    EXPECT_EQ(w.ends[0].l, kProcessCrashed);
}

TEST(ProcessRunner, AnEndForAWindowThatHasGoneIsDroppedAndARunnerEndsItsProgram) {
    auto w = std::make_unique<EndWindow>();
    auto runner = std::make_unique<NProcessRunner>();
    ASSERT_TRUE(runner->Start(PROCESS_PROBE, {"0"}, ".", w->Handle(), kEnded));
    w.reset();
    // With the window gone, only the runner itself can tell that the program ended.
    for (int i = 0; i < 500 && runner->IsRunning(); ++i) QTest::qWait(10);
    EXPECT_FALSE(runner->IsRunning());
    QTest::qWait(20);  // the end arrives for a handle that names nothing

    EndWindow w2;
    ASSERT_TRUE(runner->Start("/bin/sleep", {"30"}, ".", w2.Handle(), kEnded));
    QTest::qWait(50);
    ASSERT_TRUE(runner->IsRunning());
    QElapsedTimer clock;
    clock.start();
    runner.reset();  // kills the program instead of leaving it behind
    // The program would sleep for 30 seconds, so a bound of five tells killing it from waiting for
    // it.
    EXPECT_LT(clock.elapsed(), 5000);
    QTest::qWait(50);
    EXPECT_TRUE(w2.ends.empty());
}

}  // namespace
