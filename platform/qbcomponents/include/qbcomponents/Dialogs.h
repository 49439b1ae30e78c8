#pragma once
// Message boxes.

#include <functional>
#include <initializer_list>
#include <string>

namespace qbc {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };

// A set of buttons.
class TMsgDlgButtons {
public:
    TMsgDlgButtons() = default;
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> Buttons);
    TMsgDlgButtons& operator<<(TMsgDlgBtn Button);
    bool Contains(TMsgDlgBtn Button) const { return (FBits & (1u << Button)) != 0; }

private:
    unsigned FBits = 0;
};

// The answer a box gives back: here always mrNone, since the box is shown and left open.
constexpr int mrNone = 0;

// Shows a modal GtkMessageDialog of the type (titled "Error", "Warning", ... ) with the message
// and the buttons (OK alone when none), over the active window, and returns at once: no nested
// main loop runs. Any button closes it. HelpCtx has no meaning here.
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);

// The host may watch every box shown (a log, a headless run); empty to stop.
using TMessageDlgEvent = std::function<void(const std::string& Msg, TMsgDlgType DlgType)>;
void SetOnMessageDlg(TMessageDlgEvent Handler);

} // namespace qbc
