#pragma once
// The OpenGL panel.

#include <qbcomponents/ExtCtrls.h>

#include <cstdint>
#include <functional>

// A picture an OpenGL surface has shown: Height rows of Width RGBA pixels, top row first.
struct TOglFrame {
    const std::uint8_t* Rgba = nullptr;
    int Width = 0;
    int Height = 0;
};
// Where the panel finds the frame to show; asked at every paint.
using TOglFrameSource = std::function<TOglFrame()>;

// A panel whose painting is its OnPaint handler's alone: no colour, bevel or caption, and it
// never asks to be painted itself; only the toolkit's paint requests run OnPaint. The OpenGL
// surface of a host here is an off-screen frame: after OnPaint the panel shows the frame source's
// picture 1:1 at its top-left corner, as a buffer swap onto a window would.
class TOglPanel : public qbc::TPanel {
public:
    static constexpr const char* StaticClassName = "TOglPanel";
    explicit TOglPanel(qbc::TComponent* AOwner);
    const char* ClassName() const override { return StaticClassName; }

    qbc::TNotifyEvent OnPaint() const { return FOnPaint; }
    void SetOnPaint(qbc::TNotifyEvent Value) { FOnPaint = std::move(Value); }
    // Empty for none: then nothing is shown after OnPaint.
    void SetFrameSource(TOglFrameSource Source) { FFrameSource = std::move(Source); }

    void Invalidate() override;
    void Repaint() override;
    void Update() override;

protected:
    // Runs OnPaint when it is assigned; the drawing surface is not handed on.
    void PaintWindow(qbc::HDC DC) override;

private:
    void PaintSurface(qbc::HDC DC) override;
    void ShowFrame(qbc::HDC DC);

    qbc::TNotifyEvent FOnPaint;
    TOglFrameSource FFrameSource;
};

namespace Oglpanel {
// Puts TOglPanel on the palette page "QBComponents".
void Register();
} // namespace Oglpanel
