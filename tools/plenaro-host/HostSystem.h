#pragma once

#include <glcontext/HostWindow.h>

#include <memory>
#include <string>

// What the presenter core builds around the project for a host: the scene facade, the venue as
// the scene's root, an OpenGL context on a window of the host's, and the venue's parts. Installs
// the globals `orbscene` and `venue` for its lifetime; the relay and the settings must exist first.
class HostSystem {
public:
    // The host window has the given size (the venue window's; 640 x 480 unless asked).
    explicit HostSystem(int windowWidth = 640, int windowHeight = 480);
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
    HostWindow window_;
    bool contextMade_ = false;
};
