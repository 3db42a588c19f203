/*
 * Sorts source files by first-level folder and extension and turns them into staged assets. JSON,
 * sounds and tables are staged one by one as they come, while texts and pictures are collected and
 * handed over together at the end. An exception from a single file becomes a problem under its
 * path, and the loop goes on with the next file.
 */
#include "pack/Staging.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Json.h"
#include "pack/Atlas.h"

namespace Pack {

using namespace Engine;

namespace {

std::string JsonKind(const std::string& folder, const Json& json) {
    // A declared type wins over the folder, so a file under data/ that has one becomes Settings
    // and not Text. In a folder not named below, the type is required.
    if (json.contains("$type"))
        return "Settings";
    if (folder == "templates")
        return "Template";
    if (folder == "scenes")
        return "Scene";
    if (folder == "skeletons")
        return "Skeleton";
    if (folder == "data")
        return "Text";
    throw ContentError("$type: it is missing");
}

void StageJson(const SourceFile& file, Stage& stage) {
    const std::string folder = file.Folder();
    Json json = ParseJson(ReadContentFile(file.Path));
    if (folder == "fonts") {
        // The face comes from a system package, and ships as an asset beside its description.
        const std::string face = file.Address + "#face";
        // File names a path on this machine, read here. The description then gets the address of
        // the packed copy instead: fonts/main refers to fonts/main#face.
        stage.push_back({{face, "Text", ReadContentFile(json.value("File", "")), folder}, file.Path});
        json["File"] = face;
        // Its licence asks to go wherever the face goes.
        if (!json.contains("Licence"))
            throw ContentError("Licence: it is missing");
        stage.push_back(
            {{file.Address + "#licence", "Text", ReadContentFile(json.value("Licence", "")), folder}, file.Path});
        // The description is packed without this entry, which only told the packer where to read.
        json.erase("Licence");
    }
    // Asking an array for a member would throw, and a file under data/ may be one.
    const std::string typeName = json.is_object() ? json.value("$type", "") : "";
    stage.push_back({{file.Address, JsonKind(folder, json), json.dump(), folder, typeName}, file.Path});
}

} // namespace

Stage StageSources(std::span<const SourceFile> files, WorkCache& cache, KeyIndex& index, Problems& problems) {
    Stage stage;
    std::vector<SourceFile> pictures;
    std::vector<SourceFile> texts;
    for (const SourceFile& file : files) {
        const std::string folder = file.Folder();
        const std::string extension = file.Extension();
        try {
            // A file that matches no branch is passed over without a problem. That includes JSON
            // directly in the content folder, such as addresses.json, which ReadAddressRules
            // reads.
            if (folder == "art" && extension == ".svg")
                pictures.push_back(file);
            else if (folder == "texts" && extension == ".csv")
                texts.push_back(file);
            else if (folder == "tables" && extension == ".csv")
                StageTable(file, stage, index, problems);
            else if (folder == "audio" && extension == ".ogg")
                stage.push_back({{file.Address, "Sound", ReadContentFile(file.Path), folder}, file.Path});
            else if (!folder.empty() && folder != "audio" && extension == ".json")
                StageJson(file, stage);
        } catch (const std::exception& error) {
            problems.Add(file.Path.native(), error.what());
        }
    }
    // Text files are merged by category and language, so they have to be seen together. These two
    // calls are outside the try above and are given the problems to report to themselves.
    StageTexts(texts, stage, index, problems);
    StageArt(pictures, cache, stage, problems);
    return stage;
}

std::vector<AddressRule> ReadAddressRules(std::span<const SourceFile> files, Problems& problems) {
    std::vector<AddressRule> rules;
    // The address has no folder in it, so only a file directly in the content folder matches.
    const auto file = std::ranges::find(files, "addresses", &SourceFile::Address);
    if (file == files.end())
        return rules;
    try {
        const Json json = ParseJson(ReadContentFile(file->Path));
        for (const auto& [prefix, replacement] : json.items())
            rules.push_back({prefix, replacement});
    } catch (const std::exception& error) {
        problems.Add(file->Path.native(), error.what());
    }
    return rules;
}

} // namespace Pack
