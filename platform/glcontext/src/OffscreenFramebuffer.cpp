// Keeps a colour and a depth renderbuffer attached to one framebuffer object, so that drawing can
// happen without a window and be read back as bytes. The three GL names belong to the context
// recorded when they were made, and making, reading and deleting all check against it. A size is
// only noted at first; make() turns it into storage and must succeed before bind() or read() has
// any effect.
#define GL_GLEXT_PROTOTYPES 1
#include <glcontext/OffscreenFramebuffer.h>

#include <GL/glext.h>

#include <algorithm>

OffscreenFramebuffer::~OffscreenFramebuffer()
{
    release();
}

// Storage keeps its old size until the next make(), while read() uses the new numbers at once, so
// call make() between the two.
void OffscreenFramebuffer::setSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

bool OffscreenFramebuffer::sizeFits(int width, int height) const
{
    if (width < 1 || height < 1 || width > maxSide || height > maxSide)
        return false;
    // With no context to ask for driver limits, only the fixed maxSide bound decides.
    if (glcontext::currentContext() == EGL_NO_CONTEXT)
        return true;
    GLint maxRenderbuffer = 0;
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    return width <= maxRenderbuffer && height <= maxRenderbuffer && width <= maxViewport[0] &&
           height <= maxViewport[1];
}

bool OffscreenFramebuffer::make()
{
    EGLContext current = glcontext::currentContext();
    if (current == EGL_NO_CONTEXT || !sizeFits(width_, height_)) {
        release();
        return false;
    }
    // Names from another context mean nothing in this one, so they are deleted there and fresh
    // ones generated here. In the same context the names are kept and only their storage is
    // replaced.
    if (fbo_ != 0 && context_ != current)
        release();
    context_ = current;
    if (fbo_ == 0) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &depth_);
    }
    if (!makeStorage()) {
        release();
        return false;
    }
    glViewport(0, 0, width_, height_);
    return true;
}

bool OffscreenFramebuffer::makeStorage()
{
    // Errors left by earlier drawing are drained first, or the check in the loop below would blame
    // them on this storage.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);

    // A 32-bit integer depth buffer is optional for drivers; 24 bits is the nearest they all have.
    GLenum depthFormats[2] = {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT24};
    if (format_.depthBits >= 32)
        depthFormats[0] = GL_DEPTH_COMPONENT32;
    else if (format_.depthBits <= 16)
        depthFormats[0] = depthFormats[1] = GL_DEPTH_COMPONENT16;
    bool complete = false;
    // Tries the wanted depth first, then the fallback: 32 bits gives 32 then 24, while 16 or fewer
    // gives 16 both times.
    for (GLenum f : depthFormats) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, f, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            complete = true;
            break;
        }
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete)
        return false;
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    return true;
}

void OffscreenFramebuffer::bind() const
{
    if (fbo_ == 0)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
}

void OffscreenFramebuffer::release()
{
    if (fbo_ == 0 && colour_ == 0 && depth_ == 0)
        return;
    {
        // Restores the caller's context when this block ends, after the deletions that may need a
        // switch to the owning one.
        glcontext::CurrentContextGuard keep;
        if (glcontext::currentContext() == context_ || glcontext::makeCurrent(context_)) {
            GLint bound = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            if (static_cast<GLuint>(bound) == fbo_)
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDeleteFramebuffers(1, &fbo_);
            glDeleteRenderbuffers(1, &colour_);
            glDeleteRenderbuffers(1, &depth_);
        }
    }
    fbo_ = colour_ = depth_ = 0;
    context_ = EGL_NO_CONTEXT;
}

bool OffscreenFramebuffer::read(GLenum format, void* dst, std::size_t size) const
{
    if (fbo_ == 0 || dst == nullptr || glcontext::currentContext() != context_)
        return false;
    // Four bytes per pixel, so 4 by 2 needs 32; widening before multiplying keeps the product out
    // of int range limits.
    if (size < static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
        return false;
    GLint readBound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // The caller's pack settings are saved, then set so that rows land in dst without gaps, as the
    // size check assumes.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glFinish();
    glReadPixels(0, 0, width_, height_, format, GL_UNSIGNED_BYTE, dst);
    glPopClientAttrib();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBound));
    return true;
}
