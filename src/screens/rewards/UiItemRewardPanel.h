#pragma once
// Presents one item grant (a theme item or undo charges), with a countdown for timed grants and a plain
// or a watch-a-video collect button. While it is open, a theme item landing in the inventory becomes the
// selected theme.
#include <functional>
#include <optional>
#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "Tarrow/Modules/Inventory/ItemConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Hearts {

class UiItemRewardPanel : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiItemRewardPanel")
public:
    struct RewardContent {
        Engine::Handle<Engine::GameObject> Content;
        Engine::Handle<Engine::Ui::Image> Icon;
        // A format with {0} the item count.
        Tarrow::LocalizationString Description;
    };

    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::Button> Collect;
    Engine::Handle<Engine::Ui::Button> CollectWithVideo;
    Engine::Handle<Engine::Ui::Button> Cancel;
    RewardContent Background;
    RewardContent CardBack;
    RewardContent CardFace;
    RewardContent Coins;
    RewardContent Undo;
    Engine::Handle<Engine::Ui::Text> Description;
    Engine::Handle<Engine::GameObject> TimerContent;
    Engine::Handle<Engine::Ui::Text> TimerValue;

    void Show(const Tarrow::Modules::Inventory::ItemConfig& grant, std::function<void()> onClose = {},
              bool collectWithVideo = false);
    void Hide();
    const std::optional<Tarrow::Modules::Inventory::ItemConfig>& Shown() const { return item; }

    // "{0:00}:{1:00}": whole hours, then the minutes part.
    static std::string TimerText(int seconds);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetupContent();
    void OnItemAdded(const std::string& itemId);
    void CollectWatchingVideo();

    std::function<void()> onCloseCallback;
    std::optional<Tarrow::Modules::Inventory::ItemConfig> item;
    bool subscribed = false;
};

}  // namespace Hearts
