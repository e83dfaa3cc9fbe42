#include "project/zip_archive.hpp"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

#include "core/i18n/render.hpp"
#include "project/entry_names.hpp"
#include "project/zip_inflate.hpp"
#include "project/zip_records.hpp"

namespace sorvelt::project {
namespace {

// 1980-01-01 00:00:00 in MS-DOS form: time 0, date (year-1980)<<9 | month<<5 | day.
constexpr zip_uint16_t dos_time = 0;
constexpr zip_uint16_t dos_date = (1 << 5) | 1;
constexpr zip_uint32_t deflate_level = 6;

std::string error_text(zip_error_t* error) { return zip_error_strerror(error); }

std::string archive_error(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

// libzip's text for its error of this code, with zlib's error where it has one.
std::string library_text(int code, int zlib_code = 0) {
    zip_error_t error;
    zip_error_init(&error);
    zip_error_set(&error, code, zlib_code);
    std::string text = error_text(&error);
    zip_error_fini(&error);
    return text;
}

// The file type bits of a Unix mode, and those of a symbolic link.
constexpr zip_uint32_t file_type_bits = 0170000;
constexpr zip_uint32_t link_type = 0120000;

// Whether unzip makes a symbolic link of an entry made on a system other
// than Unix, whose other readers read a file. It takes the high half of the
// external attributes for a Unix mode on VMS, the Atari ST, BeOS and
// AtheOS as on Unix, and makes a link of one whose file type says so. On
// MS-DOS (where PKZip for Unix marks its entries) it takes that mode only
// when the owner's permissions agree with the MS-DOS attributes: read, and
// write unless the entry is read-only (0x01). It makes no link of a
// folder's entry, whatever its mode.
bool unzip_makes_link(zip_uint8_t system, zip_uint32_t attributes, std::string_view name) {
    constexpr zip_uint8_t dos = 0;
    constexpr zip_uint8_t mode_systems[] = {2, 5, 16, 30};
    const zip_uint32_t mode = attributes >> 16;
    if ((mode & file_type_bits) != link_type || name.ends_with('/')) return false;
    if (system != dos) {
        return std::find(std::begin(mode_systems), std::end(mode_systems), system) != std::end(mode_systems);
    }
    const bool read_only = (attributes & 0x01) != 0;
    return (mode & 0700) == (read_only ? 0400u : 0600u);
}

}  // namespace

struct ZipWriter::State {
    zip_source_t* target = nullptr;  // the in-memory buffer the archive is written to
    zip_t* archive = nullptr;
    std::string failure;              // why the writer could not start
    std::deque<std::string> entries;  // kept alive until the archive is written

    ~State() {
        if (archive != nullptr) zip_discard(archive);
        if (target != nullptr) zip_source_free(target);
    }
};

ZipWriter::ZipWriter() : state_(std::make_unique<State>()) {
    zip_error_t error;
    zip_error_init(&error);
    state_->target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (state_->target == nullptr) {
        state_->failure = error_text(&error);
        zip_error_fini(&error);
        return;
    }
    // The archive releases its source when closed; the writer still reads it.
    zip_source_keep(state_->target);
    state_->archive = zip_open_from_source(state_->target, ZIP_TRUNCATE, &error);
    if (state_->archive == nullptr) state_->failure = error_text(&error);
    zip_error_fini(&error);
}

ZipWriter::~ZipWriter() = default;

std::expected<void, std::string> ZipWriter::add(std::string_view name, std::string bytes) {
    if (state_->archive == nullptr) return std::unexpected(state_->failure);
    // A ZIP header gives a name's length in 16 bits, which libzip would
    // write cut short for a longer name, naming another entry.
    if (name.size() > zip::marker16) {
        return std::unexpected(i18n::render(
            "project.error.zip-name-too-long",
            "the entry name `{name}` takes {bytes} bytes, more than the {most} a ZIP header gives a name",
            {{"name", i18n::Arg::from(shown_value(name))},
             {"bytes", i18n::Arg::integer(static_cast<std::int64_t>(name.size()))},
             {"most", i18n::Arg::integer(static_cast<std::int64_t>(zip::marker16))}}));
    }
    zip_t* archive = state_->archive;
    const std::string& kept = state_->entries.emplace_back(std::move(bytes));
    zip_source_t* source = zip_source_buffer(archive, kept.data(), kept.size(), 0);
    if (source == nullptr) return std::unexpected(archive_error(archive));
    const std::string entry_name(name);
    const zip_int64_t index = zip_file_add(archive, entry_name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return std::unexpected(archive_error(archive));
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, deflate_level) != 0 ||
        zip_file_set_dostime(archive, at, dos_time, dos_date, 0) != 0) {
        return std::unexpected(archive_error(archive));
    }
    return {};
}

std::expected<std::string, std::string> ZipWriter::finish() {
    if (state_->archive == nullptr) return std::unexpected(state_->failure);
    if (zip_close(state_->archive) != 0) return std::unexpected(archive_error(state_->archive));
    state_->archive = nullptr;

    zip_source_t* target = state_->target;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 || zip_source_open(target) != 0) {
        return std::unexpected(zip_error_strerror(zip_source_error(target)));
    }
    std::string out(stat.size, '\0');
    const zip_int64_t got = zip_source_read(target, out.data(), out.size());
    zip_source_close(target);
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
        return std::unexpected(zip_error_strerror(zip_source_error(target)));
    }
    return out;
}

