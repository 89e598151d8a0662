// The solver as it stood before the search changes of this branch: A* with the same route bound, first in,
// first out within a bucket. Only the solver benchmark links it, to measure both in one run.
#include "bench/baseline/solver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <bit>
#include <cstdint>
#include <map>

using rules::Level;
using rules::Opposite;
using rules::TileP;
using rules::TilePath;
using rules::TileType;

namespace baseline_solver {

using namespace rules;

namespace {

// Marks "no arrangement can finish" in the bound and "no finish yet" in the search. It fits
// uint16_t, so it can also fill best_.
constexpr int kInf = 0xffff;
// The widest key the solver compiles. With 5-bit codes a word holds 12 slots, so 8 words hold 96
// slots; a board with more slots than that is turned away in BuildProblem.
constexpr int kMaxWords = 8;
// Sizes masks_ in Bound. A group comes from at least one kind and kinds stop at 31, so group
// numbers stay below this.
constexpr int kMaxGroups = 32;
constexpr int kMaxCells = 100;  // a 10x10 board
// The position in this array is the heading index used everywhere below. Openings are also cast
// straight from TilePath to that index (firstDir, exit, goalNode), so this order and the enum's
// values must agree.
constexpr TilePath kDirs[4] = {TilePath::Up, TilePath::Down, TilePath::Left, TilePath::Right};

// What a walk meets when it enters a cell with one given heading. The exit means something only
// when connects is true.
struct Pass {
  bool tile = false;      // a tile with openings stands there
  bool connects = false;  // it opens back toward the heading
  uint8_t exit = 0;
};

// One step in the bound's route graph: crossing a cell costs nothing when it is fixed, otherwise
// the distance of the nearest tile of the group.
struct RouteEdge {
  int group;  // -1: a cell that never changes
  int cell;   // the cell passed through
  int next;   // node entered after it
  int distIndex;  // group * cells + cell: where the bound finds this tile kind's distance there
};

// Everything about a level that does not change while tiles slide.
struct Problem {
  int n = 0, cells = 0, slots = 0;
  std::vector<int> slotOfCell;             // -1: a cell that never changes
  std::vector<int> cellOfSlot;
  std::vector<std::array<int, 4>> next;    // neighbour cell by direction, -1 off the board
  std::vector<std::vector<int>> slotAdj;   // neighbouring slots
  std::vector<std::array<Pass, 4>> fixedPass;  // per cell, for cells that never change
  std::vector<std::array<Pass, 4>> kindPass;   // per kind code (0 = empty)
  std::vector<bool> kindStar;
  std::vector<bool> fixedStar;
  int kinds = 0;  // kind codes 1..kinds
  // Kinds grouped by opening set (a star does not change how a tile connects), for the bound.
  std::vector<int> groupOfKind;
  std::vector<std::array<Pass, 4>> groupPass;
  int groups = 0;
  int startCell = -1, goalCell = -1, firstDir = 0;
  int totalStars = 0, fixedStars = 0;
  bool allStars = false;
  std::vector<int> route;  // required route, cell indices
  bool boundSound = true;
  // The bound's route graph over nodes cell*4 + heading (the walk entering that cell moving that way):
  // edges out of each node, through a cell that never changes (group -1) or by putting a tile of a
  // group there. Reaching goalNode means the Goal connects.
  std::vector<RouteEdge> edges;
  // Edges of node k are edges[edgeStart[k]] up to, not including, edges[edgeStart[k + 1]], hence
  // one entry more than there are nodes.
  std::vector<int> edgeStart;
  int firstNode = -1, goalNode = -1;
  // Key layout: bits per slot code, codes per 64-bit word, words per key. A code does not straddle
  // two words.
  int bits = 1, perWord = 64, words = 1;
  std::vector<uint8_t> startCodes;
};

// An absent or closed tile gives the default Pass, which stops a walk.
Pass MakePass(const TileP& t, TilePath heading) {
  Pass p;
  if (t.type == TileType::None || t.paths.empty()) return p;
  p.tile = true;
  const Passage q = PassThrough(t.paths, heading);
  p.connects = q.connects;
  p.exit = static_cast<uint8_t>(q.exit);
  return p;
}

std::array<Pass, 4> PassesOf(const TileP& t) {
  return {MakePass(t, kDirs[0]), MakePass(t, kDirs[1]), MakePass(t, kDirs[2]), MakePass(t, kDirs[3])};
}

// Fills pb and returns an empty string, or returns the reason the board cannot be searched, in
// which case pb is only partly filled and must not be used.
std::string BuildProblem(const BoardState& board, const SolveOptions& opt, Problem& pb) {
  pb.n = board.Size();
  pb.cells = pb.n * pb.n;
  if (pb.cells > kMaxCells) return "the board is larger than 10x10";
  pb.allStars = opt.allStars;
  pb.slotOfCell.assign(static_cast<std::size_t>(pb.cells), -1);
  pb.next.resize(static_cast<std::size_t>(pb.cells));
  pb.fixedPass.resize(static_cast<std::size_t>(pb.cells));
  pb.fixedStar.assign(static_cast<std::size_t>(pb.cells), false);
  // Index 0 is the empty slot. Its default passes have no tile, so Finished needs no separate test
  // for a gap.
  pb.kindPass.assign(1, {});
  pb.kindStar.assign(1, false);
  std::map<std::pair<std::vector<TilePath>, bool>, int> kindIds;
  std::map<std::vector<TilePath>, int> groupIds;
  pb.groupOfKind.assign(1, -1);

  const auto start = board.StartCell();
  const auto goal = board.GoalCell();
  if (!start) return "the board has no Start tile";
  if (!goal) return "the board has no Goal tile";
  if (board.At(*start)->paths.empty()) return "the Start tile has no opening";

  // Cells are numbered row by row: on a 4x4 board cell 6 is x = 2, y = 1.
  for (int i = 0; i < pb.cells; ++i) {
    const Cell c{i % pb.n, i / pb.n};
    for (int d = 0; d < 4; ++d) {
      const Cell m = c.Neighbour(kDirs[d]);
      pb.next[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] = board.InBounds(m) ? m.y * pb.n + m.x : -1;
    }
    const TileP* t = board.At(c);
    // With more than two openings a walk can enter one cell twice, and the bound would charge the
    // same tile for both crossings and could exceed the true move count.
    if (t != nullptr && t->paths.size() > 2) pb.boundSound = false;
    // Empty cells and Normal tiles make up the slots that tiles slide between. Whatever else
    // stands on the board is fixed and stays out of the key.
    if (t == nullptr || t->type == TileType::Normal) {
      pb.slotOfCell[static_cast<std::size_t>(i)] = static_cast<int>(pb.cellOfSlot.size());
      pb.cellOfSlot.push_back(i);
      uint8_t code = 0;
      if (t != nullptr) {
        std::vector<TilePath> paths = t->paths;
        // Up-Down and Down-Up then share one kind, so arrangements that differ only in that order
        // count as one state.
        if (paths.size() <= 2) std::sort(paths.begin(), paths.end());  // order only matters past two
        // Without the all-stars option a star makes no difference to the result, so starred and
        // plain tiles share a code and the search has fewer states.
        const bool star = opt.allStars && t->hasStar;
        // Codes start at 1 because 0 is the empty slot. The size is read before the insertion, so
        // the first kind gets 0 + 1 = 1.
        auto [it, added] = kindIds.try_emplace({paths, star}, static_cast<int>(kindIds.size()) + 1);
        if (added) {
          pb.kindPass.push_back(PassesOf(*t));
          auto [git, gadded] = groupIds.try_emplace(paths, static_cast<int>(groupIds.size()));
          if (gadded) pb.groupPass.push_back(PassesOf(*t));
          pb.groupOfKind.push_back(git->second);
          pb.kindStar.push_back(star);
        }
        code = static_cast<uint8_t>(it->second);
        if (t->hasStar) ++pb.totalStars;
      }
      pb.startCodes.push_back(code);
    } else {
      pb.fixedPass[static_cast<std::size_t>(i)] = PassesOf(*t);
      pb.fixedStar[static_cast<std::size_t>(i)] = t->hasStar;
      if (t->hasStar) {
        ++pb.totalStars;
        ++pb.fixedStars;
      }
    }
  }
  pb.kinds = static_cast<int>(kindIds.size());
  pb.groups = static_cast<int>(groupIds.size());
  // 31 kinds plus the empty code are 32 values, exactly what 5 bits hold.
  if (pb.kinds > 31) return "more than 31 different movable tiles";
  pb.slots = static_cast<int>(pb.cellOfSlot.size());
  pb.slotAdj.resize(static_cast<std::size_t>(pb.slots));
  for (int s = 0; s < pb.slots; ++s) {
    for (int d = 0; d < 4; ++d) {
      const int m = pb.next[static_cast<std::size_t>(pb.cellOfSlot[static_cast<std::size_t>(s)])][static_cast<std::size_t>(d)];
      // Neighbours are listed whether or not a tile stands there at the start; fixed cells and the
      // board's edge are left out, so a slide can only go from slot to slot.
      if (m >= 0 && pb.slotOfCell[static_cast<std::size_t>(m)] >= 0) pb.slotAdj[static_cast<std::size_t>(s)].push_back(pb.slotOfCell[static_cast<std::size_t>(m)]);
    }
  }
  pb.startCell = start->y * pb.n + start->x;
  pb.goalCell = goal->y * pb.n + goal->x;
  pb.firstDir = static_cast<int>(board.At(*start)->paths.front());
  if (pb.firstDir < 0 || pb.firstDir > 3) pb.firstDir = static_cast<int>(TilePath::Right);

  for (Cell c : opt.route) {
    if (!board.InBounds(c)) return "the required route leaves the board";
    pb.route.push_back(c.y * pb.n + c.x);
  }

  // Route graph for the bound. The Goal's node is its cell entered from the side it opens toward; with a
  // one-opening Goal that is the only connecting one.
  pb.edgeStart.assign(static_cast<std::size_t>(pb.cells * 4 + 1), 0);
  // Nodes are visited in number order so that each one's edges lie together. On a 4x4 board node
  // 27 is cell 6 entered with heading 3, as 27 / 4 = 6 and 27 % 4 = 3.
  for (int node = 0; node < pb.cells * 4; ++node) {
    const int cell = node / 4, d = node % 4;
    const auto& next = pb.next[static_cast<std::size_t>(cell)];
    const int slot = pb.slotOfCell[static_cast<std::size_t>(cell)];
    if (slot < 0) {
      const Pass& p = pb.fixedPass[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)];
      // The Goal gets no outgoing edges, because the walk ends there.
      if (p.tile && p.connects && cell != pb.goalCell && next[p.exit] >= 0) pb.edges.push_back({-1, cell, next[p.exit] * 4 + p.exit, 0});
    } else {
      for (int g = 0; g < pb.groups; ++g) {
        const Pass& p = pb.groupPass[static_cast<std::size_t>(g)][static_cast<std::size_t>(d)];
        if (p.connects && next[p.exit] >= 0) pb.edges.push_back({g, cell, next[p.exit] * 4 + p.exit, g * pb.cells + cell});
      }
    }
    pb.edgeStart[static_cast<std::size_t>(node) + 1] = static_cast<int>(pb.edges.size());
  }
  {
    const int first = pb.next[static_cast<std::size_t>(pb.startCell)][static_cast<std::size_t>(pb.firstDir)];
    pb.firstNode = first < 0 ? -1 : first * 4 + pb.firstDir;
    const TileP* goalTile = board.At(*goal);
    if (goalTile->paths.size() == 1) {
      // The walk moves against the opening it enters by: a Goal that opens Left is entered while
      // heading Right.
      pb.goalNode = pb.goalCell * 4 + static_cast<int>(Opposite(goalTile->paths.front()));
    } else {
      pb.boundSound = false;  // a Goal with several openings: leave the bound out
    }
  }

