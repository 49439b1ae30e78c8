#include <orbscene/engine.h>

#include <GL/gl.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

engine::engine()
{
    displayIOList.owner = this;
}

engine::~engine()
{
    visualList.deleteAllUnits();
    displayIOList.deleteAllUnits();
    // The contexts and their surfaces are the engine's own and nothing can reach them once it is
    // gone; they are released rather than left behind in the host.
    releasePrintingParts();
    killWGL();
}

// Window context ---------------------------------------------------------------------------

int engine::initWGL(void* window, int colourBits)
{
    auto* w = static_cast<HostWindow*>(window);
    if (w == nullptr)
        return 1;

    if (hRC != EGL_NO_CONTEXT && hDC != nullptr) {
        // A second call keeps the context, so the display lists and textures built in it stay
        // valid; only the surface follows the window now given.
        const EGLContext previous = glcontext::currentContext();
        if (!glcontext::makeCurrent(hRC))
            return 1;
        const int oldWidth = hDC->width();
        const int oldHeight = hDC->height();
        if (!hDC->sizeFits(w->width(), w->height())) {
            glcontext::makeCurrent(previous);
            return 1;
        }
        hDC->setSize(w->width(), w->height());
        if (!hDC->make()) {
            hDC->setSize(oldWidth, oldHeight);
            hDC->make();
            glcontext::makeCurrent(previous);
            return 1;
        }
        hWnd = w;
        return 0;
    }

    glcontext::PixelFormat format;
    // The window context asks for a 32-bit depth buffer (24 where the driver has no more).
    if (!glcontext::choosePixelFormat(colourBits, 32, format))
        return 1;
    auto surface = std::make_unique<OffscreenFramebuffer>();
    surface->setPixelFormat(format);
    surface->setSize(w->width(), w->height());
    if (!surface->sizeFits(w->width(), w->height()))
        return 1;

    const EGLContext previous = glcontext::currentContext();
    EGLContext ctx = glcontext::createContext(format);
    if (ctx == EGL_NO_CONTEXT)
        return 1;
    if (!glcontext::makeCurrent(ctx) || !surface->make()) {
        surface->release();
        glcontext::destroyContext(ctx);
        glcontext::makeCurrent(previous);
        return 1;
    }
    hWnd = w;
    hDC = surface.release();
    hRC = ctx;
    return 0;
}

int engine::killWGL()
{
    if (hDC != nullptr) {
        delete hDC; // deletes its buffers in the window context
        hDC = nullptr;
    }
    if (hRC != EGL_NO_CONTEXT) {
        glcontext::destroyContext(hRC);
        hRC = EGL_NO_CONTEXT;
    }
    // Emptied so that a second call, or a later initWGL, finds nothing stale.
    hWnd = nullptr;
    return 0;
}

bool engine::makeWindowContextCurrent()
{
    return hRC != EGL_NO_CONTEXT && (glcontext::currentContext() == hRC || glcontext::makeCurrent(hRC));
}

void engine::gSwapBuffers()
{
    if (hRC == EGL_NO_CONTEXT || hDC == nullptr || !hDC->made() || hWnd == nullptr)
        return;
    // The window is shown and cleared whichever context the caller has current.
    glcontext::CurrentContextGuard keep;
    if (!makeWindowContextCurrent())
        return;
    const int w = hDC->width();
    const int h = hDC->height();
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (hDC->read(GL_RGBA, frame.data(), frame.size()))
        hWnd->show(frame.data(), w, h);
    // Drawing goes on into the window's buffers whatever the caller bound meanwhile.
    hDC->bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // A resized window gets a framebuffer of its new size for the next frame; new storage
    // holds nothing, so it is cleared whole.
    if ((hWnd->width() != w || hWnd->height() != h) && hDC->sizeFits(hWnd->width(), hWnd->height())) {
        hDC->setSize(hWnd->width(), hWnd->height());
        if (!hDC->make()) {
            hDC->setSize(w, h);
            hDC->make();
        }
        GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (scissor)
            glEnable(GL_SCISSOR_TEST);
    }
}

// Printing context -------------------------------------------------------------------------

