#include <modelcore/AudAreas.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/StringTokenizer.h>
#include <modelcore/Venue.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/AdvancedObject.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/GInterface.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>
#include <orbscene/world.h>

#include <charconv>
#include <locale>
#include <sstream>
#include <string>

namespace {

void frameRefresh() { callBacks->analysisCallBacks.sfrGraphCallBacks.refreshFrame(); }

void canvasRefresh() { callBacks->analysisCallBacks.sfrGraphCallBacks.canvasRefresh(); }

bool venueIs2D() { return venue == nullptr || venue->is2D; }

[[noreturn]] void badAttribute(const char* attribute, const std::string& must)
{
    throw ProjectLoadE(std::string("The attribute \"") + attribute + "\" of element \"SpotFreqResponse\" " + must +
                       ".");
}

int readRow(xmlNode* node, const char* attribute, int rows)
{
    const int value = xmlGetIntProp(node, attribute);
    if (value < 0 || value >= rows)
        badAttribute(attribute, "must name a row from 0 to " + std::to_string(rows - 1) + ", not " +
                                    std::to_string(value));
    return value;
}

} // namespace

// Analysis point ------------------------------------------------------------------------------

SpotFreqResponse::SFRAnalysisPoint::SFRAnalysisPoint(unsigned int color)
{
    const double r = (color & 0xFFu) / 255.0;
    const double g = ((color >> 8) & 0xFFu) / 255.0;
    const double b = ((color >> 16) & 0xFFu) / 255.0;

    crossObject = createObject();
    crossObject->facesCamera = true;
    crossBody = crossObject->createPoly3d();
    crossLineA = crossBody->createPoly2d();
    crossLineB = crossBody->createPoly2d();
    crossCorners[0] = crossBody->createVertex(-1.0, 1.0, 0.0);
    crossCorners[1] = crossBody->createVertex(1.0, 1.0, 0.0);
    crossCorners[2] = crossBody->createVertex(1.0, -1.0, 0.0);
    crossCorners[3] = crossBody->createVertex(-1.0, -1.0, 0.0);
    crossLineA->setColor(r, g, b);
    crossLineA->attachVertex(crossCorners[1]);
    crossLineA->attachVertex(crossCorners[3]);
    crossLineB->setColor(r, g, b);
    crossLineB->attachVertex(crossCorners[0]);
    crossLineB->attachVertex(crossCorners[2]);

    dropObject = createObject();
    dropBody = dropObject->createPoly3d();
    dropLine = dropBody->createPoly2d();
    dropTop = dropBody->createVertex(0.0, 0.0, 0.0);
    dropBottom = dropBody->createVertex(0.0, 0.0, -1.0);
    dropLine->setColor(r, g, b);
    dropLine->attachVertex(dropTop);
    dropLine->attachVertex(dropBottom);
}

void SpotFreqResponse::SFRAnalysisPoint::updateMarker()
{
    if (enabled)
        showEverything();
    else
        hideEverything();
    movetoParent(x, y, z);
    // The drop line reaches down to the floor.
    dropBottom->z = 0.0;
    dropObject->generate();
    crossObject->generate();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

xmlNode* SpotFreqResponse::SFRAnalysisPoint::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("SFRAnalysisPoint")));
    xmlSetFloatProp(node.get(), "X", x);
    xmlSetFloatProp(node.get(), "Y", y);
    xmlSetFloatProp(node.get(), "Z", z);
    xmlSetBoolProp(node.get(), "Enabled", enabled);
    xmlSetBoolProp(node.get(), "Locked", locked);
    return node.release();
}

void SpotFreqResponse::SFRAnalysisPoint::loadFromXml(xmlNode* node)
{
    x = xmlGetFloatProp(node, "X");
    y = xmlGetFloatProp(node, "Y");
    z = xmlGetFloatProp(node, "Z");
    enabled = xmlGetBoolProp(node, "Enabled");
    locked = xmlGetBoolProp(node, "Locked");
}

// The response ---------------------------------------------------------------------------------

SpotFreqResponse::SpotFreqResponse()
{
    setMinAmpl(4);
    setMaxAmpl(0);
    for (int i = 0; i < pointsNo; ++i) {
        const unsigned int color = i < GraphsColorTableLength ? GraphsColorTable[i] : 0u;
        analysisPoints[i] = new SFRAnalysisPoint(color);
        appendSub(analysisPoints[i]);
        pointAvrSpl[i] = 0.0;
    }
    init(true);
}

SpotFreqResponse::SFRAnalysisPoint* SpotFreqResponse::point(int i) const
{
    return i >= 0 && i < pointsNo ? analysisPoints[i] : nullptr;
}

void SpotFreqResponse::init(bool is2D)
{
    for (SFRAnalysisPoint* p : analysisPoints) {
        p->x = 0.0;
        p->y = is2D ? 2.0 : 0.0;
        p->z = 0.0;
        p->enabled = false;
        p->updateMarker();
    }
}

