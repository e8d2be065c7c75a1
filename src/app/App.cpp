#include "App.h"

#include <algorithm>
#include <utility>

#include "AlertInputFilter.h"

#include "DataFolderInUse.h"
#include "DesktopAdsView.h"
#include "FirstScene.h"
#include "LinkNotOpenedNotice.h"
#include "NativeAlertView.h"
#include "NativeRatingView.h"
#include "NotificationPermissionDialog.h"
#include "NoVideoRewardedAd.h"
#include "PreferenceStoreBridge.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/DebugMenu/DebugMenuOverlay.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/DebugMenu/DebugMenuSystemInitializer.h"
#include "Tarrow/Adapters/IRewardedAd.h"
#include "screens/weekly/WeeklyEventsManager.h"
#include "screens/weekly/WeeklyPopupTemplates.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/IDebugDeviceGate.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMediation.h"
#include "Tarrow/Modules/LocalNotifications/AndroidLocalNotificationUtils.h"
#include "Tarrow/Modules/LocalNotifications/QvLocalNotificationsHelper.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/InAppConsole/DebugConsoleManager.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsOverlayTemplates.h"
#include "Tarrow/Modules/InAppConsole/InAppConsoleOverlay.h"
#include "Tarrow/Modules/InstallationInfo/InstallationInfo.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaults.h"
#include "Tarrow/Modules/AnrWatchCat/AnrWatchCatController.h"
#include "Tarrow/Modules/AppRating/IAppRating.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "Tarrow/Modules/NativeLogger/INativeLogger.h"
#include "Tarrow/Modules/NativePopups/INativePopups.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/INativeSharing.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "Tarrow/StatusBar/StatusBar.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/SilentAudio.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Input/InputSystem.h"
#include "engine/RealClock.h"
#include "engine/StartupHookRegistrar.h"
#include "engine/Render/WindowClipboard.h"
#include "engine/Render/WindowRenderer.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/WorldRenderer.h"
#include "game/Adapters/SettingsSoundSetting.h"
#include "game/Adapters/AdsFooterBannerSource.h"
#include "game/Adapters/InventoryNoAdsSource.h"
#include "game/Adapters/VipNoAdsSource.h"
#include "game/session/GameController.h"
#include "game/items/InventoryHookAnyBackground.h"
#include "game/View/CardViewSprites.h"
#include "game/View/TableLook.h"
#include "game/View/TableScene.h"
#include "debug/DebugToolsTemplates.h"
#include "game_analytics/AnalyticsGameHandler.h"
#include "game_analytics/IosRecordImporters.h"
#include "screens/TablePanels.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "platform/CurlHttpClient.h"
#include "platform/Files.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/RecordingClipboard.h"
#include "platform/android/DesktopAndroid.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/AnalyticsData.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/Facebook.h"
#include "platform/sdk/FirebaseApp.h"
#include "platform/sdk/FirebaseInstallations.h"
#include "platform/sdk/FirebaseRemoteConfig.h"
#include "platform/sdk/PlayInAppUpdates.h"
#include "platform/sdk/SdkRecorder.h"
#include "platform/sdk/Subscriptions.h"
#include "ui_toolkit/Audio/AudioManager.h"
#include "ui_toolkit/EscButton/EscButton.h"
#include "ui_toolkit/Services/ISoundSetting.h"

