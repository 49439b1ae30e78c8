/*
 * Pairs a control object with one GTK widget and keeps the two in step. A setter stores the new
 * value, returns early when nothing changed, and then pushes it to the widget through a hook such
 * as ApplyBounds or CaptionChanged. In the other direction, toolkit signals connected by
 * ConnectSignal reach the Glue handlers, which call back into the control. Parents hold children
 * both in FControls and in a GtkFixed container, and InsertControl and RemoveControl change the
 * two together. Teardown starts with BeginDestruction, so that no signal reaches an object that is
 * partly gone.
 */
#include <qbcomponents/Controls.h>
#include <qbcomponents/Dialogs.h>

#include "Glue.h"
#include "Toolkit.h"

#include <algorithm>
#include <exception>
#include <string>

// A GtkFixed that asks for no size of its own: its parent's size request alone sets it.
extern "C" {
// GObject treats a pointer to the derived struct as a pointer to its parent, so the parent must
// stay the first member here and in the class struct.
struct QbcFixed {
    GtkFixed parent;
};
struct QbcFixedClass {
    GtkFixedClass parent_class;
};
}

// The macro generates qbc_fixed_get_type() and expects qbc_fixed_class_init and qbc_fixed_init
// under exactly these names.
G_DEFINE_TYPE(QbcFixed, qbc_fixed, GTK_TYPE_FIXED)

static void qbc_fixed_no_size(GtkWidget*, gint* minimum, gint* natural)
{
    *minimum = 0;
    *natural = 0;
}

// A stock GtkFixed asks for room up to the far edge of its children: a child 100 wide at x 150
// would push a parent 185 wide to 250. With both overrides it does not.
static void qbc_fixed_class_init(QbcFixedClass* klass)
{
    GTK_WIDGET_CLASS(klass)->get_preferred_width = qbc_fixed_no_size;
    GTK_WIDGET_CLASS(klass)->get_preferred_height = qbc_fixed_no_size;
}

static void qbc_fixed_init(QbcFixed*) {}

namespace qbc {

namespace detail {

GtkWidget* NewFixed()
{
    return GTK_WIDGET(g_object_new(qbc_fixed_get_type(), nullptr));
}

// Red sits in the lowest byte: a resolved colour of 0x0080FF gives red 255/255, green 128/255 and
// blue 0.
void SetSourceColor(cairo_t* cr, TColor color)
{
    const TColor c = ColorToRGB(color);
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

namespace {
// Set while an error box is on screen and cleared by its "destroy" signal. It is a marker only and
// holds no reference.
GtkWidget* openEscapedBox = nullptr;
}

// At most one box is open at a time, and messages arriving meanwhile are dropped. Otherwise a draw
// handler that fails on each redraw would pile up boxes.
void ShowEscaped(const char* message) noexcept
{
    if (openEscapedBox != nullptr)
        return;
    try {
        openEscapedBox = ShowMessageBox(message, mtError, TMsgDlgButtons{mbOK});
        if (openEscapedBox != nullptr)
            g_signal_connect(openEscapedBox, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) { openEscapedBox = nullptr; }),
                             nullptr);
    } catch (...) {
        // Nothing more can be told: the error box itself could not be made.
    }
}

// Call this from inside a catch block only: the bare throw rethrows the exception in flight, and
// with none in flight the program terminates.
void ShowEscapedCurrent() noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        ShowEscaped(e.what());
    } catch (...) {
        ShowEscaped("An unexpected error occurred.");
    }
}

} // namespace detail

void RequireToolkit()
{
    if (gdk_display_get_default() == nullptr)
        throw EComponentError("a control needs GTK initialised on a display (gtk_init_check) before it is made");
}

// Size constraints --------------------------------------------------------------------------

void TSizeConstraints::SetMinWidth(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FMinWidth)
        return;
    FMinWidth = Value;
    // Zero means no limit. The value set last wins: with a maximum of 100, a minimum of 150 moves
    // the maximum to 150 too. Both fields agree before Change() tells the control.
    if (FMaxWidth > 0 && Value > FMaxWidth)
        FMaxWidth = Value;
    Change();
}

