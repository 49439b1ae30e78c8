#pragma once

#include <modelcore/AudienceArea.h>
#include <modelcore/CAAPoint.h>

#include <libxml/tree.h>

// A polygonal audience area: corners placed one by one, added, removed, selected and moved.
class ComplexAudArea : public AudienceArea {
public:
    // The selected corner, null when none.
    CAAPoint* selectedCorner = nullptr;

    ComplexAudArea();

    using AudienceArea::createXmlNode;
    using AudienceArea::loadFromXml;

    void init() override;
    CAAPoint* pointAt(int i) override;
    int pointsSize() override;
    void addPoint() override;
    void removePoint() override;
    void selectPoint(int i) override;
    CAAPoint* selectedPoint() override;
    void offsetBy(double dx, double dy, double dz) override;
    int whichType() override;
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;

    int getSelectedPointIndex();
};
