/*
 * Runs the catalogue against a local HTTP server that offers a manifest and a bundle. Tests put an
 * older or newer bundle beside the program or in the data folder, choose what the server answers,
 * open the catalogue and step the world until an operation is done. What became of it is read from
 * the mounted content, the files on disk and the logged problems. The server answers on a thread
 * of its own, so its replies should be changed only between requests.
 */
#include "engine/assets/Catalogue.h"

#include <httplib.h>

#include <latch>
#include <thread>

#include "engine/core/Files.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A zip of one stored file. The reader does not verify checksums, so they are left zero.
std::string ZipOf(const std::string& name, const std::string& text) {
  // Writes the lowest byte first, as zip requires: 258 in two bytes becomes 2, 1.
  const auto number = [](std::size_t value, int bytes) {
    std::string little;
    for (int i = 0; i < bytes; ++i) little += static_cast<char>(value >> 8 * i);
    return little;
  };
  // The fields that a zip's local header and its directory entry have in common. The sizes before
  // and after compression are equal because the file is stored as it is.
  const std::string facts = number(10, 2) + std::string(12, '\0') + number(text.size(), 4) + number(text.size(), 4) +
                            number(name.size(), 2) + number(0, 2);
  const std::string entry = "PK\3\4" + facts + name + text;
  // The last four of the 14 zero bytes are the offset of the local header, which is right only
  // because the single entry begins the archive.
  const std::string listing = "PK\1\2" + number(10, 2) + facts + std::string(14, '\0') + name;
  // The closing record: one entry here and one in all, then the directory's size and its offset,
  // which is the length of the entry before it.
  return entry + listing + "PK\5\6" + number(0, 4) + number(1, 2) + number(1, 2) + number(listing.size(), 4) +
         number(entry.size(), 4) + number(0, 2);
}

