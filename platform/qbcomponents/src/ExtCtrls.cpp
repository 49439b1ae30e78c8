/*
 * Supplies a panel that paints itself and can hold children, and an image that can be clicked.
 * Both are event boxes with a size-neutral fixed container inside, which holds the widget that
 * shows the content. A panel is drawn when the surface's "draw" signal arrives, while an image
 * pushes a fresh pixbuf into its GtkImage whenever its picture, size or options change.
 */
#include <qbcomponents/ExtCtrls.h>

#include "Glue.h"
#include "Toolkit.h"

namespace qbc {

// Panels ------------------------------------------------------------------------------------

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, detail::MakeWidget(gtk_event_box_new))
{
    // Its own window cuts the children at the panel's edges.
    gtk_event_box_set_visible_window(GTK_EVENT_BOX(Widget()), TRUE);
    // The theme paints nothing of it: the face is the surface's alone.
    gtk_widget_set_app_paintable(Widget(), TRUE);
    GtkWidget* fixed = detail::NewFixed();
    gtk_container_add(GTK_CONTAINER(Widget()), fixed);
    FSurface = gtk_drawing_area_new();
    // Windowless, so that the children, drawn after it, stand on it.
    gtk_widget_set_has_window(FSurface, FALSE);
    // The surface goes in before any child, so it is drawn first and lies beneath them.
    gtk_fixed_put(GTK_FIXED(fixed), FSurface, 0, 0);
    gtk_widget_show(fixed);
    gtk_widget_show(FSurface);
    AttachContainer(fixed);
    ConnectSignal(FSurface, "draw", G_CALLBACK(Glue::SurfaceDraw));
    // Comes after FSurface is made and the container attached, because it leads to ApplyBounds,
    // which uses the surface.
    SetBounds(0, 0, 185, 41);
}

TPanel::~TPanel()
{
    // Disconnects the draw handler while this is still a whole TPanel; the base destructors would
    // do so too late.
    BeginDestruction();
}

void TPanel::SetBevelOuter(TPanelBevel Value)
{
    if (Value == FBevelOuter)
        return;
    FBevelOuter = Value;
    Invalidate();
}

void TPanel::ApplyBounds()
{
    TWinControl::ApplyBounds();
    // The surface does not follow the event box by itself, as the fixed container gives a child
    // the size it requests.
    gtk_widget_set_size_request(FSurface, Width(), Height());
}

void TPanel::PaintWindow(HDC DC)
{
    const int w = Width();
    const int h = Height();
    detail::SetSourceColor(DC, Color());
    cairo_rectangle(DC, 0, 0, w, h);
    cairo_fill(DC);
    // Light runs along the top and left, dark along the bottom and right, and a bevel other than
    // bvRaised swaps them. Dark is drawn second and so takes the two shared corners. At height 41
    // the bottom line is row 40.
    if (FBevelOuter != bvNone && w > 0 && h > 0) {
        const TColor light = FBevelOuter == bvRaised ? clBtnHighlight : clBtnShadow;
        const TColor dark = FBevelOuter == bvRaised ? clBtnShadow : clBtnHighlight;
        detail::SetSourceColor(DC, light);
        cairo_rectangle(DC, 0, 0, w, 1);
        cairo_rectangle(DC, 0, 0, 1, h);
        cairo_fill(DC);
        detail::SetSourceColor(DC, dark);
        cairo_rectangle(DC, 0, h - 1, w, 1);
        cairo_rectangle(DC, w - 1, 0, 1, h);
        cairo_fill(DC);
    }
    if (!Caption().empty()) {
        PangoLayout* layout = gtk_widget_create_pango_layout(FSurface, Caption().c_str());
        int tw = 0, th = 0;
        pango_layout_get_pixel_size(layout, &tw, &th);
        detail::SetSourceColor(DC, Font()->Color());
        // Text wider than the panel gets a negative start and is cut on both sides: 120 in a width
        // of 100 starts at -10.
        cairo_move_to(DC, (w - tw) / 2, (h - th) / 2);
        pango_cairo_show_layout(DC, layout);
        g_object_unref(layout);
    }
}

gboolean Glue::SurfaceDraw(GtkWidget*, cairo_t* cr, gpointer data)
{
    auto* panel = static_cast<TPanel*>(data);
    if (panel->Destroying())
        return FALSE;
    // The restore is reached even when painting throws, as Guarded holds the exception, so colours
    // or paths set in PaintSurface do not leak into later drawing.
    cairo_save(cr);
    detail::Guarded([&] { panel->PaintSurface(cr); });
    cairo_restore(cr);
    return FALSE;
}

