#pragma once

// The system as the presenter core builds it for the benchmarks: an off-screen OpenGL context, the
// relay, the settings store, the scene and a venue with a new project; for the array benchmarks a
// 3D project whose audience is one 60 x 40 m floor rising 2 m.

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <glcontext/HostWindow.h>
#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <prefstore/PatchConfigSettings.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// What a benchmark builds on the core: the arrays' 3D floor, or the new project as it is.
enum class BenchSetup { Arrays, NewProject };

// The presenter core of one benchmark program, torn down in reverse.
class BenchVenue {
public:
    // `program` names the benchmark in the messages and its temporary settings folder; the host
    // window has the given size.
    explicit BenchVenue(const std::string& program, BenchSetup setup = BenchSetup::Arrays, int windowWidth = 64,
                        int windowHeight = 64)
        : program(program), window(windowWidth, windowHeight),
          configDir(std::filesystem::temp_directory_path() / (program + "-" + std::to_string(::getpid())))
    {
        callBacks = &relay;
        // A new project's default array loads its factory configuration from the store.
        patchConfigSettings = new PatchConfigSettings(configDir);
        orbscene = new GInterface();
        venue = new Venue();
        orbscene->systemSetRootEntity(venue);
        if (orbscene->systemInitWGL(&window, 32) != 0) {
            std::fprintf(stderr, "%s: no OpenGL context\n", program.c_str());
            std::exit(1);
        }
        venue->init();
        venue->newProject(true);
        if (setup == BenchSetup::NewProject)
            return;
        venue->changeTo3DProject();
        AudAreas& areas = *venue->audAreas;
        areas.clearAll();
        areas.addSimple(5.0, 0.0, 60.0, 2.0);
        areas.selected->setY(-20.0);
        areas.selected->setWidth(40.0);
    }
    ~BenchVenue()
    {
        delete venue;
        venue = nullptr;
        orbscene->systemKillWGL();
        delete orbscene;
        orbscene = nullptr;
        delete patchConfigSettings;
        patchConfigSettings = nullptr;
        callBacks = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(configDir, ec);
    }
    BenchVenue(const BenchVenue&) = delete;
    BenchVenue& operator=(const BenchVenue&) = delete;

    // A group of the named class through the speaker-group factory; null when it is not registered.
    SpeakerGroup* addGroup(const std::string& className) { return venue->speakers->add(className); }

    // The same, ending the program when the class is missing.
    template <class T>
    T* addRequired(const std::string& className)
    {
        auto* g = dynamic_cast<T*>(addGroup(className));
        if (g == nullptr) {
            std::fprintf(stderr, "%s: %s is not registered\n", program.c_str(), className.c_str());
            std::exit(1);
        }
        return g;
    }

private:
    std::string program;
    HostWindow window;
    CallBacks relay;
    std::filesystem::path configDir;
};
