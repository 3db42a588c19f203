/*
 * Turns a template's JSON into a tree of branches in which each written value is paired with the
 * field it fills. ReadNode starts from a copy of the nested template's tree, if the node names
 * one, and Merge lays the node's own keys over it, coming back to ReadNode for children. Nothing
 * is converted here: the values are pointers into the plan's Document or into those of nested
 * templates, so these must outlive the tree. A mistake inside a key or a child is reported to the
 * source's library and skipped.
 */
#include "engine/content/TemplatePlan.h"

#include "engine/content/Template.h"

namespace Engine {

namespace {

using Branch = TemplatePlan::Branch;

void MarkInherited(Branch& branch) {
    for (auto& value : branch.Values)
        value.Inherited = true;
    for (auto& part : branch.Parts) {
        for (auto& value : part.Values)
            value.Inherited = true;
    }
    for (Branch& child : branch.Children)
        MarkInherited(child);
}

// Takes one name off the path per level. Siblings may share a name, so a match that lacks the rest
// of the path does not end the search: for "A/B" with two children A, of which only the second
// holds a B, that B is found.
Branch* FindBranch(Branch& from, std::string_view path) {
    const auto slash = path.find('/');
    for (Branch& child : from.Children) {
        if (child.Name != path.substr(0, slash))
            continue;
        if (Branch* found = slash == std::string_view::npos ? &child : FindBranch(child, path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

const Json::object_t& Members(const Json& json, std::string_view what) {
    if (!json.is_object())
        throw ContentError("{} must be an object", what);
    return json.get_ref<const Json::object_t&>();
}

class Planner {
public:
    Planner(TemplatePlan& plan, const AssetSource& source) : _plan(plan), _source(source) {}

    // `path` leads from the file's root to the node's parent, for messages.
    Branch ReadNode(const Json& json, const std::string& path, int depth) {
        // An error raised before Merge's own Try leaves ReadNode: a child is then dropped whole by
        // the Try around it, while for the root the constructor throws.
        Members(json, "a node");
        Branch branch;
        if (json.contains("Template"))
            branch = Unfold(json["Template"].get<std::string>());
        Merge(branch, json, depth == 0 ? "" : path + json.value("Name", branch.Name) + "/", depth);
        return branch;
    }

private:
    Branch Unfold(const std::string& address) {
        const auto nested = _source.Require<Template>(address);
        _plan.Assets.emplace(address, nested);
        // The copied branch may point into documents several templates deep, so the nested plan's
        // assets are held as well.
        _plan.Assets.insert(nested->Plan().Assets.begin(), nested->Plan().Assets.end());
        Branch branch = nested->Plan().Root;
        // Done before the node's own keys are merged, which therefore keep Inherited at false.
        MarkInherited(branch);
        return branch;
    }

    void Merge(Branch& branch, const Json& json, const std::string& path, int depth) {
        for (const auto& [key, value] : Members(json, "a node")) {
            Try(path, key, [&] {
                if (key == "Name") {
                    branch.Name = value.get<std::string>();
                } else if (key == "Components") {
                    for (const auto& [name, fields] : Members(value, "it"))
                        Try(path, name, [&] { MergePart(branch, name, fields, path, depth); });
                } else if (key == "Children") {
                    for (const Json& child : value.get_ref<const Json::array_t&>())
                        Try(path, key, [&] { branch.Children.push_back(ReadNode(child, path, depth + 1)); });
                } else if (key == "Overrides") {
                    for (const auto& [inner, keys] : Members(value, "it"))
                        Try(path, key, [&] { Override(branch, inner, keys, path, depth); });
                } else if (key != "Template") {
                    branch.Values.push_back({&FieldOf(Node::StaticType(), key), &value, depth});
                }
            });
        }
    }

    void Override(Branch& instance, const std::string& inner, const Json& keys, const std::string& path, int depth) {
        Branch* target = FindBranch(instance, inner);
        if (!target)
            throw ContentError("there is no node at \"{}\"", inner);
        // Merge passes over this key, so without the check it would be ignored silently.
        if (keys.contains("Template"))
            throw ContentError("\"{}\" cannot become another template", inner);
        // The depth is that of the target: from an instance at depth 1, "Arm/Hand" gives 1 + 1 + 1
        // = 3.
        Merge(*target, keys, path + inner + "/", depth + 1 + static_cast<int>(std::ranges::count(inner, '/')));
    }

    void MergePart(Branch& branch, const std::string& key, const Json& fields, const std::string& path, int depth) {
        auto part = std::ranges::find(branch.Parts, key, &TemplatePlan::Part::Key);
        // Null removes a component that the branch already has, such as one from the nested
        // template.
        if (fields.is_null()) {
            if (part == branch.Parts.end())
                throw ContentError("there is no such component to remove");
            branch.Parts.erase(part);
            return;
        }
        if (part == branch.Parts.end()) {
            const Type* type = Type::Find(std::string_view(key).substr(0, key.find('#')), &Component::StaticType());
            if (!type || !type->Create)
                throw ContentError("it does not name one kind of component");
            // Added before its fields are read, so an empty object is enough to add a component.
            // The iterator is renewed because insert may invalidate it.
            part = branch.Parts.insert(part, {key, type});
        }
        for (const auto& [name, value] : Members(fields, "a component"))
            Try(path, key, [&] { part->Values.push_back({&FieldOf(*part->ComponentType, name), &value, depth}); });
    }

    static const Field& FieldOf(const Type& type, const std::string& name) {
        const Field* field = type.FindField(name);
        if (!field)
            throw ContentError("{} has no field \"{}\"", type.ShortName(), name);
        return *field;
    }

    void Try(const std::string& path, const std::string& key, FunctionRef<void()> read) {
        try {
            read();
        } catch (const std::exception& error) {
            _source.Library.Report(_source.Address, fmt::format("{}{}: {}", path, key, error.what()));
        }
    }

    TemplatePlan& _plan;
    const AssetSource& _source;
};

} // namespace

TemplatePlan::TemplatePlan(const AssetSource& source) : Document(ParseJson(source.Bytes)) {
    Root = Planner(*this, source).ReadNode(Document, "", 0);
    // "ui/Button" gives "Button". Without a slash, rfind returns npos and adding 1 wraps to 0,
    // which takes the whole address.
    if (Root.Name.empty())
        Root.Name = source.Address.substr(source.Address.rfind('/') + 1);
    for (Part& part : Root.Parts)
        part.Sample = part.ComponentType->CreateObject();
}

} // namespace Engine
