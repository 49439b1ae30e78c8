#include "support/PatchWindowFixture.h"

#include <entrylogic/PatchConnectionEntryView.h>
#include <entrylogic/PatchDiagramView.h>

#include <canvas/TBitmap.h>

#include <cstring>
#include <functional>
#include <string>

namespace entry_test {
namespace {

class PatchDiagramTest : public PatchWindowTest {
protected:
    PatchDiagramView& view() { return *msv().patchDiagramView; }

    TBitmap* buffer()
    {
        TBitmap* b = reinterpret_cast<TBitmap*>(1);
        view().getBuffer(b);
        return b;
    }

    static std::string pixels(TBitmap& b)
    {
        std::string all;
        for (int y = 0; y < b.Height(); ++y)
            all.append(static_cast<const char*>(b.ScanLine(y)), static_cast<std::size_t>(b.Width()) * 4);
        return all;
    }

    // The view the list holds for the selected configuration's class.
    PatchConnViewBase* diagramOf() { return view().diagramList[selected()->getClassType()]; }
    PatchConnViewBase* tableOf() { return view().tableList[selected()->getClassType()]; }
};

// Both lists hold a view of each kind for every class of configuration, drawing that class.
TEST_F(PatchDiagramTest, ListsHoldAViewOfEachKindForEveryClass)
{
    EXPECT_EQ(view().diagramList.size(), 19u);
    EXPECT_EQ(view().tableList.size(), 19u);
    for (const std::string& cls : patchConfClasses) {
        PatchConnViewBase* d = view().diagramList[cls];
        PatchConnViewBase* t = view().tableList[cls];
        ASSERT_NE(d, nullptr) << cls;
        ASSERT_NE(t, nullptr) << cls;
        EXPECT_EQ(d->getViewType(), "DiagramView");
        EXPECT_EQ(t->getViewType(), "TableView");
        EXPECT_EQ(d->getViewTarget(), cls);
        EXPECT_EQ(t->getViewTarget(), cls);
    }
}

// The four refusals without a selected configuration; none changes the view's state.
TEST_F(PatchDiagramTest, RefusalsWithoutAConfiguration)
{
    add("Q4NCSpeakerArray");
    view().resized(300, 200);
    view().needsRepaint();
    TBitmap* shown = buffer();
    ASSERT_NE(shown, nullptr);
    empty();
    recorder.clear();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* text;
    };
    const Case cases[] = {
        {"showAsDiagram", [&] { view().showAsDiagram(); }, "No patch configuartion is selected."},
        {"needsRepaint", [&] { view().needsRepaint(); }, "No speaker array is selected."},
        {"resized", [&] { view().resized(800, 600); }, "No speaker array is selected."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusalOf(c.call), c.text) << c.name;
        EXPECT_EQ(view().width, 300);
        EXPECT_EQ(view().height, 200);
        EXPECT_EQ(view().shownClass, "Q4NCArrayPatchConf");
        EXPECT_EQ(buffer(), shown) << c.name << ": the last view's bitmap stays";
    }
    EXPECT_TRUE(recorder.names.empty());
    // A failed table leaves no view at all.
    EXPECT_EQ(refusalOf([&] { view().showAsTable(); }), "No speaker array is selected.");
    EXPECT_EQ(buffer(), nullptr);
}

// Fresh, nothing is shown; the first repaint chooses the diagram, sizes it to the window and draws
// the configuration; a connection change draws it again.
TEST_F(PatchDiagramTest, FirstRepaintDrawsTheDiagram)
{
    EXPECT_EQ(buffer(), nullptr);
    EXPECT_EQ(view().currentView, nullptr);
    EXPECT_EQ(view().shownClass, "");
    PatchConf& conf = add("Q4NCSpeakerArray");
    view().resized(575, 365);
    view().needsRepaint();
    EXPECT_EQ(view().currentView, diagramOf());
    EXPECT_EQ(view().shownClass, "Q4NCArrayPatchConf");
    TBitmap* b = buffer();
    ASSERT_EQ(b, diagramOf()->deBitmap);
    EXPECT_EQ(b->Width(), 575);
    EXPECT_EQ(b->Height(), 365);
    const std::string first = pixels(*b);
    TBitmap blank;
    blank.SetSize(575, 365);
    EXPECT_NE(first, pixels(blank)) << "the diagram is drawn";
    EXPECT_FALSE(conf.patchDiagramChanged);

    view().needsRepaint();
    EXPECT_EQ(pixels(*b), first);
    conf.setIsModified();
    PatchConnectionEntryView patchTable;
    recorder.clear();
    patchTable.setConnection(3, 0, 0);
    EXPECT_EQ(recorder.count("patchDiagramCallBacks.cnavasRefreshSlot"), 1);
    view().needsRepaint();
    EXPECT_NE(pixels(*b), first) << "the new connection is drawn";
}

// The kind is kept across a change of class; showAsDiagram and showAsTable switch it and ask for
// a repaint; a single-patch configuration always goes to the table.
TEST_F(PatchDiagramTest, KindsAcrossClassesAndSinglePatch)
{
    add("Q4NCSpeakerArray");
    recorder.clear();
    view().showAsTable();
    EXPECT_EQ(view().currentView, tableOf());
    EXPECT_EQ(recorder.count("patchDiagramCallBacks.cnavasRefreshSlot"), 1);
    add("Q4NMSpeakerArray");
    view().needsRepaint();
    EXPECT_EQ(view().currentView, tableOf());
    EXPECT_EQ(view().currentView->getViewTarget(), "Q4NMArrayPatchConf");
    EXPECT_EQ(view().shownClass, "Q4NMArrayPatchConf");

    recorder.clear();
    view().showAsDiagram();
    EXPECT_EQ(view().currentView, diagramOf());
    EXPECT_EQ(recorder.count("patchDiagramCallBacks.cnavasRefreshSlot"), 1);
    add("Q4NDMixedSpeakerArray");
    view().needsRepaint();
    EXPECT_EQ(view().currentView, diagramOf());

    PatchConf& conf = *selected();
    conf.setIsModified();
    PatchConnectionEntryView patchTable;
    patchTable.setSinglePatch(true);
    recorder.clear();
    view().showAsDiagram();
    EXPECT_EQ(view().currentView, tableOf());
    EXPECT_EQ(recorder.count("patchDiagramCallBacks.cnavasRefreshSlot"), 1);
    view().showAsTable();
    view().currentView = diagramOf();
    recorder.clear();
    view().needsRepaint();
    EXPECT_EQ(view().currentView, tableOf()) << "a repaint of a single patch goes to the table";
    EXPECT_EQ(recorder.count("patchDiagramCallBacks.cnavasRefreshSlot"), 1);
}

TEST_F(PatchDiagramTest, ResizedRefreshesOnlyOnAChange)
{
    add("Q4NCSpeakerArray");
    recorder.clear();
    view().resized(800, 600);
    view().resized(800, 600);
    EXPECT_EQ(recorder.count("patchDiagramCallBacks.cnavasRefreshSlot"), 1);
    view().resized(800, 601);
    view().resized(799, 601);
    EXPECT_EQ(recorder.count("patchDiagramCallBacks.cnavasRefreshSlot"), 3);
    EXPECT_EQ(view().width, 799);
    EXPECT_EQ(view().height, 601);
}

// A class the lists hold no view for: the repaint draws nothing and the buffer is null.
TEST_F(PatchDiagramTest, ClassWithoutAView)
{
    add("Q4NCSpeakerArray");
    delete view().diagramList["Q4NCArrayPatchConf"];
    view().diagramList["Q4NCArrayPatchConf"] = nullptr;
    view().resized(200, 100);
    EXPECT_EQ(refusalOf([&] { view().needsRepaint(); }), "");
    EXPECT_EQ(view().currentView, nullptr);
    EXPECT_EQ(buffer(), nullptr);
    EXPECT_EQ(view().shownClass, "Q4NCArrayPatchConf");
    EXPECT_EQ(refusalOf([&] { view().showAsDiagram(); }), "");
    EXPECT_EQ(buffer(), nullptr);
    // The table of the class is still there.
    view().showAsTable();
    view().needsRepaint();
    ASSERT_NE(buffer(), nullptr);
    EXPECT_EQ(buffer()->Width(), 200);
}

// A size the bitmap cannot take is refused as the host's failure and leaves no half-drawn state.
TEST_F(PatchDiagramTest, ImpossibleSizeIsRefused)
{
    add("Q4NCSpeakerArray");
    view().resized(-5, 10);
    EXPECT_NE(refusalOf([&] { view().needsRepaint(); }), "");
    view().resized(50, 40);
    EXPECT_EQ(refusalOf([&] { view().needsRepaint(); }), "");
    EXPECT_EQ(buffer()->Width(), 50);
}

} // namespace
} // namespace entry_test
