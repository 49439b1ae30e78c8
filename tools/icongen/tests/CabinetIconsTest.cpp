#include <icongen/CabinetIcons.h>

#include <glcontext/EglContext.h>
#include <glcontext/OffscreenFramebuffer.h>
#include <orbscene/AdvancedObject.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using icongen::CabinetShape;
using icongen::IconCorner;

// Each type's dimensions as the model uses them (front step, reference depth, reference drop),
// the side profile the rigging views draw (depth, rear height), and the angle by which the
// arrays take the bottom face to fall: written out here apart from the generator's table.
struct CabinetRow {
    const char* type;
    double frontStep;
    double refDepth;
    double refDrop;
    double profileDepth;
    double profileRearHeight;
    double faceAngle;
};

const std::vector<CabinetRow> rows = {
    {"Q4NC", 0.3718, 0.295, 0.1835, 0.55, 0.295, 3.75},
    {"Q4NM", 0.24535, 0.185, 0.101, 0.4, 0.19567, 3.75},
    {"Q4N", 0.4951, 0.3521, 0.22, 0.755, 0.396, 3.75},
    {"Q4ND", 0.502, 0.3575, 0.227, 0.755, 0.236, 10.0},
    {"Q4NMD", 0.29375, 0.185, 0.12675, 0.4, 0.143, 10.0},
    {"Q4NCD", 0.456, 0.2485, 0.2054, 0.55, 0.26, 10.0},
    {"Q4NB", 0.4951, 0.3521, 0.22, 0.755, 0.396, 3.75},
};

// Corners are rounded to the micrometre in the files.
constexpr double tol = 1e-6;

