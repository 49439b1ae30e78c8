/*
 * Checks how a controller and its channels are written to XML and read back, and that a bad index
 * refuses the whole load. The tests give a Rig's controller known settings, save it through
 * createXmlNode and saveAsDocument, and then parse the file or an inline element with Document and
 * pass its root to loadFromXml. Saved text also serves as a snapshot: two equal strings mean that
 * no written setting differs. Loading checks the indexes first and sets values afterwards, which
 * is what the refusal tests rely on.
 */
#include "support/ControllerTestSupport.h"

#include <modelcore/Channel.h>
#include <modelcore/Controller.h>

#include <basetools/RecoverableException.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace controllertest;

namespace {

// Gives every setting of every channel of c a value of its own, derived from seed.
void fillController(Controller& c, int seed)
{
    for (Channel* ch : c.channels) {
        // All values below come from this sum, so a neighbouring channel or another seed gives
        // different numbers. With seed 1, channel 1 has i = 2: disabled, gain -1, trim -0.1.
        const int i = ch->channelIndex + seed;
        ch->enabled = i % 2 == 1;
        ch->gain = -i / 2.0;
        ch->gainTrim = (i - 3) / 10.0;
        ch->cutOffFreqIndex = i;
        ch->lpFilter.enabled = true;
        ch->lpFilter.cutOffFreqIndex = 200 + i;
        ch->hpFilter.enabled = i % 3 == 0;
        ch->hpFilter.cutOffFreqIndex = 50 + i;
        for (PSFilter* ps : ch->psFilterList) {
            ps->enabled = (i + ps->filterIndex) % 2 == 0;
            // Gives positive and negative tenths: i = 4 and filter 0 make (28 - 30) / 10 = -0.2.
            // Such values have no exact binary form, so they also test how numbers are written as
            // text.
            ps->gain = (i * 7 + ps->filterIndex - 30) / 10.0;
            ps->cutOffFreqIndex = 100 + 10 * ps->filterIndex + i;
            // The remainder keeps the index inside the Q table whatever the seed.
            ps->qIndex = (i + ps->filterIndex) % CtrlQTableLength;
        }
        ch->timeDelay.enabled = i % 4 == 0;
        ch->timeDelay.delay = i / 4000.0;
    }
}

// Returns the controller's saved text for comparison. The file name stays inside, so a test that
// wants to parse the file again makes its own TempFile.
std::string write(Controller& c, const std::string& fileName)
{
    TempFile file(fileName);
    return saveAsDocument(c.createXmlNode(), file.path);
}

// The controller's element holds its index and its six channels in order, and each channel its
// attributes and its eight stages in the file format's order.
TEST(ControllerXmlTest, ControllerWritesChannelsAndStagesInOrder)
{
    Rig rig;
    // Set to something other than the starting 0, so that the attribute can only match if the
    // field is really written.
    rig.controller->index = 2;
    fillController(*rig.controller, 1);
    TempFile file("layout.xml");
    saveAsDocument(rig.controller->createXmlNode(), file.path);
    Document doc(file.path);
    xmlNode* root = doc.root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(name(root), "Controller");
    EXPECT_EQ(attribute(root, "controllerIndex"), "2");
    const std::vector<xmlNode*> channels = elements(root);
    ASSERT_EQ(channels.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        xmlNode* ch = channels[static_cast<std::size_t>(i)];
        EXPECT_EQ(name(ch), "ControllerChannel");
        EXPECT_EQ(attribute(ch, "channelIndex"), std::to_string(i));
        // Only presence is checked here; the values are covered by the reload test.
        for (const char* a : {"enabled", "gain", "cutOffFreqIndex", "gainTrim"})
            EXPECT_NE(attribute(ch, a), "<absent>") << a;
        const std::vector<xmlNode*> stages = elements(ch);
        ASSERT_EQ(stages.size(), 8u);
        const char* expected[] = {"LPFilter", "HPFilter", "PSFilter", "PSFilter",
                                  "PSFilter", "PSFilter", "PSFilter", "TimeDelay"};
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_EQ(name(stages[k]), expected[k]);
        // The parametric filters start at position 2, after the low-pass and the high-pass, and
        // are written in filterIndex order.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(attribute(stages[static_cast<std::size_t>(2 + k)], "filterIndex"), std::to_string(k));
        // fillController leaves the link and the lock as they were constructed, and a delay in
        // that state writes neither attribute.
        EXPECT_EQ(attribute(stages[7], "link"), "<absent>");
        EXPECT_EQ(attribute(stages[7], "locked"), "<absent>");
    }
    // Channel 1 with seed 1 has i = 2, so its trim is (2 - 3) / 10. It must be written as the
    // short decimal, without a tail of rounding digits.
    EXPECT_EQ(attribute(channels[1], "gainTrim"), "-0.1");
}

// A controller saved to a file and loaded into another comes back equal, and writing the loaded
// one gives the same bytes: a save/reopen cycle loses no controller setting.
TEST(ControllerXmlTest, SavedControllerReloadsAndResavesIdentically)
{
    Rig source;
    fillController(*source.controller, 3);
    TempFile file("round.xml");
    const std::string first = saveAsDocument(source.controller->createXmlNode(), file.path);

    Rig target;
    Document doc(file.path);
    target.controller->loadFromXml(doc.root());
    // Loading is not a user change: a freshly opened project must not look modified.
    EXPECT_EQ(target.conf.modifiedMarks, 0);
    for (int i = 0; i < 6; ++i) {
        Channel& a = source.channel(i);
        Channel& b = target.channel(i);
        EXPECT_EQ(b.enabled, a.enabled);
        // The doubles are compared exactly, so the text has to carry enough digits to give back
        // the same value.
        EXPECT_EQ(b.gain, a.gain);
        EXPECT_EQ(b.gainTrim, a.gainTrim);
        EXPECT_EQ(b.cutOffFreqIndex, a.cutOffFreqIndex);
        EXPECT_EQ(b.lpFilter.cutOffFreqIndex, a.lpFilter.cutOffFreqIndex);
        EXPECT_EQ(b.hpFilter.enabled, a.hpFilter.enabled);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(b.psFilters[k].enabled, a.psFilters[k].enabled);
            EXPECT_EQ(b.psFilters[k].gain, a.psFilters[k].gain);
            EXPECT_EQ(b.psFilters[k].cutOffFreqIndex, a.psFilters[k].cutOffFreqIndex);
            EXPECT_EQ(b.psFilters[k].qIndex, a.psFilters[k].qIndex);
        }
        EXPECT_EQ(b.timeDelay.enabled, a.timeDelay.enabled);
        EXPECT_EQ(b.timeDelay.delay, a.timeDelay.delay);
    }
    // Catches what the loop leaves out, such as the low-pass switch and the high-pass cut-off. The
    // texts can match only because both controllers still have the same index, which loading does
    // not set.
    EXPECT_EQ(write(*target.controller, "again.xml"), first);
}

