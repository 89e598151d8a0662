// Level generator: random route, decoys and Fixed tiles around it, a breadth-first search outward from that
// solved board, then a climb in proven optimal distance.
#include "puzzle/rules/generator.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_set>

#include "puzzle/rules/board_state.h"
#include "puzzle/rules/seeded_random.h"
#include "puzzle/rules/solver.h"

namespace rules {

namespace {

using Random = SeededRandom;

constexpr TilePath kDirs[4] = {TilePath::Up, TilePath::Down, TilePath::Left, TilePath::Right};

std::vector<TilePath> PieceAt(int i) {
  const auto& p = kTwoOpeningPieces[static_cast<std::size_t>(i)];
  return {p[0], p[1]};
}


// The solver proves each step of the climb. A position it cannot settle within twice the level's proof
// budget (and never past this many arrangements) would be too slow to check in the shipped set, so it
// is passed over.
constexpr std::size_t kJudgeStates = 120'000;
// Arrangements the outward search from a solved board stores before it picks where to climb from.
constexpr std::size_t kOutwardStates = 4'000;
// Positions of the outward search's farthest layers that are solved to find the climb's starting point.
constexpr int kOutwardTries = 6;

template <typename T>
void Shuffle(std::vector<T>& v, Random& rng) {
  for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(rng.Below(static_cast<int>(i)))]);
}

std::vector<Cell> AllCells(int size) {
  std::vector<Cell> cells;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) cells.push_back({x, y});
  }
  return cells;
}

bool IsStraight(const TileP& t) { return t.paths.size() == 2 && IsOpposite(t.paths[0], t.paths[1]); }

// A self-avoiding walk of `length` cells; straight routes only when asked.
std::optional<std::vector<Cell>> RandomRoute(int size, int length, bool straight, Random& rng) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    std::vector<Cell> route{{rng.Below(size), rng.Below(size)}};
    const TilePath line = kDirs[rng.Below(4)];
    while (static_cast<int>(route.size()) < length) {
      std::vector<Cell> options;
      for (TilePath d : kDirs) {
        if (straight && d != line) continue;
        const Cell n = route.back().Neighbour(d);
        if (n.x < 0 || n.y < 0 || n.x >= size || n.y >= size) continue;
        if (std::find(route.begin(), route.end(), n) != route.end()) continue;
        // Keep the route from touching itself sideways, so it reads as one line.
        int touching = 0;
        for (TilePath e : kDirs) touching += std::find(route.begin(), route.end(), n.Neighbour(e)) != route.end();
        if (touching > 1) continue;
        options.push_back(n);
      }
      if (options.empty()) break;
      route.push_back(options[static_cast<std::size_t>(rng.Below(static_cast<int>(options.size())))]);
    }
    if (static_cast<int>(route.size()) == length) return route;
  }
  return std::nullopt;
}

std::vector<TilePath> Openings(const std::vector<Cell>& route, std::size_t i) {
  std::vector<TilePath> paths;
  if (i > 0) paths.push_back(*DirectionBetween(route[i], route[i - 1]));
  if (i + 1 < route.size()) paths.push_back(*DirectionBetween(route[i], route[i + 1]));
  if (paths.size() == 2) std::sort(paths.begin(), paths.end());
  return paths;
}

