// Code that counts the members of cell sets in its inner loop is built twice
// on x86-64 Linux: once for processors with a population-count instruction
// and once without, the copy to run being chosen when the program starts.
// Without the instruction each count is a call into the compiler's library.
#pragma once

#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__))
#define LEVELKIT_COUNTS_BITS __attribute__((target_clones("popcnt", "default")))
#else
#define LEVELKIT_COUNTS_BITS
#endif
