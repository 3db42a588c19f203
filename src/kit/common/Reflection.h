#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

namespace Reflection {

// The described fields by name, in their declared order.
template <class T>
Engine::OrderedMap<std::string, Engine::Json> ToDictionary(const T& target) {
    Engine::OrderedMap<std::string, Engine::Json> fields;
    for (const Engine::Field& field : Engine::TypeOf<T>().Fields()) {
        field.Visit(&target, [&](const void* value) {
            fields[std::string(field.Name)] = Engine::WriteJson(field.ValueType(), value);
        });
    }
    return fields;
}

}

namespace Extension {

// Copies each described field of `data` into the field of `copy` that has its name. Throws when one does not fit.
template <class TCopy, class TData>
void FieldUpdate(TCopy& copy, const TData& data) {
    for (const auto& [name, value] : Reflection::ToDictionary(data)) {
        if (const Engine::Field* field = Engine::TypeOf<TCopy>().FindField(name))
            Engine::JsonReader().ReadField(*field, &copy, value);
    }
}

// An enumeration gives its members attributes through a function beside it:
// `const Engine::Attributes* AttributesOf(Enum)`. Null when the member has none of type T.
template <class T, class Enum>
const T* GetEnumAttribute(Enum en) {
    if constexpr (requires { AttributesOf(en); }) {
        if (const Engine::Attributes* attributes = AttributesOf(en))
            return attributes->Find<T>();
    }
    return nullptr;
}

}