int engine::createPrintingContext(void* window, int width, int height)
{
    // A printing context left from an earlier picture is released, not leaked.
    if (hPrintRC != EGL_NO_CONTEXT || hMemDC != nullptr || hDIB != nullptr || dibInfo != nullptr)
        killPrintingContext();

    const EGLContext previous = glcontext::currentContext();
    hPrintWnd = static_cast<HostWindow*>(window);
    hMemDC = new OffscreenFramebuffer();
    if (setupDIB(hMemDC, hDIB, width, height) != 0 || setupPixelFormat(hMemDC, 0, 1) != 0) {
        releasePrintingParts();
        glcontext::makeCurrent(previous);
        return 0;
    }
    hPrintRC = glcontext::createContext(hMemDC->pixelFormat());
    if (hPrintRC == EGL_NO_CONTEXT || !glcontext::makeCurrent(hPrintRC) || !hMemDC->make()) {
        releasePrintingParts();
        glcontext::makeCurrent(previous);
        return 0;
    }
    return 1;
}

int engine::selectPrintingContext(int width, int height)
{
    if (hPrintRC == EGL_NO_CONTEXT || hMemDC == nullptr || !glcontext::makeCurrent(hPrintRC))
        return 1;
    if (!hMemDC->sizeFits(width, height))
        return 1;
    if (resizeDIB(hMemDC, hDIB, width, height) != 0)
        return 1;
    return hMemDC->make() ? 0 : 1;
}

int engine::unselectPrintingContext()
{
    // The picture is taken now: the printing library has finished drawing and copies it from
    // dibBits next, before the context is released.
    const bool read = hPrintRC != EGL_NO_CONTEXT && hMemDC != nullptr && hMemDC->made() && hDIB != nullptr &&
                      (glcontext::currentContext() == hPrintRC || glcontext::makeCurrent(hPrintRC)) &&
                      hMemDC->read(GL_BGRA, hDIB->bits(), hDIB->size());
    if (hDIB != nullptr && !read && dibUnread)
        hDIB->clear();
    if (hDIB != nullptr)
        dibUnread = false;
    return glcontext::makeCurrent(hRC) ? 1 : 0;
}

void engine::killPrintingContext()
{
    releasePrintingParts();
    glcontext::makeCurrent(hRC);
}

void engine::releasePrintingParts()
{
    if (hMemDC != nullptr) {
        delete hMemDC; // deletes its buffers in the printing context
        hMemDC = nullptr;
    }
    if (hPrintRC != EGL_NO_CONTEXT) {
        glcontext::destroyContext(hPrintRC);
        hPrintRC = EGL_NO_CONTEXT;
    }
    delete hDIB;
    hDIB = nullptr;
    dibBits = nullptr;
    delete dibInfo;
    dibInfo = nullptr;
    hPrintWnd = nullptr;
}

int engine::setupDIB(OffscreenFramebuffer* dc, DibSection*& dib, int width, int height)
{
    if (dc == nullptr || !dc->sizeFits(width, height))
        return 1;
    auto info = std::make_unique<DibInfo>();
    DibInfoHeader& h = info->bmiHeader;
    h.biSize = sizeof(DibInfoHeader);
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    std::unique_ptr<DibSection> made = DibSection::create(h, false);
    if (!made)
        return 1;
    // Made before anything is given up, so that a refused size leaves the bitmap there is.
    delete dib;
    dib = made.release();
    dibBits = dib->bits();
    dibUnread = true;
    delete dibInfo;
    dibInfo = info.release();
    // The surface draws at the bitmap's size; its buffers follow once its context is current.
    dc->setSize(width, height);
    return 0;
}

int engine::resizeDIB(OffscreenFramebuffer* dc, DibSection*& dib, int width, int height)
{
    // setupDIB gives up the old bitmap and header only once the new ones exist.
    return setupDIB(dc, dib, width, height);
}

int engine::setupPixelFormat(OffscreenFramebuffer* dc, int, int)
{
    if (dc == nullptr)
        return 1;
    glcontext::PixelFormat format;
    // The window context's depth: with 16 bits the printed venue decided lines lying on faces
    // (the grid under an area) otherwise than the window at the same size.
    if (!glcontext::choosePixelFormat(32, 32, format))
        return 1;
    dc->setPixelFormat(format);
    return 0;
}

int engine::WriteOut()
{
    std::cout << "Visuals in engine\n\n";
    for (int i = 0; i < visualList.count; ++i) {
        std::cout << "Visual" << (i + 1) << " :\n";
        visualList.units[static_cast<std::size_t>(i)]->WriteOut();
    }
    return visualList.count;
}
