/*
 * Reads the picture sources into one shared library, then queues one job per sheet and one per
 * person; the jobs draw frames from it and pack them into a PNG and a JSON file. The library has
 * to be filled before the jobs run, as a sheet may draw on others. A picture error is reported
 * where it arises and the remaining work goes on. Scene templates leave the jobs as output files
 * in a folder of their own, which TakePictureTemplates parses and removes, so it must follow
 * CompilePictures.
 */
#include "pictures/PictureStage.h"

#include <fmt/format.h>

#include "pictures/Figure.h"
#include "pictures/Scenery.h"

namespace content {
namespace {

using namespace pictures;

constexpr std::string_view kFolder = "pictures", kSuffix = ".pic", kTemplatesFolder = "picture-templates/";

// The path without folder and suffix: pictures/kit/door.pic gives kit/door. The lengths of both
// are subtracted from the name's, so the name must have them.
std::string SheetOf(const Source& source) {
  return source.name.substr(kFolder.size() + 1, source.name.size() - kFolder.size() - 1 - kSuffix.size());
}

/// What fails is reported, and its name noted as failed so that its uses do not report it again as missing.
template <class Work>
void Reporting(Output& out, const Location& where, std::string_view failing, Work work) {
  try {
    work();
  } catch (const PictureError& error) {
    out.Error(error.line ? Location{error.file, error.line} : where, error.what());
    if (!failing.empty()) out.Fail(Made::Sprite, std::string(failing));
  }
}

/// The sources that a sheet may draw on: the palette, the kit, and whichever sheets those or it mention.
std::vector<const Source*> Inputs(const Source& source, const std::vector<const Source*>& all) {
  std::vector<const Source*> inputs{&source};
  // The list grows while it is walked, so sheets mentioned by an added sheet are found too. That
  // is why the loop goes by index: push_back may move the elements.
  for (size_t i = 0; i < inputs.size(); ++i) {
    for (const Source* other : all) {
      const std::string sheet = SheetOf(*other);
      if (std::ranges::count(inputs, other)) continue;
      // The mention is a plain text search, which may take in a sheet too many. That costs a
      // needless rebuild, whereas a sheet left out would let a stale result stand.
      if (sheet == "palette" || sheet.starts_with("kit/") || sheet.starts_with("people/") ||
          inputs[i]->text.find(sheet + "/") != std::string::npos)
        inputs.push_back(other);
    }
  }
  return inputs;
}

void AddSheet(Output& out, const std::string& name, std::span<const Frame> frames, const Palette& palette) {
  // A sheet that yields no frames, such as one without sprites, writes no files.
  if (frames.empty()) return;
  Atlas atlas = Pack(frames, palette);
  out.Add(fmt::format("sprites/{}.png", name), std::move(atlas.png));
  out.Add(fmt::format("sprites/{}.json", name), std::move(atlas.json));
}

void CompileSheet(const pictures::Library& library, const Source& source, Output& out) {
  const std::string sheet = SheetOf(source);
  std::vector<Frame> frames;
  std::string templates;
  for (const Picture* picture : library.sheets.at(sheet)) {
    if (!picture->IsSprite()) continue;
    // Each picture is reported on its own, so one that fails leaves its neighbours in the sheet.
    Reporting(out, source.At(), sheet + "/" + picture->Name(), [&] {
      pictures::Sprite sprite = DrawSprite(library, *picture);
      std::vector<Frame> glow = GlowOf(sprite, library.palette);
      // Must come before the frames are moved out below, as the template reads the first frame's
      // lamps and pivot.
      if (sprite.parameters.contains("layer")) templates += SceneryTemplate(sprite, !glow.empty(), library.palette);
      std::ranges::move(sprite.frames, std::back_inserter(frames));
      std::ranges::move(glow, std::back_inserter(frames));
    });
  }
  if (sheet == "portraits") {
    for (const Picture* person : library.Declared("person"))
      Reporting(out, source.At(), "portraits/" + person->Name(),
                [&] { std::ranges::move(Figure(library, person->Name()).Portraits(), std::back_inserter(frames)); });
  }
  AddSheet(out, sheet, frames, library.palette);
  if (!templates.empty()) out.Add(fmt::format("{}{}", kTemplatesFolder, sheet), templates);
}

void CompilePeople(Build& build, const std::shared_ptr<pictures::Library>& library) {
  const auto clips = std::make_shared<std::vector<pictures::Clip>>(ReadClips(*library));
  // Without clips there is nothing to animate, and front() below needs at least one declaration.
  if (clips->empty()) return;
  const Picture& first = *library->Declared("clip").front();
  for (const std::string graph : {"character", "player"}) {
    build.output.Add(fmt::format("data/{}.json", graph), fmt::format(R"({{"source":{:?},"fields":{}}})", first.file,
                                                                     AnimatorGraphJson(*clips, graph == "player")));
  }
  // The part of the key that the people share; each job adds the person's name to tell its result
  // from the others.
  const CacheKey inputs =
      CacheKey("pictures").Add(build.Sources("pictures/people")).Add(build.Sources(kFolder, "palette.pic"));
  for (const Picture* person : library->Declared("person")) {
    // The job runs after this function has returned, so it holds its own shares of the library and
    // the clips.
    build.Job(CacheKey(inputs).Add(person->Name()), [library, clips, person](Output& out) {
      Reporting(out, {person->file, person->source.line}, fmt::format("people/{}/*", person->Name()), [&] {
        Figure figure(*library, person->Name());
        std::vector<Frame> frames;
        for (const pictures::Clip& clip : *clips) std::ranges::move(figure.Draw(clip), std::back_inserter(frames));
        AddSheet(out, "people/" + person->Name(), frames, library->palette);
      });
    });
  }
}

}  // namespace

void CompilePictures(Build& build) {
  const auto library = std::make_shared<pictures::Library>();
  const std::vector<const Source*> sources = build.Sources(kFolder, kSuffix);
  for (const Source* source : sources) {
    Reporting(build.output, source->At(), SheetOf(*source) + "/*",
              [&] { library->Add(source->path, SheetOf(*source), source->text); });
  }

  for (const Source* source : sources) {
    // CompileSheet looks its sheet up with at(), so a source whose sheet is not in the library
    // gets no job.
    if (!library->sheets.contains(SheetOf(*source))) continue;
    build.Job(CacheKey("pictures").Add(Inputs(*source, sources)),
              [library, source](Output& out) { CompileSheet(*library, *source, out); });
  }
  Reporting(build.output, {}, "people/*", [&] { CompilePeople(build, library); });
  build.RunJobs();
}

std::vector<Node> TakePictureTemplates(Build& build) {
  std::vector<Node> templates;
  // The predicate does the work as well: it parses a template file before having it erased. The
  // file picture-templates/kit/door is parsed under the path content/pictures/kit/door.pic, the
  // source that it was made from.
  std::erase_if(build.output.files, [&](const auto& file) {
    if (!file.first.starts_with(kTemplatesFolder)) return false;
    const std::string path =
        fmt::format("content/{}/{}{}", kFolder, file.first.substr(kTemplatesFolder.size()), kSuffix);
    std::ranges::copy(ParseYaml({file.first, path, file.second}).items, std::back_inserter(templates));
    return true;
  });
  return templates;
}

}  // namespace content
