#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/json.h"

namespace orvane {

// The JSON types a command argument may have. Optional ones accept a missing member or null as "no value".
// An Object is taken as it is; its handler reads its members (see member_str).
enum class ArgType { String, Int32, Int64, UInt64, Number, Bool, Triples, Pairs, Object };

struct ArgSpec {
    std::string_view key;
    ArgType type;
    bool optional = false;
};

// Shorthands for the command table.
constexpr ArgSpec req(std::string_view key, ArgType type) { return {key, type, false}; }
constexpr ArgSpec opt(std::string_view key, ArgType type) { return {key, type, true}; }

using Triple = std::array<std::string, 3>;
using Pair = std::array<std::string, 2>;

// The arguments of one call, read and checked against the command's list. Handlers fetch them by key;
// asking for a key the command does not declare, or with the wrong type, is a programming fault.
class Args {
public:
    using Value = std::variant<std::monostate, std::string, int64_t, uint64_t, double, bool, std::vector<Triple>,
                               std::vector<Pair>, Json>;

    // Reads every argument in list order. The first one that fails throws CommandError with
    // "invalid args `{key}` for command `{command}`: {reason}".
    static Args read(std::string_view command, std::span<const ArgSpec> specs, const Json& object);

    const std::string& str(std::string_view key) const;
    std::optional<std::string> opt_str(std::string_view key) const;
    int32_t i32(std::string_view key) const { return int32_t(std::get<int64_t>(at(key, ArgType::Int32))); }
    std::optional<int32_t> opt_i32(std::string_view key) const;
    int64_t i64(std::string_view key) const { return std::get<int64_t>(at(key, ArgType::Int64)); }
    std::optional<int64_t> opt_i64(std::string_view key) const;
    uint64_t u64(std::string_view key) const { return std::get<uint64_t>(at(key, ArgType::UInt64)); }
    double num(std::string_view key) const { return std::get<double>(at(key, ArgType::Number)); }
    bool flag(std::string_view key) const { return std::get<bool>(at(key, ArgType::Bool)); }
    const std::vector<Triple>& triples(std::string_view key) const {
        return std::get<std::vector<Triple>>(at(key, ArgType::Triples));
    }
    const std::vector<Pair>& pairs(std::string_view key) const {
        return std::get<std::vector<Pair>>(at(key, ArgType::Pairs));
    }
    // Whether an optional object argument was given (not missing, not null).
    bool has(std::string_view key) const;
    // A member of an object argument that holds a string or null: nullopt when the member is null or
    // missing (or the argument itself is). Another type throws CommandError in the same form as read().
    std::optional<std::string> member_str(std::string_view key, std::string_view member) const;
    // The same for a member that holds a whole number (i64) or null.
    std::optional<int64_t> member_i64(std::string_view key, std::string_view member) const;

private:
    const Value& at(std::string_view key, ArgType type) const;
    // A member of an object argument, or nullptr when it (or the argument) is missing or null.
    const Json* member(std::string_view key, std::string_view name) const;

    std::string command_;
    std::span<const ArgSpec> specs_;
    std::vector<Value> values_;
};

// The JSON reader's description of a value of the wrong type: "null", "boolean `true`", "integer `5`",
// "floating point `2.5`", "string \"abc\"", "map" or "sequence".
std::string describe_unexpected(const Json& value);

}  // namespace orvane
