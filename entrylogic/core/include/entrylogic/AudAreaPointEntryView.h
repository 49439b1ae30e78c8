#pragma once

#include <basetools/Str2NumVal.h>

#include <string>

// The presenter of the corners of the selected polygonal audience area: adds, removes and selects
// them and moves the selected one. Polygons exist in 3D projects only, so every operation refuses
// in a 2D project.
class AudAreaPointEntryView : public Str2NumVal {
public:
    AudAreaPointEntryView();
    virtual ~AudAreaPointEntryView();

    void add();
    void deletePoint();
    void select(int index);
    void setX(std::string text);
    void setY(std::string text);
    void setZ(std::string text);
};
