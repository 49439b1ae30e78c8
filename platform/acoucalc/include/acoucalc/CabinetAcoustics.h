#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The measured behaviour of one cabinet type, read from its acoustic data file: per section the
// on-axis response at 1 m for a unit input over the engine's frequency grid, and the directivity
// over azimuth and polar angle at some of the grid's rows. The format is in data/acoustics/README.md.
class CabinetAcoustics {
public:
    // Largest file read (bytes) and largest angle grids, so a bad file can not make us allocate much.
    static constexpr std::size_t maxFileBytes = 16u << 20;
    static constexpr int maxSections = 16;
    static constexpr int maxPhi = 361;
    static constexpr int maxTheta = 181;
    // Largest distance of a section's acoustic centre from the cabinet's reference point (metres).
    static constexpr double maxOffset = 5.0;

    // One radiating section of the cabinet.
    struct Section {
        std::string name;
        // Acoustic centre in the cabinet's frame (metres): x forward, y left, z up.
        double position[3] = {0.0, 0.0, 0.0};
        // Per grid row: on-axis pressure (Pa) at 1 m for a unit input, with its phase.
        std::vector<std::complex<double>> response;
        // Grid rows at which the directivity is stored, ascending.
        std::vector<int> directivityRows;
        // Per stored row, theta row (0 .. 180 degrees), phi column (-180 .. 180 degrees): signed
        // pressure relative to on-axis.
        std::vector<float> directivity;
    };

    // Reads and checks a file; AcousticDataE naming file and line when it can not be used.
    static std::shared_ptr<const CabinetAcoustics> load(const std::string& path);
    // The same from text already in memory; `path` only names it in messages.
    static std::shared_ptr<const CabinetAcoustics> parse(const std::string& text, const std::string& path);

    const std::string& cabinetName() const { return name; }
    const std::vector<Section>& sections() const { return sectionList; }
    int phiCount() const { return nPhi; }
    int thetaCount() const { return nTheta; }

    // Where a direction falls in the angle grid: the first of its four neighbours (the others are
    // the next column and the same two a row on) and the weights of the four.
    struct AngleCell {
        int index;
        int stride;
        double weight[4];
    };
    // Degrees in the cabinet's frame; phi any value, theta clamped to 0 .. 180, an angle that is
    // not a number taken as phi 0 or theta 90.
    AngleCell cellFor(double phiDeg, double thetaDeg) const
    {
        if (!std::isfinite(phiDeg))
            phiDeg = 0.0;
        if (!std::isfinite(thetaDeg))
            thetaDeg = 90.0;
        return finiteCellFor(phiDeg, thetaDeg);
    }
    // The same for angles known to be finite, as the engine has them once it checked its input.
    // Inline: the engine asks it for every source and point.
    AngleCell finiteCellFor(double phiDeg, double thetaDeg) const
    {
        // The remainder is exact: a value already in 0 .. 360 is its own, without the division.
        double p = phiDeg + 180.0;
        if (!(p >= 0.0 && p < 360.0)) {
            p = std::fmod(p, 360.0);
            if (p < 0.0)
                p += 360.0;
        }
        const double t = std::clamp(thetaDeg, 0.0, 180.0);
        const double pCells = p / pStep;
        const double tCells = t / tStep;
        const int p0 = std::min(static_cast<int>(pCells), nPhi - 2);
        const int t0 = std::min(static_cast<int>(tCells), nTheta - 2);
        const double fp = std::clamp(pCells - p0, 0.0, 1.0);
        const double ft = std::clamp(tCells - t0, 0.0, 1.0);
        return {t0 * nPhi + p0, nPhi, {(1.0 - ft) * (1.0 - fp), (1.0 - ft) * fp, ft * (1.0 - fp), ft * fp}};
    }
    // Where a grid row falls among a section's stored directivity rows: linear between the two
    // around it, the nearest beyond them.
    struct RowBlend {
        const float* lower;
        const float* upper;
        double weight; // of upper
    };
    RowBlend blendFor(std::size_t section, int gridRow) const;
    // The bilinear value of one stored directivity block in a cell.
    static double cellValue(const float* d, const AngleCell& cell)
    {
        const float* near = d + cell.index;
        const float* far = near + cell.stride;
#if defined(__SSE2__)
        // Each pair of neighbours converted and weighted at once, then added in the order below.
        auto pair = [](const float* v, const double* w) {
            const __m128 f = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v)));
            return _mm_mul_pd(_mm_loadu_pd(w), _mm_cvtps_pd(f));
        };
        const __m128d a = pair(near, cell.weight), b = pair(far, cell.weight + 2);
        return ((_mm_cvtsd_f64(a) + _mm_cvtsd_f64(_mm_unpackhi_pd(a, a))) + _mm_cvtsd_f64(b)) +
               _mm_cvtsd_f64(_mm_unpackhi_pd(b, b));
#else
        return cell.weight[0] * near[0] + cell.weight[1] * near[1] + cell.weight[2] * far[0] +
               cell.weight[3] * far[1];
#endif
    }
    // A row's directivity from its blocks' values in the cell and the upper block's weight.
    static double blended(double weight, double lower, double upper)
    {
        return weight == 0.0 ? lower : (1.0 - weight) * lower + weight * upper;
    }
    static double directivity(const RowBlend& b, const AngleCell& cell)
    {
        return b.weight == 0.0 ? cellValue(b.lower, cell)
                               : (1.0 - b.weight) * cellValue(b.lower, cell) + b.weight * cellValue(b.upper, cell);
    }
    // Directivity of a section at a grid row in a cell: bilinear in angle, blended in grid row.
    double directivity(std::size_t section, int gridRow, const AngleCell& cell) const
    {
        return directivity(blendFor(section, gridRow), cell);
    }
    double directivity(std::size_t section, int gridRow, double phiDeg, double thetaDeg) const
    {
        return directivity(section, gridRow, cellFor(phiDeg, thetaDeg));
    }

private:
    std::string name;
    std::vector<Section> sectionList;
    int nPhi = 0;
    int nTheta = 0;
    // Degrees between neighbouring columns and rows.
    double pStep = 0.0;
    double tStep = 0.0;
};
