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
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <sched.h>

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

namespace acoucalc_detail {

// Worker threads kept from one calculation to the next: each calculation hands a job to as many
// of them as it needs, runs its own share on the calling thread and returns when all are done.
class WorkerPool {
public:
    explicit WorkerPool(unsigned helpers)
    {
        for (unsigned i = 0; i < helpers; ++i)
            threads.emplace_back([this, i] { serve(i); });
    }
    ~WorkerPool()
    {
        {
            std::lock_guard<std::mutex> g(lock);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : threads)
            t.join();
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned helpers() const { return static_cast<unsigned>(threads.size()); }

    // job on `wanted` of the pool's threads and on the caller; job must not throw.
    void run(unsigned wanted, const std::function<void()>& job)
    {
        {
            std::lock_guard<std::mutex> g(lock);
            current = &job;
            taking = std::min(wanted, helpers());
            pending = taking;
            ++generation;
        }
        wake.notify_all();
        job();
        std::unique_lock<std::mutex> g(lock);
        finished.wait(g, [this] { return pending == 0; });
        current = nullptr;
    }

private:
    void serve(unsigned index)
    {
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void()>* job = nullptr;
            {
                std::unique_lock<std::mutex> g(lock);
                wake.wait(g, [&] { return stopping || generation != seen; });
                if (stopping)
                    return;
                seen = generation;
                if (index >= taking)
                    continue;
                job = current;
            }
            (*job)();
            std::lock_guard<std::mutex> g(lock);
            if (--pending == 0)
                finished.notify_one();
        }
    }

    std::vector<std::thread> threads;
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable finished;
    const std::function<void()>* current = nullptr;
    std::uint64_t generation = 0;
    unsigned taking = 0;
    unsigned pending = 0;
    bool stopping = false;
};

} // namespace acoucalc_detail

using acoucalc_detail::WorkerPool;

namespace {

using acoucalc_detail::kPi;
using acoucalc_detail::kRefPressure;
// Closer than this the point-source model means nothing; nearer points are taken as this far.
constexpr double kMinDistance = 0.1;
// Below this a distance's square is finite, and so are the angles made from it.
constexpr double kFar = 1e150;
// The fixed range over which the spot frequency responses feed their sections.
constexpr double kSpotMinHz = 50.0;
constexpr double kSpotMaxHz = 20000.0;
// Points a worker takes at a time.
constexpr std::size_t kBlock = 64;
// What every worker writes (the block counter) and what they read at every point (the stop
// flags) on lines of their own.
constexpr std::size_t kCacheLine = 64;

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
    // Per row, minus the loss: the exponent of the amplitude at r is negativeLoss · r.
    std::vector<double> negativeLoss;
    // No row loses anything on the way (no absorption asked for): every row's amplitude is then the
    // spreading 1/r alone, taken once per point and source (e^0 is 1 exactly, so the bits are those of
    // e^(-0·r)/r).
    bool lossless = true;

    Propagation(const CalculationsData& air, int first, int last)
    {
        checkAir(air);
        const double c = airacoustics::speedOfSound(air.temperature);
        for (int row = first; row <= last; ++row) {
            waveNumber.push_back(2.0 * kPi * gridHz(row) / c);
            const double db = air.meteoEnabled ? airacoustics::absorptionDbPerMetre(gridHz(row), air.temperature,
                                                                                    air.relHumidity, air.staticPressure)
                                               : 0.0;
            const double lossNeperPerMetre = db * std::log(10.0) / 20.0;
            negativeLoss.push_back(-lossNeperPerMetre);
            lossless = lossless && lossNeperPerMetre == 0.0;
        }
    }
};

// One source ready to sum: its data, the points seen from it, and per fed section the complex
// pressure at 1 m on axis for every row of the calculation, grouped by the sections' acoustic
// centres so that sections sharing one are placed once per point.
struct PreparedSource {
    const CabinetAcoustics* acoustics = nullptr;
    const ModuleAngularData* angular = nullptr;
    // The source's index in the placement, for a placed plane.
    std::size_t index = 0;
    std::string label;
    struct Fed {
        std::vector<cplx> onAxis;
        std::vector<CabinetAcoustics::RowBlend> blend;
        // Per row, the emitter's slots of its lower and upper directivity block.
        std::vector<std::size_t> lowerSlot;
        std::vector<std::size_t> upperSlot;
    };
    // One fed section at one row, as the sum at a point reads it.
    struct Term {
        cplx onAxis;
        // The blocks themselves and the upper one's weight; a single row reads the blocks directly,
        // where no other row shares them.
        CabinetAcoustics::RowBlend blend;
        std::uint32_t lowerSlot;
        std::uint32_t upperSlot;
    };
    struct Emitter {
        double position[3];
        bool atReference;
        std::vector<Fed> fed;
        // The distinct directivity blocks its rows blend: each is read once per point, however
        // many rows share it (a smoothed band's rows mostly do).
        std::vector<const float*> blocks;
        // Row by row, one term per fed section in the order of fed.
        std::vector<Term> terms;
        // Whether every term reads its lower block alone (each row a stored one).
        bool lowerOnly = true;
    };
    std::vector<Emitter> emitters;
    // Whether any emitter lies off the reference point, so that the point must be placed.
    bool offCentre = false;
};

