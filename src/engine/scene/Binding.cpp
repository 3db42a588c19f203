/*
 * Reads handler names from content and calls them through the described types. For each call a
 * receiver and method are looked up by name, a written argument is converted to the parameter's
 * type, and the method is invoked. Lookup happens at every invocation, so nothing found is kept
 * between events. Problem goes through the same lookup and conversion without calling anything.
 */
#include "engine/scene/Binding.h"

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct BoundMethod {
    Object& Receiver;
    const Method& Called;
};

// Splits at the last dot, so a class name may contain dots itself. A class prefix also accepts
// derived types.
const Method* MethodOf(const Object& object, std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        const Type* wanted = Type::Find(name.substr(0, dot));
        if (!wanted || !object.GetType().DerivesFrom(*wanted))
            return nullptr;
    }
    // Without a dot, npos + 1 wraps to 0 and the whole name is used.
    return object.GetType().FindMethod(name.substr(dot + 1));
}

BoundMethod Resolve(const Binding::Call& call, Node& owner) {
    Node& first = call.HasTarget ? *call.Target : owner;
    // With a target only that node is searched; otherwise the search climbs the parents, and the
    // first match wins.
    for (Node* node = &first; node; node = call.HasTarget ? nullptr : node->Parent()) {
        for (Component* component : node->Components()) {
            if (const Method* method = MethodOf(*component, call.Method))
                return {*component, *method};
        }
    }
    // The starting node's own methods come last, after the components of every node searched, so a
    // component's method of the same name hides them.
    if (const Method* method = MethodOf(first, call.Method))
        return {first, *method};
    throw std::runtime_error(fmt::format("no handler \"{}\" for \"{}\"", call.Method, first.Path()));
}

// Null means that there is nothing to convert: no argument was written, or the method takes none.
std::shared_ptr<void> WrittenArgument(const Binding::Call& call, const Method& method) {
    if (!call.Argument || !method.ParameterType)
        return nullptr;
    std::shared_ptr<void> argument = method.ParameterType().Create();
    JsonReader().ReadMember("Argument", method.ParameterType(), argument.get(), *call.Argument);
    return argument;
}

bool ReadCall(Binding::Call& call, const Json& json, JsonReader& reader) {
    if (!json.is_object()) {
        reader.Read(call.Method, json);
        return true;
    }
    // Records that a target was named, so that one which is gone later is skipped and not mistaken
    // for a search from the owner.
    call.HasTarget = json.contains("Target");
    return false;
}

bool ReadBinding(Binding& binding, const Json& json, JsonReader& reader) {
    // A single call is wrapped into a list of one; a list or null goes through as it is.
    reader.Read(binding.Calls, json.is_array() || json.is_null() ? json : Json::array({json}));
    return true;
}

}

ENGINE_DESCRIBE(Engine::Binding::Call) {
    ENGINE_FIELDS(Target, Method);
    type.Property<[](const Call& call) { return call.Argument ? *call.Argument : Json(); },
                  [](Call& call, Json json) { call.Argument = std::make_shared<Json>(std::move(json)); }>("Argument");
    type.ReadsJson<ReadCall>();
}

ENGINE_DESCRIBE(Engine::Binding) {
    ENGINE_FIELDS(Calls);
    type.ReadsJson<ReadBinding>();
}

void Binding::InvokeWith(Node& owner, const Type* valueType, const void* value) const {
    // A copy: a handler may replace whatever holds this binding.
    for (const Call& call : std::vector(Calls)) {
        // Checked before each call, since an earlier handler may have destroyed the owner or the
        // target.
        if (!owner.IsAlive() || (call.HasTarget && !call.Target))
            continue;
        try {
            const auto [receiver, method] = Resolve(call, owner);
            const std::shared_ptr<void> written = WrittenArgument(call, method);
            // The event's own value is passed on only if its type is exactly the parameter's;
            // nothing is converted, and an event without a value fails here too.
            if (method.ParameterType && !written && &method.ParameterType() != valueType)
                throw std::runtime_error("the handler needs an \"Argument\"");
            method.Invoke(receiver.GetType().InstanceOf(receiver), written ? written.get() : value);
        } catch (...) {
            Log::Exception(std::current_exception(), fmt::format("{}, bound on \"{}\"", call.Method, owner.Path()));
        }
    }
}

std::string Binding::Problem(Node& owner) const {
    try {
        // An argument that only the event could supply is not checked, as its type is unknown
        // here.
        for (const Call& call : Calls)
            WrittenArgument(call, Resolve(call, owner).Called);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

}
