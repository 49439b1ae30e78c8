/*
 * A filter that only delays: its transfer function has magnitude 1 throughout, and the phase falls
 * in proportion to frequency.
 */
#include <modelcore/TimeDelay.h>

#include "ControllerXml.h"

#include <algorithm>
#include <complex>

TimeDelay::TimeDelay(const Controller* controller) : FilterBase(controller, "TimeDelay") {}

TimeDelay::~TimeDelay() = default;

TimeDelay& TimeDelay::operator=(TimeDelay& other)
{
    enabled = other.enabled;
    gain = other.gain;
    cutOffFreqIndex = other.cutOffFreqIndex;
    delay = other.delay;
    return *this;
}

void TimeDelay::calcHOfF()
{
    resizeToRange();
    // A disabled delay passes the signal unchanged, which is a factor of 1 at each point.
    if (!enabled) {
        std::fill(transFunc.begin(), transFunc.end(), 1.0);
        return;
    }
    // Where delay times omega is pi, the value is -1, a reversed signal.
    for (std::size_t i = 0; i < transFunc.size(); ++i)
        transFunc[i] = std::polar(1.0, -delay * pointOmega(static_cast<int>(i)));
}

xmlNode* TimeDelay::createXmlNode()
{
    // The holder frees the node if writing the delay throws. On success the caller owns it.
    XmlNodePtr node(FilterBase::createXmlNode());
    controllerxml::setDouble(node.get(), "delay", delay);
    return node.release();
}

void TimeDelay::loadFromXml(xmlNode* node)
{
    if (node == nullptr)
        return;
    // The link is checked before anything changes, so a refused element leaves the delay as it was.
    int newLink = link;
    const bool hasLink = controllerxml::readDelayLink(node, newLink);
    controllerxml::readDouble(node, "delay", delay);
    if (hasLink)
        link = newLink;
    FilterBase::loadFromXml(node);
}
