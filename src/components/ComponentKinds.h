#pragma once

// Every component kind fills its row of the component registry, once; later calls do nothing.
// A new kind is a folder of its own and one line in ComponentKinds.cpp.
void registerComponentKinds();
