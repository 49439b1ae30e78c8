#pragma once

#include <EGL/egl.h>

// Desktop OpenGL rendering contexts (compatibility profile: display lists and the fixed-function
// pipeline) on the process's one surfaceless EGL display. Contexts share nothing: textures and
// display lists belong to the context they were made in. Nothing here prints or ends the process.
namespace glcontext {

// What a context is made for: the EGL config and the buffer depths of its framebuffer.
struct PixelFormat {
    EGLConfig config = nullptr;
    int colourBits = 32;
    int depthBits = 24;
};

// The surfaceless display, initialised on first use (and never terminated: other code of the
// process may hold contexts on it); EGL_NO_DISPLAY when the platform has none.
EGLDisplay display();

// Chooses a config for desktop OpenGL. Colour is always 8 bits per channel with alpha, the
// nearest to any request; depthBits is kept as asked (16, 24 or 32). False when there is none.
bool choosePixelFormat(int colourBits, int depthBits, PixelFormat& out);

// A new context for the format, sharing nothing; EGL_NO_CONTEXT on failure.
EGLContext createContext(const PixelFormat& format);
// Makes ctx current on this thread without a surface; EGL_NO_CONTEXT releases the current one.
bool makeCurrent(EGLContext ctx);
EGLContext currentContext();
// Destroys ctx; when it is current it is released first.
void destroyContext(EGLContext ctx);

// Remembers the current context and makes it current again when it goes out of scope.
class CurrentContextGuard {
public:
    CurrentContextGuard();
    ~CurrentContextGuard();
    CurrentContextGuard(const CurrentContextGuard&) = delete;
    CurrentContextGuard& operator=(const CurrentContextGuard&) = delete;

private:
    EGLDisplay display_;
    EGLSurface draw_;
    EGLSurface read_;
    EGLContext context_;
};

} // namespace glcontext
