// The analysis presenters' lines: SPL, vertical SPL, polar patterns, spot responses and their graph
// view, air data, memories, the project properties and the main screen view's two read-outs; the host's
// `cancelAt PERCENT` (the progress window's Cancel) and the spot-response graph's bitmap for
// `writeBuffer`; their part of the state.

#include "../LevelsReport.h"
#include "../SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>
#include <entrylogic/SfrGraphView.h>

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <basetools/FrequencyTables.h>
#include <basetools/MeteoDefaultsTable.h>
#include <basetools/SiToImperialConst.h>
#include <canvas/TBitmap.h>
#include <canvas/TRect.h>
#include <hookrelay/CallBacks.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace session;
using Args = std::vector<std::string>;

// The progress slot as the session filled it, and the Cancel armed on top of it.
ProgressSlot recordingProgress = nullptr;
// -1 stands for no armed Cancel. The state reports the value as it is under "cancelAt".
int cancelPercent = -1;
// Counts the presses made by cancellingProgress() since the program started; a new cancelAt does
// not set it back to 0.
int cancelsPressed = 0;

// Stands in the model's progress slot once cancelAt has been used and passes each report on to the
// slot it replaced. With cancelAt 50, reports of 40, 50 and 60 press nothing, once and once more:
// every report at or above the mark presses again, so the count can exceed one for a single
// calculation.
void cancellingProgress(int percent)
{
    // The session's recording comes first, so the report that sets off the Cancel is itself
    // recorded before the abort. The slot may have been empty when it was taken over, hence the
    // test.
    if (recordingProgress != nullptr)
        recordingProgress(percent);
    // The first test is needed because -1 would otherwise be reached by any percentage. The view
    // is tested because progress may be reported while there is no main screen view.
    if (cancelPercent >= 0 && percent >= cancelPercent && mainScreenView != nullptr) {
        ++cancelsPressed;
        mainScreenView->analysisEntryView.abortAnalysis();
    }
}

// Gives the JSON words; std::to_string would turn a bool into 1 or 0.
std::string flag(bool b) { return b ? "true" : "false"; }

// Joins the elements into a JSON array, "[]" for an empty vector. `each` has to return finished
// JSON, as nothing is quoted or escaped here, and it has to return a std::string, because the
// separator before it is a plain character pointer and could not be added to another one.
template <class T, class F>
std::string list(const std::vector<T>& v, F each)
{
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? ", " : "") + each(v[i]);
    return s + "]";
}
std::string ints(const std::vector<int>& v)
{
    return list(v, [](int i) { return std::to_string(i); });
}
// std::vector<bool> hands out single values and no references to bool, so the callback takes its
// argument by value.
std::string flags(const std::vector<bool>& v)
{
    return list(v, [](bool b) { return flag(b); });
}
// Quotes and escapes each text through jsonText(), so names and notes with quotation marks keep
// the output valid.
std::string texts(const std::vector<std::string>& v)
{
    return list(v, [](const std::string& t) { return jsonText(t); });
}

// The flags of a list line: true/false words.
std::vector<bool> flagWords(const Args& a, const char* what)
{
    // No words give an empty list, which is passed on as such. `what` names the operation to
    // boolArg() for each word.
    std::vector<bool> v;
    for (const std::string& w : a)
        v.push_back(boolArg(w, what));
    return v;
}

// Looked up at every call, so the operations stored by define() keep no reference to a view that
// may not exist yet or may have been replaced since. It does not test mainScreenView, which has to
// be set when an operation runs.
AnalysisEntryView& analyses() { return mainScreenView->analysisEntryView; }

