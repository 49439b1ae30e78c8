/*
 * Moves the project-wide settings between a window's text fields and the model. The unit choice
 * goes on to the main screen view; the two ear heights are parsed and stored in static members of
 * AudienceArea, and the getter formats the same statics back to text.
 */
#include <entrylogic/ProjectProprietiesEntryView.h>

#include <entrylogic/Handled.h>
#include <entrylogic/MainScreenView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Venue.h>

#include <basetools/SiToImperialConst.h>
#include <hookrelay/CallBacks.h>

namespace {

// An unchanged height redraws nothing.
void setEarHeight(const std::string& text, double& height)
{
    handled([&] {
        const double h = Str2NumVal::convStr2PositiveDist(text);
        if (h == height)
            return;
        // The caller passes a static member of AudienceArea by reference, so this one store serves
        // all the areas and has to come before their redraw.
        height = h;
        AudAreas& areas = *venue->audAreas;
        for (int i = 0; i < areas.size(); ++i)
            if (AudienceArea* a = areas.at(i))
                a->redrawEarHightPlane();
        callBacks->venueViewCallBacks.setNeedUpdate();
    });
}

} // namespace

ProjectProprietiesEntryView::ProjectProprietiesEntryView() = default;
ProjectProprietiesEntryView::~ProjectProprietiesEntryView() = default;

void ProjectProprietiesEntryView::useSiUnits(bool si)
{
    // Without a main screen view the unit choice is dropped silently.
    if (mainScreenView != nullptr)
        mainScreenView->useSiUnits(si);
}

void ProjectProprietiesEntryView::setStandingEarHeight(std::string text)
{
    setEarHeight(text, AudienceArea::standingEarHeight);
}

void ProjectProprietiesEntryView::setSittingEarHight(std::string text)
{
    setEarHeight(text, AudienceArea::sittingEarHeight);
}

void ProjectProprietiesEntryView::getWinParams(bool& si, std::string& standing, std::string& sitting)
{
    si = SiToImperialConst::siUnits;
    standing = convDist2Str(AudienceArea::standingEarHeight);
    sitting = convDist2Str(AudienceArea::sittingEarHeight);
}
