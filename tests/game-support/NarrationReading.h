// Follows the narration's strip frame by frame, as a player reads it: how long each line stood whole on the screen.
#pragma once

#include "Game.h"

namespace sorvane {

class NarrationReading {
 public:
  struct Line {
    /// Its characters in the narration's, with the space or line feed that ends it.
    std::size_t begin = 0, end = 0;
    /// While it stood whole and opaque, with nothing drawn over it.
    double seconds = 0;
    /// Its characters without the blanks that end it.
    std::u32string_view Words(const std::u32string& characters) const;
    /// At the pace at which a player reads.
    double SecondsToRead(const std::u32string& characters) const;
  };

  struct Narration {
    /// Where it was told.
    std::string place;
    /// The text without its tags, as `Text::ShownLines` counts it.
    std::u32string characters;
    std::vector<Line> lines;
    /// The lines that have characters, but did not stand long enough to be read.
    std::vector<std::string> Unread() const;
  };

  /// Counts a frame of that many seconds, with whatever the strip shows now.
  void Watch(double seconds, std::string_view place = {});
  /// Whether the words stood in a narration, each of their lines long enough to be read.
  bool WasRead(std::string_view words) const;
  /// Of every narration so far.
  std::vector<std::string> Unread() const;

  std::vector<Narration> narrations;

 private:
  /// The text that was last watched, with its markup; none once the strip has gone.
  std::string lastText_;
};

}  // namespace sorvane
