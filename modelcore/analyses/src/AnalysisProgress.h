#pragma once
// The progress window of one analysis calculation, shown through the relay.

#include <modelcore/RethrowableE.h>

#include <acoucalc/DPCUserAbortedE.h>
#include <acoucalc/DataProc.h>

#include <hookrelay/CallBacks.h>

#include <exception>

// Sets the divisions, clears the engine's abort flag and shows the progress window; hides it again
// when it goes out of scope, so that a cancel or a failure never leaves the window open.
class AnalysisProgress {
public:
    AnalysisProgress(int majorDivisions, int minorDivisions)
    {
        if (dataProc != nullptr)
            dataProc->abortRequested = false;
        if (callBacks == nullptr)
            return;
        AnalysisCallBacks& a = callBacks->analysisCallBacks;
        a.setMajorDivNo(majorDivisions);
        a.setMinorDivNo(minorDivisions);
        a.showAnalysisProgressWin();
        open = true;
    }
    ~AnalysisProgress() { hide(); }
    AnalysisProgress(const AnalysisProgress&) = delete;
    AnalysisProgress& operator=(const AnalysisProgress&) = delete;

    void setActiveDiv(int major, int minor)
    {
        if (callBacks == nullptr)
            return;
        callBacks->analysisCallBacks.setActiveDiv(major, minor);
        // The host sees each division start; a cancel asked for there stops the next engine call.
        callBacks->analysisCallBacks.setDivisionProgress(0.0);
    }
    void hide()
    {
        if (open && callBacks != nullptr)
            callBacks->analysisCallBacks.hideAnalysisProgressWin();
        open = false;
    }

private:
    bool open = false;
};

// Called in a calculation's catch (...): `undo` takes back what the calculation left half made. The
// user's stop then returns; a failure runs `beforeRethrow` (what the caller does after the calculation in
// any case) and goes on to the caller, a standard exception carried as RethrowableE with its message.
template <class Undo, class BeforeRethrow>
void undoCalculation(Undo&& undo, BeforeRethrow&& beforeRethrow)
{
    undo();
    try {
        throw;
    } catch (const DPCUserAbortedE&) {
        return;
    } catch (const std::exception& e) {
        beforeRethrow();
        throw RethrowableE(e);
    } catch (...) {
        // Not a standard exception (no message to carry): on as it is.
        beforeRethrow();
        throw;
    }
}

template <class Undo>
void undoCalculation(Undo&& undo)
{
    undoCalculation(undo, [] {});
}
