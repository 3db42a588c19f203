/*
 * Loads every staged asset through the engine's own loader and reports what would fail in the
 * game: repeated addresses, broken content, references to nothing, sequence steps that make no
 * motion, and characters that no font draws. Checker is also the library that the loader asks, so
 * nested assets come in through Require and field values through OnFieldRead. The stack of assets
 * being loaded ties each problem to its file and reveals cycles. Loading also fills each asset's
 * Needs with the bundles it depends on.
 */
#include "pack/Check.h"

#include "engine/animation/SequenceController.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/animation/Timeline.h"
#include "engine/async/Runtime.h"
#include "engine/content/AssetLoader.h"
#include "engine/content/ContentMarks.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

#include <regex>

namespace Pack {

using namespace Engine;

namespace {

// Calls `visit` for a plain value, or for each one in a container. Records have their own fields reported.
void ForEachLeaf(const Type& type, const void* value, FunctionRef<void(const Type&, const void*)> visit) {
    // Containers are opened recursively, so a list of optionals reaches the values inside. An
    // empty optional is not visited, nor are the keys of a map.
    if (const auto* list = type.As<Shape::List>()) {
        list->ForEach(value, [&](const void* element) { ForEachLeaf(list->Element(), element, visit); });
    } else if (const auto* map = type.As<Shape::Map>()) {
        map->ForEach(value, [&](const void*, const void* mapped) { ForEachLeaf(map->Value(), mapped, visit); });
    } else if (const auto* optional = type.As<Shape::Optional>()) {
        if (const void* held = optional->Get(value))
            ForEachLeaf(optional->Element(), held, visit);
    } else {
        visit(type, value);
    }
}

// Empty for a value that refers to nothing.
std::string KeyText(const Type& type, const void* value) {
    if (type.As<Shape::Text>())
        return *static_cast<const std::string*>(value);
    // Zero means no reference, for enumerations and integers alike; an integer 7 becomes "7".
    if (const auto* enumeration = type.As<Shape::Enum>(); enumeration && enumeration->Get(value) != 0)
        return enumeration->NameOf(enumeration->Get(value));
    if (const auto* integer = type.As<Shape::Integer>(); integer && integer->Get(value) != 0)
        return std::to_string(integer->Get(value));
    return {};
}

// Indexes the stage on construction and is run once. It holds pointers into the stage and
// references to the rest, so all of them must outlive it, and the stage must not grow meanwhile.
class Checker final : public AssetLibrary {
public:
    Checker(Stage& stage, std::size_t shippedCount, std::span<const AddressRule> rules, const KeyIndex& index,
            Problems& problems)
        : _rules(rules), _index(index), _problems(problems), _texts(index.Texts) {
        for (StagedAsset& staged : stage) {
            // One entry is added for each asset, so the size is the current asset's index: with a
            // count of 2, the third asset does not ship.
            const bool ships = _entries.size() < shippedCount;
            const auto [first, last] = _entries.equal_range(staged.Address);
            // One address may serve several kinds, as a sprite and its own texture do. Only the
            // same kind twice is a problem.
            if (std::any_of(first, last, [&](const auto& other) { return other.second.Staged->Kind == staged.Kind; }))
                _problems.Add(staged.File, "another file has the same address");
            _entries.emplace(staged.Address, Entry{&staged, ships});
        }
    }

    void Run() {
        const LogListener listener([this](const LogMessage& message) {
            // Outside a load there is no file to blame, and Report needs one on the stack.
            if (message.IsFailure() && !_loading.empty())
                Report({}, message.Text);
        });
        std::vector<const Font*> fonts;
        for (auto& [address, entry] : _entries) {
            Load(entry);
            if (const auto* font = dynamic_cast<const Font*>(entry.Loaded.get()))
                fonts.push_back(font);
        }
        // Comes last, because it needs all fonts loaded and all texts gathered.
        CheckCharacters(fonts);
    }

private:
    // Tried with nothing in Loaded means that the asset is being loaded or has failed.
    struct Entry {
        StagedAsset* Staged;
        bool Ships;
        bool Tried = false;
        std::shared_ptr<Asset> Loaded;
    };

