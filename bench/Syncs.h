#pragma once

/// Times what the game waits for the disk, by standing between it and the C library: only its stored files are synced.
namespace bench::syncs {

/// The milliseconds spent syncing files and folders since the last call.
double takeMilliseconds();

} // namespace bench::syncs
