/*
 * Loads a skeleton file and resolves the names in it into the indices that SkeletonData works
 * with. The records take in the JSON, and Resolver then adds bones, slots, animations and skins in
 * that order. Slots and animations hand out attachment numbers as they come upon new names, and
 * each skin gets one entry per number, which is why skins come last. A bone, slot or starting skin
 * that does not exist ends the load with a JsonError.
 */
#include "engine/animation/SkeletonData.h"
#include "engine/content/AssetLoader.h"
#include "engine/content/PackedArt.h"
#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"

#include <algorithm>

// A skeleton as its file has it, and how its names are resolved into a SkeletonData.
namespace Engine::SkeletonFile {

// The position of an entry doubles as its index: bones and slots are added to SkeletonData in the
// order of these maps, so the result of IndexOf is valid there too.
template <class T>
using Named = OrderedMap<std::string, T>;

// Inherits the pose so that its fields stand beside Parent in the file, and so that the whole
// record can be passed where a BonePose is wanted.
struct Bone : BonePose {
    ENGINE_RECORD(Bone);
    std::string Parent;
};

struct Slot : BonePose {
    ENGINE_RECORD(Slot);
    std::string Bone;
    std::string Attachment;
    Engine::Color Color;
};

struct Attachment : BonePose {
    ENGINE_RECORD(Attachment);
    std::string Sprite;
    Engine::Color Color;
};

// Kept as raw JSON, because each may be a single value or a list of keys, and ReadKeys tells them
// apart. One that is left out makes no track.
struct BoneKeys {
    ENGINE_RECORD(BoneKeys);
    std::optional<Json> Position, Rotation, Scale;
};

struct SlotKeys {
    ENGINE_RECORD(SlotKeys);
    std::optional<Json> Color, Attachment;
};

struct Animation {
    ENGINE_RECORD(Animation);
    // Without a Duration the clip lasts until its latest key, and without a Mix it takes the
    // file's.
    std::optional<float> Duration, Mix;
    Engine::Ease Ease = Engine::Ease::InOutSine;
    Named<BoneKeys> Bones;
    Named<SlotKeys> Slots;
    std::optional<Json> Events;
};

struct File {
    ENGINE_RECORD(File);
    std::string Folder;
    // The atlas that holds most of its pictures: where a picture has a copy there, that copy is drawn, so that the
    // whole skeleton comes from one page.
    std::string Atlas;
    float Mix = 0.1F;
    Named<Bone> Bones;
    Named<Slot> Slots;
    Named<Json> Attachments;
    std::string Skin;
    // From a skin's name to the attachments it changes, and from each of those to the change: a
    // picture's name, or an object with the fields of Attachment.
    Named<Named<Json>> Skins;
    Named<Animation> Animations;
};

ENGINE_DESCRIBE(Engine::SkeletonFile::Bone) {
    ENGINE_FIELDS(Parent, Position, Rotation, Scale);
}

ENGINE_DESCRIBE(Engine::SkeletonFile::Slot) {
    ENGINE_FIELDS(Bone, Attachment, Color, Position, Rotation, Scale);
}

ENGINE_DESCRIBE(Engine::SkeletonFile::Attachment) {
    ENGINE_FIELDS(Sprite, Color, Position, Rotation, Scale);
}

ENGINE_DESCRIBE(Engine::SkeletonFile::BoneKeys) {
    ENGINE_FIELDS(Position, Rotation, Scale);
}

ENGINE_DESCRIBE(Engine::SkeletonFile::SlotKeys) {
    ENGINE_FIELDS(Color, Attachment);
}

ENGINE_DESCRIBE(Engine::SkeletonFile::Animation) {
    ENGINE_FIELDS(Duration, Mix, Ease, Bones, Slots, Events);
}

ENGINE_DESCRIBE(Engine::SkeletonFile::File) {
    ENGINE_FIELDS(Folder, Atlas, Mix, Bones, Slots, Attachments, Skin, Skins, Animations);
}

namespace {

template <class T>
std::size_t IndexOf(const Named<T>& all, const std::string& name, std::string_view kind) {
    if (!all.contains(name))
        throw JsonError(fmt::format("there is no {} \"{}\"", kind, name));
    return static_cast<std::size_t>(all.find(name) - all.begin());
}

// Puts the place in front of an error.
template <class F>
void Within(std::string_view list, std::string_view name, F read) {
    try {
        read();
    } catch (const JsonError& error) {
        // A slot "arm" on a missing bone "elbow" is reported as: Slots.arm: there is no bone
        // "elbow".
        throw JsonError(fmt::format("{}.{}: {}", list, name, error.what()));
    }
}

// [[time, value, ease?], ...] in order of time, or one value for the whole animation.
template <class Value>
auto ReadKeys(const Json& json, Ease ease) {
    // A value may itself be an array, so only an array that starts with an array is a list of
    // keys: [10, 20] is one position, and [[0, [10, 20]]] is one key. A lone value is wrapped as a
    // key at time 0. An empty array counts as a value, not as a list without keys.
    const bool isList = json.is_array() && !json.empty() && json[0].is_array();
    std::vector<typename KeyTrack<Value>::Key> keys;
    for (const Json& key : isList ? json : Json::array({Json::array({0, json})})) {
        if (!key.is_array() || key.size() < 2 || key.size() > 3)
            throw JsonError("a key is [time, value] or [time, value, ease]");
        keys.push_back(
            {ReadJson<float>(key[0]), ReadJson<Value>(key[1]), key.size() > 2 ? ReadJson<Ease>(key[2]) : ease});
    }
    // Keys with the same time stay in the order of the file, so two of them can describe a jump
    // from one value to another.
    std::ranges::stable_sort(keys, {}, &KeyTrack<Value>::Key::Time);
    return keys;
}

class Resolver {
public:
    // Keeps a reference to the source, which has to outlive the resolver because pictures are
    // fetched from it during Resolve.
    explicit Resolver(const AssetSource& source) : _source(source) { source.Read(_file); }

