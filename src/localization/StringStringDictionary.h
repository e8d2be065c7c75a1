/*
 * Fixes the serializable dictionary to string keys and string values, keeping the inherited
 * constructors that copy from another table.
 */
#pragma once

#include <string>

#include "localization/SerializableDictionary.h"

namespace Quorvin::Localization::Core {

class StringStringDictionary : public SerializableDictionary<std::string, std::string> {
public:
    using SerializableDictionary<std::string, std::string>::SerializableDictionary;
};

}  // namespace Quorvin::Localization::Core
