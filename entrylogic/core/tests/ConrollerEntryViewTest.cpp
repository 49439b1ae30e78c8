/*
 * Drives ConrollerEntryView against patch configurations and checks its refusals, steps and
 * limits, delay links, texts and slider positions. A test usually writes model fields directly,
 * calls the presenter, then reads back the model, the returned values or the slot names in the
 * recorder. The presenter works on the selected controller of the selected configuration, and
 * add() leaves the new configuration selected, so the order of adding and selecting decides what
 * an edit reaches. Edits refuse by throwing, while reads without a valid selection or index return
 * quietly.
 */
#include "support/PatchWindowFixture.h"

#include "ControllerGuards.h"

#include <entrylogic/ConrollerEntryView.h>

#include <basetools/FrequencyTables.h>
#include <basetools/NumVal2Str.h>
#include <basetools/RecoverableException.h>

#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

using controller_guards::Wording;

// One presenter lives through every empty() and add() of a test, so it has to look up the
// selection at each call and can not keep a pointer from an earlier one.
class ControllerWindowTest : public PatchWindowTest {
protected:
    ConrollerEntryView presenter;
};

// Every wording of the refusals, detail and user text byte for byte.
TEST_F(ControllerWindowTest, GuardTextsByWording)
{
    // detail belongs to the missing speaker array, controllerDetail to the missing controller; the
    // user texts are the same for all wordings and stand in the checks.
    struct Case {
        Wording wording;
        const char* detail;
        const char* controllerDetail;
    };
    // The runs of blanks and both spellings, "Atempting" and "Attempting", are part of the
    // expected text. wide and delay share the first detail and differ only in the first word of
    // the second, so tidying a string here breaks the comparison.
    const Case cases[] = {
        {Wording::plain, "Atempting to set proprieties of a controller while no speaker array is selected.",
         "Atempting to set proprieties of controller while no controller is selected."},
        {Wording::wide, "Atempting to set proprieties of a controller               while no speaker array is selected.",
         "Atempting to set proprieties of controller             while no controller is selected."},
        {Wording::delay,
         "Atempting to set proprieties of a controller               while no speaker array is selected.",
         "Attempting to set proprieties of controller             while no controller is selected."},
    };
    // Gives the detail and the user text of a refusal, or two empty strings when nothing is
    // thrown. Only UserInputE is caught; an exception of another type fails the test.
    auto texts = [](const std::function<void()>& f) -> std::pair<std::string, std::string> {
        try {
            f();
        } catch (const UserInputE& e) {
            return {e.whatDetailed(), e.what()};
        }
        return {"", ""};
    };
    for (const Case& c : cases) {
        empty();
        EXPECT_EQ(texts([&] { controller_guards::channel(c.wording, 0); }),
                  std::make_pair(std::string(c.detail), std::string("No speaker array is selected.")));
        add("Q4NCSpeakerArray");
        // The configuration stays selected, so only the second guard can refuse.
        selected()->selectedController = nullptr;
        EXPECT_EQ(texts([&] { controller_guards::channel(c.wording, 0); }),
                  std::make_pair(std::string(c.controllerDetail), std::string("No controller is selected.")));
        // With a controller selected again, the channel index is the only thing left wrong; -1 and
        // 6 lie just outside 0 to 5.
        selected()->selectController(0);
        for (int bad : {-1, 6})
            EXPECT_EQ(texts([&] { controller_guards::channel(c.wording, bad); }).second,
                      "Channel number out of boundaries.");
    }
    // Uses the controller the last round of the loop left selected. Channel 0 is valid, and -1 and
    // 5 lie just outside the filters 0 to 4.
    for (int bad : {-1, 5})
        EXPECT_EQ(texts([&] { controller_guards::filter(0, bad); }).second, "Filter number out of boundaries.");
}

