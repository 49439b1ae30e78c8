/*
 * Writes a ground stack to its XML element, restores one from a project file and copies design
 * settings from an element into this stack. The type table decides which attributes a stack type
 * has and in what order they are written. Loading resolves the patch configuration link first,
 * then rebuilds heights, rigging codes, counts and cabinets, and sets the saved manual design flag
 * after them. Copying passes over design attributes it can not read and ends in a new automatic
 * design instead of saved cabinets.
 */
#include <modelcore/GroundStack.h>

#include "GroupElement.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PatchConfPair.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <cstring>
#include <string>

void GroundStack::refuse(const std::string& attribute, const std::string& why) const
{
    refuseGroupAttribute(type.className, attribute, why);
}

double GroundStack::heightProp(xmlNode* node, const char* attribute) const
{
    return groupHeightProp(node, attribute, type.className);
}

// A missing SubHeight counts as 0.0 here; copyDesignValues reads it through heightProp, which is
// given no default.
double GroundStack::readSubHeight(xmlNode* node) const
{
    return optionalGroupHeightProp(node, "SubHeight", type.className, 0.0);
}

// Project file -------------------------------------------------------------------------------

xmlNode* GroundStack::createXmlNode()
{
    const StackType::ProjectFile& f = type.file;
    // The guard owns the element while it is filled, so a write that throws does not leak it;
    // release() at the end passes ownership to the caller.
    XmlNodePtr node(SpeakerArray::createXmlNode());
    xmlSetFloatProp(node.get(), "MaxHeight", getMaxHeight());
    xmlSetFloatProp(node.get(), "MinHeight", getMinHeight());
    // SubHeight is written exactly once, either here or behind the cabinet counts, depending on
    // the type's flag.
    if (f.subHeightAfterMinHeight)
        xmlSetFloatProp(node.get(), "SubHeight", subHeight);
    writeCoverageStartBackups(node.get(), covStartBk);
    xmlSetBoolProp(node.get(), "ManualDesign", getManualDesign());
    // Rigging codes go out as numbers, 'n' as 110 and 'f' as 102. The unsigned cast keeps a code
    // above 127 from turning negative where char is signed.
    if (type.savesGridType())
        xmlSetIntProp(node.get(), "GridType", static_cast<unsigned char>(gridType));
    xmlSetIntProp(node.get(), "GridPosition", static_cast<unsigned char>(gridPosition));
    xmlSetIntProp(node.get(), "CabinetsNo", cabinetsNo);
    // Types with runs write AutoAttenuation as a bool, the attenuationAfterTilt types as 1 or 0;
    // loadFromXml reads both forms with xmlGetBoolProp.
    switch (f.afterCabinetsNo) {
    case StackType::ProjectFile::AfterCabinetsNo::nothing: break;
    case StackType::ProjectFile::AfterCabinetsNo::runs:
        xmlSetIntProp(node.get(), "DownCabinetsNo", downCabinetsNo);
        xmlSetBoolProp(node.get(), "AutoAttenuation", autoAttenuation);
        break;
    case StackType::ProjectFile::AfterCabinetsNo::attenuationAfterTilt:
        xmlSetIntProp(node.get(), "AutoAttenuation", autoAttenuation ? 1 : 0);
        break;
    }
    if (!f.subHeightAfterMinHeight)
        xmlSetFloatProp(node.get(), "SubHeight", subHeight);

    writeCabinetElements(node.get(), cabinets);
    xmlNode* link = writePatchConfLink(node.get(), stackPatchConf);
    // A shared configuration serves a pair, so the link must also tell which of the two roles this
    // stack has; linkLoadedPatchConf works the role out again from the link.
    if (link != nullptr && type.sharesPatchConf)
        xmlSetIntProp(link, "PatchConfSpeakerIdx", patch_conf_pair::linkIndex(pairRole()));
    return node.release();
}

// loadFromXml passes this to linkedGroupElement as a callback. Both ways through it set joiningAs
// before they call bindPatchConf.
void GroundStack::linkLoadedPatchConf(xmlNode* link, ArrayPatchConf* conf, int index)
{
    const std::string named = std::to_string(index);
    if (!type.sharesPatchConf) {
        // Two stacks on one configuration would both delete it.
        if (conf->speakerGroup != nullptr && conf->speakerGroup != this)
            refuse("PatchConfIndex", named + " names a configuration that serves another stack");
        joiningAs = PairRole::first;
        bindPatchConf(conf);
        return;
    }
    // The lambda routes refusals through refuse(), so that they carry this stack type's class
    // name.
    joiningAs = patch_conf_pair::linkedRole(link, this, conf, index, "stack",
                                            [this](const std::string& attribute, const std::string& why) {
                                                refuse(attribute, why);
                                            });
    bindPatchConf(conf);
}

