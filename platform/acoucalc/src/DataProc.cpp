#include <acoucalc/AcousticDataE.h>
#include <acoucalc/AirAcoustics.h>
#include <acoucalc/CabinetAcoustics.h>
#include <acoucalc/DataProc.h>

#include "Acoustics.h"
#include "MessageText.h"

#include <basetools/FrequencyTables.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

DataProc* dataProc = nullptr;

// Every section of a source (one ModuleData) is a directional point source at its acoustic centre, which
// the data file gives in the source's frame (the reference point when it gives none). The complex pressure
// at a point, per grid row f of the band:
//     p(f) = sum over sources and sections of
//            levelFactor · H_s(f) · R_s(f) · D_s(f, phi_s, theta_s) · e^(-alpha(f)·r_s) · e^(-j·k·r_s) / r_s
// with H_s the section's feed (SectionData), R_s its on-axis pressure at 1 m for a unit input, D_s its
// directivity at the point's angles seen from the section's centre, r_s the distance from it (at least
// 0.1 m), k = 2·pi·f/c with c from the record's temperature, and alpha the ISO 9613-1 absorption when
// meteoEnabled. The result is the power mean over the band, each row weighted by the share of the band it
// stands for (bandRowWeights) and by the weighting curve of a code: L = 10·log10(sum of s(f)·w(f)·|p(f)|^2 /
// (20 µPa)^2); where nothing sounds, DataProc::silentLevel.
// Each point is computed by the same code whatever thread takes it, so results do not depend on the
// thread count; the abort flag is read before every point, and the call throws DPCUserAbortedE only
// after the threads have ended, leaving the record's results as they were.

namespace {

using acoucalc_detail::kPi;
using acoucalc_detail::kRefPressure;
// Closer than this the point-source model means nothing; nearer points are taken as this far.
constexpr double kMinDistance = 0.1;
// The fixed range over which the spot frequency responses feed their sections.
constexpr double kSpotMinHz = 50.0;
constexpr double kSpotMaxHz = 20000.0;
// Points a worker takes at a time.
constexpr std::size_t kBlock = 64;

using cplx = std::complex<double>;

double gridHz(int row) { return Plenaro36CenterFreqTable[row].value; }

using acoucalc_detail::numberText;

// Power weight of a weighting-curve code at a frequency (IEC 61672 A and C curves).
double weightingPower(int code, double f)
{
    const double f2 = f * f;
    const double a = 20.6 * 20.6, b = 107.7 * 107.7, c = 737.9 * 737.9, d = 12194.0 * 12194.0;
    switch (code) {
    case DataProc::weightingFlat:
        return 1.0;
    case DataProc::weightingA: {
        const double ra = d * f2 * f2 / ((f2 + a) * std::sqrt((f2 + b) * (f2 + c)) * (f2 + d));
        return ra * ra * std::pow(10.0, 2.0 / 10.0);
    }
    case DataProc::weightingC: {
        const double rc = d * f2 / ((f2 + a) * (f2 + d));
        return rc * rc * std::pow(10.0, 0.062 / 10.0);
    }
    default:
        throw std::invalid_argument("Weighting-curve code " + std::to_string(code) +
                                    " is not known (-3 flat, -2 A, -1 C).");
    }
}

int weightingCode(double value)
{
    if (!std::isfinite(value) || value != std::floor(value) || value < -128.0 || value > 127.0)
        throw std::invalid_argument("Weighting-curve code " + numberText(value) +
                                    " is not known (-3 flat, -2 A, -1 C).");
    const int code = static_cast<int>(value);
    weightingPower(code, 1000.0);
    return code;
}

double levelOf(double meanSquare)
{
    if (!(meanSquare > 0.0))
        return DataProc::silentLevel;
    return std::max(DataProc::silentLevel, 10.0 * std::log10(meanSquare / (kRefPressure * kRefPressure)));
}

void checkAir(const CalculationsData& air)
{
    if (!std::isfinite(air.temperature) || air.temperature < -100.0 || air.temperature > 100.0)
        throw std::invalid_argument("Air temperature " + numberText(air.temperature) +
                                    " °C lies outside -100 .. 100 °C.");
    if (!air.meteoEnabled)
        return;
    if (!std::isfinite(air.relHumidity) || air.relHumidity < 0.0 || air.relHumidity > 100.0)
        throw std::invalid_argument("Relative humidity " + numberText(air.relHumidity) + " % lies outside 0 .. 100 %.");
    if (!std::isfinite(air.staticPressure) || air.staticPressure < 10.0 || air.staticPressure > 200.0)
        throw std::invalid_argument("Static pressure " + numberText(air.staticPressure) +
                                    " kPa lies outside 10 .. 200 kPa.");
}

// How each grid row of a calculation travels: wave number and amplitude loss per metre.
struct Propagation {
    std::vector<double> waveNumber;
    std::vector<double> lossNeperPerMetre;

