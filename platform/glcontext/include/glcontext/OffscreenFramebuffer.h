#pragma once

#include <glcontext/EglContext.h>

#include <GL/gl.h>

#include <cstddef>

// A drawing surface without a window: a framebuffer object with 32-bit colour and a depth
// buffer, made in the context that is current when it is made and bound there for drawing and
// reading. It stands for a window's or a memory bitmap's drawing surface.
class OffscreenFramebuffer {
public:
    // Largest side accepted whatever the driver allows; larger sizes are refused.
    static constexpr int maxSide = 16384;

    OffscreenFramebuffer() = default;
    // Deletes the GL objects in the context they were made in, which must still exist.
    ~OffscreenFramebuffer();
    OffscreenFramebuffer(const OffscreenFramebuffer&) = delete;
    OffscreenFramebuffer& operator=(const OffscreenFramebuffer&) = delete;

    // The format the surface's context is made for; takes effect at the next make().
    void setPixelFormat(const glcontext::PixelFormat& format) { format_ = format; }
    const glcontext::PixelFormat& pixelFormat() const { return format_; }
    // The size make() gives the buffers; nothing of GL is touched.
    void setSize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // True when the size fits this layer and the current context's limits.
    bool sizeFits(int width, int height) const;
    // Makes (or remakes at the size set) the buffers in the current context and binds them for
    // drawing and reading, with the viewport over the whole surface. False, with no buffers
    // left, when no context is current, the size does not fit or the framebuffer is incomplete.
    bool make();
    bool made() const { return fbo_ != 0; }
    EGLContext context() const { return context_; }
    // Binds the buffers again in their own context (which must be current).
    void bind() const;
    // Deletes the buffers; their context is made current for it and the previous one restored.
    void release();

    // The whole picture, rows bottom-up, 4 bytes a pixel in `format` (GL_RGBA or GL_BGRA), into
    // dst of at least width × height × 4 bytes; waits for drawing to end. Needs the buffers'
    // context current. False when nothing is made or dst is too small.
    bool read(GLenum format, void* dst, std::size_t size) const;

private:
    bool makeStorage();

    glcontext::PixelFormat format_;
    int width_ = 0;
    int height_ = 0;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint fbo_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
};
