// The commands that become rich-text tags: bold, italic, colour and inline icons.
#pragma once

#include "text-language/Command.h"

namespace loquex {

class LqFormatting : public LoquexCommand {
 public:
  bool RequiresClosure() const final { return true; }
  virtual std::string GetOpeningTag() const = 0;
  virtual std::string GetClosingTag() const = 0;
  /// How many characters the opening tag puts into the text.
  virtual int ShownCharacters() const { return 0; }

 protected:
  using LoquexCommand::LoquexCommand;
};

class LqfBold final : public LqFormatting {
 public:
  explicit LqfBold(Arguments arguments) : LqFormatting(arguments, 0, 0) {}
  std::string GetOpeningTag() const override { return "<b>"; }
  std::string GetClosingTag() const override { return "</b>"; }

 private:
  std::string_view ClassName() const override { return "LqfBold"; }
};

class LqfItalic final : public LqFormatting {
 public:
  explicit LqfItalic(Arguments arguments) : LqFormatting(arguments, 0, 0) {}
  std::string GetOpeningTag() const override { return "<i>"; }
  std::string GetClosingTag() const override { return "</i>"; }

 private:
  std::string_view ClassName() const override { return "LqfItalic"; }
};

class LqfColor final : public LqFormatting {
 public:
  LqfColor(Arguments arguments, bool ignoreColorTags);
  std::string GetOpeningTag() const override { return ignoreColorTags_ ? "" : "<color=" + hexCode_ + ">"; }
  std::string GetClosingTag() const override { return ignoreColorTags_ ? "" : "</color>"; }

  /// "#rrggbb" for a colour's name or code. Throws MalformedArgumentException with the given position.
  static std::string ParseToColorHexCode(std::string_view argument, int position);

 private:
  std::string_view ClassName() const override { return "LqfColor"; }
  bool Equals(const LoquexCommand& other) const override {
    return hexCode_ == static_cast<const LqfColor&>(other).hexCode_;
  }

  std::string hexCode_;
  bool ignoreColorTags_;
};

/// Keeps its colour when coloured text is off. An unknown icon is reported on the standard error stream and shows the
/// first glyph of the keyboard's sheet.
class LqfIcon final : public LqFormatting {
 public:
  explicit LqfIcon(Arguments arguments);
  std::string GetOpeningTag() const override;
  std::string GetClosingTag() const override { return ""; }
  /// The icon's glyph.
  int ShownCharacters() const override { return 1; }

  static std::string CreateLoquexStringWithAllIconCommandsInARow();

 private:
  std::string_view ClassName() const override { return "LqfIcon"; }
  bool Equals(const LoquexCommand& other) const override {
    const auto& icon = static_cast<const LqfIcon&>(other);
    return iconIndex_ == icon.iconIndex_ && hexColor_ == icon.hexColor_;
  }

  std::string_view spriteSheetName_;
  int iconIndex_ = 0;
  std::string hexColor_;
};

}  // namespace loquex