struct P {
    double x, y, z;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P operator*(P a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(P a, P b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P cross(P a, P b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
P unit(P a) { return a * (1.0 / std::sqrt(dot(a, a))); }
P at(const vertex* v) { return {v->x, v->y, v->z}; }

// Where a corner must be, from the row alone: the front face at the reference depth, its top edge
// at the rigging point, frontStep high; the rear face centred on the same mid-height, shorter by
// the taper of both faces.
P expectedCorner(const CabinetRow& r, double width, int n)
{
    const bool front = n <= 4;
    const bool top = n == 1 || n == 2 || n == 5 || n == 6;
    const bool left = n == 1 || n == 4 || n == 5 || n == 8;
    const double rear = r.frontStep - 2.0 * r.profileDepth * std::tan(r.faceAngle * std::numbers::pi / 180.0);
    const double middle = r.refDrop - r.frontStep / 2.0;
    double z = front ? (top ? r.refDrop : r.refDrop - r.frontStep) : middle + (top ? rear : -rear) / 2.0;
    return {front ? r.refDepth : r.refDepth - r.profileDepth, left ? width / 2.0 : -width / 2.0, z};
}

// Test names show the type only.
void PrintTo(const CabinetRow& r, std::ostream* os)
{
    *os << r.type;
}

fs::path committedIcon(const CabinetRow& r)
{
    return fs::path(PLENARO_TEST_DATA_DIR) / "icons" / (std::string(r.type) + "Icon.xml");
}

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A private folder removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "icongen-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The generator's table must hold the model's dimensions, so that icons sit where the arrays put
// their rigging points and bottom corners, and a rear face close to the one the side views draw.
TEST(CabinetIconTable, HoldsEveryTypeWithTheModelsDimensions)
{
    EXPECT_EQ(icongen::cabinetShapes().size(), rows.size());
    for (const CabinetRow& r : rows) {
        SCOPED_TRACE(r.type);
        const CabinetShape* s = icongen::findCabinetShape(r.type);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->frontStep, r.frontStep);
        EXPECT_EQ(s->refDepth, r.refDepth);
        EXPECT_EQ(s->refDrop, r.refDrop);
        EXPECT_EQ(s->depth, r.profileDepth);
        EXPECT_EQ(s->faceAngle, r.faceAngle);
        EXPECT_GT(s->width, 0.0);
        EXPECT_NEAR(s->rearHeight(), r.profileRearHeight, 0.01);
    }
    EXPECT_EQ(icongen::findCabinetShape("Q4X"), nullptr);
}

class CommittedIcon : public ::testing::TestWithParam<CabinetRow> {
protected:
    void SetUp() override
    {
        shape_ = icongen::findCabinetShape(GetParam().type);
        ASSERT_NE(shape_, nullptr);
        ASSERT_EQ(icon_.loadFromFile(committedIcon(GetParam()).c_str(), textures_), 0);
        ASSERT_EQ(icon_.count, 1);
        body_ = icon_.getUnitAt(0);
        ASSERT_EQ(body_->vertexPool.count, 9);
    }

    P corner(int n) const { return at(body_->vertexPool.getUnitAt(n)); }
    P bodyCentre() const
    {
        P c{0, 0, 0};
        for (int n = 1; n <= 8; ++n)
            c = c + corner(n);
        return c * (1.0 / 8.0);
    }

    const CabinetShape* shape_ = nullptr;
    TextureList textures_;
    AdvancedObject icon_;
    poly3d* body_ = nullptr;
};

// The arrays' bounding boxes read pool positions 1 to 8 of the first body as the cabinet's corners;
// a file with another order, a shifted frame or a missing corner would give wrong boxes.
TEST_P(CommittedIcon, LoadsCleanlyWithItsCornersAtPositionsOneToEight)
{
    const CabinetRow& r = GetParam();
    EXPECT_NEAR(corner(0).x, 0.0, 0.0);
    EXPECT_NEAR(corner(0).y, 0.0, 0.0);
    EXPECT_NEAR(corner(0).z, 0.0, 0.0);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE("corner " + std::to_string(n));
        P want = expectedCorner(r, shape_->width, n);
        P got = corner(n);
        EXPECT_NEAR(got.x, want.x, tol);
        EXPECT_NEAR(got.y, want.y, tol);
        EXPECT_NEAR(got.z, want.z, tol);
        icongen::IconPoint table = icongen::cornerPosition(*shape_, static_cast<IconCorner>(n));
        EXPECT_EQ(got.x, table.x);
        EXPECT_EQ(got.y, table.y);
        EXPECT_EQ(got.z, table.z);
    }
    // A box of the table's width, front height and depth.
    EXPECT_NEAR(corner(1).x - corner(5).x, r.profileDepth, tol);
    EXPECT_NEAR(corner(1).y - corner(2).y, shape_->width, tol);
    EXPECT_NEAR(corner(1).z - corner(4).z, r.frontStep, tol);
    // The icon's own frame is the cabinet's: no offset, no turn.
    const CoordSystem& cs = icon_.coordSystem;
    EXPECT_EQ(at(cs.center).x, 0.0);
    EXPECT_EQ(at(cs.xAxis.end).x, 1.0);
    EXPECT_EQ(at(cs.yAxis.end).y, 1.0);
    EXPECT_EQ(at(cs.zAxis.end).z, 1.0);
}

// Faces wound the wrong way are culled from outside and show the inside of the cabinet; a face
// on the origin vertex or off its plane would draw a wrong body.
TEST_P(CommittedIcon, FacesPointOutwardsAndCarryTheirColours)
{
    ASSERT_EQ(body_->count, 6);
    const P centre = bodyCentre();
    for (poly2d* f : body_->units) {
        SCOPED_TRACE(f->name);
        ASSERT_EQ(f->count, 4);
        P c{0, 0, 0};
        for (vertex* v : f->units) {
            EXPECT_NE(v, body_->vertexPool.getUnitAt(0));
            c = c + at(v) * 0.25;
        }
        f->CalculateGradient();
        P normal = at(f->gradient.end) - at(f->gradient.start);
        EXPECT_NEAR(dot(normal, normal), 1.0, 1e-9);
        EXPECT_GT(dot(normal, unit(c - centre)), 0.5);
        for (vertex* v : f->units)
            EXPECT_NEAR(dot(at(v) - c, normal), 0.0, 2 * tol);
        double want = f->name == "grille" ? 0.0 : 0.25;
        for (vertex* rec : f->cornerData.units) {
            EXPECT_EQ(rec->x, want);
            EXPECT_EQ(rec->y, want);
            EXPECT_EQ(rec->z, want);
        }
    }
    EXPECT_EQ(body_->getUnitAt(0)->name, "grille");
    // The grille is the front face.
    for (vertex* v : body_->getUnitAt(0)->units)
        EXPECT_NEAR(v->x, GetParam().refDepth, tol);
}

// An OpenGL context with a 128 x 128 framebuffer, current while it lives.
class GlSurface {
public:
    GlSurface()
    {
        if (!glcontext::choosePixelFormat(32, 24, format_))
            return;
        context_ = glcontext::createContext(format_);
        if (context_ == EGL_NO_CONTEXT || !glcontext::makeCurrent(context_))
            return;
        fb_.setPixelFormat(format_);
        fb_.setSize(side, side);
        ok_ = fb_.make();
    }
    ~GlSurface()
    {
        if (context_ != EGL_NO_CONTEXT) {
            glcontext::makeCurrent(context_);
            fb_.release();
            glcontext::destroyContext(context_);
        }
    }
    bool ok() const { return ok_; }

    // The centre pixel after drawing one face, seen orthographically from eye towards target.
    std::vector<unsigned char> centreAfterDrawing(poly2d& face, TextureList& textures, P eye, P target)
    {
        P f = unit(target - eye);
        P up = std::abs(f.z) > 0.9 ? P{1, 0, 0} : P{0, 0, 1};
        P s = unit(cross(f, up));
        P u = cross(s, f);
        const double m[16] = {s.x, u.x, -f.x, 0, s.y, u.y, -f.y, 0, s.z, u.z, -f.z, 0,
                              -dot(s, eye), -dot(u, eye), dot(f, eye), 1};
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-0.5, 0.5, -0.5, 0.5, 0.1, 10.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(m);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_BLEND);
        // The engine's front faces, as its viewports set them.
        glFrontFace(GL_CW);
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        face.CalculateGradient();
        face.generate(textures);
        std::vector<unsigned char> px(side * side * 4);
        if (!fb_.read(GL_RGBA, px.data(), px.size()))
            return {};
        std::size_t i = (static_cast<std::size_t>(side / 2) * side + side / 2) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

private:
    static constexpr int side = 128;
    glcontext::PixelFormat format_;
    EGLContext context_ = EGL_NO_CONTEXT;
    OffscreenFramebuffer fb_;
    bool ok_ = false;
};

// With the engine's culling, every face must fill from outside and vanish from inside; otherwise
// the views show a cabinet with holes or with its inside turned out.
TEST_P(CommittedIcon, FrontFacesAreSeenFromOutsideOnly)
{
    GlSurface gl;
    ASSERT_TRUE(gl.ok());
    const P centre = bodyCentre();
    for (poly2d* f : body_->units) {
        SCOPED_TRACE(f->name);
        P c{0, 0, 0};
        for (vertex* v : f->units)
            c = c + at(v) * 0.25;
        P out = unit(c - centre);
        int want = f->name == "grille" ? 0 : 64;
        std::vector<unsigned char> outside = gl.centreAfterDrawing(*f, textures_, c + out * 3.0, c);
        ASSERT_EQ(outside.size(), 3u);
        for (unsigned char ch : outside)
            EXPECT_NEAR(ch, want, 2);
        std::vector<unsigned char> inside = gl.centreAfterDrawing(*f, textures_, c - out * 3.0, c);
        ASSERT_EQ(inside.size(), 3u);
        EXPECT_EQ(inside[0], 255);
        EXPECT_EQ(inside[1], 0);
        EXPECT_EQ(inside[2], 255);
    }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, CommittedIcon, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<CabinetRow>& info) { return std::string(info.param.type); });

// The committed files must be what the generator writes from its table today; a table edited
// without regenerating would leave the cabinets drawing stale bodies.
TEST(CabinetIconFiles, CommittedIconsMatchTheGenerator)
{
    TempDir dir;
    for (const CabinetRow& r : rows) {
        SCOPED_TRACE(r.type);
        fs::path written = icongen::writeCabinetIcon(*icongen::findCabinetShape(r.type), dir.path());
        EXPECT_EQ(written.filename(), committedIcon(r).filename());
        EXPECT_EQ(readAll(written), readAll(committedIcon(r)));
    }
}

// A write that cannot finish must say which file and leave neither a half file nor its temporary.
TEST(CabinetIconFiles, FailedWriteReportsTheFileAndLeavesNothingBehind)
{
    TempDir dir;
    const CabinetShape& shape = *icongen::findCabinetShape("Q4NC");
    try {
        icongen::writeCabinetIcon(shape, dir.path() / "missing");
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Q4NCIcon.xml"), std::string::npos) << e.what();
    }
    // A folder standing where the file goes cannot be replaced by it.
    fs::create_directories(dir.path() / "Q4NCIcon.xml" / "keep");
    EXPECT_THROW(icongen::writeCabinetIcon(shape, dir.path()), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(dir.path() / "Q4NCIcon.xml" / "keep"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

} // namespace
