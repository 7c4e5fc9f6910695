/*
 * Checks the loading scene from both ends: a whole launch that fetches its content from a local
 * HTTP server, and the loader component alone without its table of texts. The launch tests share a
 * fixture that serves a manifest and a bundle, steps the game until the log shows how the download
 * went, and collects the status line frame by frame.
 */
#include <httplib.h>

#include <thread>

#include "app/Application.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Files.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Text.h"
#include "persistence/SavegameTest.h"
#include "scenes/Loaders.h"
#include "support/WorldTest.h"

namespace sorvane {
namespace {

/// A game that has only its boot archive, and a server for the rest.
class FirstLaunch : public testing::Test {
 protected:
  FirstLaunch() {
    std::filesystem::copy(built / kBootArchiveName, program.path);
    // The handlers read the members when a request comes, so a test may still change the bundle
    // before it calls Launch.
    server.Get("/manifest.json", [this](auto&, auto& answer) { answer.set_content(manifest, "text/plain"); });
    server.Get("/bundle.zip", [this](auto&, auto& answer) { answer.set_content(bundle, "application/zip"); });
    // Binding comes before listening because the system picks the port and the address must be
    // known by Launch.
    url = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Stopping makes listen_after_bind return. Without it the jthread, which is destroyed first as
  // the last member, would wait for its thread for ever.
  ~FirstLaunch() override { server.stop(); }

  /// The scene in which the launch comes to rest.
  std::string Launch() {
    Application game({.dataDirectory = data.path, .contentUrl = url}, {.programFolder = program.path});
    HeadlessHost host;
    const Tracked listener;
    bool settled = false;
    Log::OnEveryLine.Subscribe(&listener, [&](LogLevel, std::string_view line) {
      // Either outcome ends the wait: the move to the next scene or the failed download.
      settled |= line.starts_with("Next Scene") || line == "Error while downloading!";
    });
    game.Start();
    while (!settled) {
      host.Step();
      if (const auto status = FindObject("Status")) statusLines.push_back(status->Get<Text>()->text);
    }
    // Five more seconds let the requested scene load, or show that the error stays.
    host.Step(5 * kFramesPerSecond);
    return Scenes::Current().ActiveName();
  }

  const std::filesystem::path built = SORVANE_BUILD_DIR "/fixture-bundle";
  const TemporaryFolder program, data;
  std::string bundle = ReadWholeFile(built / kBundleName);
  // Made from the whole bundle, which must therefore be declared above it. Shortening the bundle
  // later does not change it.
  const std::string manifest = Manifest::Of(bundle).Text();
  std::string url;
  std::vector<std::string> statusLines;
  httplib::Server server;
  std::jthread serving;
};

TEST_F(FirstLaunch, FetchesTheContentAndSaysHowMuchItIs) {
  EXPECT_EQ(Launch(), "Profile Selection");
  // The shift rounds down to whole units of 1048576 bytes: 3500000 bytes are expected as "3 MB".
  EXPECT_THAT(statusLines, testing::Contains(testing::HasSubstr(fmt::format("{} MB", bundle.size() >> 20))));
}

TEST_F(FirstLaunch, StaysOnAnErrorLineIfTheDownloadFails) {
  // The manifest still describes the full bundle, so the 1000 bytes served no longer agree with
  // it.
  bundle.resize(1000);
  EXPECT_EQ(Launch(), "DataLoader");
  EXPECT_THAT(statusLines.back(), testing::HasSubstr("failed"));
}

/// The loader in a game that lacks the little table of texts shown before the localization exists.
using LoaderWithoutItsTexts = SavegameTest;

TEST_F(LoaderWithoutItsTexts, KeepsTheSceneTextAndReadsTheSavegamesAllTheSame) {
  PutOnDisk(Sample("two-slots.bin"));
  bool read = false;
  ConsoleSupport::OnDataLoaded.Subscribe(&log, [&](bool) { read = true; });
  Object& canvas = Object::Create("Canvas");
  const auto status = Object::Create("Status", &canvas).Add<Text>();
  status->text = "Loading";
  const auto loader = canvas.Add<DataLoader>();
  *loader->FindField<Ref<Text>>("continueMessage") = status;
  Step(2);
  EXPECT_TRUE(read);

  // These calls have no text to put up here, so the status has to keep the word it was given
  // above.
  loader->SetDownloadPercent(12, "50");
  loader->SetDownloadError();
  loader->LoadingPleaseWait();
  EXPECT_EQ(status->text, "Loading");
}

}  // namespace
}  // namespace sorvane
