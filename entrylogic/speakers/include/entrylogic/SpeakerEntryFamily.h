#pragma once

#include <entrylogic/SpeakerEntryType.h>
#include <entrylogic/SpeakerEntryViewBase.h>
#include <entrylogic/SpeakerModelKinds.h>

#include <string>
#include <vector>

class SpeakerGroup;

// What every array and stack presenter does alike, told by its type's row: adding and deleting a
// group, and the two halves of the selection guard that need no model class.
class SpeakerEntryFamily : public SpeakerEntryViewBase {
public:
    const SpeakerEntryType& row;

    void add() override;
    void deleteSelected(bool confirm) override;

    // The question deleting asks, with or without the warning that others follow the group's input level.
    std::string deleteQuestion(bool followersFound) const;

protected:
    explicit SpeakerEntryFamily(const SpeakerEntryType& typeRow);

    // The guard's first step: the selected group, or the row's refusal when there is none.
    SpeakerGroup* guardSelection() const;
    [[noreturn]] void refuseWrongType() const;
};

// The family with the model class the presenter serves: the guard's cast and its cache.
template <class Model>
class SpeakerEntryFamilyOf : public SpeakerEntryFamily {
public:
    // The selected group as the served class, written only by the guard; not owned, and it may name
    // a deleted group between calls, so every use follows a guard run of the same call.
    Model* selectedGroup = nullptr;

protected:
    using SpeakerEntryFamily::SpeakerEntryFamily;

    // The selection guard: refuses without a selection, caches the cast, refuses a group of another class.
    Model* checkFindSelected()
    {
        SpeakerGroup* group = guardSelection();
        selectedGroup = dynamic_cast<Model*>(group);
        if (selectedGroup == nullptr)
            refuseWrongType();
        return selectedGroup;
    }

