#pragma once
// The game's share entry point: the settings screen's and the end-of-game panel's share buttons call
// Share, which recommends the game with the configured texts and this picture.

#include "Tarrow/Framework/SingletonComponent.h"
#include "Tarrow/Modules/Sharing/ISharePlatform.h"

namespace Hearts {

class SharingProvider : public Tarrow::SingletonComponent<SharingProvider> {
    ENGINE_TYPE_NAME("SharingProvider")
public:
    // The picture to share.
    Tarrow::Modules::Sharing::ShareImage Img;
    // Kept with the picture; nothing reads it.
    Tarrow::Modules::Sharing::ShareImage Icon;

    void Share();
    // Whether the app's configuration offers sharing, so the share buttons show.
    static bool IsEnabled();
};

}  // namespace Hearts
