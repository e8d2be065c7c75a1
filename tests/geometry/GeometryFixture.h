#pragma once
// The engine world fixture (0.1 s a frame, a main camera of orthographic size 5, cards of 1 × 1.4 units)
// on a registered device profile, whose screen the camera takes, and an in-memory preference store.

#include <memory>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/IPreferenceStore.h"
#include "Tarrow/Logging/InMemoryPreferenceStore.h"
#include "SpriteWorldFixture.h"
#include "platform/DeviceProfile.h"

class GeometryFixture : public SpriteWorldFixture {
protected:
    GeometryFixture() {
        device_ = std::make_shared<Platform::DeviceProfile>(Phone());
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(device_);
        store_ = std::make_shared<Tarrow::InMemoryPreferenceStore>();
        Tarrow::ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(store_);
        Camera().SetOrthographicSize(5);
        Camera().SetPixelSize(device_->ScreenWidth, device_->ScreenHeight);
    }
    ~GeometryFixture() override {
        Tarrow::ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    }

    // 1080 × 2340 portrait phone, 90 px notch at the top and a 63 px bar at the bottom.
    static Platform::DeviceProfile Phone() {
        Platform::DeviceProfile phone;
        phone.ScreenWidth = 1080;
        phone.ScreenHeight = 2340;
        phone.Density = 2.5f;
        phone.SafeArea = {0, 63, 1080, 2187};
        return phone;
    }
    // 2560 × 1600 landscape tablet without insets.
    static Platform::DeviceProfile Tablet() {
        Platform::DeviceProfile tablet;
        tablet.Name = "tablet";
        tablet.ScreenWidth = 2560;
        tablet.ScreenHeight = 1600;
        tablet.Density = 2;
        tablet.SafeArea = {0, 0, 2560, 1600};
        tablet.Orientation = Platform::ScreenOrientation::LandscapeLeft;
        return tablet;
    }
    void UseDevice(const Platform::DeviceProfile& profile) {
        *device_ = profile;
        Camera().SetPixelSize(profile.ScreenWidth, profile.ScreenHeight);
    }

    Platform::DeviceProfile& Device() { return *device_; }
    Tarrow::InMemoryPreferenceStore& Store() { return *store_; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    using SpriteWorldFixture::Card;
    Engine::GameObject& Card(const std::string& name, Engine::GameObject* parent,
                             Engine::Vector3 position = {}) {
        return Card(name, position, {}, 0, 0, parent);
    }

private:
    std::shared_ptr<Platform::DeviceProfile> device_;
    std::shared_ptr<Tarrow::InMemoryPreferenceStore> store_;
};
