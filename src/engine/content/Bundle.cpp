/*
 * Packs named byte ranges into a zip archive held wholly in memory, and reads single entries out
 * of such an archive on disk. Building adds the entries, closes the archive to have it written,
 * and only then copies the result out of the memory source. An opened bundle keeps its archive
 * open and unpacks one entry in full per read.
 */
#include "engine/content/Bundle.h"

#include "engine/content/ContentError.h"

#include <zip.h>

namespace Engine {

namespace {

constexpr zip_uint64_t MaxEntrySize = 128 << 20;
constexpr zip_uint32_t DeflateLevel = 6;
// The first day that the archive format can name.
constexpr zip_uint16_t FixedDate = (1 << 5) | 1;

bool AddEntry(zip_t* archive, const Bundle::Entry& entry) {
    // The bytes are not copied, so what the entry views must stay alive until zip_close has
    // written the archive.
    zip_source_t* source = zip_source_buffer(archive, entry.Bytes.data(), entry.Bytes.size(), 0);
    const auto index = source ? zip_file_add(archive, entry.Name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // The archive owns a source only once it has been added; until then it must be freed here.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Without a fixed time each entry would carry the current one, and equal input would give
    // different bytes.
    return zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0 &&
           zip_set_file_compression(archive, index, entry.Compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, DeflateLevel) == 0;
}

} // namespace

std::string Bundle::Build(std::span<const Entry> entries) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    if (!archive)
        throw ContentError("A bundle cannot be made");
    // The archive takes over one reference to the source and zip_close drops it; this second one
    // keeps the written bytes readable afterwards.
    zip_source_keep(memory.get());

    for (const Entry& entry : entries) {
        if (!AddEntry(archive.get(), entry))
            throw ContentError("{} cannot be bundled: {}", entry.Name, zip_strerror(archive.get()));
    }
    if (zip_close(archive.get()) != 0)
        throw ContentError("A bundle cannot be made: {}", zip_strerror(archive.get()));
    // A successful close has already freed the archive, so discarding it too would free it twice.
    std::ignore = archive.release();

    zip_stat_t stat;
    if (zip_source_stat(memory.get(), &stat) != 0 || zip_source_open(memory.get()) != 0)
        throw ContentError("A bundle cannot be read back");
    std::string bytes(stat.size, '\0');
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

Bundle::Bundle(const std::filesystem::path& file)
    : _file(file.string()), _archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!_archive)
        throw ContentError("the bundle {} is missing or damaged", _file);
}

std::string Bundle::Read(const std::string& entry) const {
    zip_stat_t stat;
    // The size comes from the archive itself, so it is held to 128 MiB before that much memory is
    // allocated.
    if (zip_stat(_archive.get(), entry.c_str(), 0, &stat) != 0 || stat.size > MaxEntrySize)
        throw ContentError("the bundle {} has no usable entry {}", _file, entry);

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive.get(), stat.index, 0),
                                                                 zip_fclose);
    std::string bytes(stat.size, '\0');
    // The checksum is compared only by a read that meets the end.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw ContentError("the bundle {} is damaged at {}", _file, entry);
    return bytes;
}

} // namespace Engine