  // Finds the smallest width that holds codes 0 to kinds: 7 kinds need 3 bits, 8 kinds need 4.
  // With 3 bits a word takes 21 slots, so 22 slots need two words.
  pb.bits = 1;
  while ((1 << pb.bits) <= pb.kinds) ++pb.bits;
  pb.perWord = 64 / pb.bits;
  // A board without slots still gets one word, as the narrowest Key has one.
  pb.words = std::max(1, (pb.slots + pb.perWord - 1) / pb.perWord);
  if (pb.words > kMaxWords) return "the board is too large for the solver";
  return {};
}

// The path check on packed codes; counts stars on the way and compares with a required route.
bool Finished(const Problem& pb, const uint8_t* codes) {
  // Follows the walk from Start one cell at a time; each cell entered must open back toward the
  // heading, the Goal included.
  int cell = pb.startCell;
  int d = pb.firstDir;
  int stars = pb.fixedStar[static_cast<std::size_t>(cell)] ? 1 : 0;
  // A walk through tiles with more than two openings can cross a cell twice; its star counts once.
  std::bitset<kMaxCells> crossed;
  crossed.set(static_cast<std::size_t>(cell));
  std::size_t step = 1;
  const bool checkRoute = !pb.route.empty();
  // The required route includes the Start cell, so step begins at 1 and counts the cells matched
  // so far.
  if (checkRoute && pb.route[0] != cell) return false;
  // A walk longer than every (cell, heading) pair is going round in circles.
  for (int guard = 0; guard <= pb.cells * 4; ++guard) {
    const int m = pb.next[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)];
    if (m < 0) return false;
    const int slot = pb.slotOfCell[static_cast<std::size_t>(m)];
    const Pass& p = slot >= 0 ? pb.kindPass[codes[slot]][static_cast<std::size_t>(d)]
                              : pb.fixedPass[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)];
    if (!p.tile || !p.connects) return false;
    if (checkRoute && (step >= pb.route.size() || pb.route[step] != m)) return false;
    ++step;
    if (pb.allStars && !crossed.test(static_cast<std::size_t>(m))) {
      crossed.set(static_cast<std::size_t>(m));
      stars += slot >= 0 ? (pb.kindStar[codes[slot]] ? 1 : 0) : (pb.fixedStar[static_cast<std::size_t>(m)] ? 1 : 0);
    }
    if (m == pb.goalCell) {
      // Reaching the Goal early does not satisfy a longer required route.
      if (checkRoute && step != pb.route.size()) return false;
      // The total covers every star on the board, on or off the path, so a star left aside keeps
      // the arrangement unfinished.
      return !pb.allStars || stars == pb.totalStars;
    }
    cell = m;
    d = p.exit;
  }
  return false;
}

