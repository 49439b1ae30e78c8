// The session lines of the rigging panel: the rigging presenters by class name, their dispatcher,
// the rigging view and its two bitmaps. Message boxes print as `messagebox "CAPTION": TEXT`.

#include "SessionParts.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/RiggingInfoEntryViews.h>
#include <entrylogic/RiggingInfoPresenters.h>
#include <entrylogic/RiggingInfoView.h>
#include <entrylogic/RiggingReadout.h>

#include <modelcore/SpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>
#include <desktop/MessageBox.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace session;

// A note of the line being run; outside any line on stderr, since the session's own output is only
// its lines' records.
int showBox(void*, const std::string& text, const std::string& caption, unsigned)
{
    const std::string line = "messagebox " + jsonText(caption) + ": " + text;
    if (LineRecord* running = runningLine())
        running->notes.push_back(line);
    else
        std::cerr << line << '\n';
    return IDOK;
}

template <class P>
P& presenterOf()
{
    RiggingInfoEntryViewBase* view = nullptr;
    mainScreenView->riggingInfoEntryViews.getSpecializedView(P::viewTarget, view);
    return *static_cast<P*>(view);
}

char codeArg(const std::string& w, const char* what)
{
    if (w.size() != 1)
        throw LineError(std::string(what) + " takes one character, not \"" + w + "\"");
    return w[0];
}

std::string charText(char c) { return jsonText(std::string(1, c)); }

std::string listText(const std::vector<std::string>& list)
{
    std::string s = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        s += (i ? ", " : "") + jsonText(list[i]);
    return s + "]";
}

// The outputs of the presenter's layout, in its order.
template <class P>
void readOutputs(P& p, bool twoD, LineRecord& r)
{
    RiggingReadout o;
    o.selectedIndex = intSentinel;
    o.liftingBarPickPointsNo = intSentinel;
    o.safetyLevel = intSentinel;
    o.splayAngles = sentinelList<std::string>();
    readRigging(p, twoD, o);
    constexpr RiggingLayout layout = P::typeValues.layout;
    auto& out = r.outputs;
    if (!twoD)
        out.emplace_back("selectedIndex", std::to_string(o.selectedIndex));
    if (layout != RiggingLayout::plain)
        out.emplace_back("gridType", charText(o.gridType));
    out.emplace_back("gridPosition", charText(o.gridPosition));
    if (layout == RiggingLayout::liftingBar) {
        out.emplace_back("usingLiftingBar", o.usingLiftingBar ? "true" : "false");
        out.emplace_back("liftingBarPosition", charText(o.liftingBarPosition));
        out.emplace_back("liftingBarPickPointsNo", std::to_string(o.liftingBarPickPointsNo));
    }
    if (layout != RiggingLayout::plain) {
        out.emplace_back("nearestHole", jsonText(o.nearestHole));
        out.emplace_back("actualAngle", jsonText(o.actualAngle));
    }
    out.emplace_back("highestPoint", jsonText(o.highestPoint));
    out.emplace_back("lowestPoint", jsonText(o.lowestPoint));
    out.emplace_back("lowerCabAngle", jsonText(o.lowerCabAngle));
    out.emplace_back("tilt", jsonText(o.tilt));
    if (!twoD)
        out.emplace_back("rotation", jsonText(o.rotation));
    out.emplace_back("x", jsonText(o.x));
    if (!twoD)
        out.emplace_back("y", jsonText(o.y));
    out.emplace_back("z", jsonText(o.z));
    out.emplace_back("splayAngles", listText(o.splayAngles));
    out.emplace_back("safetyLevel", std::to_string(o.safetyLevel));
    out.emplace_back("mass", jsonText(o.mass));
    out.emplace_back("rearPickPointLoad", jsonText(o.rearPickPointLoad));
    out.emplace_back("frontPickPointLoad", jsonText(o.frontPickPointLoad));
}

// The type code of a model class name: "Q4NCDSpeakerArray" and "Q4NCDStack" are "Q4NCD".
std::string typeCode(std::string modelClass)
{
    for (const std::string suffix : {"SpeakerArray", "Stack"})
        if (modelClass.ends_with(suffix))
            return modelClass.substr(0, modelClass.size() - suffix.size());
    return modelClass;
}

