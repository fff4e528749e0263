#pragma once

// Keeps a fuzz program's writes inside its own folder: while armed, every file made, opened for
// writing, renamed, linked or removed outside that folder is refused and counted, so that a
// reader led astray by its input (a way up in an archive's names, a link) is a finding rather
// than damage to the machine.

#include <string>
#include <vector>

namespace fuzz {

// The folder may not exist yet; paths below it are allowed, as are /dev, /proc and the
// folders given as also (where a driver keeps its own files). With abortAtOnce, the first
// write outside aborts the process (for drivers that check nothing after an input).
void armWriteGuard(const std::string &folder, bool abortAtOnce = false, const std::vector<std::string> &also = {});
void disarmWriteGuard();
// How many writes outside were refused since the guard was armed, and the first one's path.
int outsideWrites();
std::string firstOutsideWrite();

// The exit status of a program whose input wrote outside its folder, and of one whose input
// leaked memory.
constexpr int kOutsideWriteExit = 86;
constexpr int kLeakExit = 87;

} // namespace fuzz
