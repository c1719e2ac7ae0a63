#pragma once

/// Times what the game waits for the disk, by standing between it and the C library: only its stored files are synced.
namespace bench::syncs {

/// The milliseconds spent syncing files and folders since the last call.
double takeMilliseconds();
/// How many syncs there have been since the last call of either.
int takeCount();
/// The most syncs between two calls of `takeMilliseconds` since the last call.
int mostCounted();

} // namespace bench::syncs
