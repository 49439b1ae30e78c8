/*
 * Prepares audience planes for the acoustic engine and starts their calculation. Index lists name
 * the areas and speaker groups that take part; collectSources turns the groups into modules, and
 * layOutPlane has the derived class lay its points over the area. A plane then goes one of two
 * ways: preparePlane stores angles and distances for each source, while placePlane keeps the
 * points and the source frames. Either has to come before setControllerSysFunction, which fills
 * the feeds of the modules they create, and calculatePlane comes last.
 */
#include "SectionFeeds.h"

#include <modelcore/AcousticalSource.h>
#include <modelcore/AcousticalSourceInput.h>
#include <modelcore/AcousticalSourceReference.h>
#include <modelcore/Amplifier.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributionBase.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>
#include <basetools/RecoverableException.h>

#include <orbscene/CoordSystem.h>
#include <orbscene/FrameSnapshot.h>
#include <orbscene/vertex.h>

#include <complex>
#include <memory>
#include <numbers>

namespace {

Speakers* venueSpeakers()
{
    return venue != nullptr ? venue->speakers : nullptr;
}

DataProc& engine()
{
    // The presenter core creates the engine right after the venue; a calculation without it is a
    // host fault, not a reason to crash.
    if (dataProc == nullptr)
        throw RecoverableException("The acoustic engine has not been started.");
    return *dataProc;
}

using section_feeds::forEachModule;

} // namespace

void SplDistributionBase::calculateTextureInfo(PlaneData&) {}

void SplDistributionBase::findCalculationPoints(PlaneData&) {}

void SplDistributionBase::refresh()
{
    refreshAreasIndexList();
    refreshSpkGroupsIndexList();
}

xmlNode* SplDistributionBase::createXmlNode() { return nullptr; }

void SplDistributionBase::loadFromXml(xmlNode*) {}

void SplDistributionBase::refreshAreasIndexList()
{
    areaIndexes.clear();
    if (venue == nullptr || venue->audAreas == nullptr)
        return;
    AudAreas* areas = venue->audAreas;
    for (int i = 0; i < areas->size(); ++i) {
        AudienceArea* area = areas->at(i);
        if (!area->getInSPLGraphList())
            continue;
        // A simple area must also be enabled and have a size, where the width alone decides if it
        // has no ear-height plane. A complex area needs only the flag.
        if (area->kind() == AudienceArea::Kind::simple) {
            const bool sized = area->getNoEarHightPlane() ? area->getWidth() > 0.0
                                                          : area->getLength() > 0.0 && area->getWidth() > 0.0;
            if (area->getEnabled() && sized)
                areaIndexes.push_back(i);
        } else if (area->kind() == AudienceArea::Kind::complex) {
            areaIndexes.push_back(i);
        }
    }
}

// The list holds positions in the venue's speakers, so it must be rebuilt when groups are added,
// removed or flagged differently.
void SplDistributionBase::refreshSpkGroupsIndexList()
{
    spkGroupIndexes.clear();
    Speakers* speakers = venueSpeakers();
    if (speakers == nullptr)
        return;
    for (int i = 0; i < speakers->size(); ++i)
        if (speakers->at(i)->getInSPLGraphList())
            spkGroupIndexes.push_back(i);
}

// Builds one entry for each chosen group that has source references and calls each for every
// module reached, once its path and sections are set. Sections are sized like the reference's
// sources so that section_feeds::fill can pair them by index.
template <class Each>
void SplDistributionBase::collectSources(PlaneData& plane, const Each& each)
{
    plane.spkArrays.clear();
    Speakers* speakers = venueSpeakers();
    if (speakers == nullptr)
        return;
    for (int index : spkGroupIndexes) {
        SpeakerGroup* group = speakers->at(index);
        if (group != nullptr && group->getAcousticalSrcRefNo() > 0) {
            SpkArrayData data;
            data.groupIndex = index;
            plane.spkArrays.push_back(std::move(data));
        }
    }
    // A separate loop, because callers keep pointers into the modules: spkArrays must have stopped
    // growing before each is called.
    for (SpkArrayData& data : plane.spkArrays) {
        SpeakerGroup* group = speakers->at(data.groupIndex);
        data.modules.resize(static_cast<std::size_t>(group->getAcousticalSrcRefNo()));
        forEachModule(group, data.modules, [&](ModuleData& module, AcousticalSourceReference* ref) {
            module.levelFactor = 1.0;
            module.dataFilePath = ref->getDataFilePath();
            module.sections.resize(ref->sources.size());
            each(module, ref);
        });
    }
}

