#pragma once

#include "kit/common/JsonHelper.h"

#include <boost/mp11/algorithm.hpp>

#include <tuple>

// In the place of a type argument: the constructor has no parameter there.
struct TypeToIgnore {};

// A type's mark that names one of its constructors: type.Mark(PublicConstructor<int, float>::Of<Foo>()).
template <class... Parameters>
struct PublicConstructor {
    template <class T>
    static PublicConstructor Of() {
        return {[](Parameters... arguments) -> std::shared_ptr<void> {
            return std::make_shared<T>(std::move(arguments)...);
        }};
    }

    std::shared_ptr<void> (*Create)(Parameters...);
};

// Makes objects of a type that is known only at run time, through the constructor with exactly these parameters.
template <class TArg1, class TArg2 = TypeToIgnore, class TArg3 = TypeToIgnore>
class InstanceFactoryGeneric {
public:
    // Throws when the type has no such mark. The default constructor needs none.
    static std::shared_ptr<void> CreateInstance(const Engine::Type& type, TArg1 arg1 = {}, TArg2 arg2 = {},
                                                TArg3 arg3 = {}) {
        std::tuple arguments(std::move(arg1), std::move(arg2), std::move(arg3));
        return Construct(type, arguments, std::make_index_sequence<boost::mp11::mp_size<Constructor>::value>());
    }

private:
    using Constructor = boost::mp11::mp_remove<PublicConstructor<TArg1, TArg2, TArg3>, TypeToIgnore>;

    template <std::size_t... Used>
    static std::shared_ptr<void> Construct(const Engine::Type& type, auto& arguments, std::index_sequence<Used...>) {
        if (const auto* constructor = type.Marks.Find<Constructor>())
            return constructor->Create(std::move(std::get<Used>(arguments))...);
        if (sizeof...(Used) > 0)
            throw Engine::JsonError(type.Name + " has no public constructor with these parameters");
        return InstanceFactory::CreateInstance(type);
    }
};
