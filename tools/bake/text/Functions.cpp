/*
 * Supplies the functions of expressions and the conversions between numbers and texts. Call finds
 * a function by name: numeric ones come from a table and share one check of count and type, while
 * those on colours and `pick` check their own arguments. Wrong arguments give null instead of an
 * error text, which leaves the wording to the caller. Values convert on demand, so the text "2"
 * will do where a number is wanted.
 */
#include "tools/bake/text/Functions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/bake/text/Color.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

using Numbers = std::array<double, 3>;  // those not given are 0

struct NumericFunction {
  std::string_view name;
  // `most` must not exceed the size of Numbers, as CallNumeric fills that array by index.
  size_t fewest, most;
  double (*apply)(const Numbers&);
};

// The bounds may be reversed for a falling ramp: ramp(2, 10, 0) is -8 / -10 = 0.8.
double Ramp(const Numbers& x) { return std::clamp((x[0] - x[1]) / (x[2] - x[1]), 0.0, 1.0); }

// Angles are in degrees. `clamp` is written with min and max because std::clamp is undefined for
// crossed bounds; here the upper one wins, so clamp(5, 8, 2) is 2.
constexpr NumericFunction kNumericFunctions[] = {
    {"sin", 1, 1, [](const Numbers& x) { return std::sin(x[0] * kDegree); }},
    {"cos", 1, 1, [](const Numbers& x) { return std::cos(x[0] * kDegree); }},
    {"abs", 1, 1, [](const Numbers& x) { return std::abs(x[0]); }},
    {"floor", 1, 1, [](const Numbers& x) { return std::floor(x[0]); }},
    {"ceil", 1, 1, [](const Numbers& x) { return std::ceil(x[0]); }},
    {"round", 1, 1, [](const Numbers& x) { return std::round(x[0]); }},
    {"fract", 1, 1, [](const Numbers& x) { return x[0] - std::floor(x[0]); }},
    {"sqrt", 1, 1, [](const Numbers& x) { return std::sqrt(x[0]); }},
    {"pow", 2, 2, [](const Numbers& x) { return std::pow(x[0], x[1]); }},
    {"min", 2, 2, [](const Numbers& x) { return std::min(x[0], x[1]); }},
    {"max", 2, 2, [](const Numbers& x) { return std::max(x[0], x[1]); }},
    {"clamp", 3, 3, [](const Numbers& x) { return std::min(std::max(x[0], x[1]), x[2]); }},
    {"lerp", 3, 3, [](const Numbers& x) { return std::lerp(x[0], x[1], x[2]); }},
    {"ramp", 3, 3, Ramp},
    {"easeIn", 1, 1, [](const Numbers& x) { return x[0] * x[0]; }},
    {"easeOut", 1, 1, [](const Numbers& x) { return x[0] * (2 - x[0]); }},
    {"rand", 1, 3, [](const Numbers& x) { return Noise(x[0], x[1], x[2]); }},
};

std::optional<Value> CallNumeric(const NumericFunction& function, std::span<const Value> values) {
  if (values.size() < function.fewest || values.size() > function.most) return std::nullopt;
  // Zeroed, so optional arguments that are left out count as 0: rand(7) equals rand(7, 0, 0).
  Numbers numbers{};
  for (size_t i = 0; i < values.size(); ++i) {
    const auto number = NumberOf(values[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return function.apply(numbers);
}

std::optional<Value> CallTone(Color (*tone)(const Color&, double), std::span<const Value> values) {
  // The first value exists because Call turns away empty argument lists; CallPick relies on this
  // too.
  const auto color = ToColor(TextOf(values[0]));
  const auto amount = values.size() > 1 ? NumberOf(values[1]) : 1.0;
  if (!color || !amount || values.size() > 2) return std::nullopt;
  return FromColor(tone(*color, *amount));
}

std::optional<Value> CallMix(std::span<const Value> values) {
  if (values.size() != 3) return std::nullopt;
  const auto from = ToColor(TextOf(values[0]));
  const auto to = ToColor(TextOf(values[1]));
  const auto share = NumberOf(values[2]);
  if (!from || !to || !share) return std::nullopt;
  return FromColor(Mix(*from, *to, *share));
}

// pick(i, a, b, ...) counts from 0 and wraps around.
std::optional<Value> CallPick(std::span<const Value> values) {
  const auto index = NumberOf(values[0]);
  // Infinity and NaN must be refused before rounding, which has no defined result for them.
  if (!index || !std::isfinite(*index) || values.size() < 2) return std::nullopt;
  const auto choices = static_cast<long>(values.size()) - 1;
  // C++ keeps the sign of a negative remainder, hence the second round. For pick(-1, a, b, c), -1
  // % 3 is -1, adding 3 gives 2, and the result is c.
  return values[1 + (std::lround(std::floor(*index)) % choices + choices) % choices];
}

}  // namespace

// A number is rounded to four decimals on its way to text, so turning a value into text and back
// can lose precision.
std::string TextOf(const Value& value) {
  const double* number = std::get_if<double>(&value);
  return number ? FromNumber(*number) : std::get<std::string>(value);
}

std::optional<double> NumberOf(const Value& value) {
  const double* number = std::get_if<double>(&value);
  return number ? *number : ToNumber(std::get<std::string>(value));
}

std::optional<Value> Call(std::string_view name, std::span<const Value> arguments) {
  if (arguments.empty()) return std::nullopt;
  for (const NumericFunction& function : kNumericFunctions) {
    if (function.name == name) return CallNumeric(function, arguments);
  }
  if (name == "shade") return CallTone(Shade, arguments);
  if (name == "light") return CallTone(Light, arguments);
  if (name == "mix") return CallMix(arguments);
  if (name == "pick") return CallPick(arguments);
  return std::nullopt;
}

// The SplitMix64 mixer, fed with one argument after the other.
double Noise(double a, double b, double c) {
  uint64_t state = 0;
  for (const double argument : {a, b, c}) {
    // Adding 0.0 turns -0 into 0, whose bits differ although the two compare equal. The state
    // carries over from one argument to the next, so their order counts.
    state += std::bit_cast<uint64_t>(argument + 0.0) + 0x9e3779b97f4a7c15;
    state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
    state = (state ^ state >> 27) * 0x94d049bb133111eb;
    state ^= state >> 31;
  }
  // Keeps the top 53 bits, as many as a double holds exactly, so the result can be 0 but stays
  // below 1.
  return std::ldexp(static_cast<double>(state >> 11), -53);
}

}  // namespace bake
