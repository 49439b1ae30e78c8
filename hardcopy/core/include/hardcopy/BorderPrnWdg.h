#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <string>

// The frame and header band of every page: a line round the page, the page's two label-and-value
// pairs, the owner line and the small logo in the top-right corner (scaled to the band's height,
// so that it stays out of the blocks below it), and optionally a line above a block at the bottom
// and one beside a block at the right. It measures and writes in the canvas's current font.
class BorderPrnWdg : public PrintingWdgBase {
public:
    // The fixed line in every header, just left of the logo.
    static constexpr const char* ownerLine = "Printed with Plenaro";
    // The logo's bitmap resource in this library.
    static constexpr const char* logoResource = "QB_LOGO_SMALL";
    // The text whose height sets the header band's.
    static constexpr const char* headerSample = "FFF0005R";

    BorderPrnWdg();
    ~BorderPrnWdg() override;

    void draw() override;

    // Distance in pixels from the bottom (right) edge of the optional horizontal (vertical) line;
    // 0 draws none.
    virtual void setBottomLineDist(int distance);
    virtual void setRightLineDist(int distance);
    // Height of "FFF0005R" on the target canvas in its current font, plus 4: the pages place their
    // content from here down; the header rule lies 2 pixels below. 0 without a target bitmap.
    virtual int getHeaderHeight();

    // The first pair starts at the left edge; the second starts half the slack after the first.
    void setTexts(std::string firstLabel, std::string firstValue, std::string secondLabel, std::string secondValue);

private:
    int bottomLineDist = 0;
    int rightLineDist = 0;
    std::string firstLabel;
    std::string firstValue;
    std::string secondLabel;
    std::string secondValue;
};