void TSizeConstraints::SetMaxWidth(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FMaxWidth)
        return;
    FMaxWidth = Value;
    // The same rule the other way round: a maximum of 80 under a minimum of 120 makes both 80. A
    // maximum of 0 lifts the limit and leaves the minimum alone.
    if (Value > 0 && Value < FMinWidth)
        FMinWidth = Value;
    Change();
}

void TSizeConstraints::SetMinHeight(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FMinHeight)
        return;
    FMinHeight = Value;
    if (FMaxHeight > 0 && Value > FMaxHeight)
        FMaxHeight = Value;
    Change();
}

void TSizeConstraints::SetMaxHeight(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FMaxHeight)
        return;
    FMaxHeight = Value;
    if (Value > 0 && Value < FMinHeight)
        FMinHeight = Value;
    Change();
}

void TSizeConstraints::Change()
{
    FControl->ConstraintsChanged();
}

// Controls ----------------------------------------------------------------------------------

namespace {
// Raised in the constructor and lowered as the destructor's last step, so a control still counts
// while it is being torn down.
int liveControls = 0;
}

int TControl::LiveCount()
{
    return liveControls;
}

TControl::TControl(TComponent* AOwner, GtkWidget* Widget) : TComponent(AOwner), FWidget(Widget)
{
    ++liveControls;
    // The control holds a reference of its own, so FWidget stays valid while it moves between
    // containers and even after the toolkit has destroyed it. The destructor's unref pairs with
    // this.
    g_object_ref_sink(FWidget);
    gtk_widget_set_size_request(FWidget, 0, 0);
    // Controls are made visible, windows hidden (a shown window would be mapped at once).
    if (GTK_IS_WINDOW(FWidget))
        FVisible = false;
    else
        gtk_widget_show(FWidget);
    FFont.OnChange = [this] { FontChanged(); };
}

// The order matters: signals go first, so that the removal and the destroy below cannot call back
// into this object, and the parent lets go while the widget still exists. The destroy makes the
// toolkit drop its own references, then ours goes.
TControl::~TControl()
{
    BeginDestruction();
    if (FParent != nullptr)
        FParent->RemoveControl(this);
    gtk_widget_destroy(FWidget);
    g_object_unref(FWidget);
    --liveControls;
}

// Runs more than once per object. Derived destructors call it first, because their members are
// gone by the time the base destructor runs; later calls find the list empty.
void TControl::BeginDestruction()
{
    FDestroying = true;
    for (const auto& [instance, id] : FSignals) {
        // Handlers may have gone already when the toolkit destroyed the widget, and disconnecting
        // such an id would draw a GLib warning.
        if (g_signal_handler_is_connected(instance, id))
            g_signal_handler_disconnect(instance, id);
    }
    FSignals.clear();
}

// The handler receives this TControl pointer as its data and casts it straight to a derived class,
// so TControl must stay at the start of those classes.
void TControl::ConnectSignal(void* Instance, const char* Signal, void (*Handler)(), bool After)
{
    const gulong id = g_signal_connect_data(Instance, Signal, Handler, this, nullptr, After ? G_CONNECT_AFTER : GConnectFlags(0));
    FSignals.emplace_back(Instance, id);
}

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == FParent)
        return;
    // In the else branch FParent cannot be null, since two null parents count as equal and
    // returned above.
    if (AParent != nullptr)
        AParent->InsertControl(this);
    else
        FParent->RemoveControl(this);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The maximum is applied before the minimum, so the minimum would win a conflict. With limits
    // 50 and 200, 300 becomes 200 and 20 becomes 50; without limits, -5 becomes 0.
    auto limit = [](int v, int lo, int hi) {
        if (hi > 0)
            v = std::min(v, hi);
        if (lo > 0)
            v = std::max(v, lo);
        return std::max(v, 0);
    };
    AWidth = limit(AWidth, FConstraints.MinWidth(), FConstraints.MaxWidth());
    AHeight = limit(AHeight, FConstraints.MinHeight(), FConstraints.MaxHeight());
    // The comparison uses the limited sizes, so a request that is cut back to the present bounds
    // does nothing.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    // Must be worked out before the fields are overwritten. A move alone does not call Resize.
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    ApplyBounds();
    Invalidate();
    if (sized && !FDestroying)
        Resize();
}

