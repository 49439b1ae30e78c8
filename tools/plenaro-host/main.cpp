// plenaro-host: plays the host application's part without a GUI, so that a user can run the system from a
// terminal and tests can drive it as a host would.

#include "ChainFile.h"
#include "ConsoleCallBacks.h"
#include "EntityTreeCommand.h"
#include "HostSettings.h"
#include "CommandArgs.h"
#include "RenderCommand.h"
#include "HostSystem.h"
#include "ProjectReport.h"
#include "RiggingPartsCommand.h"
#include "RiggingReport.h"
#include "SplCommand.h"
#include "VenueViewCommand.h"

#include <basetools/RecoverableException.h>
#include <basetools/UnrecoverableException.h>
#include <hookrelay/CallBacks.h>
#include <modelcore/Venue.h>
#include <rigstatics/MechCalc.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: plenaro-host [--yes|--no] [--config-dir DIR] [--data-dir DIR] [COMMAND [ARGS]]\n"
    "commands:\n"
    "  info              print the settings and data the system finds (the default)\n"
    "  info FILE [--json]  open a project and print its content (as one JSON object with --json)\n"
    "  new [--3d] OUT    make a new project (2D, or turned into 3D) and save it to OUT\n"
    "  resave IN OUT     open a project and save it again\n"
    "  mech CHAINFILE    compute the rigging mechanics of a chain described in a text file\n"
    "  spl FILE [--freq HZ] [--out DIR] [--scale fit|project] [--json]\n"
    "                    open a project, calculate the SPL of its selected groups over its audience areas at the\n"
    "                    third-octave frequency nearest HZ (default 1000), print each area's levels, write the\n"
    "                    areas' textures (3D) or the 2D graph as PNG into DIR; the colour scale is fitted to\n"
    "                    the levels unless --scale project keeps the project's\n"
    "  rigging FILE [--json]\n"
    "                    open a project, recalculate and print the rigging safety of every flown array\n"
    "  entity-tree IN.xml OUT.xml\n"
    "                    load an entity-tree file, print the problems met, write it again\n"
    "  render IN.xml OUT.png [--size WxH]\n"
    "                    draw an entity-tree file as the venue window would and write the frame (default 640x480)\n"
    "  rigging-parts OUT.png [--dpi DPI] [--imperial]\n"
    "                    draw every cabinet profile, flying grid and lifting bar on a labelled panel with ruler\n"
    "                    and background grid (feet with --imperial) at DPI (24 to 600, default 96)\n"
    "  venue-view FILE OUT.png [--size WxH] [--arrangement 0..4] [--color-scale] [--dpi DPI]\n"
    "             [--rotate DPHI,DTHETA] [--zoom STEP] [--pick X,Y] [--json]\n"
    "                    open a project on a window of WxH (default 800x600), arrange and draw the venue's\n"
    "                    sub-views as the venue view does and write the frame; --pick (window pixels, y up)\n"
    "                    prints the sub-view under the point and the audience point it picks\n"
    "  help              print this text\n"
    "--yes / --no answer the system's questions OK / Cancel (default --no).\n";

const char* levelName(TSafetyLevel level)
{
    switch (level) {
    case SAFE: return "SAFE";
    case CAUTION: return "CAUTION";
    case UNSAFE: return "UNSAFE";
    }
    return "?";
}

