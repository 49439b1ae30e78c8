#pragma once
// The rigging-information presenters of every array and stack type, written once: one shared
// template, and one row per type that the thin named classes (RiggingInfoPresenters.h) hold. A rule
// that differs by type is a field of the row.

#include <entrylogic/Handled.h>
#include <entrylogic/RiggingInfoEntryViewBase.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/SplayTables.h>

#include <string>
#include <vector>

// A text template whose placeholders ("%%Name%%") are replaced one at a time.
class RiggingAdvString : public std::string {
public:
    RiggingAdvString(const char* text) : std::string(text) {}
    // The first occurrence from the start, by at most as many characters of the value as the
    // placeholder has, so the text never grows. std::out_of_range, the text unchanged, when the
    // placeholder does not occur.
    void replaceFirst(std::string placeholder, const std::string& value);
};

// The parameters of the panel's read-outs, by kind.
enum class RiggingLayout { plain, grid, liftingBar };
// How the guard's texts name the group.
enum class GuardWording { array, stack };
// When setGridType tests the low-cost frame's cabinet limit.
enum class LowCostFrameTest { none, afterUnchangedTest, beforeUnchangedTest };
// What the read-outs list for each cabinet's splay angle.
enum class SplayLabels {
    // The label of the cabinet type's flown table at the cabinet's index.
    tableLabel,
    // The same, but the first cabinet as the angle text of its table angle minus the group's tilt.
    firstAsAngle,
    // The cabinet's own label for its placement (getSplayAngleLit(-1)).
    cabinetOwn,
};

struct RiggingPresenterType {
    const char* className = "";
    // The model class served, character for character its class name.
    const char* viewTarget = "";
    // Line 3 of the rigging description file.
    const char* modelCode = "";
    GuardWording wording = GuardWording::array;
    // The codes setGridType accepts; null: the type has no setGridType.
    const char* gridTypes = nullptr;
    // setUsingLiftingBar, setLiftingBarPosition, setLiftingBarPickPointsNo.
    bool liftingBar = false;
    LowCostFrameTest lowCostFrame = LowCostFrameTest::none;
    // setHorizontalForceIndex (the ground stacks).
    bool horizontalForce = false;
    RiggingLayout layout = RiggingLayout::plain;
    SplayLabels splayLabels = SplayLabels::cabinetOwn;
};

// The outputs of one read-out; a null pointer is an output the operation does not have or writes.
struct RiggingOutputs {
    int* selectedIndex = nullptr;
    char* gridType = nullptr;
    char* gridPosition = nullptr;
    bool* usingLiftingBar = nullptr;
    char* liftingBarPosition = nullptr;
    int* liftingBarPickPointsNo = nullptr;
    std::string* nearestHole = nullptr;
    std::string* actualAngle = nullptr;
    std::string* highestPoint = nullptr;
    std::string* lowestPoint = nullptr;
    std::string* lowerCabAngle = nullptr;
    std::string* tilt = nullptr;
    std::string* rotation = nullptr;
    std::string* x = nullptr;
    std::string* y = nullptr;
    std::string* z = nullptr;
    std::vector<std::string>* splayAngles = nullptr;
    int* safetyLevel = nullptr;
    std::string* mass = nullptr;
    std::string* rearPickPointLoad = nullptr;
    std::string* frontPickPointLoad = nullptr;
};

namespace rigging_family {

// The selected group of the venue, null without one (or before the venue has its groups).
SpeakerGroup* selectedGroup();
int selectedIndex();
bool is2DProject();
// The guard's refusal for the row's wording.
[[noreturn]] void refuseNoSelection(const RiggingPresenterType& row);
[[noreturn]] void refuseWrongType(const RiggingPresenterType& row);
// UserInputE with an empty detail text.
[[noreturn]] void refuseValue(const char* text);
// The accepted-values texts of setGridType, setGridPosition and the lifting bar.
void checkGridType(const RiggingPresenterType& row, char type);
void checkPosition(char position);
void checkPickPoints(int count);
// The low-cost frame's limit: shows the warning box and refreshes the rigging panel when the
// type asks for the frame with more cabinets than it carries; true then.
bool refuseLowCostFrame(char type, const SpeakerGroup& group);
// 100 + 50 × index newtons; a negative or too large force is refused.
int horizontalForceOf(int index);
// The shared part of a read-out, after the type-specific codes: tilt, place, box, angles, labels,
// safety level, mass and loads.
void readCommon(const RiggingPresenterType& row, SpeakerArray& group, const splaytables::SplayTableView& table,
                double mass, RiggingOutputs& out);
// Writes the description file of the group and starts the detail program on it.
void writeDescriptionAndStart(const RiggingPresenterType& row, SpeakerGroup& group);
// The description text of the group as that file holds it.
std::string descriptionText(const RiggingPresenterType& row, SpeakerGroup& group, const std::string& venueName);

} // namespace rigging_family

