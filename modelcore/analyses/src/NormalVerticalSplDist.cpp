/*
 * Calculates the sound levels of the selected speaker group on a vertical plane, one picture per
 * frequency slot, and keeps the current result beside several memories. calculate fills
 * currentPlanes through the engine, draws a texture for each used slot and labels it; copyToMemory
 * duplicates those planes, and refresh hands the texture of the visible slot to the display.
 * shownResult says whose planes are on view: 0 for the current result, the memory number plus one
 * for a memory. One set of labels is shared by all results. The project file identifies slots by
 * position only, so writing and loading must keep the same order.
 */
#include "AudAreaSupport.h"
#include "AnalysisProgress.h"
#include "TableRows.h"

#include <modelcore/AudAreas.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/StringTokenizer.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <orbscene/Texture.h>

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

const char* const memorySuffixes[3] = {" (Memory A)", " (Memory B)", " (Memory C)"};

void releaseTextureOf(PlaneData& plane) { audarea::releaseTexture(plane.texture); }

// "Data": every value as the default stream format writes it (six significant digits), each
// followed by ","; in the classic notation whatever the program's locale.
std::string dataText(const std::vector<double>& values)
{
    std::string text;
    char buf[32];
    for (double v : values) {
        // The engine writes no other; a file must stay readable.
        if (!std::isfinite(v))
            v = DataProc::silentLevel;
        // to_chars writes no terminating zero, so the end of the text is r.ptr. The longest text
        // of this form, such as "-1.23457e-308", fits easily into the buffer.
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
        text.append(buf, r.ptr);
        text += ',';
    }
    return text;
}

// The grid points of a plane of these spans, or -1 when they make no grid a plane may have.
long long gridPoints(double width, double height, double density)
{
    // A width of 10, a height of 4 and a density of 0.5 give nx = 21 and ny = 9, so the result is
    // 21 * 9 = 189 points.
    const double nx = width / density + 1.0, ny = height / density + 1.0;
    // The negated comparisons also refuse NaN. They come before llround, whose result is
    // unspecified for a quotient too large for the integer type.
    if (!(nx < SplDistribution3DBase::maxGridSide + 1.0) || !(ny < SplDistribution3DBase::maxGridSide + 1.0))
        return -1;
    // Rounding absorbs small errors of the division: a quotient of 19.9999 still counts as 20
    // steps, which means 21 points.
    return (std::llround(width / density) + 1) * (std::llround(height / density) + 1);
}

} // namespace

NormalVerticalSplDist::NormalVerticalSplDist(SpeakerGroup* group, SplDistributions* manager)
    : VerticalSplDist(group)
{
    SplDistributionBase::owner = manager;
    // Table rows the planes hold until calculate overwrites them with getCenterFreq or a project
    // is loaded.
    const int rows[slotsNo] = {14, 17, 20, 23};
    for (int i = 0; i < slotsNo; ++i)
        currentPlanes[static_cast<std::size_t>(i)].areaIndex = rows[i];
}

NormalVerticalSplDist::~NormalVerticalSplDist()
{
    // The planes hold plain texture pointers, so the textures of the current result and of every
    // memory have to be released by hand.
    for (PlaneData& p : currentPlanes)
        releaseTextureOf(p);
    for (Slots& memory : memoryPlanes)
        for (PlaneData& p : memory)
            releaseTextureOf(p);
    releaseLabels();
}

void NormalVerticalSplDist::releaseLabels()
{
    for (Texture*& label : labels)
        audarea::releaseTexture(label);
    for (std::string& text : labelTexts)
        text.clear();
}

void NormalVerticalSplDist::setLabel(std::size_t slot, const std::string& text)
{
    // The old label texture is passed in and the returned one takes its place; the text is kept
    // beside it so that both describe the same slot.
    labels[slot] = makeLabelTexture(labels[slot], text);
    labelTexts[slot] = text;
}

