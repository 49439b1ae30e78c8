#include <hardcopy/SpecPrnWdgBases.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A block of the kind the dispatchers hold, recording its own destruction.
template <class Base>
class RecordingWdg : public Base {
public:
    explicit RecordingWdg(bool& destroyed) : destroyed(destroyed) {}
    ~RecordingWdg() override { destroyed = true; }
    void measure() override {}
    void setBoSpeakerGroup(SpeakerGroup*) override {}

private:
    bool& destroyed;
};

template <class Base>
bool destroyedThroughBase()
{
    bool destroyed = false;
    std::unique_ptr<Base> wdg = std::make_unique<RecordingWdg<Base>>(destroyed);
    wdg.reset();
    return destroyed;
}

// A dispatcher deletes its block through the base: a base without a virtual destructor would
// leak the block's texts and list.
TEST(SpecPrnWdgBases, DeletingThroughTheBaseRunsTheConcreteDestructor)
{
    EXPECT_TRUE(destroyedThroughBase<SpeakerSpecPrnWdgBase>());
    EXPECT_TRUE(destroyedThroughBase<RiggingGridSpecPrnWdgBase>());
    EXPECT_TRUE(destroyedThroughBase<RiggingLoadsSpecPrnWdgBase>());
    EXPECT_TRUE(destroyedThroughBase<SpkBoundariesSpecPrnWdgBase>());
}

// A new speaker block prints no splay-angle list until the page asks for one.
TEST(SpecPrnWdgBases, NewSpeakerBlockHasSplayAnglesOff)
{
    bool destroyed = false;
    RecordingWdg<SpeakerSpecPrnWdgBase> wdg(destroyed);
    EXPECT_FALSE(wdg.showSplayAngles);
    EXPECT_EQ(wdg.getHeight(), 0);
    EXPECT_EQ(wdg.getWidth(), 0);
}

} // namespace