namespace HeartsApp {

namespace {

using Tarrow::ServiceLocator;
namespace Loc = Quorvin::Localization::Core;
namespace Sdk = Platform::Sdk;

Platform::DataFolders FoldersFor(const std::string& dataDir) {
    return dataDir.empty() ? Platform::DataFolders::FromEnvironment()
                           : Platform::DataFolders::UnderRoot(dataDir);
}

std::shared_ptr<Platform::DeviceProfile> DeviceFor(const App::Setup& setup) {
    auto device = std::make_shared<Platform::DeviceProfile>(
        setup.Device.empty() ? Platform::DeviceProfile::Default()
                             : Platform::DeviceProfile::Load(setup.SourceAssets + "/devices", setup.Device));
    device->InstalledPackages.insert(device->InstalledPackages.end(), setup.InstalledPackages.begin(),
                                     setup.InstalledPackages.end());
    return device;
}

// Here rather than in the library, whose unreferenced objects a link may leave out: the launch type must
// be decided before the first scene of every start.
const Engine::StartupHookRegistrar installationInfoHook(
    Engine::StartupPhase::BeforeFirstScene, "InstallationInfo::Initialize",
    &Tarrow::Modules::InstallationInfo::InstallationInfo::Initialize);
// Likewise the status bar: nothing else refers to its file, so its hook lives here.
const Engine::StartupHookRegistrar statusBarHook(
    Engine::StartupPhase::AfterFirstSceneLoaded, "StatusBar::Initialize",
    &Tarrow::TarrowPlugins::StatusBarManager::StatusBar::Initialize);
// And the in-app log console's, which creates the console on debug devices.
const Engine::StartupHookRegistrar debugConsoleHook(
    Engine::StartupPhase::AfterFirstSceneLoaded, "DebugConsoleManager::Initialize",
    &Tarrow::Modules::InAppConsole::DebugConsoleManager::Initialize);

Platform::DataFolderLock LockFor(const Platform::DataFolders& folders) {
    Platform::Files::CreateDirectories(folders.DataPath());
    Platform::DataFolderLock lock(folders.DataPath());
    if (lock.InUse()) throw DataFolderInUse(folders.DataPath(), lock.HolderProcessId());
    return lock;
}

// The subscription service's player type; the two enumerations share their values.
Hearts::PlayerType PlayerTypeOfSubscriptions() {
    return static_cast<Hearts::PlayerType>(Sdk::Subscriptions::Instance().PlayerType());
}

}  // namespace

App::App(const Setup& setup)
    : setup_(setup),
      folders_(FoldersFor(setup.DataDir)),
      folderLock_(LockFor(folders_)),
      device_(DeviceFor(setup)) {
    // The log switch takes the build's value before the services below can log (the audio device and the
    // ALSA library under it among them): its start-up hook runs only with the first scene.
    Platform::LogSink::Instance().SetEnabled(Tarrow::Debug::isDebugBuild());
    Platform::MainThreadQueue::Instance().BindMainThread();
    Platform::Files::CreateDirectories(folders_.DataPath());
    Platform::Files::CreateDirectories(folders_.CachePath());
    FillServices();
    BuildWorld();
}

void App::FillServices() {
    const std::string configFolder = setup_.SourceAssets + "/config";
    // One store file behind both slots: the keyed stores and the logging switch and debug gate.
    preferences_ = std::make_shared<Platform::PreferenceStore>(folders_.PreferencesPath());
    ServiceLocator<Platform::PreferenceStore>::SetInstance(preferences_);
    ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(
        std::make_shared<PreferenceStoreBridge>(preferences_));
    ServiceLocator<Platform::DeviceProfile>::SetInstance(device_);
    ServiceLocator<Platform::DataFolders>::SetInstance(std::make_shared<Platform::DataFolders>(folders_));
    if (setup_.Network) {
        http_ = std::make_shared<Platform::CurlHttpClient>();
        ServiceLocator<Platform::IHttpClient>::SetInstance(http_);
    }

    Sdk::SdkRecorder::Instance().SetDataFolder(folders_.DataPath());
    Sdk::FirebaseRemoteConfig::Instance().SetDataFolder(folders_.DataPath());
    Sdk::FirebaseInstallations::Instance().SetDataFolder(folders_.DataPath());
    // Answers its start with <data>/sdk/appsflyer-conversion.json when present, else an organic report.
    Sdk::AppsFlyer::Instance().SetDataFolder(folders_.DataPath());
    Sdk::Subscriptions::Instance().SetDataFolder(folders_.DataPath());
    Sdk::PlayInAppUpdates::Instance().SetDataFolder(folders_.DataPath());

    // Texts in the stored or device language, English where a language has none.
    Loc::LocalizationController::SetPlatform(preferences_, device_->Language, "Hearts");
    Loc::LocalizationController::RegisterSettings(Loc::LocalizationSettings::Load(
        configFolder + "/LocalizationSettings.json", setup_.SourceAssets + "/localization"));

    config_ = Hearts::GameConfig::Load(configFolder + "/GameConfig.json");
    ServiceLocator<Tarrow::IRewardedAd>::SetInstance(std::make_shared<NoVideoRewardedAd>());
    // The inventory builds its hook table from the known kinds when the configuration applies.
    Hearts::InventoryHookAnyBackground::Register();

    // The records the library reads from the first frame on.
    libraryConfig_ = Tarrow::TarrowConfig::Load(configFolder);
    remoteDefaults_ = Tarrow::Modules::RemoteConfigSystem::RemoteConfigDefaults::Load(
        setup_.SourceAssets + "/remote-config/defaults.json");

    assets_ = std::make_shared<Engine::AssetStore>(setup_.BuildAssets);
    ServiceLocator<Engine::AssetStore>::SetInstance(assets_);
    // Most tables show the default faces: they decode while the first scene runs.
    using Hearts::CardViewSprites;
    assets_->PrefetchAtlas(CardViewSprites::AtlasPath(std::string(CardViewSprites::DefaultSet)));
    font_ = Engine::Font::DejaVuSans();
    Hearts::WeeklyPopupTemplates::Register(*assets_, font_.get());
    Tarrow::DebugMenu::DebugMenuOverlay::Register(*assets_, font_.get());
    Tarrow::Modules::InAppConsole::InAppConsoleOverlay::Register(*assets_, font_.get());
    Tarrow::Modules::Advertisement::Ui::AdsOverlayTemplates::Register(*assets_);
    // UI pictures are asset textures named by path.
    ui_ = std::make_unique<Engine::Ui::UiRenderer>([assets = assets_](const std::string& name) {
        return std::const_pointer_cast<Engine::Texture>(assets->LoadTexture(name));
    });

    const bool window = setup_.BackEnd == Engine::RenderBackEnd::Window;
    android_ = std::make_unique<Platform::Android::DesktopAndroid>(
        device_, Platform::Android::DesktopAndroid::Options{
                     .LaunchUrls = window, .StateFolder = Platform::Files::Join(folders_.DataPath(), "android")});
    ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(android_->SharedUrlOpener());
    ServiceLocator<Platform::Android::AndroidNotificationCenter>::SetInstance(android_->SharedNotifications());
    ServiceLocator<Platform::Android::AndroidPermissions>::SetInstance(android_->SharedPermissions());
    ServiceLocator<Platform::Android::ShareSheet>::SetInstance(android_->SharedShareSheet());
    android_->UrlOpener().SetNotOpenedListener(&LinkNotOpenedNotice::Post);

    renderer_ = Engine::RendererFactory::Create(setup_.BackEnd, *device_);
    // The desktop's clipboard in the window; offscreen what is copied is only kept.
    if (dynamic_cast<Engine::WindowRenderer*>(renderer_.get()))
        ServiceLocator<Platform::IClipboard>::SetInstance(std::make_shared<Engine::WindowClipboard>());
    else
        ServiceLocator<Platform::IClipboard>::SetInstance(std::make_shared<Platform::RecordingClipboard>());
    frames_ = std::make_unique<Engine::RedrawFilter>(*renderer_);
    // The speakers with a window; elsewhere every play is only recorded.
    audio_ = window ? Engine::AudioSystem::OpenDefault()
                    : std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudio>());
    // The app owns the audio; the slot only points at it, for the reset after full-screen ads.
    ServiceLocator<Engine::AudioSystem>::SetInstance(
        std::shared_ptr<Engine::AudioSystem>(std::shared_ptr<Engine::AudioSystem>(), audio_.get()));
    ServiceLocator<UiToolkit::ISoundSetting>::SetInstance(std::make_shared<Hearts::SettingsSoundSetting>());
    ServiceLocator<UiToolkit::IFooterBannerSource>::SetInstance(std::make_shared<Hearts::AdsFooterBannerSource>());
    ServiceLocator<Hearts::IRecordImporters>::SetInstance(std::make_shared<Hearts::IosRecordImporters>());
}