// Scratch space for the bound, reused for every node of one search.
class Bound {
 public:
  // Keeps a reference to the problem, which must outlive this object. The bitboard masks are
  // filled only when the cells fit in 64 bits.
  explicit Bound(const Problem& pb) : pb_(pb) {
    dist_.assign(static_cast<std::size_t>(pb.groups * pb.cells), kFar);
    saved_.assign(static_cast<std::size_t>(pb.cells), kFar);
    best_.assign(static_cast<std::size_t>(pb.cells * 4), kInf);
    stampOf_.assign(static_cast<std::size_t>(pb.cells * 4), 0u);
    queue_.reserve(static_cast<std::size_t>(pb.slots));
    buckets_.resize(kBuckets);
    if (pb.cells <= 64) {
      for (int c = 0; c < pb.cells; ++c) {
        if (pb.slotOfCell[static_cast<std::size_t>(c)] >= 0) movable_ |= uint64_t{1} << c;
        // The two column masks stop sideways shifts from wrapping to another row. On a 4x4 board,
        // cell 3 shifted up by one would land on cell 4, the start of the next row.
        if (c % pb.n != 0) notFirstColumn_ |= uint64_t{1} << c;
        if (c % pb.n != pb.n - 1) notLastColumn_ |= uint64_t{1} << c;
      }
    }
  }