int runMech(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw ChainFileError("cannot open the chain file \"" + path + "\"");
    const ChainDescription chain = readChain(in, path);

    mechInit();
    mechSetArrayElems(&chain.spec, chain.count, chain.arrayAngle, chain.support);
    mechCalculate();

    std::printf("chain: %d elements, angle %.2f deg, %s\n", chain.count, chain.arrayAngle,
                chain.support == asFLY ? "flown" : "stacked");
    std::printf("  %-3s %-18s %9s %12s %12s %10s %10s\n", "#", "element", "angle", "front kgf", "rear kgf",
                "SF front", "SF rear");
    for (int i = 1; i <= chain.count; ++i) {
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
    const int hole = mechLiftBarBestHole();
    if (hole > 0)
        std::printf("lifting bar: best hole %d, angle %.2f deg\n", hole, mechLiftBarAngle(hole));
    std::printf("safety level: %s\n", levelName(level));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Answer answer = Answer::cancel;
    HostPaths paths;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* option) {
            if (i + 1 >= argc)
                throw std::runtime_error(std::string(option) + " needs a folder");
            return std::string(argv[++i]);
        };
        try {
            if (arg == "--yes")
                answer = Answer::ok;
            else if (arg == "--no")
                answer = Answer::cancel;
            else if (arg == "--config-dir")
                paths.configDir = value("--config-dir");
            else if (arg == "--data-dir")
                paths.dataDir = value("--data-dir");
            else if (arg == "-h" || arg == "--help")
                rest = {"help"};
            else
                rest.push_back(arg);
        } catch (const std::exception& e) {
            std::cerr << "plenaro-host: " << e.what() << '\n' << kUsage;
            return 2;
        }
    }
    const std::string command = rest.empty() ? "info" : rest[0];
    if (command == "help") {
        std::cout << kUsage;
        return 0;
    }

    // The host creates the relay before anything of the system runs and frees it last.
    auto relay = std::make_unique<CallBacks>();
    callBacks = relay.get();
    installConsoleCallBacks(*relay, answer);
    int status = 0;
    try {
        HostSettings hostSettings(paths);
        if (command == "info" && rest.size() == 1) {
            hostSettings.print(std::cout);
        } else if (command == "info") {
            const bool json = rest.size() == 3 && rest[2] == "--json";
            if (rest.size() > 3 || (rest.size() == 3 && !json))
                throw std::runtime_error("info takes a project file and optionally --json");
            HostSystem system;
            system.openProject(rest[1]);
            if (json)
                printProjectJson(*venue, std::cout);
            else
                printProject(*venue, std::cout);
        } else if (command == "new") {
            const bool threeD = rest.size() == 3 && rest[1] == "--3d";
            if (!(rest.size() == 2 || threeD))
                throw std::runtime_error("new takes [--3d] and the file to write");
            HostSystem system;
            system.newProject(threeD);
            system.saveProject(rest.back());
        } else if (command == "resave") {
            if (rest.size() != 3)
                throw std::runtime_error("resave takes the file to open and the file to write");
            HostSystem system;
            system.openProject(rest[1]);
            system.saveProject(rest[2]);
        } else if (command == "rigging") {
            const bool json = rest.size() == 3 && rest[2] == "--json";
            if (rest.size() < 2 || rest.size() > 3 || (rest.size() == 3 && !json))
                throw std::runtime_error("rigging takes a project file and optionally --json");
            HostSystem system;
            system.openProject(rest[1]);
            recalculateRigging(*venue);
            if (json)
                printRiggingJson(*venue, std::cout);
            else
                printRigging(*venue, std::cout);
        } else if (command == "spl") {
            status = runSpl(parseSplArgs(rest), std::cout);
        } else if (command == "mech") {
            if (rest.size() != 2)
                throw std::runtime_error("mech takes one chain file");
            status = runMech(rest[1]);
        } else if (command == "entity-tree") {
            if (rest.size() != 3)
                throw std::runtime_error("entity-tree takes an input and an output file");
            status = runEntityTree(rest[1], rest[2]);
        } else if (command == "render") {
            int width = 640, height = 480;
            if (rest.size() == 5 && rest[3] == "--size")
                parseSize(rest[4], width, height);
            else if (rest.size() != 3)
                throw std::runtime_error("render takes an input file, an output file and optionally --size WxH");
            status = runRender(rest[1], rest[2], width, height);
        } else if (command == "rigging-parts") {
            status = runRiggingParts(parseRiggingPartsArgs(rest), std::cout);
        } else if (command == "venue-view") {
            status = runVenueView(parseVenueViewArgs(rest), std::cout);
        } else {
            std::cerr << "plenaro-host: unknown command \"" << command << "\"\n" << kUsage;
            status = 2;
        }
    } catch (const UsageError& e) {
        std::cerr << "plenaro-host: " << e.what() << '\n';
        status = 2;
    } catch (const RecoverableException& e) {
        // The user's message, and where the system has one, what exactly was wrong.
        const std::string detail = e.whatDetailed();
        std::cerr << "plenaro-host: " << e.what();
        if (!detail.empty() && detail != e.what())
            std::cerr << " (" << detail << ")";
        std::cerr << '\n';
        status = 1;
    } catch (const std::exception& e) {
        std::cerr << "plenaro-host: " << e.what() << '\n';
        status = 1;
    } catch (const UnrecoverableException& e) {
        // The model's own failures (a rigging code the calculator can not take, ...) are no
        // std::exception: they end the command with a message, not the process with an abort.
        std::cerr << "plenaro-host: " << e.what() << '\n';
        status = 1;
    }
    callBacks = nullptr;
    return status;
}