template <class P>
void definePresenter(OperationTable& ops)
{
    const std::string name = P::classType;
    auto add = [&](const std::string& op, const char* args, const char* help,
                   std::function<void(P&, const std::vector<std::string>&, LineRecord&)> call) {
        ops[name + "." + op] = {args, help, [call](const std::vector<std::string>& a, LineRecord& r) {
                                    call(presenterOf<P>(), a, r);
                                }};
    };
    add("checkFindSelected" + typeCode(P::viewTarget), "", "", [](P& p, const std::vector<std::string>&, LineRecord& r) {
        r.outputs.emplace_back("selected", std::to_string(venue->speakers->getIndexOf(p.checkFindSelected())));
    });
    if constexpr (requires(P p) { p.setGridType('n'); })
        add("setGridType", "t", "CODE", [](P& p, const std::vector<std::string>& a, LineRecord&) {
            p.setGridType(codeArg(a[0], "setGridType"));
        });
    add("setGridPosition", "t", "r|f", [](P& p, const std::vector<std::string>& a, LineRecord&) {
        p.setGridPosition(codeArg(a[0], "setGridPosition"));
    });
    if constexpr (requires(P p) { p.setUsingLiftingBar(true); }) {
        add("setUsingLiftingBar", "b", "true|false", [](P& p, const std::vector<std::string>& a, LineRecord&) {
            p.setUsingLiftingBar(boolArg(a[0], "setUsingLiftingBar"));
        });
        add("setLiftingBarPosition", "t", "r|f", [](P& p, const std::vector<std::string>& a, LineRecord&) {
            p.setLiftingBarPosition(codeArg(a[0], "setLiftingBarPosition"));
        });
        add("setLiftingBarPickPointsNo", "i", "1|2", [](P& p, const std::vector<std::string>& a, LineRecord&) {
            p.setLiftingBarPickPointsNo(intArg(a[0], "setLiftingBarPickPointsNo"));
        });
    }
    if constexpr (requires(P p) { p.setHorizontalForceIndex(0); })
        add("setHorizontalForceIndex", "x", "INDEX (100 + 50 x INDEX newtons)",
            [](P& p, const std::vector<std::string>& a, LineRecord&) {
                p.setHorizontalForceIndex(intArg(a[0], "setHorizontalForceIndex"));
            });
    add("getRiggingInfo2D", "", "", [](P& p, const std::vector<std::string>&, LineRecord& r) { readOutputs(p, true, r); });
    add("getRiggingInfo3D", "", "", [](P& p, const std::vector<std::string>&, LineRecord& r) { readOutputs(p, false, r); });
    add("viewDetailes", "", "", [](P& p, const std::vector<std::string>&, LineRecord&) { p.viewDetailes(); });
    add("writeSettingsAndShowDetailedWin", "", "",
        [](P& p, const std::vector<std::string>&, LineRecord&) { p.writeSettingsAndShowDetailedWin(); });
    add("getCreateType", "", "", [](P&, const std::vector<std::string>&, LineRecord& r) {
        r.outputs.emplace_back("result", jsonText(P::getCreateType()));
    });
    add("getViewTarget", "", "", [](P&, const std::vector<std::string>&, LineRecord& r) {
        r.outputs.emplace_back("result", jsonText(P::getViewTarget()));
    });
}

std::string bitmapSize(TBitmap* b)
{
    return b == nullptr ? "null" : "[" + std::to_string(b->Width()) + ", " + std::to_string(b->Height()) + "]";
}

