#pragma once

// A pixel position on a canvas; x grows to the right, y downwards.
struct TPoint {
    int X = 0;
    int Y = 0;

    TPoint() = default;
    TPoint(int x, int y) : X(x), Y(y) {}
    bool operator==(const TPoint&) const = default;
};

// A rectangle of pixels: Left and Top are inside it, Right and Bottom just outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    TRect() = default;
    TRect(int left, int top, int right, int bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}
    TRect(TPoint topLeft, TPoint bottomRight)
        : Left(topLeft.X), Top(topLeft.Y), Right(bottomRight.X), Bottom(bottomRight.Y)
    {
    }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
