/*
 * Simulates other devices' safe areas on the desktop. LoadDatabase turns profile files into
 * devices with a portrait and a landscape area, kept in step with a list of names. The panel sets
 * deviceChoice, from which SetSafeArea derives currentDevice and the rectangle that OnGUI
 * outlines. Frame pictures are loaded when a device is chosen or the overlay switch is turned on,
 * and drawn only while that switch is on. Folders must be set before the database is loaded.
 */
#include "Tarrow/Utilities/SafeArea/SafeAreaTool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Render/Texture.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Gui/ImmediateGui.h"
#include "engine/World.h"

namespace Tarrow::Utilities::SafeArea {

namespace {

constexpr float kPanelRowHeight = 34;  // a control with its spacing at the default skin, generously

bool IsLandscape(Platform::ScreenOrientation orientation) {
    return orientation == Platform::ScreenOrientation::LandscapeLeft ||
           orientation == Platform::ScreenOrientation::LandscapeRight;
}

// The cast truncates toward zero, so the added half rounds halves away from it: 2.5 gives 3 and
// -2.5 gives -3.
int Round(float value) {
    return static_cast<int>(value + (value < 0 ? -0.5f : 0.5f));
}

}  // namespace

SafeAreaTool& SafeAreaTool::Install(Engine::World& world, const std::string& devicesFolder) {
    auto& tool = world.CreateObject("SafeAreaTool").AddComponent<SafeAreaTool>();
    tool.SetFolders(devicesFolder, devicesFolder);
    tool.LoadDatabase();
    return tool;
}

SafeAreaTool::Device SafeAreaTool::FromProfile(const Platform::DeviceProfile& profile) {
    const auto& s = profile.SafeArea;
    const int screenW = profile.ScreenWidth, screenH = profile.ScreenHeight;
    const bool landscape = IsLandscape(profile.Orientation);
    Device device;
    device.deviceName = profile.Name;
    // Sizes are kept in portrait whatever the profile's own orientation: a 2000 by 1000 landscape
    // profile is stored as 1000 by 2000.
    device.width = landscape ? screenH : screenW;
    device.height = landscape ? screenW : screenH;
    // Density 1 corresponds to 160 dpi, so 2.75 gives 440.
    device.dpi = Round(profile.Density * static_cast<float>(NoneDeviceDpi));
    // Turning a portrait screen to landscape puts its bottom inset on the left and its top inset on the
    // right, its left inset on top and its right inset below (and back again).
    const float left = s.X, bottom = s.Y;
    const float right = static_cast<float>(screenW) - s.Width - s.X;
    const float top = static_cast<float>(screenH) - s.Height - s.Y;
    const Orientation own{landscape ? "Landscape" : "Portrait", Round(s.X), Round(s.Y), Round(s.Width),
                          Round(s.Height)};
    Orientation turned;
    if (landscape) {
        // Landscape insets back to portrait: left was the bottom, right the top, top the left.
        turned = {"Portrait", Round(top), Round(left), Round(static_cast<float>(screenH) - top - bottom),
                  Round(static_cast<float>(screenW) - left - right)};
        device.safeArea = {turned, own};
    } else {
        // A 1000 by 2000 portrait screen with insets of 100 on top and 50 below has the area {0,
        // 50, 1000, 1850}; turned, it becomes {50, 0, 1850, 1000}.
        turned = {"Landscape", Round(bottom), Round(right), Round(static_cast<float>(screenH) - bottom - top),
                  Round(static_cast<float>(screenW) - left - right)};
        // Portrait goes first in both branches because SetSafeArea picks the entry by index, not
        // by its orientation text.
        device.safeArea = {own, turned};
    }
    return device;
}

SafeAreaTool::Device SafeAreaTool::CreateEmptyDevice() {
    Device device;
    device.deviceName = NoneDeviceName;
    device.dpi = NoneDeviceDpi;
    // These areas are zero-sized, so choosing "None" goes through DefaultNoneDevice, which uses
    // the whole screen instead of an entry from here.
    device.safeArea = {{"Portrait", 0, 0, 0, 0}, {"Landscape", 0, 0, 0, 0}};
    return device;
}

void SafeAreaTool::Awake() {
    GetWorld().DontDestroyOnLoad(Owner());
    // The panel takes the pointer through the GUI's input.
    if (!Engine::Gui::GuiInput::Find(GetWorld())) Owner().AddComponent<Engine::Gui::GuiInput>();
    // CurrentDevice indexes with a checked at(), so the list needs an entry even before a database
    // is loaded.
    devices_.devices = {CreateEmptyDevice()};
    deviceNames_ = {NoneDeviceName};
    safeArea = {0, 0, static_cast<float>(DeviceScreen::Width()), static_cast<float>(DeviceScreen::Height())};
}

void SafeAreaTool::SetFolders(std::string devicesFolder, std::string overlaysFolder) {
    devicesFolder_ = std::move(devicesFolder);
    overlaysFolder_ = std::move(overlaysFolder);
}

void SafeAreaTool::LoadDatabase() {
    // Both lists restart from "None", so loading again does not duplicate devices and an index
    // means the same device in each.
    devices_.devices = {CreateEmptyDevice()};
    deviceNames_ = {NoneDeviceName};
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception, and "None" remains available.
    for (const auto& entry : std::filesystem::directory_iterator(devicesFolder_, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) Debug::LogError("SafeAreaTool: cannot list the devices folder " + devicesFolder_ + ": " + error.message());
    // Directory order is unspecified; sorting makes the device indexes repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        try {
            Device device = FromProfile(Platform::DeviceProfile::FromJson(text.str()));
            // A profile's frame picture is "<name>.png" in the pictures folder, when there is one.
            const std::string picture = device.deviceName + ".png";
            if (!overlaysFolder_.empty() && std::filesystem::is_regular_file(overlaysFolder_ + "/" + picture, error))
                device.overlayPath = picture;
            // The lists grow only after parsing and the picture lookup are done, so a file that
            // throws there leaves them in step.
            devices_.devices.push_back(device);
            deviceNames_.push_back(device.deviceName);
        } catch (const std::exception& e) {
            Debug::LogError("SafeAreaTool: skipping the device file " + file.string() + ": " + e.what());
        }
    }
    // A reload may find fewer devices; an index beyond the new end falls back to "None".
    if (currentDevice >= static_cast<int>(devices_.devices.size())) currentDevice = 0;
    if (deviceChoice >= static_cast<int>(devices_.devices.size())) deviceChoice = 0;
}

