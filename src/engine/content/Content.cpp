/*
 * Finds assets by key in the catalogs, reads them out of their bundles and shares one instance of
 * each among its holders. Blocking loads go straight to a library object, which is also handed to
 * the loaders so that they can require further assets. Asynchronous ones queue an operation: its
 * downloads are requested at once, its Finish step does the loading later, and Update advances and
 * announces the queue. Mounted packages are searched before the catalogs in use.
 */
#include "engine/content/Content.h"

#include "engine/content/AssetLoader.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/LoadOperation.h"
#include "engine/content/Package.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace Engine {

namespace {

constexpr std::string_view BuiltInPrefix = "Assets/Resources/";
constexpr std::string_view CatalogCacheName = "catalogs";
constexpr std::int64_t LargestCatalog = 16 << 20;

// Announces at once: the listeners come before the new scene's first frame. It is a coroutine because a callback
// that held its own task would outlive a quit in mid-switch.
Task<> EndWithSwitch(std::shared_ptr<LoadOperation> load, Task<Scene> switched) {
    const CompletionSource<> ended;
    switched.WhenDone([ended] { ended.Complete(); });
    co_await ended;
    if (switched.Status() == TaskStatus::Succeeded)
        load->Succeed();
    else if (switched.Status() == TaskStatus::Faulted)
        load->Fail("the switch to it broke off");
    load->Announce();
}

std::shared_ptr<const Catalog> ReadCatalog(const std::filesystem::path& file, const std::filesystem::path& package) {
    return std::make_shared<Catalog>(ReadContentFile(file), file.native(), package);
}

} // namespace

// Loads from the catalogs in use, or only from those of the package.
class Content::CatalogLibrary final : public AssetLibrary {
public:
    CatalogLibrary(Content& content, bool builtIn) : _content(content), _builtIn(builtIn) {}

    // Takes the first match, reuses its instance if somebody still holds it and otherwise reads
    // it. The match was chosen by the catalog's kind, so the loaded object's own type is tested as
    // well: callers cast it statically.
    std::shared_ptr<Asset> Require(std::string_view key, const Type& type) override {
        const auto found = _content.LocateIn(_builtIn ? _content.BuiltInCatalogs() : _content.Catalogs(), key, &type);
        if (found.empty())
            throw ContentError("there is no {} at \"{}\"", type.ShortName(), key);

        const ResourceLocation& location = *found.front();
        // Reading may load further assets and so add to this map. References to elements of a
        // std::unordered_map stay valid through that, though iterators may not.
        std::weak_ptr<Asset>& shared =
            _content._loaded[location.Dependencies.front()->Bundle->Hash + location.InternalId];
        std::shared_ptr<Asset> asset = shared.lock();
        if (!asset)
            shared = asset = Read(location);
        if (!asset->GetType().DerivesFrom(type))
            throw ContentError("\"{}\" is not a {}", key, type.ShortName());
        return asset;
    }

    bool Has(std::string_view key, const Type& type) override {
        return !_content.LocateIn(_builtIn ? _content.BuiltInCatalogs() : _content.Catalogs(), key, &type).empty();
    }

    void Report(std::string_view address, std::string_view problem) override {
        Log::Error("[Content] {}: {}", address, problem);
    }

private:
    std::shared_ptr<Asset> Read(const ResourceLocation& location) {
        // If A needs B and B needs A, the second read of A finds its mark and throws. The test
        // stands before the try block, so the refused call does not erase the mark of the outer
        // one.
        if (!_reading.insert(&location).second)
            throw ContentError("\"{}\" contains itself", location.PrimaryKey);
        try {
            const ResourceLocation& bundle = *location.Dependencies.front();
            const std::string bytes = _builtIn ? _content._bundles.ReadLocal(bundle, location.InternalId)
                                               : _content._bundles.Read(bundle, location.InternalId);
            auto asset = AssetLoader::Run(location.Kind, {location.PrimaryKey, bytes, *this});
            _reading.erase(&location);
            return asset;
        } catch (const std::exception& error) {
            _reading.erase(&location);
            throw ContentError("{}: {}", location.PrimaryKey, error.what());
        }
    }

    Content& _content;
    bool _builtIn;
    std::set<const ResourceLocation*> _reading;
};

Content& Content::Get() {
    return Service<Content>();
}