    Propagation(const CalculationsData& air, int first, int last)
    {
        checkAir(air);
        const double c = airacoustics::speedOfSound(air.temperature);
        for (int row = first; row <= last; ++row) {
            waveNumber.push_back(2.0 * kPi * gridHz(row) / c);
            const double db = air.meteoEnabled ? airacoustics::absorptionDbPerMetre(gridHz(row), air.temperature,
                                                                                    air.relHumidity, air.staticPressure)
                                               : 0.0;
            lossNeperPerMetre.push_back(db * std::log(10.0) / 20.0);
        }
    }
};

// One source ready to sum: its data, the points seen from it, and per fed section the complex
// pressure at 1 m on axis for every row of the calculation, grouped by the sections' acoustic
// centres so that sections sharing one are placed once per point.
struct PreparedSource {
    const CabinetAcoustics* acoustics = nullptr;
    const std::vector<ModuleAngularData>* angular = nullptr;
    std::string label;
    struct Fed {
        std::vector<cplx> onAxis;
        std::vector<CabinetAcoustics::RowBlend> blend;
    };
    struct Emitter {
        double position[3];
        bool atReference;
        std::vector<Fed> fed;
    };
    std::vector<Emitter> emitters;
};

// The sources of a calculation and the sum of their pressures at a point.
class SoundField {
public:
    SoundField(AcousticDataCache& cache, const CalculationsData& air, int first, int last)
        : cache(cache), first(first), last(last), propagation(air, first, last)
    {
    }

    int rows() const { return last - first + 1; }
    int firstRow() const { return first; }

    void add(const ModuleData& m, const std::string& label, std::size_t points);

