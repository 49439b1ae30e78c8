/*
 * Builds a header bar with a state image and a title that folds a tool box open and shut. Clicking
 * the image flips FExtended through SetExtended, which shows one of the big and small panels,
 * hides the other and stacks the top, shown and bottom panels under the header. Resize keeps the
 * attached panels as wide as the header. The four panels are held by plain pointers: SetPanel asks
 * for free notifications and Notification clears the fields, so a field is read again after a call
 * that may run handlers.
 */
#include <qbcomponents/Qbcomponents.h>
#include <qbcomponents/ToolBoxPanel.h>

namespace {

using PanelField = qbc::TPanel* TToolBoxPanel::*;

int heightOf(const qbc::TPanel* panel)
{
    return panel != nullptr ? panel->Height() : 0;
}

} // namespace

TToolBoxPanel::TToolBoxPanel(qbc::TComponent* AOwner) : qbc::TPanel(AOwner)
{
    SetCaption(" ");
    SetColor(clActiveCaption);
    // Both children must exist before the height is set, since Resize uses them without a null
    // check.
    FStateImage = new qbc::TImage(this);
    FStateImage->SetParent(this);
    FTitleLabel = new qbc::TLabel(this);
    FTitleLabel->SetParent(this);
    // The label has taken the height of its font.
    SetHeight(FTitleLabel->Height() + 4);

    FStateImage->SetTransparent(true);
    FStateImage->SetOnClick([this](qbc::TObject* Sender) { StateImgClick(Sender); });
    FStateImage->SetStretch(true);
    FStateImage->SetHeight(Height());
    FStateImage->SetWidth(Height());
    FStateImage->SetTop(0);
    FStateImage->SetLeft(0);
    FStateImage->SetName("");
    InsertControl(FStateImage);

    FTitleLabel->Font()->SetColor(clCaptionText);
    CentreTitle();
    FTitleLabel->SetName("");
    InsertControl(FTitleLabel);
}

void TToolBoxPanel::CentreTitle()
{
    FTitleLabel->SetLeft(Height());
    FTitleLabel->SetTop(Height() / 2 - FTitleLabel->Height() / 2);
}

void TToolBoxPanel::Resize()
{
    qbc::TPanel::Resize();
    FStateImage->SetHeight(Height());
    FStateImage->SetWidth(Height());
    CentreTitle();
    // Each step reads the field again: a handler run by a step may have destroyed the panel.
    for (PanelField field : {&TToolBoxPanel::FBigPanel, &TToolBoxPanel::FSmallPanel, &TToolBoxPanel::FTopPanel,
                             &TToolBoxPanel::FBottomPanel}) {
        if (this->*field != nullptr)
            (this->*field)->Constraints()->SetMaxWidth(Width());
        if (this->*field != nullptr)
            (this->*field)->SetWidth(Width());
        // Maximum and minimum now both equal the header's width, which pins the panel to it.
        if (this->*field != nullptr)
            (this->*field)->Constraints()->SetMinWidth(Width());
    }
}

void TToolBoxPanel::SetPanel(qbc::TPanel*& Field, qbc::TPanel* Value)
{
    if (Value == Field)
        return;
    qbc::TPanel* old = Field;
    // Stored before the check below, which must see the new value. A panel held as both big and
    // small stays watched when only one of the two is replaced.
    Field = Value;
    // The old panel is no longer watched unless another place still holds it.
    if (old != nullptr && old != FSmallPanel && old != FBigPanel && old != FTopPanel && old != FBottomPanel)
        RemoveFreeNotification(old);
    if (Value == nullptr)
        return;
    FreeNotification(Value);
    Value->Constraints()->SetMaxWidth(Width());
    if (Field == Value)
        Value->Constraints()->SetMinWidth(Width());
    if (Field == Value)
        Value->SetLeft(Left());
}

void TToolBoxPanel::Notification(qbc::TComponent* AComponent, qbc::TOperation Operation)
{
    qbc::TPanel::Notification(AComponent, Operation);
    if (Operation != qbc::opRemove)
        return;
    for (PanelField field : {&TToolBoxPanel::FSmallPanel, &TToolBoxPanel::FBigPanel, &TToolBoxPanel::FTopPanel,
                             &TToolBoxPanel::FBottomPanel}) {
        // The loop does not stop at a match, as one panel may sit in several fields.
        if (this->*field != nullptr && static_cast<qbc::TComponent*>(this->*field) == AComponent)
            this->*field = nullptr;
    }
}

// Does its work even when Value is the present state, so a repeated call lays the panels out
// again.
void TToolBoxPanel::SetExtended(bool Value)
{
    Resize();
    SetLeft(0);
    SetTop(0);
    if (Parent() != nullptr) {
        Parent()->SetLeft(0);
        Parent()->SetTop(0);
    }
    FExtended = Value;
    FStateImage->Picture()->Bitmap()->SetHandle(qbc::LoadBitmap(Qbcomponents::HInstance(), Value ? "Extended" : "Retracted"));

    // With the header at 0 and 21 high, a top panel of 30 puts the shown panel at 51; if that is
    // 200 high, the bottom panel goes to 251. An absent panel counts as 0.
    const int h = Top() + Height();
    // Pointers to members rather than to panels, so each use sees a field that Notification has
    // cleared meanwhile.
    qbc::TPanel* TToolBoxPanel::*shown = Value ? &TToolBoxPanel::FBigPanel : &TToolBoxPanel::FSmallPanel;
    qbc::TPanel* TToolBoxPanel::*hidden = Value ? &TToolBoxPanel::FSmallPanel : &TToolBoxPanel::FBigPanel;
    if (FTopPanel != nullptr) {
        FTopPanel->SetLeft(0);
        if (FTopPanel != nullptr)
            FTopPanel->SetTop(h);
    }
    if (this->*hidden != nullptr) {
        (this->*hidden)->SetLeft(0);
        if (this->*hidden != nullptr)
            (this->*hidden)->Hide();
    }
    if (this->*shown != nullptr) {
        (this->*shown)->SetLeft(0);
        if (this->*shown != nullptr)
            (this->*shown)->Show();
        if (this->*shown != nullptr)
            (this->*shown)->SetTop(h + heightOf(FTopPanel));
    }
    if (FBottomPanel != nullptr) {
        FBottomPanel->SetLeft(0);
        if (FBottomPanel != nullptr)
            FBottomPanel->SetTop(h + heightOf(FTopPanel) + heightOf(this->*shown));
    }

    FStateImage->Picture()->Bitmap()->SetTransparent(true);
    FStateImage->Picture()->Bitmap()->SetTransparentMode(qbc::tmAuto);
}

void TToolBoxPanel::StateImgClick(qbc::TObject*)
{
    SetExtended(!FExtended);
}

namespace Toolboxpanel {

void Register()
{
    const qbc::TComponentClass classes[1] = {qbc::ClassOf<TToolBoxPanel>()};
    qbc::RegisterComponents(Qbcomponents::PalettePage, classes, 1);
}

} // namespace Toolboxpanel
