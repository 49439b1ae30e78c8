#include "support/DiagramLayout.h"
#include "support/PatchScene.h"

#include <glyphdraw/PatchConnViewFactory.h>

#include <canvas/CanvasLog.h>

#include <modelcore/Channel.h>
#include <modelcore/Controller.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using patch_test::ConfCase;
using patch_test::copiesOfWidth;
using patch_test::ofKind;
using patch_test::pixel;

// The cabinet a section input belongs to, from 1; 0 for none.
int cabinetOf(AcousticalSourceInput* in)
{
    auto* s = dynamic_cast<Section*>(in);
    return s != nullptr && s->cabinet != nullptr ? s->cabinet->getCabinetIndex() + 1 : 0;
}

// What the configuration's connection answers for a group's band, as a table cell.
std::string cell(PatchConf& conf, int group, int way)
{
    int c = -1, ch = -1;
    conf.getChannel2AmpConnection(c, ch, group, way);
    if (c < 0)
        return " Ctrl.: - Ch.: - ";
    return " Ctrl.: " + std::to_string(c + 1) + " Ch.: " + std::to_string(ch + 1) + " ";
}

// The group's cabinet cell, from the groups as the configuration formed them.
std::string cabinetCell(PatchConf& conf, int g)
{
    if (auto* t = dynamic_cast<ThreeRackPatchConf*>(&conf)) {
        auto& grp = t->ampsCabinetsGroups[g];
        if (grp.cabinets[1] != nullptr)
            return " Cabs " + std::to_string(grp.cabinets[0]->getCabinetIndex() + 1) + " & " +
                   std::to_string(grp.cabinets[1]->getCabinetIndex() + 1);
        return " Cab " + std::to_string(grp.cabinets[0]->getCabinetIndex() + 1);
    }
    auto& grp = static_cast<OneRackPatchConf&>(conf).ampsCabinetsGroups[g];
    int last = 0;
    for (int i = 1; i < 4; ++i)
        if (grp.cabinets[i] != nullptr)
            last = i;
    if (last == 0)
        return " Cab " + std::to_string(grp.cabinets[0]->getCabinetIndex() + 1);
    return " Cabs " + std::to_string(grp.cabinets[0]->getCabinetIndex() + 1) + " to " +
           std::to_string(grp.cabinets[last]->getCabinetIndex() + 1);
}

class ClassViews : public patch_test::PatchScene, public ::testing::WithParamInterface<ConfCase> {
public:
    PatchConnViewFactory factory;

    std::unique_ptr<PatchConnViewBase> view(bool diagram, PatchConf* c, int w, int h)
    {
        auto& registry = diagram ? static_cast<ObjFactoryTemplate<PatchConnViewBase*>&>(factory.patchConnDiaView)
                                 : factory.patchConnTableView;
        std::unique_ptr<PatchConnViewBase> v(registry.create(c->getClassType()));
        EXPECT_NE(v, nullptr);
        if (v) {
            v->setDEWidth(w);
            v->setDEHeight(h);
            v->setBOPatchConf(c);
        }
        return v;
    }

    static std::vector<CanvasOp> drawRecorded(PatchConnViewBase& v)
    {
        v.deBitmap->Canvas->StartRecording();
        v.draw();
        return v.deBitmap->Canvas->StopRecording();
    }

    // Draws as drawRecorded and says what the text-layout check finds wrong on the view's bitmap.
    static std::vector<CanvasOp> drawChecked(PatchConnViewBase& v, std::vector<std::string>& faults)
    {
        CanvasLogging logging;
        std::vector<CanvasOp> ops = drawRecorded(v);
        for (const auto& log : logging.logs())
            for (const std::string& f : textLayoutFaults(*log))
                faults.push_back(f);
        return ops;
    }

