#pragma once
// The system as the library's load builds it, in the configuration folder the test program was
// given, torn down after each test; a recorder of the slots the system fires; the host's window.

#include <entrylogic/MainScreenView.h>
#include <entrylogic/VenueView.h>

#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <glcontext/HostWindow.h>
#include <hookrelay/CallBacks.h>
#include <hookrelay/SlotTable.h>

#include <modelcore/RethrowableE.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace entry_test {

// What the system asked of the host, by slot name, in order.
class SlotRecorder : public relay_slots::Listener {
public:
    std::vector<std::string> names;
    int answer = 0;

    void fired(int slot) override { names.emplace_back(relay_slots::table[slot].name); }
    int asked(int slot, const std::string&) override
    {
        fired(slot);
        return answer;
    }
    void clear() { names.clear(); }
    int count(const std::string& name) const
    {
        int n = 0;
        for (const std::string& s : names)
            n += s == name;
        return n;
    }
};

class SystemTest : public ::testing::Test {
protected:
    static constexpr int windowWidth = 640;
    static constexpr int windowHeight = 480;

    void SetUp() override { MainScreenView::createScreenViews(); }
    void TearDown() override
    {
        relay_slots::setListener(nullptr);
        MainScreenView::destroyScreenViews();
    }

    // Fills the host's slots as a host does after the load, then runs init on the window.
    void start()
    {
        relay_slots::fillEvery(*callBacks, &recorder, true);
        mainScreenView->init(&window, windowWidth, windowHeight);
    }

    MainScreenView& msv() { return *mainScreenView; }
    VenueView& view() { return *mainScreenView->venueView; }

    // A 1 x 1 frame no swap can leave behind: tells whether a swap happened since.
    void markFrame()
    {
        const unsigned char marker[4] = {1, 2, 3, 4};
        window.show(marker, 1, 1);
    }
    bool swapped() const { return window.shownWidth() == windowWidth; }

    HostWindow window{windowWidth, windowHeight};
    SlotRecorder recorder;
};

// The system started as for SystemTest, with a folder of the test's own for the files it writes,
// named after the test program's process and removed after each test.
class SystemInFolderTest : public SystemTest {
protected:
    explicit SystemInFolderTest(std::string prefix) : prefix(std::move(prefix)) {}

    void SetUp() override
    {
        SystemTest::SetUp();
        folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        start();
    }
    void TearDown() override
    {
        SystemTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;

private:
    std::string prefix;
};

// The message the host receives from a call: the RethrowableE's text, "" when the call returns; any
// other exception fails the test.
inline std::string refusalOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RethrowableE& e) {
        return e.what();
    } catch (...) {
        ADD_FAILURE() << "not passed on as RethrowableE";
        return "<other exception>";
    }
    return "";
}

} // namespace entry_test
