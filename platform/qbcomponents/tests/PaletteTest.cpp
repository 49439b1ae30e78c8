// The palette makes each control by its class name, with the owner given.

#include "GtkFixture.h"

#include <qbcomponents/EditWSubmit.h>
#include <qbcomponents/OglPanel.h>
#include <qbcomponents/Qbcomponents.h>
#include <qbcomponents/ToolBoxPanel.h>

#include <string>
#include <vector>

namespace {

using Palette = qbctest::GtkTest;

template <class T>
bool isA(qbc::TComponent* c)
{
    return dynamic_cast<T*>(c) != nullptr;
}

// Each unit's Register puts its one class on "QBComponents"; the palette then makes each class
// by name, owned by the owner given.
TEST_F(Palette, MakesEachControlByName)
{
    Editwsubmit::Register();
    Oglpanel::Register();
    Toolboxpanel::Register();
    const std::vector<std::string> classes = qbc::PaletteClasses("QBComponents");
    EXPECT_EQ(classes, (std::vector<std::string>{"TEditWSubmit", "TOglPanel", "TToolBoxPanel"}));
    const std::vector<std::pair<std::string, bool (*)(qbc::TComponent*)>> kinds = {
        {"TEditWSubmit", &isA<TEditWSubmit>}, {"TOglPanel", &isA<TOglPanel>}, {"TToolBoxPanel", &isA<TToolBoxPanel>}};
    for (const auto& [name, is] : kinds) {
        qbc::TComponent* made = qbc::CreateComponent(name, form);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->ClassName(), name);
        EXPECT_TRUE(is(made)) << name;
        EXPECT_EQ(made->Owner(), form) << name;
    }
    EXPECT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(qbc::CreateComponent("TPanel", form), nullptr) << "only registered classes";
}

} // namespace