// The solved board: the route, stars on it for Star levels, then gaps, Fixed tiles and decoys.
std::optional<BoardState> SolvedBoard(const BoardPlan& plan, Random& rng) {
  const int n = plan.size;
  const int length = rng.Between(plan.routeMin, plan.routeMax);
  const auto route = RandomRoute(n, length, plan.lesson == Lesson::Slide, rng);
  if (!route) return std::nullopt;
  const int middle = length - 2;
  if (middle < plan.fixedOnRoute) return std::nullopt;

  BoardState board(n);
  std::vector<int> inner;
  for (int i = 1; i + 1 < length; ++i) inner.push_back(i);
  Shuffle(inner, rng);
  for (std::size_t i = 0; i < route->size(); ++i) {
    TileP t;
    t.type = i == 0 ? TileType::Start : i + 1 == route->size() ? TileType::Goal : TileType::Normal;
    t.paths = Openings(*route, i);
    board.Place((*route)[i], t);
  }
  for (int k = 0; k < plan.fixedOnRoute; ++k) {
    TileP t = *board.At((*route)[static_cast<std::size_t>(inner[static_cast<std::size_t>(k)])]);
    t.type = TileType::Fixed;
    board.Place((*route)[static_cast<std::size_t>(inner[static_cast<std::size_t>(k)])], t);
  }
  if (plan.mode == LevelMode::Star) {
    // Three stars on tiles the ball crosses between the Start and the Goal (the ball hides a star on the
    // Start and never shows one on the Goal); a route too short for that is laid again.
    std::vector<int> spots;
    for (int i = 1; i + 1 < length; ++i) spots.push_back(i);
    Shuffle(spots, rng);
    if (spots.size() < 3) return std::nullopt;
    for (int k = 0; k < 3; ++k) {
      const Cell c = (*route)[static_cast<std::size_t>(spots[static_cast<std::size_t>(k)])];
      TileP t = *board.At(c);
      t.hasStar = true;
      board.Place(c, t);
    }
  }

  std::vector<Cell> free;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (board.At({x, y}) == nullptr) free.push_back({x, y});
    }
  }
  Shuffle(free, rng);
  if (static_cast<int>(free.size()) < plan.empties + plan.fixedOff) return std::nullopt;
  std::size_t next = static_cast<std::size_t>(plan.empties);  // the first `empties` stay empty
  for (int k = 0; k < plan.fixedOff; ++k, ++next) {
    TileP t;
    t.type = TileType::Fixed;
    if (rng.Below(3) >= plan.blanksInThree) t.paths = PieceAt(rng.Below(6));  // else a blank
    board.Place(free[next], t);
  }
  for (; next < free.size(); ++next) {
    TileP t;
    t.type = TileType::Normal;
    t.paths = PieceAt(rng.Below(6));
    board.Place(free[next], t);
  }
  return board;
}

SolveOptions Judge(const BoardPlan& plan) {
  SolveOptions o;
  o.allStars = plan.mode == LevelMode::Star;
  o.maxStates = std::min(kJudgeStates, 2 * plan.proofStates);
  return o;
}

// The lesson levels must show their idea in the solution they are won with.
bool TeachesLesson(const BoardPlan& plan, const BoardState& start, const SolveResult& best, int plainOptimal) {
  BoardState end = start;
  for (const Move& m : best.moveList) end = *end.Apply(m);
  auto onRoute = [&](auto pred) {
    for (std::size_t i = 1; i + 1 < best.route.size(); ++i) {
      if (pred(*end.At(best.route[i]))) return true;
    }
    return false;
  };
  auto movedCorner = [&] {
    for (const Move& m : best.moveList) {
      if (!IsStraight(*start.At(m.from))) return true;
    }
    return false;
  };
  switch (plan.lesson) {
    case Lesson::None: return true;
    case Lesson::Slide: return !onRoute([](const TileP& t) { return !IsStraight(t); });
    case Lesson::Corner: return movedCorner();
    case Lesson::FixedTile: return onRoute([](const TileP& t) { return t.type == TileType::Fixed; });
    case Lesson::TwoEmpty: return best.moveList.size() >= 2 && best.moveList[0].from != best.moveList[1].to;
    // The path can be closed sooner, without every star: the stars ask for a longer way round.
    case Lesson::StarOffRoute: return plainOptimal < static_cast<int>(best.moveList.size());
  }
  return true;
}

// One text per arrangement, for the outward search's visited set: a byte per cell.
std::string ArrangementKey(const BoardState& b) {
  std::string key;
  const int n = b.Size();
  key.reserve(static_cast<std::size_t>(n * n));
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const TileP* t = b.At({x, y});
      if (t == nullptr) {
        key += '.';
        continue;
      }
      int mask = 0;
      for (TilePath p : t->paths) mask |= 1 << static_cast<int>(p);
      key += static_cast<char>(static_cast<int>(t->type) * 32 + mask * 2 + (t->hasStar ? 1 : 0) + 1);
    }
  }
  return key;
}

