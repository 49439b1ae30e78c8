#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <string>
#include <vector>

class AudienceArea;
class ComplexAudArea;
class SimpleAudArea;

// The block of one rectangular audience area: its number and state (2D) or name (3D), its sides,
// rotation, position and ear height.
class SimpleAudAreaPrnWdg : public PrintingWdgBase {
public:
    static constexpr const char* planeText = "Plane";
    static constexpr const char* enabledText = "Enabled";
    static constexpr const char* disabledText = "Disabled";
    static constexpr const char* lengthText = "Length:";
    static constexpr const char* widthText = "Width:";
    static constexpr const char* heightText = "Height:";
    static constexpr const char* rotationText = "Rotation:";
    static constexpr const char* distText = "Dist:";
    static constexpr const char* elevText = "Elev:";
    static constexpr const char* xText = "X:";
    static constexpr const char* yText = "Y:";
    static constexpr const char* zText = "Z:";
    static constexpr const char* earHeightText = "Ear height:";

    SimpleAudAreaPrnWdg();
    ~SimpleAudAreaPrnWdg() override;

    // Takes the area's texts and its place in the venue's list (kept when it is not listed).
    void setBoSimpleAudArea(SimpleAudArea* area);
    // Layout from the target canvas's font: 8 lines high in a 2D project, 11 in a 3D one; wider
    // than its sample where a bound name or value needs it.
    void measure();
    // Title "Plane <n>", six rows (2D) or nine (3D), and the frame.
    void draw() override;

private:
    std::vector<WdgVar> blockRows() const;

    bool enabled = false;
    int areaIndex = 0;
    std::string name;
    std::string length;
    std::string areaWidth;
    std::string areaHeight;
    std::string rotation;
    std::string x;
    std::string y;
    std::string z;
    std::string earHeight;
};

// The block of one polygonal audience area in a 3D project: its number, name and ear height and
// the table of its first ten corner points. In a 2D project it prints nothing.
class ComplexAudAreaPrnWdg : public PrintingWdgBase {
public:
    // One corner point's coordinates as printed.
    struct TableRow {
        std::string x;
        std::string y;
        std::string z;
    };
    // Corner points a block has room for.
    static constexpr int tableRows = 10;

    ComplexAudAreaPrnWdg();
    ~ComplexAudAreaPrnWdg() override;

    void setBoComplexAudArea(ComplexAudArea* area);
    // Layout from the target canvas's font: 14.2 lines high whatever the number of points; wider
    // than its sample where a bound name needs it.
    void measure();
    void draw() override;
    // The headings on the fourth text line and a line per point below, at most ten.
    virtual void drawTable();

private:
    std::vector<WdgVar> blockRows() const;

    std::string name;
    int areaIndex = 0;
    std::string earHeight;
    std::string xHeading = " X";
    std::string yHeading = " Y";
    std::string zHeading = " Z";
    std::vector<TableRow> points;
    int tableX = 0;
    int tableTopY = 0;
    int columnWidth = 0;
};

// The block of one audience area as the pages hold it: the rectangular or the polygonal block,
// whichever matches the area bound last, with this block's own place on the page.
class AudienceAreaPrnWdg : public PrintingWdgBase {
public:
    AudienceAreaPrnWdg();
    ~AudienceAreaPrnWdg() override;

    // A rectangular area (type 0) goes to the rectangular block, any other to the polygonal one;
    // a null area changes nothing.
    void setBoAudArea(AudienceArea* area);
    // Measures both blocks on this block's target; needs no binding.
    void measure();
    // The size of the block in use, and the width that holds its texts whole.
    int getHeight() const;
    int getWidth() const;
    int getWholeWidth() const;
    // Sizes go to the block in use at the time of the call.
    void setHeight(int height) override;
    void setWidth(int width) override;
    // The block in use, drawn at this block's top and left.
    void draw() override;

    // The block in use, and whether it is the rectangle's.
    const PrintingWdgBase& inUse() const { return active(); }
    bool rectangleInUse() const { return simpleActive; }

private:
    PrintingWdgBase& active();
    const PrintingWdgBase& active() const;

    SimpleAudAreaPrnWdg simpleWdg;
    ComplexAudAreaPrnWdg complexWdg;
    bool simpleActive = true;
};