// The presenter of one type: Presenter is the thin class (its row is Presenter::typeValues), Model
// the model class it serves. Operations a type does not have are left out by their constraints.
template <class Presenter, class Model>
class RiggingInfoEntryView : public RiggingInfoEntryViewBase, public FamilyStatics<Presenter, RiggingInfoEntryViewBase> {
public:
    using AdvString = RiggingAdvString;

    // The group the last lookup found, as the model class; null after construction and after a
    // lookup that found a group of another class. Not owned.
    Model* selectedArray = nullptr;

    RiggingInfoEntryView() = default;
    ~RiggingInfoEntryView() override = default;

    // The selection guard: the selected group as the model class, kept in selectedArray.
    // UserInputE without a selected group or with one of another class.
    Model* checkFindSelected()
    {
        SpeakerGroup* group = rigging_family::selectedGroup();
        if (group == nullptr)
            rigging_family::refuseNoSelection(row());
        selectedArray = dynamic_cast<Model*>(group);
        if (selectedArray == nullptr)
            rigging_family::refuseWrongType(row());
        return selectedArray;
    }

    void setGridType(char type)
        requires(Presenter::typeValues.gridTypes != nullptr)
    {
        handled([&] {
            checkFindSelected();
            rigging_family::checkGridType(row(), type);
            if (row().lowCostFrame == LowCostFrameTest::beforeUnchangedTest &&
                rigging_family::refuseLowCostFrame(type, *selectedArray))
                return;
            if (selectedArray->getGridType() == type)
                return;
            if (row().lowCostFrame == LowCostFrameTest::afterUnchangedTest &&
                rigging_family::refuseLowCostFrame(type, *selectedArray))
                return;
            selectedArray->setGridType(type);
        });
    }

    // Only 'r' and 'f': the project file keeps no other code.
    void setGridPosition(char position)
    {
        handled([&] {
            checkFindSelected();
            rigging_family::checkPosition(position);
            if (selectedArray->getGridPosition() == position)
                return;
            selectedArray->setGridPosition(position);
        });
    }

    void setUsingLiftingBar(bool use)
        requires(Presenter::typeValues.liftingBar)
    {
        handled([&] {
            checkFindSelected();
            if (selectedArray->getUsingLiftingBar() == use)
                return;
            selectedArray->setUsingLiftingBar(use);
        });
    }

    void setLiftingBarPosition(char position)
        requires(Presenter::typeValues.liftingBar)
    {
        handled([&] {
            checkFindSelected();
            rigging_family::checkPosition(position);
            if (selectedArray->getLiftingBarPosition() == position)
                return;
            selectedArray->setLiftingBarPosition(position);
        });
    }

    void setLiftingBarPickPointsNo(int count)
        requires(Presenter::typeValues.liftingBar)
    {
        handled([&] {
            checkFindSelected();
            rigging_family::checkPickPoints(count);
            if (selectedArray->getLiftingBarPickPointsNo() == count)
                return;
            selectedArray->setLiftingBarPickPointsNo(count);
        });
    }

    // 100 + 50 × index newtons, recalculated on every call.
    void setHorizontalForceIndex(int index)
        requires(Presenter::typeValues.horizontalForce)
    {
        handled([&] {
            checkFindSelected();
            selectedArray->setHorizontalForce(rigging_family::horizontalForceOf(index));
        });
    }

