/*
 * Runs a chain description through the rigging calculator and reports what comes out. The command
 * line gives a request, the file is read under a size cap and parsed into a ChainDescription, and
 * the chain is then handed to the calculator. The mech calls take no handle: they share one
 * calculation, so initialising, setting the elements and calculating have to come before jointOf
 * and chainResults ask for anything. The JSON and the text table fetch their values through those
 * same two helpers.
 */
#include "MechCommand.h"

#include "ChainFile.h"
#include "shared/CommandArgs.h"
#include "reports/ReportText.h"

#include <basetools/SafeFileRead.h>
#include <rigstatics/MechCalc.h>

#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

// A chain file is a few lines; anything much larger is no chain file.
constexpr std::size_t maxChainFileBytes = 1024u * 1024u;

const char* levelName(TSafetyLevel level)
{
    // There is no default case, so a value outside the three names falls through to the return
    // below.
    switch (level) {
    case SAFE: return "SAFE";
    case CAUTION: return "CAUTION";
    case UNSAFE: return "UNSAFE";
    }
    // Gives the caller a printable string even then, since the result goes straight into a %s.
    return "?";
}

// The level as the host counts it everywhere (1 safe, 2 caution, 3 unsafe): one above the calculator's.
int hostLevel(TSafetyLevel level) { return static_cast<int>(level) + 1; }

// The link forces in the joint above element i (from 1) and its safety factors.
struct Joint {
    TLoad force{};
    TSafetyFactor sf{};
};

// Call it only after mechCalculate, with i from 1 to the chain's count. The calculator counts
// elements from 1 while spec.elems counts from 0, so callers pair jointOf(i) with elems[i - 1]:
// joint 1 belongs to elems[0].
Joint jointOf(int i)
{
    Joint j;
    mechForce(&j.force, i);
    mechSafetyFactor(&j.sf, i);
    return j;
}

// What the calculator gives of the whole chain once its joints are read.
struct ChainResults {
    TVLoad picks{};
    T2DPoint cog{};
    TSafetyFactor minSf{};
    TWeakPoints weak{};
    TSafetyLevel level = UNSAFE;
    // Only a value above 0 names a hole. Both printers test for that before they ask for the bar's
    // angle.
    int hole = -1;
};

// Reads the calculator's current state, so the values belong to whichever chain was calculated
// last.
ChainResults chainResults()
{
    ChainResults r;
    mechPickLoad(&r.picks);
    mechCOG(&r.cog);
    mechMinSafetyFactor(&r.minSf);
    mechWeakElem(&r.weak);
    r.level = mechSafetyLevel();
    r.hole = mechLiftBarBestHole();
    return r;
}

// The results of the calculated chain as one JSON object, in the keys the rigging report gives the same values.
void printMechJson(const ChainDescription& chain, std::ostream& out)
{
    using report::jsonNumber;
    out << "{\n  " << report::jsonHead() << ",\n  \"elementCount\": " << chain.count
        << ", \"arrayAngle\": " << jsonNumber(chain.arrayAngle) << ", \"support\": \""
        << (chain.support == asFLY ? "flown" : "stacked") << "\",\n  \"elements\": [";
    // The comma is written ahead of every element but the first, which leaves none trailing after
    // the last.
    for (int i = 1; i <= chain.count; ++i) {
        const Joint j = jointOf(i);
        out << (i > 1 ? "," : "") << "\n    {\"index\": " << i << ", \"element\": "
            << report::jsonString(elementName(chain.spec.elems[i - 1].kind))
            << ", \"angle\": " << jsonNumber(chain.spec.elems[i - 1].angle) << ", \"frontLinksLoad\": "
            << jsonNumber(j.force.front) << ", \"rearLinksLoad\": " << jsonNumber(j.force.rear)
            << ", \"frontLinksSF\": " << jsonNumber(j.sf.front) << ", \"rearLinksSF\": " << jsonNumber(j.sf.rear)
            << "}";
    }
    const ChainResults r = chainResults();
    // An empty chain closes its array on the same line, as []. With no usable hole, nearestHole
    // still carries the number received, but actualAngle becomes null and mechLiftBarAngle is not
    // called.
    out << (chain.count > 0 ? "\n  ]" : "]") << ",\n  \"mass\": " << jsonNumber(mechMass())
        << ", \"cogXCoord\": " << jsonNumber(r.cog.x) << ", \"cogYCoord\": " << jsonNumber(r.cog.y)
        << ",\n  \"frontPickPointLoad\": " << jsonNumber(r.picks.front) << ", \"rearPickPointLoad\": "
        << jsonNumber(r.picks.rear) << ",\n  \"minFrontSF\": " << jsonNumber(r.minSf.front)
        << ", \"weakFrontElement\": " << r.weak.front << ", \"minRearSF\": " << jsonNumber(r.minSf.rear)
        << ", \"weakRearElement\": " << r.weak.rear << ",\n  \"nearestHole\": " << r.hole
        << ", \"actualAngle\": " << (r.hole > 0 ? jsonNumber(mechLiftBarAngle(r.hole)) : std::string("null"))
        << ",\n  \"safetyLevel\": " << hostLevel(r.level) << "\n}\n";
}

} // namespace

