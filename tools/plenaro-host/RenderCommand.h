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
    // The next frame is drawn at the new size (sides as parseSize accepts them).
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

// Draws an entity-tree file as the venue window would and writes the shown frame as PNG.
// Throws std::runtime_error on failure.
int runRender(const std::string& in, const std::string& out, int width, int height);

// The frame last shown in the window, as a PNG file (RGB). Throws CanvasE when it cannot be written.
void writeShownFrame(const HostWindow& window, const std::string& out);

// Reads "WxH" (each side 1 to 16384); throws CommandLineError otherwise.
void parseSize(const std::string& text, int& width, int& height);