Content::Content()
    : _packageFolder(DefaultPackageFolder()), _library(std::make_unique<CatalogLibrary>(*this, false)),
      _builtInLibrary(std::make_unique<CatalogLibrary>(*this, true)),
      _update(Runtime::On(Phase::Io).Connect([this] { Update(); })) {}

Content::~Content() = default;

AssetLibrary& Content::Library() {
    return *_library;
}

std::shared_ptr<Asset> Content::Load(std::string_view key, const Type& type) {
    try {
        return _library->Require(key, type);
    } catch (const ContentError& error) {
        Log::Error("[Content] \"{}\" was not loaded: {}", key, error.what());
        return nullptr;
    }
}

std::shared_ptr<Asset> Content::LoadBuiltIn(std::string_view name, const Type& type) {
    // "AppConfig" becomes "Assets/Resources/AppConfig.asset", which the catalog's rules then turn
    // into an address.
    const std::string key = fmt::format("{}{}.asset", BuiltInPrefix, name);
    try {
        // Looking first keeps a missing asset silent, while a damaged one is still logged.
        return LocateIn(BuiltInCatalogs(), key, &type).empty() ? nullptr : _builtInLibrary->Require(key, type);
    } catch (const ContentError& error) {
        Log::Error("[Content] \"{}\" was not loaded: {}", name, error.what());
        return nullptr;
    }
}

LoadHandle Content::LoadAsync(std::string_view key, const Type& type) {
    // Begin calls this lambda before it returns, so it may capture by reference. Finish is stored
    // for later and keeps a reference to the type, which must therefore outlive the operation.
    return Begin(key, 0, [&](LoadOperation& operation) {
        FetchBundles(operation, type);
        operation.Finish = [this, &type](LoadOperation& load) { load.Succeed(_library->Require(load.Key, type)); };
    });
}

LoadHandle Content::LoadSceneAsync(std::string_view key, SceneMode mode, bool activate, int priority) {
    return Begin(key, priority, [&](LoadOperation& operation) {
        FetchBundles(operation, SceneAsset::StaticType());
        operation.IsHeld = !activate;
        operation.Finish = [this, mode](LoadOperation& load) {
            const auto scene =
                std::static_pointer_cast<SceneAsset>(_library->Require(load.Key, SceneAsset::StaticType()));
            // Finish only starts the switch; EndWithSwitch sets the result when it is over. The
            // callback holds the scene asset, which could otherwise be freed before it is
            // instantiated.
            EndWithSwitch(load.shared_from_this(), Service<World>().LoadScene(scene->Name(), mode, [scene] {
                scene->Instantiate();
            })).Forget();
        };
    });
}

void Content::OpenScene(std::string_view key, SceneMode mode) {
    const auto scene = std::static_pointer_cast<SceneAsset>(_library->Require(key, SceneAsset::StaticType()));
    Service<World>().OpenScene(scene->Name(), mode, [&] { scene->Instantiate(); });
}

LoadHandle Content::DownloadAsync(const LocationPtr& bundle) {
    return Begin(bundle->PrimaryKey, 0, [&](LoadOperation& operation) {
        operation.FailureLevel = LogLevel::Warning;
        Fetch(operation, *bundle);
        operation.Finish = [](LoadOperation& load) { load.Succeed(); };
    });
}

LoadHandle Content::LoadCatalogAsync(std::string source) {
    return Begin(source, 0, [&](LoadOperation& operation) {
        // A cell shared by the download, which fills it, and Finish, which reads it. For a local
        // source it stays null and Finish reads the file itself.
        const auto catalog = std::make_shared<std::shared_ptr<const Catalog>>();
        if (IsRemotePath(source)) {
            const auto receive = [catalog, source, package = _packageFolder](const std::string& body) {
                *catalog = std::make_shared<Catalog>(body, source, package);
                // The body has parsed by now, so a malformed catalog never replaces the kept copy.
                // A source ending in "/v2/main.json" is kept as "catalogs/main.json".
                const std::string copy = fmt::format("{}/{}", CatalogCacheName, source.substr(source.rfind('/') + 1));
                Guarded([&] { Service<Platform>().GetDataFolder().Replace(copy, body); });
            };
            operation.Downloads.push_back(
                std::make_shared<Download>(source, LargestCatalog, receive, CatalogTimeoutSeconds));
        }
        operation.Finish = [this, catalog](LoadOperation& load) {
            // Works on a copy, as Catalogs may return the package's own list, which must stay as
            // it is. The new catalog goes last, so earlier ones win for the same key. If reading
            // it throws, the list in use is unchanged.
            CatalogList catalogs = Catalogs();
            catalogs.push_back(*catalog ? *catalog : ReadCatalog(load.Key, _packageFolder));
            _catalogs = std::move(catalogs);
            load.Succeed();
        };
    });
}