void NormalVerticalSplDist::calculate()
{
    // The old pictures go before the checks below, so a calculation that is refused leaves no
    // picture made with former settings.
    clearCurrent();
    lastLevels.clear();
    if (venue == nullptr || venue->audAreas == nullptr || venue->audAreas->size() <= 0 || manager() == nullptr ||
        !(manager()->getResolution() > 0.0))
        return;
    // Only the selected group's plane is calculated, and only where the group's line meets the box.
    double xA = 0.0, yA = 0.0, xB = 0.0, yB = 0.0;
    // sectionEnds is called for its yes or no; the end points it fills in are not used here.
    if (!groupIsSelected() || !sectionEnds(xA, yA, xB, yB))
        return;
    spkGroupIndexes = {venue->speakers->getSelectedIndex()};
    {
        AnalysisProgress progress(usedSlots(), 1);
        int k = 0;
        try {
            for (int i = 0; i < slotsNo; ++i) {
                PlaneData& plane = currentPlanes[static_cast<std::size_t>(i)];
                // This overwrites the texture pointer as well, which is harmless only because
                // clearCurrent has already released the textures.
                plane = PlaneData{};
                plane.areaIndex = getCenterFreq(i);
                // An index outside the smoothing table falls back to row 1.
                const int row = smoothingIndex >= 0 && smoothingIndex < SmoothingTableLength ? smoothingIndex : 1;
                plane.smoothing = SmoothingTable[row].value;
                plane.resolution = manager()->getResolution();
                const MeteoData& air = venue->meteoData;
                plane.meteoEnabled = air.getEnabled();
                plane.temperature = air.getTemperature();
                plane.relHumidity = air.getRelHumidity();
                plane.staticPressure = air.getStaticPres();
                // Runs before the test for row 0, so an unused slot is prepared too; only its
                // levels, picture and label are left out.
                prepareVerticalPlane(plane);
                if (plane.areaIndex == 0)
                    continue;
                // k counts used slots only, to agree with usedSlots(): with rows 14, 0, 20 and 23
                // the slots 0, 2 and 3 report divisions 0, 1 and 2.
                progress.setActiveDiv(k++, 0);
                plane.centreFreq = spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, plane.areaIndex).value;
                setControllerSysFunction(plane);
                plane.splValues.clear();
                dataProc->calculateSPLDistrib(&plane);
                // Holds one entry per calculated slot, so a position in lastLevels need not be the
                // slot number; i is passed along for that reason.
                lastLevels.push_back(SplLevels::of(plane.splValues, spkGroupIndexes[0], i));
                splGraph.setAmpLimits(manager()->getMinAmplDb(), manager()->getMaxAmplDb());
                splGraph.makeTexture(plane);
                setLabel(static_cast<std::size_t>(i),
                         spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, plane.areaIndex).label);
                // The engine's per-source data are of no use once the values exist.
                plane.spkArrays.clear();
            }
        } catch (...) {
            // A failure in one slot discards the whole result, including slots already finished,
            // so that no partial set of frequencies stays on view.
            undoCalculation(
                [&] {
                    lastLevels.clear();
                    clearCurrent();
                    refresh();
                },
                [&] {
                    refreshSpkGroupsIndexList();
                });
        }
    }
    refreshSpkGroupsIndexList();
}

void NormalVerticalSplDist::clearCurrent()
{
    for (PlaneData& p : currentPlanes)
        releaseTextureOf(p);
    // The labels are shared with the memories, so they go only when the current result is the one
    // shown.
    if (shownResult == 0)
        releaseLabels();
    refresh();
}

void NormalVerticalSplDist::clearMemory(int memory)
{
    if (memory < 0 || memory >= memoriesNo)
        return;
    for (PlaneData& p : memoryPlanes[static_cast<std::size_t>(memory)])
        releaseTextureOf(p);
    if (shownResult == memory + 1)
        releaseLabels();
}

void NormalVerticalSplDist::clearAll()
{
    clearCurrent();
    for (int m = 0; m < memoriesNo; ++m)
        clearMemory(m);
}