  // Lower bound on the moves still needed, kInf when no arrangement can finish.
  int operator()(const uint8_t* codes) {
    // Replaces the prepared fields, so a later Child call would work from this arrangement.
    Prepare(codes);
    return Route();
  }

  // Distance fields of a parent; Child then only redoes the opening set of the tile that moved.
  void Prepare(const uint8_t* codes) {
    // Tiles of one group are interchangeable for the bound, so a single mask per group records
    // where they stand.
    if (pb_.cells <= 64) {
      std::fill_n(masks_, pb_.groups, uint64_t{0});
      for (int s = 0; s < pb_.slots; ++s) {
        const uint8_t c = codes[s];
        if (c != 0) masks_[pb_.groupOfKind[c]] |= uint64_t{1} << pb_.cellOfSlot[static_cast<std::size_t>(s)];
      }
      for (int g = 0; g < pb_.groups; ++g) BitDistances(masks_[g], g);
    } else {
      for (int g = 0; g < pb_.groups; ++g) QueueDistances(codes, g);
    }
  }
  // Bound for an arrangement one slide away from the one given to Prepare. The other groups'
  // distances are unchanged, so one field is recomputed, used and put back; codes must already
  // show the slide.
  int Child(const uint8_t* codes, uint8_t movedKind, int fromCell, int toCell) {
    const int g = pb_.groupOfKind[movedKind];
    const auto segment = dist_.begin() + g * pb_.cells;
    std::copy(segment, segment + pb_.cells, saved_.begin());
    if (pb_.cells <= 64) {
      // The first flip clears the cell the tile left and the second sets the empty cell it
      // entered. masks_ itself keeps the parent's positions for the next sibling.
      BitDistances(masks_[g] ^ (uint64_t{1} << fromCell) ^ (uint64_t{1} << toCell), g);
    } else {
      QueueDistances(codes, g);
    }
    const int h = Route();
    // Without this the next Child call would start from this child's distances instead of the
    // parent's.
    std::copy(saved_.begin(), saved_.begin() + pb_.cells, segment);
    return h;
  }

 private:
  static constexpr uint8_t kFar = 0xff;
  static constexpr int kBuckets = 128;  // route costs past this are counted as this: still a lower bound

  uint8_t& Dist(int group, int cell) { return dist_[static_cast<std::size_t>(group * pb_.cells + cell)]; }
  int Route() { return pb_.route.empty() ? CheapestRoute() : FixedRoute(); }

  // Distance from each movable cell to the nearest tile of one opening set, on bitboards: one
  // shift-and-mask step per distance. Only movable cells are ever looked up.
  void BitDistances(uint64_t tiles, int g) {
    // Other tiles are ignored as obstacles, so a distance can come out too small but not too
    // large, as a lower bound requires.
    const int n = pb_.n;
    uint64_t seen = tiles, layer = tiles;
    for (int d = 0; layer != 0 && d < kFar; ++d) {
      // Visits the set bits from the lowest up; bits & (bits - 1) drops the one just handled.
      for (uint64_t bits = layer; bits != 0; bits &= bits - 1) Dist(g, std::countr_zero(bits)) = static_cast<uint8_t>(d);
      const uint64_t grown = (seen << n) | (seen >> n) | ((seen << 1) & notFirstColumn_) | ((seen >> 1) & notLastColumn_);
      // Only movable cells not reached before form the next layer. The movable mask also drops
      // bits shifted past the last row of a small board.
      layer = grown & movable_ & ~seen;
      seen |= layer;
    }
    // Overwrites cells that no tile of the group can reach, since the field still holds values
    // from an earlier call.
    for (uint64_t bits = movable_ & ~seen; bits != 0; bits &= bits - 1) Dist(g, std::countr_zero(bits)) = kFar;
  }

