/*
 * Keeps a tree of shapes, their local placement and the 3 × 3 matrices that carry local points to
 * pixels. Setters only store values; a draw on the root turns them into matrices, collects
 * constraints from the leaves up, hands out sizes from the root down, rebuilds the matrices and
 * then paints. The getWorld functions read the matrix left by the last such pass. Points are
 * column vectors, so in a product the rightmost matrix acts first.
 */
#include <glyphdraw/ShapeBase.h>

#include <cmath>
#include <limits>
#include <numbers>

// Matrix --------------------------------------------------------------------------------------

ShapeBase::TransformMatrix& ShapeBase::TransformMatrix::operator/=(double d)
{
    for (auto& row : m)
        for (double& e : row)
            e /= d;
    return *this;
}

ShapeBase::TransformMatrix operator*(const ShapeBase::TransformMatrix& a, const ShapeBase::TransformMatrix& b)
{
    ShapeBase::TransformMatrix c;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            c.m[r][k] = a.m[r][0] * b.m[0][k] + a.m[r][1] * b.m[1][k] + a.m[r][2] * b.m[2][k];
    return c;
}

ShapeBase::TransformMatrix ShapeBase::TransformMatrix::transposed() const
{
    TransformMatrix c;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            c.m[r][k] = m[k][r];
    return c;
}

ShapeBase::TransformMatrix ShapeBase::TransformMatrix::cofactors() const
{
    TransformMatrix c;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            // The rows and columns left when row r and column k are struck out, in order.
            const int r0 = r == 0 ? 1 : 0, r1 = r == 2 ? 1 : 2;
            const int k0 = k == 0 ? 1 : 0, k1 = k == 2 ? 1 : 2;
            // For r = 1, k = 0 the rows 0, 2 and the columns 1, 2 remain; r + k is odd, so m01 ·
            // m22 − m02 · m21 is negated.
            const double minor = m[r0][k0] * m[r1][k1] - m[r0][k1] * m[r1][k0];
            c.m[r][k] = (r + k) % 2 == 0 ? minor : -minor;
        }
    return c;
}

ShapeBase::TransformMatrix ShapeBase::TransformMatrix::inverse() const
{
    const TransformMatrix c = cofactors();
    // Expanding along the top row lets the cofactors serve for the determinant as well as for the
    // transposed matrix that it divides.
    const double det = m[0][0] * c.m[0][0] + m[0][1] * c.m[0][1] + m[0][2] * c.m[0][2];
    TransformMatrix n = c.transposed();
    // A singular matrix gives NaN in each element instead of an exception; getTextSize relies on
    // this and tests its result with isfinite.
    if (det == 0.0 || !std::isfinite(det)) {
        for (auto& row : n.m)
            for (double& e : row)
                e = std::numeric_limits<double>::quiet_NaN();
        return n;
    }
    n /= det;
    return n;
}

ShapeBase::TransformMatrix& ShapeBase::TransformMatrix::setDiagonal(double d)
{
    for (auto& row : m)
        for (double& e : row)
            e = 0.0;
    m[0][0] = m[1][1] = m[2][2] = d;
    return *this;
}

ShapeBase::TransformMatrix& ShapeBase::TransformMatrix::rotation(double radians)
{
    // Like scaling and translation, this replaces the whole matrix; transformations are combined
    // by multiplying separate matrices.
    setDiagonal(1.0);
    m[0][0] = std::cos(radians);
    m[0][1] = -std::sin(radians);
    m[1][0] = std::sin(radians);
    m[1][1] = std::cos(radians);
    return *this;
}

ShapeBase::TransformMatrix& ShapeBase::TransformMatrix::scaling(PointD s)
{
    setDiagonal(1.0);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return *this;
}

ShapeBase::TransformMatrix& ShapeBase::TransformMatrix::translation(PointD t)
{
    setDiagonal(1.0);
    m[0][2] = t.x;
    m[1][2] = t.y;
    return *this;
}

// Shape ---------------------------------------------------------------------------------------

ShapeBase::ShapeBase() = default;

ShapeBase::~ShapeBase() = default;

void ShapeBase::setX(double v) { x = v; }

void ShapeBase::setY(double v) { y = v; }

// Taken in degrees but kept in radians, as TransformMatrix::rotation needs them: 90 is stored as
// about 1.5708, and getRotation converts back.
void ShapeBase::setRotation(double degrees) { rotation = degrees * std::numbers::pi * (1.0 / 180.0); }

