// The statistics' writes in a build without threads: each runs inside the
// call that asks for it, so none is ever left to wait for.
#include "session/statistics_keeper.h"

namespace zandvonk {

void StatisticsKeeper::StartWriting() {}

void StatisticsKeeper::Queue(const Change& change) {
    WriteOne(change);
}

void StatisticsKeeper::Finish(Clock::time_point /*giveUpAt*/) {}

void StatisticsKeeper::StopWriting() {}

}  // namespace zandvonk
