/*
 * Gives a command checked access to its JSON arguments and words the refusals when they do not
 * fit. Lookups go through one search that tells apart a key that is absent, present once or
 * repeated; channel opening builds on it, and the failures share one sentence naming the key and
 * the command. The argument object is pointed to, not copied, so the JSON value must outlive this
 * object.
 */
#include "apps/desktop/shell/arguments.hpp"

#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "core/json/places.hpp"

namespace sorvelt::shell {
namespace {

// Stands in when the arguments are not a JSON object, so every key is then simply absent. Static
// storage keeps the pointer to it valid.
const json::Object empty_object;

}  // namespace

Arguments::Arguments(std::string_view command, const json::Value& args,
                     const ChannelOpener& channels, std::shared_ptr<std::atomic<bool>> job_flag)
    : command_(command),
      object_(args.is_object() ? &args.as_object() : &empty_object),
      channels_(channels),
      job_flag_(std::move(job_flag)) {}

std::string Arguments::refusal(std::string_view key, std::string_view detail) const {
    return i18n::render("shell.bridge.invalid-args", "invalid args `{key}` for command `{command}`: {detail}",
                        {{"key", i18n::Arg::from(key)},
                         {"command", i18n::Arg::from(command_)},
                         {"detail", i18n::Arg::from(detail)}});
}

std::string Arguments::missing(std::string_view key) const {
    return refusal(key, i18n::render("shell.bridge.missing-key", "command {command} missing required key {key}",
                                     {{"command", i18n::Arg::from(command_)}, {"key", i18n::Arg::from(key)}}));
}

// Takes the error by value, so placing the fault under the key leaves the caller's error
// unchanged.
std::string Arguments::reader_error(json::Error error, const json::Value& v, std::string_view key) {
    json::place_fault_at(error, v, key);
    return i18n::json_error_text(error);
}

std::expected<const json::Value*, ArgumentError> Arguments::find(std::string_view key) const {
    const json::Value* found = nullptr;
    // Goes on after a match to detect repeats: for the keys a, b, a, asking for a is refused at
    // the third member.
    for (const json::Member& member : *object_) {
        if (member.key != key) continue;
        if (found != nullptr) {
            return std::unexpected(refusal(key, i18n::render("shell.bridge.repeated-key",
                                                             "the argument `{key}` is given twice",
                                                             {{"key", i18n::Arg::from(key)}})));
        }
        found = &member.value;
    }
    // Null means the key is absent, which is not an error here; the caller decides whether it was
    // required.
    return found;
}

std::expected<std::shared_ptr<Channel>, ArgumentError> Arguments::channel(
    std::string_view key) const {
    auto member = find(key);
    if (!member) return std::unexpected(member.error());
    if (!channels_) {
        if (*member == nullptr) return std::unexpected(missing(key));
        return std::unexpected(
            refusal(key, i18n::localize("shell.bridge.no-channels", "this caller cannot open channels")));
    }
    // An absent key still reaches the opener, as null, so the opener decides whether it can do
    // without one. Only if it fails is the key reported as missing.
    auto opened = channels_(key, *member);
    if (!opened) {
        if (*member == nullptr) return std::unexpected(missing(key));
        return std::unexpected(refusal(key, opened.error()));
    }
    return std::move(*opened);
}

}  // namespace sorvelt::shell
