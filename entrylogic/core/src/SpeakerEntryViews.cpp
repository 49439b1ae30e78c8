#include "EntryRegistrations.h"

#include <entrylogic/SpeakerEntryViews.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>

namespace {

Speakers* speakers() { return venue != nullptr ? venue->speakers : nullptr; }
SpeakerGroup* selected() { return speakers() != nullptr ? speakers()->selected : nullptr; }

} // namespace

// The speakers folder lists its presenters; each registers under the model class it serves.
SpeakerEntryViews::SpkViewsFactory::SpkViewsFactory()
{
    for (const auto& r : speakerEntryRegistrations())
        registerClass(r.viewTarget, r.creator);
}

SpeakerEntryViews::SpkViewsFactory::~SpkViewsFactory() = default;

SpeakerEntryViews::SpeakerEntryViews() { spkViews.fill(spkViewsFactory); }

SpeakerEntryViews::~SpeakerEntryViews() = default;

SpeakerEntryViewBase* SpeakerEntryViews::registeredView(const std::string& type)
{
    // find, not the subscript: a refused name must not leave an entry behind.
    const auto found = spkViews.find(type);
    if (found == spkViews.end() || found->second == nullptr)
        throw UserInputE("Atempting to use a speaker array type that is not known: \"" + type + "\".",
                         "There is no speaker array of the type \"" + type + "\".");
    return found->second;
}

void SpeakerEntryViews::add(std::string type) { registeredView(type)->add(); }

void SpeakerEntryViews::duplicateSelected() {}

void SpeakerEntryViews::deleteSelected()
{
    handled([&] {
        SpeakerGroup* group = SpeakerEntryViewBase::selectedOrRefuse(
            "Atempting to delete a speaker array while no speaker array is selected.", "No speaker array is selected.");
        if (speakers()->size() < 2)
            return;
        registeredView(group->getClassType())->deleteSelected(true);
    });
}

void SpeakerEntryViews::select(int index)
{
    handled([&] {
        Speakers* s = speakers();
        if (s == nullptr)
            return;
        if (s->selected != nullptr && index == s->getSelectedIndex())
            return;
        s->select(index);
    });
}

void SpeakerEntryViews::setSpeakerHighligthing(bool on)
{
    handled([&] {
        if (speakers() != nullptr)
            speakers()->setHighlighting(on);
    });
}

void SpeakerEntryViews::setName(std::string name)
{
    handled([&] {
        SpeakerGroup* group = SpeakerEntryViewBase::selectedOrRefuse(
            "Atempting to set proprieties of a speaker array while no speaker array is selected.",
            "No speaker array is selected.");
        if (group->getName() != name)
            group->setName(name);
    });
}

void SpeakerEntryViews::getSpkArrayList(std::vector<std::string>& names)
{
    Speakers* s = speakers();
    const int n = s != nullptr ? s->size() : 0;
    names.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        names[static_cast<std::size_t>(i)] = s->at(i)->getName();
}

void SpeakerEntryViews::getSpkArrayListSel(int& index, std::string& name)
{
    SpeakerGroup* group = selected();
    if (group == nullptr)
        return;
    index = speakers()->getSelectedIndex();
    name = group->getName();
}

void SpeakerEntryViews::getSelectedType(std::string& type)
{
    type = SpeakerEntryViewBase::selectedOrRefuse(
               "Atempting to read the type of the selected speaker array while no speaker array is selected.",
               "No speaker array is selected.")
               ->getClassType();
}

void SpeakerEntryViews::getSpecializedView(std::string type, SpeakerEntryViewBase*& view) { view = spkViews[type]; }
