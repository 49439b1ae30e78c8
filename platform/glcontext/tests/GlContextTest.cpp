#define GL_GLEXT_PROTOTYPES 1
#include <glcontext/DibSection.h>
#include <glcontext/EglContext.h>
#include <glcontext/HostWindow.h>
#include <glcontext/OffscreenFramebuffer.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A context of its own, made current, with an offscreen surface of the given size.
struct Surface {
    explicit Surface(int width, int height, int depthBits = 24)
    {
        if (!glcontext::choosePixelFormat(32, depthBits, format))
            return;
        context = glcontext::createContext(format);
        if (context == EGL_NO_CONTEXT || !glcontext::makeCurrent(context))
            return;
        fb.setPixelFormat(format);
        fb.setSize(width, height);
        ok = fb.make();
    }
    ~Surface()
    {
        fb.release();
        glcontext::destroyContext(context);
    }

    glcontext::PixelFormat format;
    EGLContext context = EGL_NO_CONTEXT;
    OffscreenFramebuffer fb;
    bool ok = false;
};

// The window must show the top row first although OpenGL reads the bottom row first.
TEST(HostWindow, ShowTurnsBottomUpRowsTopDown)
{
    HostWindow w(2, 2);
    const std::uint8_t bottomUp[] = {1, 1, 1, 1, 2, 2, 2, 2, // bottom row
                                     3, 3, 3, 3, 4, 4, 4, 4}; // top row
    w.show(bottomUp, 2, 2);
    ASSERT_EQ(w.shownFrame().size(), 16u);
    EXPECT_EQ(w.shownFrame()[0], 3);
    EXPECT_EQ(w.shownPixel(1, 0)[0], 4);
    EXPECT_EQ(w.shownPixel(0, 1)[0], 1);
    EXPECT_EQ(w.shownPixel(1, 1)[0], 2);
    EXPECT_EQ(w.shownWidth(), 2);
    EXPECT_EQ(w.shownHeight(), 2);
}

// A host tells a swap by the count alone, so every show counts, a cleared frame and a repeated size too.
TEST(HostWindow, EveryShowIsCounted)
{
    HostWindow w(2, 2);
    EXPECT_EQ(w.shownCount(), 0u);
    const std::uint8_t px[] = {9, 9, 9, 9};
    w.show(px, 1, 1);
    w.show(px, 1, 1);
    EXPECT_EQ(w.shownCount(), 2u);
    w.show(nullptr, 0, 0);
    EXPECT_EQ(w.shownCount(), 3u);
    EXPECT_TRUE(w.shownFrame().empty());
}

// Reading outside the shown frame must not touch memory beyond it.
TEST(HostWindow, PixelOutsideTheFrameIsZero)
{
    HostWindow w(3, 3);
    EXPECT_EQ(w.shownPixel(0, 0)[3], 0); // nothing shown yet
    const std::uint8_t px[] = {9, 9, 9, 9};
    w.show(px, 1, 1);
    EXPECT_EQ(w.shownPixel(0, 0)[0], 9);
    EXPECT_EQ(w.shownPixel(1, 0)[0], 0);
    EXPECT_EQ(w.shownPixel(-1, 0)[0], 0);
    EXPECT_EQ(w.shownPixel(0, 5)[0], 0);
}

// A negative size from the host must not become a negative allocation later.
TEST(HostWindow, NegativeSizeCountsAsZero)
{
    HostWindow w(-5, 7);
    EXPECT_EQ(w.width(), 0);
    EXPECT_EQ(w.height(), 7);
    w.resize(4, -1);
    EXPECT_EQ(w.width(), 4);
    EXPECT_EQ(w.height(), 0);
}

struct DibCase {
    std::string name;
    int width;
    int height;
    int bitCount;
    std::uint32_t compression;
    bool made;
};

// Rows are named in test output by their name alone.
std::ostream& operator<<(std::ostream& os, const DibCase& c)
{
    return os << c.name;
}

