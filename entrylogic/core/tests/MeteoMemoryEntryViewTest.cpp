#include "support/AnalysisFixture.h"

#include <entrylogic/MemoryEntryView.h>
#include <entrylogic/MeteoDataEntryView.h>

#include <modelcore/AudienceArea.h>
#include <modelcore/PolarPattern.h>

#include <basetools/MeteoDefaultsTable.h>
#include <basetools/SiToImperialConst.h>

#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

class MeteoDataTest : public AnalysisTest {
protected:
    MeteoDataEntryView& v() { return analyses().meteoDataEntryView; }
    MeteoData& meteo() { return venue->meteoData; }
};

struct ValueCase {
    const char* name;
    void (MeteoDataEntryView::*set)(std::string);
    double (MeteoData::*get)() const;
    const char* refusal;
    std::string (*shown)(double);
    const char* other;
};
const ValueCase valueCases[] = {
    {"temperature", &MeteoDataEntryView::setTemperature, &MeteoData::getTemperature,
     "A temperature can not be entered while a predifined meteorological setting is chosen.", &NumVal2Str::convTemp2Str,
     "33.0"},
    {"humidity", &MeteoDataEntryView::setRelHumidity, &MeteoData::getRelHumidity,
     "A relative humidity can not be entered while a predefined meteorological setting is chosen.",
     &NumVal2Str::convHumidity2Str, "33.0"},
    {"pressure", &MeteoDataEntryView::setSataticPressure, &MeteoData::getStaticPres,
     "A static pressure can not be entered while a predefined meteorological setting is chosen.",
     &NumVal2Str::convPres2Str, "950"},
};

// With a predefined climate chosen the values are not the user's: the panel is refreshed once and
// any text, a number or not, is refused with the value's own text before it is read.
TEST_F(MeteoDataTest, ValuesAreRefusedWhileAPredefinedSettingIsChosen)
{
    loadSample();
    v().chooseSetting(0);
    for (const ValueCase& c : valueCases)
        for (const char* text : {"12", "abc"}) {
            const double before = (meteo().*c.get)();
            forget();
            EXPECT_EQ(thrown([&] { (v().*c.set)(text); }), std::string("RethrowableE: ") + c.refusal)
                << c.name << " " << text;
            EXPECT_EQ(fired(meteoRefresh), 1) << c.name;
            EXPECT_EQ((meteo().*c.get)(), before) << c.name;
        }
}

// The custom setting takes the values: the current one calls nothing, another is stored with one
// refresh, a bad text is the conversion's refusal.
TEST_F(MeteoDataTest, CustomValuesAreComparedThenSet)
{
    loadSample();
    v().chooseSetting(MeteoDefaultsTableLength);
    for (const ValueCase& c : valueCases) {
        forget();
        (v().*c.set)(c.shown((meteo().*c.get)()));
        EXPECT_EQ(fired(meteoRefresh), 0) << c.name;
        (v().*c.set)(c.other);
        const double stored = (meteo().*c.get)();
        EXPECT_EQ(c.shown(stored), c.other) << c.name;
        EXPECT_EQ(fired(meteoRefresh), 1) << c.name;
        EXPECT_EQ(thrown([&] { (v().*c.set)("abc"); }).rfind("RethrowableE: ", 0), 0u) << c.name;
        EXPECT_EQ((meteo().*c.get)(), stored) << c.name;
    }
}

// A predefined climate replaces the custom values; choosing custom again keeps that row's values.
TEST_F(MeteoDataTest, PredefinedSettingOverwritesAndCustomKeeps)
{
    loadSample();
    v().chooseSetting(MeteoDefaultsTableLength);
    v().setTemperature("33");
    v().setSataticPressure("950");
    v().chooseSetting(2);
    EXPECT_EQ(meteo().getStaticPres(), MeteoDefaultsTable[2].staticPres);
    EXPECT_EQ(meteo().getTemperature(), MeteoDefaultsTable[2].temperature);
    EXPECT_EQ(meteo().getRelHumidity(), MeteoDefaultsTable[2].relHumidity);
    v().chooseSetting(MeteoDefaultsTableLength);
    EXPECT_EQ(meteo().getTemperature(), MeteoDefaultsTable[2].temperature);
    forget();
    v().chooseSetting(-1);
    EXPECT_EQ(meteo().getPreDefCustSetting(), MeteoDefaultsTableLength);
    EXPECT_EQ(fired(meteoRefresh), 0);
}

// The switch always refreshes; the unit only on a change.
TEST_F(MeteoDataTest, AbsorptionAlwaysRefreshesTheUnitOnlyOnAChange)
{
    loadSample();
    const bool kPa = SiToImperialConst::kPaUnits;
    forget();
    v().enableAirAbsorbtion(meteo().getEnabled());
    EXPECT_EQ(fired(meteoRefresh), 1);
    forget();
    v().setKpaUnits(kPa);
    EXPECT_EQ(fired(meteoRefresh), 0);
    v().setKpaUnits(!kPa);
    EXPECT_EQ(fired(meteoRefresh), 1);
    EXPECT_EQ(SiToImperialConst::kPaUnits, !kPa);
    v().setKpaUnits(kPa);
}

