/*
 * Keeps the venue's audience areas as sub-entities, with one of them selected, and the box spanned
 * by those that are enabled. Adding, removing and loading end alike: the scene tree is stored,
 * geometryChanged() brings speakers, locked points, grid and views up to date, and the SPL graphs
 * are refreshed. The box is recalculated in geometryChanged() before the grid takes it, and
 * getPlanesBoudaries() hands out the last result as it is. `selected` is a plain pointer to one of
 * the sub-entities or null, so deleting areas has to reset it.
 */
#include "AudAreaSupport.h"
#include "SceneStore.h"

#include <modelcore/AudAreas.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/SimpleAudArea.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <algorithm>
#include <cmath>
#include <string>

using scene_store::storeSceneTree;

namespace {

// The ear height the element gives, or `current` when it gives none that can be read (older files
// have none). A number beyond any venue fails the load, naming the attribute.
double earHeight(xmlNode* node, const char* attribute, double current)
{
    // Only XmlPropE falls back to the current height; whatever else the reader throws goes on to
    // the caller.
    try {
        return xmlGetDistanceProp(node, attribute, "height");
    } catch (const XmlPropE&) {
        return current;
    }
}

void refreshSplGraphs()
{
    if (venue != nullptr && venue->splDistributions != nullptr)
        venue->splDistributions->refreshGraphs();
}

} // namespace

AudAreas::AudAreas() = default;

AudAreas::~AudAreas() = default;

int AudAreas::size()
{
    return subEntities.count;
}

AudienceArea* AudAreas::at(int i)
{
    return dynamic_cast<AudienceArea*>(subEntities.getUnitAt(i));
}

int AudAreas::getSelectedIndex()
{
    if (selected == nullptr)
        return -1;
    for (int i = 0; i < size(); ++i)
        if (at(i) == selected)
            return i;
    return -1;
}

// The new area becomes the selected one. The old selection loses its highlight first, since
// `selected` is the only record of which area carries it.
void AudAreas::add(AudienceArea* area)
{
    if (selected != nullptr)
        selected->unselectThis();
    appendSub(area);
    storeSceneTree();
    area->init();
    selected = area;
    selected->selectThis();
    geometryChanged();
    refreshSplGraphs();
    audarea::updateAudAreaList();
    audarea::updateAudAreaSel();
}

void AudAreas::addSimple()
{
    add(new SimpleAudArea());
}

void AudAreas::addSimple(double x, double z, double length, double height)
{
    add(new SimpleAudArea(x, 0.0, z, length, height, 30.0, 0.0));
}

void AudAreas::addComplex()
{
    add(new ComplexAudArea());
}

// The selection moves to the area before the removed one, or to the new first area when the first
// was removed: taking out index 2 selects index 1, taking out index 0 selects what was index 1.
void AudAreas::remove()
{
    if (selected == nullptr)
        return;
    selected->unselectThis();
    // The index has to be found while the area still exists; it decides the next selection after
    // the deletion.
    const int i = getSelectedIndex();
    if (i >= 0)
        deleteSub(selected);
    selected = nullptr;
    storeSceneTree();
    if (i >= 1)
        selected = at(i - 1);
    else if (size() > 0)
        selected = at(0);
    if (selected != nullptr)
        selected->selectThis();
    geometryChanged();
    refreshSplGraphs();
    audarea::updateAudAreaList();
    audarea::updateAudAreaSel();
    audarea::setNeedUpdate();
}

void AudAreas::clearAll()
{
    showEverything();
    selected = nullptr;
    // Runs from the back so that a deletion does not shift the indices still to come.
    for (int i = size() - 1; i >= 0; --i)
        deleteSub(subEntities.getUnitAt(i));
    // No area is left to span: an extent kept from the removed ones would misplace the views.
    calculatePlanesBoundaries();
    storeSceneTree();
}

void AudAreas::select(int i)
{
    // An index out of range keeps the present selection, but the views are still told to update.
    if (i >= 0 && i < size()) {
        if (selected != nullptr)
            selected->unselectThis();
        selected = at(i);
        selected->selectThis();
    }
    audarea::updateAudAreaSel();
}

void AudAreas::setHighlighting(bool on)
{
    highlighting = on;
    if (selected == nullptr)
        return;
    if (on) {
        selected->highlight();
        // The kind is asked first because the base class's selectedPoint() throws.
        if (selected->kind() == AudienceArea::Kind::complex && selected->selectedPoint() != nullptr)
            selected->selectedPoint()->highlight();
    } else {
        selected->unhighlight();
        if (selected->kind() == AudienceArea::Kind::complex && selected->selectedPoint() != nullptr)
            selected->selectedPoint()->unhighlight();
    }
}