// The sources of a calculation and the sum of their pressures at a point.
class SoundField {
public:
    // Every source is placed by `placement` where there is one, else seen through its angle list.
    SoundField(AcousticDataCache& cache, const CalculationsData& air, int first, int last,
               const SourcePlacement* placement = nullptr)
        : cache(cache), first(first), last(last), propagation(air, first, last), placement(placement)
    {
    }

    int rows() const { return last - first + 1; }
    int firstRow() const { return first; }

    // Source `index` of the record seeing `points` points: through its angle list, or where the
    // placement puts them (then the list is not read).
    void add(const ModuleData& m, const std::string& label, std::size_t points, std::size_t index = 0);

    // Complex pressure per row at point i (out holds rows() values, scratch scratchSize()).
    void pressureAt(std::size_t i, cplx* out, double* scratch) const;
    // The placed points of every source and after them the most directivity blocks any emitter
    // reads at a point.
    std::size_t scratchSize() const { return placedSize() + blocksAtMost; }

private:
    // visit(emitter, r, cell) for every emitter of every source at point i, in their order, with r
    // the emitter's distance from the point (at least kMinDistance) and cell where the point lies in
    // its angle grid; the source's angles, or the points the placement puts into `placedPoints`
    // (placed: there is a placement), are checked first.
    template <bool placed, class Visit>
    void forEachEmitter(std::size_t i, double* placedPoints, const Visit& visit) const;
    template <bool placed>
    void sumAt(std::size_t i, cplx* out, double* scratch) const;

    AcousticDataCache& cache;
    int first;
    int last;
    Propagation propagation;
    std::vector<PreparedSource> sources;
    std::vector<std::shared_ptr<const CabinetAcoustics>> held;
    const SourcePlacement* const placement;
    // The scratch the placement's points of every source take.
    std::size_t placedSize() const { return placement != nullptr ? 3 * placement->sourceCount() : 0; }
    std::size_t blocksAtMost = 1;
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

// Runs work(i, scratch) for every point, spread over the pool's threads and the caller's, each
// with scratch storage of its own, checking the abort flag before each point.
template <class Work>
void runPoints(std::size_t n, unsigned count, WorkerPool* pool, const std::atomic<bool>& abortRequested,
               const std::function<void(std::size_t)>& hook, const Work& work)
{
    if (abortRequested.load())
        throw DPCUserAbortedE();
    count = static_cast<unsigned>(std::min<std::size_t>(count, std::max<std::size_t>(1, (n + kBlock - 1) / kBlock)));
    if (pool == nullptr)
        count = 1;

    struct alignas(kCacheLine) Counter {
        std::atomic<std::size_t> nextBlock{0};
    };
    struct alignas(kCacheLine) Flags {
        std::atomic<bool> stop{false};
        std::atomic<bool> aborted{false};
    };
    Counter counter;
    Flags flags;
    std::mutex errorLock;
    std::exception_ptr error;
    const std::function<void()> worker = [&] {
        try {
            std::vector<cplx> pressure;
            std::vector<double> scratch;
            for (;;) {
                const std::size_t begin = counter.nextBlock.fetch_add(1) * kBlock;
                if (begin >= n)
                    return;
                const std::size_t end = std::min(n, begin + kBlock);
                for (std::size_t i = begin; i < end; ++i) {
                    if (flags.stop.load(std::memory_order_relaxed))
                        return;
                    if (abortRequested.load(std::memory_order_relaxed)) {
                        flags.aborted = true;
                        flags.stop = true;
                        return;
                    }
                    work(i, pressure, scratch);
                    if (hook)
                        hook(i);
                }
            }
        } catch (...) {
            std::lock_guard<std::mutex> g(errorLock);
            if (!error)
                error = std::current_exception();
            flags.stop = true;
        }
    };
    if (count > 1)
        pool->run(count - 1, worker);
    else
        worker();
    if (error)
        std::rethrow_exception(error);
    if (flags.aborted)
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

void SoundField::add(const ModuleData& m, const std::string& label, std::size_t points, std::size_t index)
{
    if (placement == nullptr && m.angular.size() != points)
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
    src.angular = m.angular.data();
    src.index = index;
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
            PreparedSource::Emitter e;
            std::copy(pos, pos + 3, e.position);
            e.atReference = pos[0] == 0.0 && pos[1] == 0.0 && pos[2] == 0.0;
            src.emitters.push_back(std::move(e));
            it = src.emitters.end() - 1;
        }
        auto slotOf = [&](const float* block) {
            auto found = std::find(it->blocks.begin(), it->blocks.end(), block);
            if (found == it->blocks.end()) {
                it->blocks.push_back(block);
                return it->blocks.size() - 1;
            }
            return static_cast<std::size_t>(found - it->blocks.begin());
        };
        for (const CabinetAcoustics::RowBlend& b : fed.blend) {
            fed.lowerSlot.push_back(slotOf(b.lower));
            fed.upperSlot.push_back(slotOf(b.upper));
        }
        it->fed.push_back(std::move(fed));
        it->terms.clear();
        for (std::size_t j = 0; j < n; ++j)
            for (const PreparedSource::Fed& f : it->fed)
                it->terms.push_back({f.onAxis[j], f.blend[j], static_cast<std::uint32_t>(f.lowerSlot[j]),
                                     static_cast<std::uint32_t>(f.upperSlot[j])});
        it->lowerOnly = std::all_of(it->terms.begin(), it->terms.end(),
                                    [](const PreparedSource::Term& t) { return t.blend.weight == 0.0; });
    }
    if (!src.emitters.empty()) {
        for (const PreparedSource::Emitter& e : src.emitters) {
            src.offCentre = src.offCentre || !e.atReference;
            blocksAtMost = std::max(blocksAtMost, e.blocks.size());
        }
        sources.push_back(std::move(src));
        held.push_back(std::move(data));
    }
}

