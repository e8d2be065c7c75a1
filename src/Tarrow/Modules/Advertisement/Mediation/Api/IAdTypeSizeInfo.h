/*
 * Lets a unit report its size in physical pixels and in density-independent ones, zero by default.
 */
#pragma once

namespace Tarrow::Modules::Advertisement::Mediation::Api {

class IAdTypeSizeInfo {
public:
    struct Size {
        float Width = 0;
        float Height = 0;
    };

    virtual ~IAdTypeSizeInfo() = default;
    virtual Size AdSizeInPixels() const = 0;
    virtual Size AdSizeInDp() const = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api
