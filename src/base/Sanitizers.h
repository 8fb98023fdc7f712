// Whether the build runs under a sanitizer that brings its own allocator, which code that replaces or keeps memory
// leaves alone so that the sanitizer still sees every block.
#pragma once

// GCC names the sanitizers by macros, Clang by features.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OSTREL_SANITIZED_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define OSTREL_SANITIZED_ALLOCATOR 1
#endif
#endif
