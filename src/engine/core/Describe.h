#pragma once

#include "engine/core/TypeOf.h"

#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <functional>

// Lists a class's stored fields and bindable methods, once, in its source file:
//
//     ENGINE_DESCRIBE(Game::Lamp, Engine::Component) {
//         ENGINE_FIELDS(Brightness, _bulb);
//         ENGINE_PROPERTY(Tint);                  // GetTint() or Tint(), and SetTint(value)
//         ENGINE_METHODS(OnClickSwitch);
//     }
//
// The name is written with its namespaces. The optional second argument is the nearest base that is described itself.
#define ENGINE_DESCRIBE(Name, ...)                                                                                     \
    const ::Engine::Type& Name::StaticType() {                                                                         \
        static const ::Engine::Type& type =                                                                            \
            ::Engine::TypeBuilder<Name>::template Build<__VA_ARGS__>(#Name, &Name::Describe);                          \
        return type;                                                                                                   \
    }                                                                                                                  \
    static const ::Engine::Detail::TypeRegistration BOOST_PP_CAT(typeRegistration, __COUNTER__)(#Name,                 \
                                                                                                &Name::StaticType);    \
    void Name::Describe([[maybe_unused]] ::Engine::TypeBuilder<Name>& type)

// A second name by which templates and settings may find a described class: ENGINE_ALIAS(Game::Lamp, Game::Light).
#define ENGINE_ALIAS(Name, Alias)                                                                                      \
    static const ::Engine::Detail::TypeRegistration BOOST_PP_CAT(typeAlias, __COUNTER__)(#Alias, &Name::StaticType,    \
                                                                                         true)

#define ENGINE_FIELDS(...) ENGINE_DETAIL_EACH(Field, __VA_ARGS__)
#define ENGINE_METHODS(...) ENGINE_DETAIL_EACH(Method, __VA_ARGS__)

#define ENGINE_PROPERTY(Name)                                                                                          \
    type.template Property<[](const auto& self) {                                                                      \
        if constexpr (requires { self.Get##Name(); })                                                                  \
            return self.Get##Name();                                                                                   \
        else                                                                                                           \
            return self.Name();                                                                                        \
    },                                                                                                                 \
                           [](auto& self, auto value) { self.Set##Name(std::move(value)); }>(#Name)

#define ENGINE_DETAIL_EACH(Kind, ...)                                                                                  \
    do {                                                                                                               \
        using Described = typename std::remove_reference_t<decltype(type)>::Described;                                 \
        BOOST_PP_SEQ_FOR_EACH(ENGINE_DETAIL_ONE, Kind, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))                          \
    } while (false)
#define ENGINE_DETAIL_ONE(_, Kind, member) type.template Kind<&Described::member>(BOOST_PP_STRINGIZE(member));

namespace Engine {

namespace Detail {

class RecordBuilder {
public:
    explicit RecordBuilder(Type& type) : _type(type) {}

    void Mark(std::any attribute) { _type.Marks.Add(std::move(attribute)); }
    // Marks a field that has been listed already.
    void Mark(std::string_view field, std::any attribute);

protected:
    Shape::Record& Record() { return std::get<Shape::Record>(_type.Form); }
    void Inherit(const Type& base, std::ptrdiff_t offset);
    Engine::Field& Add(Engine::Field field);
    void Add(Engine::Method method);

private:
    Type& _type;
};

// Only the address is computed: nothing is constructed or read.
template <class Derived, class Base>
std::ptrdiff_t BaseOffset() {
    union Storage {
        Storage() {}
        ~Storage() {}
        alignas(Derived) std::byte Bytes[sizeof(Derived)];
    } storage;
    const Base* base = reinterpret_cast<const Derived*>(storage.Bytes);
    return reinterpret_cast<const std::byte*>(base) - storage.Bytes;
}

template <class Result, class Owner, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter));
template <class Result, class Owner, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter) const);

}

// The `type` inside ENGINE_DESCRIBE. Names must be string literals.
template <class T>
class TypeBuilder : public Detail::RecordBuilder {
public:
    using Described = T;
    using RecordBuilder::RecordBuilder;

    template <class Base = void>
    static const Type& Build(std::string_view name, void (*describe)(TypeBuilder&)) {
        std::shared_ptr<void> (*create)() = nullptr;
        if constexpr (std::is_default_constructible_v<T>)
            create = Detail::CreateValue<T>;
        Type& type = Detail::NewType(name, Shape::Record{}, create);

        TypeBuilder builder(type);
        if constexpr (!std::is_void_v<Base>)
            builder.Inherit(TypeOf<Base>(), Detail::BaseOffset<T, Base>());
        if constexpr (std::derived_from<T, Object>)
            builder.Record().ObjectOffset = Detail::BaseOffset<T, Object>();
        describe(builder);
        return type;
    }

    template <auto Member>
    Engine::Field& Field(std::string_view name) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        return Add(Engine::Field{
            .Name = name,
            .ValueType = TypeOf<Value>,
            .VisitOwn = [](const void* owner, ValueVisitor visit) { visit(&(Detail::ValueAt<T>(owner).*Member)); },
            .EditOwn = [](void* owner, ValueEditor edit) { edit(&(Detail::ValueAt<T>(owner).*Member)); }});
    }

    // The getter and the setter are member functions, or lambdas without captures that take the instance first.
    template <auto Getter, auto Setter>
    Engine::Field& Property(std::string_view name) {
        using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), const T&>>;
        return Add(Engine::Field{.Name = name,
                                 .ValueType = TypeOf<Value>,
                                 .VisitOwn =
                                     [](const void* owner, ValueVisitor visit) {
                                         const Value& value = std::invoke(Getter, Detail::ValueAt<T>(owner));
                                         visit(&value);
                                     },
                                 .EditOwn =
                                     [](void* owner, ValueEditor edit) {
                                         Value value = std::invoke(Getter, Detail::ValueAt<T>(owner));
                                         edit(&value);
                                         std::invoke(Setter, Detail::ValueAt<T>(owner), std::move(value));
                                     }});
    }

    // A result is dropped; a task runs on by itself.
    template <auto Member>
    void Method(std::string_view name) {
        if constexpr (std::is_invocable_v<decltype(Member), T&>) {
            Add(Engine::Method{.Name = name, .InvokeOwn = [](void* owner, const void*) {
                                   static_cast<void>((Detail::ValueAt<T>(owner).*Member)());
                               }});
        } else {
            using Parameter = decltype(Detail::ParameterOf(Member));
            Add(Engine::Method{
                .Name = name, .ParameterType = TypeOf<Parameter>, .InvokeOwn = [](void* owner, const void* argument) {
                    static_cast<void>((Detail::ValueAt<T>(owner).*Member)(Detail::ValueAt<Parameter>(argument)));
                }});
        }
    }

    // bool Reader(T&, const Json&, JsonReader&) reads a short form, and answers false for anything else.
    template <auto Reader>
    void ReadsJson() {
        Record().Read = [](void* value, const Json& json, JsonReader& reader) -> bool {
            return Reader(Detail::ValueAt<T>(value), json, reader);
        };
    }

    // void Writer(const T&, Json&)
    template <auto Writer>
    void WritesJson() {
        Record().Write = [](const void* value, Json& json) { Writer(Detail::ValueAt<T>(value), json); };
    }
};

}
