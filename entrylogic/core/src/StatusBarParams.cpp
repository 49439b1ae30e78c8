// The main screen view's two read-outs: the status bar and the start-up form of a new 2D project.

#include <entrylogic/MainScreenView.h>
#include <entrylogic/VenueView.h>

#include <glyphdraw/VenueSubView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SimpleAudArea.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/SiToImperialConst.h>

#include <algorithm>

// Gathers what the host shows about the venue and hands it back through reference arguments. One
// method reads the unit flag, the selected input level, the speaker groups' safety level and the
// pointer's world position, which it takes from the hover state that VenueView::mouseMove records.
// The other turns the audience areas into parallel lists of texts, using the same distance
// formatting. Neither changes the venue.
void MainScreenView::getStatusBarParams(bool& si, std::string& level, int& safety,
                                        std::pair<std::string, std::string>& labels,
                                        std::pair<std::string, std::string>& positions)
{
    si = SiToImperialConst::siUnits;

    PatchConfs* confs = venue->patchConfs;
    PatchConf* conf = confs == nullptr ? nullptr : confs->at(confs->getSelectedIndex());
    if (conf == nullptr)
        level = "";
    else if (conf->getInputLevelChoice() == 2)
        level = "at limit";
    else
        level = convDbValue2String(conf->getCtrlInputLevel()) + " dBu";

    // The highest level of all groups wins: levels 1, 3 and 2 give 3. Without groups the result is
    // 0.
    safety = 0;
    if (Speakers* groups = venue->speakers)
        for (int i = 0; i < groups->size(); ++i)
            safety = std::max(safety, groups->at(i)->getSafetyLavel());

    VenueSubView* view = nullptr;
    const int hover = venueView == nullptr ? 0 : venueView->hoverView;
    switch (hover) {
    case 1: view = VenueMainView::sideView, labels = {"X: ", "Z: "}; break;
    case 2: view = VenueMainView::stageView, labels = {"Y: ", "Z: "}; break;
    case 3: view = VenueMainView::topView, labels = {"X: ", "Y: "}; break;
    // Hover value 4, the isometric view, ends here as well as 0: the labels are emptied and
    // positions keeps what the caller passed in.
    default: labels = {"", ""}; return;
    }
    if (view == nullptr)
        return;
    double x = venueView->hoverX, y = venueView->hoverY, z = 0.0;
    // The copies are converted in place from view to world coordinates, so the hover state itself
    // stays as it was. The switch below then picks the two axes that the labels name.
    view->transPointToWorld(&x, &y, &z);
    switch (hover) {
    case 1: positions = {convDist2Str(x), convDist2Str(z)}; break;
    case 2: positions = {convDist2Str(y), convDist2Str(z)}; break;
    default: positions = {convDist2Str(x), convDist2Str(y)}; break;
    }
}

// All five vectors get one entry per area, so the same index means the same area in each of them,
// even where an area is skipped.
void MainScreenView::getStartUpInputFormParams(std::vector<std::string>& lengths, std::vector<std::string>& heights,
                                               std::vector<std::string>& xs, std::vector<std::string>& zs,
                                               std::vector<bool>& seated)
{
    AudAreas* areas = venue->audAreas;
    // Clamped to 0 because a negative size would turn into a huge count in the cast below.
    const int n = areas == nullptr ? 0 : std::max(areas->size(), 0);
    const auto count = static_cast<std::size_t>(n);
    lengths.assign(count, "");
    heights.assign(count, "");
    xs.assign(count, "");
    zs.assign(count, "");
    seated.assign(count, false);
    for (int i = 0; i < n; ++i) {
        // A polygon has no length or height of its own: its entries stay empty and false.
        auto* area = dynamic_cast<SimpleAudArea*>(areas->at(i));
        if (area == nullptr)
            continue;
        const auto k = static_cast<std::size_t>(i);
        lengths[k] = convDist2Str(area->getLength());
        heights[k] = convDist2Str(area->getHeight());
        xs[k] = convDist2Str(area->getX());
        zs[k] = convDist2Str(area->getZ());
        int type = 0;
        double offset = 0.0;
        area->getEarHightPlaneOffset(type, offset);
        // Just type 1 counts as seated; each other type gives false, and the offset is read but
        // not passed on.
        seated[k] = type == 1;
    }
}