  // Boards past 64 cells: breadth-first over slots.
  void QueueDistances(const uint8_t* codes, int g) {
    // Several starting slots at distance 0 share one queue, so each slot gets its distance to the
    // nearest tile of the group.
    std::fill_n(dist_.begin() + g * pb_.cells, pb_.cells, kFar);
    queue_.clear();
    for (int s = 0; s < pb_.slots; ++s) {
      if (codes[s] != 0 && pb_.groupOfKind[codes[s]] == g) {
        Dist(g, pb_.cellOfSlot[static_cast<std::size_t>(s)]) = 0;
        queue_.push_back(s);
      }
    }
    for (std::size_t qi = 0; qi < queue_.size(); ++qi) {
      const int s = queue_[qi];
      const int here = Dist(g, pb_.cellOfSlot[static_cast<std::size_t>(s)]);
      for (int t : pb_.slotAdj[static_cast<std::size_t>(s)]) {
        uint8_t& there = Dist(g, pb_.cellOfSlot[static_cast<std::size_t>(t)]);
        if (there == kFar && here + 1 < kFar) {
          there = static_cast<uint8_t>(here + 1);
          queue_.push_back(t);
        }
      }
    }
  }

  // Cheapest route by Dial's buckets over (cell, heading): the walk entering that cell moving that way.
  // A node's best cost is only valid while its stamp matches this call's, which saves clearing it.
  int CheapestRoute() {
    // The Start opens off the board, so no slide can help.
    if (pb_.firstNode < 0) return kInf;
    // Stamp 0 means "not visited" in a fresh array, so when the counter wraps the array is cleared
    // and counting resumes at 1.
    if (++stamp_ == 0) {
      std::fill(stampOf_.begin(), stampOf_.end(), 0u);
      stamp_ = 1;
    }
    int top = 0;  // highest bucket in use
    auto push = [&](int cost, int node) {
      cost = std::min(cost, kBuckets - 1);
      const auto n = static_cast<std::size_t>(node);
      // A cheaper cost adds a second entry and leaves the old one in its bucket; the best_ test in
      // the loop below skips it.
      if (stampOf_[n] != stamp_ || cost < best_[n]) {
        stampOf_[n] = stamp_;
        best_[n] = static_cast<uint16_t>(cost);
        buckets_[static_cast<std::size_t>(cost)].push_back(node);
        top = std::max(top, cost);
      }
    };
    push(0, pb_.firstNode);
    int answer = kInf;
    const RouteEdge* edges = pb_.edges.data();
    const int* edgeStart = pb_.edgeStart.data();
    const uint8_t* dist = dist_.data();
    for (int cost = 0; cost <= top && answer == kInf; ++cost) {
      auto& bucket = buckets_[static_cast<std::size_t>(cost)];
      // Crossing a fixed cell, or a slot that already has the right tile, costs 0 and appends to
      // this same bucket. The size is therefore read again each time round.
      for (std::size_t bi = 0; bi < bucket.size(); ++bi) {
        const int node = bucket[bi];
        if (best_[static_cast<std::size_t>(node)] != cost) continue;
        if (node == pb_.goalNode) {
          answer = cost;
          break;
        }
        const int end = edgeStart[node + 1];
        for (int e = edgeStart[node]; e < end; ++e) {
          const RouteEdge& edge = edges[e];
          if (edge.group < 0) {
            push(cost, edge.next);
          } else {
            const int dg = dist[edge.distIndex];
            if (dg != kFar) push(cost + dg, edge.next);
          }
        }
      }
    }
    // The search may stop at the Goal with entries left over, which would otherwise leak into the
    // next call. Clearing keeps the vectors' capacity.
    for (int c = 0; c <= top; ++c) buckets_[static_cast<std::size_t>(c)].clear();
    return answer;
  }

  // With a required route the cells are known, so the bound is the sum, over its slots, of the
  // distance to the nearest tile that turns the walk toward the next cell. Distances 2, 0 and 1
  // give 3.
  int FixedRoute() {
    const auto& r = pb_.route;
    if (r.size() < 2 || r.front() != pb_.startCell || r.back() != pb_.goalCell) return kInf;
    int total = 0;
    int d = pb_.firstDir;
    for (std::size_t i = 1; i < r.size(); ++i) {
      // The tile just crossed must lead to the next cell listed, otherwise the route cannot be
      // walked.
      if (pb_.next[static_cast<std::size_t>(r[i - 1])][static_cast<std::size_t>(d)] != r[i]) return kInf;
      const int cell = r[i];
      if (pb_.slotOfCell[static_cast<std::size_t>(cell)] < 0) {
        const Pass& p = pb_.fixedPass[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)];
        if (!p.tile || !p.connects) return kInf;
        d = p.exit;
        continue;
      }
      if (i + 1 == r.size()) return kInf;  // the Goal never slides
      int cheapest = kInf;
      int exit = -1;
      for (int g = 0; g < pb_.groups; ++g) {
        const Pass& p = pb_.groupPass[static_cast<std::size_t>(g)][static_cast<std::size_t>(d)];
        if (!p.connects || pb_.next[static_cast<std::size_t>(cell)][p.exit] != r[i + 1] || Dist(g, cell) == kFar) continue;
        cheapest = std::min<int>(cheapest, Dist(g, cell));
        // Neighbours in different directions are different cells, so all groups that pass the test
        // above have the same exit.
        exit = p.exit;
      }
      if (cheapest == kInf) return kInf;
      total += cheapest;
      d = exit;
    }
    return total;
  }

  const Problem& pb_;
  std::vector<uint8_t> dist_, saved_;
  std::vector<uint16_t> best_;
  std::vector<uint32_t> stampOf_;
  uint32_t stamp_ = 0;
  std::vector<int> queue_;
  std::vector<std::vector<int>> buckets_;
  uint64_t movable_ = 0, notFirstColumn_ = 0, notLastColumn_ = 0;
  // Positions of each group's tiles in the arrangement last given to Prepare; used only on boards
  // of up to 64 cells.
  uint64_t masks_[kMaxGroups] = {};
};

