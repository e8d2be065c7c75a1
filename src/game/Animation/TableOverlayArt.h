#pragma once
// Builds the table overlays' pieces on the UI canvas: the overlay's root (a full-screen group with a dim
// backdrop, inactive until a run), its pictures and the invisible rectangles that mark where they go.
// The pictures are baked into the asset folder under "Overlays/" from our own drawings.
#include <string>

#include "game/Events/GameEventsDispatcher.h"

#include "engine/Ui/Vec2.h"

namespace Engine {
class GameObject;
namespace Ui {
class CanvasGroup;
class RectTransform;
}  // namespace Ui
}  // namespace Engine

namespace Hearts {

class TableOverlayArt {
public:
    static constexpr const char* Folder = "Overlays/";

    // A stretched child of `canvasRoot`, inactive, with its group.
    static Engine::Ui::CanvasGroup& Content(Engine::GameObject& canvasRoot, const std::string& name);
    // A centred picture of the given canvas size showing "Overlays/<picture>".
    static Engine::Ui::RectTransform& Picture(Engine::GameObject& parent, const std::string& picture,
                                              Engine::Ui::Vec2 size);
    // A centred empty rectangle at an anchored position and turn.
    static Engine::Ui::RectTransform& Marker(Engine::GameObject& parent, const std::string& name,
                                             Engine::Ui::Vec2 position, float rotationZ = 0);

    // Tells the overlay event's listeners whether the overlay now covers the table.
    template <class Event>
    static void Announce(void (Event::*handler)(bool), bool visible) {
        if (auto* bus = GameEventsDispatcher::Instance())
            bus->Emit<Event>([handler, visible](Event& listener) { (listener.*handler)(visible); });
    }
};

}  // namespace Hearts
