#pragma once

#include <glcontext/HostWindow.h>

#include <memory>
#include <string>

class Entity;
class GInterface;

// An entity-tree file drawn through one viewport and one camera framing the whole tree, the way a
// host shows its venue window: the facade, the tree and the host window live as long as this.
// Throws std::runtime_error when the file holds nothing to draw or no context can be made.
class TreeFrame {
public:
    TreeFrame(const std::string& in, int width, int height);
    ~TreeFrame();
    TreeFrame(const TreeFrame&) = delete;
    TreeFrame& operator=(const TreeFrame&) = delete;

    // Draws one frame at the window's size and shows it in the window.
    void draw();
    // The next frame is drawn at the new size (sides as args::size accepts them).
    void resize(int width, int height);

    const HostWindow& window() const { return window_; }
    int width() const { return window_.width(); }
    int height() const { return window_.height(); }
    int problems() const { return problems_; }
    // The objects the tree puts in the scene.
    int objectCount() const;

private:
    std::unique_ptr<GInterface> facade_;
    std::unique_ptr<Entity> root_;
    HostWindow window_;
    int problems_ = 0;
};
