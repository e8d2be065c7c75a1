#pragma once
// Reads configuration records from the app's JSON asset files. Members the file leaves out keep the
// record's defaults; a missing or malformed file is logged and leaves the whole record at its defaults.

#include <string>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Serialization/JsonSerializer.h"
#include "platform/Files.h"

namespace Tarrow {

class ConfigurationLoader {
public:
    template <class T>
    static bool LoadInto(const std::string& file, T& record) {
        auto text = Platform::Files::ReadText(file);
        if (!text) {
            Debug::LogError("Configuration: no file " + file + ", using the defaults");
            return false;
        }
        T read = JsonSerializer::Create<T>();
        try {
            Serializer().Populate(std::string_view(*text), read);
        } catch (const std::exception& error) {
            Debug::LogError("Configuration: " + file +
                            " cannot be read, using the defaults: " + error.what());
            return false;
        }
        record = std::move(read);
        return true;
    }

private:
    static const JsonSerializer& Serializer();
};

}  // namespace Tarrow
