/*
 * Wraps a GTK entry and a GTK label as an edit box and a text label. The edit keeps no copy of its
 * text or selection here: its getters ask the GTK widget. The label pushes its caption and font
 * colour to its widget, and both changes end in AdjustSize, which fits the bounds to the text
 * while automatic sizing is on.
 */
#include <qbcomponents/StdCtrls.h>

#include "Toolkit.h"

namespace qbc {

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, detail::MakeWidget(gtk_entry_new))
{
    // The entry's width is the control's, not a count of characters.
    gtk_entry_set_width_chars(GTK_ENTRY(Widget()), 1);
    AttachFocusWidget(Widget());
    SetColor(clWindow);
    int minimum = 0;
    gtk_widget_get_preferred_height(Widget(), &minimum, nullptr);
    SetBounds(0, 0, 121, minimum);
}

TEdit::~TEdit()
{
    BeginDestruction();
}

std::string TEdit::Text() const
{
    return gtk_entry_get_text(GTK_ENTRY(Widget()));
}

void TEdit::SetText(const std::string& Value)
{
    gtk_entry_set_text(GTK_ENTRY(Widget()), Value.c_str());
}

void TEdit::SelectAll()
{
    gtk_editable_select_region(GTK_EDITABLE(Widget()), 0, -1);
}

// Positions count characters, not bytes of the UTF-8 that Text returns. With nothing selected GTK
// reports no bounds, so the caret position is given instead.
int TEdit::SelStart() const
{
    gint start = 0, end = 0;
    if (!gtk_editable_get_selection_bounds(GTK_EDITABLE(Widget()), &start, &end))
        return gtk_editable_get_position(GTK_EDITABLE(Widget()));
    return start;
}

int TEdit::SelLength() const
{
    gint start = 0, end = 0;
    if (!gtk_editable_get_selection_bounds(GTK_EDITABLE(Widget()), &start, &end))
        return 0;
    return end - start;
}

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, detail::MakeWidget([] { return gtk_label_new(""); }))
{
    gtk_label_set_xalign(GTK_LABEL(Widget()), 0.0f);
    gtk_label_set_yalign(GTK_LABEL(Widget()), 0.0f);
    Font()->SetColor(clWindowText);
    FontChanged();
    AdjustSize();
}

TLabel::~TLabel()
{
    BeginDestruction();
}

void TLabel::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    // Switching off leaves the last size in place, because AdjustSize then returns at once.
    FAutoSize = Value;
    AdjustSize();
}

void TLabel::CaptionChanged()
{
    // Set as plain text, so markup characters in a caption are shown as they are.
    gtk_label_set_text(GTK_LABEL(Widget()), Caption().c_str());
    AdjustSize();
}

void TLabel::FontChanged()
{
    // TColor keeps red in the low byte, and Pango wants 16 bits a channel: times 257 takes 0xFF to
    // 0xFFFF and 0x80 to 0x8080.
    const TColor c = ColorToRGB(Font()->Color());
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_foreground_new(static_cast<guint16>((c & 0xFF) * 257),
                                                            static_cast<guint16>(((c >> 8) & 0xFF) * 257),
                                                            static_cast<guint16>(((c >> 16) & 0xFF) * 257)));
    gtk_label_set_attributes(GTK_LABEL(Widget()), attrs);
    pango_attr_list_unref(attrs);
    AdjustSize();
}

void TLabel::AdjustSize()
{
    if (!FAutoSize)
        return;
    // The size the text asks for; the request is cleared first so that it does not count.
    gtk_widget_set_size_request(Widget(), -1, -1);
    GtkRequisition natural{};
    gtk_widget_get_preferred_size(Widget(), nullptr, &natural);
    SetBounds(Left(), Top(), natural.width, natural.height);
    ApplyBounds();
}

} // namespace qbc
