#pragma once

#include <modelcore/Channel.h>

#include <libxml/tree.h>

#include <vector>

class PatchConf;

// A speaker controller of a patch configuration: six output channels.
class Controller {
public:
    // The owning configuration; given at construction, before the channels are built.
    PatchConf* patchConf;
    // The six embedded channels in order; always six entries.
    std::vector<Channel*> channels;
    // The channels themselves, owned; channel i has channelIndex i.
    Channel embeddedChannels[6];
    // Position in the configuration, 0..2, set by PatchConf::setCtrlNo.
    int index = 0;
    // A controller of another configuration this one is linked with; not owned.
    Controller* linkedController = nullptr;
    // Whether the linked controllers' delays track each other.
    bool linkDelayTracking = false;

    explicit Controller(PatchConf* patchConf);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller();

    // The element "Controller" with "controllerIndex" and one "ControllerChannel" per channel.
    virtual xmlNode* createXmlNode();
    // Loads every "ControllerChannel" child into the channel its "channelIndex" names. Throws
    // ProjectLoadE, before changing anything, for a child whose "channelIndex" is missing, unreadable
    // or outside 0..5, or whose own children are bad (see Channel::loadFromXml).
    virtual void loadFromXml(xmlNode* node);

    void setLinkedController(Controller* c);
    Controller* getLinkedController();
    void setLinkDelayTracking(bool on);
    bool getLinkDelayTracking();
};
