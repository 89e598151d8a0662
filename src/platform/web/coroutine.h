// The C++ coroutine support types, from the standard header where the library has it, else its older form.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace tp::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace tp::coro
#else
#include <experimental/coroutine>  // libc++ 13 (the web toolchain) ships only this form
namespace tp::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace tp::coro
#endif
