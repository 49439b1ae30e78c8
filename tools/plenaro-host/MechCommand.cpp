/*
 * Runs the rigging statics for one chain file and prints the result as a table and a summary.
 * parseMechArgs picks the path out of the command's words, and runMech reads the file, parses it
 * and feeds the chain to the mech functions. Those take no handle, so the chain set last is the
 * one the queries answer for: initialising, setting the elements and calculating must come before
 * them, in that order.
 */
#include "MechCommand.h"

#include "ChainFile.h"
#include "CommandArgs.h"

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
    switch (level) {
    case SAFE: return "SAFE";
    case CAUTION: return "CAUTION";
    case UNSAFE: return "UNSAFE";
    }
    // Reached only by a value outside the three levels; without a default label, compilers can
    // warn when a new level is not handled.
    return "?";
}

} // namespace

std::string parseMechArgs(const std::vector<std::string>& words)
{
    const std::string usage = "mech takes one chain file";
    std::vector<std::string> files;
    args::read(words, args::withUsage(usage, {}, files));
    // No file and several files are refused alike, with the usage text as the message.
    if (files.size() != 1)
        throw CommandLineError(usage);
    return files[0];
}

int runMech(const std::string& path)
{
    // Through the shared safe reader: a pipe named as the chain file is refused unread.
    std::string text;
    try {
        text = readRegularFile(path, maxChainFileBytes);
    } catch (const FileReadE& e) {
        const std::string refused = "cannot read the chain file \"" + path + "\": ";
        switch (e.fault()) {
        case FileReadE::Fault::cannotOpen:
            throw ChainFileError("cannot open the chain file \"" + path + "\"");
        case FileReadE::Fault::notRegular:
            throw ChainFileError(refused + "it is not a regular file");
        case FileReadE::Fault::tooLarge:
            throw ChainFileError(refused + "it is larger than " + std::to_string(e.cap()) + " bytes");
        case FileReadE::Fault::cannotRead:
            // Only a failed read leaves the switch, to be reported below with the system's error
            // text; the other faults have a message of their own.
            break;
        }
        throw ChainFileError(refused + std::strerror(e.error()));
    }
    std::istringstream in(text);
    const ChainDescription chain = readChain(in, path);

    mechInit();
    mechSetArrayElems(&chain.spec, chain.count, chain.arrayAngle, chain.support);
    mechCalculate();

    std::printf("chain: %d elements, angle %.2f deg, %s\n", chain.count, chain.arrayAngle,
                chain.support == asFLY ? "flown" : "stacked");
    std::printf("  %-3s %-18s %9s %12s %12s %10s %10s\n", "#", "element", "angle", "front kgf", "rear kgf",
                "SF front", "SF rear");
    // The mech functions number elements from 1 while the spec's array starts at 0, so element 1
    // is described by elems[0].
    for (int i = 1; i <= chain.count; ++i) {
        // The structs are zeroed afresh for each element, so no figure can carry over from the row
        // before.
        TLoad force{};
        TSafetyFactor sf{};
        mechForce(&force, i);
        mechSafetyFactor(&sf, i);
        std::printf("  %-3d %-18s %9.2f %12.1f %12.1f %10.2f %10.2f\n", i, elementName(chain.spec.elems[i - 1].kind),
                    chain.spec.elems[i - 1].angle, force.front, force.rear, sf.front, sf.rear);
    }
    TVLoad picks{};
    T2DPoint cog{};
    TWeakPoints weak{};
    TSafetyFactor minSf{};
    mechPickLoad(&picks);
    mechCOG(&cog);
    mechMinSafetyFactor(&minSf);
    mechWeakElem(&weak);
    const TSafetyLevel level = mechSafetyLevel();
    std::printf("mass: %.1f kg\n", mechMass());
    std::printf("centre of gravity: x %.4f m, y %.4f m\n", cog.x, cog.y);
    std::printf("pick loads: front %.1f kgf, rear %.1f kgf\n", picks.front, picks.rear);
    std::printf("minimum safety factor: front %.2f (element %d), rear %.2f (element %d)\n", minSf.front, weak.front,
                minSf.rear, weak.rear);
    // A hole number of zero or less drops the lifting bar line from the report.
    const int hole = mechLiftBarBestHole();
    if (hole > 0)
        std::printf("lifting bar: best hole %d, angle %.2f deg\n", hole, mechLiftBarAngle(hole));
    std::printf("safety level: %s\n", levelName(level));
    // The status is 0 whatever the safety level, so a calling script has to read the verdict from
    // the last printed line.
    return 0;
}
