/*
 * Runs the statements of a picture and answers its canvas with the words and lamps found on the
 * way. Draw starts DrawNested, which binds the parameters, makes a canvas or draws the base
 * picture first, and then lets a Painter run the body. A stamp goes through DrawNested again with
 * a scope of its own, and its result is copied into the canvas of the caller. Variables and random
 * numbers belong to the Scope; fills take their seeds from it in the order they run, so a new
 * statement can change the random patterns of those after it.
 */
#include "pictures/Painter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "pictures/Figure.h"
#include "pictures/Materials.h"

namespace content::pictures {
namespace {

constexpr int kDeepestStamp = 24;
constexpr int kLargestPicture = 4096;
// Counted per loop, so nested loops can run more rounds than this together.
constexpr int kLongestLoop = 100000;

/// What each command takes, for the mistake of one that was given too few.
std::string_view UsageOf(std::string_view command) {
  // A command without an entry gets an empty answer, and the message then says "more".
  static const std::map<std::string_view, std::string_view> kUsages = {
      {"rect", "X Y W H PAINT..."},
      {"box", "X Y W H PAINT..."},
      {"oval", "X Y W H PAINT..."},
      {"fill", "PAINT..."},
      {"dot", "X Y [X Y...] PAINT"},
      {"line", "X Y X Y... PAINT"},
      {"poly", "X Y X Y X Y... PAINT"},
      {"wire", "X Y X Y SAG PAINT"},
      {"ridge", "X Y W H SPAN PAINT"},
      {"text", "X Y \"TEXT\" PAINT"},
      {"label", "X Y \"TEXT\" PAINT"},
      {"put", "[X Y [W [H]]]"},
      {"stand", "X Y [W [H]]"},
      {"figure", "X Y \"PERSON\""},
      {"recolour", "RAMP RAMP"},
      {"reflect", "X Y W H"},
      {"lamp", "X Y RADIUS COLOUR [STRENGTH]"},
      {"keep", "X Y W H"},
  };
  const auto found = kUsages.find(command);
  return found == kUsages.end() ? std::string_view() : found->second;
}

/// A command's arguments, evaluated.
struct Call {
  std::vector<Value> values;
  Variables options;
  /// "rect", or for a stamp "put window", with what the stamp takes besides.
  std::string command, takes;

  // Reading through here is what checks the number of arguments: nothing counts them beforehand,
  // so a missing one throws when it is first used.
  const Value& operator[](size_t index) const {
    if (index >= values.size()) {
      // For "put window" the usage is that of "put"; without a space the whole command is looked
      // up.
      const std::string_view usage = UsageOf(command.substr(0, command.find(' ')));
      throw PictureError(fmt::format("an argument is missing: '{}' takes {}{}, and was given {}", command,
                                     usage.empty() ? "more" : usage, takes, values.size()));
    }
    return values[index];
  }
  int Whole(size_t index) const { return (*this)[index].Whole(); }
  /// Takes the option, so that those left over can be reported or passed on.
  Value Take(const std::string& key, Value otherwise) {
    auto node = options.extract(key);
    return node ? node.mapped() : otherwise;
  }
  // The index of the first colour or material, or the number of values if there is none. What
  // stands before it is taken as coordinates.
  size_t FirstPaint() const {
    return std::ranges::find_if(values, [](const Value& v) { return v.As<Pixel>() || v.As<Material>(); }) -
           values.begin();
  }
  std::vector<Point> Points() const {
    std::vector<Point> points;
    // The 1 makes the loop read a first pair even when nothing was given, so that the missing
    // argument is reported instead of an empty list returned.
    for (size_t i = 0; i < std::max<size_t>(FirstPaint(), 1); i += 2) points.push_back({Whole(i), Whole(i + 1)});
    return points;
  }
};

// Declared ahead because Painter calls it for stamps and it creates a Painter in turn.
Drawing DrawNested(const Library& library, const Picture& picture, Variables arguments, uint32_t seed,
                   const Variables* shared, int depth);

// Holds references to what DrawNested owns, so it must not outlive that call. `canvas` is the
// canvas inside `drawing`: assigning to it replaces the picture being drawn.
class Painter {
 public:
  Painter(const Library& library, const Picture& picture, Scope& scope, Drawing& drawing, int depth)
      : library(library), picture(picture), scope(scope), drawing(drawing), canvas(drawing.canvas), depth(depth) {}