    void Load(Entry& entry) {
        // Marked before the attempt, so an asset that Require has already loaded, or that failed,
        // is not loaded and reported again.
        if (std::exchange(entry.Tried, true))
            return;
        _loading.push_back(&entry);
        try {
            entry.Loaded = AssetLoader::Run(entry.Staged->Kind, {entry.Staged->Address, entry.Staged->Bytes, *this});
        } catch (const std::exception& error) {
            Report({}, error.what());
        }
        // Reached after success and failure alike. The catch above still needs the entry on the
        // stack to name the file.
        _loading.pop_back();
    }

    // Works only during a load, as the answer depends on who asks: an asset that ships may use
    // only others that ship, while one that does not may use both. Without a wanted type, any kind
    // at the address will do.
    Entry* Find(std::string_view key, const Type* wanted = nullptr) {
        for (auto [at, end] = _entries.equal_range(AddressOf(key, _rules)); at != end; ++at) {
            Entry& entry = at->second;
            const Type* type = AssetLoader::TypeOfKind(entry.Staged->Kind, entry.Staged->TypeName);
            if ((entry.Ships || !_loading.back()->Ships) && (!wanted || (type && type->DerivesFrom(*wanted))))
                return &entry;
        }
        return nullptr;
    }

    bool Has(std::string_view key, const Type& type) override { return Find(key, &type) != nullptr; }

    std::shared_ptr<Asset> Require(std::string_view key, const Type& type) override {
        Entry* entry = Find(key, &type);
        if (!entry)
            throw ContentError("there is no {} at \"{}\"", type.ShortName(), key);
        // If A needs B and B needs A, the stack holds A and B when A is asked for again. The error
        // is reported for B, and A then fails because B is broken.
        if (std::ranges::count(_loading, entry))
            throw ContentError("\"{}\" contains itself", key);
        Load(*entry);

        // The nested load has left the stack, so its back is again the asset that asked. Taking
        // over the nested asset's own needs as well makes the set reach through all levels.
        std::set<std::string>& needs = _loading.back()->Staged->Needs;
        needs.insert(entry->Staged->Bundle);
        needs.insert(entry->Staged->Needs.begin(), entry->Staged->Needs.end());
        if (!entry->Loaded)
            throw ContentError("\"{}\" is broken", key);
        return entry->Loaded;
    }

    void Report(std::string_view, std::string_view problem) override {
        _problems.Add(_loading.back()->Staged->File, problem);
    }

    void OnFieldRead(std::string_view, const JsonReader& reader, const Field& field, const void* value) override {
        ForEachLeaf(field.ValueType(), value, [&](const Type& type, const void* leaf) {
            // A reference to an asset is checked by its address alone; other leaves are checked as
            // text, according to the field's marks.
            if (type == AssetRef::StaticType())
                return CheckAddress(reader, static_cast<const AssetRef*>(leaf)->Key);
            if (const std::string text = KeyText(type, leaf); !text.empty())
                CheckText(reader, field.Marks, text);
        });
    }

    void OnTemplateBuilt(Node& root) override {
        root.Walk(
            [&](Node& node) {
                for (const SequenceController* sequence : node.GetAll<SequenceController>()) {
                    for (const SequenceStep& step : sequence->Steps)
                        CheckStep(step, node);
                }
            },
            Inactive::Include);
    }

    void CheckStep(const SequenceStep& step, Node& home) {
        // A skeleton that the template leaves open is chosen by code, and its animations with it.
        const Ref<Node> target = step.Target.value_or(&home);
        const SkeletonPlayer* player = target ? target->Get<SkeletonPlayer>() : nullptr;
        if (!step.Animation.empty() && player && !player->Skeleton)
            return;
        try {
            // Called for the exception it may throw; the motion itself is dropped.
            step.ToMotion(home);
        } catch (const std::invalid_argument& error) {
            Report({}, fmt::format("{}: SequenceController.Steps: {}", home.Path(), error.what()));
        }
    }

