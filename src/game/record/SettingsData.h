#pragma once
// The player's local switches and one-time flags, stored under "settings". Members are saved under
// their own names; an older form of the record used snake-case names, which reading also accepts.

#include <cstdint>

#include "Tarrow/Serialization/JsonSerializer.h"

namespace Hearts {

struct SettingsData {
    bool IsFirstSession = true;
    bool IsSound = true;
    bool HasShownUndoTutorial = false;
    bool HasShownFreePrizeTutorial = false;
    bool SkippedFirstRewardedVideo = false;
    bool HasShownThemesTutorial = false;
    bool HasGivenFreeRewardForThemesTutorial = false;
    int32_t FinishedRoundsForThemesTutorial = 0;
    bool HasFinishedFirstRound = false;

    bool operator==(const SettingsData&) const = default;
};

}  // namespace Hearts

template <>
struct Tarrow::JsonConverter<Hearts::SettingsData> {
    static JsonSerializer::Json Write(const Hearts::SettingsData& data, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, Hearts::SettingsData& data,
                     JsonSerializer::Reader& reader);
};