Engine::RectF SafeAreaTool::SetSafeArea() {
    // The "None" entry keeps the upper bound at 0 or more. With three devices, a choice of 7
    // becomes 2.
    currentDevice = std::clamp(deviceChoice, 0, static_cast<int>(devices_.devices.size()) - 1);
    const auto& entries = CurrentDevice().safeArea;
    const size_t index = isLandscape ? 1 : 0;
    if (index >= entries.size()) return {};
    const Orientation& o = entries[index];
    return {static_cast<float>(o.x), static_cast<float>(o.y), static_cast<float>(o.w), static_cast<float>(o.h)};
}

Engine::RectF SafeAreaTool::DeviceWithSafeArea() {
    previousChoice_ = deviceChoice;
    // This must come before the picture lookup, since SetSafeArea is what moves currentDevice to
    // the new choice.
    safeArea = SetSafeArea();
    if (!CurrentDevice().overlayPath.empty()) LoadOverlay(CurrentDevice().overlayPath);
    return safeArea;
}

Engine::RectF SafeAreaTool::DefaultNoneDevice() {
    previousChoice_ = deviceChoice;
    deviceChoice = 0;
    currentDevice = 0;
    isLandscape = showSafeArea = showOverlay = false;
    overlay_.reset();
    safeArea = {0, 0, static_cast<float>(DeviceScreen::Width()), static_cast<float>(DeviceScreen::Height())};
    return safeArea;
}

void SafeAreaTool::LoadOverlay(std::string_view path) {
    // The picture's name comes from a device file: it may not leave the pictures folder.
    if (!Engine::AssetStore::IsSafePath(path)) {
        Debug::LogError("SafeAreaTool: the overlay path \"" + std::string(path) + "\" leaves the pictures folder");
        overlay_.reset();
        return;
    }
    overlay_ = Engine::AssetStore::DecodePng(overlaysFolder_ + "/" + std::string(path));
    // A failed decode has already replaced the old picture with null, so DrawOverlay draws
    // nothing.
    if (!overlay_) {
        Debug::LogError("SafeAreaTool: cannot load the overlay " + std::string(path));
        return;
    }
    SetOverlayRotation();
}

