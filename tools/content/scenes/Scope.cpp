/*
 * Replaces `$name`, `$(sum)` and `$$` in a tree of nodes by the values bound in a chain of scopes.
 * Apply walks the tree and hands scalars to ApplyToText, which reads the text from left to right
 * and adds to a result. Names go through TakeName and Get, sums through Arithmetic. Both cut what
 * they read off the front of the caller's view, so the reading goes on exactly where they stopped.
 */
#include "scenes/Scope.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "driver/Text.h"
#include "engine/core/ValueType.h"

namespace content {
namespace {

// The parameter is unsigned because isalnum is undefined for the negative values that a plain char
// can hold.
bool IsNameLetter(unsigned char letter) { return std::isalnum(letter) || letter == '_'; }

/// Takes a name off the front of the text. A dot belongs to it only if the longer name is known.
std::string_view TakeName(std::string_view& text, const Scope& scope) {
  const auto endOfWord = [&](std::size_t from) {
    while (from < text.size() && IsNameLetter(text[from])) ++from;
    return from;
  };
  std::size_t length = endOfWord(0);
  // With a list `size` bound, "size.x" is taken whole. In "name.png", where no such longer name is
  // known, the name ends before the dot and ".png" stays behind as text.
  if (text.substr(length).starts_with('.') && scope.Has(text.substr(0, endOfWord(length + 1)))) {
    length = endOfWord(length + 1);
  }
  const std::string_view name = text.substr(0, length);
  text.remove_prefix(length);
  return name;
}

/// Reads + - * / % and brackets over numbers and names off the front of a text.
struct Arithmetic {
  // A reference to the caller's view: whatever is read here is gone there too.
  std::string_view& text;
  const Scope& scope;
  const Location& where;

  // Blanks are dropped even when the sign does not follow, so a failed Take still leaves the text
  // at its next real character.
  bool Take(char sign) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    if (!text.starts_with(sign)) return false;
    text.remove_prefix(1);
    return true;
  }

  double Sum() {
    double sum = Product();
    // Works from left to right: 10 - 2 - 3 is 5. The minus is tried only after the plus has
    // failed, so `plus` tells which of them was taken.
    for (bool plus; (plus = Take('+')) || Take('-');) sum += plus ? Product() : -Product();
    return sum;
  }

  double Product() {
    for (double product = Factor();;) {
      if (Take('*')) {
        product *= Factor();
      } else if (Take('/')) {
        // Division by zero does not stop here. It gives infinity or NaN, which Factor turns down
        // at the closing bracket.
        product /= Factor();
      } else if (Take('%')) {
        // The result has the sign of the left side: -7 % 3 is -1.
        product = std::fmod(product, Factor());
      } else {
        return product;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const double sum = Sum();
      if (!Take(')') || !std::isfinite(sum)) Fail();
      return sum;
    }
    // The `$` may be left out within a sum. This call also drops blanks before a number, which
    // from_chars would not skip.
    Take('$');
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
      return scope.Get(TakeName(text, scope), where).AsNumber();
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) Fail();
    text.remove_prefix(end - text.data());
    return number;
  }

  [[noreturn]] void Fail() const { throw Mistake(where, "cannot work out this sum; write it like $(width / 2 + 1)"); }
};

/// "#rrggbb 40%" becomes "#rrggbb66".
void ApplyOpacity(std::string& text) {
  constexpr std::size_t kColorLength = 7;
  if (!Matches("#?????? *%", text)) return;
  // For "#rrggbb 40%" this cuts out "40", and 40 * 255 / 100 is 102, or 66 in hexadecimal. A share
  // outside 0 to 100 leaves the text as it was.
  const auto percent = engine::ParseNumber<double>(text.substr(kColorLength + 1, text.size() - kColorLength - 2));
  if (!percent || *percent < 0 || *percent > 100) return;
  text = fmt::format("{}{:02x}", text.substr(0, kColorLength), std::lround(*percent * 255 / 100));
}

}  // namespace

Node TextNode(std::string text, Location where) {
  return {.kind = Node::Kind::Scalar, .where = std::move(where), .text = std::move(text)};
}

Node NumberNode(double number, Location where) {
  // Adding zero turns a negative zero into a plain one.
  return TextNode(fmt::to_string(std::round(number * 1e4) / 1e4 + 0.0), std::move(where));
}

// The order decides what hides what: a name bound here, then an element of a list, then the outer
// scope. Thus a list `size` bound here hides a `size.x` bound further out.
const Node* Scope::Find(std::string_view name) const {
  if (const auto found = values_.find(name); found != values_.end()) return &found->second;
  if (name.ends_with(".x") || name.ends_with(".y")) {
    // This looks in the outer scopes as well, so the list may be bound further out. The last
    // letter then gives the index: x is 0, y is 1.
    const Node* list = Find(name.substr(0, name.size() - 2));
    if (list && list->items.size() >= 2) return &list->items[name.back() - 'x'];
  }
  return outer_ ? outer_->Find(name) : nullptr;
}

const Node& Scope::Get(std::string_view name, const Location& asked) const {
  if (const Node* value = Find(name)) return *value;
  std::vector<std::string> known;
  for (const Scope* scope = this; scope; scope = scope->outer_) {
    for (const auto& entry : scope->values_) known.push_back(entry.first);
  }
  throw Mistake(asked, fmt::format("'${}' is no parameter and no palette colour; {}", name, Suggest(name, known)));
}

Node Scope::Apply(const Node& node) const {
  Node applied = node.IsScalar() ? ApplyToText(node) : Node{.kind = node.kind, .where = node.where};
  // Set after the text is replaced, because ApplyToText may return a whole bound node with a key
  // of its own. A `$` in a key is not replaced.
  applied.key = node.key;
  for (const Node& item : node.items) applied.items.push_back(Apply(item));
  return applied;
}

// Values are added to the result and not to `rest`, so a `$` inside a value is not replaced in
// turn.
Node Scope::ApplyToText(const Node& node) const {
  Node applied = TextNode({}, node.where);
  for (std::string_view rest = node.text; !rest.empty();) {
    const char letter = rest[0];
    rest.remove_prefix(1);
    if (letter == '$' && rest.starts_with('(')) {
      // The bracket is still in `rest`, so Factor reads up to the matching one: "a$(1 + 2)b"
      // becomes "a3b".
      applied.text += NumberNode(Arithmetic{rest, *this, node.where}.Factor()).text;
    } else if (letter == '$' && !rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0]))) {
      const std::string_view name = TakeName(rest, *this);
      const Node& value = Get(name, node.where);
      // A mistake in a value is best mended where the value was given.
      if (!value.where.file.empty()) applied.where = value.where;
      // The added 1 is the `$`. The test holds only when the name fills the whole text, as a list
      // cannot be joined to other letters.
      if (name.size() + 1 == node.text.size() && !value.IsScalar()) return value;
      applied.text += value.AsText();
    } else {
      // "$$5" becomes "$5". A single `$` before anything but a letter or a bracket stays as it is.
      if (letter == '$' && rest.starts_with('$')) rest.remove_prefix(1);
      applied.text += letter;
    }
  }
  // Comes last, so that the colour may be a name: `$gold 40%` with gold as #ffcc00 gives
  // #ffcc0066.
  if (applied.text.starts_with('#')) ApplyOpacity(applied.text);
  return applied;
}

}  // namespace content
