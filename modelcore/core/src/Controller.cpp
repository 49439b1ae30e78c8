/*
 * Owns the six channels of a controller, saves and loads them together, and keeps the link to
 * another controller. The channels are reached through a list of pointers whose positions equal
 * the channel indices.
 */
#include <modelcore/Controller.h>

#include "ControllerXml.h"

Controller::Controller(PatchConf* conf)
    : patchConf(conf), embeddedChannels{Channel(this, 0), Channel(this, 1), Channel(this, 2),
                                        Channel(this, 3), Channel(this, 4), Channel(this, 5)}
{
    // Pushed in index order, so channels[i] is the channel built with index i; loadFromXml depends
    // on this.
    for (Channel& channel : embeddedChannels)
        channels.push_back(&channel);
}

Controller::~Controller() = default;

xmlNode* Controller::createXmlNode()
{
    XmlNodePtr node = controllerxml::newElement("Controller");
    controllerxml::setInt(node.get(), "controllerIndex", index);
    for (Channel* channel : channels)
        xmlAddChild(node.get(), channel->createXmlNode());
    return node.release();
}

void Controller::loadFromXml(xmlNode* node)
{
    if (node == nullptr)
        return;
    // Every index is checked first, so a refused element changes no channel.
    for (xmlNode* child : XmlElements(node, "ControllerChannel")) {
        controllerxml::readChannelIndex(child);
        controllerxml::checkChannelElement(child);
    }
    // Channels without an element keep their settings, and a second element with the same index is
    // loaded over the first.
    for (xmlNode* child : XmlElements(node, "ControllerChannel"))
        channels[static_cast<std::size_t>(controllerxml::readChannelIndex(child))]->loadFromXml(child);
}

// The link goes one way: c itself is not changed, and null removes the link.
void Controller::setLinkedController(Controller* c) { linkedController = c; }

Controller* Controller::getLinkedController() { return linkedController; }

void Controller::setLinkDelayTracking(bool on) { linkDelayTracking = on; }

bool Controller::getLinkDelayTracking() { return linkDelayTracking; }