  void Run(const std::vector<Statement>& block) {
    // Whether the latest `if` chain has found its branch. It starts true, so an `else` without an
    // `if` before it is skipped.
    bool taken = true;
    for (const Statement& statement : block) {
      try {
        // An `else` with an argument acts as "else if". Once a branch was taken, `taken` stays
        // true and the remaining `else` lines are passed over.
        if (statement.command == "if" || (statement.command == "else" && !taken)) {
          taken = statement.arguments.empty() || statement.arguments[0](scope).IsTrue();
          if (taken) Run(statement.body);
        } else if (statement.command != "else") {
          Run(statement);
        }
      } catch (const PictureError& error) {
        // An error inside nested bodies comes through here once per enclosing block, the innermost
        // first.
        throw error.At(picture.file, statement.line);
      }
    }
  }

 private:
  void Run(const Statement& statement) {
    const std::string& command = statement.command;
    if (command == "let") {
      // Assigned one at a time, so in `let a=2 b=a` b is 2. Blocks have no scope of their own: the
      // value remains after the block ends.
      for (const auto& [name, value] : statement.options) scope.variables.insert_or_assign(name, value(scope));
      return;
    }
    // Must come before the arguments are evaluated below, since a loop evaluates its step anew in
    // each round.
    if (command == "for") return Loop(statement);
    Call call{.command = command};
    for (const Expression& argument : statement.arguments) call.values.push_back(argument(scope));
    for (const auto& [key, value] : statement.options) call.options.insert_or_assign(key, value(scope));

    // These return early because they have their own use for the options left over: a stamp gets
    // them as parameters and a grid as its colours.
    if (command == "put" || command == "stand") return Put(statement, call);
    if (command == "grid") return Grid(statement, call);
    if (command == "layer") {
      // The body draws on an empty canvas of the same size, so commands such as `outline` or
      // `recolour` work on the layer alone before it is stamped over what was there. Words and
      // lamps go straight to the drawing, as the coordinates are the same.
      Canvas below = std::exchange(canvas, Canvas(canvas.width, canvas.height));
      Run(statement.body);
      below.Stamp(canvas, 0, 0);
      canvas = std::move(below);
    } else if (command == "figure") {
      PutFigure(call);
    } else if (command == "outline") {
      canvas.Outline(call.values.empty() ? Pixel::Tone(-3) : call[0].Colour());
    } else if (command == "emboss") {
      canvas.Emboss();
    } else if (command == "mirror") {
      canvas.Stamp(canvas.Flipped(), 0, 0);
    } else if (command == "recolour") {
      Recolour(call[0].Colour(), call[1].Colour());
    } else if (command == "reflect") {
      Reflect(Shape::Rectangle(call.Whole(0), call.Whole(1), call.Whole(2), call.Whole(3)),
              call.Take("from", call[1]).Whole());
    } else if (command == "keep") {
      // Records the area among the words without drawing anything.
      AddWords({call.Whole(0), call.Whole(1), call.Whole(2), call.Whole(3)});
    } else if (command == "lamp") {
      drawing.lamps.push_back({{call.Whole(0), call.Whole(1)},
                               call.Whole(2),
                               call[3].Colour(),
                               call.values.size() > 4 ? call[4].Number() : 1});
    } else {
      Paint(command, call);
    }
    // The branches above have taken the options they know, so whatever is left is a mistake.
    if (!call.options.empty())
      throw PictureError(fmt::format("'{}' has no option '{}'", command, call.options.begin()->first));
  }

  void Paint(const std::string& command, Call& call) {
    // Comes first because it takes the options of the shape and reads its numbers, so a missing
    // number is reported before a missing colour.
    const Shape shape = ShapeOf(command, call);
    if (command == "text" || command == "label") AddWords({shape.left, shape.top, shape.width, shape.height});
    if (call.FirstPaint() == call.values.size()) throw PictureError(fmt::format("'{}' needs a colour", command));
    // Several paints go over the same shape in the order written, each with a seed of its own.
    for (size_t i = call.FirstPaint(); i < call.values.size(); ++i) {
      // Only the first paint of a box is bevelled; the later ones lie over it as they are.
      const Value paint = command == "box" && i == call.FirstPaint() ? Bevelled(call[i]) : call[i];
      Fill(canvas, shape, paint.Paint(), NextSeed());
    }
  }