void SplDistributionBase::calculateAcousticalSrcRefData(PlaneData& plane)
{
    // A plane given angle lists is calculated from them, though it was placed before at this address.
    if (&plane == placedPlane)
        placedPlane = nullptr;
    // Each source's frame taken once; then every point seen from every source, as
    // transPointFromWorldToDPT sees it, spread over the engine's threads when there is an engine.
    struct Measured {
        FrameSnapshot frame;
        std::vector<ModuleAngularData>* angular;
    };
    std::vector<Measured> sources;
    collectSources(plane, [&](ModuleData& module, AcousticalSourceReference* ref) {
        sources.push_back({FrameSnapshot(ref->coordSystem), &module.angular});
    });
    const std::vector<point3d>& points = plane.points;
    // The lists are sized by the threads too: a large plane's lists are many pages, each zeroed by
    // the system when first touched.
    auto size = [&](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k)
            sources[k].angular->resize(points.size());
    };
    // A block writes only its own range of points in every list, so blocks do not share an
    // element. The lists must have their size before this runs, since writing by index does not
    // grow them.
    auto measure = [&](std::size_t begin, std::size_t end) {
        for (const Measured& source : sources)
            for (std::size_t i = begin; i < end; ++i) {
                double distance = 0.0, phi = 0.0, theta = 0.0;
                source.frame.measure(points[i].x, points[i].y, points[i].z, distance, phi, theta);
                (*source.angular)[i] = ModuleAngularData{phi * AcousticalSourceReference::degreesPerRadian,
                                                         theta * AcousticalSourceReference::degreesPerRadian, distance};
            }
    };
    if (sources.empty())
        return;
    if (dataProc != nullptr) {
        dataProc->forEachBlock(sources.size(), 1, size);
        dataProc->forEachBlock(points.size(), 64, measure);
    } else {
        size(0, sources.size());
        measure(0, points.size());
    }
}

void SplDistributionBase::setControllerSysFunction(PlaneData& plane)
{
    DataProc& dp = engine();
    // An empty range until the engine sets it. Both ends are inclusive, so rows 10 to 14 are five
    // rows.
    int first = 0, last = -1;
    // A negative centre frequency means that the plane's own band limits apply.
    if (plane.centreFreq >= 0.0) {
        double minHz = 0.0, maxHz = 0.0;
        dp.getMinMaxFreqs(plane.centreFreq, plane.smoothing, minHz, maxHz);
        dp.getFreqIndexes(minHz, maxHz, first, last);
    } else {
        dp.getFreqIndexes(plane.bandMinFreq, plane.bandMaxFreq, first, last);
    }
    Speakers* speakers = venueSpeakers();
    for (SpkArrayData& data : plane.spkArrays)
        section_feeds::fill(speakers != nullptr ? speakers->at(data.groupIndex) : nullptr, data.modules, first, last);
}

// Gives a corner in the plane's own coordinates: y and z of the frame become u and v, and x is
// dropped. Needs planeCoordSystem, which layOutPlane sets for the time of the layout.
point2d SplDistributionBase::cornerTexCoords(const vertex* corner) const
{
    double x = corner->x, y = corner->y, z = corner->z;
    planeCoordSystem->transPointFromWorld(&x, &y, &z);
    return point2d{y, z};
}

// Without an owner the spacing is 0, for which the 2D and 3D layouts produce no points.
double SplDistributionBase::planeResolution() const
{
    return owner != nullptr ? owner->getResolution() : 0.0;
}