struct ZipReader::State {
    std::string bytes;
    zip_t* archive = nullptr;
    std::vector<DirectoryEntry> entries;  // as the central directory lists them

    ~State() {
        if (archive != nullptr) zip_discard(archive);
    }
};

ZipReader::ZipReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
ZipReader::~ZipReader() = default;
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;

std::string no_archive_text() {
    zip_error_t error;
    zip_error_init_with_code(&error, ZIP_ER_NOZIP);
    std::string text = error_text(&error);
    zip_error_fini(&error);
    return text;
}

std::expected<ZipReader, std::string> ZipReader::open(std::string bytes, std::vector<DirectoryEntry> entries) {
    auto state = std::make_unique<State>();
    state->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(state->bytes.data(), state->bytes.size(), 0, &error);
    if (source != nullptr) {
        state->archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (state->archive == nullptr) zip_source_free(source);
    }
    if (state->archive == nullptr) {
        std::string text = error_text(&error);
        zip_error_fini(&error);
        return std::unexpected(std::move(text));
    }
    zip_error_fini(&error);
    if (entries.size() != static_cast<std::uint64_t>(zip_get_num_entries(state->archive, 0))) {
        return std::unexpected(DirectoryFault::unwalked().text);
    }
    state->entries = std::move(entries);
    return ZipReader(std::move(state));
}

std::expected<ZipReader, std::string> ZipReader::open(std::string bytes) {
    auto entries = read_central_directory(bytes, std::numeric_limits<std::uint64_t>::max());
    if (!entries) return std::unexpected(entries.error().text.empty() ? no_archive_text() : entries.error().text);
    return open(std::move(bytes), std::move(*entries));
}

std::uint64_t ZipReader::entry_count() const {
    return static_cast<std::uint64_t>(zip_get_num_entries(state_->archive, 0));
}

const std::string& ZipReader::name(std::uint64_t index) const { return state_->entries.at(index).name; }

bool ZipReader::read_alike(std::uint64_t index) const {
    // Raw: libzip would otherwise read a name without its UTF-8 flag as code
    // page 437, where the control characters are pictures.
    const char* read = zip_get_name(state_->archive, index, ZIP_FL_ENC_RAW);
    return read != nullptr && name(index) == read;
}

std::expected<std::uint64_t, std::string> ZipReader::find(std::string_view name) const {
    const std::string wanted(name);
    const zip_int64_t index = zip_name_locate(state_->archive, wanted.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) return std::unexpected(archive_error(state_->archive));
    return static_cast<std::uint64_t>(index);
}

std::uint64_t ZipReader::declared_size(std::uint64_t index) const { return state_->entries.at(index).size; }

ZipReader::EntryType ZipReader::type(std::uint64_t index) const {
    const std::string& stored = name(index);
    const auto by_name = [&] { return stored.ends_with('/') ? EntryType::folder : EntryType::file; };
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(state_->archive, index, 0, &system, &attributes) != 0) return by_name();
    if (system == ZIP_OPSYS_UNIX) {
        // The high half holds the st_mode of the file the entry was made
        // from, which libarchive takes as unzip does.
        switch ((attributes >> 16) & file_type_bits) {
            case 0:
            case 0100000: return by_name();  // writers give folders a file's mode too
            case 0040000: return EntryType::folder;
            case link_type: return EntryType::link;
            default: return EntryType::special;
        }
    }
    return unzip_makes_link(system, attributes, stored) ? EntryType::link : by_name();
}

std::expected<std::string, ZipReader::ReadFailure> ZipReader::read(std::uint64_t index,
                                                                   std::uint64_t limit) const {
    using Kind = ReadFailure::Kind;
    const DirectoryEntry& entry = state_->entries.at(index);
    if (entry.size > limit) return std::unexpected(ReadFailure{Kind::too_large, {}});
    const std::string_view data = std::string_view(state_->bytes).substr(entry.data, entry.compressed);
    std::string out;
    if (entry.method == ZIP_CM_STORE) {
        if (data.size() != entry.size) {
            return std::unexpected(ReadFailure{data.size() > entry.size ? Kind::longer : Kind::shorter, {}});
        }
        out = data;
    } else if (entry.method == ZIP_CM_DEFLATE) {
        auto inflated = inflate_whole(data, entry.size);
        if (!inflated) {
            switch (inflated.error().kind) {
                case InflateFault::Kind::damaged:
                    return std::unexpected(
                        ReadFailure{Kind::archive, library_text(ZIP_ER_ZLIB, inflated.error().zlib_code)});
                case InflateFault::Kind::longer: return std::unexpected(ReadFailure{Kind::longer, {}});
                case InflateFault::Kind::shorter: return std::unexpected(ReadFailure{Kind::shorter, {}});
                case InflateFault::Kind::unended: return std::unexpected(ReadFailure{Kind::unended, {}});
            }
        }
        out = std::move(*inflated);
    } else {
        return std::unexpected(ReadFailure{Kind::unopenable, library_text(ZIP_ER_COMPNOTSUPP)});
    }
    if (crc32_z(0, reinterpret_cast<const Bytef*>(out.data()), out.size()) != entry.crc) {
        return std::unexpected(ReadFailure{Kind::archive, library_text(ZIP_ER_CRC)});
    }
    return out;
}

}  // namespace sorvelt::project