  static Value Bevelled(const Value& paint) { return *MakeMaterial("bevel", {&paint, 1}); }

  Shape ShapeOf(const std::string& command, Call& call) {
    const auto n = [&](size_t index) { return call.Whole(index); };
    if (command == "fill") return Shape::Rectangle(0, 0, canvas.width, canvas.height, call.Take("r", 0).Whole());
    if (command == "rect" || command == "box")
      return Shape::Rectangle(n(0), n(1), n(2), n(3), call.Take("r", 0).Whole());
    if (command == "oval") return Shape::Oval(n(0), n(1), n(2), n(3));
    if (command == "line") return Shape::Line(call.Points(), call.Take("t", 1).Whole());
    if (command == "poly") return Shape::Polygon(call.Points());
    if (command == "wire") return Shape::Wire({n(0), n(1)}, {n(2), n(3)}, n(4));
    if (command == "ridge") return Shape::Ridge(n(0), n(1), n(2), n(3), n(4), NextSeed());
    if (command == "dot") {
      const std::vector<Point> points = call.Points();
      // Used only for its bounds; the pixels between the points stay uncovered.
      const Shape bounds = Shape::Line(points);
      Shape dots(bounds.left, bounds.top, bounds.width, bounds.height);
      for (Point point : points) dots.Cover(point.x - dots.left, point.y - dots.top);
      return dots;
    }
    if (command == "text" || command == "label") {
      Shape text = Shape::Text(n(0), n(1), call[2].Text(), std::max(1, call.Take("size", 1).Whole()),
                               call.Take("down", 0).IsTrue());
      // Centres the label on X: one 20 pixels wide moves 10 to the left. Paint reads the shape
      // afterwards, so the recorded words move too.
      if (command == "label") text.left -= text.width / 2;
      return text;
    }
    // Run sends every command it does not know to Paint, so a misspelt one ends up here.
    throw PictureError(
        fmt::format("there is no command '{}'; to stamp a picture write 'put {} X Y'", command, command));
  }

  void Loop(const Statement& statement) {
    const auto& arguments = statement.arguments;
    if (arguments.empty()) throw PictureError("write 'for i COUNT' or 'for x FROM TO STEP'");
    // `for i 4` gives 0, 1, 2, 3 and `for x 0 10 4` gives 0, 4, 8. The end is left out, and is
    // evaluated once, as is the start.
    const bool counted = arguments.size() == 1;
    const double start = counted ? 0 : arguments[0](scope).Number();
    const double end = arguments[counted ? 0 : 1](scope).Number();
    int rounds = 0;
    for (double value = start; value < end;) {
      if (++rounds > kLongestLoop) throw PictureError("this loop does not end; its step must be above 0");
      // Set from the loop's own count in each round, so a `let` in the body that changes the
      // variable does not change the number of rounds.
      scope.variables.insert_or_assign(statement.subject, value);
      Run(statement.body);
      // The step is evaluated afresh, so it can be random or the width of what was just drawn.
      value += arguments.size() > 2 ? arguments[2](scope).Number() : 1;
    }
  }

  void Put(const Statement& statement, Call& call) {
    // A subject in brackets is an expression whose text names the picture, so the choice can
    // depend on variables.
    const bool computed = statement.subject.starts_with('(');
    const std::string name = computed ? ParseExpression(statement.subject)(scope).Text() : statement.subject;
    const Picture& stamped = library.Find(name, picture.sheet);
    // A picture of this file that is named like one of the kit hides that one here. A put that fails on it was most
    // likely written for the kit's, before the new one came: the mistake is the new one's name.
    const Picture* hidden = library.FindInKit(name);
    // Nothing is hidden if the kit has no such picture or if the search itself ended at the kit's.
    if (!hidden || hidden == &stamped) return PutFound(statement, call, name, stamped);
    try {
      PutFound(statement, call, name, stamped);
    } catch (const PictureError& error) {
      throw PictureError(fmt::format("this '{}' hides the kit's ({}:{}) in this file, and the put at line {} fails on "
                                     "it: {}; rename this one",
                                     name, hidden->file, hidden->source.line, statement.line, error.what()),
                         stamped.file, stamped.source.line);
    }
  }

