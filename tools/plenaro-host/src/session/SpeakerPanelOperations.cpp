// The session's lines of the speaker panel's operations of the nineteen array and stack presenters:
// duplicating, cabinet counts, heights and design, cabinet selection and splay steps, and the panel
// read-outs; each presenter found as a host finds it, through the dispatcher with its viewTarget.

#include "reports/RiggingReport.h"
#include "SessionParts.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/SpeakerEntryPresenters.h>
#include <entrylogic/SpeakerEntryViews.h>
#include <entrylogic/VenueEntryView.h>

#include <modelcore/Cabinet.h>
#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace session;

std::string textList(const std::vector<std::string>& texts)
{
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += (i ? ", " : "") + jsonText(texts[i]);
    return out + "]";
}

template <class View>
View& presenter(const char* name)
{
    SpeakerEntryViewBase* view = nullptr;
    mainScreenView->venueEntryView.speakerEntryViews.getSpecializedView(View::getViewTarget(), view);
    auto* typed = dynamic_cast<View*>(view);
    if (typed == nullptr)
        throw LineError(std::string("the dispatcher holds no presenter for ") + name);
    return *typed;
}

template <class View>
void definePanel(OperationTable& ops, const char* name)
{
    const std::string p = std::string(name) + ".";
    auto view = [name]() -> View& { return presenter<View>(name); };
    constexpr bool stack = requires(View& v) { v.incSubHeight(1.0); };

    if constexpr (requires(View& v) { v.duplicateSelected(true, true, true, true); })
        ops[p + "duplicateSelected"] = {"bbbb", "LINK_INPUT LINK_GEOMETRY LINK_PATCH_CONF SHARE_PATCH_CONF",
                                        [view](const std::vector<std::string>& a, LineRecord&) {
                                            view().duplicateSelected(boolArg(a[0], ""), boolArg(a[1], ""),
                                                                     boolArg(a[2], ""), boolArg(a[3], ""));
                                        }};
    else
        ops[p + "duplicateSelected"] = {"bbb", "LINK_INPUT LINK_GEOMETRY LINK_PATCH_CONF",
                                        [view](const std::vector<std::string>& a, LineRecord&) {
                                            view().duplicateSelected(boolArg(a[0], ""), boolArg(a[1], ""),
                                                                     boolArg(a[2], ""));
                                        }};

    auto text = [&](const std::string& op, void (View::*f)(std::string)) {
        ops[p + op] = {"t", "TEXT", [view, f](const std::vector<std::string>& a, LineRecord&) { (view().*f)(a[0]); }};
    };
    auto onOff = [&](const std::string& op, void (View::*f)(bool)) {
        ops[p + op] = {"b", "true|false",
                       [view, f, op](const std::vector<std::string>& a, LineRecord&) { (view().*f)(boolArg(a[0], op.c_str())); }};
    };
    auto plain = [&](const std::string& op, void (View::*f)()) {
        ops[p + op] = {"", "", [view, f](const std::vector<std::string>&, LineRecord&) { (view().*f)(); }};
    };
    auto count = [&](const std::string& op, void (View::*f)(int&)) {
        ops[p + op] = {"", "", [view, f](const std::vector<std::string>&, LineRecord& r) {
                           int n = intSentinel;
                           (view().*f)(n);
                           r.outputs.emplace_back("count", std::to_string(n));
                       }};
    };

    text("setNoCab", &View::setNoCab);
    text("setMaxHeight", &View::setMaxHeight);
    text("setMinHeight", &View::setMinHeight);
    onOff("setTopCoord", &View::setTopCoord);
    onOff("setManualDesign", &View::setManualDesign);
    plain("autoDesignArray", &View::autoDesignArray);
    plain("incSplayAng", &View::incSplayAng);
    plain("decSplayAng", &View::decSplayAng);
    ops[p + "selectSplayAng"] = {"x", "CABINET", [view](const std::vector<std::string>& a, LineRecord&) {
                                     view().selectSplayAng(intArg(a[0], "selectSplayAng"));
                                 }};
    if constexpr (requires(View& v) { v.setNoDownCab(std::string()); }) {
        text("setNoDownCab", &View::setNoDownCab);
        count("getCabinetsNo", &View::getCabinetsNo);
        count("getDownCabinetsNo", &View::getDownCabinetsNo);
    }
    if constexpr (requires(View& v) { v.setNoNCD(std::string()); }) {
        text("setNoNCD", &View::setNoNCD);
        count("getQ4NCNo", &View::getQ4NCNo);
        count("getQ4NCDNo", &View::getQ4NCDNo);
    }
    if constexpr (requires(View& v, bool b) { v.getAutoAttenuation(b); }) {
        onOff("setAutoAttenuation", &View::setAutoAttenuation);
        ops[p + "getAutoAttenuation"] = {"", "", [view](const std::vector<std::string>&, LineRecord& r) {
                                             bool on = false;
                                             view().getAutoAttenuation(on);
                                             r.outputs.emplace_back("on", flag(on));
                                         }};
    }
    if constexpr (stack) {
        text("setSubHeight", &View::setSubHeight);
        ops[p + "incSubHeight"] = {"d", "STEP_M", [view](const std::vector<std::string>& a, LineRecord&) {
                                       view().incSubHeight(doubleArg(a[0], "incSubHeight"));
                                   }};
    }

    ops[p + "getSplayAngleList"] = {"", "", [view](const std::vector<std::string>&, LineRecord& r) {
                                        std::vector<std::string> list = sentinelList<std::string>();
                                        int selected = intSentinel;
                                        std::string tilt = "?";
                                        view().getSplayAngleList(list, selected, tilt);
                                        r.outputs.emplace_back("splayAngles", textList(list));
                                        r.outputs.emplace_back("selectedCabinet", std::to_string(selected));
                                        r.outputs.emplace_back("tilt", jsonText(tilt));
                                    }};
    ops[p + "getSpkArrayListSel2D"] = {"", "", [view](const std::vector<std::string>&, LineRecord& r) {
        bool topCoord = false, maxOk = false, minOk = false, manual = false;
        std::string x = "?", z = "?", sub = "?", bottom = "?", tilt = "?", maxH = "?", minH = "?", start = "?", stop = "?";
        std::vector<std::string> list = sentinelList<std::string>();
        int selected = intSentinel;
        if constexpr (stack)
            view().getSpkArrayListSel2D(topCoord, x, z, sub, bottom, tilt, maxH, minH, maxOk, minOk, start, stop, manual,
                                        list, selected);
        else
            view().getSpkArrayListSel2D(topCoord, x, z, bottom, tilt, maxH, minH, maxOk, minOk, start, stop, manual, list,
                                        selected);
        r.outputs.emplace_back("topCoord", flag(topCoord));
        r.outputs.emplace_back("x", jsonText(x));
        r.outputs.emplace_back("z", jsonText(z));
        if (stack)
            r.outputs.emplace_back("subHeight", jsonText(sub));
        r.outputs.emplace_back("bottomZ", jsonText(bottom));
        r.outputs.emplace_back("tilt", jsonText(tilt));
        r.outputs.emplace_back("maxHeight", jsonText(maxH));
        r.outputs.emplace_back("minHeight", jsonText(minH));
        r.outputs.emplace_back("maxHeightOk", flag(maxOk));
        r.outputs.emplace_back("minHeightOk", flag(minOk));
        r.outputs.emplace_back("covStart", jsonText(start));
        r.outputs.emplace_back("covStop", jsonText(stop));
        r.outputs.emplace_back("manualDesign", flag(manual));
        r.outputs.emplace_back("splayAngles", textList(list));
        r.outputs.emplace_back("selectedCabinet", std::to_string(selected));
    }};
    ops[p + "getSpkArrayListSel3D"] = {"", "", [view](const std::vector<std::string>&, LineRecord& r) {
        bool topCoord = false, maxOk = false, minOk = false, manual = false, linked = false;
        std::string name = "?", x = "?", y = "?", z = "?", sub = "?", bottom = "?", tilt = "?", rotation = "?",
                    maxH = "?", minH = "?", start = "?", stop = "?", master = "?";
        std::vector<std::string> list = sentinelList<std::string>();
        int index = intSentinel;
        if constexpr (stack)
            view().getSpkArrayListSel3D(index, name, topCoord, x, y, z, sub, bottom, tilt, rotation, maxH, minH, maxOk,
                                        minOk, start, stop, manual, list, linked, master);
        else
            view().getSpkArrayListSel3D(index, name, topCoord, x, y, z, bottom, tilt, rotation, maxH, minH, maxOk, minOk,
                                        start, stop, manual, list, linked, master);
        r.outputs.emplace_back("groupIndex", std::to_string(index));
        r.outputs.emplace_back("groupName", jsonText(name));
        r.outputs.emplace_back("topCoord", flag(topCoord));
        r.outputs.emplace_back("x", jsonText(x));
        r.outputs.emplace_back("y", jsonText(y));
        r.outputs.emplace_back("z", jsonText(z));
        if (stack)
            r.outputs.emplace_back("subHeight", jsonText(sub));
        r.outputs.emplace_back("bottomZ", jsonText(bottom));
        r.outputs.emplace_back("tilt", jsonText(tilt));
        r.outputs.emplace_back("rotation", jsonText(rotation));
        r.outputs.emplace_back("maxHeight", jsonText(maxH));
        r.outputs.emplace_back("minHeight", jsonText(minH));
        r.outputs.emplace_back("maxHeightOk", flag(maxOk));
        r.outputs.emplace_back("minHeightOk", flag(minOk));
        r.outputs.emplace_back("covStart", jsonText(start));
        r.outputs.emplace_back("covStop", jsonText(stop));
        r.outputs.emplace_back("manualDesign", flag(manual));
        r.outputs.emplace_back("splayAngles", textList(list));
        r.outputs.emplace_back("geometryLinked", flag(linked));
        r.outputs.emplace_back("geometryMaster", jsonText(master));
    }};
    ops[p + "getSpkArrayMechParams"] = {"", "", [view](const std::vector<std::string>&, LineRecord& r) {
        std::string t[8] = {"?", "?", "?", "?", "?", "?", "?", "?"};
        bool cog = false;
        int codes[4] = {intSentinel, intSentinel, intSentinel, intSentinel};
        view().getSpkArrayMechParams(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], cog, codes[0], codes[1], codes[2],
                                     codes[3]);
        const char* names[8] = {"frontLinksLoad",     "frontLinksSF",     "rearLinksLoad",     "rearLinksSF",
                                "frontPickPointLoad", "frontPickPointSF", "rearPickPointLoad", "rearPickPointSF"};
        for (int i = 0; i < 8; ++i)
            r.outputs.emplace_back(names[i], jsonText(t[i]));
        r.outputs.emplace_back("cogPositionOk", flag(cog));
        for (int i = 0; i < 4; ++i)
            r.outputs.emplace_back("mechCode" + std::to_string(i + 1), std::to_string(codes[i]));
    }};
}

