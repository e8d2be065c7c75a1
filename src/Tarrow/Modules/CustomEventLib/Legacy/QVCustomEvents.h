#pragma once
// The trigger component of the older custom-events design. Nothing creates it; one that is created
// destroys its own object at once. Its counter reads are the older design's.

#include <string>

#include "Tarrow/Modules/CustomEventLib/ICustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/LegacyDictionaries.h"
#include "engine/Component.h"

namespace Tarrow::OldQVCustomEvents {

class QVCustomEvents : public Engine::Component, public CustomEvents::ICustomEventLib {
    ENGINE_TYPE_NAME("OldQVCustomEvents.QVCustomEvents")

public:
    std::string PathSerializationConditions;
    std::string PathSerializationEvents;
    DictionaryOfQVCustomEventTriggerTypeLong registeredEventsByType;
    DictionaryOfQVComposedRulesBoolean conditions;
    bool cleanFlag = false;

    std::int32_t NumDaysSinceInstallation() override { return 0; }
    std::int64_t TotalDailySessions() override { return Count(QVCustomEventTriggerType::DAILYSESSION); }
    std::int64_t TotalMinutesPlayed() override { return Count(QVCustomEventTriggerType::SECONDSPLAYED) / 60; }
    std::int64_t NumSessionsPlayedSinceInstallation() override { return Count(QVCustomEventTriggerType::STARTSESSION); }
    std::int64_t TotalStartGame() override { return 0; }
    std::int64_t TotalEndGame() override { return Count(QVCustomEventTriggerType::ENDGAME); }
    float InterstitialRatio() override { return 1; }
    float AllAdsRatio() override { return 1; }
    std::int64_t CumulativeLtv() override { return 0; }

protected:
    void Awake() override;

private:
    std::int64_t Count(QVCustomEventTriggerType type) const;
};

}  // namespace Tarrow::OldQVCustomEvents
