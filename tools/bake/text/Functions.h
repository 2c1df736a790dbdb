// The values that expressions compute with, and the functions that they may call.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace bake {

using Value = std::variant<double, std::string>;

std::string TextOf(const Value& value);
std::optional<double> NumberOf(const Value& value);

// Null if there is no such function, or it does not take these arguments.
std::optional<Value> Call(std::string_view name, std::span<const Value> arguments);

// Evenly spread over 0..1, and always the same for the same arguments.
double Noise(double a, double b = 0, double c = 0);

}  // namespace bake
