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

// Fed through an amplifier that a controller channel feeds.
bool connected(const AcousticalSource* source)
{
    const AcousticalSourceInput* input = source->sourceInput;
    return input != nullptr && input->patchElement != nullptr && input->patchElement->channel != nullptr;
}

// Calls f(module, reference) for every acoustical source reference of the group, cabinets in
// order, with one module counter across all of them; stops when the modules run out.
template <typename F>
void forEachModule(SpeakerGroup* group, SpkArrayData& data, F f)
{
    std::size_t m = 0;
    for (int c = 0; c < group->cabinetsSize(); ++c) {
        Cabinet* cabinet = group->cabinetAt(c);
        if (cabinet == nullptr)
            continue;
        for (AcousticalSourceReference* ref : cabinet->acousticalSrcRefs) {
            if (m >= data.modules.size())
                return;
            f(data.modules[m++], ref);
        }
    }
}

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
        if (area->whichType() == 0) {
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
    Speakers* speakers = venueSpeakers();
    if (speakers == nullptr)
        return;
    for (int i = 0; i < speakers->size(); ++i)
        if (speakers->at(i)->getInSPLGraphList())
            spkGroupIndexes.push_back(i);
}

void SplDistributionBase::calculateAcousticalSrcRefData(PlaneData& plane)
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
    for (SpkArrayData& data : plane.spkArrays) {
        SpeakerGroup* group = speakers->at(data.groupIndex);
        data.modules.resize(static_cast<std::size_t>(group->getAcousticalSrcRefNo()));
        forEachModule(group, data, [&plane](ModuleData& module, AcousticalSourceReference* ref) {
            module.levelFactor = 1.0;
            module.dataFilePath = ref->getDataFilePath();
            module.angular.resize(plane.points.size());
            for (std::size_t i = 0; i < plane.points.size(); ++i) {
                const point3d& p = plane.points[i];
                double distance = 0.0, phi = 0.0, theta = 0.0;
                ref->transPointFromWorldToDPT(p.x, p.y, p.z, &distance, &phi, &theta);
                module.angular[i] = ModuleAngularData{phi, theta, distance};
            }
            module.sections.resize(ref->sources.size());
        });
    }
}

void SplDistributionBase::setControllerSysFunction(PlaneData& plane)
{
    DataProc& dp = engine();
    int first = 0, last = -1;
    if (plane.centreFreq >= 0.0) {
        double minHz = 0.0, maxHz = 0.0;
        dp.getMinMaxFreqs(plane.centreFreq, plane.smoothing, minHz, maxHz);
        dp.getFreqIndexes(minHz, maxHz, first, last);
    } else {
        dp.getFreqIndexes(plane.bandMinFreq, plane.bandMaxFreq, first, last);
    }
    const std::size_t count = last >= first ? static_cast<std::size_t>(last - first + 1) : 0;
    Speakers* speakers = venueSpeakers();
    for (SpkArrayData& data : plane.spkArrays) {
        SpeakerGroup* group = speakers != nullptr ? speakers->at(data.groupIndex) : nullptr;
        if (group == nullptr)
            continue;
        // A group without configuration has no channel: every section stays silent.
        PatchConf* conf = group->patchConf;
        if (conf != nullptr)
            conf->calcTransFunc(first, last);
        forEachModule(group, data, [&](ModuleData& module, AcousticalSourceReference* ref) {
            const std::size_t sections = std::min(module.sections.size(), ref->sources.size());
            for (std::size_t s = 0; s < sections; ++s) {
                SectionData& section = module.sections[s];
                section.magnitude.assign(count, 0.0);
                section.phase.assign(count, 0.0);
                AcousticalSource* source = ref->sources[s];
                if (conf == nullptr || source == nullptr || !connected(source))
                    continue;
                const std::vector<std::complex<double>> h = source->getSourceInputFunction();
                // A channel computed over another range leaves the rows it lacks silent.
                const std::size_t n = std::min(count, h.size());
                for (std::size_t j = 0; j < n; ++j) {
                    const double magnitude = std::abs(h[j]);
                    section.magnitude[j] = magnitude;
                    section.phase[j] = magnitude == 0.0 ? 0.0 : std::arg(h[j]) * 180.0 * (1.0 / std::numbers::pi);
                }
            }
        });
    }
}

point2d SplDistributionBase::cornerTexCoords(const vertex* corner) const
{
    double x = corner->x, y = corner->y, z = corner->z;
    planeCoordSystem->transPointFromWorld(&x, &y, &z);
    return point2d{y, z};
}

double SplDistributionBase::planeResolution() const
{
    return owner != nullptr ? owner->getResolution() : 0.0;
}

void SplDistributionBase::preparePlane(PlaneData& plane, AudienceArea* area)
{
    currentArea = area;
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
    calculateAcousticalSrcRefData(plane);
    // Only the angles are needed from here on; one plane's bulk at a time.
    plane.points.clear();
    plane.points.shrink_to_fit();
}
