/*
 * Keeps an element's frame and converts between its own coordinates and the canvas's by the origin
 * alone; width and height take no part.
 */
#include <glyphdraw/DiagramElementBase.h>

DiagramElementBase::~DiagramElementBase() = default;

void DiagramElementBase::setDELeft(int x) { deLeft = x; }
void DiagramElementBase::setDETop(int y) { deTop = y; }
void DiagramElementBase::setDEWidth(int w) { deWidth = w; }
void DiagramElementBase::setDEHeight(int h) { deHeight = h; }
void DiagramElementBase::drawDE() {}
// With deLeft 10, x 67 lands on canvas x 77.
int DiagramElementBase::xDE2Canv(int x) { return x + deLeft; }
int DiagramElementBase::yDE2Canv(int y) { return y + deTop; }
int DiagramElementBase::canv2XDE(int x) { return x - deLeft; }
int DiagramElementBase::canv2YDE(int y) { return y - deTop; }
