// What the C++ library of the web build (emscripten's libc++) lacks of C++20,
// given as the standard gives it. Included before every unit of that build.
#pragma once

#ifdef __cplusplus
#include <cstring>
#include <type_traits>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class A, class De>
    requires(sizeof(A) == sizeof(De) && is_trivially_copyable_v<A> && is_trivially_copyable_v<De>)
constexpr A bit_cast(const De& de) noexcept {
    return __builtin_bit_cast(A, de);
}
}  // namespace std
#endif
#endif
