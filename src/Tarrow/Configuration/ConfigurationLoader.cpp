/*
 * Holds the one serializer that all record loads share, built on first use.
 */
#include "Tarrow/Configuration/ConfigurationLoader.h"

namespace Tarrow {

const JsonSerializer& ConfigurationLoader::Serializer() {
    static const JsonSerializer serializer(JsonSerializer::Mode::ObjectGraph);
    return serializer;
}

}  // namespace Tarrow
