#pragma once

// The heap a program holds, for the tests and benchmarks of what a window
// leaves behind when it goes.
//
// glibc's per-thread caches keep recently freed chunks, which it counts as
// in use: up to a few hundred kilobytes that come and go with the last
// allocations made, more than the growth such a test looks for. A program
// that measures runs itself again without them first.
namespace HeapInUse {

// Runs the program again, with the same arguments, without glibc's
// per-thread caches, and returns only when they are already off (false,
// with a message, when the program cannot run itself again).
bool withoutThreadCaches(char** argv);

// The heap in use in every arena (mallinfo2), in kilobytes, once the
// deletions posted so far and the events they leave have run.
double kilobytes();

// Whether the heap can be measured: not under AddressSanitizer, whose
// allocator keeps freed memory aside and which glibc does not count.
bool measurable();

} // namespace HeapInUse
