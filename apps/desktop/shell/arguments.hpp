#pragma once
// Reading a command's arguments from its JSON object, one key at a time in
// the order the command table lists them. The first argument that is
// missing or cannot be read ends the command before any of its work with
//
//   invalid args `{key}` for command `{command}`: {detail}
//
// the detail being "command {command} missing required key {key}" for a
// missing key, else the JSON reader's error (json_error.hpp), its member
// placed from the argument's key ("request.values.values.sd"). These are the bridge's texts, as the
// front end receives them from any bridge, rendered in the calling thread's
// language. Keys that the command does not name are ignored; a named key
// given twice is refused.

#include <atomic>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/desktop/shell/call.hpp"
#include "apps/desktop/shell/channel.hpp"
#include "core/json/codec.hpp"
#include "core/json/read.hpp"

namespace sorvelt::shell {

// How a value of an argument's type is read: the record's own reader, or the
// JSON layer's reader of the primitive.
template <class T>
struct ArgumentReader {
    static json::Result<T> read(const json::Value& v, std::string_view) {
        return json::Codec<T>::read(v);
    }
};
template <>
struct ArgumentReader<std::string> {
    static json::Result<std::string> read(const json::Value& v, std::string_view key) {
        return json::read_string(v, key);
    }
};
template <>
struct ArgumentReader<bool> {
    static json::Result<bool> read(const json::Value& v, std::string_view key) {
        return json::read_bool(v, key);
    }
};
template <>
struct ArgumentReader<std::uint64_t> {
    static json::Result<std::uint64_t> read(const json::Value& v, std::string_view key) {
        return json::read_u64(v, key);
    }
};
template <class T>
struct ArgumentReader<std::vector<T>> {
    static json::Result<std::vector<T>> read(const json::Value& v, std::string_view key) {
        return json::read_list<T>(v, key);
    }
};

// A refused argument: the whole failure text of the command.
using ArgumentError = std::string;

class Arguments {
public:
    // args should be an object; anything else reads as one without keys.
    // command is the name in the command table, which outlives every call.
    // job_flag: the call's own cancel flag for the job it starts, if any
    // (call.hpp).
    Arguments(std::string_view command, const json::Value& args, const ChannelOpener& channels,
              std::shared_ptr<std::atomic<bool>> job_flag = nullptr);

    // The argument under key; absent is refused, null is read like any value.
    template <class T>
    std::expected<T, ArgumentError> required(std::string_view key) const {
        auto member = find(key);
        if (!member) return std::unexpected(member.error());
        if (*member == nullptr) return std::unexpected(missing(key));
        return convert<T>(key, **member);
    }

    // The argument under key; absent and null are both none.
    template <class T>
    std::expected<std::optional<T>, ArgumentError> optional(std::string_view key) const {
        auto member = find(key);
        if (!member) return std::unexpected(member.error());
        if (*member == nullptr || (*member)->is_null()) return std::optional<T>();
        auto value = convert<T>(key, **member);
        if (!value) return std::unexpected(value.error());
        return std::optional<T>(std::move(*value));
    }

    // The channel the bridge gives for the argument under key.
    std::expected<std::shared_ptr<Channel>, ArgumentError> channel(std::string_view key) const;

    std::string_view command() const { return command_; }
    const std::shared_ptr<std::atomic<bool>>& job_flag() const { return job_flag_; }

private:
    // The failure text for key with the given detail.
    std::string refusal(std::string_view key, std::string_view detail) const;
    // The member under key, null when absent; a key given twice is refused.
    std::expected<const json::Value*, ArgumentError> find(std::string_view key) const;
    std::string missing(std::string_view key) const;
    // The reader's error about the argument v under key, as its refusal
    // shows it: the member it names placed from the argument's key.
    static std::string reader_error(json::Error error, const json::Value& v, std::string_view key);

    template <class T>
    std::expected<T, ArgumentError> convert(std::string_view key, const json::Value& v) const {
        auto value = ArgumentReader<T>::read(v, key);
        if (!value) return std::unexpected(refusal(key, reader_error(value.error(), v, key)));
        return std::move(*value);
    }

    std::string_view command_;
    const json::Object* object_;
    const ChannelOpener& channels_;
    std::shared_ptr<std::atomic<bool>> job_flag_;
};

}  // namespace sorvelt::shell
