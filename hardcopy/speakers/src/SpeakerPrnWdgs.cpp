#include <hardcopy/SpeakerPrnWdgs.h>

#include <canvas/TBitmap.h>

#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Venue.h>

#include <algorithm>
#include <sstream>

struct SpeakerBlockType {
    const char* title = "Speaker array";
    // As wide as a long predefined configuration name, which stands in the label column.
    const char* widthString;
    // The "Cab no:" text; null: cabinetsSize() as a bare integer.
    std::string (*cabinetCount)(SpeakerGroup& group) = nullptr;
    // The 3D block has no "Tilt angle:" row; its height stays, so a blank line comes before the list.
    bool noTiltIn3D = false;
};

namespace {

bool in2D() { return venue == nullptr || venue->is2D; }

// The lines the block's rows stand on, in 2D and in 3D: its height and the splay-angle list's top
// follow from them.
int blockLines() { return in2D() ? 11 : 14; }

// The main and the down run, as the group counts them (its cabinet list may hold both).
std::string runsOf(SpeakerGroup& group)
{
    std::ostringstream text;
    text << group.mainRunCabinets() << '/' << group.downRunCabinets();
    return text.str();
}

} // namespace

SpeakerBlockPrnWdg::SpeakerBlockPrnWdg(const SpeakerBlockType& type, SplayAngleListWdg& list)
    : type(type), splayList(list)
{
}

SpeakerBlockPrnWdg::~SpeakerBlockPrnWdg() = default;

void SpeakerBlockPrnWdg::setBoSpeakerGroup(SpeakerGroup* group)
{
    const bool twoD = in2D();
    if (!twoD)
        nameText = group->getName();
    xPosText = convDist2Str(group->getX());
    if (!twoD)
        yPosText = convDist2Str(group->getY());
    zPosText = convDist2Str(group->getZ());
    tiltText = convAng2Str(group->getTilt());
    if (!twoD)
        rotationText = convAng2Str(group->getRotation());
    covStartText = convDist2Str(group->getCovStart());
    covStopText = convDist2Str(group->getCovStop());
    manualDesign = group->getManualDesign();
    if (type.cabinetCount != nullptr) {
        cabNoText = type.cabinetCount(*group);
    } else {
        std::ostringstream count;
        count << group->cabinetsSize();
        cabNoText = count.str();
    }
    // An array in the venue always has its partner configuration; a group outside one prints none.
    if (PatchConf* conf = group->patchConf) {
        patchConfText = conf->getPtchConfName();
        inputLevelText = convDbValue2String(conf->getCtrlInputLevel());
    } else {
        patchConfText.clear();
        inputLevelText.clear();
    }
    splayList.setBoSpeakerGroup(group);
}

void SpeakerBlockPrnWdg::measure()
{
    TCanvas* c = targetBitmap->Canvas;
    titleX = frameGap(*c);
    firstRowY = 2;
    labelX = c->TextWidth("Pl");
    valueX = c->TextWidth(" PlZ position:  ");
    rowHeight = c->TextHeight(" PlZ position: ");
    width = c->TextWidth(type.widthString);
    // A name longer than the sample widens the block so that it stands whole.
    widenForTexts(*c, type.title, blockRows(in2D()));
    // A fifth of a line below the last as its room.
    height = linesHeight(blockLines() + 0.2, c->TextHeight(" PlZ position: 105.22 "));
    if (showSplayAngles) {
        splayList.targetBitmap = targetBitmap;
        splayList.measure();
        // The list's lines start as far below its top as the block's below the block's, and the
        // block keeps that room again below the list's last line.
        const int listEnd = listTop(*c) + firstRowY + splayList.getHeight();
        height = std::max(height + splayList.getHeight(), listEnd + firstRowY);
    }
}

int SpeakerBlockPrnWdg::listTop(const TCanvas& canvas) const
{
    return blockLines() * canvas.TextHeight(" PlZ position: 105 ") + 2;
}

