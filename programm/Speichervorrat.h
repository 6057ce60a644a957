#pragma once

// Reading a school makes tens of thousands of small records, and every first touch of a fresh page
// of the heap costs a page fault (several microseconds on a virtual machine). Before anything is
// read the heap grows once by a stock marked for huge pages, so that the records of a large school
// take a few dozen faults instead of some ten thousand; where the system gives no huge pages, the
// stock is simply there.
namespace speichervorrat {
void anlegen();
}
