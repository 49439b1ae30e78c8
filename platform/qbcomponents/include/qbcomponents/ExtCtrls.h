#pragma once
// Panels and images.

#include <qbcomponents/Controls.h>

namespace qbc {

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A panel: a GtkFixed in an event box, which places its children in the panel's coordinates
// and cuts them at its edges. Its face is a GtkDrawingArea under the children, painted by
// PaintWindow: the colour, a one-pixel bevel and the caption centred.
class TPanel : public TWinControl {
public:
    static constexpr const char* StaticClassName = "TPanel";
    explicit TPanel(TComponent* AOwner);
    ~TPanel() override;
    const char* ClassName() const override { return StaticClassName; }

    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel Value);

    // The drawing area that PaintWindow paints.
    GtkWidget* SurfaceWidget() const { return FSurface; }

protected:
    // Runs for each paint request the toolkit sends the panel.
    virtual void PaintWindow(HDC DC);
    void ApplyBounds() override;

private:
    friend struct Glue;
    // What a paint request runs; a derived panel may add to PaintWindow here.
    virtual void PaintSurface(HDC DC) { PaintWindow(DC); }

    GtkWidget* FSurface;
    TPanelBevel FBevelOuter = bvRaised;
};

// A picture on a GtkImage, at its top-left corner or, with Stretch, scaled to the control's size
// pixel by pixel (no smoothing, so a transparent colour stays exact).
class TImage : public TControl {
public:
    static constexpr const char* StaticClassName = "TImage";
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    const char* ClassName() const override { return StaticClassName; }

    TPicture* Picture() { return &FPicture; }
    // Also handed to the picture's bitmap whenever the picture changes.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);

    // The toolkit image that shows the picture.
    GtkWidget* ImageWidget() const { return FImage; }

protected:
    void ApplyBounds() override;

private:
    friend struct Glue;
    void PictureChanged();
    void ShowPicture();

    GtkWidget* FImage;
    TPicture FPicture;
    bool FTransparent = false;
    bool FStretch = false;
    bool FPressed = false;
    bool FApplying = false;
};

} // namespace qbc
