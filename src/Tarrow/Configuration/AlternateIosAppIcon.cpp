/*
 * Checks an icon record and stops at the first problem: name, then image, then image size.
 */
#include "Tarrow/Configuration/AlternateIosAppIcon.h"

#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow {

bool AlternateIosAppIcon::IsValid(std::string& error) const {
    error.clear();
    if (Name.empty()) {
        error = "Name is null or empty";
        return false;
    }
    if (!Image) {
        error = "Image is null";
        return false;
    }
    // Reads Image only after the null check above. The message puts height first: 1024 high and
    // 512 wide reads "current: 1024x512".
    if (Image->Height != kImageSize || Image->Width != kImageSize) {
        error = TextFormat::Format("Wrong image size, current: {0}x{1},expected: {2}x{3}", Image->Height,
                                   Image->Width, kImageSize, kImageSize);
        return false;
    }
    return true;
}

}  // namespace Tarrow
