#pragma once
// The control base: what the controls use of the Windows class library's controls, each
// control standing on a GTK 3 widget that it owns.

#include <qbcomponents/Classes.h>
#include <qbcomponents/Graphics.h>

#include <functional>
#include <string>
#include <vector>

typedef struct _GtkWidget GtkWidget;

namespace qbc {

class TControl;
class TWinControl;
struct Glue;

// Width and height limits of a control, 0 meaning none. A limit set takes effect at once: the
// control is made to fit. A maximum below the minimum lowers the minimum, and the other way round.
class TSizeConstraints {
public:
    explicit TSizeConstraints(TControl* Control) : FControl(Control) {}
    int MinWidth() const { return FMinWidth; }
    int MaxWidth() const { return FMaxWidth; }
    int MinHeight() const { return FMinHeight; }
    int MaxHeight() const { return FMaxHeight; }
    void SetMinWidth(int Value);
    void SetMaxWidth(int Value);
    void SetMinHeight(int Value);
    void SetMaxHeight(int Value);

private:
    void Change();

    TControl* FControl;
    int FMinWidth = 0;
    int FMaxWidth = 0;
    int FMinHeight = 0;
    int FMaxHeight = 0;
};

// A control: a place in its parent (Left, Top, Width, Height in the parent's coordinates),
// visibility, colour, caption and font. The layout is the toolkit's own: the widget is put at
// that place in the parent's container with that size. Property setters that change nothing
// do nothing.
class TControl : public TComponent {
public:
    static constexpr const char* StaticClassName = "TControl";
    ~TControl() override;
    const char* ClassName() const override { return StaticClassName; }

    TWinControl* Parent() const { return FParent; }
    // Leaves the old parent's container for the new one's, at the same Left and Top.
    void SetParent(TWinControl* AParent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    // Sizes are held within the constraints (and at 0 or more); a new size runs Resize.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    TFont* Font() { return &FFont; }
    TSizeConstraints* Constraints() { return &FConstraints; }

    TNotifyEvent OnResize() const { return FOnResize; }
    void SetOnResize(TNotifyEvent Value) { FOnResize = std::move(Value); }
    TNotifyEvent OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }

    // Asks the toolkit to paint the control again at its next frame.
    virtual void Invalidate();
    virtual void Repaint();
    // The toolkit paints only at its frames, so there is nothing to bring forward here.
    virtual void Update();

    // The widget that stands for the control in its parent's container.
    GtkWidget* Widget() const { return FWidget; }
    // True from the start of the control's destruction: no event reaches it any more.
    bool Destroying() const { return FDestroying; }

    // The controls made and not yet deleted. A leak checker cannot see a leaked control: GTK's
    // signal tables keep it reachable; hosts and tests count instead.
    static int LiveCount();

protected:
    // Widget: a new widget (see MakeWidget), which the control owns from now on.
    TControl(TComponent* AOwner, GtkWidget* Widget);

    virtual void Resize();
    virtual void Click();
    virtual void CaptionChanged() { Invalidate(); }
    virtual void ColorChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    // Puts the widget at Left and Top of the parent's container with the size Width x Height.
    virtual void ApplyBounds();

    // Connects a toolkit signal to a handler of this control; it is cut when the control goes.
    void ConnectSignal(void* Instance, const char* Signal, void (*Handler)(), bool After = false);
    // Marks the control as going and cuts its signals; every destructor that touches the toolkit
    // calls it first.
    void BeginDestruction();

private:
    friend class TWinControl;
    friend class TSizeConstraints;
    friend struct Glue;
    void ConstraintsChanged() { SetBounds(FLeft, FTop, FWidth, FHeight); }

    GtkWidget* FWidget;
    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FVisible = true;
    bool FDestroying = false;
    // Set while the widget leaves its container: the focus it loses then is no exit.
    bool FDetaching = false;
    TColor FColor = clBtnFace;
    std::string FCaption;
    TFont FFont;
    TSizeConstraints FConstraints{this};
    TNotifyEvent FOnResize;
    TNotifyEvent FOnClick;
    std::vector<std::pair<void*, unsigned long>> FSignals;
};

// Key handler: Key is the character typed; set to 0 it is swallowed.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// A control that holds others in its own coordinates and may take the keyboard focus. Deleting
// it deletes the controls it holds.
class TWinControl : public TControl {
public:
    static constexpr const char* StaticClassName = "TWinControl";
    ~TWinControl() override;
    const char* ClassName() const override { return StaticClassName; }

    // AControl becomes a child of this control; one it already holds stays as it is.
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    int ControlCount() const { return static_cast<int>(FControls.size()); }
    // Throws EComponentError outside 0 .. ControlCount() - 1.
    TControl* Controls(int Index) const;

    // Moves the focus of its window here; does nothing for a control that cannot take it.
    void SetFocus();
    // The control holds the focus of its window (whether or not that window is active).
    bool Focused() const;

    TKeyPressEvent OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(TKeyPressEvent Value) { FOnKeyPress = std::move(Value); }
    TNotifyEvent OnExit() const { return FOnExit; }
    void SetOnExit(TNotifyEvent Value) { FOnExit = std::move(Value); }

    // The container the children are put in, and the widget that takes the focus; either may be
    // null.
    GtkWidget* ContainerWidget() const { return FContainer; }
    GtkWidget* FocusWidget() const { return FFocusWidget; }

    // Runs for a character typed into the control: fires OnKeyPress.
    virtual void KeyPress(char& Key);
    // Runs when the focus moves from this control to another of the same window: fires OnExit.
    virtual void DoExit();

protected:
    TWinControl(TComponent* AOwner, GtkWidget* Widget);
    // The derived control names, once, the GtkFixed inside its widget that holds the children
    // and the widget that takes the focus and the keys.
    void AttachContainer(GtkWidget* Container);
    void AttachFocusWidget(GtkWidget* FocusWidget);

private:
    friend class TControl;
    friend struct Glue;

    GtkWidget* FContainer = nullptr;
    GtkWidget* FFocusWidget = nullptr;
    std::vector<TControl*> FControls;
    TKeyPressEvent FOnKeyPress;
    TNotifyEvent FOnExit;
};

// Throws EComponentError unless GTK has been initialised on a display: GTK ends the process
// when a widget is made before that.
void RequireToolkit();

} // namespace qbc