    // The glyphs of a drawing, each where its slot stands with the diagram's origin at (x, 20).
    static void expectSlotsFrom(const std::vector<CanvasOp>& ops, PatchConf& c, int x)
    {
        const auto glyphs = copiesOfWidth(ops, 101);
        const auto slots = patch_test::expectedDiagram(c);
        ASSERT_EQ(glyphs.size(), slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
            EXPECT_EQ(glyphs[i].points[0], TPoint(slots[i].x + x, slots[i].y + 20)) << i;
    }

    // The diagram's glyphs and arrows against the racks: every slot at its place with the glyph of
    // its amplifier's state and side, the arrows on the listed slots that hold an amplifier, and
    // each label naming the cabinets the amplifier's outputs drive.
    void checkDiagram(PatchConf& c, bool labelled)
    {
        auto v = view(true, &c, 575, 365);
        ASSERT_NE(v, nullptr);
        v->setDELeft(-50);
        v->setDETop(99);
        const auto ops = drawRecorded(*v);
        const auto slots = patch_test::expectedDiagram(c);
        const bool three = GetParam().threeWay;
        const int expected = three ? (c.getAmpsModsGrpsNo() > 6 ? 24 : 18) : 8;
        ASSERT_EQ(slots.size(), std::size_t(expected));
        // The slots the host reports are the ones drawn.
        const auto told = diagramSlots(&c);
        ASSERT_EQ(told.size(), slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const DiagramSlot &a = told[i], &b = slots[i];
            EXPECT_TRUE(a.rack == b.rack && a.row == b.row && a.slot == b.slot && a.x == b.x && a.y == b.y &&
                        a.arrow == b.arrow && a.amplifier == b.amplifier)
                << "slot " << i;
        }
        const auto glyphs = copiesOfWidth(ops, 101);
        ASSERT_EQ(glyphs.size(), slots.size());
        EXPECT_EQ(glyphs[0].points[0], three ? TPoint(77, 20) : TPoint(144, 20));
        const AmplifierGlyphs& g = *amplifierGlyphs;
        std::vector<TPoint> arrowAt;
        int amps = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const DiagramSlot& s = slots[i];
            EXPECT_EQ(glyphs[i].points[0], TPoint(s.x + 10, s.y + 20)) << i;
            TBitmap* want = s.row == 0 ? g.whiteAmpLeft : g.whiteAmpRight;
            if (s.amplifier != nullptr) {
                ++amps;
                EXPECT_TRUE(s.amplifier->groupParity == 0 || s.amplifier->groupParity == 1);
                if (s.amplifier->groupParity == 0)
                    want = s.row == 0 ? g.redAmpLeft : g.redAmpRight;
                else
                    want = s.row == 0 ? g.yellowAmpLeft : g.yellowAmpRight;
                if (s.arrow)
                    arrowAt.push_back(TPoint(s.row == 0 ? s.x + 10 - 11 : s.x + 10 + 101, s.y + 20));
            }
            EXPECT_EQ(glyphs[i].bitmap, want) << "slot " << i;
        }
        // Slots hold the configuration's own amplifiers, at most the 24 (or 8) the racks have.
        // (The two-way rack places no amplifiers for more single-patch groups than it has slots.)
        if (labelled) {
            EXPECT_GT(amps, 0);
        }
        for (const DiagramSlot& s : slots) {
            if (s.amplifier != nullptr) {
                EXPECT_TRUE(s.amplifier >= c.amplifiers.data() && s.amplifier < c.amplifiers.data() + c.amplifiers.size());
            }
        }
        const auto arrows = copiesOfWidth(ops, 11);
        ASSERT_EQ(arrows.size(), arrowAt.size());
        for (std::size_t i = 0; i < arrows.size(); ++i)
            EXPECT_EQ(arrows[i].points[0], arrowAt[i]);
        // Labels: one per arrow, naming the first cabinet of the slot's amplifier.
        std::multiset<std::string> labels, wanted;
        for (const CanvasOp& op : ops)
            if ((op.kind == CanvasOp::TextOut || op.kind == CanvasOp::TextRect) && op.text.find("Cab.:") != std::string::npos)
                labels.insert(op.text);
        for (const DiagramSlot& s : slots)
            if (s.amplifier != nullptr && s.arrow && cabinetOf(s.amplifier->firstLoad) > 0) {
                std::string l = " Cab.:" + std::to_string(cabinetOf(s.amplifier->firstLoad)) + " ";
                if (cabinetOf(s.amplifier->secondLoad) > 0) {
                    int last = cabinetOf(s.amplifier->secondLoad);
                    if (!three) {
                        if (cabinetOf(s.amplifier->thirdLoad) > 0)
                            last = cabinetOf(s.amplifier->fourthLoad) > 0 ? cabinetOf(s.amplifier->fourthLoad)
                                                                          : cabinetOf(s.amplifier->thirdLoad);
                        l += " to " + std::to_string(last) + " ";
                    } else {
                        l += "& " + std::to_string(last) + " ";
                    }
                }
                wanted.insert(l);
            }
        EXPECT_EQ(labels, wanted);
        if (labelled) {
            EXPECT_FALSE(wanted.empty());
        }
        // Outside the drawing the bitmap is white; the whole three-way drawing fits 575 x 365.
        EXPECT_EQ(pixel(*v->deBitmap, 574, 364), clWhite);
        EXPECT_EQ(pixel(*v->deBitmap, 5, 5), clWhite);
        EXPECT_EQ(pixel(*v->deBitmap, glyphs[0].points[0].X, 20), pixel(*g.whiteAmpLeft, 0, 0));
        for (const CanvasOp& gl : glyphs) {
            EXPECT_LE(gl.points[1].X, 575);
            EXPECT_LE(gl.points[1].Y, 365);
        }
    }

