/*
 * Registers types under their names and answers questions about their shape: fields, methods,
 * bases and enum entries. Registration stores just a name and a getter, and the lookups call the
 * getter when they need the Type itself. A record starts as a copy of its base's fields and
 * methods, and its own then replace those of the same name. Inherit therefore has to run before
 * Add, as it overwrites both lists.
 */
#include "engine/core/Describe.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct Registered {
    std::string Name; // with dots, as Type::Name
    TypeGetter Getter;
    // An alias can be found by name but is left out of AllDerivedFrom.
    bool IsAlias;
};

// By short name.
using Registry = std::multimap<std::string_view, Registered>;

// Made on first use, so that registration works in whatever order static objects are set up.
Registry& AllRecords() {
    static auto* const registry = new Registry;
    return *registry;
}

// "Game::Lamp" as types are named: "Game.Lamp".
std::string DottedName(std::string_view qualifiedName) {
    std::string name(qualifiedName);
    for (std::size_t at; (at = name.find("::")) != std::string::npos;)
        name.replace(at, 2, ".");
    return name;
}

// Folds only A to Z, whatever the locale.
bool SameName(std::string_view left, std::string_view right, bool ignoreCase) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return ignoreCase ? std::ranges::equal(left, right, {}, lower, lower) : left == right;
}

}

Detail::TypeRegistration::TypeRegistration(std::string_view qualifiedName, TypeGetter getter, bool isAlias) {
    // The key is a view into qualifiedName, so that text must live as long as the registry.
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    AllRecords().emplace(qualifiedName.substr(qualifiedName.rfind(':') + 1),
                         Registered{DottedName(qualifiedName), getter, isAlias});
}

Type& Detail::NewType(std::string_view name, Type::AnyShape form, std::shared_ptr<void> (*create)()) {
    // A deque, because adding at its end leaves references to earlier Types valid.
    static auto* const types = new std::deque<Type>;
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    return types->emplace_back(Type{DottedName(name), std::move(form), {}, create});
}

void Detail::RecordBuilder::Inherit(const Type& base, std::ptrdiff_t offset) {
    Shape::Record& record = Record();
    const Shape::Record& inherited = *base.As<Shape::Record>();
    record.Base = &base;
    record.BaseOffset = offset;
    record.Fields = inherited.Fields;
    record.Methods = inherited.Methods;
    // Offsets become relative to the derived type: an OwnerOffset of 8 in a base that lies at 16
    // becomes 24.
    for (Engine::Field& field : record.Fields)
        field.OwnerOffset += offset;
    for (Engine::Method& method : record.Methods)
        method.OwnerOffset += offset;
}

Field& Detail::RecordBuilder::Add(Engine::Field field) {
    // The new field goes to the end, not to the place of the one it hides. The reference returned
    // is good until the list changes again.
    std::erase_if(Record().Fields, [&](const Engine::Field& hidden) { return hidden.Name == field.Name; });
    return Record().Fields.emplace_back(std::move(field));
}

void Detail::RecordBuilder::Add(Engine::Method method) {
    std::erase_if(Record().Methods, [&](const Engine::Method& hidden) { return hidden.Name == method.Name; });
    Record().Methods.push_back(method);
}

// The field must have been added or inherited by now.
void Detail::RecordBuilder::Mark(std::string_view field, std::any attribute) {
    const auto found = std::ranges::find(Record().Fields, field, &Engine::Field::Name);
    if (found == Record().Fields.end())
        throw std::logic_error(_type.Name + " has no field " + std::string(field));
    found->With(std::move(attribute));
}

std::optional<std::int64_t> Shape::Enum::ValueOf(std::string_view name, bool ignoreCase) const {
    const auto found =
        std::ranges::find_if(Entries, [&](const Entry& e) { return SameName(e.Name, name, ignoreCase); });
    return found == Entries.end() ? std::nullopt : std::optional(found->Value);
}