template <bool placed, class Visit>
void SoundField::forEachEmitter(std::size_t i, double* placedPoints, const Visit& visit) const
{
    if constexpr (placed) {
        // Every source's point at once, checked together.
        placement->place(i, placedPoints);
        const std::size_t n = placedSize();
        double zero = 0.0;
        for (std::size_t k = 0; k < n; ++k)
            zero += placedPoints[k] - placedPoints[k];
        if (zero != 0.0) [[unlikely]]
            throw std::invalid_argument("Point " + std::to_string(i) + ": the placement puts it where no number is.");
    }
    for (const PreparedSource& src : sources) {
        const CabinetAcoustics& acoustics = *src.acoustics;
        // The point in the source's frame, for sections whose centre lies off the reference point or
        // a source placed by its frame.
        double point[3] = {0.0, 0.0, 0.0};
        const ModuleAngularData* a = nullptr;
        if constexpr (placed) {
            std::copy(placedPoints + 3 * src.index, placedPoints + 3 * src.index + 3, point);
        } else {
            a = src.angular + i;
            // From here on the angles are finite, and so is every angle made from them short of an
            // overflowing distance.
            if (!std::isfinite(a->phi) || !std::isfinite(a->theta) || !std::isfinite(a->distance) ||
                a->distance < 0.0) [[unlikely]]
                throw std::invalid_argument(src.label + ", point " + std::to_string(i) +
                                            ": angles and distance must be finite, the distance not negative.");
            if (src.offCentre) {
                const double ph = a->phi * kPi / 180.0, th = a->theta * kPi / 180.0;
                point[0] = a->distance * std::sin(th) * std::cos(ph);
                point[1] = a->distance * std::sin(th) * std::sin(ph);
                point[2] = a->distance * std::cos(th);
            }
        }
        for (const PreparedSource::Emitter& e : src.emitters) {
            double r = 0.0;
            CabinetAcoustics::AngleCell cell;
            if (!placed && e.atReference) {
                r = a->distance;
                cell = acoustics.finiteCellFor(a->phi, a->theta);
            } else if (placed && e.atReference && point[0] == 0.0 && point[1] == 0.0 && point[2] == 0.0) {
                // A placed source's own reference point: the angles its frame gives there.
                cell = acoustics.finiteCellFor(0.0, 0.0);
            } else {
                const double dx = point[0] - e.position[0], dy = point[1] - e.position[1],
                             dz = point[2] - e.position[2];
                r = std::sqrt(dx * dx + dy * dy + dz * dz);
                const double theta = r > 0.0 ? std::acos(std::clamp(dz / r, -1.0, 1.0)) * 180.0 / kPi : 90.0;
                const double phi = std::atan2(dy, dx) * 180.0 / kPi;
                // Only a distance whose square overflows can make an angle that is not a number.
                cell = r < kFar ? acoustics.finiteCellFor(phi, theta) : acoustics.cellFor(phi, theta);
            }
            visit(e, std::max(r, kMinDistance), cell);
        }
    }
}

