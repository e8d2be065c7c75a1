#pragma once
// Stands in for the game screen's undo button until the panels arrive: shown in the top corner while the
// controller offers an undo; a tap takes the human's last trick back.
#include "engine/Component.h"
#include "engine/Input/IPointerClickHandler.h"

namespace Engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Hearts {

class UndoButton : public Engine::Component, public Engine::IPointerClickHandler {
    ENGINE_TYPE_NAME("Hearts.UndoButton")
public:
    // Paints the button on this object, `worldSize` across.
    void Build(float worldSize);
    bool IsShown() const;
    void OnPointerClick(const Engine::PointerEventData& data) override;

protected:
    void Update() override;

private:
    Engine::SpriteRenderer* picture = nullptr;
    Engine::BoxCollider2D* hit = nullptr;
};

}  // namespace Hearts