std::vector<PrintingWdgBase::WdgVar> SpeakerBlockPrnWdg::blockRows(bool twoD) const
{
    std::vector<WdgVar> filled;
    if (!twoD)
        filled.push_back({nameText, ""});
    filled.push_back({manualDesign ? "Manual design" : "Auto design.", ""});
    filled.push_back({"X position:", xPosText});
    if (!twoD)
        filled.push_back({"Y position:", yPosText});
    filled.push_back({"Z position:", zPosText});
    if (twoD || !type.noTiltIn3D)
        filled.push_back({"Tilt angle:", tiltText});
    if (!twoD)
        filled.push_back({"Rot. angle:", rotationText});
    filled.push_back({"Cab no:", cabNoText});
    filled.push_back({"Cov. start:", covStartText});
    filled.push_back({"Cov. stop:", covStopText});
    filled.push_back({"Patch conf.:", ""});
    filled.push_back({patchConfText, ""});
    filled.push_back({"Input level:", inputLevelText + " dBu"});
    return filled;
}

void SpeakerBlockPrnWdg::draw()
{
    const bool twoD = in2D();
    title = type.title;
    std::vector<WdgVar> filled = blockRows(twoD);
    // Empty lines up to the block's fixed count, which print nothing.
    filled.resize(twoD ? 12 : 15);
    rows = std::move(filled);
    // A page cell narrower than a long name or configuration name cuts it at the frame.
    if (targetBitmap != nullptr)
        fitRowsToWidth(*targetBitmap->Canvas);
    PrintingWdgBase::draw();
    drawFrame();
    if (showSplayAngles && targetBitmap != nullptr) {
        splayList.setTop(yWdg2Canv(listTop(*targetBitmap->Canvas)));
        splayList.setLeft(xWdg2Canv(0));
        splayList.draw();
    }
}

#define HARDCOPY_SPEAKER_ROW(Name, ...)                                                            \
    static const SpeakerBlockType Name##Row{__VA_ARGS__};                                          \
    const SpeakerBlockType& Name::row = Name##Row;                                                 \
    Name::~Name() = default;

HARDCOPY_SPEAKER_ROW(Q4NCArrayPrnWdg, .widthString = " Pl  16Q4NC HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NMArrayPrnWdg, .widthString = " Pl  16Q4NM HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NArrayPrnWdg, .widthString = " Pl  16Q4N HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NDArrayPrnWdg, .widthString = " Pl  16Q4ND HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NMDArrayPrnWdg, .widthString = " Pl  16Q4NMD HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NCDArrayPrnWdg, .widthString = " Pl  16Q4NCD HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NBArrayPrnWdg, .widthString = " Pl  16Q4NB HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NMDMixedArrayPrnWdg, .widthString = " Pl  16Q4NMDMixed HFNORMAL ",
                     .cabinetCount = runsOf)
HARDCOPY_SPEAKER_ROW(Q4NDMixedArrayPrnWdg, .widthString = " Pl  16Q4NDMixed HFNORMAL ",
                     .cabinetCount = runsOf)
HARDCOPY_SPEAKER_ROW(Q4NCDMixedArrayPrnWdg, .widthString = " Pl  16Q4NC/4Q4NCD HFNORMAL ",
                     .cabinetCount = runsOf)
HARDCOPY_SPEAKER_ROW(Q4NBDMixedArrayPrnWdg, .widthString = " Pl  16Q4NBDMixed HFNORMAL ",
                     .cabinetCount = runsOf)
HARDCOPY_SPEAKER_ROW(Q4NStackPrnWdg, .title = "Speaker Stack", .widthString = " Pl  16Q4N HFNORMAL ",
                     .noTiltIn3D = true)
HARDCOPY_SPEAKER_ROW(Q4NMStackPrnWdg, .widthString = " Pl  16Q4NM HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NCStackPrnWdg, .widthString = " Pl  16Q4NC HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NMDStackPrnWdg, .widthString = " Pl  16Q4NMD HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NMDMixedStackPrnWdg, .widthString = " Pl  16Q4NMDMixed HFNORMAL ",
                     .cabinetCount = runsOf)
HARDCOPY_SPEAKER_ROW(Q4NCDStackPrnWdg, .widthString = " Pl  16Q4NCD HFNORMAL ")
HARDCOPY_SPEAKER_ROW(Q4NCDMixedStackPrnWdg, .widthString = " Pl  16Q4NC/4Q4NCD HFNORMAL ",
                     .cabinetCount = runsOf)
// The Q4NB stack keeps its tilt row.
HARDCOPY_SPEAKER_ROW(Q4NBStackPrnWdg, .title = "Speaker Stack", .widthString = " Pl  16Q4NB HFNORMAL ")