    // Complex pressure per row at point i (out holds rows() values).
    void pressureAt(std::size_t i, cplx* out) const;

private:
    AcousticDataCache& cache;
    int first;
    int last;
    Propagation propagation;
    std::vector<PreparedSource> sources;
    std::vector<std::shared_ptr<const CabinetAcoustics>> held;
};

// A calculation's result over its rows at one point: the power mean as a level, the weights summing
// to the mean's divisor already (bandRowWeights).
double bandLevel(const cplx* p, const std::vector<double>& weights)
{
    double sum = 0.0;
    for (std::size_t j = 0; j < weights.size(); ++j)
        sum += weights[j] * std::norm(p[j]);
    return levelOf(sum);
}

// The weight of each grid row first .. last in the mean power over the band loHz .. hiHz (edges in
// either order); they sum to 1. The mean is the band's integral over log frequency divided by its
// width: each row stands for the 1/36 octave around it, and between rows the power follows the
// parabola through the row and its two neighbours. So a row inside the band counts one share, an
// edge row the part of its 1/36 octave inside the band, and a dip between rows (two sources at a
// null) is integrated instead of being read at the rows alone. An edge weight the parabola would
// make negative is dropped, so a result never leaves the range of its rows' powers. A band without
// width is the power at its frequency, between the two rows around it.
std::vector<double> bandRowWeights(int first, int last, double loHz, double hiHz)
{
    const int n = last - first + 1;
    std::vector<double> w(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    if (n <= 0)
        return w;
    if (loHz > hiHz)
        std::swap(loHz, hiHz);
    // Positions in rows from `first`.
    const double lo = 36.0 * std::log2(loHz / gridHz(first)), hi = 36.0 * std::log2(hiHz / gridHz(first));
    if (n == 1) {
        w[0] = 1.0;
        return w;
    }
    if (!(hi - lo > 1e-9)) {
        const double x = std::clamp(lo, 0.0, static_cast<double>(n - 1));
        const int j = std::min(static_cast<int>(std::floor(x)), n - 2);
        w[static_cast<std::size_t>(j)] = 1.0 - (x - j);
        w[static_cast<std::size_t>(j + 1)] = x - j;
        return w;
    }
    for (int c = 0; c < n; ++c) {
        const double a = std::max(lo, c - 0.5), b = std::min(hi, c + 0.5);
        if (!(b > a))
            continue;
        if (n == 2) {
            // Two rows: the power runs straight from one to the other.
            const double a2 = a * a, b2 = b * b;
            w[0] += (b - a) - (b2 - a2) / 2.0;
            w[1] += (b2 - a2) / 2.0;
            continue;
        }
        // The parabola through rows m - 1, m, m + 1, with m the row itself or, at the ends of the run,
        // its neighbour; z is the position relative to m.
        const int m = std::clamp(c, 1, n - 2);
        const double za = a - m, zb = b - m;
        auto integral = [&](double (*f)(double)) { return f(zb) - f(za); };
        w[static_cast<std::size_t>(m - 1)] += integral([](double z) { return z * z * z / 6.0 - z * z / 4.0; });
        w[static_cast<std::size_t>(m)] += integral([](double z) { return z - z * z * z / 3.0; });
        w[static_cast<std::size_t>(m + 1)] += integral([](double z) { return z * z * z / 6.0 + z * z / 4.0; });
    }
    double sum = 0.0;
    for (double& v : w) {
        v = std::max(v, 0.0);
        sum += v;
    }
    for (double& v : w)
        v = sum > 0.0 ? v / sum : 1.0 / n;
    return w;
}

// Runs work(i) for every point, spread over the threads, checking the abort flag before each.
void runPoints(std::size_t n, unsigned threads, const std::atomic<bool>& abortRequested,
               const std::function<void(std::size_t)>& hook, const std::function<void(std::size_t)>& work)
{
    if (abortRequested.load())
        throw DPCUserAbortedE();
    unsigned count = threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    count = static_cast<unsigned>(std::min<std::size_t>(count, std::max<std::size_t>(1, (n + kBlock - 1) / kBlock)));

    std::atomic<std::size_t> nextBlock{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> aborted{false};
    std::mutex errorLock;
    std::exception_ptr error;
    auto worker = [&] {
        try {
            for (;;) {
                const std::size_t begin = nextBlock.fetch_add(1) * kBlock;
                if (begin >= n)
                    return;
                const std::size_t end = std::min(n, begin + kBlock);
                for (std::size_t i = begin; i < end; ++i) {
                    if (stop.load(std::memory_order_relaxed))
                        return;
                    if (abortRequested.load(std::memory_order_relaxed)) {
                        aborted = true;
                        stop = true;
                        return;
                    }
                    work(i);
                    if (hook)
                        hook(i);
                }
            }
        } catch (...) {
            std::lock_guard<std::mutex> g(errorLock);
            if (!error)
                error = std::current_exception();
            stop = true;
        }
    };
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 1; t < count; ++t)
            pool.emplace_back(worker);
        worker();
    }
    if (error)
        std::rethrow_exception(error);
    if (aborted)
        throw DPCUserAbortedE();
}

} // namespace

