/*
 * Compiles the text of an expression into nested closures that can be run again and again against
 * a Scope. Parser descends from Choice through Binary and Operand to Primary, and each level wraps
 * the closures of the level below. Bad syntax therefore throws while parsing, but an unknown name
 * or function only when Lookup or Call meets it during a run. Random numbers are drawn from the
 * Scope as the closures run, so the order of evaluation is part of the result.
 */
#include "pictures/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures/Materials.h"

namespace content::pictures {
namespace {

// The first place that knows the name wins, so a variable can hide a colour of the palette, and a
// colour can hide a special paint. Shared values are optional.
Value Lookup(const std::string& name, const Scope& scope) {
  using enum Pixel::Kind;
  // The braces fill kind, ramp and step by position, so the order of these fields in Pixel matters
  // here. "same" is a tone of 0 steps, which leaves the colour beneath as it is.
  static const std::map<std::string_view, Pixel> kSpecialPaints = {
      {"clear", {}},           {"erase", {Erase}},          {"same", {Tone}},         {"dark", {Tone, 0, -1}},
      {"light", {Tone, 0, 1}}, {"shadow", {Shadow, 0, -1}}, {"shine", {Shadow, 0, 1}}};
  if (const auto variable = scope.variables.find(name); variable != scope.variables.end()) return variable->second;
  if (scope.shared && scope.shared->contains(name)) return scope.shared->at(name);
  if (const auto colour = scope.palette.Find(name)) return *colour;
  if (const auto paint = kSpecialPaints.find(name); paint != kSpecialPaints.end()) return paint->second;
  throw PictureError(fmt::format("'{}' is neither a variable nor a colour; texts go in double quotes", name));
}

// Gets its arguments evaluated already. A function is chosen by name and count together, so a
// known name with the wrong count falls through to the materials and then to the error.
Value Call(const std::string& name, const std::vector<Value>& arguments, Scope& scope) {
  const size_t count = arguments.size();
  const auto number = [&](size_t i) { return arguments[i].Number(); };
  if (name == "rand" && count == 1) return std::floor(scope.Random() * number(0));
  // Both ends are included: rand(2,5) gives 2, 3, 4 or 5, whereas rand(5) above stops at 4.
  if (name == "rand" && count == 2) return number(0) + std::floor(scope.Random() * (number(1) - number(0) + 1));
  if (name == "chance" && count == 1) return scope.Random() * 100 < number(0) ? 1 : 0;
  // Relies on Random staying below 1, or the index would pass the end. The arguments not picked
  // have been evaluated too, and have drawn their random numbers.
  if (name == "pick" && count > 0) return arguments[static_cast<size_t>(scope.Random() * count)];
  // Wraps round, counting from 0: nth(4,a,b,c) takes 1 + 4 % 3 = 2, which is b. The sign of the
  // index is ignored.
  if (name == "nth" && count > 1) return arguments[1 + std::abs(arguments[0].Whole()) % (count - 1)];
  if (name == "min" && count == 2) return std::min(number(0), number(1));
  if (name == "max" && count == 2) return std::max(number(0), number(1));
  if (name == "abs" && count == 1) return std::abs(number(0));
  if (name == "int" && count == 1) return arguments[0].Whole();
  // Angles are in degrees: sin(90) is 1.
  if (name == "sin" && count == 1) return std::sin(number(0) * std::numbers::pi / 180);
  if (name == "cos" && count == 1) return std::cos(number(0) * std::numbers::pi / 180);
  if (name == "width" && count == 1) return Shape::Text(0, 0, arguments[0].Text(), 1, false).width;
  if (name == "length" && count == 1) return static_cast<int>(arguments[0].Text().size());
  if (auto material = MakeMaterial(name, arguments)) return *std::move(material);
  throw PictureError(fmt::format("there is no function or material '{}' with {} arguments", name, count));
}

/// Applies `change` to a colour, or to every pixel of a material.
template <class Change>
Value Repaint(const Value& paint, Change change) {
  // A plain colour is changed at once and stays a colour. A material is wrapped instead, and the
  // change runs for each spot it is asked about.
  if (const auto* colour = paint.As<Pixel>()) return change(*colour);
  return Material([material = paint.Paint(), change](const Spot& spot) { return change(material(spot)); });
}

bool Equal(const Value& a, const Value& b) {
  // Values of different types are unequal rather than an error.
  if (a.index() != b.index()) return false;
  if (a.As<double>()) return a.Number() == b.Number();
  return a.As<std::string>() ? a.Text() == b.Text() : a.Colour() == b.Colour();
}

// The type of the left side decides: texts are joined, numbers added, and a paint moves along its
// ramp, so steel2+1 is steel3.
Value Add(const Value& a, const Value& b) {
  if (a.As<std::string>()) return a.Text() + b.Text();
  if (a.As<double>()) return a.Number() + b.Number();
  return Repaint(a, [steps = b.Whole()](Pixel pixel) { return pixel + steps; });
}

// Sets the opacity and does not multiply it, so the last @ wins. The clamp also keeps the
// percentage within its 8 bits.
Value WithOpacity(const Value& a, const Value& b) {
  return Repaint(a, [percent = std::clamp(b.Whole(), 0, 100)](Pixel pixel) {
    pixel.opacity = static_cast<uint8_t>(percent);
    return pixel;
  });
}

// A binary operator. Those of higher precedence bind tighter.
struct Operator {
  std::string_view symbol;
  int precedence;
  Value (*apply)(const Value&, const Value&);
};
using V = const Value&;
// Binary takes the first symbol that fits, so "<=" has to stand before "<". The operators | and &
// return one of their operands and not 0 or 1, as in 0|5, which is 5; both sides are evaluated in
// any case. The remainder takes the sign of the divisor: -7%3 is -7 + 3 * 3 = 2.
constexpr Operator kOperators[] = {
    {"|", 1, [](V a, V b) { return a.IsTrue() ? a : b; }},
    {"&", 2, [](V a, V b) { return a.IsTrue() ? b : a; }},
    {"==", 3, [](V a, V b) { return Value(int{Equal(a, b)}); }},
    {"!=", 3, [](V a, V b) { return Value(int{!Equal(a, b)}); }},
    {"<=", 3, [](V a, V b) { return Value(int{a.Number() <= b.Number()}); }},
    {">=", 3, [](V a, V b) { return Value(int{a.Number() >= b.Number()}); }},
    {"<", 3, [](V a, V b) { return Value(int{a.Number() < b.Number()}); }},
    {">", 3, [](V a, V b) { return Value(int{a.Number() > b.Number()}); }},
    {"@", 4, WithOpacity},
    {"+", 5, Add},
    {"-", 5, [](V a, V b) { return Add(a, -b.Number()); }},
    {"*", 6, [](V a, V b) { return Value(a.Number() * b.Number()); }},
    {"/", 6, [](V a, V b) { return Value(a.Number() / b.Number()); }},
    {"%", 6, [](V a, V b) { return Value(a.Number() - std::floor(a.Number() / b.Number()) * b.Number()); }},
};

// Eats the text from the front: rest is what is still unread, and whole is kept for the error
// message. Both are views, but the closures copy names and texts, so a finished expression does
// not depend on the source text.
class Parser {
 public:
  explicit Parser(std::string_view text) : whole(text), rest(text) {}

