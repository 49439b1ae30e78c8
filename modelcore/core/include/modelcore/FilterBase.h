#pragma once

#include <libxml/tree.h>

#include <complex>
#include <string>
#include <vector>

class Controller;

// One stage of a controller output channel (filter, delay, or the channel itself): its settings
// and its complex transfer function on the patch configuration's current frequency range.
class FilterBase {
public:
    // The owning controller; through its patch configuration a filter reaches the frequency range
    // and the configuration's modified mark. Not owned.
    const Controller* controller;
    bool enabled = false;
    // dB.
    double gain = 0.0;
    // H at each point of the current range; empty until the first calculation.
    std::vector<std::complex<double>> transFunc;
    // The owning patch configuration's range members, so every filter sees the latest range.
    int* firstFreqIndex = nullptr;
    int* lastFreqIndex = nullptr;
    // Row of Ctrl36CenterFreqTable.
    int cutOffFreqIndex = 0;
    std::string xmlName;

    explicit FilterBase(const Controller* controller);
    FilterBase(const Controller* controller, const char* xmlName);
    FilterBase(const FilterBase&) = delete;

    virtual ~FilterBase();
    // Copies only the transfer function, resized to the other's length.
    virtual FilterBase& operator=(FilterBase& other);
    // The element-wise product of the two transfer functions, formed in the one shared product
    // scratch and valid until the next product. Not re-entrant: GUI thread only.
    virtual FilterBase& operator*(FilterBase& other);
    virtual void calcHOfF();
    // Steps of 0.1 dB.
    virtual void incGain(int steps);
    // Steps of one table row; a step that would leave the table is ignored.
    virtual void incCutOffFreq(int steps);
    virtual void setEnabled(bool on);
    // A new element named xmlName, owned by the caller.
    virtual xmlNode* createXmlNode();
    // Missing or unreadable attributes keep their values; the row index is brought within its table.
    virtual void loadFromXml(xmlNode* node);

    // The shared product scratch (the object that operator* returns).
    static FilterBase& productScratch();

protected:
    // The number of points of the current range, 0 when there is none.
    int pointCount() const;
    // The frequency of point i of the current range, Hz.
    double pointFrequency(int i) const;
    // The angular frequency of point i, rad/s.
    double pointOmega(int i) const;
    // The angular frequency of the cut-off row, rad/s.
    double cutOffOmega() const;
    // Resizes transFunc to the current range's point count.
    void resizeToRange();
    // transFunc over the current range for the crossover slope both pass filters share: two cascaded
    // second-order Butterworth sections at the cut-off row, high- or low-pass; all ones when disabled.
    void calcCascadedButterworth(bool highPass);
    // The patch configuration's modified mark, if the filter has one.
    void markModified() const;
};
