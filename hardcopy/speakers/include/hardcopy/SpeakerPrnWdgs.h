#pragma once

#include <hardcopy/SpecPrnWdgBases.h>
#include <hardcopy/SplayAngleListWdgs.h>

#include <modelcore/FamilyStatics.h>

#include <string>
#include <vector>

// What differs between the speaker blocks of the group classes; one constant row per class, in
// the source.
struct SpeakerBlockType;

// The data block of one speaker group: title, name (3D), design mode, position, tilt, rotation
// (3D), cabinet count, coverage, patch configuration and input level, and below it on request
// the group's splay-angle list, all inside one frame. Flown arrays and ground stacks alike.
class SpeakerBlockPrnWdg : public SpeakerSpecPrnWdgBase {
public:
    ~SpeakerBlockPrnWdg() override;

    void setBoSpeakerGroup(SpeakerGroup* group) override;
    void measure() override;
    void draw() override;

    // The widget class's own name ("Q4NCArrayPrnWdg" ...).
    virtual const std::string& getClassType() const = 0;
    SplayAngleListWdg& list() { return splayList; }

    std::string nameText;
    std::string zPosText;
    std::string xPosText;
    std::string yPosText;
    std::string tiltText;
    std::string rotationText;
    std::string covStartText;
    std::string covStopText;
    bool manualDesign = false;
    std::string cabNoText;
    std::string patchConfText;
    std::string inputLevelText;

protected:
    // `list` is the derived class's member; it is only stored here, used once constructed.
    SpeakerBlockPrnWdg(const SpeakerBlockType& type, SplayAngleListWdg& list);

private:
    // The printed rows, without the empty ones that fill the block.
    std::vector<WdgVar> blockRows(bool twoD) const;
    // Where the splay-angle list starts in the block: on the line after its rows.
    int listTop(const TCanvas& canvas) const;

    const SpeakerBlockType& type;
    SplayAngleListWdg& splayList;
};

// The block class `Name` of the group class `Group`, with its splay-angle list `List`: its names, and its
// row (`row`, defined in the source).
#define HARDCOPY_SPEAKER_BLOCK(Name, Group, List)                                                  \
    class Name : public SpeakerBlockPrnWdg, public FamilyStatics<Name, SpeakerSpecPrnWdgBase> {     \
    public:                                                                                        \
        static constexpr FamilyNames typeValues{#Name, #Group};                                    \
        static const SpeakerBlockType& row;                                                        \
        const std::string& getClassType() const override { return classType; }                    \
        Name() : SpeakerBlockPrnWdg(row, splayAngleList) {}                                        \
        ~Name() override;                                                                          \
        List splayAngleList;                                                                       \
    };

// One of each type of the list of group types, with the type's splay-angle list.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, ...)                                                             \
    HARDCOPY_SPEAKER_BLOCK(Code##Kind##PrnWdg, Model, Code##Kind##SplayAngleListWdg)
#include <modelcore/GroupTypes.def>

#undef HARDCOPY_SPEAKER_BLOCK