MechRequest parseMechArgs(const std::vector<std::string>& words)
{
    MechRequest request;
    std::vector<std::string> files;
    args::read(words, args::withWords({args::flag("--json", request.json)}, files));
    args::files("mech", files, 1, "a chain file");
    // Taking files[0] relies on the count check just above.
    request.chainFile = files[0];
    return request;
}

int runMech(const MechRequest& request, const HostRun& host)
{
    const std::string& path = request.chainFile;
    // Through the shared safe reader: a pipe named as the chain file is refused unread.
    std::string text;
    try {
        text = readRegularFile(path, maxChainFileBytes);
    } catch (const FileReadE& e) {
        // The faults get different wording because the user's remedy differs. Only cannotRead
        // leaves the switch by break and reaches the last throw, where the error number is turned
        // into text.
        const std::string refused = "cannot read the chain file \"" + path + "\": ";
        switch (e.fault()) {
        case FileReadE::Fault::cannotOpen:
            throw ChainFileError("cannot open the chain file \"" + path + "\"");
        case FileReadE::Fault::notRegular:
            throw ChainFileError(refused + "it is not a regular file");
        case FileReadE::Fault::tooLarge:
            throw ChainFileError(refused + "it is larger than " + std::to_string(e.cap()) + " bytes");
        case FileReadE::Fault::cannotRead:
            break;
        }
        throw ChainFileError(refused + std::strerror(e.error()));
    }
    std::istringstream in(text);
    const ChainDescription chain = readChain(in, path);

    // Keep this order: the elements go in after the initialisation, and every result below is read
    // after mechCalculate.
    mechInit();
    mechSetArrayElems(&chain.spec, chain.count, chain.arrayAngle, chain.support);
    mechCalculate();
    // JSON output ends here, so the two forms are never mixed in one run.
    if (request.json) {
        printMechJson(chain, host.out);
        return 0;
    }

    std::printf("chain: %d elements, angle %.2f deg, %s\n", chain.count, chain.arrayAngle,
                chain.support == asFLY ? "flown" : "stacked");
    std::printf("  %-3s %-18s %9s %12s %12s %10s %10s\n", "#", "element", "angle", "front kgf", "rear kgf",
                "SF front", "SF rear");
    for (int i = 1; i <= chain.count; ++i) {
        const Joint j = jointOf(i);
        std::printf("  %-3d %-18s %9.2f %12.1f %12.1f %10.2f %10.2f\n", i, elementName(chain.spec.elems[i - 1].kind),
                    chain.spec.elems[i - 1].angle, j.force.front, j.force.rear, j.sf.front, j.sf.rear);
    }
    const ChainResults r = chainResults();
    std::printf("mass: %.1f kg\n", mechMass());
    std::printf("centre of gravity: x %.4f m, y %.4f m\n", r.cog.x, r.cog.y);
    std::printf("pick loads: front %.1f kgf, rear %.1f kgf\n", r.picks.front, r.picks.rear);
    std::printf("minimum safety factor: front %.2f (element %d), rear %.2f (element %d)\n", r.minSf.front,
                r.weak.front, r.minSf.rear, r.weak.rear);
    // The text form drops the line altogether where the JSON writes null.
    if (r.hole > 0)
        std::printf("lifting bar: best hole %d, angle %.2f deg\n", r.hole, mechLiftBarAngle(r.hole));
    std::printf("safety level: %s\n", levelName(r.level));
    return 0;
}
