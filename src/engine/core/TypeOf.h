/*
 * Builds the run-time Type of a C++ type out of templates. TypeOf picks the source: a type's own
 * StaticType if it has one, else a TypeFor specialisation, chosen by what the type can do
 * (integral, enumeration, list-like, map-like) or by its exact form. Each Get defined here keeps
 * its Type in a function-local static, so the description is made on the first call and later
 * calls return the same object. That matters because Types are compared by address. The lambdas
 * stored in a shape turn a void pointer back into the C++ type they were made for, so callers must
 * pass the address of exactly that type.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/ObjectMemory.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <utility>

namespace Engine {

// Specialised (with `static const Type& Get()`) for a type that cannot hold ENGINE_RECORD itself.
template <class T>
struct TypeFor;

// Works for described records and enumerations, numbers, text, vectors, colours and rectangles, and for vectors, sets,
// maps, optionals, shared_ptrs and Refs of those.
template <class T>
const Type& TypeOf() {
    using Plain = std::remove_cv_t<T>;
    // Const and volatile are stripped first, so that const T and T share one Type and compare
    // equal.
    if constexpr (requires { Plain::StaticType(); })
        return Plain::StaticType();
    else
        return TypeFor<Plain>::Get();
}

// Declares a full specialisation whose Get is defined elsewhere. A full specialisation wins over
// the constrained ones below, which would otherwise take bool for an integer and std::string for a
// list of characters. It has to be declared before the first use of TypeOf for that type.
#define ENGINE_EXTERNAL_TYPE(Name)                                                                                     \
    template <>                                                                                                        \
    struct TypeFor<Name> {                                                                                             \
        static const Type& Get();                                                                                      \
    }

ENGINE_EXTERNAL_TYPE(bool);
ENGINE_EXTERNAL_TYPE(float);
ENGINE_EXTERNAL_TYPE(double);
ENGINE_EXTERNAL_TYPE(std::string);
ENGINE_EXTERNAL_TYPE(glm::vec2);
ENGINE_EXTERNAL_TYPE(glm::vec3);
ENGINE_EXTERNAL_TYPE(glm::vec4);
ENGINE_EXTERNAL_TYPE(Color);
ENGINE_EXTERNAL_TYPE(Rect);
// Any JSON value, kept as it was written.
ENGINE_EXTERNAL_TYPE(Json);

namespace Detail {

// Lives until the process ends.
Type& NewType(std::string_view name, Type::AnyShape form, std::shared_ptr<void> (*create)());

template <class T>
std::shared_ptr<void> CreateValue() {
    // Objects are made through MakeObject, other values through make_shared. Either way the
    // shared_ptr<void> still destroys the value as its real type.
    if constexpr (std::derived_from<T, Object>)
        return MakeObject<T>();
    else
        return std::make_shared<T>();
}

template <class T>
T& ValueAt(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
const T& ValueAt(const void* address) {
    return *static_cast<const T*>(address);
}

// T is the type stored at the address, Number the integer type whose range counts. They differ for
// an enumeration, because std::in_range takes integer types only.
template <class T, class Number>
Shape::Integer IntegerShape() {
    return {[](const void* value) { return static_cast<std::int64_t>(ValueAt<T>(value)); },
            [](void* value, std::int64_t number) {
                // With an 8-bit unsigned Number, 255 is stored, while 300 or -1 returns false
                // before the value is touched.
                if (!std::in_range<Number>(number))
                    return false;
                ValueAt<T>(value) = static_cast<T>(number);
                return true;
            }};
}

template <class T>
concept MapLike = requires { typename T::mapped_type; };

// Maps can also insert at their end, so they are excluded by name; otherwise both specialisations
// would match and the choice would be ambiguous. For a set, the end position is merely a hint.
template <class T>
concept ListLike =
    !MapLike<T> && requires(T list, typename T::value_type element) { list.insert(list.end(), std::move(element)); };

}

template <std::integral T>
struct TypeFor<T> {
    static const Type& Get() {
        static const Type& type = Detail::NewType("integer", Detail::IntegerShape<T, T>(), Detail::CreateValue<T>);
        return type;
    }
};

template <class T>
    requires std::is_enum_v<T>
struct TypeFor<T> {
    static_assert(boost::describe::has_describe_enumerators<T>::value, "List the names with BOOST_DESCRIBE_ENUM");

    static const Type& Get() {
        // The lambda runs once, collecting the names in the order they were listed before the
        // shape is moved into the new Type.
        static const Type& type = []() -> const Type& {
            Shape::Enum shape{Detail::IntegerShape<T, std::underlying_type_t<T>>()};
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
                [&](auto entry) { shape.Entries.push_back({entry.name, static_cast<std::int64_t>(entry.value)}); });
            return Detail::NewType("enumeration", std::move(shape), Detail::CreateValue<T>);
        }();
        return type;
    }
};

template <Detail::ListLike T>
struct TypeFor<T> {
    static const Type& Get() {
        using Element = typename T::value_type;
        // TypeOf<Element> is stored as a function and not called here. Calling it would re-enter
        // this initialisation for a record that holds a list of itself.
        static const Type& type =
            Detail::NewType("list",
                            Shape::List{TypeOf<Element>, [](void* list) { Detail::ValueAt<T>(list).clear(); },
                                        [](void* list, ValueEditor fill) {
                                            T& elements = Detail::ValueAt<T>(list);
                                            // The element is filled as a local and then moved in,
                                            // since elements already in a set are const. The
                                            // address given to fill is valid during the call only,
                                            // and a set drops a value it already holds.
                                            Element element{};
                                            fill(&element);
                                            elements.insert(elements.end(), std::move(element));
                                        },
                                        [](const void* list, ValueVisitor visit) {
                                            for (const Element& element : Detail::ValueAt<T>(list))
                                                visit(&element);
                                        }},
                            Detail::CreateValue<T>);
        return type;
    }
};

template <Detail::MapLike T>
struct TypeFor<T> {
    static const Type& Get() {
        using Key = typename T::key_type;
        using Value = typename T::mapped_type;
        static const Type& type =
            Detail::NewType("map",
                            Shape::Map{TypeOf<Key>, TypeOf<Value>, [](void* map) { Detail::ValueAt<T>(map).clear(); },
                                       [](void* map, FunctionRef<void(void*, void*)> fill) {
                                           // Key and value are both complete before the map is
                                           // touched, because the key decides where the entry
                                           // goes.
                                           Key key{};
                                           Value value{};
                                           fill(&key, &value);
                                           // A repeated key replaces the earlier value, so the
                                           // last one wins.
                                           Detail::ValueAt<T>(map).insert_or_assign(key, std::move(value));
                                       },
                                       [](const void* map, FunctionRef<void(const void*, const void*)> visit) {
                                           for (const auto& [key, value] : Detail::ValueAt<T>(map))
                                               visit(&key, &value);
                                       }},
                            Detail::CreateValue<T>);
        return type;
    }
};

template <class T>
struct TypeFor<std::optional<T>> {
    static const Type& Get() {
        using Holder = std::optional<T>;
        static const Type& type =
            Detail::NewType("optional",
                            Shape::Optional{TypeOf<T>,
                                            [](const void* holder) -> const void* {
                                                const Holder& value = Detail::ValueAt<Holder>(holder);
                                                // The address points into the holder, so it lasts
                                                // only as long as the contained value does.
                                                return value ? &*value : nullptr;
                                            },
                                            [](void* holder) -> void* {
                                                Holder& value = Detail::ValueAt<Holder>(holder);
                                                // A value already present is kept and edited in
                                                // place; only an empty holder gets a default one.
                                                return value ? &*value : &value.emplace();
                                            },
                                            [](void* holder) { Detail::ValueAt<Holder>(holder).reset(); }},
                            Detail::CreateValue<Holder>);
        return type;
    }
};

template <class T>
struct TypeFor<std::shared_ptr<T>> {
    static const Type& Get() {
        using Holder = std::shared_ptr<T>;
        static const Type& type = Detail::NewType(
            "shared",
            Shape::Shared{TypeOf<T>,
                          [](const void* holder) -> const void* { return Detail::ValueAt<Holder>(holder).get(); },
                          [](void* holder, const std::shared_ptr<void>& value) {
                              // The cast is unchecked, so the pointer must really refer to a T.
                              // The holder then shares ownership with the caller's pointer, and a
                              // null pointer empties it.
                              Detail::ValueAt<Holder>(holder) = std::static_pointer_cast<T>(value);
                          }},
            Detail::CreateValue<Holder>);
        return type;
    }
};

template <class T>
struct TypeFor<Ref<T>> {
    static const Type& Get() {
        static const Type& type = Detail::NewType(
            "link",
            Shape::Link{[](void* ref, Object* object) {
                            // The cast gives null both for a null object and for one of the wrong
                            // class. The next test tells them apart: null clears the link and
                            // returns true, while a wrong class returns false and leaves the link
                            // as it was.
                            T* target = dynamic_cast<T*>(object);
                            if (object && !target)
                                return false;
                            Detail::ValueAt<Ref<T>>(ref) = target;
                            return true;
                        },
                        [](const void* ref) { return dynamic_cast<Object*>(Detail::ValueAt<Ref<T>>(ref).Get()); }},
            Detail::CreateValue<Ref<T>>);
        return type;
    }
};

// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    return TypeOf<E>().template As<Shape::Enum>()->NameOf(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    // An unknown name comes back as an empty optional, so callers can tell it from an enumerator
    // whose value is 0.
    const auto value = TypeOf<E>().template As<Shape::Enum>()->ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}