// Fills the table of script lines. An entry holds the argument signature with one letter per
// argument ("*" for a list of any length), the help text and the handler. The handlers read a[0],
// a[1] and so on without testing the count, so the signature must name as many arguments as the
// handler reads. Assigning a name a second time replaces the first entry. Setters pass words on to
// a presenter; readings put the presenter's answers into the line's outputs.
void define(OperationTable& ops, SessionContext&)
{
    // The helpers hold `ops` by reference because they are used during define() alone. The
    // handlers they store live on in the table, so those take their function and name by value.
    auto plain = [&ops](const std::string& name, std::function<void()> f) {
        ops[name] = {"", "", [f](const Args&, LineRecord&) { f(); }};
    };
    // An index as the model counts it (a row of a table, a slot, a frame, a point, a memory; from 0).
    auto withIndex = [&ops](const std::string& name, const char* help, std::function<void(int)> f) {
        // The name goes to intArg() along with the word. The handler owns a copy of it, so c_str()
        // stays valid long after define() has returned.
        ops[name] = {"x", help, [f, name](const Args& a, LineRecord&) { f(intArg(a[0], name.c_str())); }};
    };
    auto withBool = [&ops](const std::string& name, std::function<void(bool)> f) {
        ops[name] = {"b", "true|false", [f, name](const Args& a, LineRecord&) { f(boolArg(a[0], name.c_str())); }};
    };
    // The text is handed on as typed, without a conversion here: reading a number or a unit out of
    // it is left to the presenter, as with text from an edit field.
    auto withText = [&ops](const std::string& name, const char* help, std::function<void(const std::string&)> f) {
        ops[name] = {"t", help, [f](const Args& a, LineRecord&) { f(a[0]); }};
    };
    // Takes any number of words, none included; how many flags fit the project is not checked
    // here.
    auto withFlags = [&ops](const std::string& name, std::function<void(std::vector<bool>)> f) {
        ops[name] = {"*", "[true|false]...", [f, name](const Args& a, LineRecord&) { f(flagWords(a, name.c_str())); }};
    };
    // For lines without arguments that report something: the function gets the line's record and
    // writes its outputs.
    auto reading = [&ops](const std::string& name, std::function<void(LineRecord&)> f) {
        ops[name] = {"", "", [f](const Args&, LineRecord& r) { f(r); }};
    };

    // The host's Cancel and the model's selection of a group.
    ops["cancelAt"] = {"i", "PERCENT (0 to 100; -1 never)", [](const Args& a, LineRecord& r) {
                           const int p = intArg(a[0], "cancelAt");
                           // -1 passes because it switches the Cancel off. 0 is allowed too and
                           // presses at the first report.
                           if (p < -1 || p > 100)
                               throw LineError("cancelAt takes 0 to 100, or -1");
                           AnalysisCallBacks& an = callBacks->analysisCallBacks;
                           // The wrapper is put in once. Without this test a second cancelAt would
                           // store cancellingProgress as its own predecessor, and the next
                           // progress report would call itself without end. If something else has
                           // been put into the slot meanwhile, that is wrapped anew.
                           if (an.progressSlot != &cancellingProgress) {
                               recordingProgress = an.progressSlot;
                               an.progressSlot = &cancellingProgress;
                           }
                           // With -1 the wrapper stays in the slot and merely passes the reports
                           // on.
                           cancelPercent = p;
                           r.notes.push_back(p < 0 ? "no cancel" : "cancel at " + std::to_string(p) + " %");
                       }};
    // Goes straight to the model and not through an entry view. The index counts from 0, while the
    // state's polar part reports the selected group from 1.
    withIndex("Speakers.select", "INDEX (the model's, from 0)", [](int i) { venue->speakers->select(i); });

    // MainScreenView's read-outs.
    reading("MainScreenView.getStatusBarParams", [](LineRecord& r) {
        // The outputs start from recognisable values, "?" for texts and intSentinel for numbers,
        // so a value the presenter did not write shows up in the line's output. A bool has no
        // spare value, so false can mean either.
        bool si = false;
        std::string level = "?";
        int safety = intSentinel;
        std::pair<std::string, std::string> labels{"?", "?"}, positions{"?", "?"};
        mainScreenView->getStatusBarParams(si, level, safety, labels, positions);
        // The two pairs are written as arrays of two texts, first element first.
        r.outputs = {{"si", flag(si)},
                     {"level", jsonText(level)},
                     {"safety", std::to_string(safety)},
                     {"labels", texts({labels.first, labels.second})},
                     {"positions", texts({positions.first, positions.second})}};
    });
    // The lists start as sentinel lists, so a list that was not written can be told from one the
    // presenter filled with nothing.
    reading("MainScreenView.getStartUpInputFormParams", [](LineRecord& r) {
        std::vector<std::string> len = sentinelList<std::string>(), h = sentinelList<std::string>();
        std::vector<std::string> x = sentinelList<std::string>(), z = sentinelList<std::string>();
        std::vector<bool> seated = sentinelList<bool>();
        mainScreenView->getStartUpInputFormParams(len, h, x, z, seated);
        r.outputs = {{"lengths", texts(len)}, {"heights", texts(h)}, {"x", texts(x)}, {"z", texts(z)},
                     {"seated", flags(seated)}};
    });

    // ProjectProprietiesEntryView.
    auto props = []() -> ProjectProprietiesEntryView& { return mainScreenView->projectProprietiesEntryView; };
    withBool("ProjectProprietiesEntryView.useSiUnits", [props](bool si) { props().useSiUnits(si); });
    // The ear heights go in as text and are read back as text by getWinParams, together with the
    // unit flag.
    withText("ProjectProprietiesEntryView.setStandingEarHeight", "TEXT",
             [props](const std::string& t) { props().setStandingEarHeight(t); });
    withText("ProjectProprietiesEntryView.setSittingEarHight", "TEXT",
             [props](const std::string& t) { props().setSittingEarHight(t); });
    reading("ProjectProprietiesEntryView.getWinParams", [props](LineRecord& r) {
        bool si = false;
        std::string standing = "?", sitting = "?";
        props().getWinParams(si, standing, sitting);
        r.outputs = {{"si", flag(si)}, {"standing", jsonText(standing)}, {"sitting", jsonText(sitting)}};
    });

    // AnalysisEntryView.
    plain("AnalysisEntryView.abortAnalysis", [] { analyses().abortAnalysis(); });
    plain("AnalysisEntryView.hideShowAudAreaPlanes", [] { analyses().hideShowAudAreaPlanes(); });

    // SPLGraphEntryView.
    auto splv = []() -> SPLGraphEntryView& { return analyses().splGraphEntryView; };
    const std::string s = "SPLGraphEntryView.";
    // Pairs each script name with a member function of the same name. A row added here is
    // registered by the loop below and needs no further code, provided the method takes no
    // argument and returns nothing. The name is what scripts use, so renaming a row breaks
    // existing scripts.
    const std::vector<std::pair<const char*, void (SPLGraphEntryView::*)()>> splPlain = {
        {"showNormalGraph", &SPLGraphEntryView::showNormalGraph},
        {"showAnimatedGraph", &SPLGraphEntryView::showAnimatedGraph},
        {"showAverageGraph", &SPLGraphEntryView::showAverageGraph},
        {"setDefaultResolution", &SPLGraphEntryView::setDefaultResolution},
        {"showGraph", &SPLGraphEntryView::showGraph},
        {"clearGraph", &SPLGraphEntryView::clearGraph},
        {"calcAnim", &SPLGraphEntryView::calcAnim},
        {"clearAnimation", &SPLGraphEntryView::clearAnimation},
        {"animRew", &SPLGraphEntryView::animRew},
        {"animStop", &SPLGraphEntryView::animStop},
        {"animPlay", &SPLGraphEntryView::animPlay},
        {"animPause", &SPLGraphEntryView::animPause},
        {"animFwd", &SPLGraphEntryView::animFwd},
        {"calculateAverageSpl", &SPLGraphEntryView::calculateAverageSpl},
        {"clearAverageSpl", &SPLGraphEntryView::clearAverageSpl},
        {"refreshGraphs", &SPLGraphEntryView::refreshGraphs},
    };
    // The handler keeps the member pointer, not an object, and applies it to the view that exists
    // when the line runs.
    for (const auto& [name, f] : splPlain)
        plain(s + name, [splv, f] { (splv().*f)(); });
    // The same scheme for methods with one int. They share the help text "INDEX", so a method
    // whose argument is no index belongs outside this table, as setAvrCCurve below.
    const std::vector<std::pair<const char*, void (SPLGraphEntryView::*)(int)>> splInt = {
        {"setMaxDbIndex", &SPLGraphEntryView::setMaxDbIndex},
        {"setMinDbIndex", &SPLGraphEntryView::setMinDbIndex},
        {"setSmoothingIndex", &SPLGraphEntryView::setSmoothingIndex},
        {"showFreq", &SPLGraphEntryView::showFreq},
        {"setMinFreqIndex", &SPLGraphEntryView::setMinFreqIndex},
        {"setMaxFreqIndex", &SPLGraphEntryView::setMaxFreqIndex},
        {"setFreqDistIndex", &SPLGraphEntryView::setFreqDistIndex},
        {"goToFrame", &SPLGraphEntryView::goToFrame},
        {"setMinAvrFreq", &SPLGraphEntryView::setMinAvrFreq},
        {"setMaxAvrFreq", &SPLGraphEntryView::setMaxAvrFreq},
        {"reorderPlanesAverageSpl", &SPLGraphEntryView::reorderPlanesAverageSpl},
    };
    for (const auto& [name, f] : splInt)
        withIndex(s + name, "INDEX", [splv, f](int i) { (splv().*f)(i); });
    // Registered by hand with the signature "i", where the index lines have "x": its codes are
    // negative numbers and no table rows.
    ops[s + "setAvrCCurve"] = {"i", "CODE (-3 flat, -2 A, -1 C)", [splv](const Args& a, LineRecord&) {
                                   splv().setAvrCCurve(intArg(a[0], "setAvrCCurve"));
                               }};
    withFlags(s + "setPlaneList", [splv](std::vector<bool> v) { splv().setPlaneList(std::move(v)); });
    withFlags(s + "setSpeakerList", [splv](std::vector<bool> v) { splv().setSpeakerList(std::move(v)); });
    withText(s + "setResolution", "TEXT", [splv](const std::string& t) { splv().setResolution(t); });
    // Two numbers, the slot first and the table row second: `SPLGraphEntryView.setFreqIndex 0 17`
    // puts row 17 into the first slot. The slot counts from 0 here, while the state's results
    // number it from 1.
    ops[s + "setFreqIndex"] = {"xx", "SLOT INDEX", [splv](const Args& a, LineRecord&) {
                                   splv().setFreqIndex(intArg(a[0], "setFreqIndex"), intArg(a[1], "setFreqIndex"));
                               }};
    ops[s + "reorderPlanesSpl"] = {"xxx", "A B C", [splv](const Args& a, LineRecord&) {
                                       splv().reorderPlanesSpl(intArg(a[0], ""), intArg(a[1], ""), intArg(a[2], ""));
                                   }};
    // The presenter returns its values through a long row of reference parameters, most of them
    // ints. They are matched by position alone: v[0] and v[1] stand before the frequency list,
    // v[2] to v[9] after it, then the two plane orders. Exchanging two of the ints would still
    // compile and report values under the wrong names.
    reading(s + "getSpl2DParams", [splv](LineRecord& r) {
        std::string res = "?";
        int v[11];
        // Marks all ints at once as not written.
        std::fill(std::begin(v), std::end(v), intSentinel);
        std::vector<int> f = sentinelList<int>(), avr = sentinelList<int>(), order = sentinelList<int>();
        splv().getSpl2DParams(res, v[0], v[1], f, v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], avr, order);
        // The keys name the parameters of the call above in the same order. The ints are reported
        // as the presenter gives them, as indices or codes and not as dB or Hz.
        r.outputs = {{"resolution", jsonText(res)}, {"maxDbIndex", std::to_string(v[0])},
                     {"minDbIndex", std::to_string(v[1])}, {"freqIndices", ints(f)},
                     {"shownSlot", std::to_string(v[2])}, {"smoothing", std::to_string(v[3])},
                     {"animMinFreq", std::to_string(v[4])}, {"animMaxFreq", std::to_string(v[5])},
                     {"animFreqDist", std::to_string(v[6])}, {"avrMinFreq", std::to_string(v[7])},
                     {"avrMaxFreq", std::to_string(v[8])}, {"avrCurve", std::to_string(v[9])},
                     {"averagePlaneOrder", ints(avr)}, {"planeOrder", ints(order)}};
    });
    // The 3D counterpart starts with the three flag lists and has no plane orders. The ints keep
    // the same places in `v` and the same keys as in getSpl2DParams, so a script can read the
    // common values from either line in one way.
    reading(s + "getSpl3DParams", [splv](LineRecord& r) {
        std::vector<bool> inList = sentinelList<bool>(), calculable = sentinelList<bool>();
        std::vector<bool> groups = sentinelList<bool>();
        std::string res = "?";
        int v[11];
        std::fill(std::begin(v), std::end(v), intSentinel);
        std::vector<int> f = sentinelList<int>();
        splv().getSpl3DParams(inList, calculable, groups, res, v[0], v[1], f, v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                              v[9]);
        r.outputs = {{"planeList", flags(inList)}, {"calculable", flags(calculable)},
                     {"speakerList", flags(groups)}, {"resolution", jsonText(res)},
                     {"maxDbIndex", std::to_string(v[0])}, {"minDbIndex", std::to_string(v[1])},
                     {"freqIndices", ints(f)}, {"shownSlot", std::to_string(v[2])},
                     {"smoothing", std::to_string(v[3])}, {"animMinFreq", std::to_string(v[4])},
                     {"animMaxFreq", std::to_string(v[5])}, {"animFreqDist", std::to_string(v[6])},
                     {"avrMinFreq", std::to_string(v[7])}, {"avrMaxFreq", std::to_string(v[8])},
                     {"avrCurve", std::to_string(v[9])}};
    });
    // The frame number and its label come from one call, so the two belong to the same moment.
    reading(s + "updateTrackBarPos", [splv](LineRecord& r) {
        int frame = intSentinel;
        std::string label = "?";
        splv().updateTrackBarPos(frame, label);
        r.outputs = {{"frame", std::to_string(frame)}, {"label", jsonText(label)}};
    });
    reading(s + "updateFrameCount", [splv](LineRecord& r) {
        int count = intSentinel;
        splv().updateFrameCount(count);
        r.outputs = {{"count", std::to_string(count)}};
    });

    // VerticalSplEntryView.
    auto vv = []() -> VerticalSplEntryView& { return analyses().verticalSplEntryView; };
    const std::string vs = "VerticalSplEntryView.";
    // Calculating and clearing have separate lines for the normal and the animated graph, so a
    // script can run or drop one without naming the other.
    const std::vector<std::pair<const char*, void (VerticalSplEntryView::*)()>> vPlain = {
        {"showNormalGraph", &VerticalSplEntryView::showNormalGraph},
        {"showAnimatedGraph", &VerticalSplEntryView::showAnimatedGraph},
        {"calculateNormalGraph", &VerticalSplEntryView::calculateNormalGraph},
        {"clearNormalGraph", &VerticalSplEntryView::clearNormalGraph},
        {"calculateAnimatedGraph", &VerticalSplEntryView::calculateAnimatedGraph},
        {"clearAnimatedGraph", &VerticalSplEntryView::clearAnimatedGraph},
    };
    for (const auto& [name, f] : vPlain)
        plain(vs + name, [vv, f] { (vv().*f)(); });
    // These names partly repeat those of the SPL graph, such as showFreq and goToFrame. The class
    // prefix keeps the entries apart; without it the later one would replace the earlier.
    const std::vector<std::pair<const char*, void (VerticalSplEntryView::*)(int)>> vInt = {
        {"setMaxAmplIndex", &VerticalSplEntryView::setMaxAmplIndex},
        {"setMinAmplIndex", &VerticalSplEntryView::setMinAmplIndex},
        {"setSmoothingIndex", &VerticalSplEntryView::setSmoothingIndex},
        {"showFreq", &VerticalSplEntryView::showFreq},
        {"setMinFreq", &VerticalSplEntryView::setMinFreq},
        {"setMaxFreq", &VerticalSplEntryView::setMaxFreq},
        {"setFreqDist", &VerticalSplEntryView::setFreqDist},
        {"goToFrame", &VerticalSplEntryView::goToFrame},
    };
    for (const auto& [name, f] : vInt)
        withIndex(vs + name, "INDEX", [vv, f](int i) { (vv().*f)(i); });
    // These methods return their value and write no parameter, so no sentinel is needed. Each
    // getter is a line of its own and reports under the key "result".
    const std::vector<std::pair<const char*, int (VerticalSplEntryView::*)()>> vGetInt = {
        {"getMaxAmplIndex", &VerticalSplEntryView::getMaxAmplIndex},
        {"getMinAmplIndex", &VerticalSplEntryView::getMinAmplIndex},
        {"getSmoothingIndex", &VerticalSplEntryView::getSmoothingIndex},
        {"getMinFreq", &VerticalSplEntryView::getMinFreq},
        {"getMaxFreq", &VerticalSplEntryView::getMaxFreq},
        {"getFreqDist", &VerticalSplEntryView::getFreqDist},
        {"getVisibleFrame", &VerticalSplEntryView::getVisibleFrame},
        {"getFrameCount", &VerticalSplEntryView::getFrameCount},
    };
    for (const auto& [name, f] : vGetInt)
        reading(vs + name, [vv, f](LineRecord& r) { r.outputs = {{"result", std::to_string((vv().*f)())}}; });
    // Text results have to pass through jsonText(), so they can not share the table of int
    // getters.
    reading(vs + "getResolution", [vv](LineRecord& r) { r.outputs = {{"result", jsonText(vv().getResolution())}}; });
    reading(vs + "getVisibleFrameFreq",
            [vv](LineRecord& r) { r.outputs = {{"result", jsonText(vv().getVisibleFrameFreq())}}; });
    reading(vs + "getFreqIndices", [vv](LineRecord& r) { r.outputs = {{"result", ints(vv().getFreqIndices())}}; });
    withText(vs + "setResolution", "TEXT", [vv](const std::string& t) { vv().setResolution(t); });
    // Slot first, then table row, as with the SPL graph's line of the same name.
    ops[vs + "setFreqIndex"] = {"xx", "SLOT INDEX", [vv](const Args& a, LineRecord&) {
                                    vv().setFreqIndex(intArg(a[0], "setFreqIndex"), intArg(a[1], "setFreqIndex"));
                                }};

    // PolarPatternEntryView.
    auto pv = []() -> PolarPatternEntryView& { return analyses().polarPatternEntryView; };
    const std::string ps = "PolarPatternEntryView.";
    // The vertical and the horizontal pattern have their own show, clear and calculate lines,
    // while clearAnimations and the playing controls take no plane.
    const std::vector<std::pair<const char*, void (PolarPatternEntryView::*)()>> pPlain = {
        {"showNormalGraph", &PolarPatternEntryView::showNormalGraph},
        {"showAnimatedGraph", &PolarPatternEntryView::showAnimatedGraph},
        {"showVerticalGraph", &PolarPatternEntryView::showVerticalGraph},
        {"showHorizontalGraph", &PolarPatternEntryView::showHorizontalGraph},
        {"clearVerticalGraph", &PolarPatternEntryView::clearVerticalGraph},
        {"clearHorizontalGraph", &PolarPatternEntryView::clearHorizontalGraph},
        {"calcVerticalAnim", &PolarPatternEntryView::calcVerticalAnim},
        {"calcHorizontalAnim", &PolarPatternEntryView::calcHorizontalAnim},
        {"clearAnimations", &PolarPatternEntryView::clearAnimations},
        {"animRew", &PolarPatternEntryView::animRew},
        {"animStop", &PolarPatternEntryView::animStop},
        {"animPlay", &PolarPatternEntryView::animPlay},
        {"animPause", &PolarPatternEntryView::animPause},
        {"animFwd", &PolarPatternEntryView::animFwd},
    };
    for (const auto& [name, f] : pPlain)
        plain(ps + name, [pv, f] { (pv().*f)(); });
    // The four frequencies are set by four methods, so there is no SLOT argument as in the SPL
    // views; the slot is part of the name.
    const std::vector<std::pair<const char*, void (PolarPatternEntryView::*)(int)>> pInt = {
        {"setMaxDbIndex", &PolarPatternEntryView::setMaxDbIndex},
        {"setMinDbIndex", &PolarPatternEntryView::setMinDbIndex},
        {"setAmplDistIndex", &PolarPatternEntryView::setAmplDistIndex},
        {"setAngleDistIndex", &PolarPatternEntryView::setAngleDistIndex},
        {"setFreq1Index", &PolarPatternEntryView::setFreq1Index},
        {"setFreq2Index", &PolarPatternEntryView::setFreq2Index},
        {"setFreq3Index", &PolarPatternEntryView::setFreq3Index},
        {"setFreq4Index", &PolarPatternEntryView::setFreq4Index},
        {"setSmoothingIndex", &PolarPatternEntryView::setSmoothingIndex},
        {"setMaxFreqIndex", &PolarPatternEntryView::setMaxFreqIndex},
        {"setMinFreqIndex", &PolarPatternEntryView::setMinFreqIndex},
        {"setFreqDistIndex", &PolarPatternEntryView::setFreqDistIndex},
        {"goToFrame", &PolarPatternEntryView::goToFrame},
    };
    for (const auto& [name, f] : pInt)
        withIndex(ps + name, "INDEX", [pv, f](int i) { (pv().*f)(i); });
    // The distance is passed on as text, and getPolarPatternParams reports it as text too, whereas
    // the state gives the model's number.
    withText(ps + "setCalcDist", "TEXT", [pv](const std::string& t) { pv().setCalcDist(t); });
    withBool(ps + "setNormalize", [pv](bool b) { pv().setNormalize(b); });
    // v[0] to v[3] stand before the two flags, v[4] to v[7] after the frequency list. The
    // animation's upper frequency comes before the lower one here, the other way round than in the
    // SPL readings, so the order must not be copied from there.
    reading(ps + "getPolarPatternParams", [pv](LineRecord& r) {
        std::string dist = "?";
        int v[9];
        std::fill(std::begin(v), std::end(v), intSentinel);
        bool normalize = false, normalShown = false;
        std::vector<int> f = sentinelList<int>();
        pv().getPolarPatternParams(dist, v[0], v[1], v[2], v[3], normalize, normalShown, f, v[4], v[5], v[6], v[7]);
        r.outputs = {{"calcDist", jsonText(dist)},           {"maxDbIndex", std::to_string(v[0])},
                     {"minDbIndex", std::to_string(v[1])},   {"amplDistIndex", std::to_string(v[2])},
                     {"angleDistIndex", std::to_string(v[3])}, {"normalize", flag(normalize)},
                     {"normalShown", flag(normalShown)},     {"freqIndices", ints(f)},
                     {"smoothing", std::to_string(v[4])},    {"maxFreqIndex", std::to_string(v[5])},
                     {"minFreqIndex", std::to_string(v[6])}, {"freqDistIndex", std::to_string(v[7])}};
    });
    // Writes the same two keys as SPLGraphEntryView.updateTrackBarPos, though the presenter's
    // method has another name.
    reading(ps + "getTrackBarPos", [pv](LineRecord& r) {
        int frame = intSentinel;
        std::string label = "?";
        pv().getTrackBarPos(frame, label);
        r.outputs = {{"frame", std::to_string(frame)}, {"label", jsonText(label)}};
    });
    reading(ps + "getFrameCount", [pv](LineRecord& r) {
        int count = intSentinel;
        pv().getFrameCount(count);
        r.outputs = {{"count", std::to_string(count)}};
    });

    // SFRGraphEntryView and SfrGraphView.
    auto fv = []() -> SFRGraphEntryView& { return analyses().sfrGraphEntryView; };
    const std::string fs = "SFRGraphEntryView.";
    // The zoom lines here act through the entry view; the mouse lines further down go to the graph
    // view itself.
    const std::vector<std::pair<const char*, void (SFRGraphEntryView::*)()>> fPlain = {
        {"setDefaultAnalysisPoints", &SFRGraphEntryView::setDefaultAnalysisPoints},
        {"drawGraph", &SFRGraphEntryView::drawGraph},
        {"clearGraph", &SFRGraphEntryView::clearGraph},
        {"zoomIn", &SFRGraphEntryView::zoomIn},
        {"zoomOut", &SFRGraphEntryView::zoomOut},
        {"dezoom", &SFRGraphEntryView::dezoom},
        {"zoomArea", &SFRGraphEntryView::zoomArea},
    };
    for (const auto& [name, f] : fPlain)
        plain(fs + name, [fv, f] { (fv().*f)(); });
    // setDistLock and peekDist take the number of an analysis point, the others an index or a row.
    // The loop gives them the same help text, as they share one signature.
    const std::vector<std::pair<const char*, void (SFRGraphEntryView::*)(int)>> fInt = {
        {"setDistLock", &SFRGraphEntryView::setDistLock},
        {"peekDist", &SFRGraphEntryView::peekDist},
        {"setSmoothingIndex", &SFRGraphEntryView::setSmoothingIndex},
        {"setAmplDistIndex", &SFRGraphEntryView::setAmplDistIndex},
        {"setMinAmplIndex", &SFRGraphEntryView::setMinAmplIndex},
        {"setMaxAmplIndex", &SFRGraphEntryView::setMaxAmplIndex},
        {"setMinAvrFreq", &SFRGraphEntryView::setMinAvrFreq},
        {"setMaxAvrFreq", &SFRGraphEntryView::setMaxAvrFreq},
    };
    for (const auto& [name, f] : fInt)
        withIndex(fs + name, "INDEX", [fv, f](int i) { (fv().*f)(i); });
    // A plain switch here, unlike the SPL graph's setAvrCCurve, which takes one of three codes.
    // The two lines therefore have different signatures under the same method name.
    withBool(fs + "setAvrCCurve", [fv](bool b) { fv().setAvrCCurve(b); });
    withFlags(fs + "setSpeakerList", [fv](std::vector<bool> v) { fv().setSpeakerList(std::move(v)); });
    ops[fs + "setDistEnabled"] = {"xb", "POINT true|false", [fv](const Args& a, LineRecord&) {
                                      fv().setDistEnabled(intArg(a[0], "setDistEnabled"),
                                                          boolArg(a[1], "setDistEnabled"));
                                  }};
    // These methods take the point and a text by value, so they need a table type of their own.
    // The coordinate stays text, as typed into an edit field.
    const std::vector<std::pair<const char*, void (SFRGraphEntryView::*)(int, std::string)>> fCoord = {
        {"setDistX", &SFRGraphEntryView::setDistX},
        {"setDistY", &SFRGraphEntryView::setDistY},
        {"setDistZ", &SFRGraphEntryView::setDistZ},
    };
    for (const auto& [name, f] : fCoord)
        ops[fs + name] = {"xt", "POINT TEXT", [fv, f](const Args& a, LineRecord&) {
                              (fv().*f)(intArg(a[0], "point"), a[1]);
                          }};
    // The 2D reading has no y list, as its points are given by x and z. The four ints follow the
    // level list in the order smoothing, amplitude step, minimum, maximum.
    reading(fs + "getSfr2DParams", [fv](LineRecord& r) {
        std::vector<std::string> x = sentinelList<std::string>(), z = sentinelList<std::string>();
        std::vector<std::string> level = sentinelList<std::string>();
        std::vector<bool> enabled = sentinelList<bool>(), locked = sentinelList<bool>();
        int v[4] = {intSentinel, intSentinel, intSentinel, intSentinel};
        fv().getSfr2DParams(x, z, enabled, locked, level, v[0], v[1], v[2], v[3]);
        r.outputs = {{"x", texts(x)}, {"z", texts(z)}, {"enabled", flags(enabled)}, {"locked", flags(locked)},
                     {"averageLevels", texts(level)}, {"smoothing", std::to_string(v[0])},
                     {"amplDistIndex", std::to_string(v[1])}, {"minAmplIndex", std::to_string(v[2])},
                     {"maxAmplIndex", std::to_string(v[3])}};
    });
    // Adds the y list and, as the last parameter after the ints, the list of speaker groups. The
    // parts shared with getSfr2DParams are reported under the same keys.
    reading(fs + "getSfr3DParams", [fv](LineRecord& r) {
        std::vector<std::string> x = sentinelList<std::string>(), y = sentinelList<std::string>();
        std::vector<std::string> z = sentinelList<std::string>(), level = sentinelList<std::string>();
        std::vector<bool> enabled = sentinelList<bool>(), locked = sentinelList<bool>();
        std::vector<bool> groups = sentinelList<bool>();
        int v[4] = {intSentinel, intSentinel, intSentinel, intSentinel};
        fv().getSfr3DParams(x, y, z, enabled, locked, level, v[0], v[1], v[2], v[3], groups);
        r.outputs = {{"x", texts(x)}, {"y", texts(y)}, {"z", texts(z)}, {"enabled", flags(enabled)},
                     {"locked", flags(locked)}, {"averageLevels", texts(level)},
                     {"smoothing", std::to_string(v[0])}, {"amplDistIndex", std::to_string(v[1])},
                     {"minAmplIndex", std::to_string(v[2])}, {"maxAmplIndex", std::to_string(v[3])},
                     {"speakerList", flags(groups)}};
    });
    auto gv = []() -> SfrGraphView& { return *mainScreenView->sfrGraphView; };
    // A drag is played as a mouseDown line, any number of mouseMove lines and a mouseUp line. Each
    // has the same signature, and the mode handed over is `move` for all three, so the event is
    // told by the method and not by the mode.
    const std::vector<std::pair<const char*, void (SfrGraphView::*)(int, int, MouseHandlerInterface::MouseMode)>>
        mouse = {{"mouseDown", &SfrGraphView::mouseDown},
                 {"mouseMove", &SfrGraphView::mouseMove},
                 {"mouseUp", &SfrGraphView::mouseUp}};
    for (const auto& [name, f] : mouse)
        ops[std::string("SfrGraphView.") + name] = {
            "ii", "X Y (graph bitmap pixels)", [gv, f](const Args& a, LineRecord&) {
                (gv().*f)(intArg(a[0], "x"), intArg(a[1], "y"), MouseHandlerInterface::move);
            }};
    ops["SfrGraphView.resized"] = {"ii", "W H", [gv](const Args& a, LineRecord&) {
                                       // Both sides are checked before the view sees them, so a
                                       // slip such as 80000 ends as an error of this line. 0
                                       // passes, as a window can be folded to nothing.
                                       const int w = intArg(a[0], "resized"), h = intArg(a[1], "resized");
                                       if (w < 0 || h < 0 || w > 16384 || h > 16384)
                                           throw LineError("resized takes sides of 0 to 16384 pixels");
                                       gv().resized(w, h);
                                   }};
    plain("SfrGraphView.needsRepaint", [gv] { gv().needsRepaint(); });
    // The rectangle starts with the sentinel in all four sides and is written as left, top, right,
    // bottom, so an unwritten one can be recognised.
    reading("SfrGraphView.getCurrentZoomRect", [gv](LineRecord& r) {
        TRect rect(intSentinel, intSentinel, intSentinel, intSentinel);
        gv().getCurrentZoomRect(rect);
        r.outputs = {{"rect", ints({rect.Left, rect.Top, rect.Right, rect.Bottom})}};
    });

    // MeteoDataEntryView.
    auto mv = []() -> MeteoDataEntryView& { return analyses().meteoDataEntryView; };
    const std::string ms = "MeteoDataEntryView.";
    withBool(ms + "enableAirAbsorbtion", [mv](bool b) { mv().enableAirAbsorbtion(b); });
    // The index chooses a setting from the list of names that getMetoData reports.
    withIndex(ms + "chooseSetting", "INDEX", [mv](int i) { mv().chooseSetting(i); });
    // Temperature, humidity and pressure are handed on as typed and come back as text from
    // getMetoData; the state reports the model's numbers beside them.
    withText(ms + "setTemperature", "TEXT", [mv](const std::string& t) { mv().setTemperature(t); });
    withText(ms + "setRelHumidity", "TEXT", [mv](const std::string& t) { mv().setRelHumidity(t); });
    withText(ms + "setSataticPressure", "TEXT", [mv](const std::string& t) { mv().setSataticPressure(t); });
    withBool(ms + "setKpaUnits", [mv](bool b) { mv().setKpaUnits(b); });
    // Reports the names of the settings along with the chosen index, so a script can find the
    // index it needs for chooseSetting.
    reading(ms + "getMetoData", [mv](LineRecord& r) {
        bool enabled = false, kPa = false;
        int setting = intSentinel;
        std::vector<std::string> names = sentinelList<std::string>();
        std::string t = "?", h = "?", p = "?";
        mv().getMetoData(enabled, setting, names, t, h, p, kPa);
        r.outputs = {{"enabled", flag(enabled)}, {"setting", std::to_string(setting)}, {"names", texts(names)},
                     {"temperature", jsonText(t)}, {"humidity", jsonText(h)}, {"pressure", jsonText(p)},
                     {"kPa", flag(kPa)}};
    });

    // MemoryEntryView.
    auto memv = []() -> MemoryEntryView& { return analyses().memoryEntryView; };
    const std::string mems = "MemoryEntryView.";
    // The memories count from 0 in these lines, while the state lists them from 1:
    // `MemoryEntryView.store 0` fills the one the state shows with index 1.
    withIndex(mems + "store", "MEMORY (0 to 2)", [memv](int m) { memv().store(m); });
    withIndex(mems + "clear", "MEMORY (0 to 2)", [memv](int m) { memv().clear(m); });
    withIndex(mems + "showSPL", "MEMORY (0 to 2)", [memv](int m) { memv().showSPL(m); });
    plain(mems + "showCurrentSPL", [memv] { memv().showCurrentSPL(); });
    // Takes the memory and a flag, so unlike showSPL it can also switch a memory off.
    ops[mems + "show"] = {"xb", "MEMORY true|false", [memv](const Args& a, LineRecord&) {
                              memv().show(intArg(a[0], "show"), boolArg(a[1], "show"));
                          }};
    // All three flags start as false, so a flag that is not written reads like an empty memory.
    reading(mems + "getMemories", [memv](LineRecord& r) {
        bool a = false, b = false, c = false;
        memv().getMemories(a, b, c);
        r.outputs = {{"a", flag(a)}, {"b", flag(b)}, {"c", flag(c)}};
    });
    // These three answer through a reference parameter, so they fit neither the table of plain
    // methods nor that of getters with a return value.
    const std::vector<std::pair<const char*, void (MemoryEntryView::*)(bool&)>> hasData = {
        {"memoryAHasData", &MemoryEntryView::memoryAHasData},
        {"memoryBHasData", &MemoryEntryView::memoryBHasData},
        {"memoryCHasData", &MemoryEntryView::memoryCHasData},
    };
    for (const auto& [name, f] : hasData)
        reading(mems + name, [memv, f](LineRecord& r) {
            bool filled = false;
            (memv().*f)(filled);
            r.outputs = {{"result", flag(filled)}};
        });
    // Takes an argument and reports a result, which none of the helpers does both, so the entry is
    // written out in full.
    ops[mems + "getNote"] = {"x", "MEMORY", [memv](const Args& a, LineRecord& r) {
                                 std::string note = "?";
                                 memv().getNote(intArg(a[0], "getNote"), note);
                                 r.outputs = {{"note", jsonText(note)}};
                             }};
    ops[mems + "setNote"] = {"xt", "MEMORY TEXT", [memv](const Args& a, LineRecord&) {
                                 memv().setNote(intArg(a[0], "setNote"), a[1]);
                             }};
}

