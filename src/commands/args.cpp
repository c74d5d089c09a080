/*
 * Turns a command's JSON argument object into typed values checked against its ArgSpec list, and
 * lets handlers fetch them back by key. Args::read walks the specs in order, finds each key and
 * converts it with read_value. The converters throw a bare Mismatch reason, which read, member_str
 * and member_i64 wrap into a CommandError naming the key and the command. Values are stored at
 * their spec's index, so at finds a value by matching the spec's key and checks the requested type
 * against that spec. A missing optional argument is kept as monostate, which the opt_ accessors,
 * has and member turn into nullopt or nullptr.
 */
#include "commands/args.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "platform/error.h"
#include "platform/json_reader.h"

namespace orvane {
namespace {

// Thrown inside the reader with the bare reason; wrapped with the key and command at the top.
struct Mismatch {
    std::string reason;
};

CommandError invalid_args(std::string_view key, std::string_view command, const std::string& reason) {
    return CommandError("invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " + reason);
}

// Every reader falls back on this. Because it is noreturn, read_signed and read_unsigned can end
// after calling it without a return statement.
[[noreturn]] void invalid_type(const Json& value, std::string_view expected) {
    throw Mismatch{"invalid type: " + describe_unexpected(value) + ", expected " + std::string(expected)};
}

std::string read_string(const Json& value) {
    if (!value.is_string()) invalid_type(value, "a string");
    return value.get<std::string>();
}

// is_number_integer is also true for unsigned JSON values, so the unsigned branch must come first.
// An unsigned value is checked only against hi, because it can never be below lo. For example,
// 3000000000 read as i32 is unsigned and above 2147483647, so it fails with "integer `3000000000`,
// expected i32". A float fails as an invalid type.
int64_t read_signed(const Json& value, int64_t lo, int64_t hi, std::string_view expected) {
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (u > uint64_t(hi)) throw Mismatch{"invalid value: integer `" + std::to_string(u) + "`, expected " +
                                             std::string(expected)};
        return int64_t(u);
    }
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        if (v < lo || v > hi)
            throw Mismatch{"invalid value: integer `" + std::to_string(v) + "`, expected " + std::string(expected)};
        return v;
    }
    invalid_type(value, expected);
}

// The checks run in this order so that a negative integer is reported with its value, while floats
// and other types are reported as an invalid type.
uint64_t read_unsigned(const Json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>();
    if (value.is_number_integer() && value.get<int64_t>() >= 0) return uint64_t(value.get<int64_t>());
    if (value.is_number_integer())
        throw Mismatch{"invalid value: integer `" + std::to_string(value.get<int64_t>()) + "`, expected u64"};
    invalid_type(value, "u64");
}

// Each item must be an array of exactly N strings. A short item fails at the first missing index,
// after the strings before it have been checked. A long item fails only after its first N elements
// have been read. For example, with N=2, ["a",5] fails as "invalid type: integer `5`, expected a
// string", and ["a"] fails with "invalid length 1, expected a tuple of size 2".
template <std::size_t N>
std::vector<std::array<std::string, N>> read_tuples(const Json& value) {
    const std::string expected_tuple = "a tuple of size " + std::to_string(N);
    if (!value.is_array()) invalid_type(value, "a sequence");
    std::vector<std::array<std::string, N>> out;
    out.reserve(value.size());
    for (const Json& item : value) {
        if (!item.is_array()) invalid_type(item, expected_tuple);
        std::array<std::string, N> tuple;
        for (std::size_t i = 0; i < N; ++i) {
            if (i >= item.size())
                throw Mismatch{"invalid length " + std::to_string(item.size()) + ", expected " + expected_tuple};
            tuple[i] = read_string(item[i]);
        }
        if (item.size() > N)
            throw Mismatch{"invalid length " + std::to_string(item.size()) + ", expected fewer elements in array"};
        out.push_back(std::move(tuple));
    }
    return out;
}

// Int32 and Int64 both produce the int64_t alternative and differ only in the allowed range, which
// is why i32 can narrow with a plain cast. Number also accepts integers and converts them to
// double. Object keeps the whole value without checking its members.
Args::Value read_value(ArgType type, const Json& value) {
    switch (type) {
        case ArgType::String: return read_string(value);
        case ArgType::Int32:
            return read_signed(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "i32");
        case ArgType::Int64:
            return read_signed(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), "i64");
        case ArgType::UInt64: return read_unsigned(value);
        case ArgType::Number:
            if (!value.is_number()) invalid_type(value, "f64");
            return value.get<double>();
        case ArgType::Bool:
            if (!value.is_boolean()) invalid_type(value, "a boolean");
            return value.get<bool>();
        case ArgType::Triples: return read_tuples<3>(value);
        case ArgType::Pairs: return read_tuples<2>(value);
        case ArgType::Object:
            if (!value.is_object()) invalid_type(value, "a map");
            return value;
    }
    // Reached only for an ArgType value outside the enumerators handled above.
    throw std::logic_error("unknown argument type");
}

}  // namespace

