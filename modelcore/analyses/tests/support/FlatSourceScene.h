#pragma once
// The test array reduced to one flat omnidirectional source: a single acoustical source reference
// whose data file radiates 1 Pa at 1 m for a unit input in every direction at every frequency, its
// first section fed with a unit input at every grid row (the others unfed), over the scene's floor
// area. The levels the real engine gives are then known in closed form: 94 dB - 20 log10(r).

#include "SplFixture.h"

#include <PatchConfTestSupport.h>

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/SectionedCabinet.h>

#include <basetools/FrequencyTables.h>

#include <atomic>
#include <cmath>
#include <complex>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace spl_test {

// 93.98 dB: 1 Pa.
constexpr double onePascalDb = 93.979400087;

// A data file of `sections` omnidirectional sections, each `levelDb` at 1 m for a unit input.
inline std::string omniDataText(int sections = 3, double levelDb = onePascalDb)
{
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s.precision(12);
    s << "PLENARO-ACOUSTICS 1\ncabinet Omni\ngrid " << Plenaro36FreqsTableLength << "\nphi 3\ntheta 2\nsections "
      << sections << "\n";
    for (int n = 0; n < sections; ++n) {
        s << "section S" << n << "\nresponse\n";
        for (int i = 0; i < Plenaro36FreqsTableLength; ++i)
            s << levelDb << " 0\n";
        s << "directivity 0\n1 1 1\n1 1 1\n";
    }
    s << "end\n";
    return s.str();
}

// A configuration that feeds nothing of its own; the fixture's amplifier feeds the source.
class FeedProbe : public patchconftest::ProbePatchConf {
public:
    std::string getClassType() override { return "FeedProbe"; }
};

class FlatSourceScene : public SplScene {
public:
    std::unique_ptr<FeedProbe> conf = std::make_unique<FeedProbe>();
    Channel channel{nullptr, 0};
    Amplifier amplifier;
    std::string dataFile;

    void SetUp() override
    {
        SplScene::SetUp();
        if (HasFatalFailure())
            return;
        dataFile = path("omni.dat");
        std::ofstream(dataFile, std::ios::binary) << omniDataText();
        // A unit input at every row of the grid, whatever run of rows a calculation asks for.
        channel.transFunc.assign(static_cast<std::size_t>(Plenaro36FreqsTableLength), std::complex<double>(1.0, 0.0));
        amplifier.channel = &channel;
        array->patchConf = conf.get();
        giveArrayReferences(1, 1);
        auto* cab = static_cast<SectionedCabinet*>(array->cabinets.back());
        static_cast<TestRef*>(cab->acousticalSrcRefs[0])->file = dataFile;
        cab->lfSection->patchElement = &amplifier;
        placeSource(0.0, 15.0, 4.0);
        // Still air without absorption at 20 degC: the level is the spreading alone.
        venue->meteoData.setEnabled(false);
        venue->meteoData.setTemperature(20.0);
        manager().normal->refreshSpkGroupsIndexList();
    }

    void TearDown() override
    {
        if (array != nullptr && !array->cabinets.empty()) {
            auto* cab = static_cast<SectionedCabinet*>(array->cabinets.back());
            cab->lfSection->patchElement = nullptr;
        }
        if (array != nullptr)
            array->patchConf = nullptr;
        SplScene::TearDown();
    }

    AcousticalSourceReference* source()
    {
        return static_cast<SectionedCabinet*>(array->cabinets.back())->acousticalSrcRefs[0];
    }

    // Puts the source at a world point.
    void placeSource(double x, double y, double z)
    {
        source()->moveto(x, y, z);
        sourceAt[0] = x;
        sourceAt[1] = y;
        sourceAt[2] = z;
    }

    // The level the source gives at a world point.
    double levelAt(double x, double y, double z) const
    {
        const double r = std::max(0.1, std::hypot(x - sourceAt[0], y - sourceAt[1], z - sourceAt[2]));
        return onePascalDb - 20.0 * std::log10(r);
    }

    // Engine calls (as point calculations) from now on.
    void countPoints()
    {
        points = 0;
        dataProc->setPointHook([this](std::size_t) { ++points; });
    }

    double sourceAt[3] = {0.0, 0.0, 0.0};
    std::atomic<long> points{0};
};

} // namespace spl_test