void SpotFreqResponse::clearAllData()
{
    smoothingIndex = 1;
    amplDistIndex = 1;
    setMinAmpl(minAmplIndex);
    setMaxAmpl(maxAmplIndex);
    for (SFRAnalysisPoint* p : analysisPoints) {
        p->x = 0.0;
        p->y = 0.0;
        p->z = 0.0;
    }
    spkArraysIndexList.clear();
}

void SpotFreqResponse::setAnalysePointEnabled(const int i, bool on)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    if (venueIs2D())
        p->y = 2.0;
    p->enabled = on;
    if (p->locked && p->enabled)
        recalculateZCoordinate(i);
    p->updateMarker();
    frameRefresh();
}

void SpotFreqResponse::setAnalysePointX(const int i, double x)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    p->x = x;
    p->enabled = true;
    if (p->locked)
        recalculateZCoordinate(i);
    p->updateMarker();
    frameRefresh();
}

void SpotFreqResponse::setAnalysePointY(const int i, double y)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    p->y = y;
    p->enabled = true;
    if (p->locked)
        recalculateZCoordinate(i);
    p->updateMarker();
    frameRefresh();
}

void SpotFreqResponse::setAnalysePointZ(const int i, double z)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    p->z = z;
    p->enabled = true;
    p->updateMarker();
    frameRefresh();
}

void SpotFreqResponse::setAnalysePointLocked(const int i, bool on)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr || !p->enabled)
        return;
    p->locked = on;
    if (on)
        recalculateZCoordinate(i);
    p->updateMarker();
    frameRefresh();
}

void SpotFreqResponse::unsetAnalysePoint(const int i)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    p->enabled = false;
    p->updateMarker();
    frameRefresh();
}

double SpotFreqResponse::getAnalysePointX(const int i) const { return point(i) ? point(i)->x : 0.0; }
double SpotFreqResponse::getAnalysePointY(const int i) const { return point(i) ? point(i)->y : 0.0; }
double SpotFreqResponse::getAnalysePointZ(const int i) const { return point(i) ? point(i)->z : 0.0; }
bool SpotFreqResponse::getAnalysePointEnabled(const int i) const { return point(i) ? point(i)->enabled : false; }
bool SpotFreqResponse::getAnalysePointLocked(const int i) const { return point(i) ? point(i)->locked : false; }

double SpotFreqResponse::getAvrSpl(const int i) const { return point(i) ? pointAvrSpl[i] : 0.0; }

void SpotFreqResponse::setDefaultAnalysisPoints()
{
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    if (venue != nullptr && venue->audAreas != nullptr)
        venue->audAreas->getPlanesBoudaries(xMin, xMax, yMin, yMax, zMin, zMax);
    const double step = (xMax - xMin) * (1.0 / 6.0);
    for (int i = 0; i < pointsNo; ++i) {
        setAnalysePointEnabled(i, true);
        setAnalysePointLocked(i, true);
        setAnalysePointX(i, xMin + step * 0.5 + i * step);
    }
}

void SpotFreqResponse::recalcLockedPoints()
{
    for (int i = 0; i < pointsNo; ++i) {
        if (analysisPoints[i]->locked && analysisPoints[i]->enabled) {
            recalculateZCoordinate(i);
            analysisPoints[i]->updateMarker();
        }
    }
    frameRefresh();
}

void SpotFreqResponse::recalculateZCoordinate(int i)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr || venue == nullptr)
        return;
    CollisionPoint local;
    CollisionPoint* cp = &local;
    if (orbscene != nullptr && orbscene->sceneRoot != nullptr)
        cp = &orbscene->sceneRoot->collisionPoint;
    cp->StartPoint(p->x, p->y, 10000.0);
    const int result = cp->Collision(p->x, p->y, -10000.0, venue->earPlanes);
    if (result == 0 || result == 1)
        p->z = cp->hitPoint.z;
    else if (result == 2)
        p->z = 0.0;
}

void SpotFreqResponse::refreshSpkArraysIndexList()
{
    spkArraysIndexList.clear();
    if (venue == nullptr || venue->speakers == nullptr)
        return;
    for (int i = 0; i < venue->speakers->size(); ++i)
        if (venue->speakers->at(i)->getInSFRGraphList())
            spkArraysIndexList.push_back(i);
}

std::vector<bool> SpotFreqResponse::getSpkArrayList()
{
    std::vector<bool> chosen;
    for (int i = 0; venue != nullptr && venue->speakers != nullptr && i < venue->speakers->size(); ++i)
        chosen.push_back(venue->speakers->at(i)->getInSFRGraphList());
    return chosen;
}

void SpotFreqResponse::setSpkArrayList(std::vector<bool>& chosen)
{
    for (int i = 0; venue != nullptr && venue->speakers != nullptr && i < venue->speakers->size() &&
                    i < static_cast<int>(chosen.size());
         ++i)
        venue->speakers->at(i)->setInSFRGraphList(chosen[static_cast<std::size_t>(i)]);
    refreshSpkArraysIndexList();
}

