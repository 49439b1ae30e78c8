#pragma once
// The speaker panel's operations that every array and stack presenter shares: duplicating the
// selected group, its cabinet counts, heights and design mode, cabinet selection and splay steps,
// and the panel read-outs. What differs by type is a row of values (SpeakerOpsRow); the presenters
// hold their row and pass it, with their selection guard, to these functions.

#include <modelcore/SplayTables.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

class SpeakerGroup;

namespace speaker_ops {

// The presenter's selection guard: the venue's selected group when it is of the served class,
// else a UserInputE (no callback fired).
using Guard = std::function<SpeakerGroup*()>;

// One step of a cabinet-count entry, in the type's order.
struct CountCheck {
    enum class Kind {
        // The selection guard runs here.
        guard,
        // low <= n <= high.
        range,
        // n plus the group's other run at most `high`.
        total,
        // On the low-cost frame ('l'), n plus the other run at most `high`: the frame's rating.
        lowCostFrame,
    };
    // Whether the check applies to a group whose patch configuration also serves a second group.
    enum class When { always, paired, unpaired };

    Kind kind;
    int low = 1;
    int high = 0;
    const char* detail = nullptr;
    const char* message = nullptr;
    // The host is asked to re-read the panel before the refusal.
    bool callback = false;
    When when = When::always;
};

// Which of the group's cabinet runs an entry sets.
enum class CountRun { main, down };

// One cabinet-count entry of a type: the refusal of a text that is no integer, then the checks.
struct CountEntry {
    const char* parseDetail = nullptr;
    const char* parseMessage = nullptr;
    std::span<const CountCheck> checks = {};
    CountRun run = CountRun::main;

    constexpr bool offered() const { return parseDetail != nullptr; }
};

// How the panel shows a cabinet's splay angle.
enum class SplayListRule {
    // The label of the named table's row at the cabinet's splay index, whatever its placement.
    table,
    // The top cabinet: its row's angle less the group's tilt, as an angle text; the others: labels.
    topCabinetAngle,
    // The cabinet's own label in the table of its placement (each type of a mixed group its own).
    placementMode,
};

// One array or stack type as the shared operations see it.
struct SpeakerOpsRow {
    // The model class served (SpeakerGroup::getClassType()).
    const char* modelClass = nullptr;
    // A ground stack: a sub height, splay steps on every cabinet, the panels' extra output.
    bool stack = false;

    // Cabinet counts: the main run, the down cabinets (the mixed types) and the Q4NCD cabinets
    // (the Q4NCD mixed types); an entry not offered is left out.
    CountEntry cabinets;
    CountEntry downCabinets = {};
    CountEntry ncdCabinets = {};
    // The type's auto-attenuation switch where the entry presenter offers it; null otherwise.
    void (*setAutoAttenuation)(SpeakerGroup* group, bool on) = nullptr;
    bool (*getAutoAttenuation)(SpeakerGroup* group) = nullptr;

    // Cabinet selection: an index outside the group is brought to the nearest cabinet rather
    // than refused with the texts.
    bool clampsCabinetSelection = false;
    const char* selectDetail = nullptr;
    const char* selectMessage = nullptr;
    // A splay step with no cabinet selected.
    const char* stepDetail;
    const char* stepMessage;

    SplayListRule listRule = SplayListRule::placementMode;
    // The table of the table and top-cabinet rules (its flown table).
    splaytables::SplayTableView listTable = {};
    // The splay-angle list reads a selected group of any class.
    bool listsAnyGroup = false;
};

// The selected group as the row's class, or null (no selection, or another class).
SpeakerGroup* servedSelection(const SpeakerOpsRow& row);

// Duplicating --------------------------------------------------------------------------------
// A copy of the group `source` returns (the selected one, or a refusal), selected, optionally
// linked to it; with `sharePatchConf` a small source's configuration serves the copy too. A
// failure removes the copy and selects the source again before it reaches the host as RethrowableE.
void duplicateSelected(const SpeakerOpsRow& row, const Guard& source, bool linkInputLevel, bool linkGeometry,
                       bool linkPatchConf, bool sharePatchConf = false);

// Cabinet counts: the raw UserInputE on refusal.
void setNoCab(const SpeakerOpsRow& row, const Guard& guard, const std::string& text);
void setNoDownCab(const SpeakerOpsRow& row, const Guard& guard, const std::string& text);
void setNoNCD(const SpeakerOpsRow& row, const Guard& guard, const std::string& text);
// Read-outs of the runs; untouched without a selected group of the row's class.
void getCabinetsNo(const SpeakerOpsRow& row, int& count);
void getDownCabinetsNo(const SpeakerOpsRow& row, int& count);
void setAutoAttenuation(const SpeakerOpsRow& row, bool on);
void getAutoAttenuation(const SpeakerOpsRow& row, bool& on);

// Heights and design; every refusal reaches the host as RethrowableE.
void setMaxHeight(const Guard& guard, const std::string& text);
void setMinHeight(const Guard& guard, const std::string& text);
void setTopCoord(const Guard& guard, bool flag);
void setManualDesign(const Guard& guard, bool flag);
void autoDesignArray(const Guard& guard);
void setSubHeight(const Guard& guard, const std::string& text);
void incSubHeight(const Guard& guard, double step);

// Cabinet selection and splay steps.
void selectSplayAng(const SpeakerOpsRow& row, const Guard& guard, int cabinetIndex);
void incSplayAng(const SpeakerOpsRow& row, const Guard& guard);
void decSplayAng(const SpeakerOpsRow& row, const Guard& guard);
// Appends one text per cabinet; untouched without a group the row reads.
void getSplayAngleList(const SpeakerOpsRow& row, std::vector<std::string>& splayAngles, int& selectedCabinet,
                       std::string& tilt);
// The panel's text of cabinet i of the group by the row's rule.
std::string splayAngleText(const SpeakerOpsRow& row, SpeakerGroup& group, int i);

// Panel read-outs; `subHeight` is null for the flown arrays, which have none.
void getSpkArrayListSel2D(const SpeakerOpsRow& row, bool& topCoord, std::string& x, std::string& z,
                          std::string* subHeight, std::string& bottomZ, std::string& tilt, std::string& maxHeight,
                          std::string& minHeight, bool& maxHeightOk, bool& minHeightOk, std::string& covStart,
                          std::string& covStop, bool& manualDesign, std::vector<std::string>& splayAngles,
                          int& selectedCabinet);
// Asks the host to refresh the rigging frame first, in every case: a host whose frame slot calls
// this again recurses.
void getSpkArrayListSel3D(const SpeakerOpsRow& row, int& groupIndex, std::string& groupName, bool& topCoord,
                          std::string& x, std::string& y, std::string& z, std::string* subHeight,
                          std::string& bottomZ, std::string& tilt, std::string& rotation, std::string& maxHeight,
                          std::string& minHeight, bool& maxHeightOk, bool& minHeightOk, std::string& covStart,
                          std::string& covStop, bool& manualDesign, std::vector<std::string>& splayAngles,
                          bool& geometryLinked, std::string& geometryMaster);
void getSpkArrayMechParams(const SpeakerOpsRow& row, std::string& frontLinksLoad, std::string& frontLinksSF,
                           std::string& rearLinksLoad, std::string& rearLinksSF, std::string& frontPickPointLoad,
                           std::string& frontPickPointSF, std::string& rearPickPointLoad,
                           std::string& rearPickPointSF, bool& cogPositionOk, int& mechCode1, int& mechCode2,
                           int& mechCode3, int& mechCode4);

} // namespace speaker_ops