// One arrangement packed into W words, slot codes in order. Unused bits stay zero, so comparing
// words compares arrangements.
template <int W>
struct Key {
  std::array<uint64_t, W> w{};
  friend bool operator==(const Key&, const Key&) = default;
};

// The table index uses the low bits of the hash, so the last step folds high bits down into them.
template <int W>
uint64_t HashOf(const Key<W>& k) {
  uint64_t h = 0x9e3779b97f4a7c15ULL;
  for (uint64_t v : k.w) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h *= 0xbf58476d1ce4e5b9ULL;
  }
  return h ^ (h >> 31);
}

// A* over arrangements. Nodes are indices into parallel arrays, found again through a hash table,
// and wait in buckets numbered by moves made plus moves still needed. An object is good for one
// Run.
template <int W>
class Search {
 public:
  Search(const Problem& pb, const SolveOptions& opt) : pb_(pb), opt_(opt), bound_(pb) {}

  SolveResult Run() {
    SolveResult result;
    codes_ = pb_.startCodes;
    const Key<W> root = Encode(codes_.data());
    const int rootBound = Estimate(codes_.data(), 0);
    // The root is node 0, and its parent UINT32_MAX ends the chain in Finish.
    Add(root, UINT32_MAX, 0, 0);
    if (Finished(pb_, codes_.data())) return Finish(result, 0);
    if (rootBound >= kInf) return Unsolvable(result, false);
    if (opt_.maxMoves >= 0 && rootBound > opt_.maxMoves) return Unsolvable(result, true);
    // Add stored 0 here; the true bound is needed for the stale test, which compares g + h with
    // the bucket number.
    nodes_h_[0] = static_cast<uint16_t>(rootBound);
    PushOpen(0, rootBound);

    for (int f = rootBound; f < static_cast<int>(open_.size()); ++f) {
      // A bucket number is the least total its nodes can reach, so once a finish costs no more
      // than f, nothing still waiting can beat it.
      if (bestNode_ != UINT32_MAX && bestG_ <= f) break;
      // Nodes may be appended to this bucket while it is being drained.
      for (std::size_t qi = 0; qi < open_[static_cast<std::size_t>(f)].size(); ++qi) {
        // The bucket is looked up afresh each time because PushOpen may resize open_ and move it.
        const uint32_t idx = open_[static_cast<std::size_t>(f)][qi];
        if (nodes_g_[idx] + nodes_h_[idx] != f) continue;  // stale: reached again more cheaply
        if (!Expand(idx)) {
          result.status = SolveStatus::GaveUp;
          result.states = keys_.size();
          result.error = "gave up after " + std::to_string(keys_.size()) + " arrangements";
          return result;
        }
        if (bestNode_ != UINT32_MAX && bestG_ <= f) break;
      }
      open_[static_cast<std::size_t>(f)].clear();
      open_[static_cast<std::size_t>(f)].shrink_to_fit();
    }
    // If a move limit was set, children over it were dropped, so running out of nodes proves only
    // that no finish lies within the limit.
    if (bestNode_ == UINT32_MAX) return Unsolvable(result, opt_.maxMoves >= 0);
    return Finish(result, bestNode_);
  }

 private:
  // With 3 bits and 21 codes per word, slot 22 is in word 1 at shift 3.
  uint8_t Get(const Key<W>& k, int slot) const {
    const int word = slot / pb_.perWord, shift = (slot % pb_.perWord) * pb_.bits;
    return static_cast<uint8_t>((k.w[static_cast<std::size_t>(word)] >> shift) & ((1u << pb_.bits) - 1));
  }
  // Clears the old code before writing, so it can also empty a slot with code 0.
  void Set(Key<W>& k, int slot, uint8_t code) const {
    const int word = slot / pb_.perWord, shift = (slot % pb_.perWord) * pb_.bits;
    const uint64_t mask = static_cast<uint64_t>((1u << pb_.bits) - 1) << shift;
    auto& v = k.w[static_cast<std::size_t>(word)];
    v = (v & ~mask) | (static_cast<uint64_t>(code) << shift);
  }
  Key<W> Encode(const uint8_t* codes) const {
    Key<W> k;
    for (int s = 0; s < pb_.slots; ++s) Set(k, s, codes[s]);
    return k;
  }

