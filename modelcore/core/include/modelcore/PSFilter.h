#pragma once

#include <modelcore/FilterBase.h>

class Channel;

// One of the five parametric filters of a controller channel: a peaking filter, or a high shelf
// on the "Shelf" row of the Q table; gain -30 to +15 dB.
class PSFilter : public FilterBase {
public:
    // The channel the filter belongs to; not owned.
    Channel* channel;
    // Row of CtrlQTable.
    int qIndex = 0;
    // 0..4, the filter's place in its channel.
    int filterIndex;

    PSFilter(Controller* controller, Channel* channel, int filterIndex);
    ~PSFilter() override;

    // Copies the settings (enabled, gain, centre row, Q row), never the transfer function.
    PSFilter& operator=(PSFilter& other);
    void calcHOfF() override;
    // Clamped to -30..+15 dB.
    void incGain(int steps) override;
    void incCutOffFreq(int steps) override;
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;

    // Steps of one Q row, passing over rows that hold no usable Q.
    void incQ(int steps);
};
