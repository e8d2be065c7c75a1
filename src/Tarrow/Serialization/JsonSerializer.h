#pragma once
// The library's JSON serializer over nlohmann's ordered_json. Two modes:
//
// - ObjectGraph (the keyed store's records, remote values): enumerations by member name (read also from
//   numbers), maps with text or enumeration keys as objects in iteration order, other maps as arrays of
//   {"Key","Value"}, lists as arrays, date-times as ISO 8601 round-trip text, and objects held by
//   shared_ptr that are reached more than once written once with "$id" (after their members) and
//   elsewhere as {"$ref": id}; a shared list is wrapped as {"$content": [...], "$id": id}.
// - Plain (the engine's flat utility): the same member lists, enumerations as numbers, no references.
//
// Output escapes every character above 127 as \u with four lower-case hex digits. Reading takes members
// by exact name in any order, ignores unknown names, keeps the record's own values for missing ones,
// appends to lists the record already holds and sets map entries one by one. A member of the wrong JSON
// type, an enumeration name the type lacks or text that does not parse raises
// JsonSerializationException. So do references that cannot be resolved to a finished object of the right
// type and values nested deeper than Reader::kMaxDepth: stored records are outside input. A "$ref" chain
// that loops or a "$ref" to the value still being read would otherwise recurse until the stack runs out,
// and a "$ref" (or a repeated "$id") naming a shared object whose members are still being read would
// make that object own itself, a cycle no shared_ptr ever frees. No stored record holds one.

#include <nlohmann/json.hpp>

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Tarrow/Serialization/JsonConverter.h"
#include "Tarrow/Serialization/JsonField.h"
#include "Tarrow/Serialization/JsonSerializationException.h"
#include "Tarrow/Time/DateTime.h"
#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow {

class JsonSerializer {
public:
    using Json = nlohmann::ordered_json;
    enum class Mode { ObjectGraph, Plain };

    class Writer;
    class Reader;

    explicit JsonSerializer(Mode mode = Mode::ObjectGraph) : mode_(mode) {}
    Mode GetMode() const { return mode_; }

    template <class T>
    Json ToJson(const T& value) const;
    template <class T>
    std::string Serialize(const T& value, bool pretty = false) const {
        return Print(ToJson(value), pretty);
    }

    // Reads into a record as it stands (missing members keep their values).
    template <class T>
    void Populate(const Json& json, T& target) const;
    template <class T>
    void Populate(std::string_view text, T& target) const {
        Populate(Parse(text), target);
    }
    template <class T>
    T Deserialize(std::string_view text) const {
        T value = Create<T>();
        Populate(Parse(text), value);
        return value;
    }

    // Parses JSON; also accepts the \a and \0 escapes that older saves wrote for BEL and NUL.
    static Json Parse(std::string_view text);
    static std::string Print(const Json& json, bool pretty);

    template <class T>
    static T Create() {
        if constexpr (requires { JsonContract<T>::Create(); })
            return JsonContract<T>::Create();
        else
            return T{};
    }

private:
    Mode mode_;
};

namespace JsonDetail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <class T>
concept HasConverter = requires {
    sizeof(JsonConverter<T>);
};

template <class T>
concept MapLike = requires(T map, typename T::key_type key) {
    typename T::mapped_type;
    map.insert_or_assign(key, std::declval<typename T::mapped_type>());
    map.begin()->first;
    map.begin()->second;
};

template <class T>
concept ListLike = !std::same_as<T, std::string> && !MapLike<T> && requires(T list) {
    typename T::value_type;
    list.push_back(std::declval<typename T::value_type>());
    list.begin();
    list.end();
};

template <class K>
concept TextKey = std::same_as<K, std::string> || std::is_enum_v<K>;

}  // namespace JsonDetail

class JsonSerializer::Writer {
public:
    explicit Writer(Mode mode) : mode_(mode) {}
    Mode GetMode() const { return mode_; }

    template <class T>
    Json Write(const T& value);

