// A small, dark room reverb (parallel damped combs into all-passes) that runs around a loop.
#include "reverb.h"

#include <array>
#include <vector>

namespace soundgen {
namespace {

// Feedback comb with a one-pole low-pass in the loop: each echo comes back a little darker.
class DampedComb {
 public:
  explicit DampedComb(std::size_t delay) : line_(delay, 0.0f) {}
  double Process(double x) {
    const double out = line_[pos_];
    store_ = out * (1.0 - kDamp) + store_ * kDamp;
    line_[pos_] = float(x + store_ * kFeedback);
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }

 private:
  static constexpr double kFeedback = 0.80;
  static constexpr double kDamp = 0.45;
  std::vector<float> line_;
  std::size_t pos_ = 0;
  double store_ = 0.0;
};

class AllPass {
 public:
  explicit AllPass(std::size_t delay) : line_(delay, 0.0f) {}
  double Process(double x) {
    const double delayed = line_[pos_];
    line_[pos_] = float(x + delayed * 0.5);
    pos_ = (pos_ + 1) % line_.size();
    return delayed - x;
  }

 private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
};

// One channel of the room; the right channel's delays are a few samples longer, which decorrelates the sides.
class Room {
 public:
  explicit Room(std::size_t spread)
      : combs_{DampedComb(1116 + spread), DampedComb(1277 + spread), DampedComb(1422 + spread),
               DampedComb(1557 + spread)},
        allpasses_{AllPass(556 + spread), AllPass(341 + spread)} {}
  double Process(double x) {
    double sum = 0.0;
    for (DampedComb& c : combs_) sum += c.Process(x * 0.25);
    for (AllPass& a : allpasses_) sum = a.Process(sum);
    return sum;
  }

 private:
  std::array<DampedComb, 4> combs_;
  std::array<AllPass, 2> allpasses_;
};

}  // namespace

LoopBuffer LoopReverb(const LoopBuffer& send) {
  LoopBuffer wet(send.Frames());
  Room left(0), right(23);
  // The first pass only warms the room up; after a whole loop (tens of seconds) its start-up silence has
  // decayed by hundreds of decibels, so the second pass is exactly periodic.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < send.Frames(); ++i) {
      const double l = left.Process(send.Left()[i]);
      const double r = right.Process(send.Right()[i]);
      if (pass == 1) {
        wet.Left()[i] = float(l);
        wet.Right()[i] = float(r);
      }
    }
  }
  return wet;
}

}  // namespace soundgen
