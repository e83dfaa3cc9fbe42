#include "apps/desktop/shell/arguments.hpp"

namespace sorvelt::shell {
namespace {

const json::Object empty_object;

}  // namespace

Arguments::Arguments(std::string_view command, const json::Value& args,
                     const ChannelOpener& channels)
    : command_(command),
      object_(args.is_object() ? &args.as_object() : &empty_object),
      channels_(channels) {}

std::string Arguments::refusal(std::string_view key, std::string_view detail) const {
    std::string text = "invalid args `";
    text.append(key).append("` for command `").append(command_).append("`: ").append(detail);
    return text;
}

std::string Arguments::missing(std::string_view key) const {
    std::string detail = "command ";
    detail.append(command_).append(" missing required key ").append(key);
    return refusal(key, detail);
}

std::expected<const json::Value*, ArgumentError> Arguments::find(std::string_view key) const {
    const json::Value* found = nullptr;
    for (const json::Member& member : *object_) {
        if (member.key != key) continue;
        if (found != nullptr) {
            return std::unexpected(
                refusal(key, "duplicate field \"" + std::string(key) + "\" in the arguments"));
        }
        found = &member.value;
    }
    return found;
}

std::expected<std::shared_ptr<Channel>, ArgumentError> Arguments::channel(
    std::string_view key) const {
    auto member = find(key);
    if (!member) return std::unexpected(member.error());
    if (!channels_) {
        if (*member == nullptr) return std::unexpected(missing(key));
        return std::unexpected(refusal(key, "this caller cannot open channels"));
    }
    auto opened = channels_(key, *member);
    if (!opened) {
        if (*member == nullptr) return std::unexpected(missing(key));
        return std::unexpected(refusal(key, opened.error()));
    }
    return std::move(*opened);
}

}  // namespace sorvelt::shell