void NormalVerticalSplDist::refresh()
{
    const std::size_t slot = static_cast<std::size_t>(visibleSlot);
    // After clearing, the texture can be null, which displayTexture also receives from hide(). A
    // shownResult outside both ranges leaves the displayed texture as it is.
    if (shownResult == 0)
        displayTexture(currentPlanes[slot].texture, labels[slot]);
    else if (shownResult >= 1 && shownResult <= memoriesNo)
        displayTexture(memoryPlanes[static_cast<std::size_t>(shownResult - 1)][slot].texture, labels[slot]);
    align();
    audarea::setNeedUpdate();
}

void NormalVerticalSplDist::showFreq(int slot)
{
    // Only records the choice; the display follows at the next refresh.
    if (slot >= 0 && slot < slotsNo)
        visibleSlot = slot;
}

void NormalVerticalSplDist::hide() { displayTexture(nullptr, nullptr); }

void NormalVerticalSplDist::hide(int result)
{
    // Hiding the shown result falls back to the current one, while hiding any other changes
    // nothing.
    if (result == shownResult)
        showCurrent();
}

void NormalVerticalSplDist::copyToMemory(int memory)
{
    if (memory < 0 || memory >= memoriesNo)
        return;
    // The memory's old textures must be released before its planes are overwritten, or their
    // pointers would be lost.
    clearMemory(memory);
    Slots& target = memoryPlanes[static_cast<std::size_t>(memory)];
    for (std::size_t i = 0; i < currentPlanes.size(); ++i) {
        const PlaneData& source = currentPlanes[i];
        // A texture marks a slot that has a result; slots without one are not copied.
        if (source.texture == nullptr)
            continue;
        target[i] = source;
        // The copy above duplicated the pointer. It is cleared at once so that two planes never
        // own the same texture, and memoryGraph then draws a separate one.
        target[i].texture = nullptr;
        if (manager() != nullptr)
            memoryGraph.setAmpLimits(manager()->getMinAmplDb(), manager()->getMaxAmplDb());
        memoryGraph.makeTexture(target[i]);
    }
}

void NormalVerticalSplDist::makeLabels(const Slots& planes, const std::string& suffix)
{
    for (std::size_t i = 0; i < planes.size(); ++i)
        setLabel(i, spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, planes[i].areaIndex).label + suffix);
}

void NormalVerticalSplDist::showCurrent()
{
    shownResult = 0;
    if (currentPlanes[0].texture != nullptr)
        makeLabels(currentPlanes, "");
    refresh();
}

void NormalVerticalSplDist::showMemory(int memory)
{
    if (memory < 0 || memory >= memoriesNo)
        return;
    shownResult = memory + 1;
    const Slots& planes = memoryPlanes[static_cast<std::size_t>(memory)];
    if (planes[0].texture != nullptr)
        makeLabels(planes, memorySuffixes[memory]);
    refresh();
}

// Project file ---------------------------------------------------------------------------------

void NormalVerticalSplDist::dataToXml(xmlNode* parent, const Slots& planes)
{
    // Empty slots are written as well, because loadFromXml tells slots and memories apart by
    // counting children.
    for (const PlaneData& p : planes) {
        // The smart pointer owns the child until release() hands it to the parent, so an exception
        // from a property call leaks nothing.
        XmlNodePtr child(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("VerticalSPLData")));
        xmlSetIntProp(child.get(), "FreqIndex", p.areaIndex);
        // A size that is not finite becomes 0, since readSlot refuses a slot whose sizes are not
        // finite numbers.
        xmlSetFloatProp(child.get(), "Width", std::isfinite(p.spanU) ? p.spanU : 0.0);
        xmlSetFloatProp(child.get(), "Height", std::isfinite(p.spanV) ? p.spanV : 0.0);
        xmlSetFloatProp(child.get(), "Density", std::isfinite(p.resolution) ? p.resolution : 0.0);
        xmlSetStrProp(child.get(), "Data", dataText(p.splValues));
        xmlAddChild(parent, child.release());
    }
}

