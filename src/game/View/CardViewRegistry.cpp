/*
 * Builds the card views as child objects of the registry and tells whether another card hides one
 * at a point. InitializeDeck goes through the deck card by card. Create assembles the object for
 * one card and links its components through handles, which IsCoveredAt later reads. The tap and
 * drag handlers ask IsCoveredAt before they act on a press.
 */
#include "game/View/CardViewRegistry.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/SortKey.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "game/View/CardViewSelection.h"
#include "game/View/CardViewDrag.h"
#include "game/View/CardViewGrayed.h"
#include "game/View/TableLook.h"
#include "rules/GameLogicHelper.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace Hearts {

void CardViewRegistry::InitializeDeck() {
    for (HeartsLogic::Card card : HeartsLogic::GameLogicHelper::CreateDeck()) Add(card);
}

CardView& CardViewRegistry::Create(const HeartsLogic::Card& key) {
    // The registry's size places the card: with 3 views already listed it starts at
    // InitialPosition + 3 * InitialPositionStep.
    const float n = static_cast<float>(GetAll().size());
    Engine::GameObject& object = GetWorld().CreateObject(key.ToString(), &Owner());
    Engine::Transform::Of(object).SetPosition(InitialPosition + InitialPositionStep * n);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    auto& collider = object.AddComponent<Engine::BoxCollider2D>();
    auto& element = object.AddComponent<UiToolkit::SpriteLayoutElement>();
    CardView& view = object.AddComponent<CardView>();
    view.Renderer = &renderer;
    view.Collider = &collider;
    view.LayoutElement = &element;
    view.SetCard(key);
    // The front is read only after SetCard; a card without a face image gets no collider size
    // here.
    if (view.front) collider.SetSize({view.front->WorldWidth(), view.front->WorldHeight()});
    view.Scale();
    object.AddComponent<CardViewSelection>().View = &view;
    object.AddComponent<CardViewDrag>();
    auto& grayed = object.AddComponent<CardViewGrayed>();
    grayed.View = &view;
    grayed.Renderer = &renderer;
    grayed.GrayedColor = TableLook::GrayedColor;
    grayed.NormalColor = TableLook::NormalColor;
    return view;
}

bool CardViewRegistry::IsCoveredAt(const CardView& view, Engine::Vector2 point) {
    const Engine::SortKey own = Engine::SortKey::Of(view.Owner(), 0);
    for (const CardView* other : GetAll()) {
        if (other == &view || !other->Owner().ActiveInHierarchy()) continue;
        const Engine::BoxCollider2D* collider = other->Collider.Get();
        const Engine::SpriteRenderer* renderer = other->Renderer.Get();
        if (!collider || !renderer || !renderer->GetSprite()) continue;
        // Strictly less: a card with an equal sort key does not cover this one.
        if (own < Engine::SortKey::Of(other->Owner(), 0) && collider->Hit(point)) return true;
    }
    return false;
}

}  // namespace Hearts
