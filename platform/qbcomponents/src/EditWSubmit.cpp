/*
 * An edit box that submits its text on Enter and when the focus leaves it.
 */
#include <qbcomponents/Dialogs.h>
#include <qbcomponents/EditWSubmit.h>
#include <qbcomponents/Qbcomponents.h>

#include <exception>

TEditWSubmit::TEditWSubmit(qbc::TComponent* AOwner) : qbc::TEdit(AOwner) {}

void TEditWSubmit::KeyPress(char& Key)
{
    if (Key == 13) {
        // Zero tells Glue::KeyPressed to swallow the key.
        Key = 0;
        Submit();
        return;
    }
    qbc::TEdit::KeyPress(Key);
}

void TEditWSubmit::DoExit()
{
    Submit();
    qbc::TEdit::DoExit();
}

void TEditWSubmit::Submit()
{
    if (!FOnSubmit)
        return;
    try {
        FOnSubmit(this);
    } catch (const std::exception& e) {
        // A rejected value brings the user back to the selected text before the box opens. On an
        // exit, Glue::FocusOut then sees the focus regained.
        SetFocus();
        SelectAll();
        qbc::MessageDlg(e.what(), qbc::mtError, qbc::TMsgDlgButtons{qbc::mbOK}, 0);
    }
}

void TEditWSubmit::Increase() {}

void TEditWSubmit::Decrease() {}

namespace Editwsubmit {

void Register()
{
    const qbc::TComponentClass classes[1] = {qbc::ClassOf<TEditWSubmit>()};
    qbc::RegisterComponents(Qbcomponents::PalettePage, classes, 1);
}

} // namespace Editwsubmit