// Each edit tests its guards in order and refuses before any change: nothing marked, no slot fired.
TEST_F(ControllerWindowTest, EditsRefuseInTheirOrder)
{
    // One signature for all edits; those without a filter ignore the third argument, and hasFilter
    // keeps the filter checks away from them.
    struct Edit {
        const char* name;
        std::function<void(ConrollerEntryView&, int channel, int filter)> call;
        bool hasFilter;
    };
    const std::vector<Edit> edits = {
        {"enablePS", [](ConrollerEntryView& p, int c, int f) { p.enablePS(c, f, true); }, true},
        {"incPSFreq", [](ConrollerEntryView& p, int c, int f) { p.incPSFreq(c, f, 1); }, true},
        {"incPSQ", [](ConrollerEntryView& p, int c, int f) { p.incPSQ(c, f, 1); }, true},
        {"incPSGain", [](ConrollerEntryView& p, int c, int f) { p.incPSGain(c, f, 1); }, true},
        {"incHFCutFreq", [](ConrollerEntryView& p, int c, int) { p.incHFCutFreq(c, 1); }, false},
        {"incDelay", [](ConrollerEntryView& p, int c, int) { p.incDelay(c, 1.0); }, false},
        {"setChannelDelay", [](ConrollerEntryView& p, int c, int) { p.setChannelDelay(c, 1.0); }, false},
        {"lockDelay", [](ConrollerEntryView& p, int c, int) { p.lockDelay(c, true); }, false},
        {"isDelayLocked", [](ConrollerEntryView& p, int c, int) { p.isDelayLocked(c); }, false},
        {"enableGain", [](ConrollerEntryView& p, int c, int) { p.enableGain(c, true); }, false},
        {"incGainTrim", [](ConrollerEntryView& p, int c, int) { p.incGainTrim(c, 1); }, false},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        empty();
        // Cleared before add(), so the empty recorder expected further down covers the adding too.
        recorder.clear();
        // No configuration comes first, whatever the indexes.
        EXPECT_EQ(refusalOf([&] { e.call(presenter, 9, 9); }), "No speaker array is selected.");
        PatchConf& conf = add("Q4NCSpeakerArray");
        Controller* first = conf.getSelectedController();
        // Cleared and later restored by plain assignment, which fires no slot that could disturb
        // the check of the recorder.
        conf.selectedController = nullptr;
        // The indexes are wrong as well, so this text proves that the controller is tested before
        // them.
        EXPECT_EQ(refusalOf([&] { e.call(presenter, 9, 9); }), "No controller is selected.");
        conf.selectedController = first;
        // Channel 6 and filter 9 are both out of range; the channel must be the one reported.
        EXPECT_EQ(refusalOf([&] { e.call(presenter, 6, 9); }), "Channel number out of boundaries.");
        EXPECT_EQ(refusalOf([&] { e.call(presenter, -1, 0); }), "Channel number out of boundaries.");
        if (e.hasFilter) {
            EXPECT_EQ(refusalOf([&] { e.call(presenter, 0, 5); }), "Filter number out of boundaries.");
            EXPECT_EQ(refusalOf([&] { e.call(presenter, 0, -1); }), "Filter number out of boundaries.");
        }
        // Looked at once after all refusals, so a change left by any of them shows here.
        EXPECT_FALSE(conf.modified);
        EXPECT_TRUE(recorder.names.empty());
        EXPECT_EQ(channel(0).timeDelay.delay, 0.0);
        EXPECT_FALSE(channel(0).timeDelay.locked);
        // The highest valid channel and filter must pass; an empty text means nothing was thrown.
        // It comes last because the edit may now change the model and fire slots.
        EXPECT_EQ(refusalOf([&] { e.call(presenter, 5, 4); }), "");
    }
}

