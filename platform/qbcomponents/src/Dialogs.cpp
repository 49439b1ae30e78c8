/*
 * Builds message boxes that do not block: ShowMessageBox shows the box, tells the observer and
 * returns while the box is still open. A response from the user destroys the box, and the choice
 * is not handed back. MessageDlg is the public way in and therefore reports mrNone.
 */
#include <qbcomponents/Controls.h>
#include <qbcomponents/Dialogs.h>

#include "Toolkit.h"

namespace qbc {

namespace {

// A static inside the function is made on first use, so it is ready even for callers that run
// during static initialisation.
TMessageDlgEvent& observer()
{
    static TMessageDlgEvent handler;
    return handler;
}

struct ButtonText {
    TMsgDlgBtn button;
    const char* label;
    int response;
};

// The order of this table, not the order in which the caller names the buttons, is the order in
// which they are added to the box.
constexpr ButtonText buttonTexts[] = {
    {mbYes, "_Yes", GTK_RESPONSE_YES},       {mbNo, "_No", GTK_RESPONSE_NO},
    {mbOK, "_OK", GTK_RESPONSE_OK},          {mbCancel, "_Cancel", GTK_RESPONSE_CANCEL},
    {mbAbort, "_Abort", 3},                  {mbRetry, "_Retry", 4},
    {mbIgnore, "_Ignore", 5},                {mbAll, "_All", 8},
    {mbNoToAll, "N_o to All", 9},            {mbYesToAll, "Yes to _All", 10},
    {mbHelp, "_Help", GTK_RESPONSE_HELP},
};

struct TypeText {
    GtkMessageType type;
    const char* title;
};

TypeText typeText(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return {GTK_MESSAGE_WARNING, "Warning"};
    case mtError: return {GTK_MESSAGE_ERROR, "Error"};
    case mtInformation: return {GTK_MESSAGE_INFO, "Information"};
    case mtConfirmation: return {GTK_MESSAGE_QUESTION, "Confirm"};
    case mtCustom: break;
    }
    return {GTK_MESSAGE_OTHER, ""};
}

// The window the box belongs over: the active one, else the first shown window that is not
// itself a message box.
GtkWindow* ownerWindow()
{
    // The list belongs to the caller but the windows in it do not, so only the list is freed.
    GList* all = gtk_window_list_toplevels();
    GtkWindow* active = nullptr;
    GtkWindow* shown = nullptr;
    for (GList* l = all; l != nullptr; l = l->next) {
        GtkWindow* w = GTK_WINDOW(l->data);
        if (!gtk_widget_get_visible(GTK_WIDGET(w)) || GTK_IS_MESSAGE_DIALOG(w) ||
            gtk_window_get_window_type(w) != GTK_WINDOW_TOPLEVEL)
            continue;
        if (gtk_window_is_active(w) && active == nullptr)
            active = w;
        if (shown == nullptr)
            shown = w;
    }
    g_list_free(all);
    return active != nullptr ? active : shown;
}

} // namespace

TMsgDlgButtons::TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> Buttons)
{
    for (TMsgDlgBtn b : Buttons)
        *this << b;
}

TMsgDlgButtons& TMsgDlgButtons::operator<<(TMsgDlgBtn Button)
{
    // One bit per button, so naming a button twice has no further effect.
    FBits |= 1u << Button;
    return *this;
}

namespace detail {

GtkWidget* ShowMessageBox(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons)
{
    RequireToolkit();
    const TypeText t = typeText(type);
    GtkWindow* owner = ownerWindow();
    // The text goes in as a plain string, never as markup.
    GtkWidget* box = gtk_message_dialog_new(owner, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), t.type,
                                            GTK_BUTTONS_NONE, "%s", message.c_str());
    gtk_window_set_title(GTK_WINDOW(box), t.title);
    bool any = false;
    for (const ButtonText& b : buttonTexts) {
        if (buttons.Contains(b.button)) {
            gtk_dialog_add_button(GTK_DIALOG(box), b.label, b.response);
            any = true;
        }
    }
    // An empty set still gets a button to close the box with.
    if (!any)
        gtk_dialog_add_button(GTK_DIALOG(box), "_OK", GTK_RESPONSE_OK);
    // Any response closes the box, including the one GTK sends when the window itself is closed.
    // The returned pointer is therefore good only until then.
    g_signal_connect(box, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(box);
    if (observer())
        observer()(message, type);
    return box;
}

} // namespace detail

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int)
{
    detail::ShowMessageBox(Msg, DlgType, Buttons);
    return mrNone;
}

void SetOnMessageDlg(TMessageDlgEvent Handler)
{
    observer() = std::move(Handler);
}

} // namespace qbc
