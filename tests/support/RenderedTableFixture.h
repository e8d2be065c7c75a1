#pragma once
// The game scene as the app builds it, panels included, on the offscreen back end and a manual clock in
// a fresh data folder, played by pointer presses at the card views' and the panels' buttons' positions.
#include <memory>
#include <string>

#include "ReferencePicture.h"
#include "TableFixture.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Input/InputSystem.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Text/Font.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/World/Camera.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "engine/World/WorldRenderer.h"
#include "game/Animation/TableTweens.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/session/GameTasks.h"
#include "game/View/TableLook.h"
#include "game/View/TableScene.h"
#include "screens/TablePanels.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiPassPanel.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/EscButton/EscButton.h"

class RenderedTableFixture : public StoreFixture {
protected:
    static constexpr double FrameTime = 1.0 / 30;

    // Each test stands for a fresh launch: the footer height and device kind are kept per process.
    RenderedTableFixture() {
        UiToolkit::BannerHeightProvider::ResetForNewProcess();
        inventory = std::make_shared<FakeInventory>();
        inventory->Items[std::string(Hearts::GameController::UndoItem)] = 50;
        Tarrow::ServiceLocator<Tarrow::Modules::Inventory::IInventory>::SetInstance(inventory);
    }
    ~RenderedTableFixture() override {
        world_.reset();
        Tarrow::ServiceLocator<Tarrow::Modules::Inventory::IInventory>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
        UiToolkit::BannerHeightProvider::ResetForNewProcess();
    }

    void OpenScene(bool confirm = false) {
        Hearts::TableSceneOptions options;
        options.Assets = &assets;
        options.Device = device;
        if (device.ScreenWidth != renderer.Width() || device.ScreenHeight != renderer.Height()) {
            Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(
                std::make_shared<Platform::DeviceProfile>(device));
            other = std::make_unique<Engine::OffscreenRenderer>(device.ScreenWidth, device.ScreenHeight);
        }
        options.ConfigFile = std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json";
        options.Random = &random;
        if (!UiToolkit::EscButton::Instance()) {
            auto& esc = World().CreateObject("EscButton", nullptr, false);
            esc.AddComponent<UiToolkit::EscButton>().DontDestroyOnSceneLoad = true;
            esc.SetActive(true);
        }
        scene = Hearts::TableScene::Build(World(), options);
        parts = Hearts::TablePanels::Build(World(), scene, font.get(), device.ScreenWidth > device.ScreenHeight);
        Hearts::GameData::Instance()->State->ConfirmCardSelection = confirm;
        // The undo spotlight would cover the table at the first undo offer, and the themes spotlight at the
        // fifth round start (its press opens the themes screen, which holds the game).
        Hearts::GameData::Instance()->Config.EnableUndoTutorial = false;
        Hearts::GameData::Instance()->Config.EnableThemesTutorial = themesTutorial;
        World().SetHook(Engine::FrameHook::Render, [this] {
            if (!drawing) return;
            Engine::OffscreenRenderer& target = Target();
            target.BeginFrame(Hearts::TableLook::ClearColor);
            Engine::WorldRenderer::DrawSprites(World(), target);
            ui.Draw(World(), target);
            target.EndFrame();
        });
        Frame(FrameTime);
    }

    Hearts::GameController& Controller() { return *Hearts::GameController::Instance(); }
    HeartsLogic::GameLogic& Game() { return *Controller().Logic(); }
    HeartsLogic::Player& South() { return Game().Players().front(); }
    bool Busy() { return Hearts::GameTasks::Instance()->IsFurtherTask(); }
    Hearts::CardView& ViewOf(HeartsLogic::Card card) {
        return Hearts::CardViewRegistry::Instance()->Get(card);
    }

    Engine::Vector2 Pixel(Engine::Vector3 world) {
        return Engine::WorldRenderer::ToTargetPixels(*Engine::Camera::Main(World()), world);
    }
    // A point on the uncovered left strip of a hand card (the next card covers its right part).
    Engine::Vector2 PixelOf(HeartsLogic::Card card) {
        auto& transform = Engine::Transform::Of(ViewOf(card).Owner());
        const auto& sprite = ViewOf(card).Owner().GetComponent<Engine::SpriteRenderer>()->GetSprite();
        const float halfWidth = sprite ? sprite->WorldWidth() * transform.LocalScale().x / 2 : 0.5f;
        Engine::Vector3 at = transform.Position();
        at.x -= halfWidth - 0.12f;
        return Pixel(at);
    }
    Engine::Vector2 TablePixel() { return Pixel({0, Hearts::TableLook::TableCentreY, 0}); }