    std::shared_ptr<SkeletonData> Resolve() {
        for (const auto& entry : _file.Bones)
            Within("Bones", entry.first, [&] { AddBone(entry.first, entry.second); });
        for (const auto& entry : _file.Slots)
            Within("Slots", entry.first, [&] { AddSlot(entry.first, entry.second); });
        for (const auto& entry : _file.Animations)
            Within("Animations", entry.first, [&] { AddClip(entry.first, entry.second); });

        // Only now is every attachment's name known.
        _data->Skins = {MakeSkin({}, {})};
        for (const auto& entry : _file.Skins)
            Within("Skins", entry.first, [&] { _data->Skins.push_back(MakeSkin(entry.first, entry.second)); });
        // An empty Skin finds the nameless one made above, so a file need not choose a skin.
        if (!_data->FindSkin(_file.Skin))
            throw JsonError(fmt::format("Skin: there is no skin \"{}\"", _file.Skin));
        _data->FirstSkin = _file.Skin;
        return _data;
    }

private:
    void AddBone(const std::string& name, const Bone& bone) {
        // Searches only the bones added so far. A parent therefore has a smaller index than its
        // child, which rules out cycles and lets a single pass from front to back meet parents
        // first.
        const int parent = bone.Parent.empty() ? SkeletonData::None : _data->FindBone(bone.Parent);
        if (!bone.Parent.empty() && parent == SkeletonData::None)
            throw JsonError(fmt::format("no earlier bone is called \"{}\"", bone.Parent));
        _data->Bones.push_back({name, parent, bone});
    }

    void AddSlot(const std::string& name, const Slot& slot) {
        // The index comes from the file's map, not from the data, and fits because every bone has
        // been added by now.
        _data->Slots.push_back({name, IndexOf(_file.Bones, slot.Bone, "bone"), slot.ToAffine(), slot.Color,
                                AttachmentId(slot.Attachment)});
    }

    void AddClip(const std::string& name, const Animation& animation) {
        SkeletonClip clip{.Name = name, .Mix = animation.Mix.value_or(_file.Mix)};
        // Also stretches the clip to the last key of whatever it reads. The keys are sorted, so
        // the last one is the latest.
        const auto read = [&]<class Value>(const std::optional<Json>& json, std::type_identity<Value>) {
            auto keys = json ? ReadKeys<Value>(*json, animation.Ease) : decltype(KeyTrack<Value>::Keys){};
            clip.Duration = std::max(clip.Duration, keys.empty() ? 0 : keys.back().Time);
            return keys;
        };
        const auto add = [&]<class Value>(std::vector<KeyTrack<Value>>& tracks, std::size_t target, const auto& json) {
            if (json)
                tracks.push_back({target, read(json, std::type_identity<Value>())});
        };

        for (const auto& [boneName, keys] : animation.Bones) {
            const std::size_t bone = IndexOf(_file.Bones, boneName, "bone");
            add(clip.Positions, bone, keys.Position);
            add(clip.Rotations, bone, keys.Rotation);
            add(clip.Scales, bone, keys.Scale);
        }
        for (const auto& [slotName, keys] : animation.Slots) {
            const std::size_t slot = IndexOf(_file.Slots, slotName, "slot");
            add(clip.Colors, slot, keys.Color);
            // Keys name attachments in the file but hold numbers in the clip, so they are read as
            // strings and converted one by one. An empty name becomes None.
            KeyTrack<int> switches{slot};
            for (const auto& key : read(keys.Attachment, std::type_identity<std::string>()))
                switches.Keys.push_back({key.Time, AttachmentId(key.Is)});
            if (!switches.Keys.empty())
                clip.Attachments.push_back(std::move(switches));
        }
        // An empty list has to be caught here, since ReadKeys would take it for a single value and
        // try to read it as a name.
        if (animation.Events && !animation.Events->empty()) {
            for (const auto& key : read(animation.Events, std::type_identity<std::string>()))
                clip.Events.push_back({key.Time, key.Is});
        }
        // A given duration wins even when it is shorter: with a last key at 1.5 and a Duration of
        // 1, the clip lasts 1 second. A negative one becomes 0.
        clip.Duration = std::max(animation.Duration.value_or(clip.Duration), 0.0F);
        _data->Clips.push_back(std::move(clip));
    }

