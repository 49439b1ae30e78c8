#pragma once

#include <orbscene/CollisionPoint.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/visual.h>

#include <glcontext/DibInfo.h>
#include <glcontext/DibSection.h>
#include <glcontext/HostWindow.h>
#include <glcontext/OffscreenFramebuffer.h>

#include <EGL/egl.h>

// Everything of the scene engine that touches the graphics platform: the rendering context of
// the one window the venue is drawn in, its viewports and cameras, the grey of the viewport
// borders, and an optional off-screen printing context whose picture the printing library
// copies onto a page. Windows are HostWindow objects of the host; contexts are EGL contexts
// drawing into framebuffer objects. Returns codes, never throws, never ends its host.
class engine {
public:
    // A face list; nothing of the engine reads or fills it.
    CollisionTable collisionTable;
    VisualList visualList;
    DisplayIOList displayIOList;
    // The window the window context draws for (set by initWGL; not owned).
    HostWindow* hWnd = nullptr;
    // The window given to createPrintingContext (none in this system; not owned).
    HostWindow* hPrintWnd = nullptr;
    // The window's drawing surface: a framebuffer of the window's size in the window context.
    OffscreenFramebuffer* hDC = nullptr;
    // The window context.
    EGLContext hRC = EGL_NO_CONTEXT;
    // Placeholder, always null: the printing context draws into its own surface and needs no
    // drawing surface of a window.
    void* hPrintWndDC = nullptr;
    // The printing context's drawing surface: a framebuffer of the printed size.
    OffscreenFramebuffer* hMemDC = nullptr;
    // The printing context; it shares nothing with the window context.
    EGLContext hPrintRC = EGL_NO_CONTEXT;
    // The bitmap memory the printed picture is copied into.
    DibSection* hDIB = nullptr;
    // Placeholder, always null: a surface here has no bitmap selected into it to give back.
    void* hOldBitmap = nullptr;
    // The printed picture (hDIB's memory), 32-bit BGRA rows bottom-up as dibInfo describes it;
    // filled by unselectPrintingContext. Read by the printing library.
    void* dibBits = nullptr;
    // The printed picture's header (biWidth, biHeight, biBitCount 32, biCompression BI_RGB).
    DibInfo* dibInfo = nullptr;
    // Grey level (red = green = blue) of the viewport borders.
    float borderGrey = 0.0f;
    // Placeholder, always null: 32-bit pictures need no palette.
    void* hPalette = nullptr;

    engine();
    // Deletes the cameras and viewports, then releases the printing and the window context.
    ~engine();
    engine(const engine&) = delete;
    engine& operator=(const engine&) = delete;

    // Creates the window context on window (a HostWindow*) with a framebuffer of its size and
    // makes it current; 0, or 1 (nothing changed) for a null window, a size the framebuffer
    // cannot have or no context. Called again, it keeps the context, with its display lists
    // and textures, and fits the framebuffer to the window given.
    int initWGL(void* window, int colourBits);
    // Releases the window context and its framebuffer; 0, also when there is none.
    int killWGL();
    // Shows the drawn frame in the window, then clears colour and depth inside the scissor
    // rectangle in force. The framebuffer then follows a resized window.
    void gSwapBuffers();

    // Creates the printing context with a surface and a bitmap of width × height pixels and
    // makes it current; non-zero when it became current, 0 (the previous context current
    // again) when the size cannot be had or no context can be made.
    int createPrintingContext(void* window, int width, int height);
    // Makes the printing context current with a new bitmap of the new size; 0, or 1 when there
    // is no printing context or the size cannot be had (the old bitmap stays).
    int selectPrintingContext(int width, int height);
    // Copies the printed picture into dibBits, then makes the window context current again
    // (or none when there is no window context); non-zero when that succeeded.
    int unselectPrintingContext();
    // Releases the printing context, its surface and its bitmap; the window context is current.
    void killPrintingContext();

    // Makes dibInfo and the bitmap of width × height pixels (in place of any there were) and
    // gives dc that size; 0, or 1 when the bitmap cannot be had (what there was stays).
    int setupDIB(OffscreenFramebuffer* dc, DibSection*& dib, int width, int height);
    // Replaces the bitmap and dibInfo by ones of the new size; 1 (the old ones stay) when that
    // size cannot be had.
    int resizeDIB(OffscreenFramebuffer* dc, DibSection*& dib, int width, int height);
    // Chooses the printing surface's pixel format: 32-bit colour and the window's depth buffer
    // (32 bits, 24 where the driver has no more);
    // a framebuffer is always single-buffered and drawn into like a bitmap, so the two flags
    // change nothing. 0, or 1 when no format can be had.
    int setupPixelFormat(OffscreenFramebuffer* dc, int doubleBuffer, int drawToBitmap);

    // Debug dump of the cameras to standard output; the number of cameras.
    int WriteOut();

private:
    void releasePrintingParts();
    bool makeWindowContextCurrent();

    // hDIB is made without zeroing, since the picture's read overwrites all of it; until a read
    // has, it is zeroed where one fails, so that it holds what a fresh bitmap holds.
    bool dibUnread = false;
};