    // The table's cells against the groups and the configuration's own connection answers.
    void checkTable(PatchConf& c)
    {
        auto v = view(false, &c, 410, 210);
        ASSERT_NE(v, nullptr);
        v->setDELeft(3);
        v->setDETop(4);
        const auto ops = drawRecorded(*v);
        EXPECT_EQ(v->getDELeft(), 10);
        EXPECT_EQ(v->getDETop(), 20);
        const int n = c.getAmpsModsGrpsNo();
        const int bands = GetParam().threeWay ? 3 : 2;
        const auto texts = ofKind(ops, CanvasOp::TextOut);
        ASSERT_EQ(texts.size(), std::size_t(bands + n + n * bands));
        for (int g = 0; g < n; ++g)
            EXPECT_EQ(texts[bands + g].text, cabinetCell(c, g)) << g;
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < bands; ++b)
                EXPECT_EQ(texts[bands + n + g * bands + b].text, cell(c, g, b)) << "group " << g << " band " << b;
        const TColor colours3[] = {clBlue, clGreen, clRed};
        const TColor colours2[] = {clBlue, clRed};
        for (int b = 0; b < bands; ++b)
            EXPECT_EQ(texts[b].fontColor, bands == 3 ? colours3[b] : colours2[b]);
        EXPECT_EQ(ofKind(ops, CanvasOp::LineTo).size(), std::size_t(bands + 2 + n + 2));
        for (const CanvasOp& l : ofKind(ops, CanvasOp::LineTo))
            EXPECT_EQ(l.penColor, clNavy);
        EXPECT_EQ(v->deBitmap->Canvas->Pen->Color, clBlack);
    }
};

// Both views of every class drawn from its real configuration on a real group of its class, paired
// and in single patch: glyphs, arrows, labels and cells as the racks and
// groups hold them.
TEST_P(ClassViews, ViewsShowTheRacksAndGroups)
{
    for (bool single : {false, true}) {
        SCOPED_TRACE(single ? "single patch" : "paired");
        PatchConf* c = build(GetParam(), -1, -1, single);
        ASSERT_NE(c, nullptr);
        ASSERT_GT(c->getAmpsModsGrpsNo(), 0);
        checkDiagram(*c, !single);
        checkTable(*c);
    }
}