// Images ------------------------------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TControl(AOwner, detail::MakeWidget(gtk_event_box_new))
{
    // A window of its own for the clicks; it paints no ground, so the parent shows through
    // where the picture is transparent.
    gtk_event_box_set_visible_window(GTK_EVENT_BOX(Widget()), TRUE);
    gtk_widget_set_app_paintable(Widget(), TRUE);
    gtk_widget_add_events(Widget(), GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    GtkWidget* fixed = detail::NewFixed();
    gtk_container_add(GTK_CONTAINER(Widget()), fixed);
    FImage = gtk_image_new();
    gtk_fixed_put(GTK_FIXED(fixed), FImage, 0, 0);
    gtk_widget_show(fixed);
    gtk_widget_show(FImage);
    ConnectSignal(Widget(), "button-press-event", G_CALLBACK(Glue::ImageButton));
    ConnectSignal(Widget(), "button-release-event", G_CALLBACK(Glue::ImageButton));
    FPicture.OnChange = [this] { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage()
{
    BeginDestruction();
    FPicture.OnChange = nullptr;
}

void TImage::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    // Set before the bitmap is told: its change notice runs PictureChanged, which must find the
    // two flags equal. An empty bitmap is left alone and gets the flag when a picture arrives.
    FTransparent = Value;
    if (!FPicture.Bitmap()->Empty())
        FPicture.Bitmap()->SetTransparent(Value);
    ShowPicture();
}

void TImage::SetStretch(bool Value)
{
    if (Value == FStretch)
        return;
    FStretch = Value;
    ShowPicture();
}

void TImage::ApplyBounds()
{
    TControl::ApplyBounds();
    ShowPicture();
}

void TImage::PictureChanged()
{
    // A new picture is drawn as the image says; the bitmap's own change runs this again.
    if (!FApplying && !FPicture.Bitmap()->Empty() && FPicture.Bitmap()->Transparent() != FTransparent) {
        // SetTransparent calls back into this method through OnChange. The flag makes that inner
        // call skip this step and only show the picture.
        FApplying = true;
        FPicture.Bitmap()->SetTransparent(FTransparent);
        FApplying = false;
    }
    ShowPicture();
}

// RenderedPixbuf hands over a reference, which is released on each path once the GtkImage has
// taken its own or a scaled copy has replaced it.
void TImage::ShowPicture()
{
    GdkPixbuf* shown = FPicture.Bitmap()->RenderedPixbuf();
    if (shown == nullptr) {
        gtk_image_clear(GTK_IMAGE(FImage));
        return;
    }
    if (FStretch && Width() > 0 && Height() > 0 &&
        (gdk_pixbuf_get_width(shown) != Width() || gdk_pixbuf_get_height(shown) != Height())) {
        // Nearest-pixel scaling keeps the border of transparent areas hard, where smoother modes
        // would blend pixels across it. The result is null when memory runs out, hence the second
        // null test.
        GdkPixbuf* scaled = gdk_pixbuf_scale_simple(shown, Width(), Height(), GDK_INTERP_NEAREST);
        g_object_unref(shown);
        shown = scaled;
    }
    if (shown == nullptr) {
        gtk_image_clear(GTK_IMAGE(FImage));
        return;
    }
    gtk_image_set_from_pixbuf(GTK_IMAGE(FImage), shown);
    g_object_unref(shown);
}

gboolean Glue::ImageButton(GtkWidget* widget, GdkEventButton* event, gpointer data)
{
    auto* image = static_cast<TImage*>(data);
    if (image->Destroying() || event->button != 1)
        return FALSE;
    if (event->type == GDK_BUTTON_PRESS) {
        image->FPressed = true;
        return TRUE;
    }
    // A double click sends an extra GDK_2BUTTON_PRESS, which stops here and leaves FPressed as it
    // is, so the following release still counts.
    if (event->type != GDK_BUTTON_RELEASE || !image->FPressed)
        return FALSE;
    image->FPressed = false;
    // A click is a press and a release over the control.
    const int w = gtk_widget_get_allocated_width(widget);
    const int h = gtk_widget_get_allocated_height(widget);
    // The toolkit sends the release to the pressed widget even when the pointer has left it. On a
    // width of 105, x 104.5 is a click and 105 is not.
    if (event->x >= 0 && event->y >= 0 && event->x < w && event->y < h)
        detail::Guarded([&] { static_cast<TControl*>(image)->Click(); });
    return TRUE;
}

} // namespace qbc
