/*
 * Gathers news titles, hands the whole batch to the news panel when used, and closes a frame later
 * if nothing new has come in.
 */
#include "world/NewsOMat.h"

#include "communicator/NewsPanel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "ui/MainCanvas.h"

namespace sorvane {

void NewsOMat::AddNews(std::string strNewsTitle) {
  Get<Animator>()->SetTrigger("newsadded");
  liNewsPacket.push_back(std::move(strNewsTitle));
  SetUsable(true);
}

void NewsOMat::ActivateInteractable() {
  Get<Animator>()->SetTrigger("activate");
  const auto newsOverview = MainCanvas::Instance()->object.GetInChildren<NewsPanel>(Search::IncludeInactive);
  // The packet is emptied before the loop, so a title added meanwhile goes into the next batch.
  for (const auto& news : std::exchange(liNewsPacket, {})) newsOverview->addNewNews(news);
  Get<AudioSource>()->Play();
  StartRoutine(CloseIfEmpty());
}

Routine NewsOMat::CloseIfEmpty() {
  co_await NextFrame();
  SetUsable(!liNewsPacket.empty());
}

}  // namespace sorvane