  bool Bounded() const { return opt_.useBound && pb_.boundSound; }

  // `moved` is the kind of the tile that just slid (its parent's fields are prepared), 0 for a fresh board.
  int Estimate(const uint8_t* codes, int parentBound, uint8_t moved = 0, int fromSlot = 0, int toSlot = 0) {
    int h = !Bounded() ? 0
            : moved == 0
                ? bound_(codes)
                : bound_.Child(codes, moved, pb_.cellOfSlot[static_cast<std::size_t>(fromSlot)],
                               pb_.cellOfSlot[static_cast<std::size_t>(toSlot)]);
    if (h >= kInf) return kInf;
    // One slide lowers the need by at most one, so the parent's bound less one still holds. A
    // child's total then cannot drop below its parent's: g 3, h 5 gives at least g 4, h 4, and no
    // node lands in a bucket already drained.
    return std::max({h, 1, parentBound - 1});  // unfinished: at least one more move
  }

  // Linear probing; the scan ends because Add keeps at least half the table empty.
  uint32_t Find(const Key<W>& k) const {
    if (table_.empty()) return UINT32_MAX;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = HashOf(k) & mask;; i = (i + 1) & mask) {
      const uint32_t v = table_[i];
      if (v == 0) return UINT32_MAX;
      if (keys_[v - 1] == k) return v - 1;
    }
  }

  // Does not look for an equal key, so the caller must have checked with Find. Entries hold index
  // + 1 because 0 marks a free place.
  void Insert(uint32_t idx) {
    const std::size_t mask = table_.size() - 1;
    std::size_t i = HashOf(keys_[idx]) & mask;
    while (table_[i] != 0) i = (i + 1) & mask;
    table_[i] = idx + 1;
  }

  uint32_t Add(const Key<W>& k, uint32_t parent, int g, int h) {
    // The size starts at 1024 and doubles, so it stays a power of two, as the masks need. The
    // 513th key asks for 1026 places and grows the table to 2048.
    if ((keys_.size() + 1) * 2 > table_.size()) {
      table_.assign(std::max<std::size_t>(1024, table_.size() * 2), 0);
      for (uint32_t i = 0; i < keys_.size(); ++i) Insert(i);
    }
    const uint32_t idx = static_cast<uint32_t>(keys_.size());
    keys_.push_back(k);
    parent_.push_back(parent);
    nodes_g_.push_back(static_cast<uint16_t>(g));
    nodes_h_.push_back(static_cast<uint16_t>(h));
    Insert(idx);
    return idx;
  }

  void PushOpen(uint32_t idx, int f) {
    if (static_cast<std::size_t>(f) >= open_.size()) open_.resize(static_cast<std::size_t>(f) + 1);
    open_[static_cast<std::size_t>(f)].push_back(idx);
  }

  // Returns false when the state budget is used up.
  bool Expand(uint32_t idx) {
    // A copy, because Add may reallocate keys_ while the children are being made.
    const Key<W> key = keys_[idx];
    const int g = nodes_g_[idx] + 1;
    const int parentBound = nodes_h_[idx];
    for (int s = 0; s < pb_.slots; ++s) codes_[static_cast<std::size_t>(s)] = Get(key, s);
    if (Bounded()) bound_.Prepare(codes_.data());
    // Children are made from the gaps: each tile beside an empty slot e slides into it.
    for (int e = 0; e < pb_.slots; ++e) {
      if (codes_[static_cast<std::size_t>(e)] != 0) continue;
      for (int s : pb_.slotAdj[static_cast<std::size_t>(e)]) {
        const uint8_t code = codes_[static_cast<std::size_t>(s)];
        if (code == 0) continue;
        Key<W> child = key;
        Set(child, e, code);
        Set(child, s, 0);
        uint32_t known = Find(child);
        // Already reached in as few moves, so this way there adds nothing.
        if (known != UINT32_MAX && nodes_g_[known] <= g) continue;
        codes_[static_cast<std::size_t>(e)] = code;
        codes_[static_cast<std::size_t>(s)] = 0;
        const bool done = Finished(pb_, codes_.data());
        const int h = done ? 0 : Estimate(codes_.data(), parentBound, code, s, e);
        // The slide is undone before any of the tests below can skip ahead, so the next child
        // starts from the parent again.
        codes_[static_cast<std::size_t>(e)] = 0;
        codes_[static_cast<std::size_t>(s)] = code;
        if (h >= kInf) continue;
        // Only a strictly shorter finish is worth keeping, so a finish that gets past here always
        // improves on bestG_.
        if (bestNode_ != UINT32_MAX && g + h >= bestG_) continue;
        if (opt_.maxMoves >= 0 && g + h > opt_.maxMoves) continue;
        if (known == UINT32_MAX) {
          // Only new arrangements use up the budget; a known one may still be given a shorter way.
          if (keys_.size() >= opt_.maxStates) return false;
          known = Add(child, idx, g, h);
        } else {
          // A shorter way to a known arrangement replaces its cost and parent, and it is queued
          // again. Its older bucket entry fails the stale test if the total changed.
          nodes_g_[known] = static_cast<uint16_t>(g);
          nodes_h_[known] = static_cast<uint16_t>(h);
          parent_[known] = idx;
        }
        if (done) {
          // The search goes on after this, as a bucket with a lower total may still lead to a
          // shorter finish.
          bestNode_ = known;
          bestG_ = g;
        } else {
          PushOpen(known, g + h);
        }
      }
    }
    return true;
  }

  // Without a move limit an exhausted search proves there is no finish at all.
  SolveResult& Unsolvable(SolveResult& r, bool limited) {
    r.status = limited ? SolveStatus::BeyondLimit : SolveStatus::Unsolvable;
    r.states = keys_.size();
    return r;
  }

  // Rebuilds the moves by walking the parents back from the goal, reversing the chain, and
  // comparing neighbours: the slot that emptied is where the tile came from, the slot that filled
  // is where it went.
  SolveResult& Finish(SolveResult& r, uint32_t goal) {
    r.status = SolveStatus::Solved;
    r.moves = nodes_g_[goal];
    r.states = keys_.size();
    std::vector<uint32_t> chain;
    for (uint32_t i = goal; i != UINT32_MAX; i = parent_[i]) chain.push_back(i);
    std::reverse(chain.begin(), chain.end());
    for (std::size_t i = 1; i < chain.size(); ++i) {
      const Key<W>& a = keys_[chain[i - 1]];
      const Key<W>& b = keys_[chain[i]];
      int from = -1, to = -1;
      for (int s = 0; s < pb_.slots; ++s) {
        const uint8_t ca = Get(a, s), cb = Get(b, s);
        if (ca != 0 && cb == 0) from = s;
        if (ca == 0 && cb != 0) to = s;
      }
      const int fc = pb_.cellOfSlot[static_cast<std::size_t>(from)], tc = pb_.cellOfSlot[static_cast<std::size_t>(to)];
      r.moveList.push_back({{fc % pb_.n, fc / pb_.n}, {tc % pb_.n, tc / pb_.n}});
    }
    return r;
  }

  const Problem& pb_;
  // Held by reference, like the problem, so both must outlive the search.
  const SolveOptions& opt_;
  Bound bound_;
  std::vector<uint8_t> codes_;
  std::vector<Key<W>> keys_;
  std::vector<uint32_t> parent_;
  std::vector<uint16_t> nodes_g_, nodes_h_;
  std::vector<uint32_t> table_;
  // Indexed by g + h; each entry is a list of node indices, taken first in, first out.
  std::vector<std::vector<uint32_t>> open_;
  uint32_t bestNode_ = UINT32_MAX;
  int bestG_ = kInf;
};