std::string Shape::Enum::NameOf(std::int64_t value) const {
    const auto found = std::ranges::find(Entries, value, &Entry::Value);
    // Where entries share a value, the first one names it; a value with no entry comes back as its
    // digits.
    return found == Entries.end() ? std::to_string(value) : std::string(found->Name);
}

// A type derives from itself. Types are compared by address, so each must exist once.
bool Type::DerivesFrom(const Type& base) const {
    const auto* record = As<Shape::Record>();
    return this == &base || (record && record->Base && record->Base->DerivesFrom(base));
}

std::span<const Field> Type::Fields() const {
    const auto* record = As<Shape::Record>();
    return record ? record->Fields : std::span<const Field>();
}

const Field* Type::FindField(std::string_view name, bool ignoreCase) const {
    for (const Field& field : Fields()) {
        if (SameName(field.Name, name, ignoreCase))
            return &field;
    }
    return nullptr;
}

const Method* Type::FindMethod(std::string_view name) const {
    const auto* record = As<Shape::Record>();
    if (!record)
        return nullptr;
    const auto found = std::ranges::find(record->Methods, name, &Method::Name);
    return found == record->Methods.end() ? nullptr : &*found;
}

// Adds up the offsets on the way up: with bases at 16 and then 8, the result lies 24 bytes in.
// Null when base is not in the chain.
void* Type::Upcast(void* instance, const Type& base) const {
    if (this == &base)
        return instance;
    const auto* record = As<Shape::Record>();
    if (!record || !record->Base)
        return nullptr;
    return record->Base->Upcast(static_cast<std::byte*>(instance) + record->BaseOffset, base);
}

// Goes back from the Object part to the start of the whole instance. The object must really be of
// this type, which nothing here checks; a type without an ObjectOffset throws.
void* Type::InstanceOf(const Object& object) const {
    auto* address = reinterpret_cast<std::byte*>(const_cast<Object*>(&object));
    return address - std::get<Shape::Record>(Form).ObjectOffset.value();
}

std::shared_ptr<Object> Type::CreateObject() const {
    const auto* record = As<Shape::Record>();
    if (!record || !record->ObjectOffset || !Create)
        return nullptr;
    const std::shared_ptr<void> instance = Create();
    // Points at the Object part but shares ownership of the whole instance.
    return {instance, reinterpret_cast<Object*>(static_cast<std::byte*>(instance.get()) + *record->ObjectOffset)};
}

const Type* Type::Find(std::string_view name, const Type* base) {
    const Type* match = nullptr;
    int matches = 0;
    // Narrows the search to types with the same last part: for "Game.Lamp", those filed under
    // "Lamp".
    const auto [first, last] = AllRecords().equal_range(name.substr(name.rfind('.') + 1));
    for (auto entry = first; entry != last; ++entry) {
        const std::string& registered = entry->second.Name;
        if (!registered.ends_with(name))
            continue;
        const Type& type = entry->second.Getter();
        // Tested before counting, so base can settle which of two types with the same short name
        // is meant.
        if (base && !type.DerivesFrom(*base))
            continue;
        // A full match wins at once, even over several partial ones. Past this point the
        // registered name is longer, so the index below cannot wrap.
        if (registered.size() == name.size())
            return &type;
        // The match has to begin at a whole part: "Lamp.Bulb" fits "Game.Lamp.Bulb", but
        // "amp.Bulb" does not.
        if (registered[registered.size() - name.size() - 1] == '.') {
            match = &type;
            ++matches;
        }
    }
    // An ambiguous partial name finds nothing.
    return matches == 1 ? match : nullptr;
}

std::vector<const Type*> Type::AllDerivedFrom(const Type& base) {
    std::vector<const Type*> types;
    // The result is in order of short name, as the registry is sorted by it.
    for (const auto& [_, registered] : AllRecords()) {
        if (registered.IsAlias)
            continue;
        if (const Type& type = registered.Getter(); type != base && type.DerivesFrom(base))
            types.push_back(&type);
    }
    return types;
}

}