void Content::ClearCatalogs() {
    // An empty list, not a reset: without a value, Catalogs falls back to the package's own.
    _catalogs.emplace();
}

std::string Content::CatalogCacheFolder() const {
    return Service<Platform>().GetDataFolder().PathOf(CatalogCacheName);
}

void Content::SetPackageFolder(std::filesystem::path folder) {
    _packageFolder = std::move(folder);
    _builtIn.reset();
    _catalogs.reset();
}

void Content::Mount(const std::filesystem::path& folder) {
    // The newest mount goes in front and wins. Its catalog is read before anything is changed, so
    // a failure leaves the earlier mounts as they were.
    _mounted.insert(_mounted.begin(), ReadCatalog(folder / BuiltInCatalogName, folder));
    _bundles.ExemptFromTransform(folder);
}

const Content::CatalogList& Content::Catalogs() {
    return _catalogs ? *_catalogs : BuiltInCatalogs();
}

const Content::CatalogList& Content::BuiltInCatalogs() {
    if (!_builtIn) {
        try {
            // The empty list is in place before the catalog is read, so a failure leaves a valid
            // list and is logged once rather than at every lookup.
            _builtIn.emplace().push_back(ReadCatalog(_packageFolder / BuiltInCatalogName, _packageFolder));
        } catch (const ContentError& error) {
            Log::Error("[Content] {}", error.what());
        }
    }
    return *_builtIn;
}

std::vector<LocationPtr> Content::Locate(std::string_view key, const Type* type) {
    return LocateIn(Catalogs(), key, type);
}

std::vector<LocationPtr> Content::LocateIn(const CatalogList& catalogs, std::string_view key, const Type* type) const {
    std::vector<LocationPtr> found;
    for (const CatalogList* list : {&_mounted, &catalogs}) {
        for (const auto& catalog : *list) {
            for (const LocationPtr& location : catalog->Find(key)) {
                // Bundles have no asset type, so they turn up only in a search without one.
                const Type* actual =
                    location->IsBundle() ? nullptr : AssetLoader::TypeOfKind(location->Kind, location->TypeName);
                if (!type || (actual && actual->DerivesFrom(*type)))
                    found.push_back(location);
            }
        }
    }
    return found;
}

LoadHandle Content::Begin(std::string_view key, int priority, FunctionRef<void(LoadOperation&)> prepare) {
    const auto operation = std::make_shared<LoadOperation>(std::string(key), priority);
    // A failure here is not thrown: the failed operation is queued like any other and announced
    // from Update.
    try {
        prepare(*operation);
    } catch (const std::exception& error) {
        operation->Fail(error.what());
    }
    // Keeps the queue sorted by falling priority, with equals in order of arrival: into 5, 0, 0 a
    // new 3 goes after the 5 and a new 0 at the end.
    const auto lower = std::ranges::find_if(_operations, [&](const auto& other) { return other->Priority < priority; });
    _operations.insert(lower, operation);
    return LoadHandle(operation);
}

void Content::FetchBundles(LoadOperation& operation, const Type& type) {
    const std::vector<LocationPtr> found = Locate(operation.Key, &type);
    if (found.empty())
        throw ContentError("there is no {} at that address", type.ShortName());
    for (const LocationPtr& bundle : found.front()->Dependencies)
        Fetch(operation, *bundle);
}

void Content::Fetch(LoadOperation& operation, const ResourceLocation& bundle) {
    if (auto download = _bundles.Fetch(bundle)) {
        operation.Downloads.push_back(std::move(download));
        operation.DownloadSize += bundle.Bundle->Size;
    }
}

// What a listener begins waits for the next frame, so a load that fails at once and is retried cannot recurse.
void Content::Update() {
    // Goes over a copy, because advancing or announcing can run code that begins loads and so
    // changes _operations.
    for (const auto& operation : std::vector(_operations)) {
        operation->Advance(false);
        if (operation->Announce())
            std::erase(_operations, operation);
    }
}

} // namespace Engine
