#pragma once

class AcousticalSourceInput;
class Channel;

// One amplifier channel of a patch configuration: the controller channel that feeds it and the
// cabinet-section inputs it drives. Held by value in the configuration; its pointers are links.
class Amplifier {
public:
    // The feeding controller channel; null when not connected.
    Channel* channel = nullptr;
    // The driven section inputs in the first and second cabinet of the amplifier's group.
    AcousticalSourceInput* firstLoad = nullptr;
    AcousticalSourceInput* secondLoad = nullptr;
    // Two further links, kept null here; their use lies with the patch-configuration classes.
    AcousticalSourceInput* thirdLoad = nullptr;
    AcousticalSourceInput* fourthLoad = nullptr;
    // 0 for an even-numbered cabinet group, 1 for an odd-numbered one.
    int groupParity = 0;

    Amplifier();
    Amplifier(const Amplifier&) = default;
    Amplifier& operator=(const Amplifier&) = default;
    virtual ~Amplifier();
};