void SpotFreqResponse::clearCurrent()
{
    for (double& a : pointAvrSpl)
        a = 0.0;
    frameRefresh();
    canvasRefresh();
}

void SpotFreqResponse::storeGraphInMem(const int) {}

void SpotFreqResponse::clearMem(const int) {}

void SpotFreqResponse::refreshFreqRespWin() { canvasRefresh(); }

void SpotFreqResponse::setMinAmpl(int k)
{
    minAmplIndex = k;
    canvasRefresh();
}

void SpotFreqResponse::setMaxAmpl(int k)
{
    maxAmplIndex = k;
    canvasRefresh();
}

void SpotFreqResponse::setAmplDistance(int k)
{
    amplDistIndex = k;
    canvasRefresh();
}

xmlNode* SpotFreqResponse::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("SpotFreqResponse")));
    try {
        xmlSetIntProp(node.get(), "SmoothingIndex", smoothingIndex);
        xmlSetIntProp(node.get(), "AmplDistIndex", amplDistIndex);
        xmlSetIntProp(node.get(), "AmplMinIndex", minAmplIndex);
        xmlSetIntProp(node.get(), "AmplMaxIndex", maxAmplIndex);
        xmlSetIntProp(node.get(), "ScrPointX", scrPointX);
        xmlSetIntProp(node.get(), "ScrPointY", scrPointY);
        xmlSetIntProp(node.get(), "AvrMinFreqIndex", minAvrFreqIndex);
        xmlSetIntProp(node.get(), "AvrMaxFreqIndex", maxAvrFreqIndex);
        xmlSetBoolProp(node.get(), "AvrSplCCurve", avrCurve);
        std::string groups;
        for (std::size_t k = 0; k < spkArraysIndexList.size(); ++k) {
            if (k > 0)
                groups += ',';
            groups += std::to_string(spkArraysIndexList[k]);
        }
        xmlSetStrProp(node.get(), "SpkArrayIndexList", groups);
        // Six significant digits, as a stream writes them by default.
        std::ostringstream averages;
        averages.imbue(std::locale::classic());
        for (int i = 0; i < pointsNo; ++i)
            averages << (i > 0 ? "," : "") << pointAvrSpl[i];
        xmlSetStrProp(node.get(), "PointAvrSpl", averages.str());
        for (SFRAnalysisPoint* p : analysisPoints)
            xmlAddChild(node.get(), p->createXmlNode());
    } catch (const XmlPropE&) {
        return nullptr;
    }
    return node.release();
}

void SpotFreqResponse::loadFromXml(xmlNode* node)
{
    try {
        smoothingIndex = readRow(node, "SmoothingIndex", SmoothingTableLength);
        amplDistIndex = readRow(node, "AmplDistIndex", AmplDistTableLength);
        minAmplIndex = readRow(node, "AmplMinIndex", SFRMinDbTableLength);
        maxAmplIndex = readRow(node, "AmplMaxIndex", SFRMaxDbTableLength);
        scrPointX = xmlGetIntProp(node, "ScrPointX");
        scrPointY = xmlGetIntProp(node, "ScrPointY");
        minAvrFreqIndex = readRow(node, "AvrMinFreqIndex", ISO3FreqsTableLength);
        maxAvrFreqIndex = readRow(node, "AvrMaxFreqIndex", ISO3FreqsTableLength);
        avrCurve = xmlGetBoolProp(node, "AvrSplCCurve");
        setMinAmpl(minAmplIndex);
        setMaxAmpl(maxAmplIndex);

        spkArraysIndexList.clear();
        const int groups = venue != nullptr && venue->speakers != nullptr ? venue->speakers->size() : 0;
        StringTokenizer indexes(xmlGetStrProp(node, "SpkArrayIndexList"), ",");
        while (indexes.hasMoreTokens()) {
            const std::string item = indexes.nextToken();
            int value = -1;
            const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
            if (ec != std::errc() || end != item.data() + item.size() || value < 0 || value >= groups)
                badAttribute("SpkArrayIndexList", "names no speaker group with \"" + item + "\"");
            spkArraysIndexList.push_back(value);
        }

        StringTokenizer averages(xmlGetStrProp(node, "PointAvrSpl"), ",");
        for (int i = 0; i < pointsNo && averages.hasMoreTokens(); ++i) {
            const std::string item = averages.nextToken();
            double value = 0.0;
            const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
            if (ec != std::errc() || end != item.data() + item.size())
                badAttribute("PointAvrSpl", "holds \"" + item + "\", which is no number");
            pointAvrSpl[i] = value;
        }
    } catch (const XmlPropE&) {
        // Older files: what was read stays.
        return;
    }

    int i = 0;
    for (xmlNode* child : XmlElements(node)) {
        if (i >= pointsNo)
            break;
        try {
            analysisPoints[i]->loadFromXml(child);
        } catch (const XmlPropE&) {
            // Only this point's reading ends.
        }
        setAnalysePointEnabled(i, analysisPoints[i]->enabled);
        ++i;
    }
}
