#pragma once
// The speaker panel's operations of each of the nineteen presenter classes, called by their own
// names through one table, so that a test can run a case over every class. An operation a class
// does not have is null.

#include <entrylogic/SpeakerEntryViewBase.h>

#include <functional>
#include <string>
#include <vector>

namespace entry_test {

// What a read-out wrote; each value starts from a sentinel, so that one left unwritten shows.
struct PanelReadOut {
    int groupIndex = -99999;
    std::string groupName = "?";
    bool topCoord = false;
    std::string x = "?", y = "?", z = "?", subHeight = "?", bottomZ = "?", tilt = "?", rotation = "?";
    std::string maxHeight = "?", minHeight = "?";
    bool maxHeightOk = false, minHeightOk = false;
    std::string covStart = "?", covStop = "?";
    bool manualDesign = false;
    std::vector<std::string> splayAngles{"caller's"};
    int selectedCabinet = -99999;
    bool geometryLinked = false;
    std::string geometryMaster = "?";
};

struct MechReadOut {
    std::string texts[8] = {"?", "?", "?", "?", "?", "?", "?", "?"};
    bool cogPositionOk = true;
    int codes[4] = {-99999, -99999, -99999, -99999};
};

struct PanelCalls {
    std::string viewTarget;
    bool stack = false;
    bool sharesPatchConf = false;
    std::function<void(SpeakerEntryViewBase*, bool, bool, bool, bool)> duplicate;
    std::function<void(SpeakerEntryViewBase*, std::string)> setNoCab, setNoDownCab, setNoNCD;
    std::function<void(SpeakerEntryViewBase*, int&)> getCabinetsNo, getDownCabinetsNo;
    std::function<void(SpeakerEntryViewBase*, bool)> setAutoAttenuation;
    std::function<void(SpeakerEntryViewBase*, bool&)> getAutoAttenuation;
    std::function<void(SpeakerEntryViewBase*, std::string)> setMaxHeight, setMinHeight, setSubHeight;
    std::function<void(SpeakerEntryViewBase*, bool)> setTopCoord, setManualDesign;
    std::function<void(SpeakerEntryViewBase*)> autoDesignArray, incSplayAng, decSplayAng;
    std::function<void(SpeakerEntryViewBase*, double)> incSubHeight;
    std::function<void(SpeakerEntryViewBase*, int)> selectSplayAng;
    std::function<void(SpeakerEntryViewBase*, std::vector<std::string>&, int&, std::string&)> getSplayAngleList;
    std::function<void(SpeakerEntryViewBase*, PanelReadOut&)> readOut2D, readOut3D;
    std::function<void(SpeakerEntryViewBase*, MechReadOut&)> mechanics;
};

// In the order of the presenter table.
const std::vector<PanelCalls>& panelClasses();
const PanelCalls& panelOf(const std::string& viewTarget);

} // namespace entry_test
