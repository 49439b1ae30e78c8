#include "support/HostScene.h"
#include "support/PngFile.h"

#include "shared/CommandArgs.h"
#include "commands/PrintCommand.h"
#include "shared/ScreenVenueView.h"
#include "commands/VenueViewCommand.h"
#include "support/WritingTo.h"

#include <glyphdraw/VenueSubView.h>
#include <hardcopy/PageGeometry.h>
#include <hookrelay/CallBacks.h>
#include <modelcore/AudAreas.h>
#include <modelcore/Cabinet.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>
#include <orbscene/AdvancedObject.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/world.h>
#include <printer/TPrinter.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Png = PngFile;

class VenueViewCommand : public HostScene {
protected:
    VenueViewCommand() : HostScene("plenaro-venue-view-") {}

    const std::string sample = std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj";

    std::string run(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        EXPECT_EQ(runVenueView(parseVenueViewArgs(args), writingTo(out)), 0);
        return out.str();
    }
};

// The start-up arrangement: four quadrants of the 800 x 600 window and the strip when asked; the
// frame shows the views' borders and the strip's bar. The sub-views are numbered from 1.
TEST_F(VenueViewCommand, DrawsTheFourViewsAndTheStrip)
{
    const std::string png = (dir / "venue.png").string();
    const std::string text = run({"venue-view", sample, png, "--colour-scale"});
    EXPECT_NE(text.find("  1. isometric: 430,0 370x300, shown\n"
                        "  2. side: 60,300 370x300, shown\n"
                        "  3. stage: 430,300 370x300, shown\n"
                        "  4. top: 60,0 370x300, shown\n"
                        "  5. colour scale: 0,0 60x600, shown\n"),
              std::string::npos)
        << text;
    Png frame(png);
    ASSERT_TRUE(frame.ok());
    EXPECT_EQ(frame.width(), 800);
    EXPECT_EQ(frame.height(), 600);
    // The strip's bar (x 5 … 24, y 10 … 589 from the bottom) is coloured; right of it, white.
    EXPECT_NE(frame.at(14, 300), 0xFFFFFFu);
    EXPECT_EQ(frame.at(27, 300), 0xFFFFFFu);
    // Each view's border is the venue view's mid grey.
    EXPECT_EQ(frame.at(60, 450), 0x808080u);
    EXPECT_EQ(frame.at(430, 150), 0x808080u);
}

// Picking in the top view over the sample's area finds the ear plane; outside every view there
// is nothing to pick, and over empty space the answer is 1. The JSON names a sub-view by its number
// from 1 beside its type.
TEST_F(VenueViewCommand, PicksThePointOnTheAreaUnderTheTopView)
{
    const std::string png = (dir / "top.png").string();
    const std::string json = run({"venue-view", sample, png, "--arrangement", "4", "--pick", "400,100", "--json"});
    std::smatch m;
    ASSERT_TRUE(std::regex_search(json, m,
                                  std::regex(R"("pick": \{"x": 400, "y": 100, "view": 4, "type": 3, "result": 0, "point": \[([-0-9.e]+), ([-0-9.e]+), ([-0-9.e]+)\]\})")))
        << json;
    const double x = std::stod(m[1]), y = std::stod(m[2]), z = std::stod(m[3]);
    EXPECT_GE(x, 5.0);
    EXPECT_LE(x, 65.0);
    EXPECT_GE(y, -20.0);
    EXPECT_LE(y, 20.0);
    EXPECT_GT(z, 0.0);
    EXPECT_NE(json.find("{\"index\": 4, \"type\": 3, \"x\": 0, \"y\": 0, \"width\": 800, \"height\": 600, \"visible\": true}"),
              std::string::npos)
        << json;
    // A view the arrangement hides keeps its rectangle: the stage view was never arranged, the side
    // view had the window at start-up, as on the screen.
    EXPECT_NE(json.find("\"index\": 3, \"type\": 2, \"x\": 0, \"y\": 0, \"width\": 100, \"height\": 100, \"visible\": false"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"index\": 2, \"type\": 1, \"x\": 0, \"y\": 0, \"width\": 800, \"height\": 600, \"visible\": false"),
              std::string::npos)
        << json;
    const std::string none = run({"venue-view", sample, png, "--pick", "900,300"});
    EXPECT_NE(none.find("pick 900,300: no view\n"), std::string::npos) << none;
    const std::string empty = run({"venue-view", sample, png, "--arrangement", "4", "--pick", "5,5"});
    EXPECT_NE(empty.find("pick 5,5: top view, result 1"), std::string::npos) << empty;
}