// Copies smoothing, spacing and air data into the plane before its points are laid out. A venue
// must exist; currentArea stays set afterwards.
void SplDistributionBase::layOutPlane(PlaneData& plane, AudienceArea* area)
{
    currentArea = area;
    // An index outside the table falls back to row 1.
    const int row = smoothingIndex >= 0 && smoothingIndex < SmoothingTableLength ? smoothingIndex : 1;
    plane.smoothing = SmoothingTable[row].value;
    plane.resolution = planeResolution();
    const MeteoData& air = venue->meteoData;
    plane.meteoEnabled = air.getEnabled();
    plane.temperature = air.getTemperature();
    plane.relHumidity = air.getRelHumidity();
    plane.staticPressure = air.getStaticPres();
    plane.texCoords.clear();
    plane.points.clear();
    // An area without an ear-height plane has nothing to lay a grid on: the plane gets no points.
    if (poly2d* face = area->earHeigthPlane()) {
        auto frame = std::make_unique<CoordSystem>();
        if (frame->alignToPoly2d(face) == 0) {
            // The member only borrows the local frame, so it is nulled on both ways out, also
            // after an exception. The texture info comes first because the points are spread over
            // its origin and spacing.
            planeCoordSystem = frame.get();
            try {
                calculateTextureInfo(plane);
                findCalculationPoints(plane);
            } catch (...) {
                planeCoordSystem = nullptr;
                throw;
            }
            planeCoordSystem = nullptr;
        }
    }
}

void SplDistributionBase::preparePlane(PlaneData& plane, AudienceArea* area)
{
    layOutPlane(plane, area);
    calculateAcousticalSrcRefData(plane);
    // Only the angles are needed from here on; one plane's bulk at a time.
    plane.points.clear();
    // Clearing alone would keep the memory allocated.
    plane.points.shrink_to_fit();
}

void SplDistributionBase::placePlane(PlaneData& plane, AudienceArea* area)
{
    // Unmarked first and marked again as the last step, so an exception in between leaves no plane
    // that calculatePlane would pair with half-filled sources.
    placedPlane = nullptr;
    placedSources.frames.clear();
    placedSources.points.clear();
    layOutPlane(plane, area);
    std::vector<std::pair<const ModuleData*, FrameSnapshot>> reached;
    collectSources(plane, [&](ModuleData& module, AcousticalSourceReference* ref) {
        reached.emplace_back(&module, FrameSnapshot(ref->coordSystem));
    });
    // A module the walk does not reach has no data file and no feed, which the engine passes by;
    // it keeps the world's frame.
    const CoordSystem world;
    // Both walks take groups and modules in the same order, so one step forward per match is
    // enough. The result is one frame per module: if the walk reached two of three, the third gets
    // the world's frame.
    auto next = reached.begin();
    for (const SpkArrayData& data : plane.spkArrays)
        for (const ModuleData& module : data.modules) {
            const bool found = next != reached.end() && next->first == &module;
            placedSources.frames.push_back(found ? next->second : FrameSnapshot(world));
            if (found)
                ++next;
        }
    placedSources.points = std::move(plane.points);
    plane.points.clear();
    placedPlane = &plane;
}

// Writes three values per source for point i, in the order of the frames. The caller provides room
// for 3 * frames.size() doubles, 12 for four sources, and an i below points.size().
void SplDistributionBase::PlacedSources::place(std::size_t i, double* out) const
{
    const point3d& p = points[i];
    for (const FrameSnapshot& frame : frames) {
        frame.place(p.x, p.y, p.z, out);
        out += 3;
    }
}

void SplDistributionBase::calculatePlane(PlaneData& plane)
{
    // The plane is recognised by its address, so it must stay where it was when placePlane marked
    // it.
    if (&plane == placedPlane)
        dataProc->calculateSPLDistrib(&plane, placedSources);
    else
        dataProc->calculateSPLDistrib(&plane);
}