// The acoustic data files read so far, by path.
class AcousticDataCache {
public:
    std::shared_ptr<const CabinetAcoustics> get(const std::string& path)
    {
        auto it = files.find(path);
        if (it != files.end())
            return it->second;
        auto data = CabinetAcoustics::load(path);
        files.emplace(path, data);
        return data;
    }
    void clear() { files.clear(); }

private:
    std::map<std::string, std::shared_ptr<const CabinetAcoustics>> files;
};

namespace {

void SoundField::add(const ModuleData& m, const std::string& label, std::size_t points)
{
    if (m.angular.size() != points)
        throw std::invalid_argument(label + " sees " + std::to_string(m.angular.size()) + " points, the others " +
                                    std::to_string(points) + ".");
    if (!std::isfinite(m.levelFactor))
        throw std::invalid_argument(label + " has no finite level factor.");
    bool anyFed = false;
    for (const SectionData& s : m.sections)
        anyFed = anyFed || !s.magnitude.empty() || !s.phase.empty();
    if (!anyFed)
        return;
    if (m.dataFilePath.empty())
        throw AcousticDataE(label + " names no acoustic data file.");
    auto data = cache.get(m.dataFilePath);
    if (m.sections.size() > data->sections().size())
        throw std::invalid_argument(label + " feeds " + std::to_string(m.sections.size()) +
                                    " sections, its data file \"" + m.dataFilePath + "\" holds " +
                                    std::to_string(data->sections().size()) + ".");
    PreparedSource src;
    src.acoustics = data.get();
    src.angular = &m.angular;
    src.label = label;
    const std::size_t n = static_cast<std::size_t>(rows());
    for (std::size_t s = 0; s < m.sections.size(); ++s) {
        const SectionData& sd = m.sections[s];
        if (sd.magnitude.empty() && sd.phase.empty())
            continue;
        if (sd.magnitude.size() != n || sd.phase.size() != n)
            throw std::invalid_argument(
                label + ", section " + std::to_string(s) + ": the feed holds " + std::to_string(sd.magnitude.size()) +
                " magnitudes and " + std::to_string(sd.phase.size()) + " phases for the " + std::to_string(n) +
                " frequencies of grid rows " + std::to_string(first) + " .. " + std::to_string(last) + ".");
        PreparedSource::Fed fed;
        bool silent = true;
        for (std::size_t j = 0; j < n; ++j) {
            if (!std::isfinite(sd.magnitude[j]) || !std::isfinite(sd.phase[j]))
                throw std::invalid_argument(label + ", section " + std::to_string(s) + ": the feed is not finite.");
            const cplx h = std::polar(sd.magnitude[j], sd.phase[j] * kPi / 180.0);
            fed.onAxis.push_back(m.levelFactor * h * data->sections()[s].response[static_cast<std::size_t>(first) + j]);
            fed.blend.push_back(data->blendFor(s, first + static_cast<int>(j)));
            silent = silent && sd.magnitude[j] == 0.0;
        }
        if (silent)
            continue;
        const double* pos = data->sections()[s].position;
        auto same = [&](const PreparedSource::Emitter& e) {
            return e.position[0] == pos[0] && e.position[1] == pos[1] && e.position[2] == pos[2];
        };
        auto it = std::find_if(src.emitters.begin(), src.emitters.end(), same);
        if (it == src.emitters.end()) {
            src.emitters.push_back({{pos[0], pos[1], pos[2]}, pos[0] == 0.0 && pos[1] == 0.0 && pos[2] == 0.0, {}});
            it = src.emitters.end() - 1;
        }
        it->fed.push_back(std::move(fed));
    }
    if (!src.emitters.empty()) {
        sources.push_back(std::move(src));
        held.push_back(std::move(data));
    }
}

void SoundField::pressureAt(std::size_t i, cplx* out) const
{
    const int n = rows();
    std::fill(out, out + n, cplx(0.0, 0.0));
    for (const PreparedSource& src : sources) {
        const ModuleAngularData& a = (*src.angular)[i];
        if (!std::isfinite(a.phi) || !std::isfinite(a.theta) || !std::isfinite(a.distance) || a.distance < 0.0)
            throw std::invalid_argument(src.label + ", point " + std::to_string(i) +
                                        ": angles and distance must be finite, the distance not negative.");
        // The point in the source's frame, for sections whose centre lies off the reference point.
        double point[3] = {0.0, 0.0, 0.0};
        bool placed = false;
        for (const PreparedSource::Emitter& e : src.emitters) {
            double r = a.distance;
            CabinetAcoustics::AngleCell cell;
            if (e.atReference) {
                cell = src.acoustics->cellFor(a.phi, a.theta);
            } else {
                if (!placed) {
                    const double ph = a.phi * kPi / 180.0, th = a.theta * kPi / 180.0;
                    point[0] = a.distance * std::sin(th) * std::cos(ph);
                    point[1] = a.distance * std::sin(th) * std::sin(ph);
                    point[2] = a.distance * std::cos(th);
                    placed = true;
                }
                const double dx = point[0] - e.position[0], dy = point[1] - e.position[1],
                             dz = point[2] - e.position[2];
                r = std::sqrt(dx * dx + dy * dy + dz * dz);
                const double theta = r > 0.0 ? std::acos(std::clamp(dz / r, -1.0, 1.0)) * 180.0 / kPi : 90.0;
                cell = src.acoustics->cellFor(std::atan2(dy, dx) * 180.0 / kPi, theta);
            }
            r = std::max(r, kMinDistance);
            for (int j = 0; j < n; ++j) {
                const std::size_t jj = static_cast<std::size_t>(j);
                cplx sum(0.0, 0.0);
                for (const PreparedSource::Fed& f : e.fed)
                    sum += f.onAxis[jj] * CabinetAcoustics::directivity(f.blend[jj], cell);
                const double kr = propagation.waveNumber[jj] * r;
                const double amp = std::exp(-propagation.lossNeperPerMetre[jj] * r) / r;
                out[j] += sum * cplx(amp * std::cos(kr), -amp * std::sin(kr));
            }
        }
    }
}

std::string moduleLabel(int group, std::size_t module)
{
    return "Group " + std::to_string(group) + ", source " + std::to_string(module);
}

} // namespace