xmlNode* NormalVerticalSplDist::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("VerticalSPL")));
    xmlSetFloatProp(node.get(), "MinAmp", splGraph.minAmpl);
    xmlSetFloatProp(node.get(), "MaxAmp", splGraph.maxAmpl);
    dataToXml(node.get(), currentPlanes);
    for (const Slots& memory : memoryPlanes)
        dataToXml(node.get(), memory);
    // Ownership of the finished node passes to the caller.
    return node.release();
}

bool NormalVerticalSplDist::readSlot(xmlNode* node, PlaneData& plane)
{
    // Everything is read into locals and checked first; the plane is touched only after the last
    // check, so a refused slot leaves it unchanged.
    const int freqIndex = xmlGetIntProp(node, "FreqIndex");
    const double width = xmlGetFloatProp(node, "Width");
    const double height = xmlGetFloatProp(node, "Height");
    const double density = xmlGetFloatProp(node, "Density");
    const std::string data = xmlGetStrProp(node, "Data");
    std::vector<double> values;
    // Counted before anything of that size is allocated: every value takes at least two characters.
    StringTokenizer tokens(data, ",");
    while (tokens.hasMoreTokens()) {
        const std::string token = tokens.nextToken();
        // The empty piece after the last "," is no value.
        if (token.empty())
            continue;
        float v = 0.0f;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        // The number must fill the whole token: "12.5x" and " 12.5" are both refused, as is a
        // value outside the range of float.
        if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(v))
            return false;
        values.push_back(static_cast<double>(v));
        if (values.size() > static_cast<std::size_t>(maxGridSide) * maxGridSide)
            return false;
    }
    // A row of the table, sizes that are numbers, and with values positive sizes of a grid that holds
    // exactly as many points: anything else is no slot a calculation could have written.
    if (freqIndex < 0 || freqIndex >= ISO3FreqsTableLength || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(density) || width < 0.0 || height < 0.0 || density < 0.0)
        return false;
    // The density is known to be positive before gridPoints divides by it, and its -1 for an
    // impossible grid can equal no count of values.
    if (!values.empty() && (!(width > 0.0) || !(height > 0.0) || !(density > 0.0) ||
                            gridPoints(width, height, density) != static_cast<long long>(values.size())))
        return false;
    // The old picture does not match the values about to be stored; the caller draws a new one if
    // there are values.
    releaseTextureOf(plane);
    plane.areaIndex = freqIndex;
    plane.spanU = width;
    plane.spanV = height;
    plane.resolution = density;
    plane.splValues = std::move(values);
    return true;
}

void NormalVerticalSplDist::loadFromXml(xmlNode* node)
{
    try {
        const double maxAmp = xmlGetFloatProp(node, "MaxAmp");
        const double minAmp = xmlGetFloatProp(node, "MinAmp");
        splGraph.setAmpLimits(minAmp, maxAmp);
        int k = 0;
        for (xmlNode* child : XmlElements(node)) {
            if (k >= slotsNo * (1 + memoriesNo))
                break;
            // With four slots, children 0 to 3 are the current result. Child 5 has 5 / 4 - 1 = 0
            // and 5 % 4 = 1, so it is slot 1 of the first memory.
            const bool current = k < slotsNo;
            const std::size_t slot = static_cast<std::size_t>(k % slotsNo);
            PlaneData& plane = current ? currentPlanes[slot]
                                       : memoryPlanes[static_cast<std::size_t>(k / slotsNo - 1)][slot];
            // A refused slot ends the loading; slots read before it keep their new data.
            if (!readSlot(child, plane))
                return;
            // The chosen frequency follows the loaded plane, so the setting and the result agree.
            if (current)
                centreFreqIndexes[slot] = plane.areaIndex;
            if (!plane.splValues.empty()) {
                splGraph.makeTexture(plane);
                if (current)
                    setLabel(slot, spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, plane.areaIndex).label);
            }
            ++k;
        }
    } catch (const XmlPropE&) {
        return;
    }
    if (!currentPlanes[0].splValues.empty())
        refresh();
}