    // Plain layout.
    void getRiggingInfo2D(char& gridPosition, std::string& highestPoint, std::string& lowestPoint,
                          std::string& lowerCabAngle, std::string& tilt, std::string& x, std::string& z,
                          std::vector<std::string>& splayAngles, int& safetyLevel, std::string& mass,
                          std::string& rearPickPointLoad, std::string& frontPickPointLoad)
        requires(Presenter::typeValues.layout == RiggingLayout::plain)
    {
        RiggingOutputs out{.gridPosition = &gridPosition, .highestPoint = &highestPoint, .lowestPoint = &lowestPoint,
                           .lowerCabAngle = &lowerCabAngle, .tilt = &tilt, .x = &x, .z = &z,
                           .splayAngles = &splayAngles, .safetyLevel = &safetyLevel, .mass = &mass,
                           .rearPickPointLoad = &rearPickPointLoad, .frontPickPointLoad = &frontPickPointLoad};
        readOut(true, out);
    }
    void getRiggingInfo3D(int& selectedIndex, char& gridPosition, std::string& highestPoint,
                          std::string& lowestPoint, std::string& lowerCabAngle, std::string& tilt,
                          std::string& rotation, std::string& x, std::string& y, std::string& z,
                          std::vector<std::string>& splayAngles, int& safetyLevel, std::string& mass,
                          std::string& rearPickPointLoad, std::string& frontPickPointLoad)
        requires(Presenter::typeValues.layout == RiggingLayout::plain)
    {
        RiggingOutputs out{.selectedIndex = &selectedIndex, .gridPosition = &gridPosition,
                           .highestPoint = &highestPoint, .lowestPoint = &lowestPoint,
                           .lowerCabAngle = &lowerCabAngle, .tilt = &tilt, .rotation = &rotation, .x = &x, .y = &y,
                           .z = &z, .splayAngles = &splayAngles, .safetyLevel = &safetyLevel, .mass = &mass,
                           .rearPickPointLoad = &rearPickPointLoad, .frontPickPointLoad = &frontPickPointLoad};
        readOut(false, out);
    }

    // Grid layout (stacks only).
    void getRiggingInfo2D(char& gridType, char& gridPosition, std::string& nearestHole, std::string& actualAngle,
                          std::string& highestPoint, std::string& lowestPoint, std::string& lowerCabAngle,
                          std::string& tilt, std::string& x, std::string& z, std::vector<std::string>& splayAngles,
                          int& safetyLevel, std::string& mass, std::string& rearPickPointLoad,
                          std::string& frontPickPointLoad)
        requires(Presenter::typeValues.layout == RiggingLayout::grid)
    {
        RiggingOutputs out{.gridType = &gridType, .gridPosition = &gridPosition, .nearestHole = &nearestHole,
                           .actualAngle = &actualAngle, .highestPoint = &highestPoint, .lowestPoint = &lowestPoint,
                           .lowerCabAngle = &lowerCabAngle, .tilt = &tilt, .x = &x, .z = &z,
                           .splayAngles = &splayAngles, .safetyLevel = &safetyLevel, .mass = &mass,
                           .rearPickPointLoad = &rearPickPointLoad, .frontPickPointLoad = &frontPickPointLoad};
        readOut(true, out);
    }
    void getRiggingInfo3D(int& selectedIndex, char& gridType, char& gridPosition, std::string& nearestHole,
                          std::string& actualAngle, std::string& highestPoint, std::string& lowestPoint,
                          std::string& lowerCabAngle, std::string& tilt, std::string& rotation, std::string& x,
                          std::string& y, std::string& z, std::vector<std::string>& splayAngles, int& safetyLevel,
                          std::string& mass, std::string& rearPickPointLoad, std::string& frontPickPointLoad)
        requires(Presenter::typeValues.layout == RiggingLayout::grid)
    {
        RiggingOutputs out{.selectedIndex = &selectedIndex, .gridType = &gridType, .gridPosition = &gridPosition,
                           .nearestHole = &nearestHole, .actualAngle = &actualAngle, .highestPoint = &highestPoint,
                           .lowestPoint = &lowestPoint, .lowerCabAngle = &lowerCabAngle, .tilt = &tilt,
                           .rotation = &rotation, .x = &x, .y = &y, .z = &z, .splayAngles = &splayAngles,
                           .safetyLevel = &safetyLevel, .mass = &mass, .rearPickPointLoad = &rearPickPointLoad,
                           .frontPickPointLoad = &frontPickPointLoad};
        readOut(false, out);
    }