  void PutFound(const Statement& statement, Call& call, const std::string& name, const Picture& stamped) {
    call.command = fmt::format("{} {}", statement.command, name);
    call.takes = TakesOf(stamped);
    // Taken out here so that they are not passed on: the stamped picture does not see these four
    // as parameters.
    const bool flip = call.Take("flip", 0).IsTrue();
    const int turn = call.Take("turn", 0).Whole();
    const int tone = call.Take("tone", 0).Whole();
    const Value tint = call.Take("tint", 0);
    // `emplace` keeps an `f` that was written on the line; otherwise the stamp shows the same
    // frame as the picture around it. An explicit `w` or `h` likewise wins over the third and
    // fourth argument.
    call.options.emplace("f", scope.variables.at("f"));
    if (call.values.size() > 2) call.options.emplace("w", call[2]);
    if (call.values.size() > 3) call.options.emplace("h", call[3]);
    Drawing stamp = DrawNested(library, stamped, std::move(call.options), NextSeed(), scope.shared, depth + 1);

    for (Pixel& pixel : stamp.canvas.pixels) {
      if (!pixel.IsColour()) continue;
      // Tint comes before tone, so the tone shifts the new colour. Pixels that glow keep their
      // step.
      if (tint.IsTrue()) pixel = tint.Colour();
      if (!pixel.glows) pixel = pixel + tone;
    }
    const Canvas image = (flip ? stamp.canvas.Flipped() : stamp.canvas).Turned(turn);
    Point corner = call.values.empty() ? Point{} : Point{call.Whole(0), call.Whole(1)};
    // X Y is the middle of the foot here, measured on the turned image: one of 10 by 16 at 50 40
    // gets its corner at 45 24.
    if (statement.command == "stand") corner = {corner.x - image.width / 2, corner.y - image.height};
    canvas.Stamp(image, corner.x, corner.y);
    for (const Words& words : stamp.words) {
      // Takes the size before the turn, because Moved repeats the flip and the turn in the same
      // order as the image above.
      const Words moved = words.Moved(stamp.canvas.width, stamp.canvas.height, flip, turn);
      AddWords({corner.x + moved.left, corner.y + moved.top, moved.width, moved.height});
    }
    for (Lamp lamp : stamp.lamps) {
      lamp.at = {corner.x + (flip ? image.width - lamp.at.x : lamp.at.x), corner.y + lamp.at.y};
      drawing.lamps.push_back(lamp);
    }
  }

  /// The options that a stamp declares, as ", and k=v...".
  static std::string TakesOf(const Picture& stamp) {
    std::vector<std::string> options;
    for (const auto& [key, value] : stamp.source.options) {
      if (key != "layer" && key != "order" && key != "pivot") options.push_back(key + "=");
    }
    return options.empty() ? "" : fmt::format(" and {}", fmt::join(options, " "));
  }

  void PutFigure(Call& call) {
    const std::vector<Clip> clips = ReadClips(library);
    const std::string name = call.Take("clip", std::string("idle")).Text();
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    if (clip == clips.end()) throw PictureError(fmt::format("there is no clip '{}'", name));
    const int ticks = static_cast<int>(clip->order.size());
    // The second remainder handles negative frames: with 4 ticks, -1 becomes 3.
    const int tick = (call.Take("f", scope.variables.at("f")).Whole() % ticks + ticks) % ticks;
    const Frame frame = Figure(library, call[2].Text()).Draw(clip->poses[clip->order[tick]]);
    const bool flip = call.Take("flip", 0).IsTrue();
    // Puts the figure's pivot at X. A flip mirrors the pivot as well: at 8 in a frame 20 wide, it
    // is then 12 from the left.
    canvas.Stamp(flip ? frame.canvas.Flipped() : frame.canvas,
                 call.Whole(0) - (flip ? frame.canvas.width - frame.pivot.x : frame.pivot.x),
                 call.Whole(1) - Figure::kPivotHeight - frame.pivot.y);
  }

