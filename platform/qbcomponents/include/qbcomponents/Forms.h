#pragma once
// Forms: the windows the controls are placed on.

#include <qbcomponents/Controls.h>

namespace qbc {

// A top-level window on a GtkWindow. Left and Top place it on the screen; Width and Height are
// its client area, which the window keeps (the user cannot resize it). Made hidden; closing it
// hides it and fires OnClose.
class TForm : public TWinControl {
public:
    static constexpr const char* StaticClassName = "TForm";
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    const char* ClassName() const override { return StaticClassName; }

    TNotifyEvent OnClose() const { return FOnClose; }
    void SetOnClose(TNotifyEvent Value) { FOnClose = std::move(Value); }

protected:
    void ApplyBounds() override;
    void CaptionChanged() override;

private:
    friend struct Glue;
    TNotifyEvent FOnClose;
};

} // namespace qbc