void define(OperationTable& ops, SessionContext& context)
{
    setMessageBoxHandler(&showBox, nullptr);
    forEachRiggingPresenter([&]<class P>() { definePresenter<P>(ops); });

    ops["RiggingInfoEntryViews.getSpecializedView"] = {
        "t", "CLASS", [](const std::vector<std::string>& a, LineRecord& r) {
            RiggingInfoEntryViewBase* view = nullptr;
            mainScreenView->riggingInfoEntryViews.getSpecializedView(a[0], view);
            std::string found = "null";
            forEachRiggingPresenter([&]<class P>() {
                if (view != nullptr && dynamic_cast<P*>(view) != nullptr)
                    found = jsonText(P::classType);
            });
            r.outputs.emplace_back("view", found);
        }};
    ops["RiggingInfoView.resized"] = {"ii", "W H", [](const std::vector<std::string>& a, LineRecord&) {
                                          const int w = intArg(a[0], "resized"), h = intArg(a[1], "resized");
                                          if (w < 0 || h < 0 || w > 16384 || h > 16384)
                                              throw LineError("resized takes sides of 0 to 16384 pixels");
                                          mainScreenView->riggingInfoView->resized(w, h);
                                      }};
    ops["RiggingInfoView.needsRepaint"] = {"", "", [](const std::vector<std::string>&, LineRecord&) {
                                               mainScreenView->riggingInfoView->needsRepaint();
                                           }};
    ops["RiggingInfoView.getBuffers"] = {"", "", [](const std::vector<std::string>&, LineRecord& r) {
                                             TBitmap* grid = nullptr;
                                             TBitmap* side = nullptr;
                                             mainScreenView->riggingInfoView->getBuffers(grid, side);
                                             r.outputs.emplace_back("grid", bitmapSize(grid));
                                             r.outputs.emplace_back("side", bitmapSize(side));
                                         }};
    // The two bitmaps of getBuffers as PNG files.
    ops["writeBuffers"] = {"tt", "GRID.png SIDE.png", [&context](const std::vector<std::string>& a, LineRecord& r) {
                               TBitmap* bitmaps[2] = {nullptr, nullptr};
                               mainScreenView->riggingInfoView->getBuffers(bitmaps[0], bitmaps[1]);
                               for (int i = 0; i < 2; ++i) {
                                   TBitmap* b = bitmaps[i];
                                   if (b == nullptr || b->Width() == 0 || b->Height() == 0) {
                                       r.notes.push_back("not written: " + a[i] + " (no rigging picture yet)");
                                       context.failed();
                                       continue;
                                   }
                                   try {
                                       b->SaveToPngFile(a[i]);
                                   } catch (const std::exception& e) {
                                       r.notes.push_back("not written: " + std::string(e.what()));
                                       context.failed();
                                       continue;
                                   }
                                   r.notes.push_back("wrote " + a[i] + " (" + std::to_string(b->Width()) + "x" +
                                                     std::to_string(b->Height()) + ")");
                               }
                           }};
}

// Each group's rigging settings and results, the group numbered from 1; a stack's horizontal force too.
void state(std::ostream& s)
{
    s << ", \"rigging\": [";
    const int n = venue != nullptr && venue->speakers != nullptr ? venue->speakers->size() : 0;
    bool first = true;
    for (int i = 0; i < n; ++i) {
        SpeakerArray* g = venue->speakers->at(i)->asSpeakerArray();
        if (g == nullptr)
            continue;
        s << (first ? "" : ", ") << "{\"index\": " << i + 1 << ", \"classType\": " << jsonText(g->getClassType())
          << ", \"gridType\": " << charText(g->gridType) << ", \"gridPosition\": " << charText(g->gridPosition)
          << ", \"usingLiftingBar\": " << (g->usingLiftingBar ? "true" : "false")
          << ", \"liftingBarPosition\": " << charText(g->liftingBarPosition)
          << ", \"liftingBarPickPointsNo\": " << g->liftingBarPickPointsNo << ", \"nearestHole\": " << g->nearestHole
          << ", \"actualAngle\": " << number(g->getActualAngle()) << ", \"safetyLevel\": " << g->getSafetyLavel()
          << ", \"mass\": " << number(g->getArrayMass())
          << ", \"rearPickPointLoad\": " << number(g->getGridRearPickPointVal())
          << ", \"frontPickPointLoad\": " << number(g->getGridFrontPickPointVal());
        if (g->riggingKind() == SpeakerGroup::RiggingKind::standing)
            s << ", \"horizontalForce\": " << g->getHorizontalForce();
        s << "}";
        first = false;
    }
    s << "]";
}

const bool registered = registerSessionPart({"rigging", &define, &state});

} // namespace
