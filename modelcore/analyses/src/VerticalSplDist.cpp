#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/VerticalSplDist.h>

VerticalSplDist::VerticalSplDist(SpeakerGroup* group) : spkGroup(group) {}

// The plane object comes with the vertical SPL calculation; until then there is nothing to turn.
void VerticalSplDist::align() {}

NormalVerticalSplDist::NormalVerticalSplDist(SpeakerGroup* group, SplDistributions* manager)
    : VerticalSplDist(group)
{
    SplDistributionBase::owner = manager;
}

void NormalVerticalSplDist::clearCurrent() {}

void NormalVerticalSplDist::refresh() {}

void NormalVerticalSplDist::clearMemory(int) {}

void NormalVerticalSplDist::copyToMemory(int) {}

// The planes and their values come with the vertical SPL calculation; until then the element
// carries none and loading one leaves the analysis empty.
xmlNode* NormalVerticalSplDist::createXmlNode()
{
    return xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("VerticalSPL"));
}

void NormalVerticalSplDist::loadFromXml(xmlNode*) {}

void NormalVerticalSplDist::showMemory(int) {}

AnimatedVerticalSplDist::AnimatedVerticalSplDist(SpeakerGroup* group, SplDistributions* manager)
    : VerticalSplDist(group)
{
    SplDistributionBase::owner = manager;
}

void AnimatedVerticalSplDist::clearCurrent() {}
