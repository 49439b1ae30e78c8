#pragma once

#include <basetools/NumVal2Str.h>

#include <vector>

// A node of a rigging drawing: a shape placed in its parent (position, rotation, scaling), with an
// extent, a minimum size, its matrix from local units to bitmap pixels, the context it paints on
// and its child lists. Views are the roots; widgets (cabinets, grids, bars, arrays, stacks) are
// the inner nodes and leaves. Local units are metres for model geometry; a root's are pixels.
class ShapeBase : public NumVal2Str {
public:
    class Context;

    // A point or a size: x, then y.
    struct PointD {
        double x = 0.0;
        double y = 0.0;
    };

    // An extent: minimum x, maximum x, minimum y, maximum y.
    struct RectD {
        double minX = 0.0;
        double maxX = 0.0;
        double minY = 0.0;
        double maxY = 0.0;
    };

    // A colour: red, green and blue from 0 to 1.
    struct Colord {
        double red = 0.0;
        double green = 0.0;
        double blue = 0.0;
    };

    // A 3 × 3 matrix acting on columns (x, y, 1); element [r][c] is row r, column c.
    class TransformMatrix {
    public:
        double m[3][3] = {};

        // All elements 0.
        TransformMatrix() = default;

        TransformMatrix& operator/=(double d);
        friend TransformMatrix operator*(const TransformMatrix& a, const TransformMatrix& b);
        TransformMatrix transposed() const;
        // C[r][c] = (-1)^(r+c) × the minor of this matrix without row r and column c.
        TransformMatrix cofactors() const;
        // Transposed cofactors over the determinant. A singular matrix (zero or non-finite
        // determinant) has no inverse: every element of the result is then NaN, which the
        // drawing context recognises and draws nothing from.
        TransformMatrix inverse() const;
        // All elements 0 but the diagonal, which becomes d.
        TransformMatrix& setDiagonal(double d);
        // This matrix becomes the rotation by `radians`, the scaling by `s` or the translation by `t`.
        TransformMatrix& rotation(double radians);
        TransformMatrix& scaling(PointD s);
        TransformMatrix& translation(PointD t);
    };

    // The children of one kind: not owned, in attach order.
    class ChildrenListBase : public std::vector<ShapeBase*> {
    public:
        ShapeBase* owner = nullptr;
    };

    // A child list of one child type (a pointer to ShapeBase or a class derived from it).
    template <class T>
    class ChildrenList : public ChildrenListBase {
    public:
        // Appends the child unless the list holds it; the child's parent becomes the owner and its
        // subtree takes the owner's context. A null child, or one that holds the owner in its
        // subtree (the tree would become a loop that is laid out for ever), is not attached.
        virtual void attach(T child);
        // Removes the child if the list holds it; it becomes a root without context. A child the
        // list does not hold is left as it is.
        virtual void deatach(T child);
    };

    ShapeBase();
    virtual ~ShapeBase();
    ShapeBase(const ShapeBase&) = delete;
    ShapeBase& operator=(const ShapeBase&) = delete;

    virtual void setX(double x);
    virtual void setY(double y);
    // Degrees, kept in radians.
    virtual void setRotation(double degrees);
    virtual void setScaling(double sx, double sy);
    // Width and height of the bounds, never negative.
    virtual double getWidht();
    virtual double getHeight();
    virtual double getMinX();
    virtual double getMinY();
    virtual PointD getMinConstraints();
    // Pixel coordinates of a local point through the shape's matrix.
    virtual double getWorldX(double x, double y);
    virtual double getWorldY(double x, double y);

protected:
    virtual void doCalculateConstraints();
    virtual void doCalculateSizes();
    virtual void doDraw() = 0;

public:
    double getX() const { return x; }
    double getY() const { return y; }
    // Degrees.
    double getRotation() const;
    void getScaling(double& sx, double& sy) const;
    RectD getBounds() const { return bounds; }
    void setBounds(RectD b) { bounds = b; }
    Context* getContext() const { return context; }
    ShapeBase* getParent() const { return parent; }
    const TransformMatrix& getTransformationMatrix() const { return matrix; }

    // The context of the whole subtree.
    void setContext(Context* c);
    // Root: T × S × R; child: parent's matrix × T × S × R; then every child, in order.
    void calculateTransformationMatrix();
    // Children first, then the shape's own constraints.
    void calculateConstraints();
    // The shape's own sizes first, then the children.
    void calculateSizes();
    // On a root: lays the tree out (matrices, constraints, sizes, matrices), then paints the shape
    // and its subtree depth-first. On a child: paints with the last layout. A shape without a
    // context paints nothing itself.
    void draw();

protected:
    // Registers a child list of the derived shape: its owner becomes this shape, and its children
    // are laid out and drawn after those of the lists registered before.
    void registerChildrenList(ChildrenListBase& list);
    void setMinConstraints(PointD c) { minConstraints = c; }

private:
    template <class T>
    friend class ChildrenList;
    // This shape is `shape` or has it somewhere in its subtree.
    bool holds(const ShapeBase* shape) const;

    std::vector<ChildrenListBase*> childrenLists;
    RectD bounds;
    PointD minConstraints;
    ShapeBase* parent = nullptr;
    Context* context = nullptr;
    double x = 0.0;
    double y = 0.0;
    double rotation = 0.0;
    double scalingX = 1.0;
    double scalingY = 1.0;
    // The identity until the first layout, so an unlaid shape maps points unchanged.
    TransformMatrix matrix = TransformMatrix().setDiagonal(1.0);
};

template <class T>
void ShapeBase::ChildrenList<T>::attach(T child)
{
    ShapeBase* shape = child;
    if (shape == nullptr || owner == nullptr || shape->holds(owner))
        return;
    for (ShapeBase* held : *this)
        if (held == shape)
            return;
    push_back(shape);
    shape->parent = owner;
    shape->setContext(owner->context);
}

template <class T>
void ShapeBase::ChildrenList<T>::deatach(T child)
{
    ShapeBase* shape = child;
    for (auto it = begin(); it != end(); ++it)
        if (*it == shape) {
            erase(it);
            shape->parent = nullptr;
            shape->setContext(nullptr);
            return;
        }
}
