#pragma once

#include <modelcore/FilterBase.h>

// The delay of a controller channel.
class TimeDelay : public FilterBase {
public:
    // Seconds.
    double delay = 0.0;
    // Set by the controller window; not saved.
    bool locked = false;
    // Channel (0..5) of the same controller whose delay changes this one follows; -1 none.
    int link = -1;

    explicit TimeDelay(const Controller* controller);
    ~TimeDelay() override;

    // Copies the settings (enabled, gain, row, delay), never the transfer function.
    TimeDelay& operator=(TimeDelay& other);
    void calcHOfF() override;
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;
};