namespace {

// The grid rows a result covers and the power weight of each.
struct Band {
    int first = 0;
    int last = 0;
    std::vector<double> weights;
};

// centreHz >= 0: the 1/smoothing-octave band around it, unweighted; negative: a weighting-curve code
// over minHz .. maxHz.
Band bandFor(DataProc& dp, double centreHz, double smoothing, double minHz, double maxHz)
{
    Band b;
    if (centreHz >= 0.0) {
        double lo = 0.0, hi = 0.0;
        dp.getMinMaxFreqs(centreHz, smoothing, lo, hi);
        dp.getFreqIndexes(lo, hi, b.first, b.last);
        b.weights = bandRowWeights(b.first, b.last, lo, hi);
    } else {
        const int code = weightingCode(centreHz);
        dp.getFreqIndexes(minHz, maxHz, b.first, b.last);
        b.weights = bandRowWeights(b.first, b.last, minHz, maxHz);
        for (int row = b.first; row <= b.last; ++row)
            b.weights[static_cast<std::size_t>(row - b.first)] *= weightingPower(code, gridHz(row));
    }
    return b;
}

// The band level at every point of a field, spread over the threads.
std::vector<double> levelsOf(const SoundField& field, const Band& band, std::size_t points, unsigned threads,
                             const std::atomic<bool>& abortRequested, const std::function<void(std::size_t)>& hook)
{
    std::vector<double> levels(points, DataProc::silentLevel);
    const std::size_t rows = static_cast<std::size_t>(field.rows());
    runPoints(points, threads, abortRequested, hook, [&](std::size_t i) {
        thread_local std::vector<cplx> p;
        p.resize(rows);
        field.pressureAt(i, p.data());
        levels[i] = bandLevel(p.data(), band.weights);
    });
    return levels;
}

} // namespace