// The model's steps and limits as the controller window sees them, and the slots the model fires.
TEST_F(ControllerWindowTest, SteppingEditsOnTheModel)
{
    PatchConf& conf = add("Q4NCSpeakerArray");
    // Refers to the filter in the model, so each edit of channel 1, filter 2 can be read through
    // it directly.
    PSFilter& ps = channel(1).psFilters[2];

    presenter.enablePS(1, 2, ps.enabled);
    EXPECT_FALSE(conf.modified) << "an equal value changes nothing";
    EXPECT_TRUE(recorder.names.empty());
    presenter.enablePS(1, 2, !ps.enabled);
    EXPECT_TRUE(conf.modified);
    // Switching a filter refreshes the whole configuration, while the frequency step below fires
    // only the slot for the filter's frequency.
    EXPECT_EQ(recorder.count("patchConfCallBacks.updatePatchConfSelSlot1"), 1);

    recorder.clear();
    // On the last row a step up is held, yet the slot still fires once; the gain trim further down
    // fires nothing once it is at its limit. The step of -3 then leads from the last row to the
    // fourth from the end.
    ps.cutOffFreqIndex = Ctrl36FreqsTableLength - 1;
    presenter.incPSFreq(1, 2, 1);
    EXPECT_EQ(ps.cutOffFreqIndex, Ctrl36FreqsTableLength - 1);
    EXPECT_EQ(recorder.count("patchConfCallBacks.controllerCallBacks.updatePSFilterFreqSlot"), 1);
    presenter.incPSFreq(1, 2, -3);
    EXPECT_EQ(ps.cutOffFreqIndex, Ctrl36FreqsTableLength - 4);

    ps.gain = 0.0;
    // A step far beyond the range ends at the lower limit of -30.0 instead of being refused.
    presenter.incPSGain(1, 2, -1000);
    EXPECT_EQ(ps.gain, -30.0);

    // A Q row without a usable Q is passed over in the step's direction.
    int noQRow = -1;
    // Looks for a row with the value -1.0 between two usable ones, so the test does not depend on
    // a fixed row number. Starting at 1 and ending before the last row keeps r - 1 and r + 1
    // inside the table.
    for (int r = 1; r + 1 < CtrlQTableLength && noQRow < 0; ++r)
        if (CtrlQTable[r].value == -1.0 && CtrlQTable[r - 1].value != -1.0 && CtrlQTable[r + 1].value != -1.0)
            noQRow = r;
    // Has to stop the test when no row was found, since -1 would make the start index below -2.
    ASSERT_GE(noQRow, 0);
    ps.qIndex = noQRow - 1;
    // One step up from the row before the gap must land on the row after it, two rows further.
    presenter.incPSQ(1, 2, 1);
    EXPECT_EQ(ps.qIndex, noQRow + 1);

    const int hpRow = channel(1).hpFilter.cutOffFreqIndex;
    // Steps down when there is no room for two rows above, so the limit of the table can not
    // shorten the step.
    const int hpStep = hpRow + 2 < Ctrl36FreqsTableLength ? 2 : -2;
    presenter.incHFCutFreq(1, hpStep);
    EXPECT_EQ(channel(1).hpFilter.cutOffFreqIndex, hpRow + hpStep);

    recorder.clear();
    channel(1).gainTrim = 0.0;
    // A trim step is 0.1, so 100 steps would give 10.0 and the upper limit holds it at 6.0.
    presenter.incGainTrim(1, 100);
    EXPECT_EQ(channel(1).gainTrim, 6.0);
    EXPECT_EQ(recorder.count("patchConfCallBacks.controllerCallBacks.updateGainTrimSlot"), 1);
    recorder.clear();
    presenter.incGainTrim(1, 1);
    EXPECT_EQ(channel(1).gainTrim, 6.0);
    EXPECT_TRUE(recorder.names.empty());

    const bool on = channel(4).enabled;
    // The current state is read and inverted, so the check holds whatever a new channel starts
    // with.
    presenter.enableGain(4, !on);
    EXPECT_EQ(channel(4).enabled, !on);
}

