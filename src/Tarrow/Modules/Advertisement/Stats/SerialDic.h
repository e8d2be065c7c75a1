#pragma once
// A map that the engine's flat JSON utility can write: that utility knows no maps, only records of lists,
// so the map travels as two lists of equal length, "keys" and "values", filled from the map before a
// write and turned back into the map after a read. The keyed store's serializer writes it as the plain
// map it is (an object keyed by the kind names).

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Tarrow/Serialization/JsonSerializer.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::Modules::Advertisement {

template <class K, class V>
class SerialDic : public std::map<K, V> {
public:
    std::vector<K> keys;
    std::vector<V> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Raises std::runtime_error when the lists differ in length or name a key twice; the map is then
    // left empty.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size())
            throw std::runtime_error(TextFormat::Format(
                "There are {0} keys and {1} values after deserialization. Make sure that both key and value "
                "types are serializable.",
                keys.size(), values.size()));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!this->emplace(keys[i], values[i]).second) {
                this->clear();
                throw std::runtime_error("An item with the same key has already been added");
            }
        }
    }

    // The flat utility's text of the map.
    std::string ToFlatJson() {
        OnBeforeSerialize();
        return FlatSerializer().Serialize(*this);
    }
    // Raises JsonSerializationException for text that does not fit, std::runtime_error for lists that
    // do not pair up.
    static SerialDic FromFlatJson(std::string_view text) {
        const auto json = JsonSerializer::Parse(text);
        if (!json.is_object()) throw JsonSerializationException("$: expected an object");
        SerialDic dictionary;
        FlatSerializer().Populate(json, dictionary);
        return dictionary;
    }

private:
    static const JsonSerializer& FlatSerializer() {
        static const JsonSerializer serializer(JsonSerializer::Mode::Plain);
        return serializer;
    }
};

}  // namespace Tarrow::Modules::Advertisement

namespace Tarrow {

template <class K, class V>
struct JsonConverter<Modules::Advertisement::SerialDic<K, V>> {
    using Dictionary = Modules::Advertisement::SerialDic<K, V>;
    using Map = std::map<K, V>;

    static JsonSerializer::Json Write(const Dictionary& dictionary, JsonSerializer::Writer& writer) {
        if (writer.GetMode() == JsonSerializer::Mode::ObjectGraph)
            return writer.Write(static_cast<const Map&>(dictionary));
        JsonSerializer::Json json = JsonSerializer::Json::object();
        json["keys"] = writer.Write(dictionary.keys);
        json["values"] = writer.Write(dictionary.values);
        return json;
    }

    static void Read(const JsonSerializer::Json& json, Dictionary& dictionary, JsonSerializer::Reader& reader) {
        if (reader.GetMode() == JsonSerializer::Mode::ObjectGraph) {
            reader.Read(json, static_cast<Map&>(dictionary), "$");
            return;
        }
        if (json.is_null()) return;
        if (!json.is_object()) JsonSerializer::Reader::Fail("$", "expected an object");
        dictionary.keys.clear();
        dictionary.values.clear();
        if (auto found = json.find("keys"); found != json.end()) reader.Read(*found, dictionary.keys, "$.keys");
        if (auto found = json.find("values"); found != json.end())
            reader.Read(*found, dictionary.values, "$.values");
        dictionary.OnAfterDeserialize();
    }
};

}  // namespace Tarrow
