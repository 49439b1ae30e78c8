/*
 * Carries out the speaker panel's edits and read-outs for all array and stack types, with the
 * differences supplied by a SpeakerOpsRow. Edits get their group from the caller's guard, which
 * returns the selected group or throws; read-outs use servedSelection() and leave their outputs
 * alone when it gives null. Most edits run under handled() and afterwards replicate the selected
 * group to its linked groups, but cabinet counts run outside it so that their UserInputE arrives
 * raw. Replication works on the current selection, so a guard has to return the selected group and
 * not some other one.
 */
#include <entrylogic/SpeakerOperations.h>

#include <entrylogic/Handled.h>

#include <modelcore/Cabinet.h>
#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/NumVal2Str.h>
#include <basetools/RecoverableException.h>
#include <basetools/Str2NumVal.h>
#include <hookrelay/CallBacks.h>

#include <algorithm>
#include <cstddef>
#include <exception>

namespace speaker_ops {
namespace {

// Null stands for no venue, so callers can ask at any time; selected() passes the null on as no
// selection.
Speakers* speakers() { return venue != nullptr ? venue->speakers : nullptr; }

SpeakerGroup* selected()
{
    Speakers* s = speakers();
    return s != nullptr ? s->selected : nullptr;
}

void replicateSelected()
{
    // A selected group implies that speakers() is not null, which is why the next line needs no
    // check of its own.
    if (SpeakerGroup* g = selected())
        speakers()->linkGrps.replicate(g);
}

// `change` runs under the presenters' exception rule and says whether it changed the group; only
// then do the linked groups follow, outside the rule, so that their failure passes as raised.
template <class Change>
void changeReplicated(Change&& change)
{
    if (handled(std::forward<Change>(change)))
        replicateSelected();
}

void refreshPanel()
{
    // Without a registered host this does nothing, so edits also work with no panel attached.
    if (callBacks != nullptr)
        callBacks->venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSel();
}

// The two runs of a group: a group of one cabinet type is all main run.
int mainRun(SpeakerGroup* g) { return g->mainRunCabinets(); }
int downRun(SpeakerGroup* g) { return g->downRunCabinets(); }

void setRun(SpeakerGroup* g, CountRun run, int n)
{
    if (run == CountRun::down)
        g->setDownCabinetsNo(n);
    else
        g->setCabinetsNo(n);
}

// The group's configuration also serves a second group.
bool paired(SpeakerGroup* g) { return g->patchConf != nullptr && g->patchConf->getSecondSpeakerGroup() != nullptr; }

// A group that is no flown array answers 'n', which never equals the 'l' that the frame check
// looks for, so that check passes for it.
char gridTypeOf(SpeakerGroup* g)
{
    const SpeakerArray* array = g->asSpeakerArray();
    return array != nullptr ? array->getGridType() : 'n';
}

// Parses the text, walks the row's checks in order and writes the run if all of them pass. The
// order of the checks decides which refusal the user sees: a range check placed before the guard
// reports a bad number even when nothing is selected.
void enterCount(const CountEntry& entry, const Guard& guard, const std::string& text)
{
    int n = 0;
    try {
        // Any parsing failure is replaced by the type's own refusal. This comes before the guard,
        // so unreadable text is refused first and without a panel refresh.
        n = Str2NumVal::convStr2Int(text);
    } catch (const std::exception&) {
        throw UserInputE(entry.parseDetail, entry.parseMessage);
    }
    SpeakerGroup* group = nullptr;
    // The rows put the guard before every check that reads the group; this only keeps a check
    // from reading a group no guard has returned.
    auto guarded = [&] {
        // The group is kept after the first call, so several checks that need it run the guard
        // once.
        if (group == nullptr)
            group = guard();
        return group;
    };
    for (const CountCheck& check : entry.checks) {
        if (check.kind == CountCheck::Kind::guard) {
            group = guard();
            continue;
        }
        // Example: a check marked unpaired meets a paired group. paired() is true and the
        // comparison on the right is false, so they differ and the check is skipped. With an
        // unpaired group both are false and the check runs.
        if (check.when != CountCheck::When::always && paired(guarded()) != (check.when == CountCheck::When::paired))
            continue;
        bool accepted = true;
        switch (check.kind) {
        case CountCheck::Kind::range: accepted = n >= check.low && n <= check.high; break;
        case CountCheck::Kind::total:
        case CountCheck::Kind::lowCostFrame: {
            SpeakerGroup* g = guarded();
            // The limit covers both runs, so the run not being edited is added to the new number.
            // With a limit of 12 and 4 down cabinets, entering 8 for the main run gives 12 and
            // passes, while 9 gives 13 and is refused.
            const int other = entry.run == CountRun::main ? downRun(g) : mainRun(g);
            // On any other frame the left side is already true, so the low-cost limit is not
            // applied.
            accepted = (check.kind == CountCheck::Kind::lowCostFrame && gridTypeOf(g) != 'l') || n + other <= check.high;
            break;
        }
        case CountCheck::Kind::guard: break;
        }
        if (!accepted) {
            // This has to come before the throw, which leaves the function. Nothing has been
            // written yet, so the host re-reads the count that still holds.
            if (check.callback)
                refreshPanel();
            throw UserInputE(check.detail, check.message);
        }
    }
    // If no check has fetched the group, the guard runs here, so nothing is written without it.
    SpeakerGroup* g = guarded();
    // An unchanged count ends here, which spares the group a write and the linked groups a
    // replication.
    if (n == (entry.run == CountRun::main ? mainRun(g) : downRun(g)))
        return;
    setRun(g, entry.run, n);
    replicateSelected();
}

// Duplicating ---------------------------------------------------------------------------------

int servedGroups(SpeakerGroup* g) { return g->patchConf != nullptr ? g->patchConf->getSpeakerGroupsNo() : 0; }

// A copy that failed half-way goes again, and the source is selected as before.
void withdrawCopy(Speakers& s, SpeakerGroup* copy, SpeakerGroup* source)
{
    // A negative index means the copy is not in the list, so there is nothing to take out and the
    // selection is left alone.
    const int at = s.getIndexOf(copy);
    if (at < 0)
        return;
    // remove() takes no argument and works on the selected group, so the copy must be selected
    // first or another group would be deleted.
    if (s.selected != copy)
        s.select(at);
    s.remove();
    // The source's index is looked up after the removal, since taking out the copy can shift
    // positions in the list.
    const int back = s.getIndexOf(source);
    if (back >= 0 && s.selected != source)
        s.select(back);
}

std::string label(const splaytables::SplayTableView& table, int row)
{
    // An index outside the table gives an empty label instead of an error. With five rows, 0 to 4
    // give labels, while -1 and 5 give an empty text.
    if (row < 0 || static_cast<std::size_t>(row) >= table.rows.size())
        return "";
    return table.rows[static_cast<std::size_t>(row)].label;
}

} // namespace

// Unlike a guard, this never refuses. The class must match exactly by name, so a group of another
// type counts as no selection.
SpeakerGroup* servedSelection(const SpeakerOpsRow& row)
{
    SpeakerGroup* g = selected();
    return g != nullptr && g->getClassType() == row.modelClass ? g : nullptr;
}

void duplicateSelected(const SpeakerOpsRow& row, const Guard& sourceOf, bool linkInputLevel, bool linkGeometry,
                       bool linkPatchConf, bool sharePatchConf)
{
    // The source is fetched first because making a copy can move the selection. From then on the
    // saved pointer is used, both to copy from and to reselect after a failure.
    handled([&] {
        // Refused before anything is made: a copy of another class could take nothing over.
        SpeakerGroup* source = sourceOf();
        Speakers* s = speakers();
        SpeakerGroup* copy = nullptr;
        // A partner is tried only for a source of at most 4 cabinets whose configuration serves no
        // second group. A source with 5 cabinets, or one already sharing, gets an ordinary copy
        // even when the flag is set.
        if (sharePatchConf && source->cabinetsSize() <= 4 && servedGroups(source) <= 1)
            copy = source->addPartner();
        // Two groups sharing a configuration share their input level.
        const bool linkInput = linkInputLevel || copy != nullptr;
        // Also the fallback when addPartner() returns null.
        if (copy == nullptr)
            copy = s->add(row.modelClass);
        try {
            source->duplicateInto(copy, linkInput, linkGeometry, linkPatchConf);
        } catch (...) {
            // A failure during the clean-up is swallowed here so that the rethrow below still
            // carries the first error, the one that explains why duplicating failed.
            try {
                withdrawCopy(*s, copy, source);
            } catch (...) {
            }
            throw;
        }
    });
}

// Cabinet counts ------------------------------------------------------------------------------

void setNoCab(const SpeakerOpsRow& row, const Guard& guard, const std::string& text)
{
    enterCount(row.cabinets, guard, text);
}

void setNoDownCab(const SpeakerOpsRow& row, const Guard& guard, const std::string& text)
{
    // A type without down cabinets ignores the call before the text is parsed or the guard is run.
    if (row.downCabinets.offered())
        enterCount(row.downCabinets, guard, text);
}

void setNoNCD(const SpeakerOpsRow& row, const Guard& guard, const std::string& text)
{
    if (row.ncdCabinets.offered())
        enterCount(row.ncdCabinets, guard, text);
}

void getCabinetsNo(const SpeakerOpsRow& row, int& count)
{
    if (SpeakerGroup* g = servedSelection(row))
        count = mainRun(g);
}

void getDownCabinetsNo(const SpeakerOpsRow& row, int& count)
{
    if (SpeakerGroup* g = servedSelection(row))
        count = downRun(g);
}

void setAutoAttenuation(const SpeakerOpsRow& row, bool on)
{
    // There is no guard here, so a missing selection or a type without the switch is passed over
    // silently. The value is not compared with the old one, so each accepted call replicates.
    SpeakerGroup* g = servedSelection(row);
    if (g == nullptr || row.setAutoAttenuation == nullptr)
        return;
    row.setAutoAttenuation(g, on);
    replicateSelected();
}

void getAutoAttenuation(const SpeakerOpsRow& row, bool& on)
{
    SpeakerGroup* g = servedSelection(row);
    if (g != nullptr && row.getAutoAttenuation != nullptr)
        on = row.getAutoAttenuation(g);
}

// Heights and design ------------------------------------------------------------------------

// What read() gives (taken after the guard), set on the guarded group and replicated when it differs
// from what the group holds.
template <class Value, class Read>
void setCompared(const Guard& guard, Read&& read, Value (SpeakerGroup::*get)() const,
                 void (SpeakerGroup::*set)(Value))
{
    // The guard runs before read(), so a missing selection is reported ahead of unreadable text.
    // An equal value returns false, and then neither the group nor its followers are touched.
    changeReplicated([&] {
        SpeakerGroup* g = guard();
        const Value value = read();
        if (value == (g->*get)())
            return false;
        (g->*set)(value);
        return true;
    });
}

void setMaxHeight(const Guard& guard, const std::string& text)
{
    setCompared(guard, [&] { return Str2NumVal::convStr2Dist(text); }, &SpeakerGroup::getMaxHeight,
                &SpeakerGroup::setMaxHeight);
}

void setMinHeight(const Guard& guard, const std::string& text)
{
    setCompared(guard, [&] { return Str2NumVal::convStr2Dist(text); }, &SpeakerGroup::getMinHeight,
                &SpeakerGroup::setMinHeight);
}

void setTopCoord(const Guard& guard, bool flag)
{
    setCompared(guard, [&] { return flag; }, &SpeakerGroup::getTopCoord, &SpeakerGroup::setTopCoord);
}

void setManualDesign(const Guard& guard, bool flag)
{
    setCompared(guard, [&] { return flag; }, &SpeakerGroup::getManualDesign, &SpeakerGroup::setManualDesign);
}

void autoDesignArray(const Guard& guard)
{
    // There is no old value to compare a design with, so a run that does not throw always
    // replicates.
    changeReplicated([&] {
        guard()->autoDesignArray();
        return true;
    });
}

void setSubHeight(const Guard& guard, const std::string& text)
{
    changeReplicated([&] {
        SpeakerGroup* g = guard();
        const double h = Str2NumVal::convStr2Dist(text);
        // The text is parsed before this test, so bad text is refused for a flown group too, while
        // good text is ignored for it.
        if (g->riggingKind() != SpeakerGroup::RiggingKind::standing)
            return false;
        g->setSubHeight(h);
        return true;
    });
}

// The followers keep their sub height until the next replicating change of the stack.
void incSubHeight(const Guard& guard, double step)
{
    // The step is added to the present value as a number, and a negative step lowers it; no limit
    // is applied here.
    handled([&] {
        SpeakerGroup* g = guard();
        if (g->riggingKind() == SpeakerGroup::RiggingKind::standing)
            g->setSubHeight(g->getSubHeight() + step);
    });
}

// Cabinet selection and splay steps ----------------------------------------------------------

void selectSplayAng(const SpeakerOpsRow& row, const Guard& guard, int cabinetIndex)
{
    handled([&] {
        SpeakerGroup* g = guard();
        const int n = g->cabinetsSize();
        int i = cabinetIndex;
        // With 6 cabinets, -1 becomes 0 and 9 becomes 5. For an empty group the inner max keeps
        // the upper bound at 0, because std::clamp requires that it not lie below the lower one.
        if (row.clampsCabinetSelection)
            i = std::clamp(i, 0, std::max(n - 1, 0));
        else if (i < 0 || i >= n)
            throw UserInputE(row.selectDetail, row.selectMessage);
        g->selectCabinet(i);
    });
}

namespace {

constexpr double tiltStep = 0.25;

void stepSplay(const SpeakerOpsRow& row, const Guard& guard, int step)
{
    changeReplicated([&] {
        SpeakerGroup* g = guard();
        // The step goes to the cabinet chosen earlier through selectSplayAng, and with none chosen
        // the row's step refusal is thrown before anything changes.
        Cabinet* cabinet = g->selectedCabinet();
        if (cabinet == nullptr)
            throw UserInputE(row.stepDetail, row.stepMessage);
        // A flown array's top cabinet hangs from the grid: stepping it tilts the whole array, the
        // shown tilt (its sign reversed) by one step in the button's direction.
        if (!row.stack && cabinet->cabinetIndex == 0) {
            // Example: a tilt of -1.0 is shown as 1.0. One step up subtracts 0.25, giving -1.25,
            // shown as 1.25.
            g->setTilt(g->getTilt() - step * tiltStep);
            if (step < 0)
                refreshPanel();
        } else {
            // Lower cabinets of an array and all cabinets of a stack change their own splay angle,
            // leaving the group's tilt as it is.
            cabinet->increaseSplayAngle(step);
        }
        return true;
    });
}

} // namespace

void incSplayAng(const SpeakerOpsRow& row, const Guard& guard) { stepSplay(row, guard, +1); }
void decSplayAng(const SpeakerOpsRow& row, const Guard& guard) { stepSplay(row, guard, -1); }

std::string splayAngleText(const SpeakerOpsRow& row, SpeakerGroup& group, int i)
{
    Cabinet* cabinet = group.cabinetAt(i);
    if (cabinet == nullptr)
        return "";
    const int index = cabinet->getSplayAngleIndex();
    switch (row.listRule) {
    case SplayListRule::table: return label(row.listTable, index);
    case SplayListRule::topCabinetAngle:
        if (i == 0) {
            // The same range test as in label(), repeated because this branch reads the row's
            // numeric value and not its label.
            if (index < 0 || static_cast<std::size_t>(index) >= row.listTable.rows.size())
                return "";
            // With a row angle of 2.0 and a tilt of -1.5 the text shows 3.5, so tilting the array
            // moves this figure even though the cabinet's index stays the same.
            return NumVal2Str::convAng2Str(row.listTable.rows[static_cast<std::size_t>(index)].value - group.getTilt());
        }
        return label(row.listTable, index);
    case SplayListRule::placementMode: break;
    }
    return cabinet->getSplayAngleLit(-1);
}

void getSplayAngleList(const SpeakerOpsRow& row, std::vector<std::string>& splayAngles, int& selectedCabinet,
                       std::string& tilt)
{
    // A row that lists any group skips the class test, so the group may be of a class other than
    // the row's.
    SpeakerGroup* g = row.listsAnyGroup ? selected() : servedSelection(row);
    if (g == nullptr)
        return;
    for (int i = 0; i < g->cabinetsSize(); ++i)
        splayAngles.push_back(splayAngleText(row, *g, i));
    selectedCabinet = g->getSelectedCabinetIndex();
    tilt = NumVal2Str::convAng2Str(-g->getTilt());
}

// Panel read-outs -------------------------------------------------------------------------------

namespace {

void appendSplayAngles(const SpeakerOpsRow& row, SpeakerGroup& g, std::vector<std::string>& splayAngles)
{
    for (int i = 0; i < g.cabinetsSize(); ++i)
        splayAngles.push_back(splayAngleText(row, g, i));
}

} // namespace

void getSpkArrayListSel2D(const SpeakerOpsRow& row, bool& topCoord, std::string& x, std::string& z,
                          std::string* subHeight, std::string& bottomZ, std::string& tilt, std::string& maxHeight,
                          std::string& minHeight, bool& maxHeightOk, bool& minHeightOk, std::string& covStart,
                          std::string& covStop, bool& manualDesign, std::vector<std::string>& splayAngles,
                          int& selectedCabinet)
{
    SpeakerGroup* g = servedSelection(row);
    // This read-out answers only in a 2D venue and its 3D counterpart only otherwise, so at most
    // one of them fills the panel. The venue pointer needs no test, since a served group implies a
    // venue.
    if (g == nullptr || !venue->is2D)
        return;
    const double sub = g->getSubHeight();
    topCoord = g->getTopCoord();
    x = NumVal2Str::convDist2Str(g->getX());
    // For a stack the sub height is taken off and shown separately. A model height of 1.5 with a
    // sub height of 0.4 appears as 1.1 and 0.4.
    z = NumVal2Str::convDist2Str(row.stack ? g->getZ() - sub : g->getZ());
    if (row.stack && subHeight != nullptr)
        *subHeight = NumVal2Str::convDist2Str(sub);
    const double bottom = g->getBottomZ();
    bottomZ = NumVal2Str::convDist2Str(bottom);
    tilt = NumVal2Str::convAng2Str(-g->getTilt());
    maxHeight = NumVal2Str::convDist2Str(g->getMaxHeight());
    minHeight = NumVal2Str::convDist2Str(g->getMinHeight());
    covStart = NumVal2Str::convDist2Str(g->getCovStart());
    covStop = NumVal2Str::convDist2Str(g->getCovStop());
    manualDesign = g->getManualDesign();
    appendSplayAngles(row, *g, splayAngles);
    // Reaching a limit exactly still counts as within it: a top at 8.0 under a maximum of 8.0 is
    // accepted.
    maxHeightOk = !(g->getTopZ() > g->getMaxHeight());
    minHeightOk = !(bottom < g->getMinHeight());
    selectedCabinet = g->getSelectedCabinetIndex();
}

void getSpkArrayListSel3D(const SpeakerOpsRow& row, int& groupIndex, std::string& groupName, bool& topCoord,
                          std::string& x, std::string& y, std::string& z, std::string* subHeight,
                          std::string& bottomZ, std::string& tilt, std::string& rotation, std::string& maxHeight,
                          std::string& minHeight, bool& maxHeightOk, bool& minHeightOk, std::string& covStart,
                          std::string& covStop, bool& manualDesign, std::vector<std::string>& splayAngles,
                          bool& geometryLinked, std::string& geometryMaster)
{
    if (callBacks != nullptr)
        callBacks->riggingInfoCallBacks.updateFrame();
    // The selection is read after the frame callback, so a change made by the host's handler is
    // already seen here.
    SpeakerGroup* g = servedSelection(row);
    if (g == nullptr || venue->is2D)
        return;
    Speakers& s = *venue->speakers;
    const double sub = g->getSubHeight();
    groupIndex = s.getSelectedIndex();
    groupName = g->getName();
    topCoord = g->getTopCoord();
    x = NumVal2Str::convDist2Str(g->getX());
    y = NumVal2Str::convDist2Str(g->getY());
    z = NumVal2Str::convDist2Str(row.stack ? g->getZ() - sub : g->getZ());
    if (row.stack && subHeight != nullptr)
        *subHeight = NumVal2Str::convDist2Str(sub);
    const double bottom = g->getBottomZ();
    bottomZ = NumVal2Str::convDist2Str(bottom);
    tilt = NumVal2Str::convAng2Str(-g->getTilt());
    rotation = NumVal2Str::convAng2Str(g->getRotation());
    maxHeight = NumVal2Str::convDist2Str(g->getMaxHeight());
    minHeight = NumVal2Str::convDist2Str(g->getMinHeight());
    covStart = NumVal2Str::convDist2Str(g->getCovStart());
    covStop = NumVal2Str::convDist2Str(g->getCovStop());
    manualDesign = g->getManualDesign();
    appendSplayAngles(row, *g, splayAngles);
    maxHeightOk = !(g->getTopZ() > g->getMaxHeight());
    minHeightOk = !(bottom < g->getMinHeight());
    // The lookup finds the link group in which this group is a follower. Null means its geometry
    // is not linked, and the master's name is then cleared so that no earlier name stays on the
    // panel.
    LinkGroup<SpeakerGroup*>* followed = s.linkGrps.geometryLinks.findFollowingGroup(g);
    geometryLinked = followed != nullptr;
    geometryMaster = followed != nullptr && followed->getMaster() != nullptr ? followed->getMaster()->getName() : "";
}

void getSpkArrayMechParams(const SpeakerOpsRow& row, std::string& frontLinksLoad, std::string& frontLinksSF,
                           std::string& rearLinksLoad, std::string& rearLinksSF, std::string& frontPickPointLoad,
                           std::string& frontPickPointSF, std::string& rearPickPointLoad,
                           std::string& rearPickPointSF, bool& cogPositionOk, int& mechCode1, int& mechCode2,
                           int& mechCode3, int& mechCode4)
{
    const SpeakerGroup* g = servedSelection(row);
    const SpeakerArray* a = g != nullptr ? g->asSpeakerArray() : nullptr;
    // A group that is no flown array leaves all the outputs as the caller set them, so the caller
    // must give them starting values.
    if (a == nullptr)
        return;
    frontLinksLoad = NumVal2Str::convWeight2Str(a->getCabFrontLinksVal());
    frontLinksSF = NumVal2Str::convSafetyFactor2Str(a->getCabFrontLinksSF());
    rearLinksLoad = NumVal2Str::convWeight2Str(a->getCabRearLinksVal());
    rearLinksSF = NumVal2Str::convSafetyFactor2Str(a->getCabRearLinksSF());
    frontPickPointLoad = NumVal2Str::convWeight2Str(a->getGridFrontPickPointVal());
    frontPickPointSF = NumVal2Str::convSafetyFactor2Str(a->getGridFrontPickPointSF());
    rearPickPointLoad = NumVal2Str::convWeight2Str(a->getGridRearPickPointVal());
    rearPickPointSF = NumVal2Str::convSafetyFactor2Str(a->getGridRearPickPointSF());
    cogPositionOk = a->getCOGPositionOK();
    mechCode1 = mechCode2 = mechCode3 = mechCode4 = 3;
}

} // namespace speaker_ops