class DibSectionCases : public testing::TestWithParam<DibCase> {};

// Only what the printing library can read is made, and no request allocates beyond the cap.
TEST_P(DibSectionCases, MadeOnlyForReadable32BitPictures)
{
    const DibCase& c = GetParam();
    DibInfoHeader h;
    h.biSize = 40;
    h.biWidth = c.width;
    h.biHeight = c.height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<std::uint16_t>(c.bitCount);
    h.biCompression = c.compression;
    std::unique_ptr<DibSection> dib = DibSection::create(h);
    ASSERT_EQ(dib != nullptr, c.made);
    if (!dib)
        return;
    EXPECT_EQ(dib->size(), static_cast<std::size_t>(c.width) * std::abs(c.height) * 4);
    const auto* bytes = static_cast<const std::uint8_t*>(dib->bits());
    for (std::size_t i = 0; i < dib->size(); ++i)
        ASSERT_EQ(bytes[i], 0) << "at " << i;
    // Made without zeroing, the same header gives the same memory, and clear() zeroes it.
    std::unique_ptr<DibSection> unzeroed = DibSection::create(h, false);
    ASSERT_NE(unzeroed, nullptr);
    EXPECT_EQ(unzeroed->size(), dib->size());
    std::memset(unzeroed->bits(), 0x5A, unzeroed->size());
    unzeroed->clear();
    const auto* cleared = static_cast<const std::uint8_t*>(unzeroed->bits());
    for (std::size_t i = 0; i < unzeroed->size(); ++i)
        ASSERT_EQ(cleared[i], 0) << "at " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DibSectionCases,
    testing::Values(DibCase{"Small", 3, 2, 32, BI_RGB, true}, DibCase{"TopDown", 3, -2, 32, BI_RGB, true},
                    DibCase{"LargestSide", 16384, 1, 32, BI_RGB, true},
                    DibCase{"TwentyFourBits", 3, 2, 24, BI_RGB, false},
                    DibCase{"BitFields", 3, 2, 32, 3, false}, DibCase{"ZeroWidth", 0, 2, 32, BI_RGB, false},
                    DibCase{"ZeroHeight", 2, 0, 32, BI_RGB, false},
                    DibCase{"NegativeWidth", -2, 2, 32, BI_RGB, false},
                    DibCase{"SideTooLarge", 16385, 4, 32, BI_RGB, false},
                    DibCase{"Absurd", 2000000000, 2000000000, 32, BI_RGB, false}),
    [](const testing::TestParamInfo<DibCase>& i) { return i.param.name; });

// The printing library reads blue first, the window red first: both orders must come out right.
TEST(OffscreenFramebuffer, ReadsRgbaAndBgraBottomUp)
{
    Surface s(4, 2);
    ASSERT_TRUE(s.ok);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 1, 4, 1); // the top row
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    std::vector<std::uint8_t> rgba(4 * 2 * 4), bgra(4 * 2 * 4);
    ASSERT_TRUE(s.fb.read(GL_RGBA, rgba.data(), rgba.size()));
    ASSERT_TRUE(s.fb.read(GL_BGRA, bgra.data(), bgra.size()));
    // Bottom row red, top row blue.
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[2], 0);
    EXPECT_EQ(rgba[16 + 2], 255);
    EXPECT_EQ(bgra[0], 0);
    EXPECT_EQ(bgra[2], 255);
    EXPECT_EQ(bgra[16 + 0], 255);
    EXPECT_EQ(bgra[16 + 3], 255);
    EXPECT_FALSE(s.fb.read(GL_RGBA, rgba.data(), rgba.size() - 1));
}

