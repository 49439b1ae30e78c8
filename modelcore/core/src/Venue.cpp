/*
 * Owns the parts of a project and drives its life: init creates them once, then newProject,
 * clearProject and changeTo3DProject empty or convert them in place. Most parts are sub-entities
 * in the scene tree, which deletes them, while patchConfs and splDistributions are held by plain
 * pointers and deleted by the destructor. The methods after init use the parts without checking
 * them, so init must have run. The scene tree is stored again after the parts are created or
 * cleared.
 */
#include "SceneStore.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <basetools/DistanceLimit.h>
#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <orbscene/world.h>

#include <algorithm>

Venue* venue = nullptr;

using scene_store::storeSceneTree;

namespace {

} // namespace

Venue::Venue() = default;

Venue::~Venue()
{
    // The scene must not walk the tree while it is torn down, nor keep its objects afterwards.
    const bool rooted = orbscene != nullptr && orbscene->rootEntity == this;
    if (rooted) {
        orbscene->rootEntity = nullptr;
        if (orbscene->currentEntity == this)
            orbscene->currentEntity = nullptr;
        if (orbscene->sceneRoot != nullptr && orbscene->sceneRoot->rootEntity == this)
            orbscene->sceneRoot->rootEntity = nullptr;
    }
    // The 2D graph entity is a static of the library: the Entity base must not delete it.
    Entity* graphEntity = &SplDistribution2DBase::entity;
    // The entry is taken out by hand, so its ID, the count and the parent link have to be put
    // right here as well.
    auto& subs = subEntities.units;
    auto found = std::find(subs.begin(), subs.end(), graphEntity);
    if (found != subs.end()) {
        subEntities.releaseID(graphEntity->ID);
        subs.erase(found);
        subEntities.count = static_cast<int>(subs.size());
        graphEntity->parent = nullptr;
    }
    // The parts go first, while the members they reach through the venue (ear planes, patch
    // configurations, analyses) still exist: a speaker group gives its patch configuration
    // back, an area takes its face out of earPlanes.
    subEntities.deleteAllUnits();
    // The pointers only referred to sub-entities, which are now deleted.
    audAreas = nullptr;
    speakers = nullptr;
    gridAndStage = nullptr;
    spotFreqResponse = nullptr;
    // Not a sub-entity, so deleteAllUnits did not free it.
    delete patchConfs;
    patchConfs = nullptr;
    delete splDistributions;
    splDistributions = nullptr;
    earPlanes.clear();
    // The root is null by now, so the stored tree no longer refers to this venue.
    if (rooted && orbscene->sceneRoot != nullptr)
        orbscene->sceneRoot->storeTree();
}

void Venue::init()
{
    audAreas = new AudAreas();
    appendSub(audAreas);
    speakers = new Speakers();
    appendSub(speakers);
    patchConfs = new PatchConfs();
    gridAndStage = new GridAndStage();
    appendSub(gridAndStage);
    gridAndStage->init();
    splDistributions = new SplDistributions();
    appendSub(&SplDistribution2DBase::entity);
    spotFreqResponse = new SpotFreqResponse();
    appendSub(spotFreqResponse);
    storeSceneTree();
}

void Venue::newProject(bool twoD)
{
    is2D = twoD;
    projectName = "Unnamed";
    memories.clearAll();
    spotFreqResponse->clearAllData();
    splDistributions->clearAllData();
    // Done for a 3D project too, which then gets init3D on top.
    splDistributions->init2D();
    meteoData.clearAll();
    speakers->clearAll();
    audAreas->clearAll();
    storeSceneTree();
    // The ear heights are statics shared by all areas. They are reset before the default areas are
    // made, since seated and standing ear planes take their height from them.
    AudienceArea::standingEarHeight = 1.8;
    AudienceArea::sittingEarHeight = 1.4;
    if (is2D) {
        create2dDefObjects();
        callBacks->changeTo2D();
    } else {
        // A 3D project keeps the distributions and analysis points of its own kind.
        splDistributions->init3D();
        spotFreqResponse->init(false);
        callBacks->changeTo3D();
    }
    callBacks->updateAll();
}

