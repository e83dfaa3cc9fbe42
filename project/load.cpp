#include "project/load.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <set>
#include <system_error>

#include "core/base/utf8.hpp"
#include "core/catalogue/alias.hpp"
#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "project/arrangement.hpp"
#include "project/composed_form.hpp"
#include "project/entry_names.hpp"
#include "project/manifest_rules.hpp"
#include "project/migrate.hpp"
#include "project/zip_archive.hpp"
#include "project/zip_directory.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;

constexpr std::int64_t mebibytes(std::uint64_t bytes) { return static_cast<std::int64_t>(bytes >> 20); }

std::string system_text(int error) { return std::error_code(error, std::generic_category()).message(); }

ProjectError file_too_large(const BundleLimits& limits) {
    return ProjectError::malformed(i18n::render("project.error.file-too-large", "the file is larger than {limit} MiB",
                                                {{"limit", Arg::integer(mebibytes(limits.file_bytes))}}));
}

// The whole file, refusing one larger than the limit before holding more:
// a file that says it is larger before any of it is read, and one that
// grows, or a pipe, once what it gave passes the limit. What a file says it
// holds is taken at once, rather than in ever larger steps, each kept by
// the allocator for the thread that read it.
std::expected<std::string, ProjectError> read_file(const std::filesystem::path& path, const BundleLimits& limits) {
    // Non-blocking, so that a named pipe with no writer reads as empty
    // instead of holding the call.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return std::unexpected(ProjectError::io(system_text(errno)));
    std::string bytes;
    if (struct stat status; ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        if (static_cast<std::uint64_t>(status.st_size) > limits.file_bytes) {
            ::close(fd);
            return std::unexpected(file_too_large(limits));
        }
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    char chunk[1 << 16];
    std::optional<ProjectError> failure;
    while (!failure) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = ProjectError::io(system_text(errno));
        else if (n == 0) break;
        else if (bytes.size() + static_cast<std::size_t>(n) > limits.file_bytes) {
            failure = file_too_large(limits);
        } else {
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (failure) return std::unexpected(std::move(*failure));
    return bytes;
}

// The bytes were read whole, so what the ZIP reader finds wrong with them is
// the file's own fault, not the system's: a file cut short or another kind
// of file is no archive, an altered entry does not unpack.
ProjectError not_an_archive(const std::string& zip_text) {
    return ProjectError::malformed(i18n::render(
        "project.error.not-an-archive",
        "the file is not a project bundle: it is cut short, altered or another kind of file ({e})",
        {{"e", Arg::from(zip_text)}}));
}

ProjectError too_many_entries(std::uint64_t count, const BundleLimits& limits) {
    return ProjectError::malformed(i18n::render(
        "project.error.too-many-entries", "the bundle holds {count} {count|entry|entries}, more than {limit}",
        {{"count", Arg::integer(static_cast<std::int64_t>(count))},
         {"limit", Arg::integer(static_cast<std::int64_t>(limits.entries))}}));
}

// Why the program's own reading of the archive's structure refused it.
ProjectError refused_archive(const DirectoryFault& fault, const BundleLimits& limits) {
    switch (fault.kind) {
        case DirectoryFault::Kind::no_archive: return not_an_archive(no_archive_text());
        case DirectoryFault::Kind::damaged: return not_an_archive(fault.text);
        case DirectoryFault::Kind::too_many_entries: return too_many_entries(fault.count, limits);
        case DirectoryFault::Kind::refused: break;
    }
    return ProjectError::malformed(fault.text);
}

ProjectError not_unpacked(const std::string& entry, const std::string& zip_text) {
    return ProjectError::malformed(i18n::render("project.error.entry-damaged",
                                                "entry `{entry}` does not unpack: it is altered or damaged ({e})",
                                                {{"entry", Arg::from(entry)}, {"e", Arg::from(zip_text)}}));
}

// Reads entries as text within the limits, counting what they declare.
class EntryTexts {
public:
    EntryTexts(const ZipReader& zip, const BundleLimits& limits) : zip_(zip), limits_(limits) {}

    struct Failure {
        bool unopenable;  // the entry could not be opened at all
        ProjectError error;
    };

    // Holds what the entry about to be read declares, alone and with those
    // declared before, to the limits before it is unpacked. The reader
    // declares the entries it reads whatever the manifest says before it
    // unpacks any, and the seals' documents once the manifest has named
    // them, so that entries declaring more than the total are refused at
    // once rather than once the total has been unpacked. An entry that
    // unpacks to another size than it declares is refused as it is read, so
    // the total holds for what is unpacked.
    std::optional<ProjectError> declare(std::uint64_t index, const std::string& name) {
        if (!declared_.insert(index).second) return std::nullopt;
        const std::uint64_t size = zip_.declared_size(index);
        if (size > limits_.entry_bytes) return too_large(name);
        total_ += size;
        if (total_ <= limits_.total_bytes) return std::nullopt;
        return ProjectError::malformed(i18n::render("project.error.total-too-large",
                                                    "the entries unpack to more than {limit} MiB in all",
                                                    {{"limit", Arg::integer(mebibytes(limits_.total_bytes))}}));
    }

    std::expected<std::string, Failure> read(std::uint64_t index, const std::string& name) {
        if (auto refused = declare(index, name)) return std::unexpected(Failure{false, std::move(*refused)});
        auto bytes = zip_.read(index, limits_.entry_bytes);
        if (!bytes) {
            using Kind = ZipReader::ReadFailure::Kind;
            switch (bytes.error().kind) {
                case Kind::unopenable: return std::unexpected(Failure{true, not_unpacked(name, bytes.error().text)});
                case Kind::archive: return std::unexpected(Failure{false, not_unpacked(name, bytes.error().text)});
                case Kind::too_large: return std::unexpected(Failure{false, too_large(name)});
                case Kind::longer:
                    return std::unexpected(Failure{false, ProjectError::malformed(i18n::render(
                        "project.error.entry-longer", "entry `{entry}` unpacks to more than its header declares",
                        {{"entry", Arg::from(name)}}))});
                case Kind::shorter:
                    return std::unexpected(Failure{false, ProjectError::malformed(i18n::render(
                        "project.error.entry-shorter", "entry `{entry}` unpacks to less than its header declares",
                        {{"entry", Arg::from(name)}}))});
                case Kind::unended:
                    return std::unexpected(Failure{false, ProjectError::malformed(i18n::render(
                        "project.error.entry-unended",
                        "the compressed data of entry `{entry}` does not end where its header says it ends",
                        {{"entry", Arg::from(name)}}))});
            }
        }
        if (!is_valid_utf8(*bytes)) {
            return std::unexpected(Failure{false, ProjectError::malformed(i18n::render(
                "project.error.not-text", "entry `{entry}` is not UTF-8 text", {{"entry", Arg::from(name)}}))});
        }
        return std::move(*bytes);
    }

private:
    ProjectError too_large(const std::string& name) const {
        return ProjectError::malformed(i18n::render(
            "project.error.entry-too-large", "entry `{entry}` unpacks to more than {limit} MiB",
            {{"entry", Arg::from(name)}, {"limit", Arg::integer(mebibytes(limits_.entry_bytes))}}));
    }

    const ZipReader& zip_;
    const BundleLimits& limits_;
    std::set<std::uint64_t> declared_;  // the entries whose sizes are in the total
    std::uint64_t total_ = 0;           // what they declare together
};

ProjectError in_entry(const std::string& entry, const std::string& text) {
    return ProjectError::malformed(i18n::render("project.error.in-entry", "entry `{entry}`: {e}",
                                                {{"entry", Arg::from(entry)}, {"e", Arg::from(text)}}));
}

bool budget_spent(const json::Error& error) {
    return error.syntax && error.syntax->kind == json::SyntaxError::Kind::too_many_values;
}

// The entry whose JSON values took what the bundle's budget had left.
ProjectError too_many_values(const std::string& entry, const BundleLimits& limits) {
    return ProjectError::malformed(i18n::render(
        "project.error.too-many-values",
        "with entry `{entry}`, the bundle holds more than {limit} JSON values, the most a project file holds",
        {{"entry", Arg::from(entry)}, {"limit", Arg::integer(static_cast<std::int64_t>(limits.values))}}));
}

// The record an entry holds, its values taken from the bundle's budget; a
// JSON error or a budget spent names the entry it is in. Its texts may be
// of any length the entry holds (text_bounds.hpp).
template <class T>
std::expected<T, ProjectError> parse_record(const std::string& text, const std::string& entry,
                                            const BundleLimits& limits, json::ValueBudget& budget) {
    auto record = json::from_text<T>(text, budget);
    if (!record && budget_spent(record.error())) return std::unexpected(too_many_values(entry, limits));
    if (!record) return std::unexpected(in_entry(entry, i18n::json_error_text(record.error())));
    return std::move(*record);
}

// Why an entry is refused for what it is rather than what it holds: a
// symbolic link or a special file, which no bundle holds, whose text would
// be its target's name.
std::optional<ProjectError> refused_type(const ZipReader& zip, std::uint64_t index, const std::string& name) {
    switch (zip.type(index)) {
        case ZipReader::EntryType::file:
        case ZipReader::EntryType::folder: return std::nullopt;
        case ZipReader::EntryType::link:
            return ProjectError::malformed(i18n::render(
                "project.error.entry-link", "entry `{entry}` is a symbolic link, not a file", {{"entry", Arg::from(name)}}));
        case ZipReader::EntryType::special: break;
    }
    return ProjectError::malformed(i18n::render("project.error.entry-special",
                                                "entry `{entry}` is a device, a pipe or a socket, not a file",
                                                {{"entry", Arg::from(name)}}));
}

// An entry of the bundle as its one enumeration finds it.
struct Entry {
    std::uint64_t index;
    std::string name;  // as stored, and read alike by libzip
    ZipReader::EntryType type;
};

// Every entry of the bundle in the archive's order, each held to the rules
// of types and of names that libzip reads, its name already held to the
// rules of names; the first entry that breaks one refuses the bundle.
// Every loop over the bundle goes through this list, so that none passes
// over an entry another sees, or judges a name otherwise.
std::expected<std::vector<Entry>, ProjectError> bundle_entries(const ZipReader& zip) {
    std::vector<Entry> entries;
    // The entries the reader looks up by name, among which a name given twice
    // would let the first one win unseen.
    std::set<std::string, std::less<>> read_by_name;
    for (std::uint64_t i = 0; i < zip.entry_count(); ++i) {
        const std::string& name = zip.name(i);
        if (!zip.read_alike(i)) return std::unexpected(ProjectError::malformed(name_read_otherwise(name)));
        if (auto refused = refused_type(zip, i, name)) return std::unexpected(std::move(*refused));
        // A scenario's entry is judged once its id is read.
        if (!is_scenario_entry(name) && !is_composed(name)) {
            return std::unexpected(name_not_composed(name));
        }
        const bool read = name == "manifest.json" || is_scenario_entry(name) || name.starts_with("seals/");
        if (read && !read_by_name.insert(name).second) {
            return std::unexpected(ProjectError::malformed(
                i18n::render("project.error.entry-twice", "the bundle holds two entries named `{entry}`",
                             {{"entry", Arg::from(name)}})));
        }
        entries.push_back(Entry{i, name, zip.type(i)});
    }
    return entries;
}

std::expected<Manifest, ProjectError> read_manifest(const ZipReader& zip, EntryTexts& texts,
                                                   const BundleLimits& limits, json::ValueBudget& budget) {
    const std::string name = "manifest.json";
    const auto missing = [] {
        return ProjectError::malformed(i18n::render("project.error.no-manifest", "manifest.json is missing"));
    };
    const auto index = zip.find(name);
    if (!index) return std::unexpected(missing());
    auto text = texts.read(*index, name);
    if (!text) return std::unexpected(text.error().unopenable ? missing() : text.error().error);
    return parse_record<Manifest>(*text, name, limits, budget);
}

std::vector<std::string> scenario_entry_names(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const Entry& entry : entries)
        if (is_scenario_entry(entry.name)) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

// A scenario and the text of the entry it was read from.
struct ReadScenario {
    Scenario scenario;
    std::string text;
};

std::expected<ReadScenario, ProjectError> read_scenario(const ZipReader& zip, EntryTexts& texts,
                                                       const std::string& name, const BundleLimits& limits,
                                                       json::ValueBudget& budget) {
    const auto index = zip.find(name);
    if (!index) return std::unexpected(ProjectError::io(index.error()));
    auto text = texts.read(*index, name);
    if (!text) return std::unexpected(text.error().error);
    auto scenario = parse_record<Scenario>(*text, name, limits, budget);
    if (!scenario) return std::unexpected(scenario.error());
    return ReadScenario{std::move(*scenario), std::move(*text)};
}

std::expected<Seal, ProjectError> read_seal(const ZipReader& zip, EntryTexts& texts, const SealEntry& entry,
                                           const BundleLimits& limits, json::ValueBudget& budget) {
    const auto missing = [&] {
        return ProjectError::malformed(
            i18n::render("project.error.seal-missing", "the seal's document `{file}` is missing from the bundle",
                         {{"file", Arg::from(entry.file)}}));
    };
    const auto index = zip.find(entry.file);
    if (!index) return std::unexpected(missing());
    auto text = texts.read(*index, entry.file);
    if (!text) return std::unexpected(text.error().unopenable ? missing() : text.error().error);
    // The document is kept as its text, whatever it holds, but checking the
    // seal reads it as JSON: its values count towards the budget as far as
    // it is JSON.
    if (const auto read = json::parse(*text, budget); !read && budget_spent(read.error())) {
        return std::unexpected(too_many_values(entry.file, limits));
    }
    return Seal{entry.digest, entry.sealed_at, std::move(*text)};
}

// The scenarios read so far by their ids, each id in its composed form: an
// id names the entry a save writes its scenario to, so that two scenarios
// of one id, or of ids that differ only in their Unicode form (which
// libarchive unpacks to one file), cannot both be saved.
class SharedIds {
public:
    // Why the scenario of this id, read from this entry, is refused beside
    // those read before it, if it is.
    std::optional<ProjectError> refused(const std::string& entry, const std::string& id) {
        const auto [earlier, first] = holders_.try_emplace(composed(id), Holder{entry, id});
        if (first) return std::nullopt;
        const Holder& holder = earlier->second;
        if (holder.id == id) {
            return ProjectError::malformed(i18n::render(
                "project.error.id-twice",
                "entries `{first}` and `{second}` both hold scenario `{id}`, and a scenario's id names the one entry "
                "a save writes it to",
                {{"first", Arg::from(holder.entry)}, {"second", Arg::from(entry)}, {"id", Arg::from(shown_value(id))}}));
        }
        return ProjectError::malformed(i18n::render(
            "project.error.id-twice-composed",
            "entries `{first}` and `{second}` hold scenarios `{id}` and `{other}`, one id written in two Unicode "
            "forms, which would name one entry",
            {{"first", Arg::from(holder.entry)},
             {"second", Arg::from(entry)},
             {"id", Arg::from(shown_value(holder.id))},
             {"other", Arg::from(shown_value(id))}}));
    }

private:
    struct Holder {
        std::string entry;
        std::string id;
    };
    std::map<std::string, Holder, std::less<>> holders_;
};

// Refuses an entry that the manifest does not account for: anything but the
// manifest itself, the scenario entries, the seals' documents it names and
// the empty folders that hold them. A bundle holds nothing else; another
// entry would open unseen and be dropped by the next save.
std::expected<void, ProjectError> check_accounted(const ZipReader& zip, const std::vector<Entry>& entries,
                                                  const Manifest& manifest) {
    std::set<std::string, std::less<>> seal_files;
    for (const SealEntry& entry : manifest.seals) seal_files.insert(entry.file);
    const auto named = [&](const std::string& name) {
        return name == "manifest.json" || is_scenario_entry(name) || seal_files.contains(name);
    };
    // The folders the accounted entries lie in, each with its final "/".
    std::set<std::string, std::less<>> folders;
    for (const Entry& entry : entries) {
        if (!named(entry.name)) continue;
        for (std::size_t end = entry.name.find('/'); end != std::string::npos; end = entry.name.find('/', end + 1))
            folders.insert(entry.name.substr(0, end + 1));
    }
    for (const Entry& entry : entries) {
        if (named(entry.name)) continue;
        const bool empty_folder = entry.type == ZipReader::EntryType::folder && zip.declared_size(entry.index) == 0;
        if (empty_folder && folders.contains(entry.name)) continue;
        return std::unexpected(ProjectError::malformed(
            i18n::render("project.error.unknown-entry", "entry `{entry}` is not part of the project its manifest describes",
                         {{"entry", Arg::from(entry.name)}})));
    }
    return {};
}

std::expected<Project, ProjectError> read_bundle(const ZipReader& zip, const BundleLimits& limits,
                                                UncomposedNamesRead* uncomposed) {
    const auto entries = bundle_entries(zip);
    if (!entries) return std::unexpected(entries.error());
    EntryTexts texts(zip, limits);
    json::ValueBudget budget(limits.values);
    // The manifest and the scenarios are read whatever the manifest says.
    for (const Entry& entry : *entries) {
        if (entry.name != "manifest.json" && !is_scenario_entry(entry.name)) continue;
        if (auto refused = texts.declare(entry.index, entry.name)) return std::unexpected(std::move(*refused));
    }
    Project project;
    auto manifest = read_manifest(zip, texts, limits, budget);
    if (!manifest) return std::unexpected(manifest.error());
    project.manifest = std::move(*manifest);
    // Only a format this build reads is held to its manifest: a later one may
    // hold entries of its own, and is refused by its version after reading.
    const std::uint32_t version = project.manifest.schema_version;
    const bool known_format = version >= 1 && version <= current_format;
    if (known_format) {
        if (auto refused = refused_manifest(project.manifest)) return std::unexpected(std::move(*refused));
        if (auto accounted = check_accounted(zip, *entries, project.manifest); !accounted) {
            return std::unexpected(accounted.error());
        }
    }
    for (const SealEntry& entry : project.manifest.seals) {
        const auto index = zip.find(entry.file);
        if (!index) continue;
        if (auto refused = texts.declare(*index, entry.file)) return std::unexpected(std::move(*refused));
    }
    // A manifest that records an order lists every scenario; one without (the
    // early formats wrote none) takes every scenario entry.
    const std::set<std::string, std::less<>> listed(project.manifest.scenario_order.begin(),
                                                    project.manifest.scenario_order.end());
    const bool held_to_list = known_format && !listed.empty();
    // A scenario may hold an id that cannot name an entry: such a project
    // opens, and saving it again needs the id mended first. Two scenarios
    // of one id are refused, as the save of either would write one entry.
    std::set<std::string, std::less<>> ids;
    SharedIds shared;
    for (const std::string& name : scenario_entry_names(*entries)) {
        auto read = read_scenario(zip, texts, name, limits, budget);
        if (!read) return std::unexpected(read.error());
        Scenario& scenario = read->scenario;
        // Earlier releases named a scenario's entry after its id whatever
        // its Unicode form; no writer gives another name outside the
        // composed form.
        if (!is_composed(name)) {
            if (name != scenario_entry_name(scenario.id)) return std::unexpected(name_not_composed(name));
            if (uncomposed != nullptr) uncomposed->add(read->text);
        }
        if (held_to_list && !listed.contains(scenario.id)) {
            return std::unexpected(ProjectError::malformed(i18n::render(
                "project.error.unlisted-scenario", "entry `{entry}` holds scenario `{id}`, which the manifest does not list",
                {{"entry", Arg::from(name)}, {"id", Arg::from(shown_value(scenario.id))}})));
        }
        if (auto refused = shared.refused(name, scenario.id)) return std::unexpected(std::move(*refused));
        ids.insert(scenario.id);
        project.scenarios.push_back(std::move(scenario));
    }
    if (held_to_list) {
        for (const std::string& id : project.manifest.scenario_order) {
            if (ids.contains(id)) continue;
            return std::unexpected(ProjectError::malformed(i18n::render(
                "project.error.scenario-missing", "the manifest lists scenario `{id}`, which the bundle does not hold",
                {{"id", Arg::from(shown_value(id))}})));
        }
    }
    for (const SealEntry& entry : project.manifest.seals) {
        auto seal = read_seal(zip, texts, entry, limits, budget);
        if (!seal) return std::unexpected(seal.error());
        project.seals.push_back(std::move(*seal));
    }
    return project;
}

}  // namespace

std::expected<Project, ProjectError> load(const std::filesystem::path& path, const BundleLimits& limits,
                                          UncomposedNamesRead* uncomposed) {
    auto bytes = read_file(path, limits);
    if (!bytes) return std::unexpected(bytes.error());
    return load_bytes(std::move(*bytes), limits, uncomposed);
}

std::expected<Project, ProjectError> load_bytes(std::string bytes, const BundleLimits& limits,
                                                UncomposedNamesRead* uncomposed) {
    if (bytes.size() > limits.file_bytes) return std::unexpected(file_too_large(limits));
    // The archive's structure is read first, by the program itself, so that
    // the ZIP library reads only an archive that every reader reads alike.
    auto entries = read_central_directory(bytes, limits.entries);
    if (!entries) return std::unexpected(refused_archive(entries.error(), limits));
    // Every name is judged before the ZIP library reads the archive, which
    // refuses a whole archive for some names that no bundle may hold (a
    // control character in a name marked as UTF-8).
    std::vector<std::string_view> names;
    names.reserve(entries->size());
    for (const DirectoryEntry& entry : *entries) {
        if (auto refused = refused_entry_name(entry.name)) return std::unexpected(std::move(*refused));
        names.push_back(entry.name);
    }
    if (auto refused = refused_twins(names)) return std::unexpected(std::move(*refused));
    auto zip = ZipReader::open(std::move(bytes), std::move(*entries));
    if (!zip) return std::unexpected(not_an_archive(zip.error()));
    auto read = read_bundle(*zip, limits, uncomposed);
    if (!read) return std::unexpected(read.error());
    const std::uint32_t version = read->manifest.schema_version;
    auto migrated = migrate(std::move(*read), version);
    if (!migrated) return std::unexpected(migrated.error());
    Project project = std::move(*migrated);
    for (Scenario& scenario : project.scenarios) {
        if (scenario.estimand) scenario.estimand->normalise();
        scenario.request.method_id = alias::current_id(scenario.request.method_id);
    }
    project.manifest.seals.clear();
    put_in_order(project);
    repair_primary(project);
    return project;
}

}  // namespace sorvelt::project