// Turning and zooming reach the camera views and change what they show.
TEST_F(VenueViewCommand, RotationAndZoomChangeThePicture)
{
    const std::string plain = (dir / "plain.png").string(), turned = (dir / "turned.png").string();
    run({"venue-view", sample, plain, "--arrangement", "1", "--size", "320x240"});
    run({"venue-view", sample, turned, "--arrangement", "1", "--size", "320x240", "--rotate", "30,-10", "--zoom", "20"});
    Png a(plain), b(turned);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a.width(), 320);
    int differing = 0;
    for (int y = 0; y < 240; y += 4)
        for (int x = 0; x < 320; x += 4)
            differing += a.at(x, y) != b.at(x, y);
    EXPECT_GT(differing, 20);
}

// The screen's venue view fits its side, stage and top views to a project opened into it (the
// sample's box: x 0 … 65 m, the array at 0 and the area to 65, y -20 … 20 m; across 65 + 10) and
// turns the isometric view, at its start-up angles, to the middle of the venue, as the
// presenter's does; afterwards the host's own slots are back, so that no later command calls into
// views that are gone.
TEST_F(VenueViewCommand, OpeningFitsTheScreensViewsAndGivesTheSlotsBack)
{
    system = std::make_unique<HostSystem>(screenWindowWidth, screenWindowHeight);
    const VenueViewCallBacks host = callBacks->venueViewCallBacks;
    {
        ScreenVenueView screen(screenWindowWidth, screenWindowHeight);
        EXPECT_EQ(callBacks->venueViewCallBacks.resetViewsSlot, &VenueMainView::fitViewsToVenue);
        system->openProject(sample);
        for (VenueSubView* v : {VenueMainView::sideView, VenueMainView::stageView, VenueMainView::topView}) {
            EXPECT_DOUBLE_EQ(v->getPointOfIntX(), 32.5);
            EXPECT_DOUBLE_EQ(v->getPointOfIntY(), 0.0);
            EXPECT_DOUBLE_EQ(v->getZoomFactor(), 75.0);
        }
        const VenueSubView& iso = *VenueMainView::isometricView;
        EXPECT_EQ(iso.getTheta(), 70.0);
        EXPECT_EQ(iso.getPhi(), -160.0);
        EXPECT_NEAR(iso.getPointOfIntX(), 32.5, 2.0);
        EXPECT_NEAR(iso.getPointOfIntY(), 0.0, 1.0);
        EXPECT_EQ(ScreenVenueView::arrangementOnOpening(*venue), VenueMainView::fourViews);
    }
    EXPECT_EQ(VenueMainView::sideView, nullptr);
    const VenueViewCallBacks& after = callBacks->venueViewCallBacks;
    EXPECT_EQ(after.setNeedUpdateSlot, host.setNeedUpdateSlot);
    EXPECT_EQ(after.resetViewsSlot, host.resetViewsSlot);
    EXPECT_EQ(after.showColorScaleSlot, host.showColorScaleSlot);
    EXPECT_EQ(after.hideColorScaleSlot, host.hideColorScaleSlot);
}

struct BadArgs {
    const char* name;
    std::vector<std::string> args;
};

class VenueViewArgs : public ::testing::TestWithParam<BadArgs> {};

