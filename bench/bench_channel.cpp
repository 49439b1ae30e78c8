// The transfer function of one controller channel with all eight stages on (low pass, high pass,
// five parametric filters of which one is a shelf, delay) over the whole analysis grid, through
// Channel::calcHOfF against a plain loop that evaluates the same eight formulas point by point into
// one buffer. Both run in the same program; the ratio and the largest difference are printed.

#include "RatioReporter.h"

#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

#include <basetools/FrequencyTables.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const double kTwoPi = 6.283185307179586;
// Both input-level overrides return this value and plainLoop adds it into its own factor, so the
// two computations start from the same level. Changing it in one place only would show up as a
// difference.
const double kInputLevel = 30.75;

// A configuration with nothing but its controllers and a fixed input level.
class BenchPatchConf : public PatchConf {
public:
    std::string getClassType() override { return "BenchPatchConf"; }
    int getGroupSize() override { return 2; }
    void crateAndConnectAmps() override {}
    void makeDefaultCtrlConnection() override {}
    void setChannel2AmpConnection(int, int, int, int) override {}
    void getChannel2AmpConnection(int&, int&, int, int) override {}
    void setChannel2AmpConnection(int, int, int) override {}
    void delChannel2AmpConnection(int, int) override {}
    void setDefChannelHLFParams(int, int) override {}
    char getChannelConnSectType(int, int) override { return 'u'; }
    char getChannelSectTypeParams(int, int) override { return 'u'; }
    std::string getPtchConfName() override { return "bench"; }
    double getCtrlInputLevel() override { return kInputLevel; }
    double getCtrlInputLevelAsChGain() override { return kInputLevel; }
    xmlNode* createFullXmlNode() override { return nullptr; }
    xmlNode* createXmlNode() override { return nullptr; }
    int loadFromXml(xmlNode*) override { return 0; }
    void storeCtrlAndConSetInXmlNode(xmlNode*) override {}
    bool restoreCtrlAndConSetFromXmlNode(xmlNode*) override { return false; }
    void loadDefaultConfIfNecesary(bool) override {}
};

// Returns the first row whose value equals q exactly, with no tolerance, so q must be written just
// as the table holds it. When nothing matches the result is row 0.
int qRow(double q)
{
    for (int i = 0; i < CtrlQTableLength; ++i)
        if (CtrlQTable[i].value == q)
            return i;
    return 0;
}

// Channel 1 of controller 1 with every stage on, on the whole grid.
struct Setup {
    BenchPatchConf conf;
    Channel* channel = nullptr;

    Setup()
    {
        // Both indices are inclusive, hence the minus one: the range then has as many points as
        // plainLoop writes, which largestDifference checks.
        conf.firstFreqIndex = 0;
        conf.lastFreqIndex = Plenaro36FreqsTableLength - 1;
        Channel& ch = *conf.controllers[0]->channels[0];
        ch.enabled = true;
        ch.gain = -3.0;
        ch.gainTrim = 1.5;
        ch.lpFilter.enabled = true;
        ch.lpFilter.cutOffFreqIndex = 300;
        ch.hpFilter.enabled = true;
        ch.hpFilter.cutOffFreqIndex = 120;
        const int rows[5] = {150, 200, 240, 270, 330};
        const double gains[5] = {-6.0, 3.5, -12.0, 6.0, 4.0};
        // These run parallel to rows and gains. The last value, -2.0, is the one plainLoop tests
        // for to choose the shelf formula; the others are ordinary Q values.
        const double qs[5] = {0.7, 1.4, 4.0, 10.0, -2.0};
        for (int k = 0; k < 5; ++k) {
            PSFilter& ps = ch.psFilters[k];
            ps.enabled = true;
            ps.cutOffFreqIndex = rows[k];
            ps.gain = gains[k];
            ps.qIndex = qRow(qs[k]);
        }
        ch.timeDelay.enabled = true;
        ch.timeDelay.delay = 0.0125;
        // The channel still belongs to conf; this pointer stays usable only as long as the Setup
        // holding both.
        channel = &ch;
    }
};

Setup& setup()
{
    // Built on the first call and then shared, so the check and both benchmarks work on one
    // channel with the same settings.
    static Setup s;
    return s;
}

