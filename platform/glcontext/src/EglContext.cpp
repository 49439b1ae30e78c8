/*
 * Wraps EGL so that contexts can be made and used without a surface. The other functions go
 * through display(), a format from choosePixelFormat() feeds createContext(), and the result draws
 * only once makeCurrent() has put it on the calling thread. CurrentContextGuard brackets code that
 * switches contexts.
 */
#include <glcontext/EglContext.h>

#include <EGL/eglext.h>

namespace glcontext {

EGLDisplay display()
{
    // Looked up and initialised once; a platform without the surfaceless display stays without.
    static const EGLDisplay dpy = [] {
        // A failure is kept too: later calls get EGL_NO_DISPLAY without another try.
        EGLDisplay d = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, nullptr, nullptr))
            return EGL_NO_DISPLAY;
        return d;
    }();
    return dpy;
}

bool choosePixelFormat(int colourBits, int depthBits, PixelFormat& out)
{
    EGLDisplay dpy = display();
    if (dpy == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_API))
        return false;
    // The colour and depth buffers are the framebuffer object's own; the config only has to
    // carry desktop OpenGL.
    const EGLint attribs[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                              EGL_CONFORMANT, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint n = 0;
    if (!eglChooseConfig(dpy, attribs, &config, 1, &n) || n < 1)
        return false;
    // Written only after every check has passed, so a false return leaves the caller's format
    // untouched.
    out.config = config;
    out.colourBits = colourBits;
    out.depthBits = depthBits;
    return true;
}

EGLContext createContext(const PixelFormat& format)
{
    EGLDisplay dpy = display();
    // The bound API is per-thread state in EGL, so it is set again here in case the format was
    // chosen on another thread.
    if (dpy == EGL_NO_DISPLAY || format.config == nullptr || !eglBindAPI(EGL_OPENGL_API))
        return EGL_NO_CONTEXT;
    const EGLint compat45[] = {EGL_CONTEXT_MAJOR_VERSION, 4, EGL_CONTEXT_MINOR_VERSION, 5,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                               EGL_NONE};
    // Asks for a 4.5 compatibility context first; if that is refused, the retry without attributes
    // leaves the version to the driver.
    EGLContext ctx = eglCreateContext(dpy, format.config, EGL_NO_CONTEXT, compat45);
    if (ctx == EGL_NO_CONTEXT)
        ctx = eglCreateContext(dpy, format.config, EGL_NO_CONTEXT, nullptr);
    return ctx;
}

bool makeCurrent(EGLContext ctx)
{
    EGLDisplay dpy = display();
    if (dpy == EGL_NO_DISPLAY)
        return false;
    return eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx) == EGL_TRUE;
}

EGLContext currentContext()
{
    return eglGetCurrentContext();
}

void destroyContext(EGLContext ctx)
{
    EGLDisplay dpy = display();
    if (dpy == EGL_NO_DISPLAY || ctx == EGL_NO_CONTEXT)
        return;
    // EGL puts off destroying a context while it is current, so it is released first. This covers
    // the calling thread only.
    if (eglGetCurrentContext() == ctx)
        eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(dpy, ctx);
}

CurrentContextGuard::CurrentContextGuard()
    : display_(eglGetCurrentDisplay()),
      draw_(eglGetCurrentSurface(EGL_DRAW)),
      read_(eglGetCurrentSurface(EGL_READ)),
      context_(eglGetCurrentContext())
{
}

CurrentContextGuard::~CurrentContextGuard()
{
    // Only the context is compared, so nothing is rebound when it is unchanged.
    if (eglGetCurrentContext() == context_)
        return;
    if (context_ == EGL_NO_CONTEXT) {
        // With no context remembered, the saved display may be EGL_NO_DISPLAY, so the release goes
        // through the display current now.
        EGLDisplay dpy = eglGetCurrentDisplay();
        if (dpy != EGL_NO_DISPLAY)
            eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return;
    }
    eglMakeCurrent(display_, draw_, read_, context_);
}

} // namespace glcontext
