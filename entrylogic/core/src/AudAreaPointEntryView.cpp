/*
 * Edits the corners of the selected polygon on behalf of the host. Every operation runs inside
 * handled and first passes the same gate, which refuses 2D projects and selections that are not a
 * polygon, with the texts of that operation. Only then are the corner or index checked and the
 * model changed. A changed coordinate is followed by a check of the polygon's planes.
 */
#include <entrylogic/AudAreaPointEntryView.h>
#include <entrylogic/Handled.h>

#include <modelcore/AudAreas.h>
#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>

namespace {

// The refusals of one operation, in the order they are checked.
struct PointRefusals {
    // Checked first, so it wins over noPolygon when both would apply.
    const char* in2D;
    // Covers both an empty selection and a selected rectangle.
    const char* noPolygon;
};

constexpr PointRefusals addRefusals{
    .in2D = "Complex audience area points can not be added when the program is in the 2D mode.",
    .noPolygon = "A complex audience area must be selected in order to add a point."};
constexpr PointRefusals removeRefusals{
    .in2D = "Complex audience area points can not be removed when the program is in the 2D mode.",
    .noPolygon = "A complex audience area must be selected in order to remove a point."};
// Also the coordinate setters'.
constexpr PointRefusals selectRefusals{
    .in2D = "A complex audience area point can not be selected when the program is in the 2D mode.",
    .noPolygon = "A complex audience area must be selected in order to select a point."};

const char* const noSelectedPoint = "A complex audience area point must be selected in order to remove a point.";

// The selected area as a polygon, after the 2D and selection checks.
ComplexAudArea& selectedPolygon(const PointRefusals& r)
{
    // Needs a loaded venue; the pointer is used unchecked.
    if (venue->is2D)
        throw UserInputE("", r.in2D);
    AudienceArea* area = venue->audAreas->selected;
    // The kind is asked before the cast, and a failed cast counts as no polygon.
    auto* polygon = area != nullptr && area->kind() == AudienceArea::Kind::complex ? dynamic_cast<ComplexAudArea*>(area) : nullptr;
    if (polygon == nullptr)
        throw UserInputE("", r.noPolygon);
    return *polygon;
}

// Shared by the three axes; the getter and setter must be of the same one, or the comparison would
// suppress the wrong writes.
void setCoordinate(const std::string& text, double (CAAPoint::*get)(), void (CAAPoint::*set)(double))
{
    handled([&] {
        ComplexAudArea& polygon = selectedPolygon(selectRefusals);
        CAAPoint* p = polygon.selectedPoint();
        if (p == nullptr)
            throw UserInputE("", noSelectedPoint);
        // Parsed after the corner is known, so a missing selection is reported before a bad text.
        const double value = Str2NumVal::convStr2Dist(text);
        if ((p->*get)() == value)
            return;
        (p->*set)(value);
        // Runs after the write so that it sees the new position; an unchanged value returns
        // earlier and skips it.
        polygon.checkPlanes();
    });
}

} // namespace

AudAreaPointEntryView::AudAreaPointEntryView() = default;
AudAreaPointEntryView::~AudAreaPointEntryView() = default;

void AudAreaPointEntryView::add()
{
    // The new corner's position is left to the polygon; nothing is passed in.
    handled([] { selectedPolygon(addRefusals).addPoint(); });
}

void AudAreaPointEntryView::deletePoint()
{
    handled([] {
        ComplexAudArea& polygon = selectedPolygon(removeRefusals);
        // Removal works on the selected corner, so there must be one before the count is looked
        // at.
        if (polygon.selectedPoint() == nullptr)
            throw UserInputE("", noSelectedPoint);
        // One corner is the limit, whatever the text says.
        if (polygon.pointsSize() <= 1)
            throw UserInputE("", "A complex audience area can not have less than 3 points.");
        polygon.removePoint();
    });
}

void AudAreaPointEntryView::select(int index)
{
    handled([index] {
        ComplexAudArea& polygon = selectedPolygon(selectRefusals);
        if (index < 0 || index >= polygon.pointsSize())
            throw UserInputE("", "A complex audience area point with sutch an index does not exist.");
        // Choosing the selected corner again does nothing.
        if (index != polygon.getSelectedPointIndex())
            polygon.selectPoint(index);
    });
}

void AudAreaPointEntryView::setX(std::string text) { setCoordinate(text, &CAAPoint::getX, &CAAPoint::setX); }
void AudAreaPointEntryView::setY(std::string text) { setCoordinate(text, &CAAPoint::getY, &CAAPoint::setY); }
void AudAreaPointEntryView::setZ(std::string text) { setCoordinate(text, &CAAPoint::getZ, &CAAPoint::setZ); }