// gtk_fixed_move needs the widget to be in the container already, which is why InsertControl puts
// it there before calling this.
void TControl::ApplyBounds()
{
    if (FParent != nullptr && FParent->FContainer != nullptr)
        gtk_fixed_move(GTK_FIXED(FParent->FContainer), FWidget, FLeft, FTop);
    gtk_widget_set_size_request(FWidget, FWidth, FHeight);
}

void TControl::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    if (Value)
        gtk_widget_show(FWidget);
    else
        gtk_widget_hide(FWidget);
}

void TControl::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    ColorChanged();
}

void TControl::SetCaption(const std::string& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    CaptionChanged();
}

void TControl::Invalidate()
{
    gtk_widget_queue_draw(FWidget);
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

// Empty here, so a Repaint that reaches this version only queues the drawing for the main loop.
void TControl::Update() {}

void TControl::Resize()
{
    if (FOnResize)
        FOnResize(this);
}

void TControl::Click()
{
    if (FOnClick)
        FOnClick(this);
}

// Windowed controls -------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner, GtkWidget* Widget) : TControl(AOwner, Widget) {}

// Each child's destructor calls RemoveControl on this parent, which shortens FControls and so ends
// the loop. This must happen here, while FControls and the container still exist.
TWinControl::~TWinControl()
{
    BeginDestruction();
    while (!FControls.empty())
        delete FControls.back();
}

void TWinControl::AttachContainer(GtkWidget* Container)
{
    FContainer = Container;
}

// The focus widget may differ from the control's own widget. These handlers run before the
// toolkit's default ones, so KeyPress sees a key before it is typed.
void TWinControl::AttachFocusWidget(GtkWidget* FocusWidget)
{
    FFocusWidget = FocusWidget;
    gtk_widget_set_can_focus(FocusWidget, TRUE);
    ConnectSignal(FocusWidget, "key-press-event", G_CALLBACK(Glue::KeyPressed));
    ConnectSignal(FocusWidget, "focus-out-event", G_CALLBACK(Glue::FocusOut));
}

// All checks come before the first change, so a refused insert leaves the control with its old
// parent.
void TWinControl::InsertControl(TControl* AControl)
{
    if (AControl == nullptr || AControl->FParent == this)
        return;
    if (AControl == this)
        throw EComponentError("a control cannot hold itself");
    if (FContainer == nullptr)
        throw EComponentError(std::string(ClassName()) + " cannot hold controls");
    // Walks up from this control to the top. If A holds B, putting A into B visits B, then A, and
    // throws; otherwise the parent chain would become a loop.
    for (TWinControl* p = this; p != nullptr; p = p->FParent) {
        if (p == AControl)
            throw EComponentError("a control cannot hold one of its own parents");
    }
    // A GTK widget can have one parent only, so the old one must release it before gtk_fixed_put.
    if (AControl->FParent != nullptr)
        AControl->FParent->RemoveControl(AControl);
    FControls.push_back(AControl);
    AControl->FParent = this;
    gtk_fixed_put(GTK_FIXED(FContainer), AControl->FWidget, AControl->FLeft, AControl->FTop);
    AControl->ApplyBounds();
}

void TWinControl::RemoveControl(TControl* AControl)
{
    if (AControl == nullptr || AControl->FParent != this)
        return;
    FControls.erase(std::remove(FControls.begin(), FControls.end(), AControl), FControls.end());
    AControl->FParent = nullptr;
    // Taking a focused widget out of its container can emit focus-out during the call. The flag
    // lets FocusOut tell this from the user leaving, so no exit is reported.
    AControl->FDetaching = true;
    gtk_container_remove(GTK_CONTAINER(FContainer), AControl->FWidget);
    AControl->FDetaching = false;
}

TControl* TWinControl::Controls(int Index) const
{
    if (Index < 0 || Index >= ControlCount())
        throw EComponentError("control index " + std::to_string(Index) + " out of range");
    return FControls[static_cast<std::size_t>(Index)];
}

void TWinControl::SetFocus()
{
    if (FFocusWidget != nullptr && gtk_widget_get_visible(FFocusWidget))
        gtk_widget_grab_focus(FFocusWidget);
}

// True for the focus widget of its window even while another window is active, which matches
// FocusOut not counting that as an exit.
bool TWinControl::Focused() const
{
    return FFocusWidget != nullptr && gtk_widget_is_focus(FFocusWidget);
}

void TWinControl::KeyPress(char& Key)
{
    if (FOnKeyPress)
        FOnKeyPress(this, Key);
}

void TWinControl::DoExit()
{
    if (FOnExit)
        FOnExit(this);
}

// Signal glue -------------------------------------------------------------------------------

namespace {

// The character a key stands for, as a Windows edit box would receive it; -1 for keys that are
// no character (arrows, function keys, Alt combinations) or not ASCII (those reach the toolkit
// unchanged).
int keyChar(const GdkEventKey* event)
{
    // The mask drops lock states such as Caps Lock and Num Lock, which would otherwise look like
    // modifiers.
    const guint mods = event->state & gtk_accelerator_get_default_mod_mask();
    switch (event->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
        return (mods & GDK_CONTROL_MASK) != 0 ? 10 : 13;
    case GDK_KEY_BackSpace:
        return 8;
    case GDK_KEY_Escape:
        return 27;
    default:
        break;
    }
    if ((mods & (GDK_MOD1_MASK | GDK_SUPER_MASK | GDK_META_MASK | GDK_HYPER_MASK)) != 0)
        return -1;
    const gunichar u = gdk_keyval_to_unicode(event->keyval);
    if ((mods & GDK_CONTROL_MASK) != 0) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26. Upper case is handled too, as Shift or Caps Lock
        // changes the key value.
        if (u >= 'a' && u <= 'z')
            return static_cast<int>(u - 'a' + 1);
        if (u >= 'A' && u <= 'Z')
            return static_cast<int>(u - 'A' + 1);
        return -1;
    }
    if (u >= 32 && u < 127)
        return static_cast<int>(u);
    return -1;
}

} // namespace

