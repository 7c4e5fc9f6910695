// A person as the jointed figure shows them. Heads, trunks and props are pictures of the sheet "people/parts", drawn
// with the person's description; the limbs between them are drawn here.
#pragma once

#include "pictures/Pose.h"
#include "pictures/Sheet.h"

namespace content::pictures {

class Figure {
 public:
  static constexpr int kPivotHeight = 16;

  /// `person` names a `person` declaration.
  Figure(const Library& library, const std::string& person);

  Frame Draw(const Pose& pose);
  /// "CLIP.0", "CLIP.1" and so on.
  std::vector<Frame> Draw(const Clip& clip);
  /// "PERSON.EMOTION" for each of the person's `faces`.
  std::vector<Frame> Portraits() const;

 private:
  const Canvas& Part(const std::string& name);
  Pixel Colour(const std::string& key) const { return look.at(key).Colour(); }
  void DrawLeg(Canvas& canvas, const Pose& pose, Joint hip, Joint foot, int tone) const;
  void DrawSkirt(Canvas& canvas, const Pose& pose, Joint hip) const;
  void DrawArm(Canvas& canvas, Joint shoulder, Joint hand, double bend, int tone) const;

  const Library& library;
  std::string name;
  Variables look;
  double size, girth;
  std::map<std::string, Canvas> parts;
  std::vector<std::pair<Pose, Frame>> drawn;
};

}  // namespace content::pictures