// Steps W up until the key is wide enough, so small boards hash and compare one word. The
// constexpr test ends the recursion at kMaxWords, which BuildProblem has already checked against.
template <int W>
SolveResult RunWith(const Problem& pb, const SolveOptions& opt) {
  if constexpr (W < kMaxWords) {
    if (pb.words > W) return RunWith<W + 1>(pb, opt);
  }
  return Search<W>(pb, opt).Run();
}

}  // namespace

SolveResult Solve(const BoardState& start, const SolveOptions& options) {
  Problem pb;
  const std::string fault = BuildProblem(start, options, pb);
  if (!fault.empty()) {
    SolveResult r;
    r.status = SolveStatus::Invalid;
    r.error = fault;
    return r;
  }
  SolveResult r = RunWith<1>(pb, options);
  if (r.solved()) {
    BoardState s = start;
    // Replays the moves on the real board, so the route reported comes from the board's own path
    // check and not from the packed walk.
    for (const Move& m : r.moveList) s = *s.Apply(m);
    r.route = s.CheckPath().Cells();
  }
  return r;
}

// Returns -1 both for a board that cannot be searched and for one the bound shows to be
// unsolvable. 0 means finished already or no usable bound; useBound and maxMoves are not
// consulted.
int LowerBound(const BoardState& board, const SolveOptions& options) {
  Problem pb;
  if (!BuildProblem(board, options, pb).empty()) return -1;
  if (Finished(pb, pb.startCodes.data())) return 0;
  if (!pb.boundSound) return 0;
  const int h = Bound(pb)(pb.startCodes.data());
  return h >= kInf ? -1 : h;
}

SolveResult Solve(const Level& level, const SolveOptions& options) {
  // The qualifier matters: BoardState belongs to rules, so an unqualified call would also find
  // rules::Solve by its argument and be ambiguous.
  return baseline_solver::Solve(BoardState::FromLevel(level), options);
}

}  // namespace baseline_solver
