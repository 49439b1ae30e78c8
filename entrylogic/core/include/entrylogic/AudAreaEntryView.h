#pragma once

#include <entrylogic/AudAreaPointEntryView.h>

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <string>
#include <vector>

// The presenter of the host's audience-area panel: adds, deletes and selects the venue's areas,
// edits the selected one and reads its values back as the panel shows them. It holds no state:
// every call works on the venue's areas and their selection as they are.
class AudAreaEntryView : public Str2NumVal, public NumVal2Str {
public:
    // The corners of the selected polygon.
    AudAreaPointEntryView audAreaPointEntryView;

    AudAreaEntryView();
    virtual ~AudAreaEntryView();

    void addSimple();
    void addComplex();
    // Asks the host first; deletes on OK.
    void deleteArea();
    void select(int index);
    // The planes of a 2D project are the model's own.
    void create2DDefaultPlanes();

    // The selected rectangle's geometry, metres (degrees for the rotation).
    void setX(std::string text);
    void setY(std::string text);
    void setZ(std::string text);
    void setLength(std::string text);
    void setHeight(std::string text);
    void setWidth(std::string text);
    void setRotationAng(std::string text);

    // Type 0 is the custom offset in the text, 1 seated, 2 standing (the text is not read then).
    void setEarHightPlaneOffset(int type, std::string offset);
    void setName(std::string name);
    void setColor(unsigned int color);
    void setAreaHighligthing(bool on);
    // In a 2D project also keeps the first speaker group's coverage start on a plane that is on.
    void setEnabled(bool enabled);

    // The getters fill their outputs only when their conditions hold.
    void getAudAreaList(std::vector<std::string>& names);
    void getAudAreaSel2D(int& index, bool& enabled, std::string& length, std::string& height, std::string& x,
                         std::string& z, int& earPlaneType, std::string& earPlaneOffset);
    void getAudAreaSel3D(int& index, std::string& name, int& earPlaneType, std::string& earPlaneOffset, int& kind,
                         unsigned int& color, std::string& x, std::string& y, std::string& z, std::string& length,
                         std::string& width, std::string& height, std::string& rotation,
                         std::vector<std::string>& pointsX, std::vector<std::string>& pointsY,
                         std::vector<std::string>& pointsZ, int& selectedPoint);
    void getAudAreaPointSel(int& index, std::string& x, std::string& y, std::string& z);
};
