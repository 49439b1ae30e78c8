#include <chartgen/SPLGraph.h>

#include <chartgen/ChartgenE.h>

#include "SceneTextures.h"

#include <acoucalc/DataProc.h>
#include <acoucalc/PlaneData.h>
#include <orbscene/Texture.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A texture side the picture aims at: fine enough to look smooth, small enough to keep the project
// file (which stores every result texture pixel by pixel) moderate.
constexpr int targetSide = 64;

// Cells along one side of the grid from its span and spacing, or 0 when the fields describe none.
long long cellsAlong(double span, double resolution)
{
    if (!std::isfinite(span) || span < 0.0)
        return 0;
    double steps = std::round(span / resolution);
    if (!(steps >= 0.0) || steps >= SPLGraph::maxCells)
        return 0;
    return static_cast<long long>(steps) + 1;
}

} // namespace

void SPLGraph::setAmpLimits(double min, double max)
{
    minAmpl = min;
    maxAmpl = max;
}

int SPLGraph::texelsPerCell(int cellsU, int cellsV)
{
    int cells = std::max({cellsU, cellsV, 1});
    int k = std::max(targetSide / cells, 1);
    if (k % 2 == 0)
        --k;
    return k;
}

void SPLGraph::makeTexture(PlaneData& plane)
{
    const double r = plane.resolution;
    if (!std::isfinite(r) || r <= 0.0)
        throw ChartgenE("SPL texture: grid spacing " + chartgen::numberText(r) +
                        " m is not a positive distance");
    const long long nU = cellsAlong(plane.spanU, r);
    const long long nV = cellsAlong(plane.spanV, r);
    using chartgen::numberText;
    if (nU == 0)
        throw ChartgenE("SPL texture: span " + numberText(plane.spanU) + " m at spacing " + numberText(r) +
                        " m gives no drawable grid along U");
    if (nV == 0)
        throw ChartgenE("SPL texture: span " + numberText(plane.spanV) + " m at spacing " + numberText(r) +
                        " m gives no drawable grid along V");

    const int k = texelsPerCell(static_cast<int>(nU), static_cast<int>(nV));
    const int width = static_cast<int>(nU) * k;
    const int height = static_cast<int>(nV) * k;

    // A cell's level, NaN where the plane has none (no level, or beyond the values given).
    const std::vector<double>& values = plane.splValues;
    auto level = [&](long long i, long long j) {
        std::size_t at = static_cast<std::size_t>(j * nU + i);
        if (at >= values.size() || !DataProc::hasLevel(values[at]))
            return std::nan("");
        return values[at];
    };

    TextureList& list = chartgen::sceneTextureList("SPL texture");
    Texture* texture = list.createTexture();
    if (texture == nullptr)
        throw ChartgenE("SPL texture: the scene's texture list takes no more textures");
    if (texture->setTextureDataParms(width, height) != 0) {
        list.deleteTexture(texture);
        throw ChartgenE("SPL texture of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels cannot be made");
    }

    // Where texel t falls along an axis of n cells: the cells either side of it, how far it is from
    // the first, and the nearest. Cell c's centre texel lands exactly on c.
    struct Along {
        long long lo, hi, nearest;
        double t;
    };
    auto along = [k](int texel, long long n) {
        const double g = (texel + 0.5) / k - 0.5;
        Along a;
        a.lo = std::clamp<long long>(static_cast<long long>(std::floor(g)), 0, n - 1);
        a.hi = std::min(a.lo + 1, n - 1);
        a.t = std::clamp(g - static_cast<double>(a.lo), 0.0, 1.0);
        a.nearest = std::clamp<long long>(std::llround(g), 0, n - 1);
        return a;
    };
    for (int y = 0; y < height; ++y) {
        const Along v = along(y, nV);
        const long long j0 = v.lo, j1 = v.hi, jn = v.nearest;
        const double ty = v.t;
        for (int x = 0; x < width; ++x) {
            const Along u = along(x, nU);
            const long long i0 = u.lo, i1 = u.hi, in = u.nearest;
            const double tx = u.t;

            double spl = std::nan("");
            if (!std::isnan(level(in, jn))) {
                // Between cell centres the level is interpolated over the neighbours that have one.
                const double corner[4] = {level(i0, j0), level(i1, j0), level(i0, j1), level(i1, j1)};
                const double weight[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
                double sum = 0.0;
                double weights = 0.0;
                for (int c = 0; c < 4; ++c) {
                    if (std::isnan(corner[c]) || weight[c] <= 0.0)
                        continue;
                    sum += corner[c] * weight[c];
                    weights += weight[c];
                }
                spl = weights > 0.0 ? sum / weights : level(in, jn);
            }
            double red = 0.0;
            double green = 0.0;
            double blue = 0.0;
            splToRGB(relativeLevel(spl, minAmpl, maxAmpl), red, green, blue);
            texture->setPixel(x, y, static_cast<char>(std::lround(red)), static_cast<char>(std::lround(green)),
                              static_cast<char>(std::lround(blue)), static_cast<char>(255));
        }
    }
    texture->generate();
    plane.texture = texture;
}
