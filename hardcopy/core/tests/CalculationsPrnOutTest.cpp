#include "CalculationsPrnOut.h"

#include <VenueViews.h>
#include <CalcSupport.h>

#include <hardcopy/PageGeometry.h>
#include <hardcopy/Printing.h>
#include <hardcopy/SpeakerPrnWdgs.h>

#include <modelcore/AudAreas.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <acoucalc/SpotFrequencyData.h>
#include <chartgen/SpotFreqResponseGraph.h>
#include <printer/PrintJobs.h>

#include <canvas/CanvasLog.h>
#include <canvas/TBitmap.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using hardcopy::ObjListBlock;
using hardcopy::ObjListCell;
using hardcopy::ObjListLayout;
using hardcopy::calc_test::wordsOf;

// ---- The object-list pages' cells, on a 400 x 350 page with a 50-pixel header.

constexpr int layoutPageW = 400;
constexpr int layoutPageH = 350;
constexpr int layoutHeader = 50;
// Three rows and four columns of speaker cells fit below the header.
constexpr ObjListCell groupCell{100, 100};
constexpr ObjListCell areaCell{50, 60};

struct LayoutCase {
    const char* name;
    int groups, areas, first;
    ObjListCell speaker, area;
    ObjListLayout expected;
};

class ObjListLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ObjListLayoutTable, CellsAndNextPage)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(hardcopy::layOutObjList(c.groups, c.areas, c.first, layoutPageW, layoutPageH, layoutHeader, c.speaker,
                                      c.area),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ObjListLayoutTable,
    ::testing::Values(
        // Five groups fill three rows of two columns: (0,0) (0,1) (1,0) (1,1) (2,0); centred.
        LayoutCase{"FiveGroupsInThreeRowsOfTwo", 5, 0, 0, groupCell, areaCell,
                   {.speakers = {5, 3, 2, 100, 50}, .areas = {0, 0, 0, 100, 200}, .next = 5}},
        // Twenty groups would take seven columns: four fit, twelve are shown, no area joins them.
        LayoutCase{"TwentyGroupsShowTwelve", 20, 7, 3, groupCell, areaCell,
                   {.speakers = {12, 3, 4, 0, 50}, .areas = {0, 0, 0, 0, 200}, .next = 15}},
        // A page starting after the groups shows areas only, centred, in the page's width less 10.
        LayoutCase{"AreasAloneCentred", 20, 7, 20, groupCell, areaCell,
                   {.speakers = {0, 0, 0, 150, 200}, .areas = {7, 5, 2, 150, 50}, .next = 27}},
        LayoutCase{"AreasAloneOverflow", 0, 50, 0, groupCell, areaCell,
                   {.speakers = {0, 0, 0, 25, 200}, .areas = {35, 5, 7, 25, 50}, .next = 35}},
        // The last groups leave 190 pixels: three areas beside them, three equal gaps.
        LayoutCase{"LastGroupsShareWithAreas", 5, 3, 0, groupCell, areaCell,
                   {.speakers = {5, 3, 2, 50, 50}, .areas = {3, 3, 1, 300, 110}, .next = 8}},
        // Groups that take the whole width leave the areas for the next page.
        LayoutCase{"NoWidthLeftForAreas", 11, 3, 0, groupCell, areaCell,
                   {.speakers = {11, 3, 4, 0, 50}, .areas = {0, 0, 0, 0, 200}, .next = 11}},
        // A cell larger than the page: one column (one cell per page when it is also higher), at the
        // page's left edge, cut off at the right.
        LayoutCase{"GroupCellLargerThanThePage", 3, 2, 1, ObjListCell{500, 400}, areaCell,
                   {.speakers = {1, 1, 1, 0, 50}, .areas = {0, 0, 0, 0, 200}, .next = 2}},
        LayoutCase{"AreaCellLargerThanThePage", 0, 2, 0, groupCell, ObjListCell{420, 60},
                   {.speakers = {0, 0, 0, 0, 200}, .areas = {2, 2, 1, 0, 140}, .next = 2}},
        LayoutCase{"CellsWithoutExtent", 2, 0, 0, ObjListCell{0, 0}, areaCell,
                   {.speakers = {2, 2, 1, 200, 200}, .areas = {0, 0, 0, 200, 200}, .next = 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// The groups take exactly ceil(S / 12) pages of 12, all full but the last, then the areas follow;
// however small the page, the list comes to an end.
TEST(ObjListLayout, GroupsTakeCeilOfTheCellsPerPageAndTheListEnds)
{
    for (int groups = 1; groups <= 30; ++groups) {
        SCOPED_TRACE(groups);
        int next = 0;
        int groupPages = 0;
        while (next < groups) {
            const ObjListLayout l = hardcopy::layOutObjList(groups, 4, next, layoutPageW, layoutPageH, layoutHeader,
                                                            groupCell, areaCell);
            ++groupPages;
            if (l.next < groups) {
                EXPECT_EQ(l.speakers.count, 12);
            }
            next = l.next;
        }
        EXPECT_EQ(groupPages, (groups + 11) / 12);
    }
    for (const auto& [w, h] : {std::pair{0, 0}, {10, 60}, {-5, 100}}) {
        int next = 0, pages = 0;
        while (next < 9 && pages < 100) {
            next = hardcopy::layOutObjList(5, 4, next, w, h, layoutHeader, groupCell, areaCell).next;
            ++pages;
        }
        EXPECT_EQ(pages, 9) << w << " x " << h;
    }
}

// ---- The print-out of the model's test venue (shipped data, GL test context, the venue's
// sub-views) on pages of 1200 x 1500 at 150 dpi.

SpotFrequencyData flatResponse()
{
    SpotFrequencyData d;
    for (double f = 50.0; f <= 20000.0 * 1.0001; f *= std::pow(2.0, 1.0 / 12.0))
        d.responseCurve.push_back({f, 110.0});
    return d;
}

bool allWhite(TBitmap& page)
{
    const int bytes = page.PixelFormat() == pf8bit ? 1 : 3;
    std::vector<unsigned char> white(static_cast<std::size_t>(page.Width() * bytes), 0xFF);
    for (int y = 0; y < page.Height(); ++y)
        if (std::memcmp(page.ScanLine(y), white.data(), white.size()) != 0)
            return false;
    return true;
}

int headerOfPages()
{
    TBitmap fresh;
    PrintPageGeneric::preparePageBitmap(fresh);
    BorderPrnWdg border;
    border.targetBitmap = &fresh;
    return border.getHeaderHeight();
}

struct Place {
    int left, top;
    bool operator==(const Place&) const = default;
};
Place placeOf(const PrintingWdgBase& w) { return {w.xWdg2Canv(0), w.yWdg2Canv(0)}; }

struct PreparedPageCase {
    const char* name;
    int width, height; // the bitmap's size before, 0 x 0 for a new one
    TColor brush;      // the brush it was left with
    bool colour;
};

class PreparedPage : public ::testing::TestWithParam<PreparedPageCase> {};

// A page bitmap is all white once prepared, whether it is new, held the last drawing at the
// page's size or at another one, and whatever brush the last drawing left it.
TEST_P(PreparedPage, IsWhiteWhateverTheBitmapHeld)
{
    const PreparedPageCase& c = GetParam();
    const int keptWidth = pageWidth, keptHeight = pageHeight;
    const bool keptColour = pageInColour;
    pageWidth = 120;
    pageHeight = 90;
    pageInColour = c.colour;
    TBitmap page;
    if (c.width > 0) {
        page.SetSize(c.width, c.height);
        page.Canvas->Brush->Color = clBlack;
        page.Canvas->FillRect(TRect(0, 0, c.width, c.height));
    }
    page.Canvas->Brush->Color = c.brush;
    PrintPageGeneric::preparePageBitmap(page);
    EXPECT_EQ(page.Width(), 120);
    EXPECT_EQ(page.Height(), 90);
    EXPECT_TRUE(allWhite(page));
    pageWidth = keptWidth;
    pageHeight = keptHeight;
    pageInColour = keptColour;
}

INSTANTIATE_TEST_SUITE_P(
    Bitmaps, PreparedPage,
    ::testing::Values(PreparedPageCase{"New", 0, 0, clWhite, true}, PreparedPageCase{"NewRedBrush", 0, 0, clRed, true},
                      PreparedPageCase{"NewGrey", 0, 0, clBlue, false},
                      PreparedPageCase{"DrawnAtThePageSize", 120, 90, clRed, true},
                      PreparedPageCase{"DrawnSmaller", 60, 40, clBlack, true},
                      PreparedPageCase{"DrawnLargerGrey", 200, 100, clBlack, false}),
    [](const testing::TestParamInfo<PreparedPageCase>& i) { return std::string(i.param.name); });

class CalcPrintOut : public venue_test::VenueScene {
protected:
    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        useShippedData();
        emptyVenue();
        glyph_test::resetVenueStatics();
        glyph_test::createSubViews();
        kept = {pageWidth, pageHeight, pageDpi, pageInColour ? 1 : 0};
        pageWidth = 1200;
        pageHeight = 1500;
        pageDpi = 150;
        pageInColour = true;
    }
    void TearDown() override
    {
        pageWidth = kept[0];
        pageHeight = kept[1];
        pageDpi = kept[2];
        pageInColour = kept[3] != 0;
        glyph_test::resetVenueStatics();
        VenueScene::TearDown();
    }

    void groups(int n)
    {
        for (int i = 0; i < n; ++i)
            ASSERT_NE(venue->speakers->add("Q4NCSpeakerArray"), nullptr);
    }
    void floors(int n)
    {
        for (int i = 0; i < n; ++i)
            addFloor(5.0 + 12.0 * i, 0.0, 10.0);
    }
    void withResponse()
    {
        SpotFrequencyData d = flatResponse();
        venue->spotFreqResponse->setAnalysePointEnabled(1, true);
        venue->spotFreqResponse->sfrGraph->setCurrentPointData(1, d);
        ASSERT_TRUE(venue->spotFreqResponse->hasData());
    }
    // A block measured alone on a page as the venue page measures it: what `read` takes of it, its
    // size unless told.
    template <class W, class Bind>
    static auto measured(Bind bind, auto read)
    {
        W w;
        TBitmap fresh;
        PrintPageGeneric::preparePageBitmap(fresh);
        w.targetBitmap = &fresh;
        bind(w);
        w.measure();
        return read(w);
    }
    template <class W, class Bind>
    static std::pair<int, int> measured(Bind bind)
    {
        return measured<W>(bind, [](W& w) { return std::pair<int, int>{w.getWidth(), w.getHeight()}; });
    }
    // The width a block measured alone on a page needs for its texts, as far as a page can make room.
    template <class W, class Bind>
    static int measuredWhole(Bind bind)
    {
        return measured<W>(bind, [](W& w) { return std::min(w.getWholeWidth(), pageWidth); });
    }

    std::array<int, 4> kept{};
};

struct PageListCase {
    const char* name;
    bool is3D;
    int groups, areas;
    bool response;
    // Pages before the object-list pages.
    int leading;
    bool objectPages;
};

class CalcPageList : public CalcPrintOut, public ::testing::WithParamInterface<PageListCase> {};

// The venue page first, the frequency-response page second when the response has data, and in a
// 3D project the object-list pages, each starting where the one before ended, to the last object.
TEST_P(CalcPageList, PagesInOrder)
{
    const PageListCase& c = GetParam();
    if (c.is3D)
        venue->changeTo3DProject();
    groups(c.groups);
    floors(c.areas);
    if (c.response)
        withResponse();
    CalculationsPrnOut out;
    out.drawPages();
    ASSERT_EQ(out.pages.size(), static_cast<std::size_t>(c.leading) + out.objListPages.size());
    EXPECT_EQ(out.pages[0], &out.venuePage);
    if (c.response) {
        EXPECT_EQ(out.pages[1], &out.sfrPage);
    }
    EXPECT_EQ(out.objListPages.empty(), !c.objectPages);
    int next = 0;
    for (std::size_t i = 0; i < out.objListPages.size(); ++i) {
        VenueObjListPrnOutP& page = *out.objListPages[i];
        EXPECT_EQ(out.pages[static_cast<std::size_t>(c.leading) + i], &page);
        EXPECT_EQ(page.firstObjIndex, next);
        EXPECT_GT(page.nextObjIndex, next);
        next = page.nextObjIndex;
        EXPECT_EQ(page.pageBitmap->Width(), pageWidth);
    }
    if (c.objectPages) {
        EXPECT_EQ(next, c.groups + c.areas);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Projects, CalcPageList,
    ::testing::Values(PageListCase{"TwoDimensional", false, 4, 5, false, 1, false},
                      PageListCase{"TwoDimensionalWithResponse", false, 1, 3, true, 2, false},
                      PageListCase{"ThreeDimensionalEmpty", true, 0, 0, false, 1, false},
                      PageListCase{"ThreeDimensionalWithResponse", true, 3, 2, true, 2, true},
                      PageListCase{"ThreeDimensionalManyGroups", true, 13, 4, false, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each object-list page places its cells as the layout of the objects it shows says: every group of
// the venue once, in list order, with its splay-angle list, then every area; each cell forced to its
// size, the cells of the fixed strings or, where a name is longer (a group's, the area's "Left hang"
// below), as wide as the widest block of the page needs, so that no name is cut.
TEST_F(CalcPrintOut, ObjectListCellsHoldEveryGroupWithItsListThenEveryArea)
{
    venue->changeTo3DProject();
    groups(5);
    floors(6);
    std::string longName = "Left hang, upstage of the lighting truss";
    venue->audAreas->at(4)->setName(longName);
    CalculationsPrnOut out;
    out.drawPages();
    ASSERT_FALSE(out.objListPages.empty());

    TBitmap fresh;
    PrintPageGeneric::preparePageBitmap(fresh);
    const ObjListCell sSample{fresh.Canvas->TextWidth(VenueObjListPrnOutP::speakerCellWidthText),
                              16 * fresh.Canvas->TextHeight(VenueObjListPrnOutP::speakerCellLongLineText) +
                                  17 * fresh.Canvas->TextHeight(VenueObjListPrnOutP::speakerCellShortLineText)};
    const ObjListCell aSample{fresh.Canvas->TextWidth(VenueObjListPrnOutP::areaCellWidthText),
                              15 * fresh.Canvas->TextHeight(VenueObjListPrnOutP::areaCellLineText)};
    const int header = headerOfPages();
    const std::string ellipsis = "\xE2\x80\xA6";
    std::vector<const SpeakerGroup*> groupsShown;
    int areasShown = 0;
    bool areaCellWidened = false;
    for (const auto& pagePtr : out.objListPages) {
        VenueObjListPrnOutP& page = *pagePtr;
        const ObjListCell sCell = page.layoutSpeakerCell();
        const ObjListCell aCell = page.layoutAreaCell();
        EXPECT_EQ(sCell.height, sSample.height);
        EXPECT_EQ(aCell.height, aSample.height);
        EXPECT_GE(sCell.width, sSample.width);
        EXPECT_GE(aCell.width, aSample.width);
        areaCellWidened = areaCellWidened || aCell.width > aSample.width;
        // The objects up to where the next page starts, laid out in the page's cells.
        const int next = page.nextObjIndex;
        const ObjListLayout l = hardcopy::layOutObjList(std::min(next, 5), next < 5 ? 0 : next - 5, page.firstObjIndex,
                                                        pageWidth, pageHeight, header, sCell, aCell);
        ASSERT_EQ(page.layout(), l);
        // Each shown object's block measured alone on a page, as wide as its texts need.
        int widestGroup = sSample.width, widestArea = aSample.width;
        for (int u = 0; u < l.speakers.count; ++u)
            widestGroup = std::max(widestGroup, measuredWhole<SpeakerPrnWdg>([&](SpeakerPrnWdg& w) {
                                       w.showSplayAngles = true;
                                       w.setBoSpeakerGroup(venue->speakers->at(page.firstObjIndex + u));
                                   }));
        for (int v = 0; v < l.areas.count; ++v)
            widestArea = std::max(widestArea, measuredWhole<AudienceAreaPrnWdg>([&](AudienceAreaPrnWdg& w) {
                                      w.setBoAudArea(venue->audAreas->at(page.nextObjIndex - 5 - l.areas.count + v));
                                  }));
        EXPECT_EQ(sCell.width, widestGroup) << "the narrowest cells that hold every name whole";
        EXPECT_EQ(aCell.width, widestArea) << "the narrowest cells that hold every name whole";
        ASSERT_EQ(page.speakerWdgs.size(), static_cast<std::size_t>(l.speakers.count));
        for (int u = 0; u < l.speakers.count; ++u) {
            auto* block = dynamic_cast<SpeakerBlockPrnWdg*>(page.speakerWdgs[static_cast<std::size_t>(u)].boundWdg());
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(block->showSplayAngles);
            EXPECT_FALSE(block->list().printedRows().empty());
            EXPECT_EQ(placeOf(*block),
                      (Place{l.speakers.x + (u % l.speakers.cols) * sCell.width,
                             l.speakers.top + (u / l.speakers.cols) * sCell.height}));
            EXPECT_EQ(block->getWidth(), sCell.width);
            EXPECT_EQ(block->getHeight(), sCell.height);
            EXPECT_LE(block->getWholeWidth(), sCell.width);
            EXPECT_EQ(block->printedRows()[0].label, venue->speakers->at(page.firstObjIndex + u)->getName());
            groupsShown.push_back(venue->speakers->at(page.firstObjIndex + u));
        }
        ASSERT_EQ(page.audAreaWdgs.size(), static_cast<std::size_t>(l.areas.count));
        for (int v = 0; v < l.areas.count; ++v) {
            const AudienceAreaPrnWdg& w = page.audAreaWdgs[static_cast<std::size_t>(v)];
            EXPECT_EQ(placeOf(w), (Place{l.areas.x + (v % l.areas.cols) * aCell.width,
                                         l.areas.top + (v / l.areas.cols) * aCell.height}));
            EXPECT_EQ(w.getWidth(), aCell.width);
            EXPECT_EQ(w.getHeight(), aCell.height);
            EXPECT_LE(w.getWholeWidth(), aCell.width);
            EXPECT_EQ(w.inUse().printedRows()[0].label.find(ellipsis), std::string::npos) << w.inUse().printedRows()[0].label;
            ++areasShown;
        }
    }
    EXPECT_EQ(groupsShown.size(), 5u);
    EXPECT_EQ(areasShown, 6);
    EXPECT_TRUE(areaCellWidened);
}

// A name wider than the page widens the cells of every page it would share to the page's width: the
// groups before it keep their narrow cells on a page of their own, and the name, cut at the page's
// edge, starts the next page rather than pushing the groups before it onto pages of one column.
TEST_F(CalcPrintOut, ANameWiderThanThePageStartsItsOwnPage)
{
    venue->changeTo3DProject();
    groups(5);
    floors(1);
    std::string name;
    while (name.size() < 300)
        name += "Left hang, upstage of the truss ";
    venue->speakers->at(2)->setName(name);
    CalculationsPrnOut out;
    out.drawPages();
    ASSERT_GE(out.objListPages.size(), 2u);
    const VenueObjListPrnOutP& first = *out.objListPages[0];
    const VenueObjListPrnOutP& second = *out.objListPages[1];
    EXPECT_EQ(first.nextObjIndex, 2);
    EXPECT_LT(first.layoutSpeakerCell().width, pageWidth / 2);
    EXPECT_EQ(first.layout().speakers.count, 2);
    EXPECT_EQ(second.firstObjIndex, 2);
    EXPECT_EQ(second.layoutSpeakerCell().width, pageWidth);
    auto* block = dynamic_cast<SpeakerBlockPrnWdg*>(second.speakerWdgs.at(0).boundWdg());
    ASSERT_NE(block, nullptr);
    const std::string cut = block->printedRows()[0].label;
    EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
    EXPECT_EQ(name.rfind(cut.substr(0, cut.size() - 3), 0), 0u);
    EXPECT_EQ(out.objListPages.back()->nextObjIndex, 6);
}

// A page too small for one cell still takes one object per page, so the print-out ends.
TEST_F(CalcPrintOut, PageTooSmallForACellTakesOneObjectPerPage)
{
    venue->changeTo3DProject();
    groups(2);
    floors(3);
    pageWidth = 120;
    pageHeight = 160;
    CalculationsPrnOut out;
    out.drawPages();
    EXPECT_EQ(out.objListPages.size(), 5u);
}

// 2D: the venue drawing above a band of the first three areas, the group without its list, the
// meteorological, units and SPL blocks; the band as high as its tallest block.
TEST_F(CalcPrintOut, BandOfA2DProject)
{
    groups(1);
    floors(4);
    const auto area = measured<AudienceAreaPrnWdg>([](AudienceAreaPrnWdg&) {});
    const auto spk = measured<SpeakerPrnWdg>([](SpeakerPrnWdg& w) { w.setBoSpeakerGroup(venue->speakers->selected); });
    const auto meteo = measured<MeteoDataPrnWdg>([](MeteoDataPrnWdg& w) { w.setBoMeteoData(&venue->meteoData); });
    const auto units = measured<MeasUnitPrnWdg>([](MeasUnitPrnWdg& w) { w.setBoVenue(venue); });
    const auto spl = measured<SplDistPrnWdg>([](SplDistPrnWdg& w) { w.setBoSplDistributions(venue->splDistributions); });
    const int d = std::max({area.second, spk.second, meteo.second, units.second, spl.second});
    const int header = headerOfPages();

    CalculationsPrnOut out;
    VenuePrnOutP& page = out.venuePage;
    page.pageBitmap->Canvas->StartRecording();
    out.drawPages();
    const std::vector<std::string> words = wordsOf(page.pageBitmap->Canvas->StopRecording());

    EXPECT_EQ(placeOf(page.venueWdg), (Place{0, header}));
    EXPECT_EQ(page.venueWdg.PrintingWdgBase::getWidth(), pageWidth - 2);
    EXPECT_EQ(page.venueWdg.PrintingWdgBase::getHeight(), pageHeight - d - header);
    ASSERT_EQ(page.audAreaWdgs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(placeOf(page.audAreaWdgs[static_cast<std::size_t>(i)]), (Place{i * area.first, pageHeight - d}));
        EXPECT_EQ(page.audAreaWdgs[static_cast<std::size_t>(i)].getHeight(), d);
    }
    for (const char* plane : {"Plane 1", "Plane 2", "Plane 3"})
        EXPECT_NE(std::find(words.begin(), words.end(), plane), words.end()) << plane;
    EXPECT_EQ(std::find(words.begin(), words.end(), "Plane 4"), words.end());
    auto* block = dynamic_cast<SpeakerBlockPrnWdg*>(page.speakerWdg.boundWdg());
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->showSplayAngles);
    const int x0 = 3 * area.first;
    EXPECT_EQ(placeOf(*block), (Place{x0, pageHeight - d}));
    EXPECT_EQ(placeOf(page.meteoDataWdg), (Place{x0 + spk.first, pageHeight - d}));
    // This page is too narrow for the units block between the meteorological and the SPL block:
    // it stands in the foot of the meteorological block (the next test has both cases).
    ASSERT_GT(x0 + spk.first + meteo.first + units.first, pageWidth - spl.first);
    EXPECT_EQ(placeOf(page.measUnitWdg), (Place{x0 + spk.first, static_cast<int>(pageHeight - 1.5 * units.second)}));
    EXPECT_EQ(page.measUnitWdg.getHeight(), units.second);
    EXPECT_EQ(placeOf(page.splDistWdg), (Place{pageWidth - spl.first, pageHeight - d}));
    EXPECT_EQ(page.splDistWdg.getHeight(), d);
    EXPECT_NE(std::find(words.begin(), words.end(), "Venue: "), words.end());
}

// The units block stands beside the meteorological block where the band has room for it; on a
// narrower page, where it would run into the SPL block, it stands in the foot of the
// meteorological block, and no text of the band meets another or a frame.
TEST_F(CalcPrintOut, UnitsBlockNeverRunsIntoTheSplBlock)
{
    struct Case {
        const char* name;
        int pageWidth;
        bool beside;
    };
    for (const Case& c : {Case{"room in the band", 1800, true}, Case{"crowded band", 1200, false}}) {
        SCOPED_TRACE(c.name);
        pageWidth = c.pageWidth;
        if (venue->speakers->size() == 0) {
            groups(1);
            floors(3);
        }
        const auto area = measured<AudienceAreaPrnWdg>([](AudienceAreaPrnWdg&) {});
        const auto spk = measured<SpeakerPrnWdg>([](SpeakerPrnWdg& w) { w.setBoSpeakerGroup(venue->speakers->selected); });
        const auto meteo = measured<MeteoDataPrnWdg>([](MeteoDataPrnWdg& w) { w.setBoMeteoData(&venue->meteoData); });
        const auto units = measured<MeasUnitPrnWdg>([](MeasUnitPrnWdg& w) { w.setBoVenue(venue); });
        const auto spl = measured<SplDistPrnWdg>([](SplDistPrnWdg& w) { w.setBoSplDistributions(venue->splDistributions); });
        const int besideMeteo = 3 * area.first + spk.first + meteo.first;
        ASSERT_EQ(besideMeteo + units.first <= pageWidth - spl.first, c.beside);

        CanvasLogging logging;
        CalculationsPrnOut out;
        out.drawPages();
        VenuePrnOutP& page = out.venuePage;
        EXPECT_EQ(placeOf(page.measUnitWdg).left, c.beside ? besideMeteo : 3 * area.first + spk.first);
        EXPECT_EQ(placeOf(page.measUnitWdg).top, static_cast<int>(pageHeight - 1.5 * units.second));
        int pages = 0;
        for (const std::shared_ptr<const CanvasLog>& log : logging.logs()) {
            if (log->width == pageWidth && log->height == pageHeight) {
                ++pages;
                EXPECT_EQ(textLayoutFaults(*log), std::vector<std::string>{});
            }
        }
        EXPECT_GE(pages, 1);
    }
}

// 3D: the venue drawing left of a column as wide as its widest block: the selected area, the group
// with its splay-angle list, the meteorological and units blocks stacked from the header, the SPL
// block flush with the bottom.
TEST_F(CalcPrintOut, ColumnOfA3DProject)
{
    venue->changeTo3DProject();
    groups(1);
    floors(2);
    AudienceArea* selected = venue->audAreas->selected;
    const auto area = measured<AudienceAreaPrnWdg>([&](AudienceAreaPrnWdg& w) { w.setBoAudArea(selected); });
    const auto spk = measured<SpeakerPrnWdg>([](SpeakerPrnWdg& w) {
        w.showSplayAngles = true;
        w.setBoSpeakerGroup(venue->speakers->selected);
    });
    const auto meteo = measured<MeteoDataPrnWdg>([](MeteoDataPrnWdg& w) { w.setBoMeteoData(&venue->meteoData); });
    const auto units = measured<MeasUnitPrnWdg>([](MeasUnitPrnWdg& w) { w.setBoVenue(venue); });
    const auto spl = measured<SplDistPrnWdg>([](SplDistPrnWdg& w) { w.setBoSplDistributions(venue->splDistributions); });
    const int w = std::max({area.first, spk.first, meteo.first, units.first, spl.first});
    const int header = headerOfPages();

    CalculationsPrnOut out;
    out.drawPages();
    VenuePrnOutP& page = out.venuePage;
    const int x = pageWidth - w;
    EXPECT_EQ(placeOf(page.venueWdg), (Place{0, header}));
    EXPECT_EQ(page.venueWdg.PrintingWdgBase::getWidth(), x);
    EXPECT_EQ(page.venueWdg.PrintingWdgBase::getHeight(), pageHeight - header);
    ASSERT_EQ(page.audAreaWdgs.size(), 1u);
    EXPECT_EQ(placeOf(page.audAreaWdgs[0]), (Place{x, header}));
    EXPECT_EQ(page.audAreaWdgs[0].getWidth(), w);
    auto* block = dynamic_cast<SpeakerBlockPrnWdg*>(page.speakerWdg.boundWdg());
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->showSplayAngles);
    EXPECT_EQ(placeOf(*block), (Place{x, header + area.second}));
    EXPECT_EQ(block->getWidth(), w);
    EXPECT_EQ(placeOf(page.meteoDataWdg), (Place{x, header + area.second + spk.second}));
    EXPECT_EQ(placeOf(page.measUnitWdg), (Place{x, header + area.second + spk.second + meteo.second}));
    EXPECT_EQ(page.measUnitWdg.getWidth(), units.first);
    EXPECT_EQ(placeOf(page.splDistWdg), (Place{x, pageHeight - spl.second}));
    EXPECT_EQ(page.splDistWdg.getWidth(), w);
    // The venue is drawn: the page is not white left of the column.
    EXPECT_FALSE(allWhite(*page.pageBitmap));
}

// The frequency-response page: the graph below the header, the legend along the bottom.
TEST_F(CalcPrintOut, ResponsePageGraphAboveItsLegend)
{
    groups(1);
    floors(3);
    withResponse();
    CalculationsPrnOut out;
    out.drawPages();
    ASSERT_EQ(out.pages.size(), 2u);
    SfrPrnOutP& page = out.sfrPage;
    const int legend = page.sfrLegendWdg.getHeight();
    const int header = headerOfPages();
    EXPECT_GT(legend, 0);
    EXPECT_EQ(placeOf(page.sfrLegendWdg), (Place{0, pageHeight - legend}));
    EXPECT_EQ(page.sfrLegendWdg.getWidth(), pageWidth);
    EXPECT_EQ(placeOf(page.sfrWdg), (Place{1, header + 1}));
    EXPECT_EQ(page.sfrWdg.getWidth(), pageWidth - 2);
    EXPECT_EQ(page.sfrWdg.getHeight(), pageHeight - legend - 2 - header);
    EXPECT_EQ(page.sfrLegendWdg.markers().size(), 1u);
}

struct WhiteCase {
    const char* name;
    bool is3D;
    int groups, areas;
    bool deselectArea;
};

class CalcWhiteVenuePage : public CalcPrintOut, public ::testing::WithParamInterface<WhiteCase> {};

// Without a group, in 2D with fewer than three areas and in 3D without a selected area the venue
// page is a white page of the page size, and the print-out prints.
TEST_P(CalcWhiteVenuePage, WhitePageOfThePageSizeThatPrints)
{
    const WhiteCase& c = GetParam();
    if (c.is3D)
        venue->changeTo3DProject();
    groups(c.groups);
    floors(c.areas);
    if (c.deselectArea)
        venue->audAreas->selected = nullptr;
    Printing printing;
    printing.createPrintOut(1);
    TBitmap* page = nullptr;
    printing.getCurrentPage(&page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Width(), pageWidth);
    EXPECT_EQ(page->Height(), pageHeight);
    EXPECT_TRUE(allWhite(*page));
    printing.printPrintOut(1);
    const std::vector<PrintJobOutcome> jobs = waitForPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].succeeded());
}

INSTANTIATE_TEST_SUITE_P(Guards, CalcWhiteVenuePage,
                         ::testing::Values(WhiteCase{"NoGroup", false, 0, 3, false},
                                           WhiteCase{"TwoAreasIn2D", false, 1, 2, false},
                                           WhiteCase{"NoSelectedAreaIn3D", true, 1, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
