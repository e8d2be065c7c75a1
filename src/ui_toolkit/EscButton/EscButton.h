#pragma once
// The back-key handler stack: a back press goes to the handler on top, so the panel opened last answers.
// Handlers push themselves when their panel opens and pop themselves when it closes; the stack holds
// references only and is emptied whenever a scene unloads, so no handler outlives its scene.

#include <cstddef>
#include <vector>

#include "Tarrow/Framework/SingletonComponent.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace UiToolkit {

class EscButton : public Tarrow::SingletonComponent<EscButton> {
    ENGINE_TYPE_NAME("Hearts.EscButton")

public:
    // The same handler may be pushed more than once.
    void PushHandler(IEscButtonHandler& handler);
    // Removes the caller's own handler, its topmost entry when pushed more than once, wherever it stands:
    // a panel closing under another must not take the other's handler. Unknown handlers change nothing.
    void PopHandler(const IEscButtonHandler& handler);
    // Offers one back press to the top handler, which stays on the stack.
    void OnPressEscButton();
    void OnSceneLoaded() {}

    size_t HandlerCount() const { return handlers.size(); }
    const IEscButtonHandler* TopHandler() const { return handlers.empty() ? nullptr : handlers.back(); }

protected:
    void OnAwake() override;
    void OnDestruction() override;
    void Update() override;

private:
    std::vector<IEscButtonHandler*> handlers;
    int unloadToken_ = 0;
};

}  // namespace UiToolkit
