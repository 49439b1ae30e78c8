#include <canvas/TCanvas.h>
#include <canvas/TextFit.h>

#include "CanvasLog.h"
#include "Fonts.h"
#include "Image.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

const std::string ellipsis = "\xE2\x80\xA6";

// The prefixes a cut may keep: the text up to where its j-th character starts, for every character
// but the end, each without the blanks before its end. `ends[j]` is that prefix's length in bytes and
// `stop[j]` the pen stop where it ends; the prefixes grow with j, and so do their widths.
struct CutPlaces {
    std::vector<std::size_t> ends;
    std::vector<std::size_t> stop;
};

CutPlaces cutPlaces(const std::string& utf8)
{
    CutPlaces places;
    std::size_t kept = 0;
    std::size_t keptStop = 0;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            continue;
        if (i > 0 && utf8[i - 1] != ' ') {
            kept = i;
            keptStop = characters;
        }
        places.ends.push_back(kept);
        places.stop.push_back(keptStop);
        ++characters;
    }
    return places;
}

}  // namespace

// The widest prefix that fits with the ellipsis, as if the text were shortened a character at a
// time: found in one layout of the text, whose pen stops give every prefix's width, and checked with
// two measures of the canvas's own; should the layout and the measure ever disagree, by halving with
// the measure alone. Either way the work grows with the text's length, not with its square.
std::string fittedText(const TCanvas& canvas, const std::string& text, int width)
{
    std::lock_guard<std::recursive_mutex> lock(canvas.mutex);
    const canvas::FontInstance font(canvas.font);
    const std::string utf8 = canvas::toUtf8(text);
    const int whole = font.textWidth(utf8);
    if (whole <= width)
        return text;

    const CutPlaces places = cutPlaces(utf8);
    const auto fits = [&](std::ptrdiff_t j) {
        return font.textWidth(utf8.substr(0, places.ends[static_cast<std::size_t>(j)]) + ellipsis) <= width;
    };
    const auto count = static_cast<std::ptrdiff_t>(places.ends.size());
    // The longest cut that fits, -1 when not even the ellipsis does.
    std::ptrdiff_t cut = -1;
    const std::vector<canvas::PenStop> stops = font.penStops(utf8);
    const std::vector<canvas::PenStop> mark = font.penStops(ellipsis);
    bool found = false;
    if (stops.size() == places.ends.size() + 1 && mark.size() == 2) {
        const double markAdvance = mark.back().x;
        const auto predicted = [&](std::ptrdiff_t j) {
            return std::lround(stops[places.stop[static_cast<std::size_t>(j)]].x + markAdvance) <= width;
        };
        std::ptrdiff_t lo = -1, hi = count;
        while (hi - lo > 1) {
            const std::ptrdiff_t mid = lo + (hi - lo) / 2;
            (predicted(mid) ? lo : hi) = mid;
        }
        cut = lo;
        found = (cut < 0 || fits(cut)) && (cut + 1 >= count || !fits(cut + 1));
    }
    if (!found) {
        std::ptrdiff_t lo = -1, hi = count;
        while (hi - lo > 1) {
            const std::ptrdiff_t mid = lo + (hi - lo) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        cut = lo;
    }
    const std::string fitted =
        cut < 0 ? std::string() : utf8.substr(0, places.ends[static_cast<std::size_t>(cut)]) + ellipsis;
    if (canvas::logging::active())
        canvas::logging::addCut(&canvas, canvas.image.width(), canvas.image.height(), {fitted, whole});
    return fitted;
}
