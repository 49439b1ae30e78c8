#pragma once

#include <modelcore/NormalSplDist.h>
#include <modelcore/VerticalSplDist.h>

class SpeakerGroup;
class SplDistributions;

// The single-frequency SPL of one speaker group on its vertical plane, with memories A, B, C.
class NormalVerticalSplDist : public NormalSplDist, public VerticalSplDist {
public:
    NormalVerticalSplDist(SpeakerGroup* group, SplDistributions* manager);
    ~NormalVerticalSplDist() override = default;

    void clearCurrent() override;
    void refresh() override;
    void clearMemory(int memory) override;
    // The "VerticalSPL" element inside its group's element.
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;

    void copyToMemory(int memory);
    void showMemory(int memory);
};