  void Grid(const Statement& statement, Call& call) {
    // The position can be left out: with fewer than two values before the first colour, the grid
    // starts at the top left.
    const Point corner = call.FirstPaint() < 2 ? Point{} : Point{call.Whole(0), call.Whole(1)};
    if (call.FirstPaint() < call.values.size()) {
      const Pixel ramp = call[call.FirstPaint()].Colour();
      // A colour on the line defines the digits as steps of its ramp: 3 is the colour itself and 2
      // is one step below. A digit that the line sets itself keeps its own colour.
      for (int step = 0; step < kRampSteps; ++step) call.options.emplace(std::to_string(step), ramp + (step - 3));
    }
    for (int y = 0; const std::string& row : statement.rows) {
      for (int x = 0; const char key : row) {
        if (key != '.') {
          const auto paint = call.options.find(std::string(1, key));
          if (paint == call.options.end())
            throw PictureError(fmt::format("the grid uses '{0}'; add {0}=COLOUR to its line", key));
          canvas.Paint(corner.x + x, corner.y + y, paint->second.Colour());
        }
        ++x;
      }
      ++y;
    }
  }

  void Recolour(Pixel from, Pixel to) {
    for (Pixel& pixel : canvas.pixels) {
      if (!pixel.IsColour() || pixel.ramp != from.ramp) continue;
      pixel.ramp = to.ramp;
      // Shifts by the difference, which keeps the shading: from step 3 to step 5, a pixel at step
      // 2 becomes 4.
      pixel = pixel + (to.step - from.step);
    }
  }

  /// Wet ground: ripples of what glows above the line `from`, foreshortened.
  void Reflect(const Shape& area, int from) {
    constexpr int kForeshortening = 3;
    const auto mirror = [&](const Spot& s) {
      const int ripple = static_cast<int>(Hash(s.x / 9, s.y, s.seed) * 5) - 2;
      // Row 0 reads just above `from` and row 4 reads 12 rows higher. By default `from` is the top
      // of the area, so the rows read are not those being painted.
      const Pixel above = canvas.At(area.left + s.x + ripple, from - 1 - s.y * kForeshortening);
      // The limit rises from 0.3 at the top towards 0.7 at the foot, so the reflection breaks up
      // as it comes nearer.
      const bool wet = SmoothNoise(s.x / 7.0, s.y, s.seed) > 0.3 + 0.4 * s.y / area.height;
      return above.glows && above.step > 2 && wet && s.under.IsColour() ? above - (s.y * 2 < area.height ? 1 : 2)
                                                                        : Pixel{};
    };
    Fill(canvas, area, mirror, NextSeed());
  }

  /// A sign's words are often drawn twice, as a shadow and over it.
  void AddWords(const Words& words) {
    if (std::ranges::find(drawing.words, words) == drawing.words.end()) drawing.words.push_back(words);
  }

  uint32_t NextSeed() { return static_cast<uint32_t>(scope.Random() * UINT32_MAX); }