bool AudAreas::getHighlighting()
{
    return highlighting;
}

void AudAreas::setAreaTransparency(double alpha)
{
    for (int i = 0; i < size(); ++i)
        at(i)->setTransparency(alpha);
}

// The grid is sized from the box, so the box must be recalculated before setGridDimensions(), and
// the views are reset last, when everything they show is current.
void AudAreas::geometryChanged()
{
    if (venue != nullptr && venue->speakers != nullptr)
        venue->speakers->refresh();
    if (venue != nullptr && venue->spotFreqResponse != nullptr)
        venue->spotFreqResponse->recalcLockedPoints();
    calculatePlanesBoundaries();
    if (venue != nullptr && venue->gridAndStage != nullptr) {
        venue->gridAndStage->setGridDimensions(xMin, xMax, yMin, yMax);
        venue->gridAndStage->drawLineGrid();
    }
    if (callBacks != nullptr)
        callBacks->venueViewCallBacks.resetViews();
}

// Disabled areas do not count, and with no enabled area the whole box is zero.
void AudAreas::calculatePlanesBoundaries()
{
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0;
    bool first = true;
    for (int i = 0; i < size(); ++i) {
        AudienceArea* a = at(i);
        if (!a->getEnabled())
            continue;
        double x0, x1, y0, y1, z0, z1;
        a->getPlaneBoudaries(x0, x1, y0, y1, z0, z1);
        // The first enabled area replaces the zeros instead of being merged with them: areas at x
        // 5 to 10 and 8 to 20 give 5 to 20, not 0 to 20.
        if (first) {
            xMin = x0, xMax = x1, yMin = y0, yMax = y1, zMin = z0, zMax = z1;
            first = false;
            continue;
        }
        xMin = std::min(xMin, x0);
        xMax = std::max(xMax, x1);
        yMin = std::min(yMin, y0);
        yMax = std::max(yMax, y1);
        zMin = std::min(zMin, z0);
        zMax = std::max(zMax, z1);
    }
}

void AudAreas::getPlanesBoudaries(double& x0, double& x1, double& y0, double& y1, double& z0, double& z1)
{
    x0 = xMin;
    x1 = xMax;
    y0 = yMin;
    y1 = yMax;
    z0 = zMin;
    z1 = zMax;
}

void AudAreas::hideEverything()
{
    Entity::hideEverything();
    visible = false;
    audarea::setNeedUpdate();
}

void AudAreas::showEverything()
{
    Entity::showEverything();
    visible = true;
    audarea::setNeedUpdate();
}

bool AudAreas::getVisible()
{
    return visible;
}

void AudAreas::refresh()
{
}

xmlNode* AudAreas::createXmlNode()
{
    // The node is held by XmlNodePtr until release(), so an exception from an area's writer does
    // not leak it; afterwards the caller owns it.
    XmlNodePtr node = audarea::newElement(xmlName);
    xmlSetFloatProp(node.get(), "StandingEarHeight", AudienceArea::standingEarHeight);
    xmlSetFloatProp(node.get(), "SittingEarHeight", AudienceArea::sittingEarHeight);
    for (int i = 0; i < size(); ++i)
        xmlAddChild(node.get(), at(i)->createXmlNode());
    return node.release();
}

void AudAreas::loadFromXml(xmlNode* node)
{
    // Older files lack the ear heights: the current ones stay. Both are checked before either is taken.
    const double standing = earHeight(node, "StandingEarHeight", AudienceArea::standingEarHeight);
    const double sitting = earHeight(node, "SittingEarHeight", AudienceArea::sittingEarHeight);
    AudienceArea::standingEarHeight = standing;
    AudienceArea::sittingEarHeight = sitting;
    if (!xmlIsElement(node, xmlName))
        throw ProjectLoadE("The AudAreas class can not load its data from a xml node with the specified name");
    {
        // Each area redraws itself while loading. The deferral keeps those redraws from storing
        // the tree and recalculating the venue every time; both are done once after the block.
        audarea::LoadDeferral deferral;
        for (xmlNode* child : XmlElements(node)) {
            AudienceArea* area = nullptr;
            // Every child element that is not a SimpleAudArea is taken for a complex area.
            if (xmlIsElement(child, "SimpleAudArea"))
                area = new SimpleAudArea();
            else
                area = new ComplexAudArea();
            appendSub(area);
            area->loadFromXml(child);
        }
        if (size() > 0)
            select(0);
    }
    storeSceneTree();
    geometryChanged();
    refreshSplGraphs();
    audarea::setNeedUpdate();
}