INSTANTIATE_TEST_SUITE_P(NineteenClasses, ClassViews, ::testing::ValuesIn(patch_test::allClasses()),
                         [](const auto& info) { return std::string(info.param.conf); });

class Q4NCViews : public ClassViews {};

// Sixteen Q4NC cabinets in single patch: sixteen rows " Cab 1" … " Cab 16" and all 24 glyphs; six
// groups keep the third rack white.
TEST_F(Q4NCViews, SixteenSinglePatchRowsAndTheThirdRack)
{
    const ConfCase q4nc = patch_test::allClasses()[1];
    PatchConf* c = build(q4nc, 16, 0, true);
    ASSERT_EQ(c->getAmpsModsGrpsNo(), 16);
    auto t = view(false, c, 410, 600);
    const auto texts = ofKind(drawRecorded(*t), CanvasOp::TextOut);
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(texts[3 + r].text, " Cab " + std::to_string(r + 1));
    auto d = view(true, c, 575, 365);
    EXPECT_EQ(copiesOfWidth(drawRecorded(*d), 101).size(), 24u);
    c = build(q4nc, 12, 0, false);
    ASSERT_EQ(c->getAmpsModsGrpsNo(), 6);
    d = view(true, c, 575, 365);
    EXPECT_EQ(copiesOfWidth(drawRecorded(*d), 101).size(), 18u);
    EXPECT_EQ(pixel(*d->deBitmap, 100, 270), clWhite);
}

// The table's measures come from its fixed texts whatever the cells hold; no groups give the
// header row alone, and an unfed band reads dashes.
TEST_F(Q4NCViews, TableMeasuresAndEmptyCases)
{
    PatchConf* c = venue->patchConfs->add("Q4NCArrayPatchConf");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->getAmpsModsGrpsNo(), 0);
    auto t = view(false, c, 410, 210);
    const auto ops = drawRecorded(*t);
    TBitmap probe;
    probe.Canvas->Font->SetSize(11);
    probe.Canvas->Font->Style << fsBold;
    const int h = probe.Canvas->TextHeight("H0") + 3;
    const int w0 = probe.Canvas->TextWidth(" Cabs 16 & 16 ") + 3;
    const int wb = probe.Canvas->TextWidth(" Ctrl.: 8 Ch.: 8 ") + 3;
    const auto lines = ofKind(ops, CanvasOp::LineTo);
    // Five edges for the cabinet and three band columns, two rules for the header row.
    ASSERT_EQ(lines.size(), 5u + 2u);
    EXPECT_EQ(lines[0].points[0], TPoint(10, 20));
    EXPECT_EQ(lines[0].points[1], TPoint(10, 20 + h + 1));
    EXPECT_EQ(lines[1].points[0].X, 10 + w0);
    EXPECT_EQ(lines[3].points[0].X, 10 + w0 + 2 * wb);
    EXPECT_EQ(lines[4].points[0].X, 10 + w0 + 3 * wb);
    EXPECT_EQ(lines[5].points[1], TPoint(10 + w0 + 3 * wb + 1, 20));
    EXPECT_EQ(lines[6].points[0], TPoint(10, 20 + h));
    const auto texts = ofKind(ops, CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "        LF       ");
    EXPECT_EQ(texts[0].points[0], TPoint(10 + w0 + 1, 22));
    EXPECT_EQ(patchtable::bandCell(nullptr), " Ctrl.: - Ch.: - ");
    Amplifier a;
    a.channel = c->controllers[0]->channels[3];
    EXPECT_EQ(patchtable::bandCell(&a), " Ctrl.: 1 Ch.: 4 ");
    // Unsorted slots are shown as they stand.
    build(patch_test::allClasses()[1], 4, 0, false);
    auto& three = static_cast<ThreeRackPatchConf&>(*conf);
    std::swap(three.ampsCabinetsGroups[0].cabinets[0], three.ampsCabinetsGroups[0].cabinets[1]);
    EXPECT_EQ(cabinetCell(*conf, 0), " Cabs 2 & 1");
    t = view(false, conf, 410, 210);
    EXPECT_EQ(ofKind(drawRecorded(*t), CanvasOp::TextOut)[3].text, " Cabs 2 & 1");

    // The cells as a user reads them, in their own words: a three-way pair of the bottom cabinets
    // counted from 1, a two-way run from the third cabinet to the sixth, the second controller.
    build(patch_test::allClasses()[1], 10, 0, false);
    auto& ten = static_cast<ThreeRackPatchConf&>(*conf);
    ten.ampsCabinetsGroups[0].cabinets[0] = dynamic_cast<SectionedCabinet*>(served->cabinets[9]);
    ten.ampsCabinetsGroups[0].cabinets[1] = dynamic_cast<SectionedCabinet*>(served->cabinets[8]);
    t = view(false, conf, 410, 210);
    EXPECT_EQ(ofKind(drawRecorded(*t), CanvasOp::TextOut)[3].text, " Cabs 10 & 9");
    build(patch_test::allClasses()[2], 6, 0, false);
    auto& six = static_cast<OneRackPatchConf&>(*conf);
    for (int i = 0; i < 4; ++i)
        six.ampsCabinetsGroups[0].cabinets[i] = dynamic_cast<SectionedCabinet*>(served->cabinets[2 + i]);
    t = view(false, conf, 410, 210);
    EXPECT_EQ(ofKind(drawRecorded(*t), CanvasOp::TextOut)[2].text, " Cabs 3 to 6");
    Controller second(conf);
    second.index = 1;
    a.channel = second.channels[3];
    EXPECT_EQ(patchtable::bandCell(&a), " Ctrl.: 2 Ch.: 4 ");
}