// Returning TRUE keeps the key from the toolkit, FALSE lets the widget handle it. KeyPress may
// change its argument: 0 swallows the key, the same value passes it on, and another value replaces
// it.
gboolean Glue::KeyPressed(GtkWidget* widget, GdkEventKey* event, gpointer data)
{
    auto* control = static_cast<TWinControl*>(data);
    const int ch = keyChar(event);
    if (control->Destroying() || ch < 0)
        return FALSE;
    const char typed = static_cast<char>(ch);
    char key = typed;
    bool failed = false;
    detail::Guarded([&] {
        try {
            control->KeyPress(key);
        } catch (...) {
            // Guarded keeps the exception from leaving, so the failure is noted here and the
            // exception is then passed on to it.
            failed = true;
            throw;
        }
    });
    // A key whose handling failed is not typed either.
    if (failed || key == 0)
        return TRUE;
    if (key == typed)
        return FALSE;
    // The handler typed another character in its place.
    if (GTK_IS_EDITABLE(widget) && static_cast<unsigned char>(key) >= 32) {
        GtkEditable* editable = GTK_EDITABLE(widget);
        // The selection goes first, as typing would replace it, and the position is read
        // afterwards because the deletion can move it. The insert then advances "at" past the new
        // text.
        gtk_editable_delete_selection(editable);
        gint at = gtk_editable_get_position(editable);
        // The signal carries the text as a string: it must end in a zero.
        const char text[2] = {key, 0};
        gtk_editable_insert_text(editable, text, 1, &at);
        gtk_editable_set_position(editable, at);
    }
    return TRUE;
}

gboolean Glue::FocusOut(GtkWidget* widget, GdkEventFocus*, gpointer data)
{
    auto* control = static_cast<TWinControl*>(data);
    if (control->Destroying() || control->FDetaching)
        return FALSE;
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    // A window that loses the focus keeps its focus widget: leaving the window is no exit.
    if (!GTK_IS_WINDOW(top) || gtk_window_get_focus(GTK_WINDOW(top)) == widget)
        return FALSE;
    detail::Guarded([&] { control->DoExit(); });
    // An exit that took the focus back has given the widget its focus-in already; the toolkit's
    // own focus-out handling, which would follow, would undo that.
    return gtk_widget_has_focus(widget) ? TRUE : FALSE;
}

} // namespace qbc
