#pragma once

#include <functional>

// Qt 6 hands every batch of more than 96 antialiased spans to its global
// thread pool (a wake-up per part, then a wait for all), unless the painting
// thread is one of that pool's own. For thin strokes and narrow fills, the
// most of what the EQ graph draws, the hand-off costs three to five times
// the drawing itself, in time and in CPU. A picture drawn by one pool thread
// draws every span where it is.
//
// Runs job on a thread of the global pool, first in line for the next free
// one when all are busy, and waits for it; runs it here when this thread is
// a pool thread already.
// Either way its spans are drawn where they are: a picture drawn with them
// spread over the pool differs from one drawn in one thread by a few
// rounding steps where translucent layers meet. The job draws into QImages
// of its own and reads nothing the caller changes meanwhile: the caller is
// blocked until it ends.
void paintOnPoolThread(const std::function<void()>& job);
