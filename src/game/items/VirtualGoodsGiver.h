#pragma once
// Hands out the goods that "StoreRewardedVideo" lists for a watched rewarded video and for a game start.
#include <tuple>
#include <optional>
#include <vector>

#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Serialization/JsonField.h"
#include "game/items/AwardItemConfig.h"

namespace Hearts {

class VirtualGoodsGiver {
public:
    static constexpr const char* RemoteConfigKey = "StoreRewardedVideo";

    struct AwardData {
        std::vector<AwardItemConfig> RewardedVideo;
        std::vector<AwardItemConfig> GameStart;
    };

    // Read from remote configuration on the first use that finds it; none until then.
    static const std::optional<AwardData>& Config();
    // The same read from the given configuration.
    static const std::optional<AwardData>& Config(const Tarrow::Modules::RemoteConfigSystem::IRemoteConfigSystem* remote);
    static void AwardRewardedVideo();
    static void AwardGameStart();
    // The same with the configuration read from the given remote configuration.
    static void AwardGameStart(const Tarrow::Modules::RemoteConfigSystem::IRemoteConfigSystem* remote);
    static void AwardForType(const std::vector<AwardItemConfig>* awardList);

    static void ResetCacheForTests() { Cached().reset(); }

private:
    static std::optional<AwardData>& Cached();
};

}  // namespace Hearts

template <>
struct Tarrow::JsonContract<Hearts::VirtualGoodsGiver::AwardData> {
    using S = Hearts::VirtualGoodsGiver::AwardData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("RewardedVideo", &S::RewardedVideo), JsonField("GameStart", &S::GameStart));
    }
};
