#pragma once

#include <glyphdraw/ShapeBase.h>

#include <memory>
#include <string>
#include <vector>

// Every cabinet profile, flying grid and lifting bar of the drawing library, each on a labelled
// panel of its own with the side views' top ruler and background grid, drawn through the shape
// tree. Panels stand in rows of `columns`; their size and text scale with the resolution.
class RiggingPartsSheet {
public:
    static constexpr int columns = 6;
    // Panel size at 96 dpi, pixels.
    static constexpr int panelWidth = 320;
    static constexpr int panelHeight = 200;
    static constexpr int minDpi = 24;
    static constexpr int maxDpi = 600;

    // One panel: the part it shows and where it stands on the sheet.
    struct Panel;

    // `dpi` within minDpi … maxDpi.
    explicit RiggingPartsSheet(int dpi);
    ~RiggingPartsSheet();
    RiggingPartsSheet(const RiggingPartsSheet&) = delete;
    RiggingPartsSheet& operator=(const RiggingPartsSheet&) = delete;

    int dpi() const { return dpi_; }
    int width() const;
    int height() const;
    int panelCount() const { return static_cast<int>(panels_.size()); }
    // The class name each panel is labelled with, in sheet order.
    std::vector<std::string> labels() const;
    // The rectangle of panel i on the sheet: left, top, width, height in pixels.
    void panelRect(int i, int& left, int& top, int& width, int& height) const;

    // Sizes the context's bitmap to the sheet, clears it, sets its font to the sheet's resolution
    // and draws every panel through its tree, in the units SiToImperialConst selects.
    void draw(ShapeBase::Context& context);

private:
    int dpi_;
    std::vector<std::unique_ptr<Panel>> panels_;
};
