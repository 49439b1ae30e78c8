/*
 * Applies the host's edits of audience areas to the model behind the global venue and hands the
 * selected area back as display text. Edits run inside handled and refuse by throwing UserInputE,
 * so their checks come before the first write; setters of the selected area write only a value
 * that differs from the stored one. The rectangle setters share one routine, each passing its own
 * constant descriptor. Reads run outside handled and leave their outputs as the caller set them
 * when there is nothing to show. Switching a plane in a 2D project also moves the first speaker
 * group's coverage start.
 */
#include <entrylogic/AudAreaEntryView.h>
#include <entrylogic/Handled.h>

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/DistanceLimit.h>
#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// Needs a venue with its area list; neither pointer is checked here.
AudAreas& areas() { return *venue->audAreas; }

// Runs just before a refusal is thrown, so the host is told to update its selection from the model
// although nothing there changed.
void refreshSelection() { callBacks->venueEntryCallBacks.audAreaCallBacks.updateAudAreaSel(); }

// The reference is never to a missing area: without a selection this throws, so edits call it
// inside handled and before they write.
AudienceArea& selectedArea()
{
    AudienceArea* a = areas().selected;
    if (a == nullptr)
        throw UserInputE("Atempting to set proprieties of an audience area while no audience area is selected.",
                         "No audience area is selected.");
    return *a;
}

// One geometry value of the selected rectangle as its setter reads, compares and stores it.
struct RectangleValue {
    // The refusal in a 2D project; null where 2D projects allow the value.
    const char* refusal2DDetail;
    // Read only when the detail text is set, so the two texts are given together or both left
    // null.
    const char* refusal2DUser;
    // Length and height use the positive-distance parser, rotation the angle parser, and the
    // coordinates and width the plain distance parser.
    double (*parse)(const std::string&);
    // The stored value is compared exactly with the parsed one, without a tolerance.
    double (AudienceArea::*get)();
    void (AudienceArea::*set)(double);
};

constexpr RectangleValue rectangleX{.refusal2DDetail = nullptr, .refusal2DUser = nullptr,
                                    .parse = &Str2NumVal::convStr2Dist, .get = &AudienceArea::getX,
                                    .set = &AudienceArea::setX};
constexpr RectangleValue rectangleY{
    .refusal2DDetail = "Atempting to change the Y coordinate of an audience area while the program is in the 2d mode.",
    .refusal2DUser = "Unable to change the Y coordinate of an audience area while the program is in 2D mode.",
    .parse = &Str2NumVal::convStr2Dist, .get = &AudienceArea::getY, .set = &AudienceArea::setY};
constexpr RectangleValue rectangleZ{.refusal2DDetail = nullptr, .refusal2DUser = nullptr,
                                    .parse = &Str2NumVal::convStr2Dist, .get = &AudienceArea::getZ,
                                    .set = &AudienceArea::setZ};
constexpr RectangleValue rectangleLength{.refusal2DDetail = nullptr, .refusal2DUser = nullptr,
                                         .parse = &Str2NumVal::convStr2PositiveDist,
                                         .get = &AudienceArea::getLength, .set = &AudienceArea::setLength};
constexpr RectangleValue rectangleHeight{.refusal2DDetail = nullptr, .refusal2DUser = nullptr,
                                         .parse = &Str2NumVal::convStr2PositiveDist,
                                         .get = &AudienceArea::getHeight, .set = &AudienceArea::setHeight};
// Signed, unlike length and height.
constexpr RectangleValue rectangleWidth{
    .refusal2DDetail = "Atempting to change the width of an audience area while the program is in the 2d mode.",
    .refusal2DUser = "Unable to change the width of an audience area while the program is in 2D mode.",
    .parse = &Str2NumVal::convStr2Dist, .get = &AudienceArea::getWidth, .set = &AudienceArea::setWidth};
constexpr RectangleValue rectangleRotation{
    .refusal2DDetail = "Atempting to change the rotation af an audience area while the program is in the 2d mode.",
    .refusal2DUser = "Unable to change the rotation of an audience area while the program is in 2D mode.",
    .parse = &Str2NumVal::convStr2Ang, .get = &AudienceArea::getRotAngle, .set = &AudienceArea::setRotAngle};

