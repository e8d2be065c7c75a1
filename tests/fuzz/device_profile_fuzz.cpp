// Device profiles: the text reader (which raises std::runtime_error only) and the file loader (which
// never raises and falls back to the default). A profile that reads must describe a usable screen: the
// sizes the layout divides and scales by come out finite.

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "platform/DeviceProfile.h"

namespace {

using Platform::DeviceProfile;

void Require(bool condition) {
    if (!condition) std::abort();
}

void RequireUsable(const DeviceProfile& profile) {
    Require(profile.ScreenWidth > 0 && profile.ScreenHeight > 0);
    Require(std::isfinite(profile.ScreenWidthDp()) && std::isfinite(profile.ScreenHeightDp()));
    Require(profile.ScreenWidthDp() > 0 && profile.ScreenHeightDp() > 0);
    (void)profile.IsTablet();
    (void)Platform::ToString(profile.Orientation);
    (void)Platform::ToString(profile.Reachability);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    try {
        RequireUsable(DeviceProfile::FromJson(input.Bytes()));
    } catch (const std::runtime_error&) {
    }
    const FuzzFolder& folder = FuzzFolder::Instance();
    folder.Write("fuzzed.json", input.Bytes());
    RequireUsable(DeviceProfile::Load(folder.Path(), "fuzzed"));
    return 0;
}