void define(OperationTable& ops, SessionContext&)
{
    forEachSpeakerEntryPresenter([&]<class P>() { definePanel<P>(ops, P::typeValues.className); });
}

// Per group what the panel edits beyond the project's own listing: heights, design, the stack's
// sub height, each cabinet's splay row and label, the selected cabinet, the last rigging results
// and whether its patch configuration serves a second group.
void state(std::ostream& out)
{
    if (venue == nullptr || venue->speakers == nullptr)
        return;
    Speakers& s = *venue->speakers;
    out << ", \"speakerPanel\": [";
    for (int i = 0; i < s.size(); ++i) {
        SpeakerGroup* g = s.at(i);
        out << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"maxHeight\": " << number(g->getMaxHeight())
            << ", \"minHeight\": " << number(g->getMinHeight()) << ", \"topCoord\": " << flag(g->getTopCoord())
            << ", \"manualDesign\": " << flag(g->getManualDesign()) << ", \"subHeight\": ";
        if (g->riggingKind() == SpeakerGroup::RiggingKind::standing)
            out << number(g->getSubHeight());
        else
            out << "null";
        out << ", \"bottomZ\": " << number(g->getBottomZ()) << ", \"cabinets\": [";
        for (int c = 0; c < g->cabinetsSize(); ++c) {
            Cabinet* cabinet = g->cabinetAt(c);
            out << (c ? ", " : "") << "{\"splayAngleIndex\": " << cabinet->getSplayAngleIndex()
                << ", \"label\": " << jsonText(cabinet->getSplayAngleLit(-1)) << "}";
        }
        out << "], \"selectedCabinet\": " << g->getSelectedCabinetIndex() << ", \"mechanics\": ";
        if (const SpeakerArray* a = g->asSpeakerArray())
            out << "{" << riggingLoadsJson(*a) << ", \"cogPositionOk\": " << flag(a->getCOGPositionOK()) << "}";
        else
            out << "null";
        const bool shared = g->patchConf != nullptr && g->patchConf->getSecondSpeakerGroup() != nullptr;
        out << ", \"patchConfServesSecondGroup\": " << flag(shared) << "}";
    }
    out << "]";
}

const bool registered = registerSessionPart({"speakerPanel", &define, &state});

} // namespace