void App::BuildWorld() {
    std::unique_ptr<Engine::Clock> clock;
    if (setup_.BackEnd == Engine::RenderBackEnd::Window) {
        clock = std::make_unique<Engine::RealClock>();
    } else {
        auto manual = std::make_unique<Engine::ManualClock>();
        manualClock_ = manual.get();
        clock = std::move(manual);
    }
    world_ = std::make_unique<Engine::World>(std::move(clock));
    Sdk::FirebaseRemoteConfig::Instance().SetTiming(
        [this] { return world_->GetClock().Now(); },
        [this](std::chrono::nanoseconds delay, std::function<void()> work) {
            world_->PostAfter(delay, std::move(work));
        });

    // The ad library's timed answers follow the app's clock; what it shows is drawn over every scene.
    android_->AdMediation().SetClock([this] { return world_->GetClock().Now(); });
    Sdk::PlayInAppUpdates::Instance().SetClock([this] { return world_->GetClock().Now(); });
    auto& ads = world_->CreateObject(DesktopAdsView::ObjectName);
    ads.AddComponent<DesktopAdsView>().SetAds(&android_->AdMediation());
    world_->DontDestroyOnLoad(ads);

    // The app configuration outlives the scenes.
    auto& declination = world_->CreateObject("AppDeclinationManager");
    declination.AddComponent<Tarrow::AppDeclinationManager>().LoadRecords(setup_.SourceAssets + "/config");
    world_->DontDestroyOnLoad(declination);
    MakeSceneServices();
    // The rating plug-in's star dialog, over whichever scene shows when the library asks.
    NativeRatingView::Create(*world_, android_->Rating());
    // Android's own question, over whichever scene shows when the library asks.
    NotificationPermissionDialog::Create(*world_, android_->SharedPermissions(),
                                         declination.GetComponent<Tarrow::AppDeclinationManager>()->Android.AppName);

    world_->AddScene(std::string(FirstScene::Name), [this](Engine::World& world) {
        FirstScene::Options options;
        options.Config = config_;
        options.PlayerTypeSource = PlayerTypeOfSubscriptions;
        options.Font = font_.get();
        options.Device = *device_;
        consent_ = FirstScene::Build(world, options);
        sceneBuiltFrame_ = world.GetTime().FrameCount();
    });
    world_->AddScene(std::string(Hearts::TableScene::Name), [this](Engine::World& world) {
        consent_ = {};
        Hearts::TableSceneOptions options;
        options.Assets = assets_.get();
        options.Device = *device_;
        options.ConfigFile = setup_.SourceAssets + "/config/GameConfig.json";
        options.PlayerTypeSource = PlayerTypeOfSubscriptions;
        options.StartUpGate = true;
        options.ExtraComponents.push_back([](Engine::World& scene) {
            scene.CreateObject("AnalyticsGameHandler").AddComponent<Hearts::AnalyticsGameHandler>();
        });
        // The game's own console and play tester; both take themselves out in their first frame.
        options.ExtraComponents.push_back([this](Engine::World& scene) {
            Hearts::DebugToolsTemplates::BuildConsole(scene, font_.get());
            Hearts::DebugToolsTemplates::BuildPlayTester(scene, font_.get());
        });
        const auto built = Hearts::TableScene::Build(world, options);
        const auto panels =
            Hearts::TablePanels::Build(world, built, font_.get(), device_->ScreenWidth > device_->ScreenHeight);
        sceneBuiltFrame_ = world.GetTime().FrameCount();
        // The game scene holds the debug menu, so the settings' version taps can open it on any device.
        Tarrow::Modules::DebugMenuSystem::DebugMenuSystemInitializer::CreateMenu(world);
    });

    world_->SetHook(Engine::FrameHook::Events, [this] {
        // The consent screen takes the pointer through its UI, the table through its colliders. Finding
        // them walks every component, so an idle frame with no event skips it.
        if (renderer_->HasPendingEvents()) {
            if (Engine::InputSink* sink = SceneInput()) {
                // The back key goes to a native alert while one shows.
                AlertInputFilter filtered(*sink, NativeAlertView::Find(*world_), NativeRatingView::Find(*world_));
                renderer_->PollEvents(filtered);
                // The focus moves with presses and keys: the window takes typed text while a field has it.
                renderer_->SetTextInput(sink->WantsText());
            }
        }
        Platform::MainThreadQueue::Instance().Drain();
        // Before the frame's update drains the main-thread dispatcher, which takes what the ads sent.
        android_->AdMediation().ReleaseDue();
        ConnectItemServices();
    });
    world_->SetHook(Engine::FrameHook::Render, [this] { Draw(); });
    // Minimised, the loop sleeps in the window's event wait between the frames timed work needs.
    if (auto* window = dynamic_cast<Engine::WindowRenderer*>(renderer_.get())) {
        window->SetKeyboard(&world_->GetKeyboard());
        world_->SetIdleWait([this, window](std::chrono::nanoseconds until) {
            window->WaitForEvents(until - world_->GetClock().Now());
        });
    }
}

