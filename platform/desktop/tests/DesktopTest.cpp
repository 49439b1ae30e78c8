#include <desktop/MessageBox.h>
#include <desktop/ProcessStart.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

struct Shown {
    std::string text;
    std::string caption;
    unsigned flags = 0;
    int calls = 0;
};

int record(void* context, const std::string& text, const std::string& caption, unsigned flags)
{
    auto* shown = static_cast<Shown*>(context);
    shown->text = text;
    shown->caption = caption;
    shown->flags = flags;
    ++shown->calls;
    return IDOK;
}

TEST(MessageBoxStandIn, HandsEverythingToTheHandlerAndShowsNothingWithout)
{
    EXPECT_EQ(MessageBoxA(nullptr, "nobody listens", "Warning", MB_OK), 0);
    Shown shown;
    setMessageBoxHandler(&record, &shown);
    EXPECT_EQ(MessageBoxA(nullptr, "Too many.", "Warning", MB_OK | MB_ICONWARNING | MB_TASKMODAL), IDOK);
    EXPECT_EQ(shown.calls, 1);
    EXPECT_EQ(shown.text, "Too many.");
    EXPECT_EQ(shown.caption, "Warning");
    EXPECT_EQ(shown.flags, 0x2030u);
    setMessageBoxHandler(nullptr, &shown);
    EXPECT_EQ(MessageBoxA(nullptr, "again", "Warning", MB_OK), 0);
    EXPECT_EQ(shown.calls, 1);
}

// The processes whose parent is this one (a zombie among them too).
int childrenOfThisProcess()
{
    int n = 0;
    const std::string self = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        if (!std::getline(stat, text))
            continue;
        // pid (comm) state ppid ...: the command may hold blanks and brackets, so read after its last ')'.
        const auto close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream rest(text.substr(close + 1));
        std::string state, ppid;
        rest >> state >> ppid;
        n += ppid == self;
    }
    return n;
}

bool waitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(ProcessStart, PassesTheArgumentsVerbatimAndLeavesNoChild)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("desktop-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string out = (dir / "args.txt").string();
    // The shell here only records what it was given, a while after the start returned; the start
    // itself uses none.
    ASSERT_EQ(startDetached("/bin/sh", {"sh", "-c",
                                        "sleep 0.2; printf '%s|%s\\n' \"$0\" \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"",
                                        "a \"quoted\" path", "two words", out}),
              0);
    // The program runs on, yet is no child of this process: nothing here waits or leaves a zombie.
    EXPECT_EQ(childrenOfThisProcess(), 0);
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(out); }));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "a \"quoted\" path|two words\n");
    EXPECT_EQ(childrenOfThisProcess(), 0);
    std::filesystem::remove_all(dir);
}

// The start leaves the host's child-signal handling as it found it, whether the host takes the signal
// by default or has its children reaped for it (SIGCHLD ignored, where no exit status can be read).
TEST(ProcessStart, LeavesTheSignalHandlingAsItIs)
{
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGCHLD, nullptr, &before), 0);
    for (const auto disposition : {SIG_DFL, SIG_IGN}) {
        struct sigaction set {};
        set.sa_handler = disposition;
        ASSERT_EQ(::sigaction(SIGCHLD, &set, nullptr), 0);
        EXPECT_EQ(startDetached("/bin/true", {"true"}), 0);
        struct sigaction after {};
        ASSERT_EQ(::sigaction(SIGCHLD, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, disposition);
        EXPECT_EQ(childrenOfThisProcess(), 0);
    }
    ASSERT_EQ(::sigaction(SIGCHLD, &before, nullptr), 0);
}

TEST(ProcessStart, ReportsAProgramThatCannotStart)
{
    EXPECT_EQ(startDetached("/no/such/program", {"/no/such/program", "x"}), -ENOENT);
    EXPECT_EQ(startDetached("", {"", "x"}), -ENOENT);
    // A folder is no program, for any user.
    EXPECT_EQ(startDetached("/", {"/", "x"}), -EACCES);
    EXPECT_EQ(startDetached("/bin/true", {}), -EINVAL);
}

} // namespace
