#pragma once
// A small counter of the undo charges held; it follows every inventory change while enabled.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Text.h"

namespace Hearts {

class UiCoinsAndUndo : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiCoinsAndUndo")
public:
    Engine::Handle<Engine::Ui::Text> UndoCount;
    // Nothing writes it yet: coins are not shown in play.
    Engine::Handle<Engine::Ui::Text> CoinsCount;

    void UpdateCoinsAndUndo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The inventory may go before this component: its listener checks this first.
    std::shared_ptr<int> alive_;
};

}  // namespace Hearts
