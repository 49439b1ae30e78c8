#pragma once

#include <modelcore/AudienceArea.h>

#include <orbscene/Entity.h>

#include <libxml/tree.h>

#include <string>

// The venue's audience areas: adds, removes and selects them, keeps their combined extent and
// tells the parts that depend on the areas' geometry after every change.
class AudAreas : public Entity {
public:
    AudienceArea* selected = nullptr;
    std::string xmlName = "AudAreas";
    bool highlighting = false;
    bool visible = true;
    // Extent of the enabled areas' corners, metres.
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;

    AudAreas();
    ~AudAreas() override;
    AudAreas(const AudAreas&) = delete;
    AudAreas& operator=(const AudAreas&) = delete;

    using Entity::createXmlNode;
    using Entity::loadFromXml;

    void hideEverything() override;
    void showEverything() override;
    virtual void getPlanesBoudaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                    double& zMax);
    virtual xmlNode* createXmlNode();
    virtual void loadFromXml(xmlNode* node);

    int size();
    AudienceArea* at(int i);
    int getSelectedIndex();
    void addSimple();
    void addSimple(double x, double z, double length, double height);
    void addComplex();
    void remove();
    void clearAll();
    void select(int i);
    void setHighlighting(bool on);
    bool getHighlighting();
    void setAreaTransparency(double alpha);
    void geometryChanged();
    void calculatePlanesBoundaries();
    bool getVisible();
    void refresh();

private:
    void add(AudienceArea* area);
};