// Channels are matched by their "channelIndex", not by their place among the children; other
// children are passed over.
TEST(ControllerXmlTest, ChannelsLoadByIndexNotOrder)
{
    Rig rig;
    Document doc(std::string(R"(<Controller controllerIndex="1">
        <ControllerChannel channelIndex="5" enabled="1" gain="-5"/>
        <Note text="ignored"/>
        <ControllerChannel channelIndex="0" enabled="1" gain="-0.5"/>
        <ControllerChannel channelIndex="3" enabled="0" gain="3"/>
    </Controller>)"));
    rig.controller->loadFromXml(doc.root());
    // Channel 5 comes first in the document, so loading by position would have put its -5 on
    // channel 0. Channel 1 has no element and keeps its gain of 0.
    EXPECT_EQ(rig.channel(5).gain, -5.0);
    EXPECT_TRUE(rig.channel(5).enabled);
    EXPECT_EQ(rig.channel(0).gain, -0.5);
    EXPECT_EQ(rig.channel(3).gain, 3.0);
    EXPECT_EQ(rig.channel(1).gain, 0.0);
    EXPECT_EQ(rig.controller->index, 0) << "\"controllerIndex\" belongs to the configuration";
}

// A channel element without a gain trim (older files, channel definitions) means no trim, not
// the trim the channel had before.
TEST(ControllerXmlTest, MissingGainTrimMeansNoTrim)
{
    Rig rig;
    Channel& ch = rig.channel(2);
    // A trim other than 0 beforehand tells a reset apart from an attribute that is merely skipped.
    ch.gainTrim = 4.5;
    Document doc(std::string(R"(<ControllerChannel enabled="1" gain="0" cutOffFreqIndex="0">
        <LPFilter enabled="1" gain="0" cutOffFreqIndex="171"/>
        <HPFilter enabled="0" gain="0" cutOffFreqIndex="0"/>
    </ControllerChannel>)"));
    ch.loadFromXml(doc.root());
    EXPECT_EQ(ch.gainTrim, 0.0);
    EXPECT_TRUE(ch.enabled);
    EXPECT_TRUE(ch.lpFilter.enabled);
    EXPECT_EQ(ch.lpFilter.cutOffFreqIndex, 171);
    // The element has no channelIndex. That is accepted when a channel is loaded directly, since
    // the caller has already picked it, and the channel keeps its own index; only a load through
    // the controller needs the attribute.
    EXPECT_EQ(ch.channelIndex, 2);
}

// The last two fields are the element and attribute names that the error message must contain in
// double quotes.
struct BadIndexCase {
    std::string name;
    std::string controllerElement;
    std::string element;
    std::string attribute;
};

class BadIndexTest : public ::testing::TestWithParam<BadIndexCase> {};

// An index that picks no channel or no parametric filter fails the load by element and
// attribute, and the controller keeps every setting it had: nothing is loaded halfway.
TEST_P(BadIndexTest, BadIndexFailsLoadAndChangesNothing)
{
    const BadIndexCase& c = GetParam();
    Rig rig;
    fillController(*rig.controller, 2);
    // Taken after the fill, so the snapshot holds distinct settings and not defaults that a
    // partial load might happen to match.
    const std::string before = write(*rig.controller, "before.xml");
    Document doc(c.controllerElement);
    // Makes sure the text parsed, so that the refusal comes from the index and not from a
    // malformed document.
    ASSERT_NE(doc.root(), nullptr);
    // Written as try and catch because the message is examined as well as the type.
    try {
        rig.controller->loadFromXml(doc.root());
        ADD_FAILURE() << "the load was accepted";
    } catch (const ProjectLoadE& e) {
        EXPECT_NE(std::string(e.what()).find("\"" + c.element + "\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"" + c.attribute + "\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(write(*rig.controller, "after.xml"), before);
}

// A valid channel placed ahead of the faulty one. A loader that applied channels as it met them
// would already have switched channel 0 on and set its gain to -9, where the fill left it off at
// -1.
const std::string goodChannel = R"(<ControllerChannel channelIndex="0" enabled="1" gain="-9"/>)";

// Puts the given attributes into the second channel's start tag as they stand and the children
// inside it. That channel's own gain of 7 would show if it were applied before its index was
// refused.
std::string withChannel(const std::string& channelAttributes, const std::string& children = "")
{
    return "<Controller>" + goodChannel + "<ControllerChannel enabled=\"0\" gain=\"7\" " + channelAttributes + ">" +
           children + "</ControllerChannel></Controller>";
}

// The huge index is 2^32, which would become 0, a valid channel, if cut to 32 bits. A filterIndex
// of 01 is refused although it reads as 1. The filter and link cases use the valid channel 1, so
// only the child can be at fault; filters run from 0 to 4 and channels from 0 to 5.
INSTANTIATE_TEST_SUITE_P(
    Indexes, BadIndexTest,
    ::testing::Values(
        BadIndexCase{"ChannelIndexMissing", withChannel(""), "ControllerChannel", "channelIndex"},
        BadIndexCase{"ChannelIndexTooHigh", withChannel(R"(channelIndex="6")"), "ControllerChannel", "channelIndex"},
        BadIndexCase{"ChannelIndexNegative", withChannel(R"(channelIndex="-1")"), "ControllerChannel", "channelIndex"},
        BadIndexCase{"ChannelIndexNotANumber", withChannel(R"(channelIndex="two")"), "ControllerChannel",
                     "channelIndex"},
        BadIndexCase{"ChannelIndexHuge", withChannel(R"(channelIndex="4294967296")"), "ControllerChannel",
                     "channelIndex"},
        BadIndexCase{"FilterIndexTooHigh", withChannel(R"(channelIndex="1")", R"(<PSFilter filterIndex="5" gain="3"/>)"),
                     "PSFilter", "filterIndex"},
        BadIndexCase{"FilterIndexMissing", withChannel(R"(channelIndex="1")", R"(<PSFilter gain="3"/>)"), "PSFilter",
                     "filterIndex"},
        BadIndexCase{"FilterIndexNotPlainDigit",
                     withChannel(R"(channelIndex="1")", R"(<PSFilter filterIndex="01" gain="3"/>)"), "PSFilter",
                     "filterIndex"},
        BadIndexCase{"DelayLinkNamesNoChannel",
                     withChannel(R"(channelIndex="1")", R"(<TimeDelay delay="0.1" link="9"/>)"), "TimeDelay", "link"}),
    [](const ::testing::TestParamInfo<BadIndexCase>& info) { return info.param.name; });

// A channel loaded on its own checks its parametric filters first as well.
TEST(ControllerXmlTest, ChannelRefusesBadFilterIndexBeforeLoading)
{
    Rig rig;
    Channel& ch = rig.channel(0);
    // The bad filter follows a good one, so the untouched gain of filter 2 shows that all the
    // filter indexes are checked before the first value is stored.
    Document doc(std::string(R"(<ControllerChannel enabled="1" gain="5" gainTrim="2">
        <PSFilter filterIndex="2" gain="4"/><PSFilter filterIndex="x" gain="4"/></ControllerChannel>)"));
    EXPECT_THROW(ch.loadFromXml(doc.root()), ProjectLoadE);
    EXPECT_FALSE(ch.enabled);
    EXPECT_EQ(ch.gain, 0.0);
    EXPECT_EQ(ch.gainTrim, 0.0);
    EXPECT_EQ(ch.psFilters[2].gain, 0.0);
}

// Parametric children go to the filter their "filterIndex" names, in any order.
TEST(ControllerXmlTest, ParametricFiltersLoadByFilterIndex)
{
    Rig rig;
    Channel& ch = rig.channel(0);
    Document doc(std::string(R"(<ControllerChannel enabled="1" gain="0">
        <PSFilter filterIndex="4" gain="-4" qIndex="4"/><PSFilter filterIndex="0" gain="1.5" qIndex="1"/>
        <TimeDelay enabled="1" delay="0.0005" link="3"/></ControllerChannel>)"));
    ch.loadFromXml(doc.root());
    // Filter 4 is listed first and still gets its own values, while filter 2 has no element and
    // stays at 0.
    EXPECT_EQ(ch.psFilters[4].gain, -4.0);
    EXPECT_EQ(ch.psFilters[4].qIndex, 4);
    EXPECT_EQ(ch.psFilters[0].gain, 1.5);
    EXPECT_EQ(ch.psFilters[2].gain, 0.0);
    EXPECT_EQ(ch.timeDelay.delay, 0.0005);
    // A link to an existing channel is taken from the file, unlike in a channel copy, where the
    // target keeps its own.
    EXPECT_EQ(ch.timeDelay.link, 3);
}

} // namespace
