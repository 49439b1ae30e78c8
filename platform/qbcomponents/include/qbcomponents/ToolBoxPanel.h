#pragma once
// The collapsible tool box.

#include <qbcomponents/ExtCtrls.h>
#include <qbcomponents/StdCtrls.h>

#include <string>

// The header bar of a collapsible tool box: a state picture at its left end (a click toggles the
// state) and the title. It arranges panels of its form, which it does not own, in one column
// below itself: the top panel, then the big panel (extended) or the small one (retracted), then
// the bottom panel. A panel destroyed while attached is forgotten.
class TToolBoxPanel : public qbc::TPanel {
public:
    static constexpr const char* StaticClassName = "TToolBoxPanel";
    explicit TToolBoxPanel(qbc::TComponent* AOwner);
    const char* ClassName() const override { return StaticClassName; }

    qbc::TPanel* GetSmallPanel() const { return FSmallPanel; }
    void SetSmallPanel(qbc::TPanel* Value) { SetPanel(FSmallPanel, Value); }
    qbc::TPanel* GetBigPanel() const { return FBigPanel; }
    void SetBigPanel(qbc::TPanel* Value) { SetPanel(FBigPanel, Value); }
    std::string GetToolBoxTitle() const { return FTitleLabel->Caption(); }
    void SetToolBoxTitle(const std::string& Value) { FTitleLabel->SetCaption(Value); }
    qbc::TPanel* GetTopPanel() const { return FTopPanel; }
    void SetTopPanel(qbc::TPanel* Value) { SetPanel(FTopPanel, Value); }
    qbc::TPanel* GetBottomPanel() const { return FBottomPanel; }
    void SetBottomPanel(qbc::TPanel* Value) { SetPanel(FBottomPanel, Value); }
    bool GetExtended() const { return FExtended; }
    // Lays everything out anew, whether or not the value changes.
    void SetExtended(bool Value);

    // The state picture's click handler.
    void StateImgClick(qbc::TObject* Sender);

    qbc::TImage* StateImage() const { return FStateImage; }
    qbc::TLabel* TitleLabel() const { return FTitleLabel; }

protected:
    void Resize() override;
    void Notification(qbc::TComponent* AComponent, qbc::TOperation Operation) override;

private:
    void SetPanel(qbc::TPanel*& Field, qbc::TPanel* Value);
    void CentreTitle();

    qbc::TImage* FStateImage;
    qbc::TLabel* FTitleLabel;
    bool FExtended = false;
    qbc::TPanel* FSmallPanel = nullptr;
    qbc::TPanel* FBigPanel = nullptr;
    qbc::TPanel* FTopPanel = nullptr;
    qbc::TPanel* FBottomPanel = nullptr;
};

namespace Toolboxpanel {
// Puts TToolBoxPanel on the palette page "QBComponents".
void Register();
} // namespace Toolboxpanel
