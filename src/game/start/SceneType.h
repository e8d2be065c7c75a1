/*
 * Names the app's scenes by kind and gives each a printable text.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace Hearts {

enum class SceneType : int32_t { GDPR = 0, Game = 1 };

// Any value other than GDPR gives "Game".
constexpr std::string_view ToString(SceneType type) {
    return type == SceneType::GDPR ? "GDPR" : "Game";
}

}  // namespace Hearts
