#pragma once
// The submit edit box.

#include <qbcomponents/StdCtrls.h>

// An edit box that reports a finished entry through one event: Enter, or the focus moving on to
// another control of the window, runs OnSubmit. A handler's std::exception ends in an error box
// over the box, which takes the focus back with its text selected.
class TEditWSubmit : public qbc::TEdit {
public:
    static constexpr const char* StaticClassName = "TEditWSubmit";
    explicit TEditWSubmit(qbc::TComponent* AOwner);
    const char* ClassName() const override { return StaticClassName; }

    qbc::TNotifyEvent OnSubmit() const { return FOnSubmit; }
    void SetOnSubmit(qbc::TNotifyEvent Value) { FOnSubmit = std::move(Value); }

    // Runs OnSubmit with this box as Sender. A std::exception from it is caught: focus back here,
    // all text selected, an error box with its message; Submit then returns normally. Anything
    // else passes to the caller.
    virtual void Submit();
    // Hooks for boxes derived from this one; here they do nothing.
    virtual void Increase();
    virtual void Decrease();

    // Enter (character 13) is set to 0 and submits; OnKeyPress never sees it.
    void KeyPress(char& Key) override;
    // Submits, then fires OnExit.
    void DoExit() override;

private:
    qbc::TNotifyEvent FOnSubmit;
};

namespace Editwsubmit {
// Puts TEditWSubmit on the palette page "QBComponents".
void Register();
} // namespace Editwsubmit
