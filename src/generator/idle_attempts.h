#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "generator/idle_worker.h"
#include "generator/spaced_seeds.h"
#include "model/board.h"
#include "model/random_source.h"

namespace zandvonk {

// The attempts of a board nobody waits for: made one after another on the
// idle thread from a copy of the stream, while the calling thread watches at
// its own priority for their outcome, a hurry or a stop.
//
// The calling thread never waits for the idle thread, which any other load
// may keep off its core for as long as the load lasts. The idle thread
// counts every attempt it has finished and rejected; after a hurry or a stop
// the calling thread takes the stream on from there by drawing those
// attempts' seeds again from its own copy (a seed draw is a small part of an
// attempt), and the idle thread drops the attempt it is at. So the attempts,
// the board and the stream afterwards are those of one thread making the
// attempts in turn.
class IdleAttempts {
public:
    enum class End { Accepted, Stopped, Hurried };

    // Attempts from random until one is accepted: board then holds it,
    // random stands just after it and attempts counts up to it. On a stop
    // or a hurry, board is left alone, and random stands after the attempts
    // counted, all rejected. stop and hurry are asked on the calling thread,
    // hurry first after one poll, each every StopPoll.
    End Run(SeededRandom& random, const std::atomic<bool>& stop, const std::function<bool()>& hurry,
            int& attempts, TMinefield& board);

    // For the tests: called on the idle thread before every attempt, with
    // the number made before it. It must own what it touches.
    std::function<void(int made)> BeforeAttempt;

private:
    struct Job;
    // The idle thread's generator, made there with its first job.
    struct Tools;

    void Post(const std::shared_ptr<Job>& job);
    void Replay(SeededRandom& random, int attempts);

    std::shared_ptr<Tools> tools_;
    SeedGrid replay_;
    SiteArray<TFieldPoint> replaySeeds_;
    IdleWorker worker_;
};

}  // namespace zandvonk