// A row's frequency in Hz and its label; null where the index names no row of the table.
std::string frequencyOf(const TableRow* table, int rows, int index)
{
    // The lower bound is tested as well because rows may be -1 for "none". An index equal to
    // `rows` is already outside and gives null. The word null is written without quotes, as a JSON
    // value.
    return index >= 0 && index < rows ? number(table[index].value) : "null";
}
std::string labelOf(const TableRow* table, int rows, int index)
{
    // The same bounds as frequencyOf(), so for one index both give a value or both give null.
    return index >= 0 && index < rows ? jsonText(table[index].label) : "null";
}

// The members naming a result's plane: its area by number from 1 and name.
std::string areaOf(const SplLevels& l)
{
    // A result keeps its area's index, not a pointer, so the area is looked up again here and may
    // be missing; the number is still written then, with null as its name. An areaIndex of 2
    // becomes "area": 3. The text has no braces, so callers can put it at the head of an object of
    // their own.
    AudienceArea* area = venue->audAreas == nullptr ? nullptr : venue->audAreas->at(l.areaIndex);
    return "\"area\": " + std::to_string(l.areaIndex + 1) +
           ", \"name\": " + (area ? jsonText(area->getName()) : "null");
}

// Gives writeBuffer the graph's bitmap, or null while there is no main screen view or no graph
// view. The pointer is passed on as the view gives it; no copy is made here.
TBitmap* sfrGraphBitmap()
{
    if (mainScreenView == nullptr || mainScreenView->sfrGraphView == nullptr)
        return nullptr;
    // Starts as null, so a view that sets nothing yields null and not a stray pointer.
    TBitmap* bitmap = nullptr;
    mainScreenView->sfrGraphView->getBuffer(bitmap);
    return bitmap;
}

