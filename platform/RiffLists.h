#pragma once

#include <QIODevice>

// libsndfile counts the bytes of a wave's LIST (or INFO) chunk in 32 bits. A sub-chunk claiming nearly 4 GB
// wraps that count, and libsndfile then reads the same few bytes again forever, inside its open, holding the
// thread that asked. No real file has such a sub-chunk, so a wave with one is refused before libsndfile sees
// it.
namespace RiffLists {
// False when a LIST or INFO chunk of this RIFF, RIFX or RF64 wave would send libsndfile round for ever. Any
// other file passes. Reads the device from its start; its position afterwards is undefined.
bool areSafe(QIODevice& device);
} // namespace RiffLists
