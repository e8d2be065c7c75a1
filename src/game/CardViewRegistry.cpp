/*
 * Fills the registry with one view per card of the rules' deck, each a child object with its view
 * and click handling.
 */
#include "game/CardViewRegistry.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/World/Transform.h"
#include "game/CardViewSelection.h"
#include "rules/GameLogicHelper.h"

namespace Hearts {

void CardViewRegistry::InitializeDeck() {
    for (HeartsLogic::Card card : HeartsLogic::GameLogicHelper::CreateDeck()) Add(card);
}

CardView& CardViewRegistry::Create(const HeartsLogic::Card& key) {
    // Counts the views already held, so with 2 present the new card lies two steps from
    // InitialPosition.
    const float n = static_cast<float>(GetAll().size());
    Engine::GameObject& object = GetWorld().CreateObject("Card", &Owner());
    object.GetOrAddComponent<Engine::Transform>().SetPosition(InitialPosition + InitialPositionStep * n);
    CardView& view = object.AddComponent<CardView>();
    view.SetCard(key);
    object.AddComponent<CardViewSelection>().View = &view;
    return view;
}

}  // namespace Hearts
