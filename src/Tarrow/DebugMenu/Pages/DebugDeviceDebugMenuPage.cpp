/*
 * Builds a page around the device id, which is read once and shared by the text and both buttons.
 * The switch goes through DisableDebug to the stored setting of DebugMenuRemoteConfig and changes
 * nothing on the page itself.
 */
#include "Tarrow/DebugMenu/Pages/DebugDeviceDebugMenuPage.h"

#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "platform/IClipboard.h"

namespace Tarrow::DebugMenu::Pages {

namespace {

const DebugPageRegistrar<DebugDeviceDebugMenuPage> registrar;

}  // namespace

void DebugDeviceDebugMenuPage::CreateUi() {
    // The button callbacks capture this string by value, since they run long after CreateUi has
    // returned.
    const std::string id = Native::Device().DeviceUniqueId;
    AddLongText("Unique Device Id", id);
    AddButton("Print Id in logs", Bind("PrintId", [id] { Debug::Log("Device Unique Id: " + id); }));
    AddButton("Copy Id to Clipboard", Bind("CopyId", [id] {
                  // Looked up at each press, so a clipboard registered after the page was built is
                  // still found.
                  if (const auto clipboard = ServiceLocator<Platform::IClipboard>::Instance()) clipboard->SetText(id);
                  else Debug::LogWarning("QA Device: no clipboard to copy the id to");
              }));
    // Starts off whatever is stored: the switch only ever writes.
    AddToggle("Disable Debug", false, [](bool on) { DisableDebug(on); });
    // The hint is the label and the value stays empty.
    AddText(DebugColorHelper::Red(ReEnableHint), std::string());
}

void DebugDeviceDebugMenuPage::DisableDebug(bool disabled) {
    DebugMenuRemoteConfig::StoreDebugDisabled(disabled);
}

}  // namespace Tarrow::DebugMenu::Pages