// The layout switching follows the item services from the frame the library has created them on.
void App::ConnectItemServices() {
    if (itemServicesConnected_ || !Tarrow::Modules::Inventory::Inventory::Instance()) return;
    ServiceLocator<UiToolkit::INoAdsItemSource>::SetInstance(std::make_shared<Hearts::InventoryNoAdsSource>());
    ServiceLocator<UiToolkit::IVipNoAdsSource>::SetInstance(std::make_shared<Hearts::VipNoAdsSource>());
    itemServicesConnected_ = true;
}

// The sound player and the back-key stack serve every scene.
void App::MakeSceneServices() {
    auto& audioObject = world_->CreateObject("AudioManager", nullptr, false);
    auto& source = audioObject.AddComponent<Engine::AudioSource>();
    source.SetSystem(audio_.get());
    auto& audio = audioObject.AddComponent<UiToolkit::AudioManager>();
    audio.DontDestroyOnSceneLoad = true;
    audio.Source = &source;
    audio.Sounds = UiToolkit::AudioManager::LoadSounds(*audio_, setup_.BuildAssets + "/Sounds");
    audioObject.SetActive(true);

    auto& escObject = world_->CreateObject("EscButton", nullptr, false);
    escObject.AddComponent<UiToolkit::EscButton>().DontDestroyOnSceneLoad = true;
    escObject.SetActive(true);

    // The native alerts show over every scene.
    auto& alertObject = world_->CreateObject(NativeAlertView::ObjectName, nullptr, false);
    alertObject.AddComponent<NativeAlertView>().SetAlerts(&android_->Alerts());
    world_->DontDestroyOnLoad(alertObject);
    alertObject.SetActive(true);
}

