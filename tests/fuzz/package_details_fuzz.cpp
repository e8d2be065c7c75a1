// The build's package list as the Dependency Manager page reads it: any text gives a list or none with a
// logged error, never a crash; a list read back from its own JSON form is the same list.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "Tarrow/DebugMenu/PackageDetails.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tarrow::DebugMenu::PackageDetails;
    const FuzzInput input(data, size);
    const auto list = PackageDetails::Parse(input.Bytes());
    if (!list) return 0;
    const auto again = PackageDetails::Parse(PackageDetails::GetJsonString(*list));
    Require(again && again->size() == list->size());
    for (size_t i = 0; i < list->size(); ++i)
        Require((*again)[i].name == (*list)[i].name && (*again)[i].version == (*list)[i].version);
    return 0;
}