  Expression ParseAll() {
    Expression expression = Choice();
    // Blanks are not skipped anywhere, so "1 + 2" ends up here with " + 2" unread.
    if (!rest.empty()) Fail();
    return expression;
  }

 private:
  // Only the branch that is chosen runs, so the other draws no random numbers. Both branches are
  // parsed by Choice itself, which lets a?b:c?d:e nest to the right.
  Expression Choice() {
    Expression test = Binary(1);
    if (!Take("?")) return test;
    Expression yes = Choice();
    Expect(":");
    return [test, yes, no = Choice()](Scope& scope) { return test(scope).IsTrue() ? yes(scope) : no(scope); };
  }

  // Climbs by precedence. The right side is read one level higher, which makes equal operators
  // group from the left: in 8-3-2 the inner call reads 3 and stops at the second minus, so the
  // result is 5 - 2 = 3.
  Expression Binary(int lowest) {
    Expression left = Operand();
    while (true) {
      const auto* found = std::ranges::find_if(kOperators, [&](const auto& op) { return rest.starts_with(op.symbol); });
      if (found == std::end(kOperators) || found->precedence < lowest) return left;
      Take(found->symbol);
      left = [left, right = Binary(found->precedence + 1), found](Scope& scope) {
        const Value first = left(scope);  // Sequenced, as both sides may draw random numbers.
        return found->apply(first, right(scope));
      };
    }
  }

