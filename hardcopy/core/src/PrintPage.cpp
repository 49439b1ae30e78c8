#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintPage.h>

#include <canvas/TBitmap.h>

PrintPageInterface::PrintPageInterface() = default;

PrintPageInterface::~PrintPageInterface() = default;

PrintPageGeneric::PrintPageGeneric()
{
    pageBitmap = new TBitmap();
}

PrintPageGeneric::~PrintPageGeneric()
{
    delete pageBitmap;
    pageBitmap = nullptr;
}

void PrintPageGeneric::preparePageBitmap(TBitmap& bitmap)
{
    // A bitmap with no pixels yet comes out of the sizing filled with the brush's white, nothing
    // of an older picture in it: it needs no second filling.
    const bool fresh = bitmap.Width() == 0 || bitmap.Height() == 0;
    bitmap.Canvas->Brush->Color = clWhite;
    bitmap.SetWidth(pageWidth);
    bitmap.SetHeight(pageHeight);
    TFont* font = bitmap.Canvas->Font;
    const int points = font->Size();
    font->PixelsPerInch = pageDpi;
    font->SetSize(points);
    if (pageInColour) {
        bitmap.SetPixelFormat(pf24bit);
    } else {
        // The canvas's 8-bit format is already the 256-grey palette (0 black, 255 white); there
        // is no palette object to build, hand over or release.
        bitmap.SetPixelFormat(pf8bit);
        bitmap.Dormant();
    }
    TCanvas* canvas = bitmap.Canvas;
    canvas->Pen->Color = clBlack;
    canvas->Brush->Color = clWhite;
    if (!fresh)
        canvas->FillRect(TRect(0, 0, pageWidth, pageHeight));
}

void PrintPageGeneric::drawPage()
{
    preparePageBitmap(*pageBitmap);
    border.targetBitmap = pageBitmap;
    border.setWidth(pageWidth);
    border.setHeight(pageHeight);
    border.setLeft(0);
    border.setTop(0);
}