    // Lifting-bar layout; a stack leaves the three lifting-bar outputs as they were passed.
    void getRiggingInfo2D(char& gridType, char& gridPosition, bool& usingLiftingBar, char& liftingBarPosition,
                          int& liftingBarPickPointsNo, std::string& nearestHole, std::string& actualAngle,
                          std::string& highestPoint, std::string& lowestPoint, std::string& lowerCabAngle,
                          std::string& tilt, std::string& x, std::string& z, std::vector<std::string>& splayAngles,
                          int& safetyLevel, std::string& mass, std::string& rearPickPointLoad,
                          std::string& frontPickPointLoad)
        requires(Presenter::typeValues.layout == RiggingLayout::liftingBar)
    {
        RiggingOutputs out{.gridType = &gridType, .gridPosition = &gridPosition, .usingLiftingBar = &usingLiftingBar,
                           .liftingBarPosition = &liftingBarPosition, .liftingBarPickPointsNo = &liftingBarPickPointsNo,
                           .nearestHole = &nearestHole, .actualAngle = &actualAngle, .highestPoint = &highestPoint,
                           .lowestPoint = &lowestPoint, .lowerCabAngle = &lowerCabAngle, .tilt = &tilt, .x = &x,
                           .z = &z, .splayAngles = &splayAngles, .safetyLevel = &safetyLevel, .mass = &mass,
                           .rearPickPointLoad = &rearPickPointLoad, .frontPickPointLoad = &frontPickPointLoad};
        readOut(true, out);
    }
    void getRiggingInfo3D(int& selectedIndex, char& gridType, char& gridPosition, bool& usingLiftingBar,
                          char& liftingBarPosition, int& liftingBarPickPointsNo, std::string& nearestHole,
                          std::string& actualAngle, std::string& highestPoint, std::string& lowestPoint,
                          std::string& lowerCabAngle, std::string& tilt, std::string& rotation, std::string& x,
                          std::string& y, std::string& z, std::vector<std::string>& splayAngles, int& safetyLevel,
                          std::string& mass, std::string& rearPickPointLoad, std::string& frontPickPointLoad)
        requires(Presenter::typeValues.layout == RiggingLayout::liftingBar)
    {
        RiggingOutputs out{.selectedIndex = &selectedIndex, .gridType = &gridType, .gridPosition = &gridPosition,
                           .usingLiftingBar = &usingLiftingBar, .liftingBarPosition = &liftingBarPosition,
                           .liftingBarPickPointsNo = &liftingBarPickPointsNo, .nearestHole = &nearestHole,
                           .actualAngle = &actualAngle, .highestPoint = &highestPoint, .lowestPoint = &lowestPoint,
                           .lowerCabAngle = &lowerCabAngle, .tilt = &tilt, .rotation = &rotation, .x = &x, .y = &y,
                           .z = &z, .splayAngles = &splayAngles, .safetyLevel = &safetyLevel, .mass = &mass,
                           .rearPickPointLoad = &rearPickPointLoad, .frontPickPointLoad = &frontPickPointLoad};
        readOut(false, out);
    }

    // The host's entry to the detailed rigging view: every std::exception as RethrowableE.
    void viewDetailes()
    {
        handled([&] { writeSettingsAndShowDetailedWin(); });
    }

    // Writes the selected group's rigging description into the temporary folder and starts the
    // detail program on it. Converts nothing: the guard's UserInputE, a failed write or start
    // (UserInputE naming the path and the cause) pass as they are; after a failed write nothing
    // is started.
    void writeSettingsAndShowDetailedWin()
    {
        checkFindSelected();
        rigging_family::writeDescriptionAndStart(row(), *selectedArray);
    }

private:
    static constexpr const RiggingPresenterType& row() { return Presenter::typeValues; }

    // The quiet lookup, the project kind, then the outputs in the panel's order.
    void readOut(bool twoD, RiggingOutputs& out)
    {
        SpeakerGroup* group = rigging_family::selectedGroup();
        if (group == nullptr)
            return;
        selectedArray = dynamic_cast<Model*>(group);
        if (selectedArray == nullptr || rigging_family::is2DProject() != twoD)
            return;
        Model& m = *selectedArray;
        if (out.selectedIndex != nullptr)
            *out.selectedIndex = rigging_family::selectedIndex();
        if (out.gridType != nullptr)
            *out.gridType = m.getGridType();
        *out.gridPosition = m.getGridPosition();
        if constexpr (row().liftingBar && row().layout == RiggingLayout::liftingBar) {
            *out.usingLiftingBar = m.getUsingLiftingBar();
            *out.liftingBarPosition = m.getLiftingBarPosition();
            *out.liftingBarPickPointsNo = m.getLiftingBarPickPointsNo();
        }
        if constexpr (row().layout != RiggingLayout::plain) {
            const int hole = m.getNearestHole();
            *out.nearestHole = hole < 0 ? "---" : convInt2Str(hole);
            *out.actualAngle = hole < 0 ? "---" : convAng2Str(m.getActualAngle());
        }
        rigging_family::readCommon(row(), m, flownTable(), m.getArrayMass(), out);
    }

    static splaytables::SplayTableView flownTable()
    {
        if constexpr (requires { Model::typeValues.cabinet->flown; })
            return Model::typeValues.cabinet->flown;
        else
            return {};
    }
};
