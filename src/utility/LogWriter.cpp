/*
 * Adds a dated line to a text log when the accepted instance is created and metrics are switched
 * on.
 */
#include "utility/LogWriter.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/host/Platform.h"
#include "scenes/TestingVariables.h"

namespace sorvane {

void LogWriter::OnInstanceCreated() {
  if (TestingVariables::Current().bCollectMetrics) CreateLog();
}

void LogWriter::CreateLog() {
  const auto path = Platform::DataDirectory() / "Log.txt";
  // The old text is read in full because the write below replaces the file; a first run starts
  // from a heading.
  const std::string earlier = std::filesystem::exists(path) ? ReadWholeFile(path) : "Log \n \n";
  WriteFileAtomically(path, earlier + Format("Login date: {0:G}\n", DateTime::Now()));
}

}  // namespace sorvane
