// What the browser test asks the running page: scene, object positions, the solver's drags, sound, frame costs.
// The test then touches those points through the browser, so every input takes the player's path.
#include <emscripten.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ball_run_level.h"
#include "app/harness.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "flow/prefs.h"
#include "platform/audio/audio.h"
#include "platform/services/os.h"
#include "puzzle/board.h"
#include "platform/ui/image.h"
#include "platform/ui/resources.h"
#include "platform/ui/text.h"
#include "puzzle/rules/daily/daily_puzzle.h"
#include "puzzle/rules/level_code.h"
#include "puzzle/rules/solver.h"
#include "support/screen_fader.h"
#include "support/toast.h"
#include "web_probe.h"

namespace {

app::App* probed = nullptr;
std::vector<double> frameMs;  // since the last "frames" query
constexpr size_t kFramesKept = 1000;

nlohmann::json ScreenPoint(tp::Vec2 canvas) {
  tp::Vec2 screen = tp::Camera::main().CanvasToScreen(canvas);
  return {{"x", screen.x}, {"y", screen.y}};
}

tp::GameObject* FindActiveNamed(tp::GameObject* root, const std::string& name) {
  if (!root || !root->activeInHierarchy()) return nullptr;
  if (root->name() == name) return root;
  for (const auto& child : root->children())
    if (tp::GameObject* found = FindActiveNamed(child.get(), name)) return found;
  return nullptr;
}

// The solver's moves for the board as it stands, as screen drags from tile centre to cell centre.
nlohmann::json Plan() {
  Board* board = Board::instance.get();
  if (!board || !board->loaded() || board->slideInProgress()) return nullptr;
  rules::SolveResult plan = rules::Solve(board->CurrentState());
  if (!plan.solved()) return nullptr;
  nlohmann::json drags = nlohmann::json::array();
  if (plan.moveList.empty()) return drags;
  // Later moves start where earlier ones left a tile, so only the first has a tile there now; every tile shares
  // the board's frame.
  Tile* first = board->GetTile(plan.moveList.front().from.ToVec3());
  if (!first) return nullptr;
  const tp::Affine frame = first->gameObject()->parent()->WorldMatrix();
  for (const rules::Move& move : plan.moveList)
    drags.push_back({{"from", ScreenPoint(frame.Apply(board->CellCentre(move.from.ToVec3()).xy()))},
                     {"to", ScreenPoint(frame.Apply(board->CellCentre(move.to.ToVec3()).xy()))}});
  return drags;
}

// An object by its path from the active scene's root, else from the persistent objects, as the harness finds it.
tp::GameObject* FindPath(const std::string& path) {
  if (tp::GameObject* root = probed->engine().scenes().activeRoot())
    if (tp::GameObject* o = root->Find(path)) return o;
  return probed->engine().persistentRoot().Find(path);
}

// Asking changes nothing in the game, except where the query says so (bench:, network:).
nlohmann::json Answer(const std::string& query) {
  if (!probed) return nullptr;
  if (query == "scene") return probed->engine().scenes().activeSceneIndex();
  // The scene, once touches reach it (no fade covers it).
  if (query == "touchable") {
    const ScreenFader* fader = ScreenFader::instance.get();
    if (fader && fader->blocker && fader->blocker->isActiveAndEnabled()) return nullptr;
    return probed->engine().scenes().activeSceneIndex();
  }
  if (query == "plan") return Plan();
  if (query.rfind("at:", 0) == 0) {
    tp::GameObject* object = FindPath(query.substr(3));
    if (!object || !object->activeInHierarchy()) return nullptr;
    return ScreenPoint(app::Harness::CentreOf(*object));
  }
  if (query.rfind("named:", 0) == 0) {
    // The scene first, then what lives across scenes (the framework's pop-ups).
    tp::GameObject* object = FindActiveNamed(probed->engine().scenes().activeRoot(), query.substr(6));
    if (!object) object = FindActiveNamed(&probed->engine().persistentRoot(), query.substr(6));
    if (!object) return nullptr;
    return ScreenPoint(app::Harness::CentreOf(*object));
  }
  if (query == "toast") {
    Toast* toast = Toast::instance.get();
    if (!toast || !toast->isShowing || !toast->messageTransform) return nullptr;
    auto* text = toast->messageTransform->GetComponent<tp::Text>();
    return text ? nlohmann::json(text->text()) : nlohmann::json(nullptr);
  }
  if (query == "audio")
    return {{"open", tp::Audio::DeviceOpen()},
            {"playing", tp::Audio::PlayingCount()},
            {"paused", tp::Audio::Paused()}};
  if (query == "frames") return std::exchange(frameMs, {});
  if (query == "density") return tp::Resources::artDensity();
  if (query == "bench:ball") {
    app::PrepareBallRunLevel();  // the frame-cost benchmark's level, the one Play opens
    return true;
  }
  // The page's game finds no network interface, so it loads no ads; the test turns the network on to play them.
  if (query == "network:on" || query == "network:off") {
    tp::services::Os::SetNetworkOverride(query == "network:on");
    return true;
  }
  if (query.rfind("unlocked:", 0) == 0) return Prefs::GetUnlockedLevel(query.substr(9), 0);
  // The daily puzzle of a date as this build makes it, to compare with the desktop's (tests/data).
  if (query.rfind("daily:", 0) == 0) {
    const auto date = rules::ParseDate(query.substr(6));
    const auto puzzle = date ? rules::MakeDailyPuzzle(*date) : std::nullopt;
    if (!puzzle) return nullptr;
    return {{"fingerprint", rules::BoardFingerprint(puzzle->level)},
            {"target", puzzle->level.targetMove},
            {"code", rules::EncodeLevel(puzzle->level).value()}};
  }
  if (query == "target") return Board::instance && Board::instance->loaded() ? nlohmann::json(Board::instance->targetMove()) : nullptr;
  return nullptr;
}

}  // namespace

void SetProbedApp(app::App* app) { probed = app; }

void RecordFrameMs(double ms) {
  if (frameMs.size() < kFramesKept) frameMs.push_back(ms);
}

// The answer as JSON text ("null" when there is none); valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tilepath_web_probe(const char* query) {
  static std::string text;
  text = Answer(query ? query : "").dump();
  return text.c_str();
}
