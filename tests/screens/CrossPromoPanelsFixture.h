#pragma once
// The two cross-promotion panels as the game scene builds them, on a device of the test's choosing, with
// the analytics stand-ins, a cross-promotion module of n games and the game's tweener.
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "Tarrow/Modules/CrossPromotion/SortingProviders/AsIsSortingProvider.h"
#include "engine/Tween/Tweener.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/DesktopAndroid.h"
#include "screens/crosspromo/CrossPromoPanelsArt.h"
#include "screens/panels/PanelArt.h"

class PromotedGames final : public Tarrow::Modules::CrossPromotion::ResourceProviders::IResourceProvider {
public:
    // Games 1 to n; `withoutPicture` (1-based) has no icon, `withoutId` no id.
    explicit PromotedGames(int count, int withoutPicture = 0, int withoutId = 0) {
        for (int i = 1; i <= count; ++i) {
            auto game = std::make_shared<Tarrow::Modules::CrossPromotion::CrossPromoAssetDatabase::GameEntry>();
            game->Id = i == withoutId ? "" : "com.tarrow.game" + std::to_string(i);
            game->TrackId = "14500000" + std::to_string(10 + i);
            game->AppName = "Game " + std::to_string(i);
            if (i != withoutPicture) game->Icon = Engine::Ui::Sprite{Picture(i), {0, 0, 192, 192}};
            entries_.push_back(game);
        }
    }
    // The baked pictures of the maker's games, round again from the tenth.
    static std::string Picture(int game) {
        static const char* const names[] = {"spades", "solitaire", "gin_rummy", "euchre", "cribbage",
                                            "mahjong", "sudoku", "checkers", "backgammon"};
        return std::string("CrossPromo/") + names[(game - 1) % 9];
    }
    const Tarrow::Modules::CrossPromotion::CrossPromoAssetDatabase::GameEntries* Entries() const override {
        return &entries_;
    }
    std::string TypeName() const override { return "PromotedGames"; }

private:
    Tarrow::Modules::CrossPromotion::CrossPromoAssetDatabase::GameEntries entries_;
};

class CrossPromoPanelsFixture : public AnalyticsFixture {
protected:
    CrossPromoPanelsFixture() { World().CreateObject("UiEventSystem").AddComponent<Engine::Ui::EventSystem>(); }
    ~CrossPromoPanelsFixture() override {
        tweener.reset();
        EndWorld();
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
        Tarrow::NativeAndroid::ReleaseNativeClass();
        android.reset();
    }

    // A new scene on the same device: nothing of the last one is left.
    void NewWorld() {
        tweener.reset();
        EndWorld();
        Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager::Reset();
        StartWorld();
        tweener = std::make_unique<Engine::Tweener>(World());
        World().CreateObject("UiEventSystem").AddComponent<Engine::Ui::EventSystem>();
    }
    // A screen of w x h pixels; `safeWidth` below w is a notch at the side; `density` picks phone or tablet.
    void UseDevice(int w, int h, int safeWidth = 0, float density = 2.625f, std::vector<std::string> installed = {}) {
        auto profile = std::make_shared<Platform::DeviceProfile>();
        profile->InstalledPackages = std::move(installed);
        profile->ScreenWidth = w;
        profile->ScreenHeight = h;
        profile->Density = density;
        profile->SafeArea = {0, 0, static_cast<float>(safeWidth ? safeWidth : w), static_cast<float>(h)};
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
        // The old stand-ins leave the bridge (and the facade's cached class) before the new ones join it.
        Tarrow::NativeAndroid::ReleaseNativeClass();
        android.reset();
        android = std::make_unique<Platform::Android::DesktopAndroid>(profile);
    }
    void Promote(std::shared_ptr<PromotedGames> games) {
        using namespace Tarrow::Modules::CrossPromotion;
        CrossPromo::CreateInstance()->Initialize(std::move(games),
                                                 std::make_shared<SortingProviders::AsIsSortingProvider>());
    }
    Hearts::CrossPromoPanelsArt::Tweens Tweens() {
        return [this] { return tweener.get(); };
    }
    Hearts::CrossPromoPanelsArt::MiniStore BuildMiniStore() {
        return Hearts::CrossPromoPanelsArt::BuildMiniStore(World(), nullptr, Tweens());
    }
    // Under a root canvas `canvasHeight` units high.
    Hearts::CrossPromoPanelsArt::Strip BuildStrip(float canvasHeight = 1920) {
        auto& canvas = World().CreateObject("Canvas");
        canvas.AddComponent<Engine::Ui::RectTransform>();
        canvas.AddComponent<Engine::Ui::Canvas>().SetScreenSize({1080, canvasHeight});
        Hearts::PanelArt art(World(), nullptr);
        return Hearts::CrossPromoPanelsArt::BuildStrip(art, canvas, Tweens());
    }
    // Frames of `seconds` up to `total`.
    void Run(double total, double seconds = 0.05) {
        for (double t = 0; t < total - 1e-9; t += seconds) Frame(seconds);
    }
    // The package names handed to a package-manager method, in call order.
    static std::vector<std::string> BridgeCalls(const std::string& method) {
        std::vector<std::string> packages;
        for (const auto& call : Platform::Android::AndroidBridge::Instance().Calls()) {
            const std::string text = call.ToString();
            const auto at = text.find("." + method + "(");
            if (at == std::string::npos) continue;
            const auto open = text.find('"', at), close = text.rfind('"');
            if (open != std::string::npos && close > open) packages.push_back(text.substr(open + 1, close - open - 1));
        }
        return packages;
    }
    static Engine::Ui::RectTransform& RectOf(const Engine::Component& component) {
        return *component.Owner().GetComponent<Engine::Ui::RectTransform>();
    }

    std::unique_ptr<Engine::Tweener> tweener = std::make_unique<Engine::Tweener>(World());
    std::unique_ptr<Platform::Android::DesktopAndroid> android;
};
