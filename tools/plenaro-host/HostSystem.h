#pragma once

#include <glcontext/HostWindow.h>

#include <memory>
#include <string>

// What the presenter core builds around the project for a host: the scene facade, the venue as
// the scene's root, an OpenGL context on a window of the host's when the command draws, and the
// venue's parts. Installs the globals `orbscene` and `venue` for its lifetime; the relay and the
// settings must exist first.
class HostSystem {
public:
    // Without `draws` no context is made (most of a start's time): the model's results and labels
    // are made in memory, and textures meet the GL only in a context.
    explicit HostSystem(bool draws = false);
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

private:
    HostWindow window_{640, 480};
    bool contextMade_ = false;
};
