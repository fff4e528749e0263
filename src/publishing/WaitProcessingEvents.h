#pragma once

// Blocks the calling thread for at least ms milliseconds while it keeps processing its events;
// returns the milliseconds that passed.
int waitProcessingEvents(int ms);

// Sleeps without processing events when sleepOnly is set, else waitProcessingEvents.
void waitMilliseconds(int ms, bool sleepOnly);
