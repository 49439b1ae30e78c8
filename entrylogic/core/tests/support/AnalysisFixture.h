#pragma once
// The running system with a project to analyse: the sample project (3D, one area, one flown array)
// or a new 2D project with an array added through the model; a recorder that also keeps the
// questions the host was asked and can press the progress window's Cancel.

#include "SystemFixture.h"

#include <entrylogic/AnalysisEntryView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>

#include <functional>
#include <string>
#include <vector>

namespace entry_test {

class AnalysisRecorder : public SlotRecorder {
public:
    std::vector<std::string> questions;
    // Cancels the running calculation once the progress reaches this percentage; -1 never.
    int cancelAt = -1;
    int cancels = 0;
    // Answers to the next questions, in order; `answer` after them.
    std::vector<int> answers;

    int asked(int slot, const std::string& text) override
    {
        if (std::string(relay_slots::table[slot].name) != "showOkCancelMessageSlot")
            return SlotRecorder::asked(slot, text);
        questions.push_back(text);
        fired(slot);
        if (answers.empty())
            return answer;
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void progressed(int slot, int percent) override
    {
        fired(slot);
        if (cancelAt >= 0 && percent >= cancelAt && mainScreenView != nullptr) {
            ++cancels;
            mainScreenView->analysisEntryView.abortAnalysis();
        }
    }
    void clear()
    {
        SlotRecorder::clear();
        questions.clear();
        answers.clear();
    }
};

// The venue view's own slots, counted on their way: every SPL graph refresh hides the colour scale
// first, every repaint request goes through setNeedUpdate.
struct VenueSlotCounts {
    inline static int hideColorScale = 0;
    inline static int setNeedUpdate = 0;
    inline static CallBackSlot hideThrough = nullptr;
    inline static CallBackSlot updateThrough = nullptr;

    static void hide()
    {
        ++hideColorScale;
        hideThrough();
    }
    static void update()
    {
        ++setNeedUpdate;
        updateThrough();
    }
    static void install(VenueViewCallBacks& v)
    {
        hideThrough = v.hideColorScaleSlot, v.hideColorScaleSlot = &hide;
        updateThrough = v.setNeedUpdateSlot, v.setNeedUpdateSlot = &update;
        clear();
    }
    static void clear() { hideColorScale = setNeedUpdate = 0; }
};

class AnalysisTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        start();
        relay_slots::setListener(&rec);
        VenueSlotCounts::install(callBacks->venueViewCallBacks);
    }

    // SPL graph refreshes since the last clear.
    static int splRefreshes() { return VenueSlotCounts::hideColorScale; }
    // Whether the venue views were fitted to the venue again since the last forget().
    static bool viewsReset() { return VenueMainView::sideView->getPointOfIntX() != unfitted; }
    static int repaints() { return VenueSlotCounts::setNeedUpdate; }

    void loadSample()
    {
        msv().loadProject(std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj");
        venue->speakers->select(0);
        forget();
    }
    // A new 2D project (three areas) with one flown array, selected.
    void new2DWithArray()
    {
        msv().new2DProject();
        ASSERT_NE(venue->speakers->add("Q4NCSpeakerArray"), nullptr);
        forget();
    }
    // The sample with no group selected.
    void loadSampleUnselected()
    {
        loadSample();
        unselect();
    }
    void unselect()
    {
        if (SpeakerGroup* g = venue->speakers->selected)
            g->unselectThis();
        venue->speakers->selected = nullptr;
        forget();
    }
    // What was recorded so far is forgotten.
    void forget()
    {
        rec.clear();
        VenueSlotCounts::clear();
        VenueMainView::sideView->setPointOfIntX(unfitted);
    }
    static constexpr double unfitted = 123456.0;

    AnalysisEntryView& analyses() { return msv().analysisEntryView; }
    SpeakerGroup& group() { return *venue->speakers->at(0); }
    SplDistributions& spl() { return *venue->splDistributions; }

    // Slots fired under the name (its "...Slot1" half, once per firing).
    int fired(const std::string& name) { return rec.count(name); }

    // The class and message of what `f` threw; "" when it threw nothing.
    static std::string thrown(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const RethrowableE& e) {
            return std::string("RethrowableE: ") + e.what();
        } catch (const UserInputE& e) {
            return std::string("UserInputE: ") + e.what();
        } catch (const std::exception& e) {
            return std::string("std::exception: ") + e.what();
        }
        return "";
    }

    AnalysisRecorder rec;
};

inline const std::string splRefresh = "analysisCallBacks.splGraphCallBacks.refreshFrameSlot1";
inline const std::string sfrRefresh = "analysisCallBacks.sfrGraphCallBacks.refreshFrameSlot1";
inline const std::string sfrCanvas = "analysisCallBacks.sfrGraphCallBacks.canvasRefreshSlot";
inline const std::string sfrMarkRect = "analysisCallBacks.sfrGraphCallBacks.drawMarkRectSlot";
inline const std::string meteoRefresh = "analysisCallBacks.metoDataCallBacks.refreshFrameSlot1";
inline const std::string progressShown = "analysisCallBacks.showAnalysisProgressWinSlot";
inline const std::string progressHidden = "analysisCallBacks.hideAnalysisProgressWinSlot";
inline const std::string hideColorScale = "venueViewCallBacks.hideColorScaleSlot";
inline const std::string question = "showOkCancelMessageSlot";

} // namespace entry_test
