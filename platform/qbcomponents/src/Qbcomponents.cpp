#include <qbcomponents/EditWSubmit.h>
#include <qbcomponents/OglPanel.h>
#include <qbcomponents/Qbcomponents.h>
#include <qbcomponents/ToolBoxPanel.h>

namespace Qbcomponents {

namespace {
// Its address is the package's module handle.
const char moduleMark = 0;
} // namespace

qbc::HINSTANCE HInstance()
{
    return &moduleMark;
}

void Register()
{
    Editwsubmit::Register();
    Oglpanel::Register();
    Toolboxpanel::Register();
}

} // namespace Qbcomponents