void SoundField::pressureAt(std::size_t i, cplx* out, double* scratch) const
{
    if (placement != nullptr)
        sumAt<true>(i, out, scratch);
    else
        sumAt<false>(i, out, scratch);
}

template <bool placed>
void SoundField::sumAt(std::size_t i, cplx* out, double* scratch) const
{
    constexpr auto blended = &CabinetAcoustics::blended;
    constexpr auto cellValue = &CabinetAcoustics::cellValue;
    const std::size_t n = static_cast<std::size_t>(rows());
    const double* waveNumber = propagation.waveNumber.data();
    const double* loss = propagation.negativeLoss.data();
    // The placed points first, then the blocks' values.
    double* placedPoints = scratch;
    double* values = scratch + placedSize();
    if (n == 1) {
        // One row, the usual single frequency: each term reads its blocks itself, and the sum stays
        // in registers.
        double re = 0.0, im = 0.0;
        const double k = waveNumber[0], l = loss[0];
        const bool lossless = propagation.lossless;
        forEachEmitter<placed>(i, placedPoints, [&](const PreparedSource::Emitter& e, double r,
                                      const CabinetAcoustics::AngleCell& cell) {
            double sumRe = 0.0, sumIm = 0.0;
            // Where every row is a stored one, the loop asks no weight.
            auto sumTerms = [&](auto blends) {
                for (const PreparedSource::Term& t : e.terms) {
                    const double d = decltype(blends)::value ? CabinetAcoustics::directivity(t.blend, cell)
                                                             : cellValue(t.blend.lower, cell);
                    sumRe += t.onAxis.real() * d;
                    sumIm += t.onAxis.imag() * d;
                }
            };
            if (e.lowerOnly)
                sumTerms(std::false_type{});
            else
                sumTerms(std::true_type{});
            const double kr = k * r;
            const double amp = lossless ? 1.0 / r : std::exp(l * r) / r;
            const double c = amp * std::cos(kr), sn = -amp * std::sin(kr);
            re += sumRe * c - sumIm * sn;
            im += sumRe * sn + sumIm * c;
        });
        out[0] = cplx(re, im);
        return;
    }
    double* sum = reinterpret_cast<double*>(out);
    std::fill(sum, sum + 2 * n, 0.0);
    auto addRows = [&](const PreparedSource::Emitter& e, double r, auto amplitude) {
        const std::size_t fedCount = e.fed.size();
        const PreparedSource::Term* term = e.terms.data();
        for (std::size_t j = 0; j < n; ++j) {
            double sumRe = 0.0, sumIm = 0.0;
            for (std::size_t f = 0; f < fedCount; ++f, ++term) {
                const double d = blended(term->blend.weight, values[term->lowerSlot], values[term->upperSlot]);
                sumRe += term->onAxis.real() * d;
                sumIm += term->onAxis.imag() * d;
            }
            const double kr = waveNumber[j] * r;
            const double amp = amplitude(j);
            const double c = amp * std::cos(kr), sn = -amp * std::sin(kr);
            sum[2 * j] += sumRe * c - sumIm * sn;
            sum[2 * j + 1] += sumRe * sn + sumIm * c;
        }
    };
    forEachEmitter<placed>(i, placedPoints, [&](const PreparedSource::Emitter& e, double r, const CabinetAcoustics::AngleCell& cell) {
        // Each block once, however many rows blend it.
        const std::size_t blocks = e.blocks.size();
        const float* const* block = e.blocks.data();
        for (std::size_t b = 0; b < blocks; ++b)
            values[b] = cellValue(block[b], cell);
        if (propagation.lossless) {
            const double spreading = 1.0 / r;
            addRows(e, r, [spreading](std::size_t) { return spreading; });
        } else {
            addRows(e, r, [loss, r](std::size_t j) { return std::exp(loss[j] * r) / r; });
        }
    });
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

// The band level at every point of a field into levels, spread over the threads.
void levelsOf(const SoundField& field, const Band& band, std::size_t points, unsigned threads, WorkerPool* pool,
              const std::atomic<bool>& abortRequested, const std::function<void(std::size_t)>& hook,
              std::vector<double>& levels)
{
    levels.assign(points, DataProc::silentLevel);
    const std::size_t rows = static_cast<std::size_t>(field.rows());
    runPoints(points, threads, pool, abortRequested, hook,
              [&](std::size_t i, std::vector<cplx>& p, std::vector<double>& scratch) {
                  p.resize(rows);
                  scratch.resize(field.scratchSize());
                  field.pressureAt(i, p.data(), scratch.data());
                  levels[i] = bandLevel(p.data(), band.weights);
              });
}

} // namespace