    // The two passes of a save: the first counts how often each shared object is reached, the second
    // writes, giving "$id" to those reached more than once. A converter of a value that holds no
    // shared objects may return null at once while counting: that JSON is thrown away.
    bool IsCounting() const { return counting_; }
    void StartWritingPass() {
        counting_ = false;
        nextId_ = 0;
    }

private:
    template <class T>
    Json WriteShared(const std::shared_ptr<T>& pointer);
    template <class T>
    Json WriteRecord(const T& record);

    Mode mode_;
    bool counting_ = true;
    int nextId_ = 0;
    std::unordered_map<const void*, int> reached_;
    std::unordered_map<const void*, std::string> ids_;
};

class JsonSerializer::Reader {
public:
    // Deeper than any record we store; the JSON text reader stops at the same depth.
    static constexpr int kMaxDepth = 256;

    Reader(Mode mode, const Json& root);
    Mode GetMode() const { return mode_; }

    template <class T>
    void Read(const Json& json, T& value, std::string_view path);

    [[noreturn]] static void Fail(std::string_view path, std::string_view problem);

private:
    struct SharedObject {
        std::type_index Type;
        std::shared_ptr<void> Pointer;
    };

    // Counts one level of nesting for as long as it lives.
    class DepthGuard {
    public:
        DepthGuard(Reader& reader, std::string_view path) : reader_(reader) {
            if (++reader_.depth_ > kMaxDepth) {
                --reader_.depth_;
                Fail(path, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
            }
        }
        ~DepthGuard() { --reader_.depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        Reader& reader_;
    };

    void IndexIds(const Json& json);
    template <class T>
    void ReadShared(const Json& json, std::shared_ptr<T>& pointer, std::string_view path);
    template <class T>
    void FollowReference(const std::string& id, std::shared_ptr<T>& pointer, std::string_view path);

    Mode mode_;
    int depth_ = 0;
    // The "$id" nodes that "$ref"s are being followed into.
    std::unordered_set<const Json*> following_;
    // The shared objects whose members are being read: each owns what is read meanwhile.
    std::unordered_set<const void*> reading_;
    std::unordered_map<std::string, const Json*> nodesById_;
    std::unordered_map<std::string, SharedObject> objectsById_;
};

template <class T>
JsonSerializer::Json JsonSerializer::ToJson(const T& value) const {
    Writer writer(mode_);
    if (mode_ == Mode::ObjectGraph) writer.Write(value);
    writer.StartWritingPass();
    return writer.Write(value);
}

template <class T>
void JsonSerializer::Populate(const Json& json, T& target) const {
    Reader reader(mode_, json);
    reader.Read(json, target, "$");
}

template <class T>
JsonSerializer::Json JsonSerializer::Writer::Write(const T& value) {
    using namespace JsonDetail;
    if constexpr (HasConverter<T>) {
        return JsonConverter<T>::Write(value, *this);
    } else if constexpr (std::same_as<T, bool> || std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>)
            if (mode_ == Mode::ObjectGraph) return Json(EnumNames::ToString(value));
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, DateTime>) {
        return Json(value.ToIsoString());
    } else if constexpr (IsOptional<T>::value || IsUniquePtr<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (IsSharedPtr<T>::value) {
        return WriteShared(value);
    } else if constexpr (MapLike<T>) {
        using Key = typename T::key_type;
        if constexpr (TextKey<Key>) {
            Json object = Json::object();
            for (const auto& [key, item] : value) {
                std::string name;
                if constexpr (std::is_enum_v<Key>)
                    name = EnumNames::ToString(key);
                else
                    name = key;
                object[name] = Write(item);
            }
            return object;
        } else {
            Json array = Json::array();
            for (const auto& [key, item] : value) {
                Json entry = Json::object();
                entry["Key"] = Write(key);
                entry["Value"] = Write(item);
                array.push_back(std::move(entry));
            }
            return array;
        }
    } else if constexpr (ListLike<T>) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else {
        static_assert(JsonRecord<T>, "no JSON form for this type: give it a JsonContract or a JsonConverter");
        return WriteRecord(value);
    }
}

template <class T>
JsonSerializer::Json JsonSerializer::Writer::WriteShared(const std::shared_ptr<T>& pointer) {
    if (!pointer) return Json(nullptr);
    const void* address = pointer.get();
    if (mode_ == Mode::Plain) return Write(*pointer);
    if (counting_) {
        if (++reached_[address] > 1) return Json(nullptr);
        return Write(*pointer);
    }
    if (auto found = ids_.find(address); found != ids_.end()) return Json{{"$ref", found->second}};
    const bool shared = reached_[address] > 1;
    std::string id;
    if (shared) {
        // Numbered at the first visit, so that ids follow the order in which objects are first reached.
        id = std::to_string(nextId_++);
        ids_.emplace(address, id);
    }
    Json json = Write(*pointer);
    if (!shared) return json;
    if (!json.is_object()) json = Json{{"$content", std::move(json)}};
    json["$id"] = id;
    return json;
}

template <class T>
JsonSerializer::Json JsonSerializer::Writer::WriteRecord(const T& record) {
    Json object = Json::object();
    std::apply(
        [&](const auto&... field) {
            ((object[std::string(field.Name)] = Write(record.*field.Pointer)), ...);
        },
        JsonContract<T>::Members());
    return object;
}

template <class T>
void JsonSerializer::Reader::Read(const Json& json, T& value, std::string_view path) {
    using namespace JsonDetail;
    DepthGuard depth(*this, path);
    if constexpr (HasConverter<T>) {
        JsonConverter<T>::Read(json, value, *this);
    } else if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) Fail(path, "expected true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_integer()) {
            if (json.is_number_unsigned()) {
                const auto number = json.get<std::uint64_t>();
                if (!std::in_range<T>(number)) Fail(path, "integer out of range");
                value = static_cast<T>(number);
            } else {
                const auto number = json.get<std::int64_t>();
                if (!std::in_range<T>(number)) Fail(path, "integer out of range");
                value = static_cast<T>(number);
            }
        } else {
            Fail(path, "expected an integer");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Fail(path, "expected a number");
        value = json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (json.is_null())
            value.clear();
        else if (json.is_string())
            value = json.get<std::string>();
        else
            Fail(path, "expected a string");
    } else if constexpr (std::is_enum_v<T>) {
        if (json.is_number_integer()) {
            value = static_cast<T>(json.get<std::int64_t>());
        } else if constexpr (NamedEnum<T>) {
            if (!json.is_string()) Fail(path, "expected an enumeration name");
            auto parsed = EnumNames::FromString<T>(json.get<std::string>(), true);
            if (!parsed) Fail(path, "unknown enumeration name \"" + json.get<std::string>() + "\"");
            value = *parsed;
        } else {
            Fail(path, "expected an enumeration number");
        }
    } else if constexpr (std::same_as<T, DateTime>) {
        if (!json.is_string()) Fail(path, "expected a date text");
        auto parsed = DateTime::ParseIso(json.get<std::string>());
        if (!parsed) Fail(path, "not an ISO 8601 date");
        value = *parsed;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            if (!value) value.emplace(JsonSerializer::Create<typename T::value_type>());
            Read(json, *value, path);
        }
    } else if constexpr (IsUniquePtr<T>::value) {
        using Element = typename T::element_type;
        if (json.is_null()) {
            value.reset();
        } else {
            if (!value) value = std::make_unique<Element>(JsonSerializer::Create<Element>());
            Read(json, *value, path);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        ReadShared(json, value, path);
    } else if constexpr (MapLike<T>) {
        using Key = typename T::key_type;
        using Item = typename T::mapped_type;
        auto readKey = [&](const Json& keyJson) {
            Key key{};
            Read(keyJson, key, path);
            return key;
        };
        if (json.is_object() && !json.contains("$content")) {
            for (const auto& [name, itemJson] : json.items()) {
                if (name == "$id") continue;
                Item item = JsonSerializer::Create<Item>();
                const std::string itemPath = std::string(path) + "." + name;
                Read(itemJson, item, itemPath);
                value.insert_or_assign(readKey(Json(name)), std::move(item));
            }
        } else if (json.is_array()) {
            for (const auto& entry : json) {
                if (!entry.is_object() || !entry.contains("Key"))
                    Fail(path, "expected {\"Key\",\"Value\"} entries");
                Item item = JsonSerializer::Create<Item>();
                if (entry.contains("Value")) Read(entry["Value"], item, path);
                value.insert_or_assign(readKey(entry["Key"]), std::move(item));
            }
        } else if (!json.is_null()) {
            Fail(path, "expected an object");
        }
    } else if constexpr (ListLike<T>) {
        const Json* array = &json;
        if (json.is_object() && json.contains("$content")) array = &json["$content"];
        if (array->is_null()) return;
        if (!array->is_array()) Fail(path, "expected an array");
        std::size_t index = 0;
        for (const auto& itemJson : *array) {
            auto item = JsonSerializer::Create<typename T::value_type>();
            Read(itemJson, item, std::string(path) + "[" + std::to_string(index++) + "]");
            value.push_back(std::move(item));
        }
    } else {
        static_assert(JsonRecord<T>, "no JSON form for this type: give it a JsonContract or a JsonConverter");
        if (json.is_null()) return;
        if (!json.is_object()) Fail(path, "expected an object");
        std::apply(
            [&](const auto&... field) {
                [[maybe_unused]] auto readField = [&](const auto& member) {
                    auto found = json.find(std::string(member.Name));
                    if (found != json.end())
                        Read(*found, value.*member.Pointer,
                             std::string(path) + "." + std::string(member.Name));
                };
                (readField(field), ...);
            },
            JsonContract<T>::Members());
    }
}

template <class T>
void JsonSerializer::Reader::ReadShared(const Json& json, std::shared_ptr<T>& pointer,
                                        std::string_view path) {
    if (json.is_null()) {
        pointer.reset();
        return;
    }
    auto reuse = [&](const std::string& id) {
        auto found = objectsById_.find(id);
        if (found == objectsById_.end()) return false;
        if (found->second.Type != std::type_index(typeid(T)))
            Fail(path, "\"$ref\" " + id + " names an object of another type");
        if (reading_.contains(found->second.Pointer.get()))
            Fail(path, "\"$ref\" " + id + " names an object that contains it");
        pointer = std::static_pointer_cast<T>(found->second.Pointer);
        return true;
    };
    if (mode_ == Mode::ObjectGraph && json.is_object() && json.contains("$ref")) {
        const Json& ref = json["$ref"];
        if (!ref.is_string()) Fail(path, "\"$ref\" must be a string");
        const std::string id = ref.get<std::string>();
        if (!reuse(id)) FollowReference(id, pointer, path);
        return;
    }
    std::string id;
    if (mode_ == Mode::ObjectGraph && json.is_object() && json.contains("$id")) {
        if (!json["$id"].is_string()) Fail(path, "\"$id\" must be a string");
        id = json["$id"].get<std::string>();
        if (reuse(id)) return;
    }
    pointer = std::make_shared<T>(JsonSerializer::Create<T>());
    if (id.empty()) {
        Read(json, *pointer, path);
        return;
    }
    // Registered before its members are read, so that a reference back to it is recognised and refused.
    objectsById_.insert_or_assign(id, SharedObject{std::type_index(typeid(T)), pointer});
    const void* object = pointer.get();
    reading_.insert(object);
    try {
        Read(json, *pointer, path);
    } catch (...) {
        reading_.erase(object);
        throw;
    }
    reading_.erase(object);
}

template <class T>
void JsonSerializer::Reader::FollowReference(const std::string& id, std::shared_ptr<T>& pointer,
                                             std::string_view path) {
    auto node = nodesById_.find(id);
    if (node == nodesById_.end()) Fail(path, "\"$ref\" " + id + " has no \"$id\"");
    // Reaching the same node again before it is finished means the references loop, or the node is a
    // value (not a shared object) that contains a reference to itself: neither can be built.
    if (!following_.insert(node->second).second)
        Fail(path, "\"$ref\" " + id + " names an object that is still being read");
    try {
        ReadShared(*node->second, pointer, path);
    } catch (...) {
        following_.erase(node->second);
        throw;
    }
    following_.erase(node->second);
}

}  // namespace Tarrow