// Both codes are read into locals and checked before the members are assigned.
void GroundStack::readRiggingCodes(xmlNode* node)
{
    // A type that does not save its grid type keeps 'n' here, and that too must be in
    // type.gridTypes. The check needs its own test for a zero code, because strchr would find the
    // terminator of the list.
    char grid = 'n', position = 'f';
    try {
        if (type.savesGridType())
            grid = xmlGetCharProp(node, "GridType");
        // The codes count as a pair: if this read fails after GridType gave 'c', the handler puts
        // the grid back to 'n' as well.
        position = xmlGetCharProp(node, "GridPosition");
    } catch (const XmlPropE&) {
        // Either missing: the own grid at the front pick point.
        grid = 'n';
        position = 'f';
    }
    // The stack can only be set to these; anything else is a damaged file.
    if (grid == '\0' || std::strchr(type.gridTypes, grid) == nullptr)
        refuse("GridType", "holds the code " + std::to_string(static_cast<unsigned char>(grid)) +
                               "; the stack takes the grid types " + type.gridTypes);
    checkGridPositionCode(position, type.className);
    gridType = grid;
    gridPosition = position;
}

void GroundStack::loadFromXml(xmlNode* node)
{
    // The returned cabinets element may be null; the counts are then still read, but no saved
    // cabinets are loaded.
    xmlNode* cabinetsNode =
        linkedGroupElement(node, stackPatchConf != nullptr || patchConf != nullptr, type.className, type.patchConfClass,
                           "all ready", [this](PatchConf* c) { return ownTypeOf(c); },
                           [this](xmlNode* link, ArrayPatchConf* c, int index) { linkLoadedPatchConf(link, c, index); })
            .cabinets;

    init();
    // "ZCoord" holds the stack's height with its sub height: the shared part is read with none, and
    // the sub height is restored afterwards without moving the stack again.
    subHeight = 0.0;
    const double savedSubHeight = readSubHeight(node);
    SpeakerArray::loadFromXml(node);
    readGroupHeights(*this, node, type.className);
    rebuildPatchConf();
    // Manual design stays off while codes, counts and cabinets are restored; the saved flag is set
    // only after them.
    setManualDesign(false);
    readRiggingCodes(node);

    // The count has no fallback, unlike the two down-run attributes below: a failed read leaves
    // this function as an exception.
    setCabinetsNo(xmlGetIntProp(node, "CabinetsNo"));
    if (type.downRun.cabinet != nullptr) {
        // Without a readable DownCabinetsNo the type's own count applies, and without a readable
        // AutoAttenuation it is switched on.
        int down = type.downRun.cabinetsNo;
        try {
            down = xmlGetIntProp(node, "DownCabinetsNo");
        } catch (const XmlPropE&) {
        }
        setDownCabinetsNo(down);
        bool on = true;
        try {
            on = xmlGetBoolProp(node, "AutoAttenuation");
        } catch (const XmlPropE&) {
        }
        setAutoAttenuation(on);
    }
    subHeight = savedSubHeight;

    if (cabinetsNode != nullptr) {
        loadCabinetElements(*this, cabinetsNode, type.className, "stack");
        // Numbers and positions are worked out again only when the saved elements are in.
        renumberCabinets();
        positionCabinets();
    }

    setManualDesign(xmlGetBoolProp(node, "ManualDesign"));
    if (type.file.readsTilt)
        setTilt(groupTiltProp(node, type.className));
    if (type.file.afterCabinetsNo == StackType::ProjectFile::AfterCabinetsNo::attenuationAfterTilt) {
        // An unreadable flag keeps the one the stack has.
        try {
            setAutoAttenuation(xmlGetBoolProp(node, "AutoAttenuation"));
        } catch (const XmlPropE&) {
        }
    }
    // Comes last, when cabinets, tilt and attenuation have their final values.
    geometryChanged();
}

void GroundStack::copyDesignValues(xmlNode* node)
{
    const StackType::ProjectFile& f = type.file;
    // Each group stops at its first attribute that can not be read; the later groups are still read.
    try {
        // A group is not rolled back: if MinHeight can not be read, the new MaxHeight stays.
        setMaxHeight(heightProp(node, "MaxHeight"));
        setMinHeight(heightProp(node, "MinHeight"));
        if (!f.copySubHeightAlone)
            subHeight = heightProp(node, "SubHeight");
    } catch (const RecoverableException&) {
    }
    // A try of its own lets SubHeight through even when MaxHeight or MinHeight stopped the group
    // above.
    if (f.copySubHeightAlone) {
        try {
            subHeight = heightProp(node, "SubHeight");
        } catch (const RecoverableException&) {
        }
    }
    copyCoverageStartBackups(node, type.className, covStartBk);
    try {
        setCabinetsNo(xmlGetIntProp(node, "CabinetsNo"));
        if (type.downRun.cabinet != nullptr) {
            int down = xmlGetIntProp(node, "DownCabinetsNo");
            // Only 1 and 2 pass unchanged; 0, -1 or 3 becomes 1.
            if (down <= 0 || down >= 3)
                down = 1;
            setDownCabinetsNo(down);
        }
    } catch (const RecoverableException&) {
    }
    if (hasAttenuation()) {
        try {
            setAutoAttenuation(xmlGetBoolProp(node, "AutoAttenuation"));
        } catch (const RecoverableException&) {
        }
    }
}

void GroundStack::copyFromXmlNode(xmlNode* node)
{
    // The element's Z holds its own sub height: read with none here, so that the stack stands
    // where the element's did.
    subHeight = 0.0;
    SpeakerArray::loadFromXml(node);
    if (type.file.copyLevelsTilt)
        setTilt(0.0);
    copyDesignValues(node);
    // The element's cabinets are not read, so the design is computed from the copied heights and
    // counts and has to follow copyDesignValues.
    autoDesignArray();
}