DataProc::DataProc() : cache(std::make_unique<AcousticDataCache>()) {}
DataProc::~DataProc() = default;

unsigned DataProc::usableThreads()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

WorkerPool* DataProc::poolFor(unsigned workers)
{
    if (workers <= 1)
        return nullptr;
    if (pool == nullptr || pool->helpers() != workers - 1)
        pool = std::make_unique<WorkerPool>(workers - 1);
    return pool.get();
}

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

void DataProc::calculateSPLDistrib(PlaneData* data) { calculatePlane(data, nullptr); }

void DataProc::calculateSPLDistrib(PlaneData* data, const SourcePlacement& placement)
{
    calculatePlane(data, &placement);
}

void DataProc::calculatePlane(PlaneData* data, const SourcePlacement* placement)
{
    if (data == nullptr)
        throw std::invalid_argument("No plane to calculate.");
    if (abortRequested)
        throw DPCUserAbortedE();
    const Band band = bandFor(*this, data->centreFreq, data->smoothing, data->bandMinFreq, data->bandMaxFreq);

    // The points: as many as the sources see; without sources, what the record still tells.
    std::size_t points = placement != nullptr ? placement->pointCount() : 0;
    bool counted = placement != nullptr;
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

    std::size_t modules = 0;
    for (const SpkArrayData& g : data->spkArrays)
        modules += g.modules.size();
    if (placement != nullptr && placement->sourceCount() != modules)
        throw std::invalid_argument("The plane has " + std::to_string(modules) + " sources, its placement " +
                                    std::to_string(placement->sourceCount()) + ".");
    SoundField field(*cache, *data, band.first, band.last, placement);
    std::size_t module = 0;
    for (const SpkArrayData& g : data->spkArrays)
        for (std::size_t m = 0; m < g.modules.size(); ++m, ++module)
            field.add(g.modules[m], moduleLabel(g.groupIndex, m), points, module);
    const unsigned workers = threads != 0 ? threads : usableThreads();
    levelsOf(field, band, points, workers, poolFor(workers), abortRequested, pointHook, levelStore);
    data->splValues.swap(levelStore);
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
    const unsigned workers = threads != 0 ? threads : usableThreads();
    levelsOf(field, band, points, workers, poolFor(workers), abortRequested, pointHook, levelStore);
    const std::vector<double>& levels = levelStore;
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
    runPoints(1, 1, nullptr, abortRequested, pointHook,
              [&](std::size_t i, std::vector<cplx>&, std::vector<double>& scratch) {
                  scratch.resize(field.scratchSize());
                  field.pressureAt(i, p.data(), scratch.data());
              });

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

void DataProc::forEachBlock(std::size_t count, std::size_t grain,
                            const std::function<void(std::size_t, std::size_t)>& work)
{
    grain = std::max<std::size_t>(grain, 1);
    const unsigned wanted = threads != 0 ? threads : usableThreads();
    const unsigned workers =
        static_cast<unsigned>(std::min<std::size_t>(wanted, std::max<std::size_t>(1, (count + grain - 1) / grain)));
    WorkerPool* workerPool = poolFor(wanted);
    struct alignas(kCacheLine) Counter {
        std::atomic<std::size_t> nextBlock{0};
    };
    struct alignas(kCacheLine) Flags {
        std::atomic<bool> stop{false};
    };
    Counter counter;
    Flags flags;
    std::mutex errorLock;
    std::exception_ptr error;
    const std::function<void()> worker = [&] {
        try {
            while (!flags.stop.load(std::memory_order_relaxed)) {
                const std::size_t begin = counter.nextBlock.fetch_add(1) * grain;
                if (begin >= count)
                    return;
                work(begin, std::min(count, begin + grain));
            }
        } catch (...) {
            std::lock_guard<std::mutex> g(errorLock);
            if (!error)
                error = std::current_exception();
            flags.stop = true;
        }
    };
    if (workers > 1 && workerPool != nullptr)
        workerPool->run(workers - 1, worker);
    else
        worker();
    if (error)
        std::rethrow_exception(error);
}

void DataProc::setThreadCount(unsigned count) { threads = count; }
unsigned DataProc::threadCount() const { return threads; }
void DataProc::setPointHook(std::function<void(std::size_t)> hook) { pointHook = std::move(hook); }
void DataProc::clearDataCache() { cache->clear(); }
