#pragma once
// One SVG card deck (a folder of /usr/share/carddecks) into one sprite atlas: NAME-Atlas.png and
// NAME-Atlas.json with 52 faces named rank then suit ("2C" .. "AS", "TH") and "Back", each card
// `width` pixels wide.

#include <filesystem>
#include <string>
#include <vector>

#include "SdlSurface.h"

class DeckBaker {
public:
    static constexpr const char* kPackage = "kdegames-card-data-kf5";
    // One world unit is this many atlas pixels: a 300-pixel card is 1.25 units wide.
    static constexpr float kPixelsPerUnit = 240;

    DeckBaker(std::filesystem::path source, std::string set, int width);
    // Raises CardArtError on a missing deck, a missing card or a card of the wrong shape.
    void Bake(const std::filesystem::path& outDir) const;
    // One card of the deck alone, by its element id ("queen_heart"), `width` pixels wide: the face set's
    // picture in lists.
    void BakeIcon(const std::string& card, const std::filesystem::path& out) const;

private:
    struct Card {
        std::string element;  // id in the deck's SVG
        std::string name;     // sprite name
    };

    static std::vector<Card> Cards();
    std::filesystem::path DeckFile() const;
    SdlSurface RenderCard(const std::filesystem::path& deck, const std::string& element,
                          const std::filesystem::path& scratch, const std::string& stem) const;
    std::vector<SdlSurface> Rasterize(const std::filesystem::path& deck, const std::vector<Card>& cards,
                                      const std::filesystem::path& scratch) const;
    void Check(const std::filesystem::path& deck, const std::vector<Card>& cards,
               const std::vector<SdlSurface>& images) const;

    std::filesystem::path source_;
    std::string set_;
    int width_;
};