// The one path of all seven rectangle setters. The mode is checked first, then the selection, and
// the text is parsed last, so in a 2D project a new Y is refused for the mode even when nothing is
// selected or the text is no number.
void setRectangleValue(const RectangleValue& v, const std::string& text)
{
    handled([&] {
        // The detail pointer doubles as the flag: a null one lets the value through in 2D
        // projects.
        if (v.refusal2DDetail != nullptr && venue->is2D)
            throw UserInputE(v.refusal2DDetail, v.refusal2DUser);
        AudienceArea& area = selectedArea();
        // Parsed before the area is touched, so a parser that throws leaves the old value in
        // place.
        const double value = v.parse(text);
        // A polygon refuses the rectangle's accessors itself.
        if ((area.*v.get)() == value)
            return;
        (area.*v.set)(value);
    });
}

// The 2D planes are the model's own: none is added there.
void addArea(void (AudAreas::*add)())
{
    // The member pointer picks the kind of area; the 2D refusal is the same for both kinds.
    handled([add] {
        if (venue->is2D) {
            refreshSelection();
            throw UserInputE("", "There can not be created any audience area in the 2D mode.");
        }
        (areas().*add)();
    });
}

// Keeps the coverage start of a 2D design's first speaker group on a plane that is switched on:
// the group remembers a start for each of the three planes, and a plane without a usable one is
// covered from just inside its near end.
class CoverageStartHunt {
public:
    // Bounds the indexes used on planeCovStart and the walks over the area list below.
    static constexpr int planes = 3;

    // Keeps a reference, so the hunt must not outlive the group; setEnabled builds one on the
    // stack for a single switch.
    explicit CoverageStartHunt(SpeakerGroup& group) : g(group) {}

    // Asks the group afresh each time, because every setCovStart can change the answer.
    bool onPlane() const { return g.getCovStartPointInPlane(); }

    // NaN when the plane has none (or the index is no plane of the hunt).
    double remembered(int i) const
    {
        return i >= 0 && i < planes ? g.planeCovStart[i] : std::numeric_limits<double>::quiet_NaN();
    }
    // An index outside 0 to 2 is dropped without a word, which keeps the write inside the array.
    void remember(int i, double start)
    {
        if (i >= 0 && i < planes)
            g.planeCovStart[i] = start;
    }

    // A missing index, or one that holds no rectangle (only a file brings either), is skipped.
    void tryPlane(int i)
    {
        // A plane that is switched off is passed over too. That is how the hunt avoids the plane
        // just switched off, since setEnabled changes the flag first.
        AudienceArea* a = areas().at(i);
        if (a == nullptr || a->kind() != AudienceArea::Kind::simple || !a->getEnabled())
            return;
        // The remembered start is tried first and stays if it puts the group on a plane. Otherwise
        // the start is worked out from the area's X relative to the group's: an area at 10 and a
        // group at 2 give 8.0001, the small extra putting it past the edge. Both tries write to
        // the group, so the caller must keep the old start if it may need it.
        if (const double r = remembered(i); !std::isnan(r))
            g.setCovStart(r);
        // A start the project file could not hold is no start to cover from.
        if (const double start = a->getX() - g.getX() + 0.0001; !onPlane() && withinDistanceLimit(start))
            g.setCovStart(start);
    }

    // Remembers the start for the plane that went off, then looks for another plane. If the
    // current start still lies on a plane, the loop does not run and the start stays.
    void switchedOff(int i0)
    {
        // Saved before the hunt, because tryPlane overwrites the start even when it finds nothing.
        const double s0 = g.getCovStart();
        remember(i0, s0);
        // From i0 to the last plane, then once more from the first.
        bool wrapped = false;
        // With i0 = 1 and no usable plane the order is 1, 2, 0, 1, 2, and then the break: the
        // second time the index reaches the end, wrapped is already true. Without that flag the
        // loop would never end when every plane is off.
        for (int i = i0; !onPlane();) {
            tryPlane(i);
            if (++i >= planes) {
                if (wrapped)
                    break;
                i = 0;
                wrapped = true;
            }
        }
        // The hunt failed, so the last start it tried is undone.
        if (!onPlane())
            g.setCovStart(s0);
    }

    // Goes back to the plane's remembered start only if that is nearer than the current one: with
    // 3 remembered and 8 current the start becomes 3, with 9 remembered it stays at 8.
    void switchedOn(int i0)
    {
        // NaN compares false: a plane never switched off has nothing to go back to.
        if (remembered(i0) < g.getCovStart())
            g.setCovStart(remembered(i0));
        // Reached with work to do only if the start is still on no plane; the first of planes 0, 1
        // and 2 that takes it ends the loop.
        for (int i = 0; i < planes && !onPlane(); ++i)
            tryPlane(i);
    }

private:
    // Not owned; the group belongs to the venue's speakers.
    SpeakerGroup& g;
};

} // namespace