DataProc::DataProc() : cache(std::make_unique<AcousticDataCache>()) {}
DataProc::~DataProc() = default;

void DataProc::getMinMaxFreqs(double centreHz, double smoothing, double& minHz, double& maxHz)
{
    if (!std::isfinite(centreHz) || centreHz < 0.0)
        throw std::invalid_argument("Centre frequency " + numberText(centreHz) + " Hz is not usable.");
    if (!(smoothing > 0.0) || !std::isfinite(smoothing)) {
        minHz = maxHz = centreHz;
        return;
    }
    const double half = std::pow(2.0, 1.0 / (2.0 * smoothing));
    minHz = centreHz / half;
    maxHz = centreHz * half;
}

void DataProc::getFreqIndexes(double minHz, double maxHz, int& first, int& last)
{
    if (!std::isfinite(minHz) || !std::isfinite(maxHz) || !(minHz > 0.0) || !(maxHz > 0.0))
        throw std::invalid_argument("Frequency band " + numberText(minHz) + " .. " + numberText(maxHz) +
                                    " Hz is not usable.");
    if (minHz > maxHz)
        std::swap(minHz, maxHz);
    // The smallest run of rows that covers the band; a row within 0.1 % of an edge is the edge.
    const int n = Plenaro36FreqsTableLength;
    const double lo = minHz * (1.0 + 1e-3), hi = maxHz * (1.0 - 1e-3);
    first = 0;
    while (first + 1 < n && gridHz(first + 1) <= lo)
        ++first;
    last = n - 1;
    while (last - 1 >= 0 && gridHz(last - 1) >= hi)
        --last;
    if (last < first)
        last = first;
}

void DataProc::calculateSPLDistrib(PlaneData* data)
{
    if (data == nullptr)
        throw std::invalid_argument("No plane to calculate.");
    if (abortRequested)
        throw DPCUserAbortedE();
    const Band band = bandFor(*this, data->centreFreq, data->smoothing, data->bandMinFreq, data->bandMaxFreq);

    // The points: as many as the sources see; without sources, what the record still tells.
    std::size_t points = 0;
    bool counted = false;
    for (const SpkArrayData& g : data->spkArrays)
        for (const ModuleData& m : g.modules)
            if (!counted) {
                points = m.angular.size();
                counted = true;
            }
    if (!counted) {
        if (!data->points.empty())
            points = data->points.size();
        else if (data->resolution > 0.0 && data->spanU > 0.0 && data->spanV > 0.0 && std::isfinite(data->spanU) &&
                 std::isfinite(data->spanV) && data->spanU / data->resolution < 1e6 &&
                 data->spanV / data->resolution < 1e6)
            points = static_cast<std::size_t>(std::llround(data->spanU / data->resolution) + 1) *
                     static_cast<std::size_t>(std::llround(data->spanV / data->resolution) + 1);
        if (points > (std::size_t{1} << 26))
            throw std::invalid_argument("The plane's grid holds too many points.");
    }

    SoundField field(*cache, *data, band.first, band.last);
    for (const SpkArrayData& g : data->spkArrays)
        for (std::size_t m = 0; m < g.modules.size(); ++m)
            field.add(g.modules[m], moduleLabel(g.groupIndex, m), points);
    std::vector<double> levels = levelsOf(field, band, points, threads, abortRequested, pointHook);
    data->splValues = std::move(levels);
}