    Engine::InputSystem& Input() { return *Engine::InputSystem::Find(World()); }
    void Tap(Engine::Vector2 pixel) {
        Input().PointerPressed(pixel);
        Frame(FrameTime);
        Input().PointerReleased(pixel);
        Frame(FrameTime);
    }
    void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        Input().PointerPressed(from);
        Frame(FrameTime);
        const int steps = 5;
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            Input().PointerMoved(from + (to - from) * t);
            Frame(FrameTime);
        }
        Input().PointerReleased(to);
        Frame(FrameTime);
    }

    // The middle of a UI rectangle in target pixels (top-left origin).
    Engine::Vector2 UiPixel(const Engine::Ui::RectTransform& rect) {
        const auto corners = rect.CanvasCorners();
        const Engine::Ui::Vec2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        const auto& canvas = rect.GetCanvas()->RootCanvas();
        const auto screen = canvas.CanvasToScreen(middle);
        return {screen.x, canvas.ScreenSize().y - screen.y};
    }
    // A press and release on a button through the UI event system, as a finger would.
    void Press(const Engine::Ui::Button& button) {
        const auto pixel = UiPixel(*button.Owner().GetComponent<Engine::Ui::RectTransform>());
        auto& events = *Engine::Ui::EventSystem::Find(World());
        events.PointerPressed(pixel);
        Frame(FrameTime);
        events.PointerReleased(pixel);
        Frame(FrameTime);
    }
    // Shown, live and fully popped in.
    static bool Pressable(const Engine::Ui::Button* button) {
        if (!button || !button->Owner().ActiveInHierarchy() || !button->IsInteractable()) return false;
        const auto* rect = button->Owner().GetComponent<Engine::Ui::RectTransform>();
        return rect && rect->LocalScale().x >= 0.999f;
    }

    // One move of the human by pointer where one is due: three cards to pass and the pass button, a
    // playable card, or Continue on the round's results (the game's end waits for the test).
    void HumanMoves() {
        if (Game().RoundFinished() && !Game().GameFinished()) {
            if (Pressable(parts.EndRound->Continue.Get())) {
                random.Reseed(1000 + Game().GetRoundIndex());
                Press(*parts.EndRound->Continue.Get());
            }
            return;
        }
        if (Busy()) return;
        HeartsLogic::Player& me = South();
        if (Game().PassStep() && me.PassCards().Count() == HeartsLogic::GameLogic::PassCardsCount) {
            if (Pressable(parts.Pass->PassButton.Get())) Press(*parts.Pass->PassButton.Get());
            return;
        }
        if (Game().PassStep()) {
            for (HeartsLogic::Card card : me.Hand())
                if (!me.PassCards().HasCard(card) && ViewOf(card).IsSelectable()) {
                    Tap(PixelOf(card));
                    return;
                }
            return;
        }
        if (Game().CurrentPlayerSeat() != HeartsLogic::PlayerSeatType::South || Game().IsPlayedTurn(me))
            return;
        if (me.PlayCard()) {
            Tap(TablePixel());  // confirms the chosen card
            return;
        }
        for (HeartsLogic::Card card : me.Hand())
            if (ViewOf(card).IsSelectable()) {
                Tap(PixelOf(card));
                return;
            }
    }

    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 200000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            HumanMoves();
            Frame(FrameTime);
        }
        return done();
    }

    // The next frame drawn and compared with its reference picture.
    void Shot(const std::string& name) {
        drawing = true;
        Frame(FrameTime);
        drawing = false;
        ReferencePicture::Expect(Target(), std::string(HEARTS_SHOTS_AREA) + "/" + name);
    }

    Engine::AssetStore assets{HEARTS_BUILD_ASSETS_DIR};
    // The screen the scene is built for; another size than the phone's draws into a target of its own.
    Platform::DeviceProfile device = Platform::DeviceProfile::Default();
    Engine::OffscreenRenderer& Target() { return other ? *other : renderer; }
    Engine::OffscreenRenderer renderer{1080, 1920};
    std::unique_ptr<Engine::OffscreenRenderer> other;
    Engine::Ui::UiRenderer ui{[this](const std::string& name) {
        return std::const_pointer_cast<Engine::Texture>(assets.LoadTexture(name));
    }};
    bool drawing = false;
    bool themesTutorial = false;  // set before OpenScene to keep the themes spotlight on
    Hearts::TableScene::Built scene;
    std::unique_ptr<Engine::Font> font = Engine::Font::DejaVuSans();
    Hearts::TablePanels::Parts parts;
    std::shared_ptr<FakeInventory> inventory;
    RoundSeededRandom random;
};
