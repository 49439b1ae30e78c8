/*
 * Gives the audience areas one way to reach the view callbacks, the scene and the venue, each call
 * doing nothing or giving a fixed answer when its target is absent. Storing the entity tree and
 * announcing changed geometry are also skipped while a LoadDeferral lives, so a loader can do both
 * once at its end.
 */
#include "AudAreaSupport.h"
#include "SceneStore.h"

#include <modelcore/AudAreas.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <orbscene/world.h>

namespace audarea {

// The size is read again on each round, so the loop follows a list that `f` makes longer or
// shorter.
void forEachArea(const std::function<void(AudienceArea*)>& f)
{
    if (venue == nullptr || venue->audAreas == nullptr)
        return;
    for (int i = 0; i < venue->audAreas->size(); ++i)
        f(venue->audAreas->at(i));
}

namespace {
// A count, not a flag, so that deferrals can nest: when the inner of two ends, 2 drops to 1 and
// active() still holds.
int deferralDepth = 0;
}

void setNeedUpdate()
{
    if (callBacks != nullptr)
        callBacks->venueViewCallBacks.setNeedUpdate();
}

void updateAudAreaList()
{
    if (callBacks != nullptr)
        callBacks->venueEntryCallBacks.audAreaCallBacks.updateAudAreaList();
}

void updateAudAreaSel()
{
    if (callBacks != nullptr)
        callBacks->venueEntryCallBacks.audAreaCallBacks.updateAudAreaSel();
}

void updateAudAreaPointSel()
{
    if (callBacks != nullptr)
        callBacks->venueEntryCallBacks.audAreaCallBacks.updateAudAreaPointSel();
}

void showColorScale()
{
    if (callBacks != nullptr)
        callBacks->venueViewCallBacks.showColorScale();
}

void storeEntityTree()
{
    if (!LoadDeferral::active())
        scene_store::storeSceneTree();
}

// AudAreas::geometryChanged() itself does not look at the deferral; only calls made through here
// are held back.
void geometryChanged()
{
    if (venue != nullptr && venue->audAreas != nullptr && !LoadDeferral::active())
        venue->audAreas->geometryChanged();
}

bool highlighting()
{
    return venue != nullptr && venue->audAreas != nullptr && venue->audAreas->getHighlighting();
}

// Without a venue the answer is true.
bool is2DProject()
{
    return venue == nullptr || venue->is2D;
}

TextureList* sceneTextures()
{
    if (orbscene == nullptr || orbscene->sceneRoot == nullptr)
        return nullptr;
    return &orbscene->sceneRoot->textureList;
}

void releaseTexture(Texture*& t)
{
    if (t == nullptr)
        return;
    TextureList* list = sceneTextures();
    if (list != nullptr) {
        // The list deletes by id: hand it the texture only when that id is really this texture.
        if (list->getUnitByID(t->getID()) == t)
            list->deleteTexture(t);
        else
            delete t;
    }
    // Without a scene the list that held the texture has gone, and the texture with it.
    t = nullptr;
}

LoadDeferral::LoadDeferral()
{
    ++deferralDepth;
}

LoadDeferral::~LoadDeferral()
{
    --deferralDepth;
}

bool LoadDeferral::active()
{
    return deferralDepth > 0;
}

XmlNodePtr newElement(const std::string& name)
{
    return XmlNodePtr(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(name.c_str())));
}

} // namespace audarea
