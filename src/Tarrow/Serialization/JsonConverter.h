#pragma once
// A type whose JSON form is not a plain member list (a deck written as its card array, a raw JSON
// text kept as it is) specialises JsonConverter:
//
//     template <> struct JsonConverter<Deck> {
//         static JsonSerializer::Json Write(const Deck& deck, JsonSerializer::Writer& writer);
//         static void Read(const JsonSerializer::Json& json, Deck& deck, JsonSerializer::Reader& reader);
//     };

namespace Tarrow {

template <class T>
struct JsonConverter;

}  // namespace Tarrow
