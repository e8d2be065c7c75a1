#pragma once
// The face images of one face set and the card back, loaded from the asset store on demand. The set is
// reloaded only when the chosen card-face item names another one.
#include <memory>
#include <optional>
#include <string>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/World/Sprite.h"
#include "engine/World/SpriteAtlas.h"
#include "rules/Card.h"

namespace Engine {
class AssetStore;
}

namespace Hearts {

class CardViewSprites : public Tarrow::SingletonComponent<CardViewSprites> {
    ENGINE_TYPE_NAME("Hearts.CardViewSprites")
public:
    static constexpr std::string_view DefaultSet = "Set0";

    Engine::AssetStore* Assets = nullptr;

    // None (logged) when the set has no image of this card.
    std::optional<Engine::Sprite> GetSprite(HeartsLogic::Card card);
    // The loaded set's back image.
    std::optional<Engine::Sprite> GetBack();
    void ReloadAssetsIfNeeded();
    bool LoadSet(const std::string& name);
    const std::string& SetName() const { return setName; }

    static std::string GetSpriteName(HeartsLogic::Card card);
    static char GetRankChar(HeartsLogic::CardRankType rank);
    static char GetSuitChar(HeartsLogic::CardSuitType suit);

private:
    std::shared_ptr<const Engine::SpriteAtlas> atlas;
    std::string setName;
};

}  // namespace Hearts
