#include <glyphdraw/PatchConnViews.h>

#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/SectionedCabinet.h>

#include <algorithm>
#include <initializer_list>

namespace {

// One column of a rack in a diagram: which rack and row, how many slots from where, the arrowed ones.
struct SlotRun {
    int rack;
    int row;
    int slots;
    int x;
    int y;
    std::initializer_list<int> arrows;
};

constexpr int slotHeight = 37;
// Both drawings start 10 pixels in; a drawing moved or grown for its texts keeps as much room.
constexpr int margin = 10;

// The third rack's runs are drawn only with more than six groups.
const SlotRun threeWayRuns[] = {
    {0, 0, 5, 67, 0, {0, 2, 4}}, {0, 1, 5, 168, 0, {}},   {1, 0, 4, 274, 37, {}},
    {1, 1, 4, 375, 37, {0, 1, 3}}, {2, 0, 3, 67, 225, {}}, {2, 1, 3, 168, 225, {0, 2}},
};
const SlotRun twoWayRuns[] = {
    {0, 0, 4, 134, 0, {0, 1, 2, 3}},
    {0, 1, 4, 235, 0, {}},
};

bool listed(std::initializer_list<int> list, int i)
{
    for (int v : list)
        if (v == i)
            return true;
    return false;
}

void appendRun(std::vector<DiagramSlot>& out, const SlotRun& run, const AmpRackView& rack)
{
    for (int i = 0; i < run.slots && i < static_cast<int>(rack.slots.size()); ++i)
        out.push_back({run.rack, run.row, i, run.x, run.y + i * slotHeight, listed(run.arrows, i),
                       rack.slots[static_cast<std::size_t>(i)][static_cast<std::size_t>(run.row)]});
}

// Band cells of a group, then the cabinet cell's text, by the table form.
struct TableRow {
    std::string cabinets;
    std::vector<const Amplifier*> amps;
};

int cabinetNo(const SectionedCabinet* c) { return c->getCabinetIndex() + 1; }

// The cabinet cell of a group: " Cab 3" for one cabinet; for more, the two of a three-way group of
// two places " Cabs 3 & 4", the first and last of a two-way group of four " Cabs 3 to 6".
std::string cabinetsCell(const AmpGroupView& group)
{
    const std::vector<SectionedCabinet*>& places = group.cabinets;
    if (places.empty() || places[0] == nullptr)
        return "";
    const SectionedCabinet* last = nullptr;
    for (std::size_t i = places.size() - 1; i >= 1 && last == nullptr; --i)
        last = places[i];
    if (last == nullptr)
        return " Cab " + std::to_string(cabinetNo(places[0]));
    const char* joint = places.size() == 2 ? " & " : " to ";
    return " Cabs " + std::to_string(cabinetNo(places[0])) + joint + std::to_string(cabinetNo(last));
}

// The groups in use, at most as many as the layout has.
std::vector<TableRow> tableRows(PatchConf& conf, const std::vector<AmpGroupView>& groups)
{
    std::vector<TableRow> rows;
    const int n = std::min(conf.getAmpsModsGrpsNo(), static_cast<int>(groups.size()));
    for (int g = 0; g < n; ++g) {
        const AmpGroupView& group = groups[static_cast<std::size_t>(g)];
        rows.push_back({cabinetsCell(group), {group.amps.begin(), group.amps.end()}});
    }
    return rows;
}

struct Band {
    const char* header;
    TColor colour;
};
const Band threeBands[] = {{"        LF       ", clBlue}, {"        MF       ", clGreen}, {"        HF       ", clRed}};
const Band twoBands[] = {{"        LF       ", clBlue}, {"        HF       ", clRed}};

} // namespace

std::vector<DiagramSlot> diagramSlots(PatchConf* conf)
{
    std::vector<DiagramSlot> slots;
    if (conf == nullptr)
        return slots;
    // The layout follows from the configuration's racks: three of them the three-way one, one the two-way one.
    const std::vector<AmpRackView> racks = conf->ampRackViews();
    if (racks.size() == 3) {
        const bool thirdRack = conf->getAmpsModsGrpsNo() > 6;
        for (const SlotRun& run : threeWayRuns)
            if (run.rack < 2 || thirdRack)
                appendRun(slots, run, racks[static_cast<std::size_t>(run.rack)]);
    } else if (racks.size() == 1) {
        for (const SlotRun& run : twoWayRuns)
            appendRun(slots, run, racks[0]);
    }
    return slots;
}

