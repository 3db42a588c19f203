#include "engine/core/Json.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

// Builds the tree as the parser reads, refusing depth as it goes. The library's own depth hook walks each container's
// members again as it closes, and its ordered objects look a name up among all those before it: with either, a long
// run of small members costs the square of its length.
template <class J>
class TreeBuilder {
public:
    using String = typename J::string_t;

    TreeBuilder(J& root, int maxDepth) : _root(root), _maxDepth(maxDepth) {}

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool value) { return Put(value) != nullptr; }
    bool number_integer(typename J::number_integer_t value) { return Put(value) != nullptr; }
    bool number_unsigned(typename J::number_unsigned_t value) { return Put(value) != nullptr; }
    bool number_float(typename J::number_float_t value, const String&) { return Put(value) != nullptr; }
    bool string(String& value) { return Put(std::move(value)) != nullptr; }
    bool binary(typename J::binary_t& value) { return Put(J::binary(std::move(value))) != nullptr; }
    bool start_object(std::size_t) { return Open(J::object()); }
    bool start_array(std::size_t) { return Open(J::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(String& name) {
        auto& object = _open.back().Value->template get_ref<typename J::object_t&>();
        if constexpr (IsOrdered) {
            // A name given twice keeps its first place and its last value, as the library's own parser does.
            auto& members = static_cast<typename J::object_t::Container&>(object);
            const std::size_t place = PlaceOf(_open.back().Places, members, name);
            if (place == members.size())
                members.emplace_back(std::move(name), nullptr);
            _member = &members[place].second;
        } else {
            _member = &object[std::move(name)];
        }
        return true;
    }

    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        const std::string_view message = error.what();
        const auto start = message.find("] ");
        throw JsonError(std::string(start == std::string_view::npos ? message : message.substr(start + 2)));
    }

private:
    static constexpr bool IsOrdered = std::is_same_v<J, nlohmann::ordered_json>;

    // Below this many members a name is looked for among them, which costs less than keeping an index.
    static constexpr std::size_t IndexedMembers = 16;

    struct Container {
        J* Value;
        // Where each member of a large ordered object is, by its name.
        std::unordered_map<String, std::size_t> Places;
    };

    // The member's place, or the number of members where there is none of that name, which then takes that place.
    template <class Members>
    static std::size_t PlaceOf(std::unordered_map<String, std::size_t>& places, const Members& members,
                               const String& name) {
        if (members.size() < IndexedMembers) {
            const auto found = std::ranges::find(members, name, &Members::value_type::first);
            return static_cast<std::size_t>(found - members.begin());
        }
        if (places.empty()) {
            for (std::size_t place = 0; place < members.size(); ++place)
                places.try_emplace(members[place].first, place);
        }
        return places.try_emplace(name, members.size()).first->second;
    }

    // Where the value went. A container's place holds while it is open, since nothing is added before it closes.
    J* Put(J value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        J& parent = *_open.back().Value;
        if (parent.is_array()) {
            auto& elements = parent.template get_ref<typename J::array_t&>();
            return &elements.emplace_back(std::move(value));
        }
        *_member = std::move(value);
        return _member;
    }

    bool Open(J container) {
        if (std::ssize(_open) >= _maxDepth)
            throw JsonError("nested too deeply");
        _open.push_back({Put(std::move(container)), {}});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    J& _root;
    const int _maxDepth;
    std::vector<Container> _open;
    J* _member = nullptr;
};

}

template <class J>
J ParseJsonWithin(std::string_view text, int maxDepth) {
    J root;
    TreeBuilder<J> builder(root, maxDepth);
    J::sax_parse(text, &builder);
    return root;
}

template Json ParseJsonWithin<Json>(std::string_view text, int maxDepth);
template nlohmann::json ParseJsonWithin<nlohmann::json>(std::string_view text, int maxDepth);

Json ParseJson(std::string_view text) {
    // Copying and writing a tree both recurse, so depth is refused at the door.
    constexpr int MaxDepth = 128;
    return ParseJsonWithin<Json>(text, MaxDepth);
}

}
