#include "../../core/src/AudAreaSupport.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

using audarea::forEachArea;

void AverageSplDist::calculate() {}

void AverageSplDist::clearCurrent()
{
    forEachArea([](AudienceArea* a) { a->clearCurrentAvrSPL(); });
}

xmlNode* AverageSplDist::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("AverageSplDist")));
    xmlSetIntProp(node.get(), "WeightingCurve", weightingCurve);
    return node.release();
}

void AverageSplDist::loadFromXml(xmlNode* node)
{
    int code = 0;
    try {
        code = xmlGetIntProp(node, "WeightingCurve");
    } catch (const XmlPropE&) {
        return;
    }
    if (code < -128 || code > 127)
        throw ProjectLoadE("The attribute \"WeightingCurve\" of element \"AverageSplDist\" must lie between -128 and "
                           "127, not " + std::to_string(code) + ".");
    weightingCurve = static_cast<signed char>(code);
}

AverageSplDist2D::AverageSplDist2D(SplDistributions* o) { owner = o; }

void AverageSplDist2D::clearCurrent() {}

void AverageSplDist2D::showCurrent() {}

void AverageSplDist2D::showMem(int) {}

void AverageSplDist2D::hideMem(int) {}

void AverageSplDist2D::storeGraphInMemory(int) {}

void AverageSplDist2D::clearMemory(int) {}

AverageSplDist3D::AverageSplDist3D(SplDistributions* o) { owner = o; }

void AverageSplDist3D::storeGraphInMemory(int memory)
{
    switch (memory) {
    case 0: forEachArea([](AudienceArea* a) { a->copyCurrentAvrToMemory1(); }); break;
    case 1: forEachArea([](AudienceArea* a) { a->copyCurrentAvrToMemory2(); }); break;
    case 2: forEachArea([](AudienceArea* a) { a->copyCurrentAvrToMemory3(); }); break;
    default: break;
    }
}

void AverageSplDist3D::clearMemory(int memory)
{
    if (memory < 0 || memory > 2)
        return;
    forEachArea([memory](AudienceArea* a) { a->clearAvrMemmory(memory); });
}
