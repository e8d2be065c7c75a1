#pragma once
// The device simulator of the desktop build, where developers try the app on other screens: it lists the
// device profiles of a devices folder (assets/devices), takes the chosen device's safe area in portrait or
// landscape, outlines it over the screen and shows the device's frame picture when it has one. A small
// immediate-mode panel picks the device and the switches. No app code creates it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/Color.h"
#include "engine/Render/RectF.h"
#include "platform/DeviceProfile.h"

namespace Engine {
class Texture;
class World;
}

namespace Tarrow::Utilities::SafeArea {

class SafeAreaTool : public Engine::Component, public Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("Tarrow.Utilities.SafeArea.SafeAreaTool")

public:
    // The device files as the engine's editor names them; the desktop reads its profiles instead.
    static constexpr const char* AndroidDatabasePath = "Tarrow/Utilities/SafeArea/AndroidDatabase.json";
    static constexpr const char* AndroidOverlaysPath = "Tarrow/Utilities/SafeArea/Overlays/Android/";
    static constexpr const char* IPhoneDatabasePath = "Tarrow/Utilities/SafeArea/iPhoneDatabase.json";
    static constexpr const char* IPhoneOverlaysPath = "Tarrow/Utilities/SafeArea/Overlays/iPhone/";
    static constexpr const char* NoneDeviceName = "None";
    static constexpr int NoneDeviceDpi = 160;
    static constexpr float PanelWidth = 360;

    struct Orientation {
        std::string orientation;  // "Portrait" or "Landscape"
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Device {
        std::string deviceName;
        std::string overlayPath;  // picture of the device frame, in the pictures folder
        int width = 0, height = 0, dpi = 0;  // portrait pixels
        std::vector<Orientation> safeArea;   // 0 portrait, 1 landscape
    };
    struct Devices {
        std::vector<Device> devices;
    };

    // The simulator on its own object kept across scenes, its database read from `devicesFolder` (frame
    // pictures beside the profiles): the one call a desktop build makes to offer it.
    static SafeAreaTool& Install(Engine::World& world, const std::string& devicesFolder);

    // A device from a desktop profile: its own orientation's safe area as it stands, the other turned.
    static Device FromProfile(const Platform::DeviceProfile& profile);
    static Device CreateEmptyDevice();

    // The profiles folder (each "*.json" a profile, in name order) and the frame pictures' folder.
    void SetFolders(std::string devicesFolder, std::string overlaysFolder);
    // "None" with an empty device first, then every readable profile (its frame picture "<name>.png" from
    // the pictures folder when there is one); a malformed one is logged and left out.
    void LoadDatabase();
    // Device 0, portrait, nothing shown: the whole screen.
    Engine::RectF DefaultNoneDevice();
    // The chosen device's safe area, stored as the simulated one; its picture loaded when it has one.
    Engine::RectF DeviceWithSafeArea();
    // The safe area of the device at deviceChoice in the current orientation (bottom-left origin).
    Engine::RectF SetSafeArea();
    // The picture as the overlay; a missing, unsafe or undecodable path is logged and hides it.
    void LoadOverlay(std::string_view path);
    void SetOverlayRotation();

    // Screen pixels, bottom-left origin.
    const Engine::RectF& SimulatedSafeArea() const { return safeArea; }
    const std::vector<std::string>& DeviceNames() const { return deviceNames_; }
    const std::vector<Device>& DeviceList() const { return devices_.devices; }
    const Device& CurrentDevice() const { return devices_.devices.at(static_cast<size_t>(currentDevice)); }
    const std::shared_ptr<const Engine::Texture>& Overlay() const { return overlay_; }
    float OverlayRotation() const { return overlayRotation_; }
    Engine::Vector2 OverlayReferenceResolution() const { return overlayReference_; }

    void OnGUI(Engine::Gui::ImmediateGui& gui) override;

    Engine::RectF safeArea;
    bool showSafeArea = false;
    bool showOverlay = false;
    bool isLandscape = false;
    bool showPanel = true;
    int currentDevice = 0;
    int deviceChoice = 0;
    Engine::Color lineColor{1, 0, 1, 1};
    float lineThickness = 8;

protected:
    void Awake() override;
    void Update() override;

private:
    void Choose(int choice);
    void DrawPanel(Engine::Gui::ImmediateGui& gui);
    void DrawOverlay(Engine::Gui::ImmediateGui& gui);

    int previousChoice_ = 0;
    bool lastShowOverlay_ = false;
    std::string devicesFolder_;
    std::string overlaysFolder_;
    Devices devices_;
    std::vector<std::string> deviceNames_;
    std::shared_ptr<const Engine::Texture> overlay_;
    float overlayRotation_ = 0;
    Engine::Vector2 overlayReference_;
};

}  // namespace Tarrow::Utilities::SafeArea