// The eight formulas of the channel's stages, point by point, into out.
void plainLoop(const Channel& ch, std::vector<std::complex<double>>& out)
{
    const double sqrt2 = std::sqrt(2.0);
    const double lpW = kTwoPi * Ctrl36CenterFreqTable[ch.lpFilter.cutOffFreqIndex].value;
    const double hpW = kTwoPi * Ctrl36CenterFreqTable[ch.hpFilter.cutOffFreqIndex].value;
    // Constants of one parametric filter, worked out once before the grid loop. A shelf uses a, wa
    // and wb; a peak uses w0, boost and cut.
    struct Peak {
        bool shelf;
        double w0, a, wa, wb, boost, cut;
    } peaks[5];
    for (int k = 0; k < 5; ++k) {
        const PSFilter& ps = ch.psFilters[k];
        Peak& p = peaks[k];
        p.w0 = kTwoPi * Ctrl36CenterFreqTable[ps.cutOffFreqIndex].value;
        const double q = CtrlQTable[ps.qIndex].value;
        p.shelf = q == -2.0;
        p.a = std::pow(10.0, ps.gain / 20.0);
        p.wa = p.w0 / std::pow(p.a, 0.25);
        // wa and wb lie at equal ratios either side of w0. For the shelf's +4 dB, a is about
        // 1.585, wa 0.891 w0 and wb 1.122 w0, so the gain is a * (wa / wb)^2 = 1 far below w0 and
        // a far above it.
        p.wb = p.w0 * p.w0 / p.wa;
        const double kk = std::pow(10.0, std::fabs(ps.gain) / 20.0);
        // kk is never below 1, so the sign of the gain decides which side it widens. At w0 the
        // terms s2 and w0 * w0 cancel and boost / cut remains: for -6 dB that is 1 / 1.995, about
        // 0.501. A gain of 0 makes both equal and the stage passes everything unchanged.
        p.boost = ps.gain > 0.0 ? kk * p.w0 / q : p.w0 / q;
        p.cut = ps.gain > 0.0 ? p.w0 / q : kk * p.w0 / q;
    }
    // Decibels add before the conversion: 30.75 - 3.0 + 1.5 = 29.25 dB, a factor of about 29.0.
    const double factor = std::pow(10.0, (kInputLevel + ch.gain + ch.gainTrim) * 0.05);
    const double delay = ch.timeDelay.delay;
    const int n = Plenaro36FreqsTableLength;
    // Once out has this size, later calls with the same vector allocate nothing.
    out.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double w = kTwoPi * Plenaro36CenterFreqTable[i].value;
        const std::complex<double> s(0.0, w);
        const std::complex<double> s2 = s * s;
        const std::complex<double> lp = lpW * lpW / (s2 + sqrt2 * lpW * s + lpW * lpW);
        const std::complex<double> hp = s2 / (s2 + sqrt2 * hpW * s + hpW * hpW);
        // Each second-order section is applied twice, so the response at a corner frequency is 0.5
        // (-6 dB) instead of 0.707.
        std::complex<double> h = lp * lp * hp * hp;
        for (const Peak& p : peaks) {
            if (p.shelf)
                h *= p.a * (s2 + sqrt2 * p.wa * s + p.wa * p.wa) / (s2 + sqrt2 * p.wb * s + p.wb * p.wb);
            else
                h *= (s2 + p.boost * s + p.w0 * p.w0) / (s2 + p.cut * s + p.w0 * p.w0);
        }
        // The delay turns the phase only, magnitude 1. With 0.0125 s, 80 Hz turns exactly one full
        // circle.
        h *= std::polar(1.0, -delay * w);
        out[static_cast<std::size_t>(i)] = h * factor;
    }
}

// The largest difference between the two, relative to the larger magnitude at each point.
double largestDifference()
{
    Setup& s = setup();
    // Fills transFunc, which must happen before the comparison below reads it; plainLoop takes
    // only the settings from the channel.
    s.channel->calcHOfF();
    std::vector<std::complex<double>> plain;
    plainLoop(*s.channel, plain);
    double worst = 0.0;
    for (std::size_t i = 0; i < plain.size() && i < s.channel->transFunc.size(); ++i) {
        // The tiny floor keeps the division defined where both values are zero; such a point
        // counts as no difference.
        const double scale = std::max({std::abs(plain[i]), std::abs(s.channel->transFunc[i]), 1e-300});
        worst = std::max(worst, std::abs(plain[i] - s.channel->transFunc[i]) / scale);
    }
    // Differing lengths give 1.0, so a match over the common points alone cannot pass for
    // agreement.
    return plain.size() == s.channel->transFunc.size() ? worst : 1.0;
}

void BM_ChannelCalcHOfF(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        s.channel->calcHOfF();
        benchmark::DoNotOptimize(s.channel->transFunc.data());
        // Together with the line above, this makes the compiler treat the results as read, so it
        // cannot drop the work being timed.
        benchmark::ClobberMemory();
    }
    state.counters["points"] = static_cast<double>(s.channel->transFunc.size());
}
BENCHMARK(BM_ChannelCalcHOfF)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop(benchmark::State& state)
{
    Setup& s = setup();
    // Declared outside the timed loop so that its memory is reused from one iteration to the next.
    std::vector<std::complex<double>> out;
    for (auto _ : state) {
        plainLoop(*s.channel, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["points"] = static_cast<double>(out.size());
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

void printSummary(const RatioReporter& reporter, double difference)
{
    auto channel = reporter.time("BM_ChannelCalcHOfF");
    auto plain = reporter.time("BM_PlainLoop");
    // Without both times there is no ratio, and the difference line is left out as well.
    if (!channel || !plain)
        return;
    std::printf("\n%d grid points, 8 stages: Channel::calcHOfF %.2f us, plain loop %.2f us; calcHOfF takes %.2f "
                "times as long\n",
                Plenaro36FreqsTableLength, *channel, *plain, *channel / *plain);
    std::printf("largest relative difference between the two: %.3g\n", difference);
}

} // namespace

int main(int argc, char** argv)
{
    return runComparison(argc, argv, largestDifference, printSummary);
}
