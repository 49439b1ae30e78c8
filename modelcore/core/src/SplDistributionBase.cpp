/*
 * Keeps the lists of audience areas and speaker groups that take part in the level graphs, and
 * switches the 3D view between the current result and the stored ones. The lists hold positions in
 * the venue's collections, so they must be rebuilt with refresh after a collection changes.
 * Several methods are empty defaults.
 */
#include "AudAreaSupport.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistribution3DBase.h>
#include <modelcore/SplDistributionBase.h>
#include <modelcore/Venue.h>

Entity SplDistribution2DBase::entity;

void SplDistributionBase::refresh()
{
    refreshAreasIndexList();
    refreshSpkGroupsIndexList();
}

// The base has nothing to save, so a caller must be ready for null.
xmlNode* SplDistributionBase::createXmlNode() { return nullptr; }

void SplDistributionBase::loadFromXml(xmlNode*) {}

void SplDistributionBase::refreshAreasIndexList()
{
    // Cleared before the venue is checked, so without a venue the list ends empty rather than
    // stale.
    areaIndexes.clear();
    if (venue == nullptr || venue->audAreas == nullptr)
        return;
    AudAreas* areas = venue->audAreas;
    for (int i = 0; i < areas->size(); ++i) {
        AudienceArea* area = areas->at(i);
        if (!area->getInSPLGraphList())
            continue;
        // The kind is settled first because a polygon throws when asked for its length or width.
        if (area->whichType() == 0) {
            // An area that serves as its own ear plane needs only a width. With length 0 and width
            // 10 it is listed, but with a separate ear plane it is not.
            const bool sized = area->getNoEarHightPlane() ? area->getWidth() > 0.0
                                                          : area->getLength() > 0.0 && area->getWidth() > 0.0;
            if (area->getEnabled() && sized)
                areaIndexes.push_back(i);
        } else if (area->whichType() == 1) {
            areaIndexes.push_back(i);
        }
    }
}

void SplDistributionBase::refreshSpkGroupsIndexList()
{
    spkGroupIndexes.clear();
    if (venue == nullptr || venue->speakers == nullptr)
        return;
    for (int i = 0; i < venue->speakers->size(); ++i)
        if (venue->speakers->at(i)->getInSPLGraphList())
            spkGroupIndexes.push_back(i);
}

// 2D ------------------------------------------------------------------------------------------

SplDistribution2DBase::~SplDistribution2DBase() { clearTexture(); }

void SplDistribution2DBase::storeGraphInMemory(int) {}

void SplDistribution2DBase::clearMemory(int) {}

// The destructor reaches this version even for a derived object, so a derived class has to free
// its own textures.
void SplDistribution2DBase::clearTexture() {}

// 3D ------------------------------------------------------------------------------------------

void SplDistribution3DBase::showCurrent()
{
    // A static of AudienceArea, so one choice holds for all areas. It is set before they are
    // refreshed.
    AudienceArea::currentIsVisible = true;
    refresh();
}

void SplDistribution3DBase::showMem(int memory)
{
    // The memories are numbered 0 to 2. Another number leaves the view unchanged.
    if (memory < 0 || memory > 2)
        return;
    AudienceArea::currentIsVisible = false;
    AudienceArea::visibleMemoryIndex = memory;
    refresh();
}

void SplDistribution3DBase::hideMem(int) {}

void SplDistribution3DBase::storeGraphInMemory(int) {}

void SplDistribution3DBase::clearMemory(int) {}

void SplDistribution3DBase::refresh()
{
    audarea::forEachArea([](AudienceArea* a) { a->refreshSPLGraph(); });
}