class CatalogueTest : public WorldTest {
 protected:
  CatalogueTest() {
    WriteFileAtomically(program.path / kBootArchiveName, ZipOf("boot", "boot"));
    // The text is read at each request, so a test can replace the manifest after the server has
    // started.
    server.Get("/game/manifest.json",
               [this](auto&, httplib::Response& answer) { answer.set_content(manifest, "text/plain"); });
    server.Get("/game/bundle.zip", [this](auto&, httplib::Response& answer) { serveBundle(answer); });
    // Binding before listening makes the free port known in time for the address.
    url = fmt::format("http://127.0.0.1:{}/game", server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Listening ends only through this call. Without it the thread's destructor would wait for ever.
  ~CatalogueTest() override { server.stop(); }

  CatalogueOperation Finish(std::shared_ptr<const CatalogueOperation> operation) {
    while (!operation->isDone) Step();
    return *operation;
  }
  // Cut to four characters because the newer text is padded; "none" means that no mounted content
  // has the file.
  static std::string Version() { return Content::Current().Read("version").value_or("none").substr(0, 4); }

  const TemporaryFolder program;
  const std::filesystem::path downloaded = dataFolder.path / kBundleName;
  // The padding makes the newer bundle large enough to be sent in parts.
  const std::string older = ZipOf("version", "old."), newer = ZipOf("version", "new." + std::string(100'000, '.'));
  // Describes the newer bundle, which must therefore be declared before it.
  std::string manifest = Manifest::Of(newer).Text(), url;
  std::function<void(httplib::Response&)> serveBundle = [this](auto& answer) {
    answer.set_content(newer, "application/zip");
  };
  Catalogue& catalogue = Catalogue::Current();
  httplib::Server server;
  // Declared after the server so that it is destroyed, and so joined, before the server it uses.
  std::jthread serving;
};

TEST_F(CatalogueTest, ABundleBesideTheProgramNeedsNoDownload) {
  WriteFileAtomically(program.path / kBundleName, older);
  catalogue.Open(program.path, url);
  // The manifest describes another bundle, but the one beside the program is taken without
  // comparison.
  EXPECT_EQ(Finish(catalogue.GetDownloadSize()).size, 0);
  EXPECT_EQ(Version(), "old.");
}

TEST_F(CatalogueTest, WithoutAServerThereMustBeABundle) {
  EXPECT_THAT([&] { catalogue.Open(program.path); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("--content-url")));
  WriteFileAtomically(downloaded, older);
  catalogue.Open(program.path);
  EXPECT_EQ(Version(), "old.");
}

TEST_F(CatalogueTest, AnOutdatedBundleIsReplacedWithProgress) {
  std::latch sawProgress(1);
  serveBundle = [&](httplib::Response& answer) {
    answer.set_content_provider(newer.size(), "application/zip", [&](std::size_t offset, std::size_t left, auto& sink) {
      // The first call sends half. The next waits until the test has seen the progress, which
      // holds it near 0.5 and makes the bounds of 0.4 and 0.6 dependable.
      if (offset > 0) sawProgress.wait();
      return sink.write(newer.data() + offset, offset > 0 ? left : left / 2);
    });
  };
  WriteFileAtomically(downloaded, older);
  catalogue.Open(program.path, url);
  EXPECT_EQ(Finish(catalogue.GetDownloadSize()).size, newer.size());

  const auto download = catalogue.Download();
  while (download->progress < 0.4f && !download->isDone) Step();
  EXPECT_LT(download->progress, 0.6f);
  // While the download runs, the outdated bundle is not mounted either.
  EXPECT_EQ(Version(), "none");
  // Has to come before the wait for the end, or the server and the test would wait for each other.
  sawProgress.count_down();
  EXPECT_FALSE(Finish(download).failed);
  EXPECT_EQ(Version(), "new.");
  EXPECT_EQ(ReadWholeFile(downloaded), newer);
}

TEST_F(CatalogueTest, ACurrentBundleIsNotFetchedAgain) {
  WriteFileAtomically(downloaded, newer);
  // The trailing slash checks that an address written either way leads to the same files.
  catalogue.Open(program.path, url + '/');
  EXPECT_EQ(Finish(catalogue.GetDownloadSize()).size, 0);
  EXPECT_EQ(Version(), "new.");
}

TEST_F(CatalogueTest, AFailedDownloadLeavesTheEarlierBundleWhole) {
  // Each reply is paired with a part of the message it must log. The altered bundle keeps its
  // length, as one character is dropped and one added, so only its content can give it away.
  const std::pair<const char*, decltype(serveBundle)> kFailures[] = {
      {"HTTP response code", [](auto& answer) { answer.status = 404; }},
      {"partial file",
       [this](auto& answer) {
         answer.set_content_provider(newer.size(), "application/zip",
                                     [this](std::size_t offset, std::size_t, auto& sink) {
                                       // Sends 100 bytes and then refuses to go on, which breaks
                                       // the reply off before the promised length.
                                       return offset == 0 && sink.write(newer.data(), 100);
                                     });
       }},
      {"does not match", [this](auto& answer) { answer.set_content(newer.substr(1) + '!', "application/zip"); }},
      {"too large", [this](auto& answer) { answer.set_content(newer + newer, "application/zip"); }},
      {"protocol", [this](auto& answer) { answer.set_redirect("file://" + downloaded.string()); }},
  };
  WriteFileAtomically(downloaded, older);
  catalogue.Open(program.path, url);
  for (const auto& [message, failure] : kFailures) {
    serveBundle = failure;
    EXPECT_TRUE(Finish(catalogue.Download()).failed) << message;
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr(message)));
    EXPECT_EQ(ReadWholeFile(downloaded), older);
    // One entry means that only the earlier bundle is there and no partial download was left
    // beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(dataFolder.path)), 1);
  }
}

TEST_F(CatalogueTest, WithoutAManifestOnlyAnEarlierBundleServes) {
  catalogue.Open(program.path, url);
  // In turn: no JSON, JSON that is no object, a negative size and an enormous one.
  for (const char* text : {"<html>", "[]", R"({"size": -1, "sha256": ""})", R"({"size": 99999999999, "sha256": ""})"}) {
    manifest = text;
    EXPECT_TRUE(Finish(catalogue.GetDownloadSize()).failed);
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("is no manifest")));
  }
  // The last bad manifest is still being served, so success now comes from the earlier bundle
  // alone.
  WriteFileAtomically(downloaded, older);
  EXPECT_FALSE(Finish(catalogue.GetDownloadSize()).failed);
  EXPECT_EQ(Version(), "old.");
}

TEST_F(CatalogueTest, NoNameReachesOutsideABundle) {
  WriteFileAtomically(program.path / "secret", "secret");
  WriteFileAtomically(program.path / kBundleName, ZipOf("../secret", "planted"));
  catalogue.Open(program.path);
  // Neither the planted entry nor a file on disk may answer to this name.
  EXPECT_EQ(Content::Current().Read("../secret"), std::nullopt);
  // Joining a folder with an absolute path yields the absolute path alone, so such a name needs
  // refusing as well.
  EXPECT_EQ(Content::Current().Read((program.path / "secret").string()), std::nullopt);
}

}  // namespace
}  // namespace engine