void Venue::create2dDefObjects()
{
    struct DefaultArea {
        double x, z, length, height;
        unsigned int color;
        int earPlaneType;
    };
    // The areas join end to end along x: 0 to 60, 60 to 80 and 80 to 100. Colours are 0x00BBGGRR,
    // so the first is blue, then purple and green. Ear plane type 2 is standing, 1 is seated.
    static const DefaultArea defaults[] = {
        {0.0, 0.0, 60.0, 0.0, 0xff0000u, 2},
        {60.0, 0.0, 20.0, 4.0, 0x800080u, 1},
        {80.0, 8.0, 20.0, 6.0, 0x00ff00u, 1},
    };
    for (const DefaultArea& d : defaults) {
        audAreas->addSimple(d.x, d.z, d.length, d.height);
        // The new area is reached through the selection.
        if (AudienceArea* area = audAreas->selected) {
            area->setColor(d.color);
            area->setEarHightPlaneOffset(d.earPlaneType, 0.0);
        }
    }
    // The name must be one the speakers factory has registered, otherwise no group is made.
    speakers->add("Q4NBSpeakerArray");
    spotFreqResponse->init(true);
    // Adding moved the selection, so it is set back to the first area and group.
    audAreas->select(0);
    speakers->select(0);
}

// Turns the open 2D project into a 3D one, keeping its speaker groups and enabled areas but
// dropping the current vertical distributions.
void Venue::changeTo3DProject()
{
    is2D = false;
    callBacks->venueViewCallBacks.hideColorScale();
    splDistributions->init3D();
    for (int i = 0; i < speakers->size(); ++i) {
        SpeakerGroup* group = speakers->at(i);
        if (group->normalVerticalSplDist != nullptr)
            group->normalVerticalSplDist->clearCurrent();
        if (group->animatedVerticalSplDist != nullptr)
            group->animatedVerticalSplDist->clearCurrent();
    }
    spotFreqResponse->init(false);
    // A 3D room holds enabled areas only.
    int i = 0;
    // The index advances only past an area that stays, because a removal brings the next one to
    // the same place. With areas 1 and 2 disabled, both are removed at i = 1.
    while (i < audAreas->size()) {
        if (!audAreas->at(i)->getEnabled()) {
            audAreas->select(i);
            audAreas->remove();
        } else {
            ++i;
        }
    }
    callBacks->changeTo3D();
    callBacks->updateAll();
}

// The objects move against the origin: with dx = 3, a group at x = 10 ends at 7. All places are
// checked before the first one is moved, so a refusal leaves the project as it was.
void Venue::offsetOriginBy(double dx, double dy, double dz)
{
    // What the project file keeps must stay within the range, or the saved project would not open.
    const auto refuse = [](const std::string& what) {
        throw UserInputE("The origin was not moved: a place would lie beyond the distance range.",
                         "The origin can not move so far: " + what + " would lie more than 100 km from it.");
    };
    for (int i = 0; i < audAreas->size(); ++i)
        if (AudienceArea* area = audAreas->at(i); !area->cornersWithinDistanceLimit(-dx, -dy, -dz))
            refuse("the audience area \"" + area->getName() + "\"");
    for (int i = 0; i < speakers->size(); ++i) {
        SpeakerGroup* group = speakers->at(i);
        if (!withinDistanceLimit(group->getX() - dx) || !withinDistanceLimit(group->getY() - dy) ||
            !withinDistanceLimit(group->getTopZ() - dz))
            refuse("the speaker group \"" + group->getName() + "\"");
    }
    for (int i = 0; i < audAreas->size(); ++i)
        audAreas->at(i)->offsetBy(-dx, -dy, -dz);
    for (int i = 0; i < speakers->size(); ++i) {
        SpeakerGroup* group = speakers->at(i);
        group->offsetBy(-dx, -dy, -dz);
        group->venueOriginHasChanged(-dx, -dy, -dz);
    }
    // Announced once, after all areas and groups have moved.
    audAreas->geometryChanged();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

// Empties the project but keeps its name, its kind and the ear heights. Loading calls it before
// reading a file and again when the reading fails.
void Venue::clearProject()
{
    memories.clearAll();
    spotFreqResponse->clearAllData();
    splDistributions->clearAllData();
    meteoData.clearAll();
    // The groups go before patchConfs is cleared, because a group gives its patch configuration
    // back when it is deleted.
    speakers->clearAll();
    patchConfs->clearAll();
    audAreas->clearAll();
    storeSceneTree();
}

void Venue::renameFromPath(const std::string& path)
{
    // Both separators count: a backslash from the original platform, a slash on this one.
    std::string name = path;
    // The folder is cut off before the dot is looked for, so "/a.b/hall" gives "hall" and not
    // "/a".
    const std::size_t folder = name.find_last_of("\\/");
    if (folder != std::string::npos)
        name = name.substr(folder + 1);
    // Only the last extension goes: "hall.v2.xml" becomes "hall.v2". A name without a dot stays
    // whole.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name = name.substr(0, dot);
    projectName = name;
}
