// PlaybackImageSequence: loads a folder's frames and steps through them at `fps`.
#include "puzzle/playback_image_sequence.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/game_object.h"
#include "platform/ui/resources.h"

namespace puzzle {

std::vector<std::string> PlaybackImageSequence::FrameNames(const std::string& folderAndPrefix) {
  std::vector<std::string> names;
  // Splits at the last slash: "ui/star_anim_" gives folder "ui" and prefix "star_anim_". Without a
  // slash the whole text is the prefix, searched in the sprites folder itself.
  const auto slash = folderAndPrefix.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : folderAndPrefix.substr(0, slash);
  const std::string prefix = slash == std::string::npos ? folderAndPrefix : folderAndPrefix.substr(slash + 1);
  const std::filesystem::path dir = std::filesystem::path(tp::Resources::AssetsDir()) / "sprites" / folder;
  std::error_code ec;
  // Passing ec turns a folder that cannot be opened into an empty listing instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::filesystem::path& p = entry.path();
    if (p.extension() != ".png") continue;
    const std::string stem = p.stem().string();
    if (stem.rfind(prefix, 0) != 0) continue;
    names.push_back(folder.empty() ? stem : folder + "/" + stem);
  }
  // Directory order is unspecified, so the frames need sorting. The order is textual: "a_10" comes
  // before "a_2" unless numbers are zero-padded.
  std::sort(names.begin(), names.end());
  return names;
}

void PlaybackImageSequence::LoadFrames() {
  // Loading is tried once per component; a folderName changed later has no effect. Sprites set
  // beforehand take precedence over the folder.
  if (loadedFrames_) return;
  loadedFrames_ = true;
  if (!sprites.empty() || folderName.empty()) return;
  for (const std::string& name : FrameNames(folderName))
    if (auto sprite = tp::Resources::LoadSprite(name)) sprites.push_back(std::move(sprite));
}

void PlaybackImageSequence::OnEnable() {
  LoadFrames();
  if (playOnStart) {
    StopAllSequences();
    StartSequence(Run(startDelay));
  }
}

void PlaybackImageSequence::Play() {
  LoadFrames();
  StopAllSequences();
  StartSequence(Run(0));
}

void PlaybackImageSequence::Stop() {
  StopAllSequences();
  // A run that still resumes finds its id outdated and ends before showing another frame.
  ++runId_;
  playing_ = false;
}

tp::Sequence PlaybackImageSequence::Run(float delay) {
  const int id = ++runId_;
  if (delay > 0) co_await tp::Wait(delay);
  playing_ = true;
  // The check for empty sprites at the loop's end matters: without frames nothing in the body
  // waits, and a looping run would spin forever.
  do {
    for (size_t i = 0; i < sprites.size(); ++i) {
      if (id != runId_) co_return;
      if (tp::Image* img = image.get()) {
        img->SetSprite(sprites[i]);
        img->SetNativeSize();
      }
      // Read anew for every frame, so a change of speed shows at once.
      co_await tp::Wait(fps > 0 ? 1.0 / fps : 0);
    }
  } while (loop && !sprites.empty() && id == runId_);
  // Only the latest run may clear the flag, otherwise an outdated one would mark its successor as
  // stopped.
  if (id == runId_) playing_ = false;
}

}  // namespace puzzle