  Expression Operand() {
    if (Take("-")) return [operand = Operand()](Scope& scope) { return Value(-operand(scope).Number()); };
    Expression operand = Primary();
    // Without the first test the "!" of steel2!=steel3 would be taken as the mark for glowing.
    if (rest.starts_with("!=") || !Take("!")) return operand;
    return [operand](Scope& scope) {
      return Repaint(operand(scope), [](Pixel pixel) {
        pixel.glows = true;
        return pixel;
      });
    };
  }

  Expression Primary() {
    const auto constant = [](Value value) -> Expression { return [value](Scope&) { return value; }; };
    if (Take("(")) {
      Expression inner = Choice();
      Expect(")");
      return inner;
    }
    if (Take("\"")) {
      // There are no escapes: a text runs to the next double quote, and blanks are allowed in it.
      const std::string text = TakeWhile([](int letter) { return letter != '"'; });
      Expect("\"");
      return constant(text);
    }
    // Numbers are tried before names, so a name cannot begin with a digit.
    if (const auto digits = TakeWhile([](int c) { return std::isdigit(c) || c == '.'; }); !digits.empty())
      return constant(std::strtod(digits.c_str(), nullptr));
    const std::string name = TakeWhile([](int letter) { return std::isalnum(letter) || letter == '_'; });
    if (name.empty()) Fail();
    // Looked up on each run and not here, so the same expression follows a variable whose value
    // changes.
    if (!Take("(")) return [name](Scope& scope) { return Lookup(name, scope); };
    std::vector<Expression> arguments;
    // Accepts an empty list, but not a trailing comma: after a comma Choice needs an operand and
    // fails at the bracket.
    while (!Take(")")) {
      if (!arguments.empty()) Expect(",");
      arguments.push_back(Choice());
    }
    return [name, arguments](Scope& scope) {
      std::vector<Value> values;
      // Evaluated from left to right, which keeps the random draws in a fixed order.
      for (const Expression& argument : arguments) values.push_back(argument(scope));
      return Call(name, values, scope);
    };
  }

  template <class Test>
  std::string TakeWhile(Test test) {
    std::string taken;
    // The cast is needed because isdigit and isalnum are undefined for negative characters, which
    // bytes beyond ASCII can be.
    for (; !rest.empty() && test(static_cast<unsigned char>(rest.front())); rest.remove_prefix(1))
      taken += rest.front();
    return taken;
  }
  bool Take(std::string_view symbol) {
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(symbol.size());
    return true;
  }
  void Expect(std::string_view symbol) {
    if (!Take(symbol)) Fail();
  }
  [[noreturn]] void Fail() const {
    throw PictureError(fmt::format("cannot read '{}' at '{}'; an argument has no spaces in it", whole, rest));
  }

  std::string_view whole, rest;
};

}  // namespace

Expression ParseExpression(std::string_view text) { return Parser(text).ParseAll(); }

}  // namespace content::pictures