void drawPatchDiagram(PatchConnViewBase& view, AmplifierWdg& widget)
{
    view.setDELeft(10);
    view.setDETop(20);
    TBitmap* bitmap = view.deBitmap;
    TCanvas* canvas = bitmap->Canvas;
    canvas->Brush->Color = clWhite;
    canvas->Font->SetSize(8);
    canvas->Font->Style.Clear();
    widget.deBitmap = bitmap;
    const std::vector<DiagramSlot> slots = diagramSlots(view.boPatchConf);
    auto place = [&](const DiagramSlot& s) {
        widget.setProps(s.amplifier, s.row, s.arrow);
        widget.setDELeft(view.xDE2Canv(s.x));
        widget.setDETop(view.yDE2Canv(s.y));
    };
    // A label longer than the room left of its arrow moves the whole diagram right, so that it
    // still ends at its arrow and is not cut by the bitmap's edge: by what it lacks in a window,
    // which keeps its width, and by a margin more where the bitmap grows to what passes its right
    // edge.
    TRect reach(0, 0, 0, 0);
    for (const DiagramSlot& s : slots) {
        place(s);
        const TRect box = widget.drawnBox();
        reach = TRect(std::min(reach.Left, box.Left), 0, std::max(reach.Right, box.Right),
                      std::max(reach.Bottom, box.Bottom));
    }
    const int shift = reach.Left < 0 ? (view.growsToDrawing ? margin : 0) - reach.Left : 0;
    view.setDELeft(10 + shift);
    view.holdDrawing(reach.Right + shift, reach.Bottom, margin);
    canvas->FillRect(TRect(0, 0, bitmap->Width(), bitmap->Height()));
    for (const DiagramSlot& s : slots) {
        place(s);
        widget.drawDE();
    }
}

std::string patchtable::bandCell(const Amplifier* amplifier)
{
    const Channel* ch = amplifier != nullptr ? amplifier->channel : nullptr;
    if (ch == nullptr || ch->controller == nullptr)
        return std::string(" Ctrl.: ") + "-" + " Ch.: " + "-" + " ";
    return " Ctrl.: " + std::to_string(ch->controller->index + 1) + " Ch.: " + std::to_string(ch->channelIndex + 1) +
           " ";
}

void drawPatchTable(PatchConnViewBase& view)
{
    view.setDELeft(10);
    view.setDETop(20);
    TBitmap* bitmap = view.deBitmap;
    TCanvas* canvas = bitmap->Canvas;
    canvas->Brush->Color = clWhite;
    canvas->Font->SetSize(11);
    canvas->Font->Style.Clear();
    canvas->Font->Style << fsBold;

    std::vector<TableRow> rows;
    const Band* bands = nullptr;
    int bandCount = 0;
    // The bands are the ways of the configuration's groups: LF, MF, HF or LF, HF.
    const std::vector<AmpGroupView> groups =
        view.boPatchConf != nullptr ? view.boPatchConf->ampGroupViews() : std::vector<AmpGroupView>{};
    if (!groups.empty() && (groups.front().amps.size() == 3 || groups.front().amps.size() == 2)) {
        rows = tableRows(*view.boPatchConf, groups);
        bandCount = static_cast<int>(groups.front().amps.size());
        bands = bandCount == 3 ? threeBands : twoBands;
    }

    const int h = canvas->TextHeight(patchtable::rowText) + 3;
    std::vector<int> edges{0, canvas->TextWidth(patchtable::cabinetColumnText) + 3};
    for (int b = 0; b < bandCount; ++b)
        edges.push_back(edges.back() + canvas->TextWidth(patchtable::bandColumnText) + 3);
    const int n = static_cast<int>(rows.size());
    const int width = edges.back();
    const int height = (n + 1) * h;

    auto x = [&](int v) { return view.xDE2Canv(v); };
    auto y = [&](int v) { return view.yDE2Canv(v); };
    // The grid's last lines stand on width and height.
    if (bands != nullptr)
        view.holdDrawing(x(width + 1), y(height + 1), margin);
    canvas->FillRect(TRect(0, 0, bitmap->Width(), bitmap->Height()));
    if (bands == nullptr)
        return;

    canvas->Pen->Color = clNavy;
    for (int e : edges) {
        canvas->MoveTo(x(e), y(0));
        canvas->LineTo(x(e), y(height + 1));
    }
    for (int r = 0; r <= n + 1; ++r) {
        canvas->MoveTo(x(0), y(r * h));
        canvas->LineTo(x(width + 1), y(r * h));
    }
    canvas->Pen->Color = clBlack;

    for (int b = 0; b < bandCount; ++b) {
        canvas->Font->Color = bands[b].colour;
        canvas->TextOut(x(edges[b + 1] + 1), y(2), bands[b].header);
    }
    canvas->Font->Color = clBlack;
    for (int r = 1; r <= n; ++r)
        if (!rows[r - 1].cabinets.empty())
            canvas->TextOut(x(1), y(r * h + 2), rows[r - 1].cabinets);
    for (int r = 1; r <= n; ++r) {
        for (int b = 0; b < bandCount; ++b) {
            canvas->Font->Color = bands[b].colour;
            canvas->TextOut(x(edges[b + 1] + 1), y(r * h + 2), patchtable::bandCell(rows[r - 1].amps[b]));
        }
        canvas->Font->Color = clBlack;
    }
}
