#pragma once
// Draws a card view: face or back by its hidden flag (the face while the debug flip switch is on), gray
// tint by its grayed flag, hit area enabled exactly while it is selectable. A dragged card follows the
// pointer (taps are the card's press handler's, CardViewSelection).
#include <optional>

#include "engine/Component.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IEndDragHandler.h"
#include "engine/World/Sprite.h"

namespace Engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Hearts {

class CardView;

class CardDrawing : public Engine::Component,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
    ENGINE_TYPE_NAME("Hearts.CardDrawing")
public:
    // Dresses the view once: sprite renderer, hit area and this drawing.
    static CardDrawing& Of(CardView& view);

    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnEndDrag(const Engine::PointerEventData& data) override;
    // Reloads both images (a skin change).
    void ReloadImages();
    // Applies the view's flags now rather than at the next frame.
    void Sync();
    bool IsDragged() const { return dragged; }

protected:
    void LateUpdate() override;

private:
    CardView* View() const;

    Engine::SpriteRenderer* renderer = nullptr;
    Engine::BoxCollider2D* collider = nullptr;
    std::optional<Engine::Sprite> front;
    std::optional<Engine::Sprite> back;
    bool dragged = false;
};

}  // namespace Hearts
