#pragma once

#include <modelcore/AudienceArea.h>

#include <libxml/tree.h>

// A rectangular audience area (floor, rake or balcony): a position, a length rising by a height,
// a width and a turn about the vertical axis; the only kind in 2D sections.
class SimpleAudArea : public AudienceArea {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double length = 30.0;
    double height = 10.0;
    double width = 30.0;
    // Degrees about the vertical axis.
    double rotAngle = 0.0;

    SimpleAudArea();
    SimpleAudArea(double x, double y, double z, double length, double height, double width, double rotAngle);

    // The setters of the place, the sizes and the turn refuse (UserInputE) a value whose corners would lie
    // beyond the distance range, and change nothing; the file's reader refuses them too.

    using AudienceArea::createXmlNode;
    using AudienceArea::loadFromXml;

    void init() override;
    void setX(double v) override;
    double getX() override;
    void setY(double v) override;
    double getY() override;
    void setZ(double v) override;
    double getZ() override;
    void setHeight(double v) override;
    double getHeight() override;
    void setLength(double v) override;
    double getLength() override;
    void setRotAngle(double v) override;
    double getRotAngle() override;
    void setWidth(double v) override;
    double getWidth() override;
    void offsetBy(double dx, double dy, double dz) override;
    int whichType() override;
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;

    void positionVertexes();

private:
    // Turns the scene object about the vertical axis to rotAngle, absolutely.
    void turnToAngle();
    // Throws UserInputE when the rectangle with `field` set to `value` would reach beyond the range.
    void refuseBeyondDistanceLimit(double SimpleAudArea::*field, double value);
};