AudAreaEntryView::AudAreaEntryView() = default;
AudAreaEntryView::~AudAreaEntryView() = default;

void AudAreaEntryView::addSimple() { addArea(&AudAreas::addSimple); }
void AudAreaEntryView::addComplex() { addArea(&AudAreas::addComplex); }

void AudAreaEntryView::deleteArea()
{
    // The 2D refusal comes before the question, so the user is not asked to confirm something that
    // can not happen.
    handled([] {
        if (venue->is2D) {
            refreshSelection();
            throw UserInputE("", "There can not be deleted any audience area in the 2D mode.");
        }
        // Zero means the user declined and leaves the list as it is; any other answer removes the
        // area.
        if (callBacks->showOkCancelMessage("You are about to delete an audience area. \n\nDo you want to continue?") !=
            0)
            areas().remove();
    });
}

void AudAreaEntryView::select(int index)
{
    // Valid indexes run from 0 to size minus 1, so an empty list refuses every index.
    handled([index] {
        if (index < 0 || index >= areas().size()) {
            refreshSelection();
            throw UserInputE("While selecting an audience area, an impropper index has been suplied.",
                             "The selected audience area dose not exist.");
        }
        // Passed on even when the index is already the selected one, unlike the value setters.
        areas().select(index);
    });
}

void AudAreaEntryView::create2DDefaultPlanes() {}

void AudAreaEntryView::setX(std::string text) { setRectangleValue(rectangleX, text); }
void AudAreaEntryView::setY(std::string text) { setRectangleValue(rectangleY, text); }
void AudAreaEntryView::setZ(std::string text) { setRectangleValue(rectangleZ, text); }
void AudAreaEntryView::setLength(std::string text) { setRectangleValue(rectangleLength, text); }
void AudAreaEntryView::setHeight(std::string text) { setRectangleValue(rectangleHeight, text); }
void AudAreaEntryView::setWidth(std::string text) { setRectangleValue(rectangleWidth, text); }
void AudAreaEntryView::setRotationAng(std::string text) { setRectangleValue(rectangleRotation, text); }

// Type 0 is the custom offset and the only one that reads the text; for any other type the text is
// ignored, so it may be empty or no number.
void AudAreaEntryView::setEarHightPlaneOffset(int type, std::string offset)
{
    handled([&] {
        AudienceArea& area = selectedArea();
        int currentType = 0;
        double currentOffset = 0.0;
        if (type == 0) {
            const double value = convStr2Dist(offset);
            area.getEarHightPlaneOffset(currentType, currentOffset);
            // Both must match: going from type 1 to type 0 is written even when the offset number
            // is the same.
            if (currentType == 0 && currentOffset == value)
                return;
            area.setEarHightPlaneOffset(0, value);
            return;
        }
        // The model keeps the custom offset for the other types.
        area.getEarHightPlaneOffset(currentType, currentOffset);
        // The -1.0 only fills the parameter, and a type already in force is not written again.
        if (currentType != type)
            area.setEarHightPlaneOffset(type, -1.0);
    });
}

void AudAreaEntryView::setName(std::string name)
{
    // Any text is taken, an empty one or another area's name included.
    handled([&] {
        AudienceArea& area = selectedArea();
        if (area.getName() != name)
            area.setName(name);
    });
}

void AudAreaEntryView::setColor(unsigned int color)
{
    handled([color] {
        AudienceArea& area = selectedArea();
        if (area.getColor() != color)
            area.setColor(color);
    });
}

void AudAreaEntryView::setAreaHighligthing(bool on)
{
    // Concerns the whole list, so it needs no selected area.
    handled([on] { areas().setHighlighting(on); });
}

void AudAreaEntryView::setEnabled(bool enabled)
{
    handled([enabled] {
        AudienceArea& area = selectedArea();
        // More than a saving: a second switch-off would run switchedOff again and overwrite the
        // plane's remembered start with the one found on another plane.
        if (area.getEnabled() == enabled)
            return;
        // Must come before the hunt, which reads this flag to decide whether the plane can be
        // used.
        area.setEnabled(enabled);
        // Only a 2D project with at least one speaker group has a start to move; this also guards
        // the at(0) below.
        if (!venue->is2D || venue->speakers->size() == 0)
            return;
        // The selected index serves as the plane's number in the hunt.
        CoverageStartHunt hunt(*venue->speakers->at(0));
        if (enabled)
            hunt.switchedOn(areas().getSelectedIndex());
        else
            hunt.switchedOff(areas().getSelectedIndex());
    });
}

