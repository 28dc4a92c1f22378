// A memory barrier run on every thread of the process at once, so that one
// thread's hot path can do with a compiler fence where it would otherwise need
// a locked instruction: the rare side pays a system call instead.
#pragma once

// Makes the process ready for ProcessBarrier; false where the system has no
// such barrier (callers must then keep to real fences).
bool RegisterProcessBarrier();

// Every running thread of the process passes a full memory barrier before this
// returns. False when it could not be done.
bool ProcessBarrier();