    // The speaker panel's operations (SpeakerOperations.h), told by the row's `operations` ------
public:
    void duplicateSelected(bool linkInputLevel, bool linkGeometry, bool linkPatchConf)
        requires(!speaker_ops::SharingModel<Model>)
    {
        speaker_ops::duplicateSelected(ops(), duplicateSource(), linkInputLevel, linkGeometry, linkPatchConf);
    }
    void duplicateSelected(bool linkInputLevel, bool linkGeometry, bool linkPatchConf, bool sharePatchConf)
        requires speaker_ops::SharingModel<Model>
    {
        speaker_ops::duplicateSelected(ops(), duplicateSource(), linkInputLevel, linkGeometry, linkPatchConf,
                                       sharePatchConf);
    }
    void setNoCab(std::string text) { speaker_ops::setNoCab(ops(), guard(), text); }
    void setMaxHeight(std::string text) { speaker_ops::setMaxHeight(guard(), text); }
    void setMinHeight(std::string text) { speaker_ops::setMinHeight(guard(), text); }
    void setTopCoord(bool flag) { speaker_ops::setTopCoord(guard(), flag); }
    void setManualDesign(bool flag) { speaker_ops::setManualDesign(guard(), flag); }
    void autoDesignArray() { speaker_ops::autoDesignArray(guard()); }
    void selectSplayAng(int cabinetIndex) { speaker_ops::selectSplayAng(ops(), guard(), cabinetIndex); }
    void incSplayAng() { speaker_ops::incSplayAng(ops(), guard()); }
    void decSplayAng() { speaker_ops::decSplayAng(ops(), guard()); }
    void getSplayAngleList(std::vector<std::string>& splayAngles, int& selectedCabinet, std::string& tilt)
    {
        speaker_ops::getSplayAngleList(ops(), splayAngles, selectedCabinet, tilt);
    }
    void getSpkArrayListSel2D(bool& topCoord, std::string& x, std::string& z, std::string& bottomZ, std::string& tilt,
                              std::string& maxHeight, std::string& minHeight, bool& maxHeightOk, bool& minHeightOk,
                              std::string& covStart, std::string& covStop, bool& manualDesign,
                              std::vector<std::string>& splayAngles, int& selectedCabinet)
        requires(!speaker_ops::StackModel<Model>)
    {
        speaker_ops::getSpkArrayListSel2D(ops(), topCoord, x, z, nullptr, bottomZ, tilt, maxHeight, minHeight,
                                          maxHeightOk, minHeightOk, covStart, covStop, manualDesign, splayAngles,
                                          selectedCabinet);
    }
    void getSpkArrayListSel2D(bool& topCoord, std::string& x, std::string& z, std::string& subHeight,
                              std::string& bottomZ, std::string& tilt, std::string& maxHeight, std::string& minHeight,
                              bool& maxHeightOk, bool& minHeightOk, std::string& covStart, std::string& covStop,
                              bool& manualDesign, std::vector<std::string>& splayAngles, int& selectedCabinet)
        requires speaker_ops::StackModel<Model>
    {
        speaker_ops::getSpkArrayListSel2D(ops(), topCoord, x, z, &subHeight, bottomZ, tilt, maxHeight, minHeight,
                                          maxHeightOk, minHeightOk, covStart, covStop, manualDesign, splayAngles,
                                          selectedCabinet);
    }
    void getSpkArrayListSel3D(int& groupIndex, std::string& groupName, bool& topCoord, std::string& x, std::string& y,
                              std::string& z, std::string& bottomZ, std::string& tilt, std::string& rotation,
                              std::string& maxHeight, std::string& minHeight, bool& maxHeightOk, bool& minHeightOk,
                              std::string& covStart, std::string& covStop, bool& manualDesign,
                              std::vector<std::string>& splayAngles, bool& geometryLinked, std::string& geometryMaster)
        requires(!speaker_ops::StackModel<Model>)
    {
        speaker_ops::getSpkArrayListSel3D(ops(), groupIndex, groupName, topCoord, x, y, z, nullptr, bottomZ, tilt,
                                          rotation, maxHeight, minHeight, maxHeightOk, minHeightOk, covStart, covStop,
                                          manualDesign, splayAngles, geometryLinked, geometryMaster);
    }
    void getSpkArrayListSel3D(int& groupIndex, std::string& groupName, bool& topCoord, std::string& x, std::string& y,
                              std::string& z, std::string& subHeight, std::string& bottomZ, std::string& tilt,
                              std::string& rotation, std::string& maxHeight, std::string& minHeight, bool& maxHeightOk,
                              bool& minHeightOk, std::string& covStart, std::string& covStop, bool& manualDesign,
                              std::vector<std::string>& splayAngles, bool& geometryLinked, std::string& geometryMaster)
        requires speaker_ops::StackModel<Model>
    {
        speaker_ops::getSpkArrayListSel3D(ops(), groupIndex, groupName, topCoord, x, y, z, &subHeight, bottomZ, tilt,
                                          rotation, maxHeight, minHeight, maxHeightOk, minHeightOk, covStart, covStop,
                                          manualDesign, splayAngles, geometryLinked, geometryMaster);
    }
    void getSpkArrayMechParams(std::string& frontLinksLoad, std::string& frontLinksSF, std::string& rearLinksLoad,
                               std::string& rearLinksSF, std::string& frontPickPointLoad, std::string& frontPickPointSF,
                               std::string& rearPickPointLoad, std::string& rearPickPointSF, bool& cogPositionOk,
                               int& mechCode1, int& mechCode2, int& mechCode3, int& mechCode4)
    {
        speaker_ops::getSpkArrayMechParams(ops(), frontLinksLoad, frontLinksSF, rearLinksLoad, rearLinksSF,
                                           frontPickPointLoad, frontPickPointSF, rearPickPointLoad, rearPickPointSF,
                                           cogPositionOk, mechCode1, mechCode2, mechCode3, mechCode4);
    }

protected:
    // The optional groups, which the classes that have them make public with `using`: down cabinets
    // (D), Q4NC and Q4NCD cabinets (C), auto attenuation (A), the stacks' sub height (H).
    void setNoDownCab(std::string text) { speaker_ops::setNoDownCab(ops(), guard(), text); }
    void getCabinetsNo(int& count) { speaker_ops::getCabinetsNo(ops(), count); }
    void getDownCabinetsNo(int& count) { speaker_ops::getDownCabinetsNo(ops(), count); }
    void setNoNCD(std::string text) { speaker_ops::setNoNCD(ops(), guard(), text); }
    void getQ4NCNo(int& count) { speaker_ops::getCabinetsNo(ops(), count); }
    void getQ4NCDNo(int& count) { speaker_ops::getDownCabinetsNo(ops(), count); }
    void setAutoAttenuation(bool on) { speaker_ops::setAutoAttenuation(ops(), on); }
    void getAutoAttenuation(bool& on) { speaker_ops::getAutoAttenuation(ops(), on); }
    void setSubHeight(std::string text) { speaker_ops::setSubHeight(guard(), text); }
    void incSubHeight(double step) { speaker_ops::incSubHeight(guard(), step); }

private:
    const speaker_ops::SpeakerOpsRow& ops() const { return row.operations; }
    speaker_ops::Guard guard()
    {
        return [this]() -> SpeakerGroup* { return checkFindSelected(); };
    }
    // Duplicating tests the selection itself, with its own texts, and caches nothing.
    speaker_ops::Guard duplicateSource()
    {
        return [this]() -> SpeakerGroup* {
            SpeakerGroup* group =
                selectedOrRefuse(row.duplication->noSelection.detail, row.duplication->noSelection.message);
            if (dynamic_cast<Model*>(group) == nullptr)
                refuseWrongType();
            return group;
        };
    }
};