// The names are the table's rows and "Custom", whatever the host's vector held.
TEST_F(MeteoDataTest, PanelValuesListEveryRowAndCustom)
{
    loadSample();
    v().chooseSetting(1);
    bool enabled = false, kPa = false;
    int setting = -1;
    std::vector<std::string> names(20, "x");
    std::string t, h, p;
    v().getMetoData(enabled, setting, names, t, h, p, kPa);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(MeteoDefaultsTableLength) + 1);
    EXPECT_EQ(names.front(), MeteoDefaultsTable[0].name);
    EXPECT_EQ(names.back(), "Custom");
    EXPECT_EQ(setting, 1);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(t, NumVal2Str::convTemp2Str(MeteoDefaultsTable[1].temperature));
    EXPECT_EQ(h, NumVal2Str::convHumidity2Str(MeteoDefaultsTable[1].relHumidity));
    EXPECT_EQ(p, NumVal2Str::convPres2Str(MeteoDefaultsTable[1].staticPres));
    EXPECT_EQ(kPa, SiToImperialConst::kPaUnits);
}

class MemoryTest : public AnalysisTest {
protected:
    MemoryEntryView& v() { return analyses().memoryEntryView; }
    Memories& memories() { return venue->memories; }
    const std::string animations = "Animations can not be stored into a memory. However the rest of the shown graphs "
                                   "will be stored.\nDo you want to continue?";
};

// After start-up no memory is shown or filled.
TEST_F(MemoryTest, EveryMemoryIsEmptyAfterStartUp)
{
    bool a = true, b = true, c = true, fa = true, fb = true, fc = true;
    v().getMemories(a, b, c);
    v().memoryAHasData(fa);
    v().memoryBHasData(fb);
    v().memoryCHasData(fc);
    for (bool f : {a, b, c, fa, fb, fc})
        EXPECT_FALSE(f);
}

// Storing asks about each animation shown (the selected group's polar one, the SPL one), in that
// order; Cancel at either stores nothing.
TEST_F(MemoryTest, StoreAsksAboutShownAnimations)
{
    loadSample();
    struct Case {
        const char* name;
        bool polarAnimation;
        bool splAnimation;
        std::vector<int> answers;
        std::size_t questions;
        bool stored;
    };
    const Case cases[] = {
        {"no animation", false, false, {}, 0, true},
        {"both, OK twice", true, true, {1, 1}, 2, true},
        {"both, Cancel first", true, true, {0}, 1, false},
        {"both, Cancel second", true, true, {1, 0}, 2, false},
        {"SPL only, Cancel", false, true, {0}, 1, false},
    };
    for (const Case& c : cases) {
        memories().clear(1);
        group().polarPattern->normalGraphVisible = !c.polarAnimation;
        spl().visibleGraph = c.splAnimation ? 2 : 1;
        forget();
        rec.answers = c.answers;
        v().store(1);
        EXPECT_EQ(rec.questions, std::vector<std::string>(c.questions, animations)) << c.name;
        bool filled = !c.stored;
        v().memoryBHasData(filled);
        EXPECT_EQ(filled, c.stored) << c.name;
    }
}

// Only the selected group's polar animation is asked about.
TEST_F(MemoryTest, AnotherGroupsPolarAnimationIsNotAskedAbout)
{
    loadSample();
    group().polarPattern->normalGraphVisible = false;
    unselect();
    spl().visibleGraph = 1;
    v().store(0);
    EXPECT_TRUE(rec.questions.empty());
    bool filled = false;
    v().memoryAHasData(filled);
    EXPECT_TRUE(filled);
}

// The clear names the memory as the user counts it; Cancel keeps it filled.
TEST_F(MemoryTest, ClearAsksAboutTheMemoryByItsNumber)
{
    loadSample();
    v().store(2);
    rec.answer = 0;
    v().clear(2);
    EXPECT_EQ(rec.questions,
              std::vector<std::string>{"You are about to clear memory number 3.\n\nDo you want to continue?"});
    EXPECT_TRUE(memories().hasData(2));
    rec.answer = 1;
    v().clear(2);
    EXPECT_FALSE(memories().hasData(2));
}

// Indexes outside the three memories ask nothing and change nothing.
TEST_F(MemoryTest, IndexesOutsideTheThreeChangeNothing)
{
    loadSample();
    v().setNote(0, "kept");
    for (int m : {-1, 3, 100}) {
        EXPECT_EQ(thrown([&] {
                      v().store(m);
                      v().clear(m);
                      v().show(m, true);
                      v().showSPL(m);
                      v().setNote(m, "x");
                  }),
                  "")
            << m;
        std::string note = "untouched";
        v().getNote(m, note);
        EXPECT_EQ(note, "untouched") << m;
    }
    EXPECT_TRUE(rec.questions.empty());
    for (int m = 0; m < 3; ++m) {
        EXPECT_FALSE(memories().hasData(m));
        EXPECT_FALSE(memories().isShown(m));
    }
    EXPECT_EQ(memories().getNote(0), "kept");
}

// Showing sets the flag, hiding one not shown leaves it false; a memory in the SPL graphs, then the
// current result again.
TEST_F(MemoryTest, ShowHideAndTheCurrentSplResult)
{
    loadSample();
    analyses().splGraphEntryView.showGraph();
    v().store(0);
    v().show(0, true);
    bool a = false, b = true, c = true;
    v().getMemories(a, b, c);
    EXPECT_TRUE(a);
    v().show(1, false);
    v().getMemories(a, b, c);
    EXPECT_FALSE(b);
    spl().visibleGraph = 1;
    v().showSPL(0);
    EXPECT_FALSE(AudienceArea::currentIsVisible);
    v().showCurrentSPL();
    EXPECT_TRUE(AudienceArea::currentIsVisible);
}

// Every note is accepted, the empty one too.
TEST_F(MemoryTest, NotesRoundTrip)
{
    loadSample();
    v().setNote(1, "front rows");
    v().setNote(0, "");
    std::string n0 = "x", n1;
    v().getNote(0, n0);
    v().getNote(1, n1);
    EXPECT_EQ(n0, "");
    EXPECT_EQ(n1, "front rows");
}

} // namespace
} // namespace entry_test
