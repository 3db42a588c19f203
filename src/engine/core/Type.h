#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;
class JsonReader;

// Types name each other lazily, so that a record can hold a list of itself.
using TypeGetter = const Type& (*)();
using ValueVisitor = FunctionRef<void(const void*)>;
using ValueEditor = FunctionRef<void(void*)>;

// Marks on a type or a field, found by their own type.
class Attributes {
public:
    void Add(std::any attribute) { _all.push_back(std::move(attribute)); }

    template <class T>
    const T* Find() const {
        for (const std::any& attribute : _all) {
            if (const T* found = std::any_cast<T>(&attribute))
                return found;
        }
        return nullptr;
    }

private:
    std::vector<std::any> _all;
};

// A data member or a getter and setter pair. `record` is the address of an instance of the type that lists the field.
struct Field {
    std::string_view Name;
    TypeGetter ValueType = nullptr;
    Attributes Marks;
    // False for a second view of stored state (Alpha beside Color): it can be set and tweened, but is not written out.
    bool IsStored = true;

    std::ptrdiff_t OwnerOffset = 0;
    void (*VisitOwn)(const void* owner, ValueVisitor) = nullptr;
    void (*EditOwn)(void* owner, ValueEditor) = nullptr;

    void Visit(const void* record, ValueVisitor visit) const {
        VisitOwn(static_cast<const std::byte*>(record) + OwnerOffset, visit);
    }
    // A property's setter runs after the edit.
    void Edit(void* record, ValueEditor edit) const { EditOwn(static_cast<std::byte*>(record) + OwnerOffset, edit); }

    Field& With(std::any attribute) {
        Marks.Add(std::move(attribute));
        return *this;
    }
};

// A method that content can call by name. It takes one argument or none.
struct Method {
    std::string_view Name;
    TypeGetter ParameterType = nullptr;

    std::ptrdiff_t OwnerOffset = 0;
    void (*InvokeOwn)(void* owner, const void* argument) = nullptr;

    void Invoke(void* record, const void* argument) const {
        InvokeOwn(static_cast<std::byte*>(record) + OwnerOffset, argument);
    }
};

// What a value of a type is made of, and how to reach inside without knowing the C++ type.
namespace Shape {

struct Bool {};
struct Float {};
struct Double {};
struct Text {};

struct Integer {
    std::int64_t (*Get)(const void*);
    // False, with nothing changed, when the number does not fit.
    bool (*Set)(void*, std::int64_t);
};

struct Enum : Integer {
    struct Entry {
        std::string_view Name;
        std::int64_t Value;
    };
    std::vector<Entry> Entries;

    std::optional<std::int64_t> ValueOf(std::string_view name, bool ignoreCase = false) const;
    // The name, or the number when it has none.
    std::string NameOf(std::int64_t value) const;
};

struct Record {
    const Type* Base = nullptr;
    std::ptrdiff_t BaseOffset = 0;
    // Inherited ones first, then in the order described.
    std::vector<Field> Fields;
    std::vector<Method> Methods;
    // Where the Object lies in an instance, if the type derives from it.
    std::optional<std::ptrdiff_t> ObjectOffset;

    // A form of its own in JSON, such as "#rrggbb". A reader that answers false leaves the value to the usual rules.
    bool (*Read)(void*, const Json&, JsonReader&) = nullptr;
    void (*Write)(const void*, Json&) = nullptr;
};

// A vector or a set.
struct List {
    TypeGetter Element;
    void (*Clear)(void*);
    void (*Append)(void*, ValueEditor fill);
    void (*ForEach)(const void*, ValueVisitor);
};

struct Map {
    TypeGetter Key;
    TypeGetter Value;
    void (*Clear)(void*);
    void (*Insert)(void*, FunctionRef<void(void* key, void* value)> fill);
    void (*ForEach)(const void*, FunctionRef<void(const void* key, const void* value)>);
};

struct Optional {
    TypeGetter Element;
    const void* (*Get)(const void*);
    // The value, made first if there is none.
    void* (*Ensure)(void*);
    void (*Reset)(void*);
};

// A shared_ptr to a record.
struct Shared {
    TypeGetter Element;
    const void* (*Get)(const void*);
    // Takes a pointer to the element type.
    void (*Set)(void*, const std::shared_ptr<void>&);
};

// A Ref.
struct Link {
    // False, with nothing changed, when the object is not of the wanted class.
    bool (*Set)(void*, Object*);
    Object* (*Get)(const void*);
};

}

// The one description of a type that templates, settings, tables, JSON, tweens and bindings all go by.
// TypeOf<T>() in Describe.h gives it.
class Type {
public:
    using AnyShape = std::variant<Shape::Bool, Shape::Integer, Shape::Float, Shape::Double, Shape::Text, Shape::Enum,
                                  Shape::Record, Shape::List, Shape::Map, Shape::Optional, Shape::Shared, Shape::Link>;

    // With its namespaces for a record ("Game.GameInstance"), else the kind of value ("integer").
    std::string Name;
    AnyShape Form;
    Attributes Marks;
    // A new default value. Null for a record that is abstract or has no public default constructor.
    std::shared_ptr<void> (*Create)() = nullptr;

    template <class S>
    const S* As() const {
        return std::get_if<S>(&Form);
    }

    std::string_view ShortName() const { return std::string_view(Name).substr(Name.rfind('.') + 1); }
    // True for the type itself too.
    bool DerivesFrom(const Type& base) const;

    // Empty for anything but a record.
    std::span<const Field> Fields() const;
    const Field* FindField(std::string_view name, bool ignoreCase = false) const;
    const Method* FindMethod(std::string_view name) const;

    // The address of the base inside an instance; null when it is not a base.
    void* Upcast(void* instance, const Type& base) const;
    // The address that fields and methods take, for an object of this type or one derived from it.
    void* InstanceOf(const Object& object) const;
    // Null unless the type derives from Object and can be created.
    std::shared_ptr<Object> CreateObject() const;

    // A described record by its full name, or by the end of it ("GameInstance") when only one fits. With a base, only
    // the types derived from it are considered.
    static const Type* Find(std::string_view name, const Type* base = nullptr);
    static std::vector<const Type*> AllDerivedFrom(const Type& base);

    friend bool operator==(const Type& left, const Type& right) { return &left == &right; }
};

namespace Detail {

// Types are built on first use; this only remembers the name. An alias is a second name for the same type.
struct TypeRegistration {
    TypeRegistration(std::string_view qualifiedName, TypeGetter getter, bool isAlias = false);
};

}

}