void App::Draw() {
    // Nothing shows while minimised; restoring the window asks for the picture again.
    if (world_->IsPaused()) return;
    // A scene built in this frame has had no start or update yet: nameless plates, both sound buttons,
    // unwrapped layouts. The previous picture stays one frame more.
    if (world_->GetTime().FrameCount() == sceneBuiltFrame_) return;
    // Nothing drawing reads has changed since the last frame drawn: the same picture, without the walk
    // over the scene. The immediate-mode GUI draws what its drawers say each frame, so it always walks.
    const auto* guiInput = Engine::Gui::GuiInput::Find(*world_);
    const auto drawers = world_->FindObjectsOfType<Engine::Gui::IGuiDrawer>();
    const bool gui = std::any_of(drawers.begin(), drawers.end(),
                                 [](const Engine::Gui::IGuiDrawer* d) { return d->HasSomethingToDraw(); }) ||
                     (guiInput && guiInput->Pending() > 0);
    // The frame after the GUI stopped drawing is walked once more, to take its last picture away.
    const bool guiWasDrawn = std::exchange(guiDrawn_, gui);
    if (!gui && !guiWasDrawn && world_->DrawnStateVersion() == drawnVersion_ && !frames_->MustPass()) return;
    frames_->BeginFrame(Hearts::TableLook::ClearColor);
    Engine::WorldRenderer::DrawSprites(*world_, *frames_);
    ui_->Draw(*world_, *frames_);
    ui_->DrawGui(*world_, *frames_, font_.get());
    frames_->EndFrame();
    // After the drawing: the layouts it rebuilt are in this picture.
    drawnVersion_ = world_->DrawnStateVersion();
}

