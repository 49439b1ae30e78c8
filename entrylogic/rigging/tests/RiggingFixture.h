#pragma once
// The whole system with an empty project, the rigging presenters as the dispatcher keeps them, a
// private temporary folder and the fake detail program in the settings, and the message boxes shown.

#include <SystemFixture.h>

#include <entrylogic/RiggingInfoPresenters.h>

#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <desktop/MessageBox.h>
#include <prefstore/Settings.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <unistd.h>
#include <vector>

namespace entry_test {

struct ShownBox {
    std::string text;
    std::string caption;
    unsigned flags = 0;
};

class RiggingTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        start();
        venue->newProject(false);
        folder = std::filesystem::temp_directory_path() / ("rigging-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        settings->tempDir = folder.string();
        settings->detailProgram = FAKE_DETAIL_PROGRAM;
        setMessageBoxHandler(&RiggingTest::show, this);
        recorder.clear();
    }
    void TearDown() override
    {
        setMessageBoxHandler(nullptr, nullptr);
        SystemTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    static int show(void* self, const std::string& text, const std::string& caption, unsigned flags)
    {
        static_cast<RiggingTest*>(self)->boxes.push_back({text, caption, flags});
        return IDOK;
    }

    // A 2D project without groups.
    void make2D()
    {
        venue->newProject(true);
        venue->speakers->clearAll();
        recorder.clear();
    }

    template <class P>
    P& presenter()
    {
        RiggingInfoEntryViewBase* view = nullptr;
        msv().riggingInfoEntryViews.getSpecializedView(P::viewTarget, view);
        P* typed = dynamic_cast<P*>(view);
        EXPECT_NE(typed, nullptr) << P::classType;
        return *typed;
    }

    // A new group of the presenter's model class, selected.
    template <class P>
    auto& add()
    {
        using Model = std::remove_pointer_t<decltype(std::declval<P&>().selectedArray)>;
        SpeakerGroup* made = venue->speakers->add(P::viewTarget);
        Model* typed = dynamic_cast<Model*>(made);
        EXPECT_NE(typed, nullptr) << P::viewTarget;
        recorder.clear();
        return *typed;
    }

    std::string readFile(const std::filesystem::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The fake program's record of its starts for `file`, once it holds `runs` starts.
    std::vector<std::string> detailRuns(const std::filesystem::path& file, std::size_t runs) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::vector<std::string> lines;
        while (std::chrono::steady_clock::now() < deadline) {
            lines.clear();
            std::istringstream in(readFile(file.string() + ".args"));
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            if (lines.size() >= runs)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return lines;
    }

    std::filesystem::path folder;
    std::vector<ShownBox> boxes;
};

} // namespace entry_test
