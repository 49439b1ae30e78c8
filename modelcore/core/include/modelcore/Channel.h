#pragma once

#include <modelcore/FilterBase.h>
#include <modelcore/HPFilter.h>
#include <modelcore/LPFilter.h>
#include <modelcore/PSFilter.h>
#include <modelcore/TimeDelay.h>

#include <vector>

// One of the six output channels of a speaker controller: its filter chain, gain and gain trim;
// its product is the drive signal of the amplifiers connected to it. The inherited `enabled`
// switches the channel, `gain` is the channel gain (dB) and `transFunc` holds the product.
class Channel : public FilterBase {
public:
    // dB, -6.0 to +6.0.
    double gainTrim = 0.0;
    // 0..5, set by the controller.
    int channelIndex;
    LPFilter lpFilter;
    HPFilter hpFilter;
    // filterIndex 0..4.
    PSFilter psFilters[5];
    TimeDelay timeDelay;
    // The five parametric filters in filterIndex order.
    std::vector<PSFilter*> psFilterList;

    Channel(Controller* controller, int channelIndex);
    ~Channel() override;

    // As the base: copies only the transfer function.
    FilterBase& operator=(FilterBase& other) override;
    // The product of the filters times the gains on the current range; a disabled channel is silent.
    void calcHOfF() override;
    xmlNode* createXmlNode() override;
    // Loads the channel's attributes and filter children. Throws ProjectLoadE, before changing
    // anything, for a "PSFilter" child without a "filterIndex" of "0" to "4" or a "TimeDelay"
    // child with a "link" outside -1..5.
    void loadFromXml(xmlNode* node) override;
    // Copies gains, switch and every filter's settings; not the index or the transfer function.
    virtual Channel& operator=(Channel& other);

    // Steps of 0.1 dB, clamped to -6..+6 dB.
    void incGainTrim(int steps);
};