    void CheckAddress(const JsonReader& reader, const std::string& key) {
        if (!key.empty() && !Find(key))
            Report({}, fmt::format("{}: there is no asset at \"{}\"", reader.Path(), key));
    }

    void CheckText(const JsonReader& reader, const Attributes& marks, const std::string& text) {
        if (marks.Find<TextKey>() && !_index.TextKeys.contains(text))
            Report({}, fmt::format("{}: there is no text with the key \"{}\"", reader.Path(), text));
        if (const auto* mark = marks.Find<RowOf>()) {
            const auto table = _index.Rows.find(mark->Table);
            for (const std::string& key : References(text, mark->Pattern)) {
                // A table that is not in the index at all gives the same report for each key as a
                // missing row.
                if (table == _index.Rows.end() || !table->second.contains(key))
                    Report({}, fmt::format("{}: {} has no row {}", reader.Path(), mark->Table, key));
            }
        }
        if (const auto* mark = marks.Find<AddressPart>()) {
            for (const std::string& name : References(text, mark->Pattern))
                CheckAddress(reader, std::string(mark->Prefix) + name);
        }
        // In UTF-8 these bytes occur only in characters beyond ASCII, so plain ASCII values are
        // not collected. The fonts may not be loaded yet, so the text waits for CheckCharacters.
        if (std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; }))
            _texts.emplace_back(fmt::format("{}: {}", _loading.back()->Staged->File, reader.Path()), text);
    }

    // An empty pattern makes the whole text one reference. Otherwise each match gives its first
    // group: #([0-9]+) finds 12 and 7 in "#12 and #7". A pattern is compiled once and then kept.
    std::vector<std::string> References(const std::string& text, std::string_view pattern) {
        if (pattern.empty())
            return {text};
        const std::regex& compiled = _patterns.try_emplace(pattern, pattern.begin(), pattern.end()).first->second;
        return {std::sregex_token_iterator(text.begin(), text.end(), compiled, 1), std::sregex_token_iterator()};
    }

    void CheckCharacters(const std::vector<const Font*>& fonts) {
        std::map<char32_t, bool> drawable;
        for (const auto& [place, text] : _texts) {
            for (const char32_t character : Utf8::Decode(text)) {
                // Fonts are asked once per character and the verdict is kept, but a missing
                // character is reported at each place that uses it. Characters up to the space
                // stay drawable, so line breaks are no problem.
                const auto [known, isNew] = drawable.try_emplace(character, true);
                if (isNew && character > U' ')
                    // Each font is on the list, so its own face answers; a fall-back would come from the package.
                    known->second = std::ranges::any_of(
                        fonts, [&](const Font* font) { return font->Face() && font->Face()->GlyphOf(character) != 0; });
                if (!known->second)
                    _problems.Add(place, fmt::format("no font has U+{:04X}", static_cast<unsigned>(character)));
            }
        }
    }

    std::span<const AddressRule> _rules;
    const KeyIndex& _index;
    Problems& _problems;
    // Pairs of place and text, beginning with the index's own texts and joined by those found in
    // fields.
    std::vector<std::pair<std::string, std::string>> _texts;
    // Filled in the constructor only. Its nodes stay where they are, so pointers to entries remain
    // valid.
    std::multimap<std::string, Entry> _entries;
    // The assets being loaded, outermost first.
    std::vector<Entry*> _loading;
    // The keys are views, so the marks' patterns must live as long as the checker.
    std::map<std::string_view, std::regex> _patterns;
};

} // namespace

void Check(Stage& stage, std::size_t shippedCount, std::span<const AddressRule> rules, const KeyIndex& index,
           Problems& problems) {
    // Templates are tried out on real nodes.
    const Runtime runtime;
    // The temporary checker, with all assets it loaded, is gone before the runtime is destroyed.
    Checker(stage, shippedCount, rules, index, problems).Run();
}

} // namespace Pack