// Appends this part's members to a JSON object that the caller has opened and already put a member
// into, hence the leading comma. "analyses" is opened in the first output below and closed by the
// last one; whatever is written between must keep the braces balanced. It reads the model and the
// views and changes neither.
void state(std::ostream& out)
{
    // Without a project or a view nothing at all is written, not even the comma, so the caller's
    // object stays valid.
    if (venue == nullptr || venue->splDistributions == nullptr || mainScreenView == nullptr)
        return;
    SplDistributions& spl = *venue->splDistributions;
    // Holds finished JSON values, a number or null, one for each slot. Row 0 gives null here just
    // as a negative row does: slots of 17, 0, 0, 0 give one frequency and three nulls, while
    // "slots" beside it still shows the raw rows.
    std::vector<std::string> slotHz;
    for (const int row : spl.normal->centreFreqIndexes)
        slotHz.push_back(row > 0 ? frequencyOf(ISO3CenterFreqTable, ISO3FreqsTableLength, row) : "null");
    // Most indices are written raw, as the setters take them. The band also gets each limit's
    // frequency and label, so a reader needs no table. slotHz goes through list() with a callback
    // that returns its argument, because texts() would put the numbers in quotes. visibleSlot
    // comes from a static member of AudienceArea, so it is one value for all areas.
    out << ", \"analyses\": {\"spl\": {\"resolution\": " << number(spl.getResolution())
        << ", \"minAmplIndex\": " << spl.getMinAmpl() << ", \"minAmplDb\": " << number(spl.getMinAmplDb())
        << ", \"maxAmplIndex\": " << spl.getMaxAmpl() << ", \"maxAmplDb\": " << number(spl.getMaxAmplDb())
        << ", \"shownGraph\": " << spl.getVisibleGraph() << ", \"slots\": " << ints(spl.normal->centreFreqIndexes)
        << ", \"slotFrequencies\": " << list(slotHz, [](const std::string& hz) { return hz; })
        << ", \"visibleSlot\": " << AudienceArea::visibleFreqIndex << ", \"smoothing\": " << spl.normal->getSmoothing()
        << ", \"animation\": {\"minFreq\": " << spl.animation->getMinFreq() << ", \"maxFreq\": "
        << spl.animation->getMaxFreq() << ", \"freqDist\": " << spl.animation->getFreqDist()
        << ", \"frames\": " << spl.animation->getAnimationSize() << ", \"visibleFrame\": "
        << spl.animation->getVisibleFrame() << "}, \"band\": {\"minFreq\": " << spl.average->getMinFreq()
        << ", \"maxFreq\": " << spl.average->getMaxFreq() << ", \"minFrequency\": "
        << frequencyOf(ISO3CenterFreqTable, ISO3FreqsTableLength, spl.average->getMinFreq()) << ", \"maxFrequency\": "
        << frequencyOf(ISO3CenterFreqTable, ISO3FreqsTableLength, spl.average->getMaxFreq()) << ", \"minLabel\": "
        << labelOf(ISO3CenterFreqTable, ISO3FreqsTableLength, spl.average->getMinFreq()) << ", \"maxLabel\": "
        << labelOf(ISO3CenterFreqTable, ISO3FreqsTableLength, spl.average->getMaxFreq()) << ", \"weightingCurve\": "
        << spl.average->getWeightingCurve() << "}}";
    // What each calculation left, as `spl` reports an area: per plane and slot, per plane and frame of
    // the animation, per plane of the band average.
    out << ", \"results\": {\"normal\": [";
    // One entry for each plane and slot that the last calculation left; with no results the array
    // is written empty.
    for (std::size_t i = 0; i < spl.normal->lastLevels.size(); ++i) {
        const SplLevels& l = spl.normal->lastLevels[i];
        const std::vector<int>& slots = spl.normal->centreFreqIndexes;
        // The levels carry a slot number and no frequency, so the row is taken from the slot list
        // as it stands now. The bounds are tested because the two vectors are separate; a slot
        // outside the list gives row 0. The size is cast so that both sides of the comparison are
        // signed.
        const int row = l.slot >= 0 && l.slot < static_cast<int>(slots.size()) ? slots[l.slot] : 0;
        // Area and slot are numbered from 1 for the reader, while "row" stays the table's own
        // index.
        out << (i ? ", " : "") << "{" << areaOf(l) << ", \"slot\": " << l.slot + 1 << ", \"row\": " << row
            << ", \"frequency\": " << frequencyOf(ISO3CenterFreqTable, ISO3FreqsTableLength, row)
            << ", \"label\": " << labelOf(ISO3CenterFreqTable, ISO3FreqsTableLength, row) << ", "
            << report::levelsJson(l) << "}";
    }
    out << "], \"animation\": [";
    // For the animation `slot` holds the frame's number, so it indexes the frame rows and not the
    // frequency slots.
    for (std::size_t i = 0; i < spl.animation->frameLevels.size(); ++i) {
        const SplLevels& l = spl.animation->frameLevels[i];
        const std::vector<int>& rows = spl.animation->frameRows;
        // The rows belong to the Plenaro36 table, not to the ISO3 table used above. Mixing the two
        // would give wrong frequencies without any error. A frame without a row becomes -1, for
        // which frequency and label are both null.
        const int row = l.slot >= 0 && l.slot < static_cast<int>(rows.size()) ? rows[l.slot] : -1;
        out << (i ? ", " : "") << "{" << areaOf(l) << ", \"frame\": " << l.slot + 1 << ", \"gridRow\": " << row
            << ", \"frequency\": " << frequencyOf(Plenaro36CenterFreqTable, Plenaro36FreqsTableLength, row)
            << ", \"label\": " << labelOf(Plenaro36CenterFreqTable, Plenaro36FreqsTableLength, row) << ", "
            << report::levelsJson(l) << "}";
    }
    out << "], \"average\": [";
    // A band average has one result for each plane, so there is neither a slot nor a frequency to
    // report.
    for (std::size_t i = 0; i < spl.average->lastLevels.size(); ++i)
        out << (i ? ", " : "") << "{" << areaOf(spl.average->lastLevels[i]) << ", "
            << report::levelsJson(spl.average->lastLevels[i]) << "}";
    out << "]}";
    out << ", \"areas\": [";
    // The null test stands in the loop's condition, so without an area list the array is still
    // written, empty.
    for (int i = 0; venue->audAreas != nullptr && i < venue->audAreas->size(); ++i) {
        const AudienceArea* area = venue->audAreas->at(i);
        int slots = 0;
        // Counts the slots that hold a texture, which is what tells a result from an empty slot:
        // textures in two of the entries give "slotsWithResult": 2, whichever two they are.
        for (const auto& t : area->currentSPL)
            slots += t.texture != nullptr ? 1 : 0;
        out << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"slotsWithResult\": " << slots
            << ", \"average\": " << flag(area->currentAvrSPL.texture != nullptr) << "}";
    }
    out << "]";
    const MeteoData& m = venue->meteoData;
    // The predefined settings are rows 0 to MeteoDefaultsTableLength - 1, so an index equal to the
    // length is the one behind the last row and stands for the custom setting.
    out << ", \"meteo\": {\"enabled\": " << flag(m.getEnabled()) << ", \"setting\": " << m.getPreDefCustSetting()
        << ", \"custom\": " << flag(m.getPreDefCustSetting() == MeteoDefaultsTableLength)
        << ", \"temperature\": " << number(m.getTemperature()) << ", \"humidity\": " << number(m.getRelHumidity())
        << ", \"pressure\": " << number(m.getStaticPres()) << ", \"kPa\": " << flag(m.getKpaUnits()) << "}";
    out << ", \"memories\": [";
    // Every memory is listed, filled or not, so the position in the array is fixed. The model is
    // asked with i from 0, the output shows i + 1.
    for (int i = 0; i < Memories::count; ++i)
        out << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"filled\": " << flag(venue->memories.hasData(i))
            << ", \"shown\": " << flag(venue->memories.isShown(i)) << ", \"note\": "
            << jsonText(venue->memories.getNote(i)) << "}";
    out << "]";
    // The whole member is left out when the project has no spot response, so a reader has to test
    // for the key and not for null.
    if (const SpotFreqResponse* sfr = venue->spotFreqResponse) {
        out << ", \"spotResponse\": {\"points\": [";
        // A point that is switched off gets null as its level and the model is not asked for one,
        // so an old or meaningless number can not be taken for a result.
        for (int i = 0; i < SpotFreqResponse::pointsNo; ++i)
            out << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"enabled\": "
                << flag(sfr->getAnalysePointEnabled(i)) << ", \"averageLevel\": "
                << (sfr->getAnalysePointEnabled(i) ? number(sfr->getAvrSpl(i)) : "null") << "}";
        out << "], \"smoothing\": " << sfr->getSmoothing() << ", \"minAmplIndex\": " << sfr->getMinAmpl()
            << ", \"maxAmplIndex\": " << sfr->getMaxAmpl() << ", \"hasData\": " << flag(sfr->hasData()) << "}";
    }
    // The corners are the view's own members in the order start x, start y, end x, end y. They
    // follow the drag, so the end may lie left of or above the start.
    if (const SfrGraphView* g = mainScreenView->sfrGraphView)
        out << ", \"sfrGraphView\": {\"zoomMode\": " << flag(g->zoomMode) << ", \"dragging\": " << flag(g->dragging)
            << ", \"corners\": [" << g->startX << ", " << g->startY << ", " << g->endX << ", " << g->endY << "]}";
    out << ", \"polar\": ";
    // Looks up the selected group, whose index may name none; the list itself may be missing too.
    const SpeakerGroup* g = venue->speakers == nullptr ? nullptr : venue->speakers->at(venue->speakers->getSelectedIndex());
    // Unlike the spot response, "polar" is always written, with null when no group is selected or
    // the group has no pattern.
    if (g == nullptr || g->polarPattern == nullptr) {
        out << "null";
    } else {
        const PolarPattern& p = *g->polarPattern;
        // The group counts from 1 here, so after `Speakers.select 0` it reads 1. The four
        // frequencies are table rows, collected one by one because the model gives them by slot.
        out << "{\"group\": " << venue->speakers->getSelectedIndex() + 1 << ", \"calcDistance\": "
            << number(p.getCalcDistance()) << ", \"maxDbIndex\": " << p.getAmpMax() << ", \"minDbIndex\": "
            << p.getAmpMin() << ", \"freqIndices\": " << ints({p.getCenterFreq(0), p.getCenterFreq(1),
                                                              p.getCenterFreq(2), p.getCenterFreq(3)})
            << ", \"normalize\": " << flag(p.getNormalize()) << ", \"normalShown\": " << flag(p.normalGraphISVisible())
            << ", \"frames\": " << p.getAnimationSize() << ", \"currentFrame\": " << p.getCurrentFrame()
            << ", \"hasData\": " << flag(p.hasData()) << "}";
    }
    // The last brace closes "analyses", opened at the top of this function; anything added to the
    // state has to be written before it.
    out << ", \"cancelAt\": " << cancelPercent << ", \"cancelsPressed\": " << cancelsPressed << "}";
}

// The variable exists for its initialiser, which runs with the file's other static objects and
// makes the part known without a call from elsewhere. Because of the &&, the bitmap for
// writeBuffer is registered only if registering the part returned true.
const bool registered = registerSessionPart({"analyses", define, state}) && registerBuffer("sfrGraph", sfrGraphBitmap);

} // namespace
