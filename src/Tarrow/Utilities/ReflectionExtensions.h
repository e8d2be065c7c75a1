/*
 * Every access takes the same path: the type argument picks the table, the name picks the entry,
 * and the entry's callable does the work. Results come back as std::any and pass through Cast,
 * while a failed lookup ends in Missing. The table follows the type known at compile time, so a
 * call through a base reference searches the base's table.
 */
#pragma once
// Reading and calling members by name through the tables of ReflectedMembers<T>. A missing member is
// reported as an argument error through Debug::LogException and gives the result type's default; a
// found value that is none gives the default; one of another type raises std::bad_any_cast.
// The "base type" forms look in the table of T::ReflectedBase.

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/ReflectedMembers.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "Tarrow/Utilities/TypeName.h"

namespace Tarrow {

class ReflectionExtensions {
public:
    // Gives the raw table entry, or null without any report, so callers can test for a field
    // quietly.
    template <NamedType T>
    static const typename ReflectedMembers<T>::FieldAccess* GetField(std::string_view fieldName) {
        return ReflectedMembers<T>::Registry().FindField(fieldName);
    }

    template <NamedType T>
    static void SetReflectedField(T& obj, std::string_view fieldName, const std::any& valueToSet) {
        const auto* field = GetField<T>(fieldName);
        // A read-only field has an empty setter and is reported just like an unknown one.
        if (!field || !field->Set)
            return Missing("Field {0} on object of type {1} not found", fieldName, TypeName::Of(obj));
        // The value goes on unconverted; unpacking it, and failing on a wrong type, is up to the
        // registered setter.
        field->Set(obj, valueToSet);
    }

    template <class TReq, NamedType T>
    static TReq GetReflectedField(const T& obj, std::string_view fieldName) {
        return ReadField<TReq, T>(obj, fieldName, TypeName::Of(obj));
    }

    // Passes the object itself to a getter written for the base, so T must convert to const Base&.
    // A miss is reported under the base's name, since that is the table searched.
    template <class TReq, NamedType T>
    static TReq GetBaseTypeReflectedField(const T& obj, std::string_view fieldName) {
        using Base = typename T::ReflectedBase;
        return ReadField<TReq, Base>(obj, fieldName, TypeName::Of<Base>());
    }

    template <class TReq, NamedType T>
    static TReq GetReflectedProperty(const T& obj, std::string_view propertyName) {
        return ReadProperty<TReq, T>(obj, propertyName, TypeName::Of(obj));
    }

    template <class TReq, NamedType T>
    static TReq GetBaseTypeReflectedProperty(const T& obj, std::string_view propertyName) {
        using Base = typename T::ReflectedBase;
        return ReadProperty<TReq, Base>(obj, propertyName, TypeName::Of<Base>());
    }

    template <NamedType T>
    static void SetReflectedStaticField(std::string_view fieldName, const std::any& valueToSet) {
        const auto* field = ReflectedMembers<T>::Registry().FindStaticField(fieldName);
        if (!field || !field->Set)
            return Missing("Static field {0} for type {1} not found", fieldName, TypeName::Of<T>());
        field->Set(valueToSet);
    }

    // T comes first here because no object argument lets it be deduced:
    // GetReflectedStaticField<AdsStats, int>(name), but GetReflectedField<int>(stats, name).
    template <NamedType T, class TReq>
    static TReq GetReflectedStaticField(std::string_view fieldName) {
        const auto* field = ReflectedMembers<T>::Registry().FindStaticField(fieldName);
        if (!field)
            return Missing<TReq>("Static field {0} for type {1} not found", fieldName, TypeName::Of<T>());
        return Cast<TReq>(field->Get());
    }

    template <NamedType T, class TReq>
    static TReq GetReflectedStaticProperty(std::string_view propertyName) {
        const auto* property = ReflectedMembers<T>::Registry().FindStaticProperty(propertyName);
        if (!property)
            return Missing<TReq>("Static property {0} for type {1} not found", propertyName,
                                 TypeName::Of<T>());
        return Cast<TReq>((*property)());
    }

    // With TReq left out the caller gets the raw std::any, which is empty both for a missing
    // method and for one that returns none.
    template <class TReq = std::any, NamedType T>
    static TReq CallViaReflection(T& obj, std::string_view methodName,
                                  const std::vector<std::any>& args = {}) {
        const auto* method = ReflectedMembers<T>::Registry().FindMethod(methodName);
        if (!method)
            return Missing<TReq>("Method {0} on object of type {1} not found", methodName, TypeName::Of(obj));
        // The arguments are passed on unchecked; their number and types are the registered
        // callable's concern.
        return Cast<TReq>((*method)(obj, args));
    }

    template <NamedType T, class TReq = std::any>
    static TReq CallStaticViaReflection(std::string_view methodName, const std::vector<std::any>& args = {}) {
        const auto* method = ReflectedMembers<T>::Registry().FindStaticMethod(methodName);
        if (!method)
            return Missing<TReq>("Static method {0} on type {1} not found", methodName, TypeName::Of<T>());
        return Cast<TReq>((*method)(args));
    }

private:
    // Table is named apart from T so that the base forms can search one type's table while handing
    // over an object of another. The caller supplies the type to report.
    template <class TReq, class Table, class T>
    static TReq ReadField(const T& obj, std::string_view fieldName, TypeName reported) {
        const auto* field = ReflectedMembers<Table>::Registry().FindField(fieldName);
        if (!field) return Missing<TReq>("Field {0} on object of type {1} not found", fieldName, reported);
        return Cast<TReq>(field->Get(obj));
    }

    template <class TReq, class Table, class T>
    static TReq ReadProperty(const T& obj, std::string_view propertyName, TypeName reported) {
        const auto* property = ReflectedMembers<Table>::Registry().FindProperty(propertyName);
        if (!property)
            return Missing<TReq>("Field {0} on object of type {1} not found", propertyName, reported);
        return Cast<TReq>((*property)(obj));
    }

    // The std::any case comes first, as any_cast would otherwise look for an any nested inside the
    // value. Other types must match exactly: a stored int 5 read as float throws instead of
    // becoming 5.0, and a stored const char* does not read as std::string.
    template <class TReq>
    static TReq Cast(const std::any& value) {
        if constexpr (std::is_same_v<TReq, std::any>)
            return value;
        else if (!value.has_value())
            return TReq{};
        else
            return std::any_cast<TReq>(value);
    }

    // The void default lets the setters write "return Missing(...)" as a single exit. Other result
    // types need a default constructor.
    template <class TReq = void>
    static TReq Missing(std::string_view format, std::string_view memberName, TypeName type) {
        // The exception object is only logged, not thrown, so the caller carries on with the
        // default.
        Debug::LogException(std::invalid_argument(TextFormat::Format(format, memberName, type.Full())));
        if constexpr (!std::is_void_v<TReq>) return TReq{};
    }
};

}  // namespace Tarrow
