#pragma once
// The whole drawing layer: bitmaps, canvases, pens, brushes, fonts, colours, rectangles, the
// recording of drawing calls and the number formats of labels.

#include <canvas/BitmapResources.h>
#include <canvas/CanvasE.h>
#include <canvas/CanvasOp.h>
#include <canvas/FloatToStr.h>
#include <canvas/TBitmap.h>
#include <canvas/TBrush.h>
#include <canvas/TCanvas.h>
#include <canvas/TColor.h>
#include <canvas/TFont.h>
#include <canvas/TPen.h>
#include <canvas/TRect.h>
#include <canvas/TStream.h>
#include <canvas/TextFit.h>