// A depth buffer must exist so that the nearer of two faces wins, at every depth asked for.
TEST(OffscreenFramebuffer, HasAWorkingDepthBuffer)
{
    for (int bits : {16, 24, 32}) {
        Surface s(8, 8, bits);
        ASSERT_TRUE(s.ok) << bits;
        GLint depth = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
        EXPECT_GE(depth, 16) << bits;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glBegin(GL_QUADS);
        glColor3f(0, 1, 0);
        for (float z : {-0.5f}) { // the nearer face first
            glVertex3f(-1, -1, z);
            glVertex3f(1, -1, z);
            glVertex3f(1, 1, z);
            glVertex3f(-1, 1, z);
        }
        glColor3f(1, 0, 0);
        glVertex3f(-1, -1, 0.5f);
        glVertex3f(1, -1, 0.5f);
        glVertex3f(1, 1, 0.5f);
        glVertex3f(-1, 1, 0.5f);
        glEnd();
        std::vector<std::uint8_t> px(8 * 8 * 4);
        ASSERT_TRUE(s.fb.read(GL_RGBA, px.data(), px.size()));
        EXPECT_EQ(px[(4 * 8 + 4) * 4 + 0], 0) << bits;
        EXPECT_EQ(px[(4 * 8 + 4) * 4 + 1], 255) << bits;
        glDisable(GL_DEPTH_TEST);
    }
}

// Sizes a framebuffer cannot have are refused before any storage is asked for.
TEST(OffscreenFramebuffer, RefusesSizesItCannotHave)
{
    Surface s(4, 4);
    ASSERT_TRUE(s.ok);
    EXPECT_FALSE(s.fb.sizeFits(0, 4));
    EXPECT_FALSE(s.fb.sizeFits(4, -1));
    EXPECT_FALSE(s.fb.sizeFits(100000, 4));
    EXPECT_TRUE(s.fb.sizeFits(4, 4));
    s.fb.setSize(100000, 100000);
    EXPECT_FALSE(s.fb.make());
    EXPECT_FALSE(s.fb.made());
    // The same surface is made again once the size is sound.
    s.fb.setSize(16, 8);
    ASSERT_TRUE(s.fb.make());
    EXPECT_EQ(s.fb.width(), 16);
}

// Without a current context there is nothing to make the buffers in.
TEST(OffscreenFramebuffer, NeedsACurrentContext)
{
    glcontext::CurrentContextGuard keep;
    ASSERT_TRUE(glcontext::makeCurrent(EGL_NO_CONTEXT));
    OffscreenFramebuffer fb;
    fb.setSize(8, 8);
    EXPECT_FALSE(fb.make());
}

// Textures and display lists belong to the context they were made in, as on the original platform.
TEST(EglContext, ContextsShareNothing)
{
    Surface a(4, 4);
    ASSERT_TRUE(a.ok);
    GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    ASSERT_TRUE(glIsList(list));
    Surface b(4, 4);
    ASSERT_TRUE(b.ok);
    EXPECT_FALSE(glIsList(list));
    ASSERT_TRUE(glcontext::makeCurrent(a.context));
    EXPECT_TRUE(glIsList(list));
    glDeleteLists(list, 1);
}

// A switch for a side task must hand the caller's context back.
TEST(EglContext, GuardRestoresTheCurrentContext)
{
    Surface a(4, 4);
    ASSERT_TRUE(a.ok);
    Surface b(4, 4);
    ASSERT_TRUE(b.ok);
    ASSERT_TRUE(glcontext::makeCurrent(a.context));
    {
        glcontext::CurrentContextGuard keep;
        ASSERT_TRUE(glcontext::makeCurrent(b.context));
        EXPECT_EQ(glcontext::currentContext(), b.context);
    }
    EXPECT_EQ(glcontext::currentContext(), a.context);
}

// Deleting a surface's buffers from another context must reach its own context and come back.
TEST(OffscreenFramebuffer, ReleaseFromAnotherContextKeepsTheCurrentOne)
{
    Surface a(4, 4);
    ASSERT_TRUE(a.ok);
    Surface b(4, 4);
    ASSERT_TRUE(b.ok);
    a.fb.release();
    EXPECT_FALSE(a.fb.made());
    EXPECT_EQ(glcontext::currentContext(), b.context);
}

} // namespace
