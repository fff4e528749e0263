// Hand-written operations of the test records.
#include "swf/records/CodecTestRecords.h"

#include "swf/codec/SwfMessages.h"

namespace swf {

void TestHooked::dump(int, SwfContext *)
{
    ++dumps;
    printOut("hooked %i\n", v());
}

}