// Two Q4NM arrays sharing one configuration in single patch: group j holds cabinet j of each, and
// reads " Cabs 1 to 1"; Q4NM widgets name no groups.
TEST_F(Q4NCViews, SharedTwoWaySinglePatchPairsPositions)
{
    auto* a = dynamic_cast<PairedFlownSpeakerArray*>(venue->speakers->add("Q4NMSpeakerArray"));
    ASSERT_NE(a, nullptr);
    a->setCabinetsNo(3);
    PairedFlownSpeakerArray* b = a->addPartner();
    ASSERT_NE(b, nullptr);
    b->setCabinetsNo(2);
    PatchConf* c = a->ownPatchConf;
    c->singlePatchMode = true;
    c->crateAndConnectAmps();
    ASSERT_NE(static_cast<OneRackPatchConf*>(c)->secondSpeakerGroup, nullptr);
    auto t = view(false, c, 410, 210);
    const auto texts = ofKind(drawRecorded(*t), CanvasOp::TextOut);
    EXPECT_EQ(texts[2].text, " Cabs 1 to 1");
    EXPECT_EQ(texts[4].text, " Cab 3");
    auto d = view(true, c, 575, 365);
    for (const CanvasOp& op : ofKind(drawRecorded(*d), CanvasOp::TextRect))
        EXPECT_TRUE(op.text.empty() || op.text.find("Cab.:") != std::string::npos) << op.text;
}

// Two small Q4NM/Q4NMD groups sharing one configuration, flown or stacked: each label of the
// diagram names the group of the cabinets it feeds, so that the two groups' amplifiers are told
// apart. Guards the shared mixed stack's group line, which was never drawn.
TEST_F(Q4NCViews, SharedMixedTwoWayPairNamesEachLabelsGroup)
{
    for (const char* cls : {"Q4NMDMixedSpeakerArray", "Q4NMDMixedStack"}) {
        SCOPED_TRACE(cls);
        SpeakerGroup* first = venue->speakers->add(cls);
        ASSERT_NE(first, nullptr);
        first->setManualDesign(true);
        first->setCabinetsNo(3);
        SpeakerGroup* second = first->addPartner();
        ASSERT_NE(second, nullptr);
        second->setManualDesign(true);
        second->setCabinetsNo(2);
        first->setName("Stage left");
        second->setName("Stage right");
        PatchConf* c = first->patchConf;
        ASSERT_EQ(c->getSecondSpeakerGroup(), second);
        c->crateAndConnectAmps();
        c->makeDefaultCtrlConnection();
        auto d = view(true, c, 575, 365);
        const auto rects = ofKind(drawRecorded(*d), CanvasOp::TextRect);
        std::set<std::string> named;
        for (std::size_t i = 0; i + 1 < rects.size(); i += 2)
            if (!rects[i + 1].text.empty())
                named.insert(rects[i].text);
        EXPECT_EQ(named, (std::set<std::string>{" Stage left", " Stage right"}));
    }
}

