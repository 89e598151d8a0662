// LateLibrary: a shared library the executable does not link, opened when one of its functions is first wanted,
// so what a start-up does not use is not loaded (nor relocated) before the first frame.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace tp {

class LateLibrary {
 public:
  // `names`: the file names to try, in order (a desktop's versioned name, a phone's plain one).
  LateLibrary(std::string what, std::initializer_list<const char*> names);
  // The address of function `symbol`, opening the library on the first call; nullptr (one warning naming the
  // library, and SDL's error set) when the library or the function is missing.
  void* Find(const char* symbol);

 private:
  std::string what_;
  std::vector<const char*> names_;
  void* handle_ = nullptr;
  bool tried_ = false;
  bool warned_ = false;
};

}  // namespace tp
