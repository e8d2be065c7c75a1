#pragma once
// The single holder of the settings record: loaded when created, written on destruction, focus loss and
// quit. Property writes change the record in memory only; the one who changes it calls SaveNow when the
// change must survive a killed process (a setting, a tutorial shown).

#include <memory>
#include <string>
#include <string_view>

#include "Tarrow/Framework/SingletonComponent.h"
#include "Tarrow/Native/Native.h"
#include "game/record/IRecordImporter.h"
#include "game/record/SettingsData.h"

namespace Hearts {

class Settings : public Tarrow::SingletonComponent<Settings> {
    ENGINE_TYPE_NAME("Hearts.Settings")

public:
    static constexpr std::string_view PlayerPrefsKey = "settings";

    SettingsData data;
    // The former iOS app's importer of the sound switch; set only when an import was tried.
    std::unique_ptr<IRecordImporter> SettingsMigrator;

    bool IsFirstSession() const { return data.IsFirstSession; }
    void SetIsFirstSession(bool value) { data.IsFirstSession = value; }
    bool IsSound() const { return data.IsSound; }
    void SetIsSound(bool value) { data.IsSound = value; }
    bool SkippedFirstRewardedVideo() const { return data.SkippedFirstRewardedVideo; }
    void SetSkippedFirstRewardedVideo(bool value) { data.SkippedFirstRewardedVideo = value; }
    bool HasShownUndoTutorial() const { return data.HasShownUndoTutorial; }
    void SetHasShownUndoTutorial(bool value) { data.HasShownUndoTutorial = value; }
    bool HasShownFreePrizeTutorial() const { return data.HasShownFreePrizeTutorial; }
    void SetHasShownFreePrizeTutorial(bool value) { data.HasShownFreePrizeTutorial = value; }
    bool HasShownThemesTutorial() const { return data.HasShownThemesTutorial; }
    void SetHasShownThemesTutorial(bool value) { data.HasShownThemesTutorial = value; }
    int FinishedRoundsForThemesTutorial() const { return data.FinishedRoundsForThemesTutorial; }
    void SetFinishedRoundsForThemesTutorial(int value) { data.FinishedRoundsForThemesTutorial = value; }
    bool HasGivenFreeRewardForThemesTutorial() const { return data.HasGivenFreeRewardForThemesTutorial; }
    void SetHasGivenFreeRewardForThemesTutorial(bool value) {
        data.HasGivenFreeRewardForThemesTutorial = value;
    }
    bool HasFinishedFirstRound() const { return data.HasFinishedFirstRound; }
    void SetHasFinishedFirstRound(bool value) { data.HasFinishedFirstRound = value; }

    void Load();
    void Save();
    // Save and the store's flush, of the instance if any.
    static void SaveNow();
    // Off Android, a record just created takes the former iOS app's sound switch; on Android nothing
    // happens (tests pass false to reach the other builds' path).
    void TryMigrateData(bool androidBuild = Tarrow::Native::IsAndroid);
    std::string GetDataJson() const;

protected:
    void OnAwake() override { Load(); }
    void OnApplicationFocus(bool focused) override {
        if (!focused) Save();
    }
    void OnApplicationQuit() override { Save(); }
    void OnDestruction() override { Save(); }
};

}  // namespace Hearts
