#pragma once
// A 3D venue without speaker groups for the array and stack presenters, with every relay slot
// recorded (the venue view's own ones too) and the host's questions kept; the nineteen presenter
// classes as a table.

#include <SystemFixture.h>

#include <entrylogic/SpeakerEntryViews.h>
#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <modelcore/RethrowableE.h>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <string>
#include <vector>

namespace entry_test {

// The slots as SlotRecorder has them, and the texts of the questions asked.
class QuestionRecorder : public SlotRecorder {
public:
    std::vector<std::string> questions;
    int asked(int slot, const std::string& text) override
    {
        questions.push_back(text);
        return SlotRecorder::asked(slot, text);
    }
};

// One presenter class: its names, its guard called by its own name, and the texts it refuses with.
struct EntryClass {
    std::string className;
    std::string viewTarget;
    const std::string& (*getViewTarget)();
    const std::string& (*getCreateType)();
    // Runs the class's own guard on the dispatcher's presenter and returns what it cached.
    std::function<SpeakerGroup*(SpeakerEntryViewBase*)> guard;
    std::function<SpeakerGroup*(SpeakerEntryViewBase*)> cached;
    // The row's texts, which the tests hold against the literal expectations.
    const SpeakerEntryType* row;
    bool stackWording;
    bool attemptingDelete;
};

const std::vector<EntryClass>& entryClasses();

class SpeakerEntryTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        start();
        msv().new2DProject();
        msv().changeTo3D();
        venue->speakers->clearAll();
        relay_slots::fillEvery(*callBacks, &host, false);
        host.clear();
    }

    SpeakerEntryViews& views() { return msv().venueEntryView.speakerEntryViews; }
    Speakers& speakers() { return *venue->speakers; }
    SpeakerEntryViewBase* presenterOf(const std::string& viewTarget)
    {
        SpeakerEntryViewBase* view = nullptr;
        views().getSpecializedView(viewTarget, view);
        return view;
    }
    // A new group of the class, selected; the recorder starts afresh.
    SpeakerGroup* addGroup(const std::string& className, const std::string& name = "")
    {
        SpeakerGroup* group = speakers().add(className);
        if (group != nullptr && !name.empty())
            group->setName(name);
        host.clear();
        host.questions.clear();
        return group;
    }

    QuestionRecorder host;
};

// The recorded slot names, only those of the list.
inline std::vector<std::string> only(const std::vector<std::string>& names, const std::vector<std::string>& kept)
{
    std::vector<std::string> out;
    for (const std::string& n : names)
        for (const std::string& k : kept)
            if (n == k)
                out.push_back(n);
    return out;
}

// Whether the recorded slots, only those of `announced`, end with `announced` in its order: the model
// tells the host of a changed list last, after what its steps fired on the way.
inline bool endsWithAnnouncement(const std::vector<std::string>& names, const std::vector<std::string>& announced)
{
    const std::vector<std::string> seen = only(names, announced);
    return seen.size() >= announced.size() &&
        std::equal(announced.begin(), announced.end(), seen.end() - static_cast<long>(announced.size()));
}

// What the host receives: RethrowableE's text, or the UserInputE's two texts as "detail | message".
template <class Exception, class Call>
std::string refusal(Call&& call)
{
    try {
        call();
    } catch (const Exception& e) {
        if constexpr (std::is_same_v<Exception, UserInputE>)
            return std::string(e.whatDetailed()) + " | " + e.what();
        else
            return e.what();
    } catch (...) {
        return "<another exception>";
    }
    return "<nothing thrown>";
}

} // namespace entry_test
