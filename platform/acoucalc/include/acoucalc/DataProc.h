#pragma once

#include <acoucalc/DPCUserAbortedE.h>
#include <acoucalc/PlaneData.h>
#include <acoucalc/PolarPattenData.h>
#include <acoucalc/SourcePlacement.h>
#include <acoucalc/SpotFrequencyData.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class AcousticDataCache;

namespace acoucalc_detail {
class WorkerPool;
}

// The acoustic engine: predicts the sound pressure of the cabinets' sections at calculation points
// from their acoustic data files and the feed of each section, writing the results into the record
// it is given. Called from one thread at a time; a call spreads its points over worker threads.
class DataProc {
public:
    // Weighting-curve codes of a band (negative PlaneData::centreFreq, SpotFrequencyData::weightingCurve),
    // as the band-averaged distribution stores them and its print-out names them.
    static constexpr int weightingFlat = -3;
    static constexpr int weightingA = -2;
    static constexpr int weightingC = -1;
    // The level written where no source contributes any pressure (dB).
    static constexpr double silentLevel = -200.0;
    // Whether a result is a level: finite and above silentLevel. Reports and pictures leave the
    // others out (a point no source reaches has no level to show).
    static bool hasLevel(double dB) { return std::isfinite(dB) && dB > silentLevel; }

    // Set by the host to stop the running calculation, which then throws DPCUserAbortedE; cleared
    // by the caller before a calculation. Atomic because the worker threads read it while it runs.
    std::atomic<bool> abortRequested{false};

    DataProc();
    ~DataProc();
    DataProc(const DataProc&) = delete;
    DataProc& operator=(const DataProc&) = delete;

    // One level (dB SPL) per calculation point into splValues. The point count is that of the
    // modules' angular lists (all must agree); without modules it is the size of points, else
    // (spanU / resolution + 1) * (spanV / resolution + 1) when both spans and the resolution are
    // above 0, else 0, and every value is silentLevel.
    void calculateSPLDistrib(PlaneData* data);
    // The same with the points placed in the sources' frames by `placement` (its point count, one
    // source per module) instead of the modules' angular lists, which are not read. The levels are
    // those of angle lists that put the points where the placement does.
    void calculateSPLDistrib(PlaneData* data, const SourcePlacement& placement);
    // firstResult = level relative to referenceLevel, secondResult = level in dB SPL, for each of
    // the anglePoints (one per angular entry of the modules); with newReference the loudest point's
    // level becomes referenceLevel.
    void calculatePolarPattern(PolarPattenData* data);
    // responseCurve: one smoothed value per grid row of the sections' range (the modules' single
    // angular entry is the point); avrSpl: the weighted power average over avrMinFreq .. avrMaxFreq.
    void calculateSpotFreqResponse(SpotFrequencyData* data);

    // The band a result at centreHz needs with 1/smoothing-octave smoothing: centreHz * 2^(-/+ 1 /
    // (2 * smoothing)); smoothing 0 or less means no smoothing (minHz = maxHz = centreHz).
    void getMinMaxFreqs(double centreHz, double smoothing, double& minHz, double& maxHz);
    // The smallest run of rows of Plenaro36CenterFreqTable that covers minHz .. maxHz: the row at or
    // below minHz to the row at or above maxHz (a row within 0.1 % of an edge counts as on it), so a
    // grid frequency alone gives its own row twice. Clamped to the table; edges in either order.
    void getFreqIndexes(double minHz, double maxHz, int& first, int& last);

    // Worker threads of a calculation: 0 (default) = every CPU the process may run on (its
    // affinity mask, not the machine's count), 1 = on the caller's thread only. Results do not
    // depend on it. The threads are made at the first calculation that needs them and kept, idle,
    // until the count changes or the engine is deleted.
    void setThreadCount(unsigned count);
    unsigned threadCount() const;
    // The CPUs the process may run on, at least 1.
    static unsigned usableThreads();

    // Runs work(begin, end) over the runs of 0 .. count in blocks of `grain` spread over the
    // calculation threads (the caller's among them), for the work that prepares a calculation;
    // work must be safe to run on several threads at once. Its first exception is thrown again once
    // all threads have ended; the abort flag is not read.
    void forEachBlock(std::size_t count, std::size_t grain,
                      const std::function<void(std::size_t, std::size_t)>& work);

    // Test hook: called after every calculation point with its index, from whichever thread
    // calculated it (so it must be thread-safe). Empty by default.
    void setPointHook(std::function<void(std::size_t)> hook);

    // Forgets the loaded data files, so changed files are read again.
    void clearDataCache();

private:
    void calculatePlane(PlaneData* data, const SourcePlacement* placement);
    // The worker threads for `workers` threads in all (the caller is one of them).
    acoucalc_detail::WorkerPool* poolFor(unsigned workers);

    std::unique_ptr<AcousticDataCache> cache;
    unsigned threads = 0;
    std::function<void(std::size_t)> pointHook;
    std::unique_ptr<acoucalc_detail::WorkerPool> pool;
    // The levels of the calculation under way; swapped with the record's on success, so that the
    // storage of one calculation serves the next.
    std::vector<double> levelStore;
};

// The engine object of the program, created by the presenter core and deleted at shut-down; null
// outside that time.
extern DataProc* dataProc;