// The work spent so far against the budget (see GenerateLimits): one unit per arrangement the outward
// search stores, per position bounded, and per arrangement a solver search weighs. Each costs about a
// microsecond on one core of the machine the budgets were set on.
class WorkMeter {
 public:
  explicit WorkMeter(std::size_t budget) : budget_(budget) {}
  void Add(std::size_t work) { spent_ += work; }
  int Bound(ArrangementBound& bound, const BoardState& b) {
    ++spent_;
    return bound(b);
  }
  // A search that would outrun the budget gives up where it runs out, as one past its own limit does.
  SolveResult Solve(const BoardState& b, SolveOptions o) {
    if (budget_ != 0) o.maxWeighed = Spent() ? 1 : budget_ - spent_;
    return Count(rules::Solve(b, o));
  }
  // A proof once the budget is spent: within its own limit only.
  SolveResult SolveBeyond(const BoardState& b, const SolveOptions& o) { return Count(rules::Solve(b, o)); }
  bool Spent() const { return budget_ != 0 && spent_ >= budget_; }
  std::size_t spent() const { return spent_; }

 private:
  SolveResult Count(SolveResult r) {
    spent_ += r.weighed;
    return r;
  }
  std::size_t budget_;
  std::size_t spent_ = 0;
};

// Breadth-first outward from the solved board. Moves can be undone, so every arrangement found is one
// the solved board scrambles into, and its layer is an upper bound on its distance to a finish. From the
// farthest layers, the positions with the highest lower bound are solved exactly; the deepest one not
// past the plan (and still unfinished) is where the climb starts.
struct Reached {
  BoardState board;
  int depth = 0;             // proven optimal distance
  std::vector<Move> finish;  // `depth` moves to a finished board
};

Reached SearchOutward(const BoardPlan& plan, const BoardState& solved, Random& rng, WorkMeter& meter) {
  const SolveOptions judge = Judge(plan);
  // The search runs on keys alone, where a slide swaps two bytes; only the farthest layers become boards
  // again. Every tile the generator lays has its openings in order, so a byte stands for one tile.
  const int n = solved.Size();
  const std::string root = ArrangementKey(solved);
  std::array<TileP, 256> tileOf{};
  std::array<bool, 256> slides{};
  for (int i = 0; i < n * n; ++i) {
    const TileP* t = solved.At({i % n, i / n});
    const auto byte = static_cast<unsigned char>(root[static_cast<std::size_t>(i)]);
    if (t == nullptr) continue;
    tileOf[byte] = *t;
    slides[byte] = t->type == TileType::Normal;
  }
  auto boardOf = [&](const std::string& key) {
    BoardState b(n);
    for (int i = 0; i < n * n; ++i) {
      if (key[static_cast<std::size_t>(i)] != '.') b.Place({i % n, i / n}, tileOf[static_cast<unsigned char>(key[static_cast<std::size_t>(i)])]);
    }
    return b;
  };
  std::vector<std::vector<std::string>> layers{{root}};
  std::unordered_set<std::string> seen{root};
  std::size_t stored = 1;
  while (stored < kOutwardStates && static_cast<int>(layers.size()) <= plan.moves) {
    std::vector<std::string> next;
    for (const std::string& key : layers.back()) {
      // The order of BoardState::LegalMoves: cells row by row, then Up, Down, Left, Right.
      for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
          const std::size_t from = static_cast<std::size_t>(y * n + x);
          if (!slides[static_cast<unsigned char>(key[from])]) continue;
          for (TilePath d : kDirs) {
            const Cell to = Cell{x, y}.Neighbour(d);
            if (to.x < 0 || to.y < 0 || to.x >= n || to.y >= n) continue;
            const std::size_t at = static_cast<std::size_t>(to.y * n + to.x);
            if (key[at] != '.') continue;
            std::string child = key;
            std::swap(child[from], child[at]);
            if (seen.insert(child).second) next.push_back(std::move(child));
          }
        }
      }
    }
    if (next.empty()) break;
    stored += next.size();
    layers.push_back(std::move(next));
  }
  meter.Add(stored);
  struct Candidate {
    int bound;
    std::shared_ptr<const BoardState> board;
  };
  std::vector<Candidate> far;
  ArrangementBound bound(solved, judge);
  for (std::size_t k = layers.size() > 2 ? layers.size() - 2 : 0; k < layers.size(); ++k) {
    for (const std::string& key : layers[k]) {
      auto b = std::make_shared<const BoardState>(boardOf(key));
      far.push_back({meter.Bound(bound, *b), std::move(b)});
    }
  }
  Shuffle(far, rng);
  std::stable_sort(far.begin(), far.end(), [](const Candidate& a, const Candidate& b) { return a.bound > b.bound; });
  Reached best{solved, 0, {}};
  for (int i = 0; i < kOutwardTries && i < static_cast<int>(far.size()); ++i) {
    const auto r = meter.Solve(*far[static_cast<std::size_t>(i)].board, judge);
    if (r.solved() && r.moves > best.depth && r.moves <= plan.moves) best = {*far[static_cast<std::size_t>(i)].board, r.moves, r.moveList};
  }
  return best;
}

