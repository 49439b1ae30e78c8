#pragma once

#include <glcontext/HostWindow.h>

#include <functional>
#include <memory>
#include <string>

// The steps of the system's start-up and shut-down, in the order they run.
enum class SystemStep {
    sceneFacade,        // `orbscene` made
    projectRoot,        // `venue` made and set as the scene's root entity
    acousticEngine,     // `dataProc` made, when asked for
    glContext,          // the OpenGL context on the host's window
    venueCollections,   // the venue's collections made (`Venue::init`)
    projectRootGone,    // the venue deleted, `venue` cleared
    glContextGone,      // the context released
    sceneFacadeGone,    // the facade deleted, `orbscene` cleared
    acousticEngineGone, // the engine deleted, `dataProc` cleared
};

// What the presenter core builds around the project for a host: the scene facade, the venue as
// the scene's root, the acoustic engine when a command calculates, an OpenGL context on a window
// of the host's when the command draws, and the venue's parts. Installs the globals `orbscene`,
// `venue` and `dataProc` for its lifetime; the settings and the relay must exist first. A start-up that fails at any
// step takes back what it made, in the order of the shut-down: the venue while the scene and the
// context still exist (its textures live in the scene), the context, the facade, the engine.
class HostSystem {
public:
    struct Options {
        bool engine = false;
        // Whether the command draws: only then is the context made (most of a start's time); without
        // it the model's results and labels are made in memory.
        bool draws = false;
        // The host window's size (the venue window's).
        int windowWidth = 640;
        int windowHeight = 480;
        // Told of each step once it is done (tests follow the order with it). It may throw during
        // the start-up, which then fails; never during the shut-down.
        std::function<void(SystemStep)> observer;
    };

    HostSystem();
    explicit HostSystem(Options options);
    // The thread count of the engine of every system made from now on (the host's --threads):
    // 0, the default, is every CPU the process may use.
    static void setEngineThreads(unsigned count);
    HostSystem(int windowWidth, int windowHeight);
    ~HostSystem();
    HostSystem(const HostSystem&) = delete;
    HostSystem& operator=(const HostSystem&) = delete;

    // A new project as the presenter core makes it: 2D, with its default objects; then turned
    // into a 3D one when asked.
    void newProject(bool threeD);
    // Opens a project as the presenter core does: the file must pass the project schema first,
    // then the venue reads it. Throws with the reason.
    void openProject(const std::string& path);
    void saveProject(const std::string& path);

    // The window the context draws for; its shown frame is the last one swapped.
    const HostWindow& window() const { return window_; }

private:
    struct Parts;
    // The host's window outlives the context made on it.
    HostWindow window_;
    std::unique_ptr<Parts> parts_;
};
