#pragma once
// A game record with the configured theme catalogue, the event bus and the baked assets, without a table:
// enough for the card images and the table background to follow the chosen theme items.
#include <algorithm>
#include <string>
#include <string_view>

#include "StoreFixture.h"
#include "engine/Assets/AssetStore.h"
#include "game/record/GameData.h"
#include "game/Events/GameEventsDispatcher.h"

class SkinFixture : public StoreFixture {
protected:
    SkinFixture() {
        World().CreateObject("GameEventsDispatcher").AddComponent<Hearts::GameEventsDispatcher>();
        data = &World().CreateObject("GameData").AddComponent<Hearts::GameData>();
        data->Config = Hearts::GameConfig::Load(std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json");
        data->Config.Items.MergeEventCardBacks();
        data->State = std::make_unique<Hearts::GameState>();
    }

    // Error lines captured since the last call that contain the text.
    long Errors(std::string_view text) {
        const auto entries = log_.Take();
        return std::ranges::count_if(entries, [text](const Platform::LogEntry& entry) {
            return entry.Level == Platform::LogLevel::Error && entry.Message.find(text) != std::string::npos;
        });
    }

    Engine::AssetStore assets{HEARTS_BUILD_ASSETS_DIR};
    Hearts::GameData* data = nullptr;
};
