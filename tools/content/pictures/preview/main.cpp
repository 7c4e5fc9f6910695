// sorvane-picture: draws the pictures of one source file into an enlarged contact sheet, without building the game.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "pictures/ContactSheet.h"

int main(int count, char** arguments) {
  using namespace content::pictures;
  CLI::App app("Draws the pictures of one .pic file into an enlarged PNG.");
  std::string sheet, folder = "content/pictures", out = "picture.png";
  ContactSheetOptions options;
  app.add_option("sheet", sheet, "The file's path below the folder, without .pic")->required();
  app.add_option("names", options.names, "Only these pictures; NAME* for all that begin so");
  app.add_option("-o,--out", out, "The PNG to write");
  // The check runs only on a value that is given, so the default of the options need not lie in
  // this range.
  app.add_option("-z,--zoom", options.zoom, "Default: as large as fits the width")->check(CLI::Range(1, 32));
  app.add_option("--folder", folder, "Where the sources are")->check(CLI::ExistingDirectory);
  app.add_option("--ambient", options.ambient, "Light the pictures as a scene would: R G B, each from 0 to 1");
  app.add_flag("--stack", options.stacked, "Lay the pictures over each other, pivot on pivot");
  app.add_flag("--first", options.firstFrames, "Only the first frame of each");
  app.add_flag("--bare", options.bare, "No captions or margins");
  // Returns from main by itself for --help or for arguments that do not parse, so nothing below
  // runs then.
  CLI11_PARSE(app, count, arguments);

  // An error without a line belongs to no place in a source, so its message is printed alone.
  const auto report = [](const PictureError& error) {
    fmt::print(stderr, "{}{}\n", error.line ? fmt::format("{}:{}: ", error.file, error.line) : "", error.what());
  };
  try {
    Library library;
    // Mistakes in the sources are gathered instead of ending the run: the sheet is still drawn and
    // written, and only the exit code 1 tells that some were found.
    std::vector<PictureError> errors = library.AddFolder(folder);
    const Image image = DrawContactSheet(library, sheet, options, errors);
    std::ranges::for_each(errors, report);
    // The stream tests false if the file could not be opened or the write failed, and both end in
    // the handler below.
    if (!(std::ofstream(out, std::ios::binary) << image.Png())) throw PictureError("cannot write " + out);
    return errors.empty() ? 0 : 1;
  } catch (const PictureError& error) {
    report(error);
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
