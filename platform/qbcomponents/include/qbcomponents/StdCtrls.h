#pragma once
// Edit boxes and labels.

#include <qbcomponents/Controls.h>

#include <string>

namespace qbc {

// A one-line edit box on a GtkEntry. It is never lower than the theme lets an entry be; its
// default height is that minimum.
class TEdit : public TWinControl {
public:
    static constexpr const char* StaticClassName = "TEdit";
    explicit TEdit(TComponent* AOwner);
    ~TEdit() override;
    const char* ClassName() const override { return StaticClassName; }

    std::string Text() const;
    void SetText(const std::string& Value);
    void SelectAll();
    // The selection: its first character and its length, in characters.
    int SelStart() const;
    int SelLength() const;
};

// A line of text on a GtkLabel, drawn in its font colour on its parent's ground. With AutoSize
// (the default) it takes the size of its text in the toolkit's font.
class TLabel : public TControl {
public:
    static constexpr const char* StaticClassName = "TLabel";
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;
    const char* ClassName() const override { return StaticClassName; }

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

protected:
    void CaptionChanged() override;
    void FontChanged() override;

private:
    void AdjustSize();

    bool FAutoSize = true;
};

} // namespace qbc