    int AttachmentId(const std::string& name) {
        if (name.empty())
            return SkeletonData::None;
        // A name met before keeps its number. A new one gets the present count, so numbers run
        // from 0 without gaps in the order of the map.
        return _attachments.try_emplace(name, static_cast<int>(_attachments.size())).first->second;
    }

    // Builds each attachment's look in layers: the picture of its own name, then the file's entry
    // under Attachments, then this skin's change. Every skin walks the same map, so a given number
    // means the same attachment in all of them.
    SkeletonData::Skin MakeSkin(const std::string& skinName, const Named<Json>& changes) const {
        SkeletonData::Skin skin{skinName};
        for (const auto& entry : _attachments) {
            const std::string& name = entry.first;
            Attachment look{.Sprite = name};
            if (_file.Attachments.contains(name))
                Merge(look, name, _file.Attachments.at(name));
            else if (IsOnlyInSkins(name))
                look.Sprite.clear();
            if (changes.contains(name))
                Merge(look, name, changes.at(name));
            skin.Attachments.push_back({Picture(look.Sprite), look.ToAffine(), look.Color});
        }
        return skin;
    }

    // Such a name is no picture's: every skin that has it says what it shows.
    bool IsOnlyInSkins(const std::string& name) const {
        bool named = false;
        for (const auto& skin : _file.Skins) {
            const auto change = skin.second.find(name);
            // A null entry is treated like one that is not there.
            if (change == skin.second.end() || change->second.is_null())
                continue;
            // An object without a Sprite alters only how the attachment is placed or tinted, and
            // so relies on a picture of the attachment's own name.
            if (change->second.is_object() && !change->second.contains("Sprite"))
                return false;
            named = true;
        }
        return named;
    }

    static void Merge(Attachment& look, const std::string& name, const Json& change) {
        // Anything but an object is just the name of another picture, and leaves placement and
        // colour as they are.
        if (!change.is_object())
            return JsonReader().Read(look.Sprite, change);
        // Gives a name that was cleared its own picture back as the default. A Sprite in the
        // change is read afterwards and replaces it.
        if (look.Sprite.empty())
            look.Sprite = name;
        JsonReader().ReadMember(name, TypeOf<Attachment>(), &look, change);
    }

    std::shared_ptr<Sprite> Picture(const std::string& name) const {
        if (name.empty())
            return nullptr;
        // With the folder "hero", "arm" becomes "hero/arm", while "shared/arm" already has a slash
        // and is used as it stands.
        const bool isAddress = _file.Folder.empty() || name.find('/') != std::string::npos;
        const std::string address = isAddress ? name : _file.Folder + "/" + name;
        if (!_file.Atlas.empty()) {
            const std::string copy = CopyAddress(address, _file.Atlas);
            // Asks first, because the atlas need not hold every picture; one without a copy there
            // is loaded from its own address.
            if (_source.Has<Sprite>(copy))
                return _source.Require<Sprite>(copy);
        }
        return _source.Require<Sprite>(address);
    }

    const AssetSource& _source;
    File _file;
    Named<int> _attachments;
    std::shared_ptr<SkeletonData> _data = std::make_shared<SkeletonData>();
};

std::shared_ptr<SkeletonData> Load(const AssetSource& source) {
    return Resolver(source).Resolve();
}

}

ENGINE_ASSET_LOADER("Skeleton", Engine::SkeletonData, Load);

}
