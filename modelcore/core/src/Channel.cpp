/*
 * Computes the response of one controller channel and handles its saving, copying and gain trim.
 * calcHOfF lets each filter and the delay compute its own response, multiplies them point by point
 * and scales the product by the summed gains. Loading checks the whole element before it changes a
 * setting.
 */
#include <modelcore/Channel.h>

#include "ControllerXml.h"

#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

#include <basetools/Rounding.h>
#include <hookrelay/CallBacks.h>

#include <algorithm>
#include <cmath>

namespace {

const double maxGainTrim = 6.0;
const double minGainTrim = -6.0;

} // namespace

// psFilterList points at this channel's own psFilters. Copying the pointers from another channel
// would tie the two together, so the assignment below copies the filters they point to.
Channel::Channel(Controller* controller, int index)
    : FilterBase(controller, "ControllerChannel"), channelIndex(index), lpFilter(controller), hpFilter(controller),
      psFilters{PSFilter(controller, this, 0), PSFilter(controller, this, 1), PSFilter(controller, this, 2),
                PSFilter(controller, this, 3), PSFilter(controller, this, 4)},
      timeDelay(controller), psFilterList{&psFilters[0], &psFilters[1], &psFilters[2], &psFilters[3], &psFilters[4]}
{
}

Channel::~Channel() = default;

FilterBase& Channel::operator=(FilterBase& other) { return FilterBase::operator=(other); }

void Channel::calcHOfF()
{
    if (!enabled) {
        // A switched-off channel is silent; its filters are left as they are.
        transFunc.assign(static_cast<std::size_t>(pointCount()), std::complex<double>());
        return;
    }
    // The parts must be up to date before the product is formed, since the product is built from
    // their results.
    lpFilter.calcHOfF();
    hpFilter.calcHOfF();
    for (PSFilter* ps : psFilterList)
        ps->calcHOfF();
    timeDelay.calcHOfF();

    FilterBase::operator=(lpFilter * hpFilter * psFilters[0] * psFilters[1] * psFilters[2] * psFilters[3] *
                          psFilters[4] * timeDelay);

    PatchConf* conf = controller != nullptr ? controller->patchConf : nullptr;
    // Input level, gain and trim are added in decibels and then turned into one amplitude factor:
    // a sum of -20 gives 0.1, and 6 gives about 1.995.
    const double g = (conf != nullptr ? conf->getCtrlInputLevelAsChGain() : 0.0) + (gain + gainTrim);
    const double factor = std::pow(10.0, g * 0.05);
    for (std::complex<double>& h : transFunc)
        h = std::complex<double>(h.real() * factor, h.imag() * factor);
}

xmlNode* Channel::createXmlNode()
{
    XmlNodePtr node(FilterBase::createXmlNode());
    controllerxml::setInt(node.get(), "channelIndex", channelIndex);
    controllerxml::setDouble(node.get(), "gainTrim", gainTrim);
    FilterBase* children[] = {&lpFilter,     &hpFilter,     &psFilters[0], &psFilters[1],
                              &psFilters[2], &psFilters[3], &psFilters[4], &timeDelay};
    for (FilterBase* child : children)
        xmlAddChild(node.get(), child->createXmlNode());
    return node.release();
}

void Channel::loadFromXml(xmlNode* node)
{
    if (node == nullptr)
        return;
    // Throws on a bad filter index or delay link before anything is assigned, so a refused element
    // leaves the channel as it was.
    controllerxml::checkChannelElement(node);
    FilterBase::loadFromXml(node);
    // readDouble leaves its target alone when the attribute is missing, so the reset makes an
    // absent trim mean 0 and not the previous value.
    gainTrim = 0.0;
    controllerxml::readDouble(node, "gainTrim", gainTrim);
    for (xmlNode* child : XmlElements(node)) {
        if (xmlIsElement(child, "LPFilter"))
            lpFilter.loadFromXml(child);
        else if (xmlIsElement(child, "HPFilter"))
            hpFilter.loadFromXml(child);
        else if (xmlIsElement(child, "PSFilter"))
            psFilters[controllerxml::readFilterIndex(child)].loadFromXml(child);
        else if (xmlIsElement(child, "TimeDelay"))
            timeDelay.loadFromXml(child);
    }
}

// Copies the settings but not channelIndex, so the channel keeps its place in its controller.
Channel& Channel::operator=(Channel& other)
{
    gain = other.gain;
    gainTrim = other.gainTrim;
    enabled = other.enabled;
    lpFilter = other.lpFilter;
    hpFilter = other.hpFilter;
    for (std::size_t i = 0; i < psFilterList.size() && i < other.psFilterList.size(); ++i)
        *psFilterList[i] = *other.psFilterList[i];
    timeDelay = other.timeDelay;
    markModified();
    return *this;
}

// One step is 0.1, and the trim stays within -6 to 6. From 5.8, five steps would reach 6.3, so
// they are cut to two and the trim ends at 6.0.
void Channel::incGainTrim(int steps)
{
    const double target = gainTrim + steps * 0.1;
    if (target > maxGainTrim)
        steps = doubleToInt((maxGainTrim - gainTrim) * 10);
    else if (target < minGainTrim)
        steps = doubleToInt((minGainTrim - gainTrim) * 10);
    // At the limit no step is left, and the channel is neither marked as modified nor reported to
    // the display.
    if (steps == 0)
        return;
    // Rounding to two places keeps repeated additions of 0.1 from piling up binary error.
    gainTrim = doubleRound(gainTrim + steps * 0.1, 2);
    markModified();
    if (callBacks != nullptr)
        callBacks->patchConfCallBacks.controllerCallBacks.updateGainTrim();
}
