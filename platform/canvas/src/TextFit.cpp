#include <canvas/TCanvas.h>
#include <canvas/TextFit.h>

#include "Fonts.h"

std::string fittedText(const TCanvas& canvas, const std::string& text, int width)
{
    if (canvas.TextWidth(text) <= width)
        return text;
    static const std::string ellipsis = "\xE2\x80\xA6";
    // Cut in whole UTF-8 characters of the text as the canvas reads it.
    const std::string utf8 = canvas::toUtf8(text);
    std::string kept = utf8;
    while (!kept.empty()) {
        std::size_t end = kept.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80)
            --end;
        kept.erase(end);
        while (!kept.empty() && kept.back() == ' ')
            kept.pop_back();
        if (canvas.TextWidth(kept + ellipsis) <= width)
            return kept + ellipsis;
    }
    return canvas.TextWidth(ellipsis) <= width ? ellipsis : std::string();
}
