/*
 * Draws one sound level bar of an audience area below a 2D section, with an optional frequency
 * label at its left end. showSplGraph builds the bar's face on first use and afterwards only
 * renews its texture, while hideSplGraph takes it down. The label hangs on two of the bar's own
 * vertices, so it can exist only while the bar does and must go first.
 */
#include <modelcore/AudienceArea.h>

using Spl2DGraphBar = AudienceArea::Spl2DGraphBar;

namespace {

// The bars stand in the plane y = -2, in front of a 2D section.
constexpr double barPlaneY = -2.0;

void makePlainWhite(poly2d* f)
{
    f->setColor(1.0, 1.0, 1.0);
    f->setLighting(false);
    f->transparent = false;
}

} // namespace

Spl2DGraphBar::Spl2DGraphBar(int index, poly3d* areaBody) : index(index), areaBody(areaBody)
{
}

Spl2DGraphBar::~Spl2DGraphBar()
{
    hideSplGraph();
}

void Spl2DGraphBar::showSplGraph(SPLGraphTexture* t)
{
    // Missing input leaves a bar that is already shown as it was.
    if (t == nullptr || t->texture == nullptr || areaBody == nullptr)
        return;
    vertex* left = areaBody->vertexPool.getUnitAt(0);
    vertex* right = areaBody->vertexPool.getUnitAt(3);
    if (left == nullptr || right == nullptr)
        return;
    const double w = AudienceArea::splGraphWidth;
    const double d = AudienceArea::splGraphDist;
    const double o = AudienceArea::splGraphOffset;
    const double n = index;
    // Bars are stacked downwards by index. With w = 2, d = 1 and o = 0.5, bar 1 reaches from 3.5
    // to 5.5 below the area's corners, and bar 0 from 0.5 to 2.5.
    const double topDrop = n * (w + d) + o;
    const double bottomDrop = w + n * (w + d) + o;
    // The corners are placed only here, so a bar that is already shown does not follow an area
    // that moves. It has to be hidden and shown again.
    if (barFace == nullptr) {
        // The black line runs midway through the gap to the bar above, so bar 0 has none.
        // hideSplGraph leaves it in place, and the null check keeps a second one from being made.
        if (index > 0 && lineFace == nullptr) {
            lineLeft = createVertex(left->x, barPlaneY, left->z - topDrop + d / 2);
            lineRight = createVertex(right->x, barPlaneY, right->z - topDrop + d / 2);
            lineFace = createPoly2d();
            lineFace->attachVertex(lineLeft);
            lineFace->attachVertex(lineRight);
            lineFace->setColor(0.0, 0.0, 0.0);
            lineFace->setLighting(false);
            lineFace->transparent = false;
        }
        topLeft = createVertex(left->x, barPlaneY, left->z - topDrop);
        topRight = createVertex(right->x, barPlaneY, right->z - topDrop);
        bottomRight = createVertex(right->x, barPlaneY, right->z - bottomDrop);
        bottomLeft = createVertex(left->x, barPlaneY, left->z - bottomDrop);
        barFace = createPoly2d();
        barFace->attachVertex(topLeft);
        barFace->attachVertex(topRight);
        barFace->attachVertex(bottomRight);
        barFace->attachVertex(bottomLeft);
        makePlainWhite(barFace);
    }
    // Stands in for a point the texture does not have.
    const point2d none;
    const point2d& p0 = t->points.size() > 0 ? t->points[0] : none;
    const point2d& p1 = t->points.size() > 1 ? t->points[1] : none;
    barFace->setColor(1.0, 1.0, 1.0);
    barFace->alpha = 0.0f;
    barFace->textureId = t->texture->getID();
    barFace->textured = true;
    // The indexes follow the order in which the corners were attached: 0 and 3 are the left end, 1
    // and 2 the right.
    barFace->setTextureXY(0, p0.u, 1.0);
    barFace->setTextureXY(1, p1.u, 1.0);
    barFace->setTextureXY(2, p1.u, 0.0);
    barFace->setTextureXY(3, p0.u, 0.0);
}

void Spl2DGraphBar::hideSplGraph()
{
    // The label's face uses topLeft and bottomLeft, which are deleted below.
    hideFreqLabel();
    if (barFace == nullptr)
        return;
    deletePoly2d(barFace);
    barFace = nullptr;
    for (vertex** v : {&topLeft, &topRight, &bottomRight, &bottomLeft}) {
        deleteVertex(*v);
        *v = nullptr;
    }
}

void Spl2DGraphBar::showFreqLabel(Texture* label)
{
    // The label needs the bar's corners, and its height is a divisor below. A label of 200 by 50
    // on a bar 2 high becomes 8 wide.
    if (barFace == nullptr || label == nullptr || label->height <= 0)
        return;
    // As high as the bar, as wide as the label's proportions ask.
    const double labelWidth = label->width * AudienceArea::splGraphWidth / label->height;
    if (labelFace == nullptr) {
        labelOuterBottom = createVertex(bottomLeft->x - labelWidth, barPlaneY, bottomLeft->z);
        labelOuterTop = createVertex(topLeft->x - labelWidth, barPlaneY, topLeft->z);
        labelFace = createPoly2d();
        labelFace->attachVertex(labelOuterBottom);
        labelFace->attachVertex(labelOuterTop);
        labelFace->attachVertex(topLeft);
        labelFace->attachVertex(bottomLeft);
        makePlainWhite(labelFace);
    } else {
        // Only the outer corners move, as the inner two belong to the bar.
        labelOuterBottom->moveto(bottomLeft->x - labelWidth, barPlaneY, bottomLeft->z);
        labelOuterTop->moveto(topLeft->x - labelWidth, barPlaneY, topLeft->z);
    }
    labelTexture = label;
    labelFace->textureId = label->getID();
    labelFace->textured = true;
    labelFace->setTextureXY(0, 0.0, 0.0);
    labelFace->setTextureXY(1, 0.0, 1.0);
    labelFace->setTextureXY(2, 1.0, 1.0);
    labelFace->setTextureXY(3, 1.0, 0.0);
}

void Spl2DGraphBar::hideFreqLabel()
{
    if (labelFace == nullptr)
        return;
    // The two vertices shared with the bar stay, for hideSplGraph to delete.
    deletePoly2d(labelFace);
    labelFace = nullptr;
    deleteVertex(labelOuterTop);
    deleteVertex(labelOuterBottom);
    labelOuterTop = nullptr;
    labelOuterBottom = nullptr;
    labelTexture = nullptr;
}
