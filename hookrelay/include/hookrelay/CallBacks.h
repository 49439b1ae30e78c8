#pragma once
// The relay through which the model and the presenters reach the host: plain holders of
// host-supplied function pointers, grouped by screen. The host writes the slots straight into
// the objects, so member order and types are interface and must not change.

#include <string>

using CallBackSlot = void (*)();
using ProgressSlot = void (*)(int);
using MessageSlot = int (*)(std::string);

// Slots of the audience-area lists and selections.
class AudAreaCallBacks {
public:
    AudAreaCallBacks() = default;
    virtual ~AudAreaCallBacks() = default;

    CallBackSlot updateAudAreaSelSlot1 = nullptr;
    CallBackSlot updateAudAreaListSlot = nullptr;
    CallBackSlot updateAudAreaSelSlot2 = nullptr;
    CallBackSlot updateAudAreaPointSelSlot = nullptr;

    void updateAudAreaSel();
    void updateAudAreaList();
    void updateAudAreaPointSel();
};

// Slots of the speaker-group lists, selections and splay-angle lists.
class SpeakerCallBacks {
public:
    SpeakerCallBacks() = default;
    virtual ~SpeakerCallBacks() = default;

    CallBackSlot updateSpkArrayListSelSlot1 = nullptr;
    CallBackSlot updateSplayAngleListSlot1 = nullptr;
    CallBackSlot updateSpkArrayListSelSlot2 = nullptr;
    CallBackSlot updateSpkArrayListSlot = nullptr;
    CallBackSlot updateSplayAngleListSlot2 = nullptr;
    CallBackSlot updateSpkArrayMechParamsSlot = nullptr;

    void updateSpkArrayList();
    void updateSpkArrayListSel();
    void updateSplayAngleList();
    void updateSpkArrayMechParams();
};

// Slots of the venue entry screen.
class VenueEntryCallBacks {
public:
    VenueEntryCallBacks() = default;
    virtual ~VenueEntryCallBacks() = default;

    AudAreaCallBacks audAreaCallBacks;
    SpeakerCallBacks speakerCallBacks;
};

// Slots of the controller window.
class ControllerCallBacks {
public:
    ControllerCallBacks() = default;
    virtual ~ControllerCallBacks() = default;

    CallBackSlot updateControllerWinSlot = nullptr;
    CallBackSlot updateSlidersSlot = nullptr;
    CallBackSlot updatePSFilterFreqSlot = nullptr;
    CallBackSlot updatePSFilterQSlot = nullptr;
    CallBackSlot updatePSFilterGainSlot = nullptr;
    CallBackSlot updateGainTrimSlot = nullptr;

    void updateControllerWin();
    void updateSliders();
    void updatePSFilterFreq();
    void updatePSFilterQ();
    void updatePSFilterGain();
    void updateGainTrim();
};

// Slot of the patch-connection window.
class PatchConnectionCallBacks {
public:
    PatchConnectionCallBacks() = default;
    virtual ~PatchConnectionCallBacks() = default;

    CallBackSlot updateConnectionWinSlot = nullptr;

    void updateConnectionWin();
};

// Slots of the patch-configuration screen.
class PatchConfCallBacks {
public:
    PatchConfCallBacks() = default;
    virtual ~PatchConfCallBacks() = default;

    ControllerCallBacks controllerCallBacks;
    PatchConnectionCallBacks patchConnectionCallBacks;
    CallBackSlot updatePatchConfSelSlot1 = nullptr;
    CallBackSlot updatePatchConfSelSlot2 = nullptr;
    CallBackSlot showPatchSaveWinSlot = nullptr;

    void updatePatchConfSel();
    void showPatchSaveWin();
};

// Slots of the result-memory frames.
class MemoryCallBacks {
public:
    MemoryCallBacks() = default;
    virtual ~MemoryCallBacks() = default;

    CallBackSlot updateFrameSlot1 = nullptr;
    CallBackSlot updateFrameSlot2 = nullptr;

    void updateFrame();
};

// Slots of the spot frequency-response graph.
class SFRGraphCallBacks {
public:
    SFRGraphCallBacks() = default;
    virtual ~SFRGraphCallBacks() = default;

    CallBackSlot refreshFrameSlot1 = nullptr;
    CallBackSlot refreshFrameSlot2 = nullptr;
    CallBackSlot canvasRefreshSlot = nullptr;
    CallBackSlot drawMarkRectSlot = nullptr;

    void refreshFrame();
    void canvasRefresh();
    void drawMarkRect();
};

// The one slot layout shared by the SPL, vertical SPL and polar-pattern graph frames.
class GraphFrameCallBacks {
public:
    GraphFrameCallBacks() = default;
    virtual ~GraphFrameCallBacks() = default;