void SafeAreaTool::SetOverlayRotation() {
    const Device& device = CurrentDevice();
    // The reference stays in portrait pixels; DrawOverlay swaps the axes when the rotation is not
    // 0.
    overlayReference_ = {static_cast<float>(device.width), static_cast<float>(device.height)};
    overlayRotation_ = isLandscape ? 90.0f : 0.0f;
}

void SafeAreaTool::Update() {
    // Acts only when the switch changes, so the picture is not decoded on every frame.
    if (showOverlay == lastShowOverlay_) return;
    lastShowOverlay_ = showOverlay;
    if (showOverlay && !CurrentDevice().overlayPath.empty())
        LoadOverlay(CurrentDevice().overlayPath);
    else if (!showOverlay)
        overlay_.reset();
}

void SafeAreaTool::Choose(int choice) {
    deviceChoice = choice;
    if (choice == 0)
        DefaultNoneDevice();
    else
        DeviceWithSafeArea();
}

void SafeAreaTool::DrawPanel(Engine::Gui::ImmediateGui& gui) {
    // Three device names make 7 rows and a window height of 48 + 7 * 34 = 286.
    const float rows = static_cast<float>(deviceNames_.size() + 4);
    gui.Window(0, {10, 10, PanelWidth, 48 + rows * kPanelRowHeight}, "Safe area", [&] {
        for (size_t i = 0; i < deviceNames_.size(); ++i) {
            gui.SetEnabled(static_cast<int>(i) != currentDevice);
            if (gui.Button(deviceNames_[i])) Choose(static_cast<int>(i));
        }
        // Without this the toggles would be disabled whenever the last device listed is the
        // current one.
        gui.SetEnabled(true);
        if (gui.Toggle(isLandscape, "Landscape") != isLandscape) {
            isLandscape = !isLandscape;
            // The other orientation has its own rectangle, so it is fetched again. "None" is
            // skipped because its entries are empty and would replace the whole-screen area.
            if (currentDevice != 0) DeviceWithSafeArea();
        }
        showSafeArea = gui.Toggle(showSafeArea, "Show safe area");
        showOverlay = gui.Toggle(showOverlay, "Show overlay");
    });
}

void SafeAreaTool::DrawOverlay(Engine::Gui::ImmediateGui& gui) {
    if (!showOverlay || !overlay_ || overlayReference_.x <= 0 || overlayReference_.y <= 0) return;
    // The picture at its native size on a canvas of the device's resolution, fitted to the screen and
    // turned a quarter in landscape.
    const bool turned = overlayRotation_ != 0;
    const float referenceW = turned ? overlayReference_.y : overlayReference_.x;
    const float referenceH = turned ? overlayReference_.x : overlayReference_.y;
    // The smaller ratio makes the device's resolution fit both ways: 1000 by 2000 on an 800 by 800
    // screen gives min(0.8, 0.4) = 0.4. A 1100 by 2100 frame picture then measures 440 by 840 and,
    // being centred, extends 20 beyond the top and bottom.
    const float scale = std::min(gui.ScreenWidth() / referenceW, gui.ScreenHeight() / referenceH);
    const float w = static_cast<float>(turned ? overlay_->Height() : overlay_->Width()) * scale;
    const float h = static_cast<float>(turned ? overlay_->Width() : overlay_->Height()) * scale;
    gui.DrawTexture({(gui.ScreenWidth() - w) / 2, (gui.ScreenHeight() - h) / 2, w, h}, overlay_, turned ? 1 : 0);
}

void SafeAreaTool::OnGUI(Engine::Gui::ImmediateGui& gui) {
    // The picture is drawn first so that the outline and the panel lie over it.
    DrawOverlay(gui);
    if (showSafeArea) gui.DrawOutline(gui.FromBottomLeft(safeArea), lineColor, lineThickness);
    if (showPanel) DrawPanel(gui);
}

}  // namespace Tarrow::Utilities::SafeArea