void ShapeBase::setScaling(double sx, double sy)
{
    scalingX = sx;
    scalingY = sy;
}

double ShapeBase::getWidht() { return std::abs(bounds.maxX - bounds.minX); }

double ShapeBase::getHeight() { return std::abs(bounds.maxY - bounds.minY); }

double ShapeBase::getMinX() { return bounds.minX; }

double ShapeBase::getMinY() { return bounds.minY; }

ShapeBase::PointD ShapeBase::getMinConstraints() { return minConstraints; }

double ShapeBase::getWorldX(double px, double py)
{
    // Matrices composed of translation, scaling and rotation have the bottom row 0 0 1, so w is 1
    // for them.
    const double w = matrix.m[2][0] * px + matrix.m[2][1] * py + matrix.m[2][2];
    return (matrix.m[0][0] * px + matrix.m[0][1] * py + matrix.m[0][2]) / w;
}

double ShapeBase::getWorldY(double px, double py)
{
    const double w = matrix.m[2][0] * px + matrix.m[2][1] * py + matrix.m[2][2];
    return (matrix.m[1][0] * px + matrix.m[1][1] * py + matrix.m[1][2]) / w;
}

void ShapeBase::doCalculateConstraints() {}

void ShapeBase::doCalculateSizes() {}

double ShapeBase::getRotation() const { return rotation * 180.0 * (1.0 / std::numbers::pi); }

void ShapeBase::getScaling(double& sx, double& sy) const
{
    sx = scalingX;
    sy = scalingY;
}

void ShapeBase::setContext(Context* c)
{
    context = c;
    for (ChildrenListBase* list : childrenLists)
        for (ShapeBase* child : *list)
            child->setContext(c);
}

void ShapeBase::calculateTransformationMatrix()
{
    TransformMatrix t, s, r;
    t.translation({x, y});
    s.scaling({scalingX, scalingY});
    r.rotation(rotation);
    // A point is rotated, then scaled, then moved: with rotation 90°, scaling (2, 2) and x = 10,
    // the local point (1, 0) goes to (0, 1), (0, 2) and (10, 2). The parent's matrix is read as it
    // stands, so it must be current before the children are visited.
    matrix = parent != nullptr ? parent->matrix * t * s * r : t * s * r;
    for (ChildrenListBase* list : childrenLists)
        for (ShapeBase* child : *list)
            child->calculateTransformationMatrix();
}

void ShapeBase::calculateConstraints()
{
    // Children go first, so that a parent can build its own constraints from theirs.
    for (ChildrenListBase* list : childrenLists)
        for (ShapeBase* child : *list)
            child->calculateConstraints();
    doCalculateConstraints();
}

void ShapeBase::calculateSizes()
{
    // The parent goes first, so it can place, scale, attach or detach its children before the loop
    // over them starts.
    doCalculateSizes();
    for (ChildrenListBase* list : childrenLists)
        for (ShapeBase* child : *list)
            child->calculateSizes();
}

void ShapeBase::draw()
{
    // Only the root runs the layout. The first matrix pass gives the constraint code, such as text
    // measuring, a matrix to work with; the second takes in the positions and scalings that
    // calculateSizes has changed.
    if (parent == nullptr) {
        calculateTransformationMatrix();
        calculateConstraints();
        calculateSizes();
        calculateTransformationMatrix();
    }
    if (context != nullptr)
        doDraw();
    // By index: a shape that attaches or detaches during its drawing must not leave a dangling
    // iterator behind (the change shows from the next picture on).
    for (std::size_t l = 0; l < childrenLists.size(); ++l)
        for (std::size_t i = 0; i < childrenLists[l]->size(); ++i)
            (*childrenLists[l])[i]->draw();
}

void ShapeBase::registerChildrenList(ChildrenListBase& list)
{
    // Only the address is kept, so the list must live as long as it is registered. Lists are drawn
    // in the order of registration, later ones on top.
    list.owner = this;
    childrenLists.push_back(&list);
}

bool ShapeBase::holds(const ShapeBase* shape) const
{
    // A shape holds itself; below that the whole subtree is searched, not just the direct
    // children.
    if (shape == this)
        return true;
    for (const ChildrenListBase* list : childrenLists)
        for (const ShapeBase* child : *list)
            if (child->holds(shape))
                return true;
    return false;
}