// Climbs from the foothold: each step takes a move that raises the optimal distance by one (a move
// changes it by at most one), wandering sideways on plateaus. Moves that raise the solver's lower bound
// are tried first; a move whose lower bound already passes the current depth climbed for certain, any
// other is judged with the move limit at the current depth: finding no finish within it proves the
// move climbed. Ends at the planned depth, where no way on turns up, or when the work budget is spent;
// the depth reached is proven either way, and the finish is carried along: a climbed step's is the step
// taken back, then the finish of the board before it.
struct ClimbEnd {
  Reached top;         // where the climb ended
  Reached lastSolved;  // the deepest board on the way whose finish the solver found
};

ClimbEnd Climb(const BoardPlan& plan, Reached from, Random& rng, WorkMeter& meter) {
  SolveOptions judge = Judge(plan);
  ClimbEnd end{from, from};
  Reached& at = end.top;
  ArrangementBound bound(at.board, judge);
  int sideways = 0;
  Move last{{-1, -1}, {-1, -1}};
  while (at.depth < plan.moves && !meter.Spent()) {
    std::vector<Move> moves = at.board.LegalMoves();
    Shuffle(moves, rng);
    struct Step {
      int bound;
      Move move;
      BoardState board;
      std::vector<Move> finish;
    };
    std::vector<Step> next;
    judge.maxMoves = -1;
    for (const Move& m : moves) {
      if (m.from == last.to && m.to == last.from) continue;  // straight back along a plateau
      BoardState y = *at.board.Apply(m);
      next.push_back({meter.Bound(bound, y), m, std::move(y), {}});
    }
    std::stable_sort(next.begin(), next.end(), [](const Step& a, const Step& b) { return a.bound > b.bound; });
    std::vector<Step*> plateau;
    bool climbed = false;
    judge.maxMoves = at.depth;
    for (Step& step : next) {
      if (step.bound > at.depth) {
        climbed = true;
      } else {
        if (meter.Spent()) return end;
        auto r = meter.Solve(step.board, judge);
        climbed = r.status == SolveStatus::BeyondLimit;
        if (r.solved() && r.moves == at.depth) {
          step.finish = std::move(r.moveList);
          plateau.push_back(&step);
        }
        // Anything else is a step back, or too costly to judge: not a level we want to ship.
      }
      if (climbed) {
        std::vector<Move> finish{{step.move.to, step.move.from}};
        finish.insert(finish.end(), at.finish.begin(), at.finish.end());
        at = {std::move(step.board), at.depth + 1, std::move(finish)};
        break;
      }
    }
    if (climbed) {
      last = {{-1, -1}, {-1, -1}};
      continue;
    }
    if (plateau.empty() || ++sideways > 4 * plan.moves + 10) return end;
    Step* pick = plateau[static_cast<std::size_t>(rng.Below(static_cast<int>(plateau.size())))];
    at = {std::move(pick->board), at.depth, std::move(pick->finish)};
    end.lastSolved = at;
    last = pick->move;
  }
  return end;
}