  const Library& library;
  const Picture& picture;
  Scope& scope;
  Drawing& drawing;
  Canvas& canvas;
  int depth;
};

Drawing DrawNested(const Library& library, const Picture& picture, Variables arguments, uint32_t seed,
                   const Variables* shared, int depth) {
  static const std::set<std::string, std::less<>> kAlwaysAllowed = {
      "w", "h", "f", "seed", "frames", "fps", "pivot", "slice", "layer", "order", "outdoors"};
  // Bases count as well as stamps, so a circle of either kind ends here.
  if (depth > kDeepestStamp) throw PictureError(fmt::format("'{}' is put inside itself", picture.Name()));
  const Statement& source = picture.source;
  Scope scope{library.palette, std::move(arguments), seed, shared};
  Variables& variables = scope.variables;
  // The stamps and figures in the body read `f` without checking that it exists.
  variables.emplace("f", 0);
  for (const auto& [key, value] : variables) {
    const bool declared = std::ranges::any_of(source.options, [&](const auto& option) { return option.first == key; });
    // A picture with a base skips this, because its parameters go on to the base, whose own call
    // checks them.
    if (picture.base.empty() && !declared && !kAlwaysAllowed.contains(key))
      throw PictureError(fmt::format("'{}' has no parameter '{}'", picture.Name(), key));
  }
  // The errors above concern the call and leave without this picture's place; those from here on
  // are given its file and line.
  try {
    if (variables.contains("seed")) scope.seed = variables.at("seed").Whole();
    // A value that was passed in wins, and its default is not evaluated. The others are added in
    // the order written, so one can use those before it.
    for (const auto& [key, value] : source.options)
      if (!variables.contains(key)) variables.emplace(key, value(scope));
    // Repeated for a seed that the picture declares itself, which is only known now.
    if (variables.contains("seed")) scope.seed = variables.at("seed").Whole();
    for (size_t i = 0; i < std::min<size_t>(source.arguments.size(), 2); ++i)
      variables.emplace(i == 0 ? "w" : "h", source.arguments[i](scope));

    Drawing drawing;
    if (!picture.base.empty()) {
      // `pic bench = bench` means the kit's.
      const Picture& base = library.Find(picture.base, picture.base == picture.Name() ? "" : picture.sheet);
      drawing = DrawNested(library, base, variables, scope.seed, scope.shared, depth + 1);
      // Gives the body the parameters of the base, with its defaults and its final size. They were
      // stored before the body of the base ran, so variables set there do not arrive.
      variables = drawing.parameters;
    } else {
      if (!variables.contains("w") || !variables.contains("h"))
        throw PictureError("give a width and a height after the name");
      const int width = variables.at("w").Whole(), height = variables.at("h").Whole();
      if (std::min(width, height) < 1 || std::max(width, height) > kLargestPicture)
        throw PictureError(
            fmt::format("a picture is 1 to {} pixels across, not {} by {}", kLargestPicture, width, height));
      // The body then sees the whole numbers that the canvas was made with.
      variables["w"] = width;
      variables["h"] = height;
      drawing = {Canvas(width, height), {}, {}, variables};
    }
    Painter(library, picture, scope, drawing, depth).Run(source.body);
    return drawing;
  } catch (const PictureError& error) {
    throw error.At(picture.file, source.line);
  }
}

}  // namespace

Words Words::Moved(int canvasWidth, int canvasHeight, bool flip, int quarters) const {
  Words moved = *this;
  if (flip) moved.left = canvasWidth - left - width;
  // Brings the number of quarters into 0 to 3, so -1 turns three times.
  for (int turn = 0; turn < (quarters % 4 + 4) % 4; ++turn) {
    // One quarter clockwise: on a canvas of 20 by 10, words at 2 3 of size 6 by 2 move to 5 2 with
    // size 2 by 6. The canvas sides are swapped because the next quarter starts from the turned
    // canvas.
    moved = {canvasHeight - moved.top - moved.height, moved.left, moved.height, moved.width};
    std::swap(canvasWidth, canvasHeight);
  }
  return moved;
}

std::array<double, 3> LightAt(Point pixel, const std::vector<Lamp>& lamps, const Palette& palette) {
  std::array<double, 3> light{};
  for (const Lamp& lamp : lamps) {
    // Passes over lamps too far to the side before the costlier distance, and also those of radius
    // 0, by which the next line would divide.
    if (std::abs(pixel.x - lamp.at.x) >= lamp.radius) continue;
    const double reach = std::max(0.0, 1 - std::hypot(pixel.x - lamp.at.x, pixel.y - lamp.at.y) / lamp.radius);
    const Rgba colour = palette.ToRgba(lamp.colour);
    // The square makes light fall off quickly: halfway to the radius a quarter is left. Lamps add
    // up, and the sum is not limited to 1.
    for (int i = 0; i < 3; ++i) light[i] += reach * reach * lamp.strength * colour[i] / 255;
  }
  return light;
}

Drawing Draw(const Library& library, const Picture& picture, const Variables& arguments, const Variables* shared) {
  // Seeding from the name gives a picture the same starting seed each time; a `seed` argument or
  // option replaces it.
  return DrawNested(library, picture, arguments, SeedOf(picture.Name()), shared, 0);
}

}  // namespace content::pictures