// A label longer than the room left of its arrow (two two-digit cabinets, a long group name)
// moves the whole diagram right instead of being cut at x 0: the label still ends at its arrow,
// the glyphs keep their places to each other, and no text leaves the picture or crosses another;
// a window's width is kept (the label then starts at its edge), a growing bitmap keeps a margin
// on both sides. Guards labels cut by the picture's left edge.
TEST_F(Q4NCViews, LongLeftLabelMovesTheDiagramInsideThePicture)
{
    PatchConf* c = build(patch_test::allClasses()[1], 16, 0, false);
    ASSERT_NE(c, nullptr);
    Amplifier* first = static_cast<ThreeRackPatchConf&>(*c).ampRacks[0][0][0];
    ASSERT_NE(first, nullptr);
    first->firstLoad = dynamic_cast<SectionedCabinet*>(served->cabinets[14])->lfSection;
    first->secondLoad = dynamic_cast<SectionedCabinet*>(served->cabinets[15])->lfSection;
    for (bool grows : {false, true}) {
        SCOPED_TRACE(grows ? "growing" : "a window");
        auto d = view(true, c, 575, 365);
        d->growsToDrawing = grows;
        std::vector<std::string> faults;
        const auto ops = drawChecked(*d, faults);
        EXPECT_TRUE(faults.empty()) << faults.front();
        const int w = d->deBitmap->Canvas->TextWidth(" Cab.:15 & 16 ");
        ASSERT_GT(w, 77 - 11) << "the label is longer than the room its usual place leaves it";
        const int start = grows ? 10 : 0;
        EXPECT_EQ(d->getDELeft(), 10 + start + w - (77 - 11)) << "moved by what the label lacks";
        expectSlotsFrom(ops, *c, d->getDELeft());
        const int arrowX = d->getDELeft() + 67 - 11;
        std::vector<CanvasOp> left;
        for (const CanvasOp& t : ofKind(ops, CanvasOp::TextOut))
            if (t.points[0].X < arrowX)
                left.push_back(t);
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left[0].text, " Cab.:15 & 16 ");
        EXPECT_EQ(left[0].points[0].X, start);
        EXPECT_EQ(left[0].points[0].X + w, arrowX) << "the label ends at its arrow";
        if (grows) {
            EXPECT_GT(d->deBitmap->Width(), 575) << "the right-hand labels moved with the diagram";
        } else {
            EXPECT_EQ(d->deBitmap->Width(), 575) << "a window's size is kept";
        }
    }

    // The two-way block of a mixed array serving a second group, under a long group name.
    c = build(patch_test::allClasses()[5]);
    ASSERT_NE(c, nullptr);
    static_cast<OneRackPatchConf*>(c)->secondSpeakerGroup = mixed;
    real->setName("Upstage left main hang over the east balcony");
    auto d = view(true, c, 575, 365);
    std::vector<std::string> faults;
    const auto two = drawChecked(*d, faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_GT(d->getDELeft(), 10);
    expectSlotsFrom(two, *c, d->getDELeft());
    const auto rects = ofKind(two, CanvasOp::TextRect);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].text, " " + real->getName());
    EXPECT_EQ(rects[0].points[0].X, 0) << "the longest block starts at the edge";
    EXPECT_EQ(rects[0].points[1].X, d->getDELeft() + 134 - 11) << "and ends at its arrow";
    static_cast<OneRackPatchConf*>(c)->secondSpeakerGroup = nullptr;
}