void AudAreaEntryView::getAudAreaList(std::vector<std::string>& names)
{
    // Resizing drops names left from a longer list, and an empty list leaves an empty vector.
    names.resize(static_cast<std::size_t>(areas().size()));
    for (int i = 0; i < areas().size(); ++i)
        names[static_cast<std::size_t>(i)] = areas().at(i)->getName();
}

// Nothing is written in a 3D project, so the caller's own values stand there.
void AudAreaEntryView::getAudAreaSel2D(int& index, bool& enabled, std::string& length, std::string& height,
                                       std::string& x, std::string& z, int& earPlaneType,
                                       std::string& earPlaneOffset)
{
    AudienceArea* area = areas().selected;
    // A polygon, which only a file can bring into a 2D project, has none of the plane's values.
    if (area == nullptr || !venue->is2D || area->kind() != AudienceArea::Kind::simple)
        return;
    index = areas().getSelectedIndex();
    enabled = area->getEnabled();
    length = convDist2Str(area->getLength());
    height = convDist2Str(area->getHeight());
    x = convDist2Str(area->getX());
    z = convDist2Str(area->getZ());
    double offset = 0.0;
    area->getEarHightPlaneOffset(earPlaneType, offset);
    earPlaneOffset = convDist2Str(offset);
}

// The counterpart for 3D projects. Name, color and ear plane are filled for either kind of area;
// after that a rectangle fills its seven texts and a polygon its three point lists.
void AudAreaEntryView::getAudAreaSel3D(int& index, std::string& name, int& earPlaneType, std::string& earPlaneOffset,
                                       int& kind, unsigned int& color, std::string& x, std::string& y, std::string& z,
                                       std::string& length, std::string& width, std::string& height,
                                       std::string& rotation, std::vector<std::string>& pointsX,
                                       std::vector<std::string>& pointsY, std::vector<std::string>& pointsZ,
                                       int& selectedPoint)
{
    AudienceArea* area = areas().selected;
    if (area == nullptr || venue->is2D)
        return;
    // The value a rectangle reports, as it has no points; a polygon overwrites it below.
    selectedPoint = 0;
    index = areas().getSelectedIndex();
    name = area->getName();
    double offset = 0.0;
    area->getEarHightPlaneOffset(earPlaneType, offset);
    earPlaneOffset = convDist2Str(offset);
    kind = area->whichType();
    color = area->getColor();
    if (area->kind() == AudienceArea::Kind::simple) {
        x = convDist2Str(area->getX());
        y = convDist2Str(area->getY());
        z = convDist2Str(area->getZ());
        length = convDist2Str(area->getLength());
        width = convDist2Str(area->getWidth());
        height = convDist2Str(area->getHeight());
        rotation = convAng2Str(area->getRotAngle());
        // The point lists stay as the caller passed them, so for a rectangle they tell nothing.
        return;
    }
    auto* polygon = dynamic_cast<ComplexAudArea*>(area);
    if (polygon == nullptr)
        return;
    selectedPoint = polygon->getSelectedPointIndex();
    // One count sizes all three lists, so entry i of each belongs to the same corner.
    const auto n = static_cast<std::size_t>(polygon->pointsSize());
    pointsX.resize(n);
    pointsY.resize(n);
    pointsZ.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        CAAPoint* p = polygon->pointAt(static_cast<int>(i));
        pointsX[i] = convDist2Str(p->getX());
        pointsY[i] = convDist2Str(p->getY());
        pointsZ[i] = convDist2Str(p->getZ());
    }
}

// The short form of the 3D read for one corner: it writes all four outputs or none.
void AudAreaEntryView::getAudAreaPointSel(int& index, std::string& x, std::string& y, std::string& z)
{
    AudienceArea* area = areas().selected;
    if (area == nullptr || venue->is2D || area->kind() != AudienceArea::Kind::complex)
        return;
    auto* polygon = dynamic_cast<ComplexAudArea*>(area);
    // A polygon without corners, which only a file can bring, has no selected one to show.
    CAAPoint* p = polygon != nullptr ? polygon->selectedPoint() : nullptr;
    if (p == nullptr)
        return;
    index = polygon->getSelectedPointIndex();
    x = convDist2Str(p->getX());
    y = convDist2Str(p->getY());
    z = convDist2Str(p->getZ());
}
