#include "support/ControllerTestSupport.h"

#include <modelcore/HPFilter.h>
#include <modelcore/LPFilter.h>
#include <modelcore/PSFilter.h>
#include <modelcore/TimeDelay.h>

#include <basetools/FrequencyTables.h>
#include <basetools/RecoverableException.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace controllertest;

namespace {

// The element of a filter after writing it to a real file and reading the file back.
struct Saved {
    TempFile file;
    std::string text;
    std::unique_ptr<Document> doc;
    Saved(FilterBase& f, const std::string& fileName) : file(fileName)
    {
        text = saveAsDocument(f.createXmlNode(), file.path);
        doc = std::make_unique<Document>(file.path);
    }
    xmlNode* root() const { return doc->root(); }
};

// Each filter writes its own element with the settings as decimal integers, 1/0 and six
// significant digits, and no more attributes than the file format has.
TEST(FilterXmlTest, FiltersWriteTheirSettings)
{
    Rig rig;
    Channel& c = rig.channel(0);
    c.lpFilter.enabled = true;
    c.lpFilter.gain = -2.5;
    c.lpFilter.cutOffFreqIndex = 171;
    c.psFilters[3].enabled = false;
    c.psFilters[3].gain = 1.23456789;
    c.psFilters[3].cutOffFreqIndex = 240;
    c.psFilters[3].qIndex = 7;
    c.timeDelay.enabled = true;
    c.timeDelay.delay = 0.0015;
    c.timeDelay.locked = true;
    c.timeDelay.link = 2;

    Saved lp(c.lpFilter, "lp.xml");
    EXPECT_EQ(name(lp.root()), "LPFilter");
    EXPECT_NE(lp.text.find("<LPFilter enabled=\"1\" gain=\"-2.5\" cutOffFreqIndex=\"171\"/>"), std::string::npos)
        << lp.text;

    Saved hp(c.hpFilter, "hp.xml");
    EXPECT_NE(hp.text.find("<HPFilter enabled=\"0\" gain=\"0\" cutOffFreqIndex=\"0\"/>"), std::string::npos) << hp.text;

    Saved ps(c.psFilters[3], "ps.xml");
    EXPECT_NE(ps.text.find("<PSFilter enabled=\"0\" gain=\"1.23457\" cutOffFreqIndex=\"240\" qIndex=\"7\" "
                           "filterIndex=\"3\"/>"),
              std::string::npos)
        << ps.text;

    Saved d(c.timeDelay, "delay.xml");
    EXPECT_NE(d.text.find("<TimeDelay enabled=\"1\" gain=\"0\" cutOffFreqIndex=\"0\" delay=\"0.0015\"/>"),
              std::string::npos)
        << d.text;
}

// Settings written and read back through a file come back equal (to six significant digits), and
// writing the loaded filter again gives the same bytes.
TEST(FilterXmlTest, SavedFilterReloadsAndResavesIdentically)
{
    Rig rig;
    Channel& a = rig.channel(0);
    Channel& b = rig.channel(1);
    PSFilter& src = a.psFilters[1];
    src.enabled = true;
    src.gain = -12.3;
    src.cutOffFreqIndex = 300;
    src.qIndex = qRow(-2.0);
    Saved first(src, "ps1.xml");
    PSFilter& dst = b.psFilters[1];
    dst.loadFromXml(first.root());
    EXPECT_TRUE(dst.enabled);
    EXPECT_EQ(dst.gain, -12.3);
    EXPECT_EQ(dst.cutOffFreqIndex, 300);
    EXPECT_EQ(dst.qIndex, qRow(-2.0));
    EXPECT_EQ(rig.conf.modifiedMarks, 0) << "loading is no user change";
    b.psFilters[4].loadFromXml(first.root());
    EXPECT_EQ(b.psFilters[4].filterIndex, 4) << "the filter index is the channel's business";

    Saved again(dst, "ps2.xml");
    EXPECT_EQ(again.text, first.text);

    a.timeDelay.enabled = true;
    a.timeDelay.delay = 0.012345;
    Saved delay(a.timeDelay, "d1.xml");
    b.timeDelay.loadFromXml(delay.root());
    EXPECT_EQ(b.timeDelay.delay, 0.012345);
    EXPECT_TRUE(b.timeDelay.enabled);
    Saved delayAgain(b.timeDelay, "d2.xml");
    EXPECT_EQ(delayAgain.text, delay.text);
}

struct LoadCase {
    std::string name;
    std::string element;
    bool enabled;
    double gain;
    int cutOffFreqIndex;
    int qIndex;
};

class FilterLoadTest : public ::testing::TestWithParam<LoadCase> {};

// Missing or unreadable settings keep what the filter had, and table rows from the file are
// brought within their tables before any calculation can read them.
TEST_P(FilterLoadTest, BadAttributesKeepOrClampSettings)
{
    const LoadCase& c = GetParam();
    Rig rig;
    PSFilter& ps = rig.channel(0).psFilters[0];
    ps.enabled = true;
    ps.gain = 4.0;
    ps.cutOffFreqIndex = 100;
    ps.qIndex = 3;
    Document doc(c.element);
    ASSERT_NE(doc.root(), nullptr);
    ps.loadFromXml(doc.root());
    EXPECT_EQ(ps.enabled, c.enabled);
    EXPECT_EQ(ps.gain, c.gain);
    EXPECT_EQ(ps.cutOffFreqIndex, c.cutOffFreqIndex);
    EXPECT_EQ(ps.qIndex, c.qIndex);
}

const int lastFreqRow = Ctrl36FreqsTableLength - 1;
const int lastQRow = CtrlQTableLength - 1;

INSTANTIATE_TEST_SUITE_P(
    Elements, FilterLoadTest,
    ::testing::Values(
        LoadCase{"AllPresent", R"(<PSFilter enabled="0" gain="-3" cutOffFreqIndex="7" qIndex="9"/>)", false, -3.0, 7, 9},
        LoadCase{"NoneAtAll", R"(<PSFilter/>)", true, 4.0, 100, 3},
        LoadCase{"Unreadable", R"(<PSFilter enabled="yes" gain="loud" cutOffFreqIndex="x" qIndex="1.5"/>)", true, 4.0,
                 100, 3},
        LoadCase{"NonFiniteGain", R"(<PSFilter gain="nan"/>)", true, 4.0, 100, 3},
        LoadCase{"HugeGain", R"(<PSFilter gain="1e999"/>)", true, 4.0, 100, 3},
        LoadCase{"RowsPastTables", R"(<PSFilter cutOffFreqIndex="99999" qIndex="2147483647"/>)", true, 4.0, lastFreqRow,
                 lastQRow},
        LoadCase{"NegativeRows", R"(<PSFilter cutOffFreqIndex="-1" qIndex="-2147483648"/>)", true, 4.0, 0, 0},
        LoadCase{"IndexBeyondInt", R"(<PSFilter cutOffFreqIndex="99999999999"/>)", true, 4.0, 100, 3},
        LoadCase{"AnyElementName", R"(<Whatever enabled="0"/>)", false, 4.0, 100, 3}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// The followed channel of a delay is read only when present; one that names no channel of the
// controller is refused by name before the delay changes, since the controller window indexes
// the controller's channels with it.
TEST(FilterXmlTest, DelayLinkIsReadOnlyWhenPresentAndChecked)
{
    Rig rig;
    TimeDelay& d = rig.channel(0).timeDelay;
    d.link = 3;
    Document without(std::string(R"(<TimeDelay enabled="1" delay="0.002"/>)"));
    d.loadFromXml(without.root());
    EXPECT_EQ(d.link, 3);
    EXPECT_EQ(d.delay, 0.002);

    Document with(std::string(R"(<TimeDelay delay="0.004" link="-1"/>)"));
    d.loadFromXml(with.root());
    EXPECT_EQ(d.link, -1);

    for (const char* bad : {"6", "-2", "one", ""}) {
        const std::string text = std::string(R"(<TimeDelay enabled="0" delay="0.009" link=")") + bad + "\"/>";
        Document doc(text);
        try {
            d.loadFromXml(doc.root());
            ADD_FAILURE() << "link \"" << bad << "\" was accepted";
        } catch (const ProjectLoadE& e) {
            EXPECT_NE(std::string(e.what()).find("\"TimeDelay\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("\"link\""), std::string::npos) << e.what();
        }
        EXPECT_EQ(d.link, -1);
        EXPECT_EQ(d.delay, 0.004);
        EXPECT_TRUE(d.enabled);
    }
}

// A delay that is not a finite number can not be written: its text would make the project file
// fail validation and never open again.
TEST(FilterXmlTest, NonFiniteDelayIsRefusedOnWrite)
{
    Rig rig;
    TimeDelay& d = rig.channel(0).timeDelay;
    d.delay = std::numeric_limits<double>::infinity();
    EXPECT_THROW(d.createXmlNode(), XmlPropE);
    EXPECT_THROW(rig.controller->createXmlNode(), XmlPropE);
}

} // namespace