// Wrong command lines are the user's mistake (exit 2), refused before the project is opened.
TEST_P(VenueViewArgs, AreRefusedAsUsageErrors)
{
    EXPECT_THROW(parseVenueViewArgs(GetParam().args), CommandLineError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VenueViewArgs,
    ::testing::Values(BadArgs{"NoFiles", {"venue-view"}}, BadArgs{"OneFile", {"venue-view", "a.prj"}},
                      BadArgs{"ArrangementFive", {"venue-view", "a.prj", "o.png", "--arrangement", "5"}},
                      BadArgs{"BadSize", {"venue-view", "a.prj", "o.png", "--size", "800"}},
                      BadArgs{"BadRotate", {"venue-view", "a.prj", "o.png", "--rotate", "10"}},
                      BadArgs{"RotateNaN", {"venue-view", "a.prj", "o.png", "--rotate", "nan,1"}},
                      BadArgs{"BadPick", {"venue-view", "a.prj", "o.png", "--pick", "1.5,2"}},
                      BadArgs{"ZoomMissing", {"venue-view", "a.prj", "o.png", "--zoom"}},
                      BadArgs{"UnknownOption", {"venue-view", "a.prj", "o.png", "--fast"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The defaults: an 800 x 600 window, the four views, 96 dpi, nothing turned or picked.
TEST(VenueViewArgsDefaults, AreTheStartUpOnes)
{
    const VenueViewRequest r = parseVenueViewArgs({"venue-view", "a.prj", "o.png"});
    EXPECT_EQ(r.width, 800);
    EXPECT_EQ(r.height, 600);
    EXPECT_EQ(r.arrangement, 0);
    EXPECT_FALSE(r.colorScale);
    EXPECT_EQ(r.dpi, 96);
    EXPECT_FALSE(r.rotate || r.zoom || r.pick || r.json);
    const VenueViewRequest s =
        parseVenueViewArgs({"venue-view", "a.prj", "o.png", "--rotate", "-5,2.5", "--pick", "10,-3", "--zoom", "-4"});
    EXPECT_EQ(s.rotate->first, -5);
    EXPECT_EQ(s.rotate->second, 2.5);
    EXPECT_EQ(s.pick->second, -3);
    EXPECT_EQ(*s.zoom, -4);
}

// The strip is asked for in either spelling, and a value may follow its option after '='.
TEST(VenueViewArgsSpellings, AreReadAlike)
{
    EXPECT_TRUE(parseVenueViewArgs({"venue-view", "a.prj", "o.png", "--colour-scale"}).colorScale);
    EXPECT_TRUE(parseVenueViewArgs({"venue-view", "a.prj", "o.png", "--color-scale"}).colorScale);
    const VenueViewRequest r = parseVenueViewArgs({"venue-view", "a.prj", "o.png", "--size=320x240", "--arrangement=2"});
    EXPECT_EQ(r.width, 320);
    EXPECT_EQ(r.height, 240);
    EXPECT_EQ(r.arrangement, 2);
}

// The isometric view of a sample --------------------------------------------------------------

// Every sample project of examples/, by file name.
std::vector<std::string> sampleProjects()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PLENARO_EXAMPLES_DIR))
        if (entry.path().extension() == ".prj")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A window that holds the isometric sub-view of the printed venue page (A4 at the stored 600 dpi).
constexpr int largeWindowWidth = 1000;
constexpr int largeWindowHeight = 1700;

// The columns just inside a sub-view's left and right frame lines hold nothing but white from row
// `first` to row `end` (excluded) of the picture; `white(x, y)` reads the picture, y from the top.
template <typename White>
void expectClearSides(const DisplayIO& d, int first, int end, White white, const std::string& where)
{
    for (int x : {d.x + 1, d.x + d.width - 2}) {
        int coloured = 0;
        for (int y = first; y < end; ++y)
            coloured += !white(x, y);
        EXPECT_EQ(coloured, 0) << where << ": column " << x << " of the isometric view " << d.x << "," << d.y << " "
                               << d.width << "x" << d.height;
    }
}

// A sample opened on the screen's venue view, its views drawn in the window or printed on a page.
class SampleViews : public HostScene, public ::testing::WithParamInterface<std::string> {
protected:
    explicit SampleViews(const std::string& prefix) : HostScene(prefix) {}

    // A cabinet's ray that meets no audience face runs 10000 m towards the horizon and leaves any
    // view: those rays are hidden (every ray with `all`, since rays are no part of the box the
    // orthographic views are fitted to).
    static void hideEndlessRays(bool all = false)
    {
        for (int i = 0; i < venue->speakers->size(); ++i) {
            SpeakerGroup* group = venue->speakers->at(i);
            for (int k = 0; group != nullptr && k < group->cabinetsSize(); ++k) {
                Cabinet* cabinet = group->cabinetAt(k);
                if (cabinet != nullptr && cabinet->rayObject != nullptr && (all || cabinet->rayLength >= 10000.0))
                    cabinet->rayObject->hide();
            }
        }
    }

    // The venue's sub-views that the arrangement shows, drawn into the window and shown.
    void drawShownViews(VenueMainView& main, int dpi)
    {
        for (int i = 0; i < main.size(); ++i) {
            VenueSubView* v = main.at(i);
            if (v == nullptr || !v->visible)
                continue;
            v->resolution = dpi;
            v->drawFrame();
        }
        orbscene->systemSwapBuffers();
    }

    bool windowWhite(int x, int y) const
    {
        const auto p = system->window().shownPixel(x, y);
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
};

class SampleIsometricView : public SampleViews {
protected:
    SampleIsometricView() : SampleViews("plenaro-isometric-") {}
};

// The isometric view looked beside the venue from a fixed distance, and the tall quadrant of a
// portrait page narrowed its field across: the venue stood partly outside it, on the screen and
// on the printed page. For every sample the columns just inside the isometric view's frame hold
// nothing of the venue, in the window's quadrant, in a tall window's and on the venue page (3D
// projects: a 2D page shows the side view alone), and the printed sub-view is what the window
// shows in a sub-view of its size. A cabinet's ray that meets no audience face runs 10000 m
// towards the horizon and leaves any view: those rays are hidden here.
TEST_P(SampleIsometricView, StandsInsideItsFrameOnScreenAndOnThePage)
{
    const std::string project = std::string(PLENARO_EXAMPLES_DIR) + "/" + GetParam();
    system = std::make_unique<HostSystem>(largeWindowWidth, largeWindowHeight);
    ScreenVenueView screen(screenWindowWidth, screenWindowHeight);
    system->openProject(project);
    hideEndlessRays();
    const DisplayIO& iso = *VenueMainView::isometricView->display;
    const int rows = system->window().height();
    for (const auto& [w, h] : {std::pair{screenWindowWidth, screenWindowHeight}, std::pair{600, 1000}}) {
        ScreenVenueView::setViewsArrangement(VenueMainView::fourViews);
        screen.resizeViews(w, h, 0, 0);
        drawShownViews(screen, 96);
        const int top = rows - iso.y - iso.height;
        expectClearSides(iso, top + 1, top + iso.height - 1, [&](int x, int y) { return windowWhite(x, y); },
                         "window " + std::to_string(w) + "x" + std::to_string(h));
    }
    if (venue->is2D)
        return;

    ScreenVenueView::setViewsArrangement(ScreenVenueView::arrangementOnOpening(*venue));
    screen.resizeViews(screenWindowWidth, screenWindowHeight, 0, 0);
    const std::filesystem::path pages = dir / "pages";
    PrintRequest request = parsePrintArgs({"print", project, "--document", "calculations", "--preview", pages.string()});
    std::ostringstream out, err;
    ASSERT_EQ(printOpenProject(request, out, err), 0) << err.str();
    const Png page((pages / "page-1.png").string());
    ASSERT_TRUE(page.ok());
    // The sub-views keep the page's arrangement until the screen lays them out again. The venue
    // stands at the page's left edge and reaches its foot; the isometric view is its lower right.
    // The page's own frame line runs one row above the foot, across the venue.
    ASSERT_TRUE(VenueMainView::isometricView->visible);
    const int top = page.height() - iso.height;
    const int pageFrameRow = page.height() - 2;
    ASSERT_EQ(page.at(iso.x, top + iso.height / 2), 0x808080u) << "the left frame line";
    ASSERT_EQ(page.at(iso.x + iso.width - 1, top + iso.height / 2), 0x808080u) << "the right frame line";
    expectClearSides(iso, top + 1, pageFrameRow, [&](int x, int y) { return page.at(x, y) == 0xFFFFFFu; }, "page");

    // The window draws the same sub-view at the same size, with the scene's textures made in its
    // context again after the printing context's.
    ASSERT_LE(iso.width, largeWindowWidth);
    ASSERT_LE(iso.height, largeWindowHeight);
    const int printedX = iso.x, width = iso.width, height = iso.height;
    for (Texture* t : orbscene->sceneRoot->textureList.units)
        t->generate();
    VenueMainView::colorScaleShowing = false;
    ScreenVenueView::setViewsArrangement(VenueMainView::isometricViewOnly);
    screen.resizeViews(width, height, 0, 0);
    drawShownViews(screen, pageDpi);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width && top + y != pageFrameRow; ++x) {
            const std::uint32_t p = page.at(printedX + x, top + y);
            const auto s = system->window().shownPixel(x, rows - height + y);
            differing += std::abs(int(p >> 16) - s[0]) > 2 || std::abs(int(p >> 8 & 0xFF) - s[1]) > 2 ||
                std::abs(int(p & 0xFF) - s[2]) > 2;
        }
    // Textures and lines are made anew in each context: a few pixels may differ, nothing more.
    EXPECT_LE(differing, width * height / 10000);
}

std::string sampleName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.substr(0, info.param.size() - 4);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleIsometricView, ::testing::ValuesIn(sampleProjects()), sampleName);

// The orthographic views of a sample -----------------------------------------------------------

// Where the venue's box (its areas and speaker groups, and the origin) stands in an orthographic
// view's picture: the largest share of the half width and half height any corner reaches (1 at
// the viewport's edge).
double reachOfVenue(VenueSubView& v)
{
    double area[6] = {0, 0, 0, 0, 0, 0}, spk[6] = {0, 0, 0, 0, 0, 0};
    venue->audAreas->getPlanesBoudaries(area[0], area[1], area[2], area[3], area[4], area[5]);
    venue->speakers->getSpkBoudaries(spk[0], spk[1], spk[2], spk[3], spk[4], spk[5]);
    double lo[3], hi[3];
    for (int axis = 0; axis < 3; ++axis) {
        lo[axis] = std::min({area[2 * axis], spk[2 * axis], 0.0});
        hi[axis] = std::max({area[2 * axis + 1], spk[2 * axis + 1], 0.0});
    }
    const DisplayIO& d = *v.display;
    const double halfWidth = d.orthoSquareSize / 2.0, halfHeight = halfWidth * d.height / d.width;
    double reach = 0.0;
    for (int corner = 0; corner < 8; ++corner) {
        double x = (corner & 1) != 0 ? hi[0] : lo[0];
        double y = (corner & 2) != 0 ? hi[1] : lo[1];
        double z = (corner & 4) != 0 ? hi[2] : lo[2];
        v.transPointFromWorld(&x, &y, &z);
        reach = std::max({reach, std::abs(x) / halfWidth, std::abs(y) / halfHeight});
    }
    return reach;
}

// The row and column just inside a sub-view's frame, all round, hold nothing but white, rows
// `skip` left out; `white(x, y)` reads the picture, y from the top, where the frame's top row is
// `top`.
template <typename White>
void expectClearFrame(const DisplayIO& d, int top, White white, const std::set<int>& skip, const std::string& where)
{
    int coloured = 0;
    std::string first;
    auto look = [&](int x, int y) {
        if (!white(x, y)) {
            ++coloured;
            if (first.size() < 200)
                first += " " + std::to_string(x) + "," + std::to_string(y);
        }
    };
    for (int y = top + 1; y < top + d.height - 1; ++y)
        if (!skip.contains(y)) {
            look(d.x + 1, y);
            look(d.x + d.width - 2, y);
        }
    for (int y : {top + 1, top + d.height - 2})
        if (!skip.contains(y))
            for (int x = d.x + 1; x < d.x + d.width - 1; ++x)
                look(x, y);
    EXPECT_EQ(coloured, 0) << where << ": pixels just inside the frame of the view at " << d.x << "," << d.y << " "
                           << d.width << "x" << d.height << ":" << first;
}

class SampleOrthographicViews : public SampleViews {
protected:
    SampleOrthographicViews() : SampleViews("plenaro-orthographic-") {}

    static std::vector<VenueSubView*> shownOrthographicViews()
    {
        std::vector<VenueSubView*> shown;
        for (VenueSubView* v : {VenueMainView::sideView, VenueMainView::stageView, VenueMainView::topView})
            if (v->visible)
                shown.push_back(v);
        return shown;
    }

    // The venue page of the project printed in the format: every orthographic view it shows holds the venue.
    void expectVenueInsideThePage(const std::string& project, const std::vector<std::string>& format)
    {
        std::string where = "page";
        for (const std::string& word : format)
            where += " " + word;
        ScreenVenueView::setViewsArrangement(ScreenVenueView::arrangementOnOpening(*venue));
        const std::filesystem::path pages = dir / "pages";
        std::vector<std::string> args{"print", project, "--document", "calculations", "--preview", pages.string()};
        args.insert(args.end(), format.begin(), format.end());
        PrintRequest request = parsePrintArgs(args);
        std::ostringstream out, err;
        ASSERT_EQ(printOpenProject(request, out, err), 0) << err.str();
        const Png page((pages / "page-1.png").string());
        ASSERT_TRUE(page.ok());
        // The sub-views keep the page's arrangement until the screen lays them out again. The
        // venue stands at the page's left edge, at its foot in 3D: each view's top frame row is
        // the row of the frame's mid grey across its middle nearest to there (the lower of two,
        // where the view above ends on it). The page's own lines (its header rule, its frame) run
        // across the venue.
        const std::vector<VenueSubView*> shown = shownOrthographicViews();
        ASSERT_FALSE(shown.empty()) << where;
        auto greyAcross = [&](const DisplayIO& d, int y) {
            bool grey = y >= 0 && y < page.height();
            for (int x = d.x + d.width / 4; x < d.x + d.width * 3 / 4 && grey; ++x)
                grey = page.at(x, y) == 0x808080u;
            return grey;
        };
        auto frameTop = [&](const DisplayIO& d) {
            const int near = page.height() - d.y - d.height;
            int top = -1;
            for (int y = 0; y < page.height(); ++y)
                if (greyAcross(d, y) && !greyAcross(d, y + 1) && (top < 0 || std::abs(y - near) < std::abs(top - near)))
                    top = y;
            return top;
        };
        int venueRight = 0;
        for (VenueSubView* v : shown)
            venueRight = std::max(venueRight, v->display->x + v->display->width);
        std::set<int> pageLines;
        for (int y = 0; y < page.height(); ++y) {
            bool across = true;
            for (int x = 0; x < venueRight && across; ++x)
                across = page.at(x, y) != 0xFFFFFFu;
            if (across)
                pageLines.insert(y);
        }
        for (VenueSubView* v : shown) {
            const int top = frameTop(*v->display);
            ASSERT_GE(top, 0) << where << ", view " << v->getType() << ": no frame";
            ASSERT_LE(top + v->display->height, page.height()) << where << ", view " << v->getType();
            ASSERT_LE(v->display->x + v->display->width, page.width()) << where << ", view " << v->getType();
            expectClearFrame(*v->display, top, [&](int x, int y) { return page.at(x, y) == 0xFFFFFFu; }, pageLines,
                             where + ", view " + std::to_string(v->getType()));
        }
    }
};

// The reset sized the three orthographic views by the largest of the width, the depth and the
// height as the side view's shape shows it, which fits the side views but not the plan view of a
// venue deeper than it is wide for its shape ("all-groups": y -40 to 40 m shown as -35 to 35, the
// first and the last group off the view), and a page drew the screen's views in quadrants of
// another shape. For every sample, the venue's box lies inside every orthographic view the window
// shows in each arrangement (by the camera's projection, and no venue pixel just inside a frame),
// and inside every one of the venue page's on A4, Letter and landscape.
TEST_P(SampleOrthographicViews, HoldTheVenueOnScreenAndOnEveryPage)
{
    const std::string project = std::string(PLENARO_EXAMPLES_DIR) + "/" + GetParam();
    system = std::make_unique<HostSystem>(screenWindowWidth, screenWindowHeight);
    ScreenVenueView screen(screenWindowWidth, screenWindowHeight);
    system->openProject(project);
    // Rays and the grid's Z arrow (25 m high) are no part of the box the views are fitted to: the
    // rays are hidden, the arrow shortened. The grid's lines and labels stay.
    hideEndlessRays(true);
    venue->gridAndStage->zArrowLength = 0.0;
    venue->gridAndStage->zArrowHeadLength = 0.0;
    venue->gridAndStage->drawLineGrid();
    const int rows = system->window().height();
    for (const auto arrangement : {VenueMainView::fourViews, VenueMainView::sideViewOnly, VenueMainView::stageViewOnly,
                                   VenueMainView::topViewOnly})
        for (bool strip : {false, true}) {
            const std::string where = "window, arrangement " + std::to_string(arrangement) + (strip ? ", strip" : "");
            VenueMainView::colorScaleShowing = strip;
            ScreenVenueView::setViewsArrangement(arrangement);
            drawShownViews(screen, 96);
            for (VenueSubView* v : shownOrthographicViews()) {
                EXPECT_LT(reachOfVenue(*v), 1.0) << where << ", view " << v->getType();
                expectClearFrame(*v->display, rows - v->display->y - v->display->height,
                                 [&](int x, int y) { return windowWhite(x, y); }, {},
                                 where + ", view " + std::to_string(v->getType()));
            }
        }

    VenueMainView::colorScaleShowing = false;
    const std::vector<std::vector<std::string>> formats = {
        {"--paper", "A4"}, {"--paper", "Letter", "--dpi", "150"}, {"--paper", "A4", "--landscape", "--dpi", "300"}};
    for (const std::vector<std::string>& format : formats) {
        expectVenueInsideThePage(project, format);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleOrthographicViews, ::testing::ValuesIn(sampleProjects()), sampleName);

} // namespace