void DataProc::calculatePolarPattern(PolarPattenData* data)
{
    if (data == nullptr)
        throw std::invalid_argument("No polar pattern to calculate.");
    if (abortRequested)
        throw DPCUserAbortedE();
    const Band band = bandFor(*this, data->centreFreq, data->smoothing, 0.0, 0.0);
    const std::size_t points = data->anglePoints.size();
    SoundField field(*cache, *data, band.first, band.last);
    for (std::size_t m = 0; m < data->modules.size(); ++m)
        field.add(data->modules[m], "Source " + std::to_string(m), points);
    const std::vector<double> levels = levelsOf(field, band, points, threads, abortRequested, pointHook);
    if (data->newReference)
        data->referenceLevel = levels.empty() ? silentLevel : *std::max_element(levels.begin(), levels.end());
    if (!std::isfinite(data->referenceLevel))
        throw std::invalid_argument("The polar pattern's reference level is not finite.");
    for (std::size_t i = 0; i < points; ++i) {
        data->anglePoints[i].secondResult = levels[i];
        data->anglePoints[i].firstResult = levels[i] - data->referenceLevel;
    }
}

void DataProc::calculateSpotFreqResponse(SpotFrequencyData* data)
{
    if (data == nullptr)
        throw std::invalid_argument("No analysis point to calculate.");
    if (abortRequested)
        throw DPCUserAbortedE();
    int first = 0, last = 0;
    getFreqIndexes(kSpotMinHz, kSpotMaxHz, first, last);
    SoundField field(*cache, *data, first, last);
    for (const SpkArrayData& g : data->spkArrays)
        for (std::size_t m = 0; m < g.modules.size(); ++m)
            field.add(g.modules[m], moduleLabel(g.groupIndex, m), 1);

    // One point: the rows are the work to spread.
    const std::size_t rows = static_cast<std::size_t>(field.rows());
    std::vector<cplx> p(rows);
    runPoints(1, 1, abortRequested, pointHook, [&](std::size_t i) { field.pressureAt(i, p.data()); });

    // Power mean over the rows of a band, clipped to the calculated range; false when none lies in it.
    auto bandMean = [&](double loHz, double hiHz, int code, double& level) {
        int a = 0, b = 0;
        getFreqIndexes(loHz, hiHz, a, b);
        a = std::max(a, first);
        b = std::min(b, last);
        if (a > b)
            return false;
        const std::vector<double> w = bandRowWeights(a, b, loHz, hiHz);
        double sum = 0.0;
        for (int row = a; row <= b; ++row)
            sum += w[static_cast<std::size_t>(row - a)] * weightingPower(code, gridHz(row)) *
                   std::norm(p[static_cast<std::size_t>(row - first)]);
        level = levelOf(sum);
        return true;
    };

    std::vector<SpotFreqPointData> curve;
    curve.reserve(rows);
    for (int row = first; row <= last; ++row) {
        if (abortRequested)
            throw DPCUserAbortedE();
        double lo = 0.0, hi = 0.0, level = silentLevel;
        getMinMaxFreqs(gridHz(row), data->smoothing, lo, hi);
        if (!bandMean(lo, hi, weightingFlat, level))
            level = levelOf(std::norm(p[static_cast<std::size_t>(row - first)]));
        curve.push_back({gridHz(row), level});
    }
    data->responseCurve = std::move(curve);

    if (data->averageRequested) {
        const int code = weightingCode(data->weightingCurve);
        double level = silentLevel;
        const bool inRange = std::isfinite(data->avrMinFreq) && std::isfinite(data->avrMaxFreq) &&
                             data->avrMinFreq > 0.0 && data->avrMaxFreq > 0.0 &&
                             bandMean(data->avrMinFreq, data->avrMaxFreq, code, level);
        data->averageRequested = inRange;
        data->avrSpl = inRange ? level : silentLevel;
    }
}

void DataProc::setThreadCount(unsigned count) { threads = count; }
unsigned DataProc::threadCount() const { return threads; }
void DataProc::setPointHook(std::function<void(std::size_t)> hook) { pointHook = std::move(hook); }
void DataProc::clearDataCache() { cache->clear(); }