// A carried finish replayed: every move legal, no path complete before the last move (the game would end
// there), and at the end a complete path with every star on it. Gives the route it finishes on.
std::optional<std::vector<Cell>> Replay(const BoardPlan& plan, BoardState board, const std::vector<Move>& finish) {
  for (std::size_t i = 0; i < finish.size(); ++i) {
    const auto next = board.Apply(finish[i]);
    if (!next) return std::nullopt;
    board = *next;
    const PathResult path = board.CheckPath();
    if (path.complete != (i + 1 == finish.size())) return std::nullopt;
  }
  const PathResult path = board.CheckPath();
  if (!path.complete) return std::nullopt;
  std::vector<Cell> route = path.Cells();
  if (plan.mode == LevelMode::Star && board.StarsOn(route) != board.StarsOn(AllCells(board.Size()))) return std::nullopt;
  return route;
}

// The proof (see GenerateLimits::climbProves), and the board is a level worth playing: not finished
// already, showing its lesson or detour.
std::optional<Generated> Prove(const BoardPlan& plan, const GenerateLimits& limits, const Reached& reached,
                               WorkMeter& meter) {
  const BoardState& start = reached.board;
  if (start.CheckPath().complete) return std::nullopt;
  SolveResult best;
  if (limits.climbProves) {
    if (static_cast<int>(reached.finish.size()) != reached.depth) return std::nullopt;
    const auto route = Replay(plan, start, reached.finish);
    if (!route) return std::nullopt;
    best.status = SolveStatus::Solved;
    best.moves = reached.depth;
    best.moveList = reached.finish;
    best.route = *route;
  } else {
    SolveOptions exact;
    exact.allStars = plan.mode == LevelMode::Star;
    exact.maxStates = plan.proofStates;
    best = meter.SolveBeyond(start, exact);
    if (!best.solved() || best.moves != reached.depth) return std::nullopt;
  }
  // Classic: the fewest moves to any finished path are the optimum just proven. Star levels ask for it
  // only where a lesson or a detour depends on it.
  int plainOptimal = best.moves;
  if (plan.mode == LevelMode::Star && (plan.starDetour || plan.lesson == Lesson::StarOffRoute)) {
    const auto plain = meter.SolveBeyond(start, {});
    if (!plain.solved()) return std::nullopt;
    plainOptimal = plain.moves;
  }
  if (!TeachesLesson(plan, start, best, plainOptimal)) return std::nullopt;
  if (plan.starDetour && plainOptimal >= best.moves) return std::nullopt;

  Generated g;
  g.level.mode = plan.mode;
  g.level.size = plan.size;
  g.level.targetMove = best.moves;
  g.level.maps = start.ToMaps();
  for (Cell c : best.route) g.level.hintPath.push_back(c.ToVec3());
  g.optimal = best.moves;
  return g;
}

}  // namespace

std::optional<Generated> GenerateLevel(const BoardPlan& plan, uint64_t seed, const GenerateLimits& limits) {
  Random rng(seed);
  WorkMeter meter(limits.maxWork);
  // With a budget: boards that stopped short of the plan, for when it is spent.
  std::vector<Reached> shallower;
  int boards = 0;
  auto made = [&](std::optional<Generated> g) {
    g->boards = boards;
    g->work = meter.spent();
    return g;
  };
  while (boards < limits.maxBoards && !meter.Spent()) {
    ++boards;
    const auto solved = SolvedBoard(plan, rng);
    if (!solved) continue;
    ClimbEnd end = Climb(plan, SearchOutward(plan, *solved, rng, meter), rng, meter);
    const bool reachedPlan = end.top.depth == plan.moves;
    if (reachedPlan) {
      if (auto g = Prove(plan, limits, end.top, meter)) return made(std::move(g));
    }
    if (limits.maxWork == 0) continue;
    if (!reachedPlan && end.top.depth > 0) shallower.push_back(end.top);
    if (end.lastSolved.depth > 0 && end.lastSolved.depth < end.top.depth) shallower.push_back(end.lastSolved);
  }
  // Deepest first; a climb's top can fail its replay only in Star mode (a finish that completes a path
  // without every star on the way), and the board the solver last solved on that climb is kept behind it.
  std::stable_sort(shallower.begin(), shallower.end(), [](const Reached& a, const Reached& b) { return a.depth > b.depth; });
  for (const Reached& r : shallower) {
    if (auto g = Prove(plan, limits, r, meter)) return made(std::move(g));
  }
  return std::nullopt;
}

}  // namespace rules
