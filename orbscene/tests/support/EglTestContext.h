/*
 * Builds an off-screen OpenGL context in the constructor and tears it down in the destructor. A
 * failed step leaves its message in a string and stops the setup, so a test asks ok() before
 * drawing. EGL supplies the display and the context, while the drawing target is a framebuffer
 * object, because a context without surfaces has no default framebuffer. Tests draw with plain GL
 * calls and then read the result back. GL calls go to whichever context is current on the thread,
 * so a test using several contexts calls makeCurrent() before drawing or reading with another one.
 */
#pragma once

// A surfaceless EGL context with a desktop OpenGL compatibility profile (display lists and
// the fixed-function pipeline) drawing into an off-screen framebuffer of a given size.
// Header-only so that every test source can include it.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace orbscene_test {

// An OpenGL context made current on construction, with a colour and depth framebuffer
// of width x height bound for drawing and reading.
class EglTestContext {
public:
    // Never reports failure by itself: open() records it in error_, and the object still exists
    // and can be destroyed normally.
    explicit EglTestContext(int width = 64, int height = 64) : width_(width), height_(height)
    {
        open();
    }

    // Leaves no context current on the thread, even if another one was current before; a test that
    // goes on with that one has to make it current again.
    ~EglTestContext() { close(); }

    // A copy would hold the same context and framebuffer names, and both destructors would release
    // them.
    EglTestContext(const EglTestContext&) = delete;
    EglTestContext& operator=(const EglTestContext&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Makes this context and its framebuffer current again (after another context was used).
    bool makeCurrent()
    {
        if (context_ == EGL_NO_CONTEXT)
            return false;
        if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
            return false;
        // The viewport is context state that a test may have changed, so it is set again along
        // with the binding. The draw and read buffer choices belong to the framebuffer object and
        // come back with it.
        bindFramebuffer_(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, width_, height_);
        return true;
    }

    // The whole framebuffer as RGBA bytes, rows bottom-up as glReadPixels gives them.
    std::vector<unsigned char> readPixels() const
    {
        // The cast comes first so that the product is computed in size_t and not in int; the
        // default 64 x 64 gives 16384 bytes.
        std::vector<unsigned char> px(static_cast<std::size_t>(width_) * height_ * 4);
        glFinish();
        // Rows must be packed without padding to fit the buffer. With an alignment of 8, a width
        // of 3 would take 16 bytes a row instead of 12 and run past the end. The setting stays in
        // the context afterwards.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    }

    // One pixel, x from the left and y from the bottom, as RGBA bytes.
    std::array<unsigned char, 4> pixel(int x, int y) const
    {
        std::array<unsigned char, 4> p{};
        glFinish();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // GL leaves values outside the framebuffer undefined, so x must lie in 0..width-1 and y in
        // 0..height-1.
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return p;
    }

    // The GL version string of the context, for messages.
    std::string version() const
    {
        const GLubyte* v = glGetString(GL_VERSION);
        // glGetString gives null when it fails, and a std::string must not be built from null, so
        // that case becomes an empty string.
        return v ? reinterpret_cast<const char*>(v) : std::string();
    }

private:
    // Each step depends on the one before, so the first failure returns at once. Whatever was
    // created up to then stays in the members for close() to release.
    void open()
    {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay == nullptr) {
            error_ = "eglGetPlatformDisplayEXT is not available";
            return;
        }
        // The surfaceless platform needs no window system, so the tests can run on a machine
        // without a screen. Equal arguments give the same display again, and initializing it a
        // second time is allowed.
        display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
            error_ = "no surfaceless EGL display";
            return;
        }
        // Selects the API for the contexts created next on this thread; EGL starts out with OpenGL
        // ES, which has no display lists.
        if (!eglBindAPI(EGL_OPENGL_API)) {
            error_ = "eglBindAPI(EGL_OPENGL_API) failed";
            return;
        }
        // The default for EGL_SURFACE_TYPE asks for window support; 0 drops that demand, since no
        // surface is ever created.
        const EGLint configAttribs[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint n = 0;
        // The call also succeeds when nothing matches, so the count has to be checked too.
        if (!eglChooseConfig(display_, configAttribs, &config, 1, &n) || n < 1) {
            error_ = "no EGL config for desktop OpenGL";
            return;
        }
        const EGLint compat45[] = {EGL_CONTEXT_MAJOR_VERSION, 4, EGL_CONTEXT_MINOR_VERSION, 5,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                   EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, compat45);
        // Without attributes EGL asks for no particular version, so a driver that refuses 4.5
        // compatibility can still supply a context.
        if (context_ == EGL_NO_CONTEXT)
            context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, nullptr);
        if (context_ == EGL_NO_CONTEXT) {
            error_ = "eglCreateContext failed";
            return;
        }
        if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            error_ = "eglMakeCurrent failed";
            return;
        }
        if (!loadFramebufferEntryPoints()) {
            error_ = "framebuffer objects are not available";
            return;
        }
        genFramebuffers_(1, &fbo_);
        bindFramebuffer_(GL_FRAMEBUFFER, fbo_);
        genRenderbuffers_(2, rbo_);
        bindRenderbuffer_(GL_RENDERBUFFER, rbo_[0]);
        renderbufferStorage_(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
        framebufferRenderbuffer_(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rbo_[0]);
        bindRenderbuffer_(GL_RENDERBUFFER, rbo_[1]);
        renderbufferStorage_(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
        framebufferRenderbuffer_(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rbo_[1]);
        // Completeness can be judged only after both attachments have storage. On failure fbo_ is
        // already set, so close() still deletes the objects.
        if (checkFramebufferStatus_(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error_ = "incomplete framebuffer";
            return;
        }
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        // A context first made current without a surface starts with an empty viewport, so nothing
        // would be drawn without this call.
        glViewport(0, 0, width_, height_);
    }

    void close()
    {
        if (context_ == EGL_NO_CONTEXT)
            return;
        // Object names are deleted in the current context, so this one must be current first, or
        // another context's objects could be hit. A nonzero fbo_ also proves that the entry points
        // were loaded.
        if (eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) && fbo_ != 0) {
            bindFramebuffer_(GL_FRAMEBUFFER, 0);
            deleteRenderbuffers_(2, rbo_);
            deleteFramebuffers_(1, &fbo_);
        }
        // EGL postpones the destruction of a context that is still current, so it is released
        // first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        context_ = EGL_NO_CONTEXT;
        // The display is shared by every context of the process, so it is not terminated.
    }

    // F is deduced from the member passed in, so the cast always matches the pointer that is
    // filled.
    template <class F>
    static bool load(F& f, const char* name)
    {
        f = reinterpret_cast<F>(eglGetProcAddress(name));
        return f != nullptr;
    }

    // Stops at the first missing function and leaves the later pointers null; open() then gives up
    // before calling through them.
    bool loadFramebufferEntryPoints()
    {
        return load(genFramebuffers_, "glGenFramebuffers") && load(bindFramebuffer_, "glBindFramebuffer") &&
               load(deleteFramebuffers_, "glDeleteFramebuffers") &&
               load(genRenderbuffers_, "glGenRenderbuffers") && load(bindRenderbuffer_, "glBindRenderbuffer") &&
               load(deleteRenderbuffers_, "glDeleteRenderbuffers") &&
               load(renderbufferStorage_, "glRenderbufferStorage") &&
               load(framebufferRenderbuffer_, "glFramebufferRenderbuffer") &&
               load(checkFramebufferStatus_, "glCheckFramebufferStatus");
    }

    int width_;
    int height_;
    // Empty means that setup succeeded; ok() tests nothing else.
    std::string error_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint fbo_ = 0;
    // Index 0 is the colour buffer, index 1 the depth buffer.
    GLuint rbo_[2] = {0, 0};

    PFNGLGENFRAMEBUFFERSPROC genFramebuffers_ = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer_ = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers_ = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers_ = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer_ = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers_ = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage_ = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer_ = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus_ = nullptr;
};

} // namespace orbscene_test
