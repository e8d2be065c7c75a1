#pragma once
// A test platform for the debug page: a fake update ("available", "downloaded" or anything else for
// none) found half a second after a check, and a fake flexible download that rises by a tenth every
// half second after a one-second pause. Never made by the factory.

#include <memory>
#include <string>

#include "Tarrow/Modules/InAppUpdates/UpdatePlatformEvents.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Tarrow::Modules::InAppUpdates {

class MockPlatform final : public UpdatePlatformEvents, public std::enable_shared_from_this<MockPlatform> {
public:
    struct FakeUpdateResult {
        std::string UpdateAvailability = "not-available";
        int Version = 1;
    };

    explicit MockPlatform(Engine::Component& host) : host_(&host) {}

    float DownloadProgress() const override { return downloadProgress_; }
    UpdateState State() const override { return state_; }
    std::string GetAppUpdateInfo() const override;
    void CheckForUpdate() override;
    void HandleAvailableUpdate() override;
    bool TryCompletePendingUpdate() override;

    // Sets the fake result and checks.
    void GenerateFakeUpdate(std::string availability, int version);
    const FakeUpdateResult& FakeResult() const { return fake_; }

private:
    static Engine::Routine Check(std::shared_ptr<MockPlatform> self);
    static Engine::Routine Download(std::shared_ptr<MockPlatform> self);
    void Start(Engine::Routine routine);

    float downloadProgress_ = 0;
    UpdateState state_ = UpdateState::NotAvailable;
    bool inProgress_ = false;
    FakeUpdateResult fake_;
    Engine::Handle<Engine::Component> host_;
};

}  // namespace Tarrow::Modules::InAppUpdates