// The delay edits: the follower and tracking rules, the refusal of a negative result, and that
// they neither mark the configuration nor fire anything.
TEST_F(ControllerWindowTest, DelayEdits)
{
    PatchConf& conf = add("Q4NCSpeakerArray");
    Controller& c = *conf.getSelectedController();
    // The model keeps delays in seconds while the presenter takes milliseconds. The controller is
    // a parameter because the linked one is read with it too.
    auto ms = [&](Controller& k, int ch) { return k.channels[ch]->timeDelay.delay * 1000.0; };

    struct StepCase {
        double startMs, stepMs, endMs;
    };
    // 2 - 5 would be negative, so the delay stays at 2.0. 6 - 5 gives 1.0 and takes the follower
    // from 10 to 5 ms, since it moves by the change and not to the same value.
    for (const StepCase& s : {StepCase{2.0, -5.0, 2.0}, StepCase{6.0, -5.0, 1.0}, StepCase{0.0, 2.5, 2.5}}) {
        c.channels[0]->timeDelay.delay = s.startMs * 0.001;
        // link holds the index of the channel that is followed, here channel 0.
        c.channels[3]->timeDelay.link = 0;
        c.channels[3]->timeDelay.delay = 0.010;
        presenter.incDelay(0, s.stepMs);
        EXPECT_NEAR(ms(c, 0), s.endMs, 1e-9) << s.startMs << " " << s.stepMs;
        EXPECT_NEAR(ms(c, 3), 10.0 + (s.endMs - s.startMs), 1e-9) << "the follower keeps its distance";
    }
    c.channels[3]->timeDelay.link = 1;
    c.channels[1]->timeDelay.delay = 0.002;
    c.channels[3]->timeDelay.delay = 0.005;
    presenter.incDelay(1, 1.0);
    EXPECT_NEAR(ms(c, 1), 3.0, 1e-9);
    EXPECT_NEAR(ms(c, 3), 6.0, 1e-9);
    // A follower's text is its distance to the followed channel, 6 - 3 = 3 ms, and not its own
    // delay of 6 ms.
    EXPECT_EQ(presenter.getChannelDelay(3), "3.000");
    // Asks whether the channel follows another one, so it is true for channel 3 and false for
    // channel 1, which is only followed. The flag set by lockDelay is a separate matter, as the
    // end of this test shows.
    EXPECT_TRUE(presenter.isDelayLocked(3));
    EXPECT_FALSE(presenter.isDelayLocked(1));

    // A controller of another configuration, linked and tracking: channel 2 there and its followers move.
    PatchConf& other = add("Q4NCSpeakerArray");
    Controller& linked = *other.controllers[0];
    // Adding the second configuration has selected it; without going back, the presenter would
    // edit the linked controller instead of c.
    venue->patchConfs->select(venue->patchConfs->getIndexOf(&conf));
    c.setLinkedController(&linked);
    c.setLinkDelayTracking(true);
    linked.channels[2]->timeDelay.delay = 0.001;
    linked.channels[4]->timeDelay.link = 2;
    linked.channels[4]->timeDelay.delay = 0.004;
    linked.channels[5]->timeDelay.delay = 0.007;
    c.channels[2]->timeDelay.delay = 0.0;
    // Channel 2 goes from 0 to 10 ms, and the linked controller receives that change of 10 and not
    // the value: 1 becomes 11, its follower 4 becomes 14. Channel 5 follows nobody there and stays
    // at 7.
    presenter.setChannelDelay(2, 10.0);
    EXPECT_NEAR(ms(c, 2), 10.0, 1e-9);
    EXPECT_NEAR(ms(linked, 2), 11.0, 1e-9);
    EXPECT_NEAR(ms(linked, 4), 14.0, 1e-9);
    EXPECT_NEAR(ms(linked, 5), 7.0, 1e-9);
    c.setLinkDelayTracking(false);
    // The controllers are still linked, but a link alone carries nothing over; a carried step
    // would have made 12 of the 11.
    presenter.incDelay(2, 1.0);
    EXPECT_NEAR(ms(linked, 2), 11.0, 1e-9) << "no tracking, no move";

    // Absolute, negative allowed; the lock flag is the lock flag.
    presenter.setChannelDelay(0, -1.0);
    EXPECT_NEAR(ms(c, 0), -1.0, 1e-9);
    EXPECT_EQ(presenter.getChannelDelay(0), "-1.000");
    presenter.lockDelay(0, true);
    EXPECT_TRUE(presenter.getChannelDelayLock(0));
    EXPECT_FALSE(presenter.isDelayLocked(0));
    presenter.lockDelay(0, false);
    EXPECT_FALSE(presenter.getChannelDelayLock(0));

    EXPECT_FALSE(conf.modified);
    EXPECT_FALSE(other.modified);
    EXPECT_TRUE(recorder.names.empty());
}