// An owner that lets its views grow gets every glyph, arrow, label and table cell inside the
// bitmap however small the size it gave, the drawing at its usual place; one that does not (a
// window) keeps its size. Guards a print-out's or a picture's drawing cut at its right or bottom edge.
TEST_F(Q4NCViews, GrowingViewsHoldTheirWholeDrawing)
{
    PatchConf* c = build(patch_test::allClasses()[1], 16, 0, true);
    ASSERT_EQ(c->getAmpsModsGrpsNo(), 16);
    for (bool diagram : {true, false})
        for (bool grows : {true, false}) {
            SCOPED_TRACE(std::string(diagram ? "diagram" : "table") + (grows ? ", growing" : ", kept"));
            auto v = view(diagram, c, 300, 120);
            v->growsToDrawing = grows;
            std::vector<std::string> faults;
            const auto ops = drawChecked(*v, faults);
            if (!grows) {
                EXPECT_EQ(v->deBitmap->Width(), 300);
                EXPECT_EQ(v->deBitmap->Height(), 120);
                EXPECT_FALSE(faults.empty()) << "a window shows what its size holds";
                continue;
            }
            EXPECT_TRUE(faults.empty()) << faults.front();
            EXPECT_EQ(v->getDELeft(), 10);
            // Where the drawing ends: past the glyphs, the labels' cells and the grid lines' ends
            // (which are left unpainted); the bitmap keeps a margin beyond.
            int right = 0, bottom = 0;
            for (const CanvasOp& op : ops) {
                if (op.kind == CanvasOp::Draw || op.kind == CanvasOp::LineTo || op.kind == CanvasOp::TextRect) {
                    right = std::max(right, op.points[1].X);
                    bottom = std::max(bottom, op.points[1].Y);
                } else if (op.kind == CanvasOp::TextOut) {
                    right = std::max(right, op.points[0].X + v->deBitmap->Canvas->TextWidth(op.text));
                }
            }
            EXPECT_EQ(v->deBitmap->Width(), right + 10);
            EXPECT_EQ(v->deBitmap->Height(), bottom + 10);
            if (diagram)
                expectSlotsFrom(ops, *c, 10);
        }
    // A table that fits keeps the size it was given.
    auto t = view(false, build(patch_test::allClasses()[2], 4, 0, false), 410, 210);
    t->growsToDrawing = true;
    drawRecorded(*t);
    EXPECT_EQ(t->deBitmap->Width(), 410);
    EXPECT_EQ(t->deBitmap->Height(), 210);
}

// The mixed Q4NMD array and stack name the group of each label's cabinet, above its cabinets, only
// when their configuration serves a second group.
TEST_F(Q4NCViews, MixedTwoWayGroupLineOnlyWithASecondGroup)
{
    for (const int k : {5, 13}) {
        SCOPED_TRACE(patch_test::allClasses()[k].conf);
        PatchConf* c = build(patch_test::allClasses()[k]);
        ASSERT_NE(c, nullptr);
        auto* one = static_cast<OneRackPatchConf*>(c);
        auto d = view(true, c, 575, 365);
        std::vector<CanvasOp> rects = ofKind(drawRecorded(*d), CanvasOp::TextRect);
        for (std::size_t i = 0; i < rects.size(); i += 2)
            EXPECT_EQ(rects[i].text, "");
        one->secondSpeakerGroup = mixed;
        d->dirty = true;
        rects = ofKind(drawRecorded(*d), CanvasOp::TextRect);
        ASSERT_FALSE(rects.empty());
        EXPECT_EQ(rects[0].text, " " + served->getName());
        EXPECT_EQ(rects[1].points[0].Y - rects[0].points[0].Y, d->deBitmap->Canvas->TextHeight("H"));
        EXPECT_EQ(rects[0].points[0].X, rects[1].points[0].X);
        one->secondSpeakerGroup = nullptr;
    }
}

} // namespace
