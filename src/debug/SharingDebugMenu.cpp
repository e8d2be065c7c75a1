/*
 * Start binds each button to a static method, and the page keeps no state of its own. Init and
 * Share go through the shared ShareManager, while ShareTo and ShareChooser fetch its platform and
 * call that directly. Those two depend on Init having run first; otherwise they log a warning and
 * stop.
 */
#include "debug/SharingDebugMenu.h"

#include <string>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"

namespace Hearts {

using Tarrow::Modules::Sharing::ISharePlatform;
using Tarrow::Modules::Sharing::ShareManager;
using Tarrow::Modules::Sharing::SharingApp;

namespace {

// Nothing below refers to this object, so its whole effect lies in its construction at namespace
// scope.
const Tarrow::DebugMenu::DebugPageRegistrar<SharingDebugMenu> registrar;

// The manager makes its platform only when it starts: before that the buttons have nothing to drive.
ISharePlatform* SharePlatformFor(const char* button) {
    ISharePlatform* platform = ShareManager::Instance().SharePlatform();
    // The null is still returned after the warning, so callers must test the result.
    if (!platform) Tarrow::Debug::LogWarning(std::string("Sharing: ") + button + " needs the share platform; press Init first");
    return platform;
}

}  // namespace

void SharingDebugMenu::Start() {
    AddButton("Init", Bind("Init", [] { Init(); }));
    AddButton("Share", Bind("Share", [] { Share(); }));
    AddButton("Share WhatsApp", Bind("ShareWhatsApp", [] { ShareTo(SharingApp::whatsapp); }));
    AddButton("Share Facebook", Bind("ShareFacebook", [] { ShareTo(SharingApp::facebook); }));
    AddButton("Share chooser", Bind("ShareChooser", [] { ShareChooser(); }));
}

void SharingDebugMenu::Init() {
    ShareManager::Instance().Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::Instance());
}

void SharingDebugMenu::Share() {
    ShareManager::Instance().Share();
}

void SharingDebugMenu::ShareTo(SharingApp app) {
    // The comparison only picks the button name for the warning; the app is passed on unchanged.
    if (auto* platform = SharePlatformFor(app == SharingApp::whatsapp ? "Share WhatsApp" : "Share Facebook"))
        platform->Share(app, TestText, nullptr, nullptr);
}

void SharingDebugMenu::ShareChooser() {
    if (auto* platform = SharePlatformFor("Share chooser")) platform->ShowChooser(TestTitle, TestText, {}, nullptr, {});
}

}  // namespace Hearts