    CallBackSlot refreshFrameSlot1 = nullptr;
    CallBackSlot refreshFrameSlot2 = nullptr;
    CallBackSlot updateFrameCountSlot1 = nullptr;
    CallBackSlot updateTrackBarPosSlot1 = nullptr;
    CallBackSlot updateFrameCountSlot2 = nullptr;
    CallBackSlot updateTrackBarPosSlot2 = nullptr;

    void refreshFrame();
    void updateFrameCount();
    void updateTrackBarPos();
};

// Slots of the SPL-distribution graph frame.
class SPLGraphCallBacks : public GraphFrameCallBacks {};
// Slots of the vertical SPL-distribution graph frame.
class VSPLGraphCallBacks : public GraphFrameCallBacks {};
// Slots of the polar-pattern graph frame.
class PolarPatternCallBacks : public GraphFrameCallBacks {};

// Slots of the meteorological-data frame.
class MetoDataCallBacks {
public:
    MetoDataCallBacks() = default;
    virtual ~MetoDataCallBacks() = default;

    CallBackSlot refreshFrameSlot1 = nullptr;
    CallBackSlot refreshFrameSlot2 = nullptr;

    void refreshFrame();
};

// Slots of the analysis screen and the calculation progress window, with its counters.
class AnalysisCallBacks {
public:
    AnalysisCallBacks() = default;
    virtual ~AnalysisCallBacks() = default;

    MemoryCallBacks memoryCallBacks;
    SFRGraphCallBacks sfrGraphCallBacks;
    SPLGraphCallBacks splGraphCallBacks;
    VSPLGraphCallBacks vsplGraphCallBacks;
    PolarPatternCallBacks polarPatternCallBacks;
    MetoDataCallBacks metoDataCallBacks;
    CallBackSlot showAnalysisProgressWinSlot = nullptr;
    CallBackSlot hideAnalysisProgressWinSlot = nullptr;
    ProgressSlot progressSlot = nullptr;
    int minorDivNo = 0;
    int majorDivNo = 0;
    int activeMinorDiv = 0;
    int activeMajorDiv = 0;

    void showAnalysisProgressWin();
    void hideAnalysisProgressWin();
    void setMajorDivNo(int n);
    void setMinorDivNo(int n);
    void setActiveDiv(int major, int minor);
    void setDivisionProgress(double fraction);
};

// Slots of the rigging-information screen.
class RiggingInfoCallBacks {
public:
    RiggingInfoCallBacks() = default;
    virtual ~RiggingInfoCallBacks() = default;

    CallBackSlot updateFrameSlot1 = nullptr;
    CallBackSlot updateFrameSlot2 = nullptr;
    CallBackSlot riggingInfoDrawingSlot = nullptr;

    void updateFrame();
    void cnavasRefresh();
    void updateRiggingInfoDrawing();
};

// Slot of the patch-diagram canvas.
class PatchDiagramCallBacks {
public:
    PatchDiagramCallBacks() = default;
    virtual ~PatchDiagramCallBacks() = default;

    CallBackSlot cnavasRefreshSlot = nullptr;

    void cnavasRefresh();
};

// Slots the venue view fills itself; the one holder with no virtual operation.
class VenueViewCallBacks {
public:
    CallBackSlot setNeedUpdateSlot = nullptr;
    CallBackSlot resetViewsSlot = nullptr;
    CallBackSlot showColorScaleSlot = nullptr;
    CallBackSlot hideColorScaleSlot = nullptr;

    void setNeedUpdate();
    void resetViews();
    void showColorScale();
    void hideColorScale();
};

// Every slot of the host, by screen.
class CallBacks {
public:
    CallBacks() = default;
    virtual ~CallBacks() = default;

    VenueEntryCallBacks venueEntryCallBacks;
    PatchConfCallBacks patchConfCallBacks;
    AnalysisCallBacks analysisCallBacks;
    RiggingInfoCallBacks riggingInfoCallBacks;
    PatchDiagramCallBacks patchDiagramCallBacks;
    VenueViewCallBacks venueViewCallBacks;
    CallBackSlot changeTo2DSlot = nullptr;
    CallBackSlot changeTo3DSlot = nullptr;
    MessageSlot showOkCancelMessageSlot = nullptr;
    MessageSlot showWarningMessageSlot = nullptr;
    CallBackSlot refreshMainWinSlot = nullptr;
    CallBackSlot refreshStartUpInputFormSlot = nullptr;

    void changeTo2D();
    void changeTo3D();
    void refreshMainWin();
    void refreshStartUpInputForm();
    // Non-zero means OK; without a slot every question is answered Cancel.
    int showOkCancelMessage(std::string text);
    int showWarningMessage(std::string text);
    void updateAll();
};

// The one relay object, created and deleted by the presenter core; null while the library is merely loaded.
extern CallBacks* callBacks;