// Steps that add up to the delay they take away bring it back to zero, although the sum of the
// steps in seconds is off by a rounding error; a step below zero is still refused.
TEST_F(ControllerWindowTest, DelayStepsDownToZero)
{
    add("Q4NCSpeakerArray");
    // ups steps of upMs are followed by downs steps of downMs, all given as positive numbers; the
    // sign is put on in the loop.
    struct Case {
        double upMs;
        int ups;
        double downMs;
        int downs;
        const char* text;
    };
    // 23 steps of 0.1 are taken back by a single one of 2.3. In the fifth row the 21st step down
    // starts at zero and is refused, and in the last row 0.3 - 0.5 would be negative, so 0.300
    // stays.
    const Case cases[] = {
        {0.1, 20, 0.1, 20, "0.000"}, {0.1, 23, 2.3, 1, "0.000"}, {0.5, 37, 0.5, 37, "0.000"},
        {0.01, 150, 0.01, 150, "0.000"}, {0.1, 20, 0.1, 21, "0.000"}, {0.1, 3, 0.5, 1, "0.300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ups) + " up by " + std::to_string(c.upMs));
        channel(0).timeDelay.delay = 0.0;
        // -1 means that the channel follows none, so its text below is its own delay.
        channel(0).timeDelay.link = -1;
        channel(4).timeDelay.link = 0;
        channel(4).timeDelay.delay = 0.0;
        for (int i = 0; i < c.ups; ++i)
            presenter.incDelay(0, c.upMs);
        for (int i = 0; i < c.downs; ++i)
            presenter.incDelay(0, -c.downMs);
        EXPECT_EQ(presenter.getChannelDelay(0), c.text);
        // The text is rounded to three decimals and could hide a tiny remainder below zero, so the
        // stored value is checked as well.
        EXPECT_GE(channel(0).timeDelay.delay, 0.0);
        // Both channels start at zero, so the distance stays 0.000 only if channel 4 takes part in
        // every accepted step and in none of the refused ones.
        EXPECT_EQ(presenter.getChannelDelay(4), "0.000") << "the follower keeps its distance";
    }
}

// The delay text: milliseconds, five significant digits, three decimals, scientific beyond five
// integer digits, a follower's distance, and a link a file gave outside the channels followed by none.
TEST_F(ControllerWindowTest, DelayTexts)
{
    add("Q4NCSpeakerArray");
    struct Case {
        double seconds;
        int link;
        double linkSeconds;
        const char* text;
    };
    // 0.123456789 s is 123.456789 ms, five digits make it 123.46, and the padding gives 123.460.
    // 99999.6 ms rounds up to 100000 and so has six integer digits, which means the rounding comes
    // before the choice of notation. The links 9 and -4 name no channel, so the own delay of 3.500
    // is shown.
    const Case cases[] = {
        {0.0015, -1, 0.0, "1.500"},         {0.0, -1, 0.0, "0.000"},          {0.123456789, -1, 0.0, "123.460"},
        {12.3456, -1, 0.0, "12346.000"},   {123.4567, -1, 0.0, "1.2346E+5"}, {99.9996, -1, 0.0, "1.0000E+5"},
        {0.0035, 1, 0.0010, "2.500"},
        {0.0035, 9, 0.0010, "3.500"},      {0.0035, -4, 0.0010, "3.500"},    {0.001, 1, 0.0035, "-2.500"},
    };
    for (const Case& c : cases) {
        // linkSeconds always goes to channel 1, but only the rows with link 1 make use of it.
        channel(1).timeDelay.delay = c.linkSeconds;
        channel(0).timeDelay.delay = c.seconds;
        channel(0).timeDelay.link = c.link;
        EXPECT_EQ(presenter.getChannelDelay(0), c.text) << c.seconds << " link " << c.link;
    }
}

// The reads of a selected controller: texts, labels and slider positions.
TEST_F(ControllerWindowTest, ReadsOfTheSelectedController)
{
    add("Q4NCSpeakerArray");
    Channel& ch = channel(2);
    ch.enabled = true;
    ch.gainTrim = -1.5;
    ch.gain = 3.25;
    PSFilter& ps = ch.psFilters[3];
    ps.enabled = true;
    ps.cutOffFreqIndex = 12;
    ps.qIndex = 1;
    ps.gain = -2.7;
    ch.hpFilter.cutOffFreqIndex = 4;

    // The outputs start with values that no correct read gives, so an output left unwritten can
    // not pass by chance.
    bool enabled = false;
    std::string trim = "?", gain = "?", freq = "?", q = "?";
    int section = -99, pos = -99;
    presenter.getChannelParams(2, enabled, trim, gain, section);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(trim, NumVal2Str::convDbValue2String(-1.5));
    EXPECT_EQ(gain, NumVal2Str::convDbValue2String(3.25));

    // Reset because the read before has set it to true, which would hide a missing write.
    enabled = false;
    presenter.getPsFilterParams(2, 3, enabled, freq, q, gain);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(freq, Ctrl36CenterFreqTable[12].label);
    EXPECT_EQ(q, CtrlQTable[1].label);
    EXPECT_EQ(gain, NumVal2Str::convDbValue2String(-2.7));

    presenter.getPSFilterFreq(2, 3, freq, pos);
    // Slider positions are ten times the table row or the decibel value: row 12 gives 120, Q row 1
    // gives 10, a gain of -2.7 gives -27 and a trim of -1.5 gives -15.
    EXPECT_EQ(pos, 120);
    presenter.getPSFilterQ(2, 3, q, pos);
    EXPECT_EQ(pos, 10);
    presenter.getPSFilterGain(2, 3, gain, pos);
    EXPECT_EQ(pos, -27);
    presenter.getGainTrim(2, trim, pos);
    EXPECT_EQ(trim, NumVal2Str::convDbValue2String(-1.5));
    EXPECT_EQ(pos, -15);
    EXPECT_EQ(presenter.getHFCutoff(2), Ctrl36CenterFreqTable[4].label);

    int fp = -99, qp = -99, gp = -99, tp = -99;
    std::string f = "?", qq = "?", g = "?", t = "?";
    // The combined read must agree with the single reads above, in texts and in positions.
    presenter.getSliderParams(2, 3, fp, f, qp, qq, gp, g, tp, t);
    EXPECT_EQ(std::vector<int>({fp, qp, gp, tp}), std::vector<int>({120, 10, -27, -15}));
    EXPECT_EQ(std::vector<std::string>({f, qq, g, t}),
              std::vector<std::string>({Ctrl36CenterFreqTable[12].label, CtrlQTable[1].label,
                                        NumVal2Str::convDbValue2String(-2.7), NumVal2Str::convDbValue2String(-1.5)}));

    // A Q row outside the table stops the sliders after the frequency; a frequency row stops them at once.
    ps.qIndex = CtrlQTableLength;
    fp = qp = gp = tp = -99;
    f = qq = g = t = "?";
    presenter.getSliderParams(2, 3, fp, f, qp, qq, gp, g, tp, t);
    // Gain and trim are valid here but keep -99, because the read ends at the Q row and they come
    // after it.
    EXPECT_EQ(std::vector<int>({fp, qp, gp, tp}), std::vector<int>({120, -99, -99, -99}));
    EXPECT_EQ(qq, "?");
    q = "?";
    pos = -99;
    presenter.getPSFilterQ(2, 3, q, pos);
    EXPECT_EQ(q, "?");
    // The Q row is still outside the table as well; the frequency is read first, so now not even
    // its position is written.
    ps.cutOffFreqIndex = Ctrl36FreqsTableLength;
    fp = -99;
    f = "?";
    presenter.getSliderParams(2, 3, fp, f, qp, qq, gp, g, tp, t);
    EXPECT_EQ(fp, -99);
    EXPECT_EQ(f, "?");
    // The assignments reset both outputs and pass them on by reference in the same call.
    presenter.getPSFilterFreq(2, 3, freq = "?", pos = -99);
    EXPECT_EQ(freq, "?");
    // getPsFilterParams shows no label for a row outside the tables.
    freq = q = "?";
    presenter.getPsFilterParams(2, 3, enabled, freq, q, gain);
    EXPECT_EQ(freq, "?");
    EXPECT_EQ(q, "?");
}

// Without a configuration, without a controller, or with an index out of range, every read leaves
// its outputs as they were (the texts empty, the lock true); none reaches past the tables.
TEST_F(ControllerWindowTest, ReadsLeaveTheirOutputsWithoutASelection)
{
    // Each situation has exactly one thing wrong. A plain enum, so that SCOPED_TRACE can print it
    // as a number.
    enum Situation { noConf, noController, badChannel, badFilter };
    for (Situation s : {noConf, noController, badChannel, badFilter}) {
        SCOPED_TRACE(s);
        empty();
        int channelIndex = 0, filterIndex = 0;
        if (s != noConf) {
            add("Q4NCSpeakerArray");
            if (s == noController)
                selected()->selectedController = nullptr;
        }
        if (s == badChannel)
            channelIndex = 6;
        if (s == badFilter)
            filterIndex = 5;
        // All reads share these outputs, which are compared as a whole after the calls, so one
        // stray write by any read is enough to fail.
        std::vector<int> ints(8, -99);
        std::vector<std::string> texts(8, "?");
        bool flag = true;
        // With only the filter wrong, channel 0 is valid and these reads would rightly fill their
        // outputs, so they are left out.
        if (s != badFilter) {
            presenter.getChannelParams(channelIndex, flag, texts[0], texts[1], ints[0]);
            presenter.getGainTrim(channelIndex, texts[2], ints[1]);
            EXPECT_EQ(presenter.getHFCutoff(channelIndex), "");
            EXPECT_EQ(presenter.getChannelDelay(channelIndex), "");
            EXPECT_TRUE(presenter.getChannelDelayLock(channelIndex));
        }
        presenter.getPsFilterParams(channelIndex, filterIndex, flag, texts[3], texts[4], texts[5]);
        presenter.getPSFilterFreq(channelIndex, filterIndex, texts[3], ints[2]);
        presenter.getPSFilterQ(channelIndex, filterIndex, texts[4], ints[3]);
        presenter.getPSFilterGain(channelIndex, filterIndex, texts[5], ints[4]);
        presenter.getSliderParams(channelIndex, filterIndex, ints[4], texts[3], ints[5], texts[4], ints[6], texts[5],
                                  ints[7], texts[6]);
        EXPECT_TRUE(flag);
        EXPECT_EQ(ints, std::vector<int>(8, -99));
        EXPECT_EQ(texts, std::vector<std::string>(8, "?"));
    }
    // The last situation leaves a configuration and a controller selected, so here only the
    // channel index is wrong.
    for (int bad : {-1, 7}) {
        EXPECT_TRUE(presenter.getChannelDelayLock(bad));
        EXPECT_EQ(presenter.getChannelDelay(bad), "");
    }
}

// The section a channel feeds, on real configurations: of one kind, none, several kinds; the
// two-way configurations' upper section reads 2 in every one of them.
TEST_F(ControllerWindowTest, SectionOfAChannel)
{
    struct Case {
        const char* group;
        int controller, channel, section;
    };
    // -1 is expected both for a channel that feeds nothing and for one that feeds several kinds of
    // section.
    const Case cases[] = {
        {"Q4NCSpeakerArray", 0, 0, 0},       {"Q4NCSpeakerArray", 0, 2, 1},       {"Q4NCSpeakerArray", 0, 5, 2},
        {"Q4NDSpeakerArray", 0, 3, -1},      {"Q4NDMixedSpeakerArray", 1, 1, 1}, {"Q4NCDMixedStack", 1, 2, 2},
        {"Q4NStack", 0, 5, -1},              {"Q4NMSpeakerArray", 0, 2, 0},       {"Q4NMSpeakerArray", 0, 5, 2},
        {"Q4NMDSpeakerArray", 0, 1, 2},      {"Q4NMDMixedSpeakerArray", 0, 5, 2}, {"Q4NMDMixedSpeakerArray", 0, 0, -1},
        {"Q4NMStack", 0, 4, 2},              {"Q4NMStack", 0, 2, 0},              {"Q4NMDStack", 0, 2, 2},
        {"Q4NMDMixedStack", 0, 3, 2},        {"Q4NMDMixedStack", 0, 1, 0},
    };
    for (const Case& c : cases) {
        empty();
        PatchConf& conf = add(c.group);
        // Some rows look at the second controller, so the selection can not be left to add().
        conf.selectController(c.controller);
        bool enabled = false;
        std::string t1, t2;
        // Starts at -99 because -1 is a valid answer here.
        int section = -99;
        presenter.getChannelParams(c.channel, enabled, t1, t2, section);
        EXPECT_EQ(section, c.section) << c.group << " controller " << c.controller << " channel " << c.channel;
    }
    // A three-way channel that feeds a low and a high section is mixed.
    empty();
    PatchConf& conf = add("Q4NCSpeakerArray");
    // The first row of the table has this channel reading 0; the extra connection alone turns the
    // answer into -1.
    conf.setChannel2AmpConnection(0, 0, 5, 2);
    bool enabled = false;
    std::string t1, t2;
    int section = -99;
    presenter.getChannelParams(0, enabled, t1, t2, section);
    EXPECT_EQ(section, -1);
    // In a two-way configuration, a channel that feeds a low and an upper section reads 2.
    empty();
    PatchConf& twoWay = add("Q4NMStack");
    // Channel 2 of this group reads 0 in the table. Unlike the three-way case above, the added
    // connection gives 2 and not -1.
    twoWay.setChannel2AmpConnection(0, 2, 1, 1);
    presenter.getChannelParams(2, enabled, t1, t2, section);
    EXPECT_EQ(section, 2);
}

// The window takes the controller by index and selects it itself, so a configuration must be
// selected but a controller need not be.
TEST_F(ControllerWindowTest, ShowControllerWin)
{
    EXPECT_EQ(refusalOf([&] { presenter.showControllerWin(0); }), "No speaker array is selected.");
    PatchConf& conf = add("Q4NDMixedSpeakerArray");
    // The bad indexes depend on this count: with two controllers 2 is the first one outside and 1
    // the last valid one.
    ASSERT_EQ(conf.getCtrlNo(), 2);
    for (int bad : {2, -1})
        EXPECT_EQ(refusalOf([&] { presenter.showControllerWin(bad); }), "The controller with this index does not exist.");
    EXPECT_TRUE(recorder.names.empty());
    // Without a selection beforehand, the controller found afterwards can only have been selected
    // by the call.
    conf.selectedController = nullptr;
    presenter.showControllerWin(1);
    EXPECT_EQ(conf.getSelectedController(), conf.controllers[1]);
    EXPECT_EQ(recorder.count("patchConfCallBacks.controllerCallBacks.updateControllerWinSlot"), 1);
}

// selectChannelFilter asks for the sliders and nothing else, whatever its arguments.
TEST_F(ControllerWindowTest, SelectChannelFilterFiresTheSlidersOnly)
{
    for (bool withConf : {false, true}) {
        if (withConf)
            add("Q4NCSpeakerArray");
        // Drops what add() may have recorded, since the whole list is compared below.
        recorder.clear();
        presenter.selectChannelFilter(99, -3);
        EXPECT_EQ(recorder.names, std::vector<std::string>{"patchConfCallBacks.controllerCallBacks.updateSlidersSlot"});
    }
    EXPECT_FALSE(selected()->modified);
}

// doneEditing: the groups that follow the selected one's patch configuration take over its settings.
TEST_F(ControllerWindowTest, DoneEditingReplicates)
{
    // With no speaker group in the venue the call must pass without an exception.
    presenter.doneEditing();
    SpeakerGroup* follower = venue->speakers->add("Q4NCSpeakerArray");
    SpeakerGroup* master = venue->speakers->add("Q4NCSpeakerArray");
    // The first argument follows the second. The master was added last and is the selected group,
    // so the presenter edits its configuration.
    venue->speakers->linkGrps.patchConfLinks.link(follower, master);
    presenter.incGainTrim(0, 25);
    // 25 steps of 0.1 make 2.5. The assertion makes sure that the edit reached the master, without
    // which the comparison with the follower would say nothing.
    ASSERT_EQ(master->patchConf->getSelectedController()->channels[0]->gainTrim, 2.5);
    // The edit alone leaves the follower as it was; only doneEditing() hands the settings on.
    EXPECT_NE(follower->patchConf->controllers[0]->channels[0]->gainTrim, 2.5);
    presenter.doneEditing();
    EXPECT_EQ(follower->patchConf->controllers[0]->channels[0]->gainTrim, 2.5);
}

} // namespace
} // namespace entry_test
