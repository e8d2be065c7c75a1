/*
 * Prepares a scene for tests of the utility sheet and writes down what the sheet announces. The
 * fixture's constructor installs a consent provider whose answer a test can change, before the
 * scene is opened. OpenSheet() then opens the panels, lets them settle and adds a component that
 * subscribes to the event bus and turns each sheet event into a line of text. Until that call the
 * log pointer is null. The consent manager is static, so it is reset both before and after a test.
 */
#pragma once
// The game scene with its panels and the utility sheet, plus a listener of the sheet's bus events and a
// scripted targeted-ads consent.
#include <memory>
#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Modules/Consent/IWithdrawableConsentProvider.h"
#include "game/Events/IUtilityPanelAllHidden.h"
#include "game/Events/IUtilityPanelHide.h"
#include "game/Events/IUtilityPanelShow.h"
#include "game/Events/GameEventsDispatcher.h"
#include "screens/sheet/UiUtilsSwitcher.h"

// Giving or withdrawing consent changes just the flag and raises neither event. A test whose
// listeners must hear of the change has to raise it through OnConsentGiven() or
// OnConsentWithdrawn().
class ScriptedConsent final : public Tarrow::Modules::Consent::IWithdrawableConsentProvider {
public:
    Tarrow::Event<>& OnConsentGiven() override { return given; }
    Tarrow::Event<>& OnConsentWithdrawn() override { return withdrawn; }
    bool IsActive() const override { return true; }
    bool IsConsentGiven() const override { return consent; }
    bool IsDataInitialized() const override { return true; }
    void Initialize(bool& isFirstLaunch) override { isFirstLaunch = false; }
    void GiveConsent() override { consent = true; }
    void WithdrawConsent() override { consent = false; }
    std::string TypeName() const override { return "ScriptedConsent"; }
    bool consent = true;

private:
    Tarrow::Event<> given, withdrawn;
};

class SheetEventLog final : public Engine::Component,
                            public Hearts::IUtilityPanelShow,
                            public Hearts::IUtilityPanelHide,
                            public Hearts::IUtilityPanelAllHidden {
    ENGINE_TYPE_NAME("Tests.SheetEventLog")
public:
    void OnUtilityPanelShow(Hearts::UiUtilityPanelType type) override { Note("show", type); }
    void OnUtilityPanelHide(Hearts::UiUtilityPanelType type) override { Note("hide", type); }
    void OnUtilityPanelAllHidden() override { entries.push_back("all hidden"); }
    int Count(const std::string& entry) const {
        int n = 0;
        // Adds 1 for an exact match and 0 otherwise. The entry must be spelled as Note() builds
        // it, for example "show 0" for the type with value 0.
        for (const auto& each : entries) n += each == entry;
        return n;
    }
    std::vector<std::string> entries;

protected:
    void Awake() override {
        // Without a dispatcher at this moment the log stays empty and reports nothing, so the
        // component must be added once the scene has its bus.
        if (auto* bus = Hearts::GameEventsDispatcher::Instance()) bus->Subscribe(*this);
    }
    void OnDestroy() override {
        // During teardown the dispatcher may already be gone, hence the check.
        if (auto* bus = Hearts::GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
    }

private:
    void Note(const char* what, Hearts::UiUtilityPanelType type) {
        entries.push_back(std::string(what) + " " + std::to_string(static_cast<int>(type)));
    }
};

class SheetFixture : public PanelsFixture {
protected:
    SheetFixture() {
        Tarrow::Modules::Consent::ConsentManager::ResetForTests();
        Tarrow::Modules::Consent::ConsentManager::SetTargetedAds(consent);
    }
    ~SheetFixture() override { Tarrow::Modules::Consent::ConsentManager::ResetForTests(); }

    void OpenSheet() {
        OpenPanels();
        Settle();
        // Added after the scene has settled, so events from the opening itself are not in the log.
        log = &World().CreateObject("SheetEventLog").AddComponent<SheetEventLog>();
    }
    Hearts::UiUtilsSwitcher& Sheet() { return *parts.Sheet.Switcher; }
    Engine::Ui::RectTransform& SheetContent() { return *Sheet().Content.Get(); }
    bool Banned(Tarrow::QVAdType type) {
        return !Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager::CanBeShown(type);
    }

    std::shared_ptr<ScriptedConsent> consent = std::make_shared<ScriptedConsent>();
    SheetEventLog* log = nullptr;
};