App::~App() {
    // Posted window work may still reach for the facade's class handle: let it finish first.
    android_->UiThread().WaitIdle();
    if (auto* window = dynamic_cast<Engine::WindowRenderer*>(renderer_.get())) window->SetKeyboard(nullptr);
    android_->AdMediation().SetClock(nullptr);
    Sdk::PlayInAppUpdates::Instance().SetClock(nullptr);
    world_.reset();
    Platform::MainThreadQueue::Instance().Drain();
    Tarrow::Modules::Advertisement::Mediation::Implementation::Clients::QVAdmobMediation::Release();
    Tarrow::Modules::Consent::ConsentManager::ResetForTests();
    Loc::LocalizationController::Reset();
    Sdk::FirebaseRemoteConfig::Instance().Reset();
    Sdk::FirebaseInstallations::Instance().Reset();
    Sdk::Subscriptions::Instance().Reset();
    Sdk::PlayInAppUpdates::Instance().Reset();
    Sdk::FirebaseApp::Instance().Reset();
    Tarrow::Analytics::ResetForTests();
    Tarrow::AnalyticsSystem::Data::ResetForTests();
    Sdk::Facebook::Instance().Reset();
    Sdk::AppsFlyer::Instance().Reset();
    Sdk::AppsFlyer::Instance().SetDataFolder({});
    Sdk::SdkRecorder::Instance().Clear();
    Sdk::SdkRecorder::Instance().SetDataFolder({});
    ServiceLocator<UiToolkit::ISoundSetting>::SetInstance(nullptr);
    ServiceLocator<UiToolkit::IFooterBannerSource>::SetInstance(nullptr);
    ServiceLocator<Engine::AudioSystem>::SetInstance(nullptr);
    ServiceLocator<Hearts::IRecordImporters>::SetInstance(nullptr);
    ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(nullptr);
    ServiceLocator<Tarrow::Modules::NativeSharing::Interfaces::INativeSharing>::SetInstance(nullptr);
    ServiceLocator<Tarrow::Modules::NativeLogger::INativeLogger>::SetInstance(nullptr);
    ServiceLocator<Tarrow::Modules::AppRating::IAppRating>::SetInstance(nullptr);
    Tarrow::Modules::AnrWatchCat::AnrWatchCatController::ResetForTests();
    Tarrow::Modules::DeviceApps::DeviceApps::ResetForTests();
    Tarrow::Modules::Sharing::ShareManager::Instance().ResetForTests();
    ServiceLocator<Platform::IClipboard>::SetInstance(nullptr);
    ServiceLocator<UiToolkit::INoAdsItemSource>::SetInstance(nullptr);
    ServiceLocator<UiToolkit::IVipNoAdsSource>::SetInstance(nullptr);
    ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(nullptr);
    ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
    ServiceLocator<Tarrow::IRewardedAd>::SetInstance(nullptr);
    ServiceLocator<Tarrow::DebugMenu::DebugMenuRemoteConfig>::SetInstance(nullptr);
    ServiceLocator<Tarrow::IDebugDeviceGate>::SetInstance(nullptr);
    ServiceLocator<Platform::IHttpClient>::SetInstance(nullptr);
    http_.reset();
    ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(nullptr);
    ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
    ui_.reset();
    frames_.reset();
    renderer_.reset();
    audio_.reset();
    ServiceLocator<Platform::Android::AndroidNotificationCenter>::SetInstance(nullptr);
    ServiceLocator<Platform::Android::AndroidPermissions>::SetInstance(nullptr);
    ServiceLocator<Platform::Android::ShareSheet>::SetInstance(nullptr);
    android_.reset();
    Tarrow::NativeAndroid::ReleaseNativeClass();
    Tarrow::Modules::LocalNotifications::QvLocalNotificationsHelper::ReleaseJavaClass();
    Tarrow::Modules::LocalNotifications::AndroidLocalNotificationUtils::ResetApiLevel();
}

void App::Start() {
    Start(FirstScene::Name);
    Hearts::WeeklyEventsManager::InitialiseWeeklyEvents(*world_, *assets_);
}

void App::Start(std::string_view scene) {
    world_->Start(scene);
}

void App::Step(double seconds) {
    if (!manualClock_) return;
    manualClock_->AdvanceSeconds(seconds);
    world_->Step();
}

void App::Run() {
    world_->Run();
}

void App::Quit() {
    if (world_->HasQuit()) return;
    world_->Quit();
    world_->Step();
}

Engine::GameObject* App::ShownAcceptButton() const {
    for (Engine::GameObject* button : consent_.AcceptButtons)
        if (button && button->ActiveInHierarchy()) return button;
    return nullptr;
}

bool App::ConsentShowing() const {
    return ShownAcceptButton() != nullptr;
}

bool App::PressConsentAccept() {
    Engine::GameObject* button = ShownAcceptButton();
    auto* events = Engine::Ui::EventSystem::Find(*world_);
    if (!button || !events) return false;
    // Canvas corners count from the bottom left, pointer pixels from the top left.
    const auto corners = button->GetComponent<Engine::Ui::RectTransform>()->WorldCorners();
    const Engine::Vector2 centre{
        (corners[0].x + corners[2].x) / 2,
        static_cast<float>(device_->ScreenHeight) - (corners[0].y + corners[2].y) / 2};
    events->PointerPressed(centre);
    events->PointerReleased(centre);
    return true;
}

Engine::InputSink* App::SceneInput() const {
    if (Engine::InputSink* sink = Engine::Ui::EventSystem::Find(*world_)) return sink;
    return Engine::InputSystem::Find(*world_);
}

void App::BackKeyFromWindow() {
    if (Engine::InputSink* sink = SceneInput()) AlertInputFilter(*sink, NativeAlertView::Find(*world_), NativeRatingView::Find(*world_)).BackKeyPressed();
}

bool App::HasWindow() const {
    return dynamic_cast<const Engine::WindowRenderer*>(renderer_.get()) != nullptr;
}

bool App::AtTable() const {
    const auto* controller = Hearts::GameController::Instance();
    return world_->ActiveSceneName() == Hearts::TableScene::Name && controller && controller->Logic();
}

}  // namespace HeartsApp
