/*
 * Evaluates expressions in a single pass over the text, by recursive descent and without a syntax
 * tree. Substitute finds the braces and gives what is inside to Evaluate, which runs a Parser on
 * it. The Parser gets its values from literals, the lookup, the palette and Call. As it computes
 * while it reads, both branches of a choice and both sides of a logical operator are evaluated,
 * and an error in any of them fails the whole expression.
 */
#include "tools/bake/text/Expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "tools/bake/text/Color.h"
#include "tools/bake/text/Functions.h"

namespace bake {
namespace {

struct Operator {
  std::string_view sign;
  int binding;
  double (*apply)(double, double);
};

constexpr int kLogic = 2;     // up to this binding the operands are truths
constexpr int kEquality = 3;  // at this one they may be texts

// Order matters: the first sign that fits is taken, so "<=" must stand before "<". The word
// operators include a space, or a name such as "order" would begin with one. The remainder takes
// the divisor's sign: -1 % 3 is 2.
constexpr Operator kOperators[] = {
    {"||", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"or ", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"and ", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 4, [](double a, double b) -> double { return a <= b; }},
    {">=", 4, [](double a, double b) -> double { return a >= b; }},
    {"<", 4, [](double a, double b) -> double { return a < b; }},
    {">", 4, [](double a, double b) -> double { return a > b; }},
    {"+", 5, [](double a, double b) { return a + b; }},
    {"-", 5, [](double a, double b) { return a - b; }},
    {"*", 6, [](double a, double b) { return a * b; }},
    {"/", 6, [](double a, double b) { return a / b; }},
    {"%", 6, [](double a, double b) { return a - b * std::floor(a / b); }},
};

bool IsNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Computes as it parses. After an error it runs on with zeroes, and only the first is kept.
class Parser {
 public:
  Parser(std::string_view text, const Lookup& lookup) : rest_(text), lookup_(lookup) {}

  Evaluated run() {
    const Value value = choice();
    skipBlanks();
    if (!rest_.empty()) fail(fmt::format("unexpected \"{}\"", rest_));
    const double* number = std::get_if<double>(&value);
    // Catches a division by zero that reached the result, since infinity passes through the
    // arithmetic unnoticed.
    if (number && !std::isfinite(*number)) fail("the result is not a number");
    return {TextOf(value), error_};
  }

 private:
  Value fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    // With no text left, every loop and recursion ends by itself, so callers need not check for
    // errors.
    rest_ = {};
    return 0.0;
  }

  void skipBlanks() {
    while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_[0]))) {
      rest_.remove_prefix(1);
    }
  }

  bool take(std::string_view sign) {
    skipBlanks();
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  void expect(std::string_view sign) {
    if (!take(sign)) fail(fmt::format("\"{}\" is missing", sign));
  }

  // Does not skip blanks; `operand` relies on its earlier calls of `take` for that.
  std::string_view takeName() {
    size_t length = 0;
    while (length < rest_.size() && IsNameLetter(rest_[length])) ++length;
    const std::string_view name = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return name;
  }

  double number(const Value& value) {
    const auto number = NumberOf(value);
    if (!number) fail(fmt::format("\"{}\" is not a number", TextOf(value)));
    return number.value_or(0);
  }

  // Goes through the text, so the number 0 and the text "0" are both false, and so is a number
  // that rounds to 0 at four decimals.
  static double truth(const Value& value) { return IsTrue(TextOf(value)); }

  // The last part is a choice again, so a ? b : c ? d : e groups to the right.
  Value choice() {
    const Value condition = binary(1);
    if (!take("?")) return condition;
    const Value yes = choice();
    expect(":");
    const Value no = choice();
    return truth(condition) != 0 ? yes : no;
  }

  const Operator* takeOperator(int weakest) {
    for (const Operator& op : kOperators) {
      // The binding is tested first because `take` consumes the sign.
      if (op.binding >= weakest && take(op.sign)) return &op;
    }
    return nullptr;
  }

  Value binary(int weakest) {
    Value left = operand();
    while (const Operator* op = takeOperator(weakest)) {
      // Asking for a tighter binding on the right makes equal operators group to the left: in 8 -
      // 3 - 2 the right side is only 3, and the loop then subtracts 2 from 5.
      const Value right = binary(op->binding + 1);
      if (op->binding <= kLogic) {
        left = op->apply(truth(left), truth(right));
      } else if (op->binding == kEquality && !(NumberOf(left) && NumberOf(right))) {
        // `compare` yields 0 for equal texts, so the same == and != functions serve when set
        // against 0. Two numeric texts do not get here: '1.0' equals '1'.
        left = op->apply(TextOf(left).compare(TextOf(right)), 0);
      } else {
        left = op->apply(number(left), number(right));
      }
    }
    return left;
  }

  Value operand() {
    if (take("-")) return -number(operand());
    if (take("!")) return 1 - truth(operand());
    if (take("#")) return fmt::format("#{}", takeName());
    if (take("'")) return quotedText();
    if (take("(")) {
      const Value value = choice();
      expect(")");
      return value;
    }
    // Must come before names, as a name may contain digits and would swallow the number.
    if (rest_.find_first_of("0123456789.") == 0) return literal();
    const std::string_view name = takeName();
    if (name.empty()) return fail("a value is missing");
    if (take("(")) return call(name);
    // Parameters come before the palette, so one named like a colour hides it.
    if (const std::string* value = lookup_(name)) return *value;
    if (const auto color = PaletteColor(name)) return std::string(*color);
    return fail(fmt::format("unknown parameter \"{}\"", name));
  }

  Value literal() {
    double value = 0;
    const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    rest_.remove_prefix(result.ptr - rest_.data());
    return value;
  }

  Value quotedText() {
    // There are no escapes. Without a closing quote this takes all the rest, and `expect` reports
    // the missing sign.
    const std::string text(rest_.substr(0, rest_.find('\'')));
    rest_.remove_prefix(text.size());
    expect("'");
    return text;
  }

  Value call(std::string_view name) {
    std::vector<Value> arguments;
    // Reads at least one argument, so empty parentheses are an error.
    do {
      arguments.push_back(choice());
    } while (take(","));
    expect(")");
    if (auto result = Call(name, arguments)) return *result;
    return fail(fmt::format("no function \"{}\" takes these arguments", name));
  }

  std::string_view rest_;
  const Lookup& lookup_;
  std::string error_;
};

}  // namespace

Evaluated Evaluate(std::string_view expression, const Lookup& lookup) {
  Evaluated result = Parser(expression, lookup).run();
  if (!result.error.empty()) result.error += fmt::format(" in {{{}}}", expression);
  return result;
}

Evaluated Substitute(std::string_view text, const Lookup& lookup) {
  Evaluated result;
  for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
    // The first closing brace ends the expression, so braces cannot nest.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) return {"", "a brace is left open"};
    const Evaluated value = Evaluate(text.substr(open + 1, close - open - 1), lookup);
    if (!value.error.empty()) return value;
    // The value goes straight to the result and is not searched for braces again.
    result.text.append(text.substr(0, open)).append(value.text);
    text.remove_prefix(close + 1);
  }
  result.text.append(text);
  return result;
}

bool IsTrue(std::string_view value) { return !value.empty() && value != "0"; }

}  // namespace bake
