// Build-time baking of the card art:
//
//   card_art deck --source DIR --set NAME --out DIR [--width PIXELS]
//       the SVG deck in DIR (one of /usr/share/carddecks/svg-*) into NAME-Atlas.png and NAME-Atlas.json
//   card_art icon --source DIR --set NAME --card ID --width PIXELS --out FILE.png
//       one card of the deck in DIR (its SVG element id, "queen_heart"), the face set's list picture
//   card_art felt|back --svg TEMPLATE --color RRGGBB --width W --height H --out FILE.png
//       a table background or a card back from one of our own SVG templates
//
// Exits with status 1 and a message (naming the package to install when a deck or rsvg-convert is
// missing) on any failure.

#include <iostream>
#include <map>
#include <string>

#include "CardArtError.h"
#include "DeckBaker.h"
#include "FeltBaker.h"

namespace {

std::map<std::string, std::string> ParseOptions(int argc, char** argv) {
    if ((argc - 2) % 2 != 0) throw CardArtError(std::string("option '") + argv[argc - 1] + "' has no value");
    std::map<std::string, std::string> options;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0) throw CardArtError("unexpected argument '" + key + "'");
        options[key.substr(2)] = argv[i + 1];
    }
    return options;
}

std::string Require(const std::map<std::string, std::string>& options, const std::string& key) {
    const auto found = options.find(key);
    if (found == options.end() || found->second.empty()) throw CardArtError("--" + key + " is required");
    return found->second;
}

int Pixels(const std::string& text, const std::string& what) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size() && value > 0 && value <= 8192) return value;
    } catch (const std::exception&) {
    }
    throw CardArtError(what + " must be a whole number of pixels from 1 to 8192, not '" + text + "'");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw CardArtError("usage: card_art deck|icon|felt|back --option value ...");
        const std::string command = argv[1];
        const auto options = ParseOptions(argc, argv);
        if (command == "deck") {
            const int width = options.contains("width") ? Pixels(options.at("width"), "--width") : 300;
            DeckBaker(Require(options, "source"), Require(options, "set"), width)
                .Bake(Require(options, "out"));
        } else if (command == "icon") {
            DeckBaker(Require(options, "source"), Require(options, "set"),
                      Pixels(Require(options, "width"), "--width"))
                .BakeIcon(Require(options, "card"), Require(options, "out"));
        } else if (command == "felt" || command == "back") {
            FeltBaker(Require(options, "svg"), Require(options, "color"),
                      Pixels(Require(options, "width"), "--width"),
                      Pixels(Require(options, "height"), "--height"))
                .Bake(Require(options, "out"));
        } else {
            throw CardArtError("unknown command '" + command + "'");
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "card_art: " << e.what() << '\n';
    }
    return 1;
}
