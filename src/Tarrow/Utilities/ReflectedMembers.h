/*
 * Keeps one table per type T, filled by chained registration calls and read by name. Each kind of
 * member has its own map from name to callable, so a field and a property may share a name and a
 * lookup sees just its own kind. The find methods return a pointer to the stored callable, or null
 * for an unknown name. Registration has to run before the lookups that depend on it, and nothing
 * here locks the maps.
 */
#pragma once
// The members of T that other code may read or call by name. C++ has no run-time member lookup, so a
// class lists them once, in a table, usually from a static initialiser next to the class:
//     ReflectedMembers<AdsStats>::Registry().Field("_cumulativeLtv", [](const AdsStats& s) { return
//     std::any(s.ltv_); });
// ReflectionExtensions looks names up here. Values travel as std::any; an empty any is "none".

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarrow {

template <class T>
class ReflectedMembers {
public:
    struct FieldAccess {
        std::function<std::any(const T&)> Get;
        // Callers must test this before calling it, as an empty std::function throws
        // std::bad_function_call.
        std::function<void(T&, const std::any&)> Set;  // empty for a read-only field
    };
    struct StaticFieldAccess {
        std::function<std::any()> Get;
        std::function<void(const std::any&)> Set;
    };
    using Method = std::function<std::any(T&, const std::vector<std::any>&)>;
    using StaticMethod = std::function<std::any(const std::vector<std::any>&)>;

    // The function-local static is built on the first call, so static initialisers in different
    // source files can register in any order without meeting an unbuilt table.
    static ReflectedMembers& Registry() {
        static ReflectedMembers members;
        return members;
    }

    ReflectedMembers& Field(std::string name, std::function<std::any(const T&)> get,
                            std::function<void(T&, const std::any&)> set = {}) {
        // Registering a name again replaces the earlier entry, here and in the other registration
        // methods; the last call wins.
        fields_.insert_or_assign(std::move(name), FieldAccess{std::move(get), std::move(set)});
        return *this;
    }
    ReflectedMembers& Property(std::string name, std::function<std::any(const T&)> get) {
        properties_.insert_or_assign(std::move(name), std::move(get));
        return *this;
    }
    ReflectedMembers& MethodNamed(std::string name, Method method) {
        methods_.insert_or_assign(std::move(name), std::move(method));
        return *this;
    }
    ReflectedMembers& StaticField(std::string name, std::function<std::any()> get,
                                  std::function<void(const std::any&)> set = {}) {
        staticFields_.insert_or_assign(std::move(name), StaticFieldAccess{std::move(get), std::move(set)});
        return *this;
    }
    ReflectedMembers& StaticProperty(std::string name, std::function<std::any()> get) {
        staticProperties_.insert_or_assign(std::move(name), std::move(get));
        return *this;
    }
    ReflectedMembers& StaticMethodNamed(std::string name, StaticMethod method) {
        staticMethods_.insert_or_assign(std::move(name), std::move(method));
        return *this;
    }

    // The pointer stays usable while the table lives: std::map does not move its nodes when others
    // are added. Registering the same name again changes the entry behind it.
    const FieldAccess* FindField(std::string_view name) const { return Find(fields_, name); }
    const std::function<std::any(const T&)>* FindProperty(std::string_view name) const {
        return Find(properties_, name);
    }
    const Method* FindMethod(std::string_view name) const { return Find(methods_, name); }
    const StaticFieldAccess* FindStaticField(std::string_view name) const {
        return Find(staticFields_, name);
    }
    const std::function<std::any()>* FindStaticProperty(std::string_view name) const {
        return Find(staticProperties_, name);
    }
    const StaticMethod* FindStaticMethod(std::string_view name) const { return Find(staticMethods_, name); }

private:
    // Shared by the six lookups; it gives the address of the mapped value inside the map, not a
    // copy.
    template <class Map>
    static const typename Map::mapped_type* Find(const Map& map, std::string_view name) {
        auto it = map.find(name);
        return it == map.end() ? nullptr : &it->second;
    }

    // std::less<> lets find compare a string_view with the keys directly; with the default
    // comparator the lookup in Find would not compile.
    std::map<std::string, FieldAccess, std::less<>> fields_;
    std::map<std::string, std::function<std::any(const T&)>, std::less<>> properties_;
    std::map<std::string, Method, std::less<>> methods_;
    std::map<std::string, StaticFieldAccess, std::less<>> staticFields_;
    std::map<std::string, std::function<std::any()>, std::less<>> staticProperties_;
    std::map<std::string, StaticMethod, std::less<>> staticMethods_;
};

}  // namespace Tarrow
