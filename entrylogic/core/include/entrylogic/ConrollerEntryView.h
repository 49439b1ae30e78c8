#pragma once

#include <basetools/NumVal2Str.h>

#include <string>

// The presenter of the host's controller window: the six output channels of one controller of the
// venue's selected patch configuration. Every patch-configuration presenter carries one; it keeps
// no state of its own, so any instance gives the same answers.
//
// Channels are 0 to 5, parametric filters 0 to 4. The editing operations refuse a missing
// selection or an index out of range before any change and reach the host as RethrowableE; the
// steps, limits, modified marks and slots of the stepping operations are the model's. The read
// operations never throw on their own account: without a selected configuration and controller,
// or with an index out of range, they leave their outputs as they were (or give an empty text, or
// true for the delay lock).
class ConrollerEntryView : public NumVal2Str {
public:
    ConrollerEntryView() = default;
    virtual ~ConrollerEntryView() = default;

    void enablePS(int channel, int filter, bool on);
    void incPSFreq(int channel, int filter, int steps);
    void incPSQ(int channel, int filter, int steps);
    void incPSGain(int channel, int filter, int steps);
    void incHFCutFreq(int channel, int steps);
    // Moves the channel, the channels of its controller that follow it and, when the linked
    // controller tracks the delays, the same channel and its followers there by the step; a step
    // that would make the channel's delay negative changes nothing.
    void incDelay(int channel, double milliseconds);
    // The channel's absolute delay (any value); the others named for incDelay move by the difference.
    void setChannelDelay(int channel, double milliseconds);
    // Only the lock flag: no modified mark, no slot.
    void lockDelay(int channel, bool lock);
    // Whether the channel's delay follows another channel (its link), not the lock flag.
    bool isDelayLocked(int channel);
    void enableGain(int channel, bool on);
    void incGainTrim(int channel, int steps);
    // Selects that controller of the configuration; no selected controller is needed before.
    void showControllerWin(int controller);
    // Asks the host to read the sliders again; the arguments play no part.
    void selectChannelFilter(int channel, int filter);
    // The followers in the selected speaker group's link groups take over its settings.
    void doneEditing();

    // section: 0, 1 or 2 when the channel feeds sections of one kind, -1 when none or several kinds.
    void getChannelParams(int channel, bool& enabled, std::string& gainTrim, std::string& gain, int& section);
    void getPsFilterParams(int channel, int filter, bool& enabled, std::string& frequency, std::string& q,
                           std::string& gain);
    // Slider positions: a table row times 10, a level in dB times 10 truncated toward zero.
    void getPSFilterFreq(int channel, int filter, std::string& frequency, int& position);
    void getPSFilterQ(int channel, int filter, std::string& q, int& position);
    void getPSFilterGain(int channel, int filter, std::string& gain, int& position);
    void getGainTrim(int channel, std::string& gainTrim, int& position);
    std::string getHFCutoff(int channel);
    // Milliseconds with three decimals after rounding to five significant digits ("1.500"); a
    // following channel shows its distance to the channel it follows.
    std::string getChannelDelay(int channel);
    bool getChannelDelayLock(int channel);
    // Filled in this order; a frequency or Q row outside its table stops the filling there.
    void getSliderParams(int channel, int filter, int& frequencyPosition, std::string& frequency, int& qPosition,
                         std::string& q, int& gainPosition, std::string& gain, int& gainTrimPosition,
                         std::string& gainTrim);
};
