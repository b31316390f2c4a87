#pragma once

// ATELIER_ASAN: whether the address sanitizer watches this build. GCC says so by a macro,
// clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define ATELIER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ATELIER_ASAN 1
#endif
#endif
#ifndef ATELIER_ASAN
#define ATELIER_ASAN 0
#endif