// The default case covers the JSON kinds not listed, such as binary and discarded values, which
// are all described as "unit".
std::string describe_unexpected(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return value.get<bool>() ? "boolean `true`" : "boolean `false`";
        case Json::value_t::number_integer: return "integer `" + std::to_string(value.get<int64_t>()) + "`";
        case Json::value_t::number_unsigned: return "integer `" + std::to_string(value.get<uint64_t>()) + "`";
        case Json::value_t::number_float: return json::unexpected_float(value.get<double>());
        case Json::value_t::string: return json::unexpected_string(value.get<std::string>());
        case Json::value_t::object: return "map";
        case Json::value_t::array: return "sequence";
        default: return "unit";
    }
}

// A payload that is not an object is read as if every key were missing, so it passes only when
// every spec is optional. Null counts as "no value" only for optional arguments. A required
// argument given null goes on to read_value and fails there, for example as "invalid type: null,
// expected a string".
Args Args::read(std::string_view command, std::span<const ArgSpec> specs, const Json& object) {
    Args args;
    args.command_ = command;
    args.specs_ = specs;
    args.values_.reserve(specs.size());
    for (const ArgSpec& arg : specs) {
        const Json* member = nullptr;
        if (object.is_object()) {
            auto it = object.find(arg.key);
            if (it != object.end()) member = &*it;
        }
        try {
            if (member == nullptr || (arg.optional && member->is_null())) {
                if (!arg.optional)
                    throw Mismatch{"command " + std::string(command) + " missing required key " + std::string(arg.key)};
                args.values_.emplace_back(std::monostate{});
            } else {
                args.values_.push_back(read_value(arg.type, *member));
            }
        } catch (const Mismatch& m) {
            throw invalid_args(arg.key, command, m.reason);
        }
    }
    return args;
}

// This is a linear search, and the first spec with the key wins. The index is valid because read
// pushes exactly one value per spec. A wrong type raises logic_error before std::get could throw
// bad_variant_access.
const Args::Value& Args::at(std::string_view key, ArgType type) const {
    for (std::size_t i = 0; i < specs_.size(); ++i) {
        if (specs_[i].key == key) {
            if (specs_[i].type != type) throw std::logic_error("argument " + std::string(key) + " read as another type");
            return values_[i];
        }
    }
    throw std::logic_error("command has no argument " + std::string(key));
}

const std::string& Args::str(std::string_view key) const { return std::get<std::string>(at(key, ArgType::String)); }

std::optional<std::string> Args::opt_str(std::string_view key) const {
    const Value& v = at(key, ArgType::String);
    if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
    return std::get<std::string>(v);
}

// Only Object arguments can be asked about, because at rejects any other declared type.
bool Args::has(std::string_view key) const {
    return !std::holds_alternative<std::monostate>(at(key, ArgType::Object));
}

// Member names are matched exactly. A member that is present but null is treated the same as one
// that is absent.
const Json* Args::member(std::string_view key, std::string_view name) const {
    const Value& v = at(key, ArgType::Object);
    if (std::holds_alternative<std::monostate>(v)) return nullptr;
    const Json& object = std::get<Json>(v);
    const auto it = object.find(std::string(name));
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

// A wrong member type is wrapped the same way as read's errors, naming the outer argument's key
// rather than the member's name.
std::optional<std::string> Args::member_str(std::string_view key, std::string_view name) const {
    const Json* value = member(key, name);
    if (value == nullptr) return std::nullopt;
    try {
        return read_string(*value);
    } catch (const Mismatch& m) {
        throw invalid_args(key, command_, m.reason);
    }
}

// Going through read_value gives the member the same i64 checks as a top-level argument. For
// example, 2.5 fails as "invalid type: floating point …, expected i64".
std::optional<int64_t> Args::member_i64(std::string_view key, std::string_view name) const {
    const Json* value = member(key, name);
    if (value == nullptr) return std::nullopt;
    try {
        return std::get<int64_t>(read_value(ArgType::Int64, *value));
    } catch (const Mismatch& m) {
        throw invalid_args(key, command_, m.reason);
    }
}

// The cast cannot change the value, because read already checked it against the int32 range.
std::optional<int32_t> Args::opt_i32(std::string_view key) const {
    const Value& v = at(key, ArgType::Int32);
    if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
    return int32_t(std::get<int64_t>(v));
}

std::optional<int64_t> Args::opt_i64(std::string_view key) const {
    const Value& v = at(key, ArgType::Int64);
    if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
    return std::get<int64_t>(v);
}

}  // namespace orvane
